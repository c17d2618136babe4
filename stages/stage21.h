// Stage 21: a zigzag climb and a descent over a spiked floor, guarded by
// rolling balls and shooters that keep their distance. The marker's touch
// clears; without any damage it is great.
#pragma once

#include <array>

#include "enemies/akusan.h"
#include "enemies/laly.h"
#include "enemies/platforms.h"
#include "enemies/spikes.h"
#include "stage/stage.h"

class stage21 : public STAGE {
public:
    std::array<hari, 60> hariPool;
    std::array<laly, 60> lalyPool;
    std::array<akusan, 60> akusanPool;
    std::array<step2, 60> step2Pool;
    std::array<goalkun, 60> goalPool;

    stage21() { build(); }

    void script(deer& player) override;
    void placeEnemies() override;
    void build() override;
};
