// Stage 73: the climb into the sky. From the bottom-left corner over a
// spiked floor through the maze of the lower half, up the shaft and through
// the slab's gap into the sky, and on to the goal marker at the top left.
// Great when the ten floating balls have all fallen.
#pragma once

#include <array>

#include "enemies/laly.h"
#include "enemies/platforms.h"
#include "enemies/spikes.h"
#include "stage/stage.h"

class stage73 : public STAGE {
public:
    static constexpr int POOL = 110;
    std::array<laly4, POOL> ballPool;
    std::array<hari, POOL> hariPool;  // the list points at this pool
    std::array<hari8, POOL> hari8Pool;
    std::array<hari5, POOL> hari5Pool;  // never placed
    std::array<step, POOL> stepPool;
    std::array<step4, POOL> step4Pool;
    std::array<step5, POOL> step5Pool;
    std::array<goalkun, POOL> goalPool;

    stage73() { build(); }

    void script(deer& player) override;
    void giveClearReward(deer& player) override;
    void giveGreatReward(deer& player) override;
    void placeEnemies() override;
    void build() override;
};
