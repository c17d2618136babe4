// Stage 44: a road of three rooms joined by one-way doors. Rooms 44 and 44B
// are open fields with birds above and worms and walkers below; room 44C is a
// hop over a floor of spikes to the goal marker at its top right. The touch
// clears; with every enemy of the three rooms killed it is great.
#pragma once

#include <array>

#include "enemies/birds.h"
#include "enemies/mimizu.h"
#include "enemies/spikes.h"
#include "enemies/walkers.h"
#include "stage/stage.h"

class stage44 : public STAGE {
public:
    std::array<torisu1, 20> torisuPool;  // the list points at it
    std::array<mimizu1, 20> mimizuPool;

    stage44() { build(); }

    void placeEnemies() override;
    void build() override;
};

// Room 44B (id 106), reached only through stage44's door.
class stage44B : public STAGE {
public:
    std::array<torisu1, 20> torisuPool;  // the list points at it
    std::array<nochi1, 20> nochiPool;
    std::array<mimizu2, 20> mimizuPool;

    stage44B() { build(); }

    void script(deer& player) override;
    void placeEnemies() override;
    void build() override;
};

// Room 44C (id 136), reached only through room 44B's door.
class stage44C : public STAGE {
public:
    std::array<hari, 80> hariPool;
    std::array<goalkun, 80> goalPool;
    std::array<torisu1, 80> torisuPool;  // the list points at it
    std::array<nochi2, 80> nochiPool;
    std::array<mimizu2, 80> mimizuPool;

    stage44C() { build(); }

    void script(deer& player) override;
    void placeEnemies() override;
    void build() override;
};
