// Stage 52: the Upepe hideout's obstacle course. Nothing in it can be
// killed: static, floating, patrolling and circling spikes, platforms that
// hold or crumble, and cannons on the bar and at the right edge, on the way
// to the goal marker on the cap of the chimney at the top left. The touch
// clears; without any damage it is great.
#pragma once

#include <array>

#include "enemies/canon.h"
#include "enemies/platforms.h"
#include "enemies/spikes.h"
#include "stage/stage.h"

class stage52 : public STAGE {
public:
    std::array<goalkun, 80> goalPool;
    std::array<canon1, 80> canonPool;
    std::array<hari, 80> hariPool;  // the list points at this pool
    std::array<hari7, 80> hari7Pool;
    std::array<hari8, 80> hari8Pool;
    std::array<hari9, 80> hari9Pool;
    std::array<step, 80> stepPool;
    std::array<step4, 80> step4Pool;

    stage52() { build(); }

    void script(deer& player) override;
    void placeEnemies() override;
    void build() override;
};
