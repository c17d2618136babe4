// Stage 55: Mari meets the spinning general in a closed hall. The opening
// talk ends with two pages on how Mari is played and starts the fight's
// music; the general's fall runs the closing talk and clears, teaching the
// dive; without any damage it is great.
#pragma once

#include <array>

#include "bosses/mages.h"
#include "stage/messenger.h"
#include "stage/stage.h"

class stage55 : public STAGE {
public:
    std::array<siramu, 3> bossPool;  // the list points at it
    Messenger introMessenger;  // parked: run by the script
    Messenger outroMessenger;  // parked: run by the script at the boss's fall

    stage55() { build(); }

    void script(deer& player) override;
    void giveClearReward(deer& player) override;
    void giveGreatReward(deer& player) override;
    void placeEnemies() override;
    void build() override;
};
