// Stage 07: the second fight with Mari. A short talk opens it; when she
// begins her sword dance a voice warns the player, the music stops and the
// room darkens for good; when she is gone the goal is met and she takes her
// leave.
#pragma once

#include <array>

#include "bosses/mari.h"
#include "stage/messenger.h"
#include "stage/stage.h"

class stage07 : public STAGE {
public:
    Messenger introMessenger;    // parked; counted up, then run once
    Messenger outroMessenger;    // parked; run with the clear
    Messenger warningMessenger;  // parked; active until the warning has run
    std::array<mari2, 1> mariPool;

    stage07() { build(); }

    void script(deer& player) override;
    void giveClearReward(deer& player) override;
    void giveGreatReward(deer& player) override;
    void placeEnemies() override;
    void build() override;
};
