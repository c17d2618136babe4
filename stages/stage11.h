// Stage 11: a shaft over a spiked floor where eight walkers ride wide moving
// platforms between narrow ones; the eighth kill clears it.
#pragma once

#include <array>

#include "enemies/platforms.h"
#include "enemies/spikes.h"
#include "enemies/walkers.h"
#include "stage/stage.h"

class stage11 : public STAGE {
public:
    std::array<nochi2, 60> nochiPool;
    std::array<hari, 60> hariPool;
    std::array<step2, 60> narrowPool;
    std::array<step3, 60> widePool;

    stage11() { build(); }

    void script(deer& player) override;
    void placeEnemies() override;
    void build() override;
};
