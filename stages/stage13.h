// Stage 13: seven chargers running up and down a low corridor lined with
// spikes; the seventh kill clears it.
#pragma once

#include <array>

#include "enemies/spikes.h"
#include "enemies/tintara.h"
#include "stage/stage.h"

class stage13 : public STAGE {
public:
    std::array<tintara1, 60> tintaraPool;
    std::array<hari, 60> hariPool;

    stage13() { build(); }

    void script(deer& player) override;
    void placeEnemies() override;
    void build() override;
};
