// Stage 20: a climb over a spiked floor on crumbling and moving platforms to
// a door in the top-left corner; room 20B beyond it crosses a wide spiked
// room to the goal marker. The marker's touch clears; without any damage in
// either room it is great.
#pragma once

#include <array>

#include "enemies/platforms.h"
#include "enemies/spikes.h"
#include "stage/stage.h"

class stage20 : public STAGE {
public:
    std::array<hari, 30> hariPool;
    std::array<step4, 30> step4Pool;
    std::array<step2, 30> step2Pool;

    stage20() { build(); }

    void script(deer& player) override;
    void placeEnemies() override;
    void build() override;
};

// Room 20B (id 101), reached only through stage20's door.
class stage20B : public STAGE {
public:
    std::array<hari, 60> hariPool;
    std::array<step4, 60> step4Pool;
    std::array<step5, 60> step5Pool;
    std::array<goalkun, 60> goalPool;

    stage20B() { build(); }

    void script(deer& player) override;
    void placeEnemies() override;
    void build() override;
};
