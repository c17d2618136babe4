// Stage 64: a short stretch of ground where the hero meets the fast crab;
// the clear comes when the crab has left play after its defeat.
#pragma once

#include <array>

#include "enemies/turning_walkers.h"
#include "stage/messenger.h"
#include "stage/stage.h"

class stage64 : public STAGE {
public:
    Messenger openingMessenger;  // parked: the hero notices the crab
    std::array<speedkani, 1> crabPool;

    stage64() { build(); }

    void script(deer& player) override;
    void giveClearReward(deer& player) override;
    void giveGreatReward(deer& player) override;
    void placeEnemies() override;
    void build() override;
};
