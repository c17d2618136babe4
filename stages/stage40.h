// Stage 40: a race up a tall room ahead of a row of spikes that follows the
// player's height, through a maze to a corridor along the top and the goal
// marker at its left end. The touch clears and teaches the high jump;
// without any damage it is great.
#pragma once

#include <array>

#include "enemies/platforms.h"
#include "enemies/spikes.h"
#include "enemies/walkers.h"
#include "stage/stage.h"

class stage40 : public STAGE {
public:
    std::array<kibaku, 80> kibakuPool;
    std::array<hari, 80> hariPool;  // never placed; the list points at it
    std::array<hari5, 80> hari5Pool;
    std::array<step, 80> stepPool;
    std::array<step4, 80> step4Pool;
    std::array<step5, 80> step5Pool;  // never placed
    std::array<goalkun, 80> goalPool;

    stage40() { build(); }

    void script(deer& player) override;
    void giveClearReward(deer& player) override;
    void placeEnemies() override;
    void build() override;
};
