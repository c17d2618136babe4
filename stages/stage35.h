// Stage 35: a ride on a walking platform over a field of spikes under spikes
// that float up and down, then down through the lower course to the goal.
#pragma once

#include <array>

#include "enemies/mimizu.h"
#include "enemies/platforms.h"
#include "enemies/spikes.h"
#include "stage/stage.h"

class stage35 : public STAGE {
public:
    std::array<goalkun, 100> goalPool;  // member 0 only
    std::array<stepnochi, 100> stepnochiPool;  // the list points at this pool
    std::array<mimizu1, 100> wormPool;
    std::array<hari, 100> hariPool;
    std::array<hari6, 100> hari6Pool;
    std::array<hari7, 100> hari7Pool;

    stage35() { build(); }

    void script(deer& player) override;
    void giveClearReward(deer& player) override;
    void placeEnemies() override;
    void build() override;
};
