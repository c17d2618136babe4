// Stage 74: the third fight with the bomb-thrower, grown into a seed of
// chaos, on an open field with spikes along the floor and a crumbling
// platform in the air. The teacher speaks from afar in the opening talk;
// the boss's fall clears the stage at once.
#pragma once

#include <array>

#include "bosses/purutin.h"
#include "enemies/platforms.h"
#include "enemies/spikes.h"
#include "stage/messenger.h"
#include "stage/stage.h"

class stage74 : public STAGE {
public:
    Messenger openingMessenger;            // parked: counts the first updates
    std::array<step4, 6> platformPool;
    std::array<hari, 6> spikePool;
    std::array<purutin3, 6> purutinPool;   // the list points at this pool

    stage74() { build(); }

    void script(deer& player) override;
    void giveClearReward(deer& player) override;
    void giveGreatReward(deer& player) override;
    void placeEnemies() override;
    void build() override;
};
