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

// The spiked corridor of stage 13, which stage 17 shares under a roof of its
// own.
namespace spiked_corridor {

// The build but for the map: music 3, background 2, the player dropped in at
// (975, 300), the spike pool as the enemy list (60 entries).
void build(STAGE& stage, EnemyPool hariPool);
// The spikes at the bottoms of the two pits, then `perSide` along the
// corridor floor from x 50 and as many from `rightFrom`, leaving the stretch
// under the drop between them free.
void spike(STAGE& stage, EnemyPool hariPool, int perSide, int rightFrom);

}  // namespace spiked_corridor
