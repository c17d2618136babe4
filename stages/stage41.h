// Stage 41: three corridors one above the other, swept by cannons firing
// against the player's way, to the goal marker at the end of the top one.
// The touch clears; without any damage it is great.
#pragma once

#include <array>

#include "enemies/canon.h"
#include "enemies/spikes.h"
#include "stage/stage.h"

class stage41 : public STAGE {
public:
    std::array<canon1, 30> canonPool;
    std::array<goalkun, 30> goalPool;
    std::array<hari, 30> hariPool;

    stage41() { build(); }

    void script(deer& player) override;
    void placeEnemies() override;
    void build() override;
};
