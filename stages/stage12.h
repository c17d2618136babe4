// Stage 12: a long field against a procession of walkers to the goal marker
// at the far right.
#pragma once

#include <array>

#include "enemies/spikes.h"
#include "enemies/walkers.h"
#include "stage/stage.h"

class stage12 : public STAGE {
public:
    std::array<nochi1, 20> nochiPool;
    std::array<goalkun, 20> goalPool;
    std::array<hari, 20> hariPool;

    stage12() { build(); }

    void script(deer& player) override;
    void placeEnemies() override;
    void build() override;
};
