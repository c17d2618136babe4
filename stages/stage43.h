// Stage 43: a climb past walking bombs to a door on a high ledge; room 43B
// beyond is a long road under falling bombs, with the goal marker at its far
// end. The touch clears; without any damage in either room it is great.
#pragma once

#include <array>

#include "enemies/spikes.h"
#include "enemies/walkers.h"
#include "stage/stage.h"

class stage43 : public STAGE {
public:
    std::array<kibaku, 20> kibakuPool;

    stage43() { build(); }

    void placeEnemies() override;
    void build() override;
};

// Room 43B (id 104), reached only through stage43's door.
class stage43B : public STAGE {
public:
    std::array<kibaku2, 15> bombPool;
    std::array<goalkun, 15> goalPool;
    std::array<nochi2, 15> nochiPool;

    stage43B() { build(); }

    void script(deer& player) override;
    void placeEnemies() override;
    void build() override;
};
