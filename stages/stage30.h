// Stage 30: a spiked floor crossed on stepping stones past rolling balls,
// four steps up through the shelf's gap, and the big ball in the band above.
#pragma once

#include <array>

#include "enemies/laly.h"
#include "enemies/platforms.h"
#include "enemies/spikes.h"
#include "stage/stage.h"

class stage30 : public STAGE {
public:
    std::array<hari, 30> hariPool;  // the list points at this pool
    std::array<laly, 30> lalyPool;
    std::array<laly2, 30> laly2Pool;  // the boss: member 0 only
    std::array<step, 30> stepPool;

    stage30() { build(); }

    void script(deer& player) override;
    void giveClearReward(deer& player) override;
    void placeEnemies() override;
    void build() override;
};
