// Stage 18: the fire demon's arena, one screen over an invisible floor. The
// teacher's remark opens the fight; the demon's fall is the goal.
#pragma once

#include <array>

#include "bosses/backf.h"
#include "enemies/platforms.h"
#include "stage/messenger.h"
#include "stage/stage.h"

class stage18 : public STAGE {
public:
    std::array<step, 40> floorPool;
    Messenger introMessenger;
    std::array<backf, 40> bossPool;  // the list points at this pool

    stage18() { build(); }

    void build() override;
    void placeEnemies() override;
    void script(deer& player) override;
    void giveClearReward(deer& player) override;
    void giveGreatReward(deer& player) override;
};
