// Stage 04: a forest of ledges, walls and pits with chargers, worms, walkers
// and a spike, and a door on the right to room 04B, where crawlers guard the
// goal marker. The marker's touch clears; without any damage it is great.
#pragma once

#include <array>

#include "enemies/crawlers.h"
#include "enemies/mimizu.h"
#include "enemies/spikes.h"
#include "enemies/tintara.h"
#include "enemies/walkers.h"
#include "stage/stage.h"

class stage04 : public STAGE {
public:
    std::array<mimizu1, 10> mimizuPool;
    std::array<hari2, 10> hariPool;
    std::array<tintara2, 10> tintaraPool;
    std::array<nochi2, 10> nochiPool;

    stage04() { build(); }

    void placeEnemies() override;
    void build() override;
};

// Room 04B (id 105), reached only through stage04's door.
class stage04B : public STAGE {
public:
    std::array<goalkun, 10> goalPool;
    std::array<mimizu1, 10> mimizuPool;
    std::array<gaburahamu, 10> gaburaPool;

    stage04B() { build(); }

    void script(deer& player) override;
    void placeEnemies() override;
    void build() override;
};
