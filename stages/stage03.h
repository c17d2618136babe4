// Stage 03: six walkers on the ground and the ledges below a door that is
// open from the start; behind it, room 03B, the big hopping nochi. Its fall
// clears the stage, greatly when every walker died before it.
#pragma once

#include <array>

#include "enemies/large_nochi.h"
#include "enemies/walkers.h"
#include "stage/stage.h"

class stage03 : public STAGE {
public:
    std::array<nochi1, 6> nochi1Pool;  // never placed
    std::array<nochi2, 6> nochiPool;

    stage03() { build(); }

    void placeEnemies() override;
    void build() override;
};

// Room 03B (id 100), reached only through stage03's door.
class stage03B : public STAGE {
public:
    std::array<nochi3, 1> bossPool;
    int bossPlaced = 0;

    stage03B() { build(); }

    void script(deer& player) override;
    void giveClearReward(deer& player) override;
    void placeEnemies() override;
    void build() override;
};
