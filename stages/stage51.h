// Stage 51: the Upepe hideout's first room, a closed square ring around a
// sealed hollow where the curse waits. A spiked block circles the corridor
// and two platforms on its left side lead up. A short word from the hero
// opens it; the curse's fall clears, without any damage it is great.
#pragma once

#include <array>

#include "bosses/tribal.h"
#include "enemies/platforms.h"
#include "enemies/spikes.h"
#include "stage/messenger.h"
#include "stage/stage.h"

class stage51 : public STAGE {
public:
    Messenger introMessenger;         // parked: run by the script
    std::array<hari8, 6> spikePool;   // the list points at this pool
    std::array<step, 6> stepPool;
    std::array<noroi, 6> cursePool;

    stage51() { build(); }

    void script(deer& player) override;
    void placeEnemies() override;
    void build() override;
};
