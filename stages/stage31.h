// Stage 31: the spiked hall of stage 30 with a block structure in the middle
// where the axe throwers keep their distance, and their chief above the shelf.
#pragma once

#include <array>

#include "enemies/akusan.h"
#include "enemies/platforms.h"
#include "enemies/spikes.h"
#include "stage/stage.h"

class stage31 : public STAGE {
public:
    std::array<hari, 30> hariPool;  // the list points at this pool
    std::array<akusan, 30> akusanPool;
    std::array<akusan2, 30> akusan2Pool;
    std::array<akusan3, 30> akusan3Pool;  // the boss: member 0 only
    std::array<step, 30> stepPool;

    stage31() { build(); }

    void script(deer& player) override;
    void giveClearReward(deer& player) override;
    void placeEnemies() override;
    void build() override;
};
