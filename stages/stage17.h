// Stage 17: a spiked corridor with walkers in it and fast walkers on the roof
// above; ten kills clear it, each goal paying two stars.
#pragma once

#include <array>

#include "enemies/spikes.h"
#include "enemies/walkers.h"
#include "stage/stage.h"

class stage17 : public STAGE {
public:
    std::array<nochi1, 60> nochiPool;
    std::array<rnochi, 60> rnochiPool;
    std::array<hari, 60> hariPool;

    stage17() { build(); }

    void script(deer& player) override;
    void giveClearReward(deer& player) override;
    void giveGreatReward(deer& player) override;
    void placeEnemies() override;
    void build() override;
};
