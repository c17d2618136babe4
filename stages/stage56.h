// Stage 56: the teacher against the general of the magic light, on one
// screen floored by invisible platforms. The opening talk ends with two
// pages on how the teacher is played and starts the fight's music; the
// general's fall runs the closing talk and clears, raising the hit points;
// without any damage it is great.
#pragma once

#include <array>

#include "bosses/mages.h"
#include "enemies/platforms.h"
#include "stage/messenger.h"
#include "stage/stage.h"

class stage56 : public STAGE {
public:
    Messenger introMessenger;  // parked: run by the script
    Messenger outroMessenger;  // parked: run by the script at the boss's fall
    std::array<zanasaru, 15> bossPool;  // the list points at it
    std::array<step, 15> stepPool;

    stage56() { build(); }

    void script(deer& player) override;
    void giveClearReward(deer& player) override;
    void giveGreatReward(deer& player) override;
    void placeEnemies() override;
    void build() override;
};
