// Stage 06: one flat room and the mutant nochi; its death clears the stage,
// before its dying sequence has played.
#pragma once

#include <array>

#include "enemies/large_nochi.h"
#include "stage/stage.h"

class stage06 : public STAGE {
public:
    std::array<nochi00, 1> bossPool;

    stage06() { build(); }

    void script(deer& player) override;
    void giveGreatReward(deer& player) override;
    void placeEnemies() override;
    void build() override;
};
