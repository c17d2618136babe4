// Stage 02: three walkers, then a door to room 02B, where two walkers and a
// bird wait and a last bird comes when they are dead; seven kills in all
// clear it.
#pragma once

#include <array>

#include "enemies/birds.h"
#include "enemies/walkers.h"
#include "stage/stage.h"

class stage02 : public STAGE {
public:
    std::array<nochi1, 4> nochiPool;
    std::array<torisu1, 4> torisuPool;  // never placed

    stage02() { build(); }

    void script(deer& player) override;
    void placeEnemies() override;
    void build() override;
};

// Room 02B (id 137), reached only through stage02's door.
class stage02B : public STAGE {
public:
    std::array<nochi1, 4> nochiPool;
    std::array<torisu1, 4> torisuPool;

    stage02B() { build(); }

    void script(deer& player) override;
    void placeEnemies() override;
    void build() override;
};
