// Stage 63: on open ground with three short ledges, four floating shooters
// and four ground shooters, all placed at the start; the eighth kill clears.
#pragma once

#include <array>

#include "enemies/akusan.h"
#include "enemies/laly.h"
#include "enemies/platforms.h"
#include "stage/stage.h"

class stage63 : public STAGE {
public:
    std::array<step, 20> stepPool;  // never placed
    std::array<laly3, 20> laly3Pool;  // the list points at this pool
    std::array<akusan4, 20> akusan4Pool;

    stage63() { build(); }

    void script(deer& player) override;
    void giveClearReward(deer& player) override;
    void giveGreatReward(deer& player) override;
    void placeEnemies() override;
    void build() override;
};
