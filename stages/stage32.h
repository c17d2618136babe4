// Stage 32: the duel with the sword fighter Netoro on a flat ground, after
// the meeting talk a few frames in.
#pragma once

#include <array>

#include "bosses/hetoro.h"
#include "stage/messenger.h"
#include "stage/stage.h"

class stage32 : public STAGE {
public:
    Messenger introMessenger;  // parked: the meeting
    std::array<hetoro, 2> hetoroPool;  // the list points at this pool; member 0 fights

    stage32() { build(); }

    void script(deer& player) override;
    void giveClearReward(deer& player) override;
    void placeEnemies() override;
    void build() override;
};
