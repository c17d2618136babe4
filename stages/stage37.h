// Stage 37: cursed at the bottom of a deep hole, the hero climbs two shafts
// with a stalker circling him: crumbling platforms up to the door at the top
// left, then a zigzag of ledges to the exit at the top right (room 37B).
#pragma once

#include <array>

#include "enemies/fliers.h"
#include "enemies/mimizu.h"
#include "enemies/platforms.h"
#include "enemies/spikes.h"
#include "enemies/walkers.h"
#include "stage/messenger.h"
#include "stage/stage.h"

class stage37 : public STAGE {
public:
    Messenger introMessenger;  // parked: the curse
    std::array<mimizu2, 35> wormPool;
    std::array<step4, 35> stepPool;  // the list points at this pool
    std::array<stalker, 35> stalkerPool;
    std::array<nochi2, 35> nochiPool;

    stage37() { build(); }

    void script(deer& player) override;
    void placeEnemies() override;
    void build() override;
};

// Room 37B (id 113), behind the door at the top of the first shaft; the
// stage's goal and rewards are here.
class stage37B : public STAGE {
public:
    Messenger exitMessenger;  // run at the goal's touch
    std::array<mimizu2, 35> wormPool;
    std::array<step, 35> stepPool;  // the list points at this pool
    std::array<stalker, 35> stalkerPool;
    std::array<nochi2, 35> nochiPool;
    std::array<goalkun, 35> goalPool;

    stage37B() { build(); }

    void script(deer& player) override;
    void giveClearReward(deer& player) override;
    void giveGreatReward(deer& player) override;
    void placeEnemies() override;
    void build() override;
};
