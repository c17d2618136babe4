// Stage 23: the first fight with the bomb-thrower Purutin on flat ground, a
// single block between the player and the boss standing at the right edge.
// A short talk on the seventh update; the kill clears on the next update.
#pragma once

#include <array>

#include "bosses/purutin.h"
#include "stage/messenger.h"
#include "stage/stage.h"

class stage23 : public STAGE {
public:
    Messenger introMessenger;  // parked: run on the seventh update
    std::array<purutin, 2> bossPool;

    stage23() { build(); }

    void script(deer& player) override;
    void placeEnemies() override;
    void build() override;
};
