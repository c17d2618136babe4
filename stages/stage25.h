// Stage 25: the spear duel with Netoro on flat ground. A talk on the seventh
// update changes the music; the kill clears on the next update and teaches
// the mana weapon Sonic Spear.
#pragma once

#include <array>

#include "bosses/hetoro.h"
#include "stage/messenger.h"
#include "stage/stage.h"

class stage25 : public STAGE {
public:
    Messenger introMessenger;  // parked: run on the seventh update
    std::array<hetoro2, 2> bossPool;

    stage25() { build(); }

    void script(deer& player) override;
    void giveClearReward(deer& player) override;
    void placeEnemies() override;
    void build() override;
};
