// Stage 71: the first part of the raid on the bandits' hideout. Along the
// ground floor, up the ledge at the right end and back along the upper floor
// to the door; room 71B climbs over a tall wall to the goal marker in its
// top-right corner. Great when every enemy of both rooms has fallen.
#pragma once

#include <array>

#include "enemies/akusan.h"
#include "enemies/laly.h"
#include "enemies/nukenuke.h"
#include "enemies/platforms.h"
#include "enemies/spikes.h"
#include "stage/stage.h"

class stage71 : public STAGE {
public:
    std::array<step, 20> stepPool;
    std::array<laly3, 20> laly3Pool;  // the list points at this pool
    std::array<akusan4, 20> akusan4Pool;

    stage71() { build(); }

    void placeEnemies() override;
    void build() override;
};

// Room 71B (id 110), behind stage 71's door: the goal and its rewards.
class stage71B : public STAGE {
public:
    std::array<step, 30> stepPool;
    std::array<step4, 30> step4Pool;
    std::array<laly3, 30> laly3Pool;  // the list points at this pool
    std::array<akusan4, 30> akusan4Pool;
    std::array<nukenuke, 30> nukenukePool;
    std::array<goalkun, 1> goalPool;  // one member, though the list has 30 slots

    stage71B() { build(); }

    void script(deer& player) override;
    void giveGreatReward(deer& player) override;
    void placeEnemies() override;
    void build() override;
};
