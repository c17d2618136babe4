// Stage 27, the hole of hell: a descent through three rooms without a door.
// Stage 27 is a long floor of spikes, crawlers, a worm and fliers ending in
// a hole; falling far enough into it leads to room 27B, a shaft walled with
// spikes whose winding channel leads down to room 27C, a pit where twenty
// walkers wait under a row of crumbling platforms. Killing them all clears.
#pragma once

#include <array>

#include "enemies/crawlers.h"
#include "enemies/fliers.h"
#include "enemies/mimizu.h"
#include "enemies/platforms.h"
#include "enemies/spikes.h"
#include "enemies/walkers.h"
#include "stage/stage.h"

class stage27 : public STAGE {
public:
    std::array<hari, 10> spikePool;
    std::array<paper, 10> paperPool;
    std::array<mimizu2, 10> wormPool;
    std::array<gaburahamu, 10> crawlerPool;  // the list points at this pool

    stage27() { build(); }

    void script(deer& player) override;
    void placeEnemies() override;
    void build() override;
};

// Room 27B (id 111): the spiked shaft.
class stage27B : public STAGE {
public:
    std::array<hari7, 100> spikePool;
    std::array<step4, 100> platformPool;  // the list points at this pool

    stage27B() { build(); }

    void script(deer& player) override;
    void placeEnemies() override;
    void build() override;
};

// Room 27C (id 112): the pit of walkers.
class stage27C : public STAGE {
public:
    std::array<mimizu2, 35> wormPool;
    std::array<nochi1, 35> walkerPool;
    std::array<step4, 35> platformPool;  // the list points at this pool

    stage27C() { build(); }

    void script(deer& player) override;
    void giveClearReward(deer& player) override;
    void placeEnemies() override;
    void build() override;
};
