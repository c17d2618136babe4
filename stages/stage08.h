// Stage 08: the teacher's arrival in the other world, a one-screen arena
// over an invisible floor where ten fliers come in six waves, each released
// by the kills or, at the latest, at its frame. All ten down is the goal.
#pragma once

#include <array>

#include "enemies/birds.h"
#include "enemies/fliers.h"
#include "enemies/laly.h"
#include "enemies/platforms.h"
#include "stage/messenger.h"
#include "stage/stage.h"

class stage08 : public STAGE {
public:
    std::array<step, 40> floorPool;
    Messenger introMessenger;
    std::array<torisu2, 40> birdPool;  // the list points at this pool
    std::array<laly5, 40> shooterPool;
    std::array<paper2, 40> ringPool;

    stage08() { build(); }

    void build() override;
    void placeEnemies() override;
    void script(deer& player) override;
    void giveClearReward(deer& player) override;
    void giveGreatReward(deer& player) override;
};
