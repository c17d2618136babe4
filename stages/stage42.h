// Stage 42: a closed room, a strengthened bouncer and shooter, and two
// cannons firing across the floor. Killing both clears and teaches the long
// range; without any damage it is great.
#pragma once

#include <array>

#include "enemies/akusan.h"
#include "enemies/canon.h"
#include "enemies/laly.h"
#include "stage/stage.h"

class stage42 : public STAGE {
public:
    std::array<laly2, 4> lalyPool;
    std::array<akusan3, 4> akusanPool;
    std::array<canon1, 4> canonPool;  // the list points at it

    stage42() { build(); }

    void script(deer& player) override;
    void giveClearReward(deer& player) override;
    void placeEnemies() override;
    void build() override;
};
