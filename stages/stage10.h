// Stage 10: a platform run over a spiked floor to a near goal marker, beside a
// door to room 10B, whose longer run ends at a far marker that meets both
// goals.
#pragma once

#include <array>

#include "enemies/platforms.h"
#include "enemies/spikes.h"
#include "stage/stage.h"

class stage10 : public STAGE {
public:
    std::array<hari, 50> hariPool;
    std::array<step, 50> stepPool;
    std::array<goalkun, 50> goalPool;

    stage10() { build(); }

    void script(deer& player) override;
    void placeEnemies() override;
    void build() override;
};

// Room 10B (id 138), reached only through stage10's door.
class stage10B : public STAGE {
public:
    std::array<hari, 100> hariPool;
    std::array<step, 100> stepPool;
    std::array<goalkun, 100> goalPool;

    stage10B() { build(); }

    void script(deer& player) override;
    void placeEnemies() override;
    void build() override;
};
