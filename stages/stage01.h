// Stage 01: two walkers on flat ground; killing both clears it.
#pragma once

#include <array>

#include "enemies/walkers.h"
#include "stage/stage.h"

class stage01 : public STAGE {
public:
    std::array<nochi1, 2> nochiPool;

    stage01() { build(); }

    void script(deer& player) override;
    void giveClearReward(deer& player) override;
    void placeEnemies() override;
    void build() override;
};
