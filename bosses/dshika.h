// The god of chaos in three parts, fought in the extra final battle.
//
// dshika2: a large floating deer head. It dips, then stamps down pillars or
// picks an attack - bullet fans with pillar rows, walking pillars, turning
// fans - and rises again. Below a third of its life it sweeps from wall to
// wall, and each wall it strikes changes the room's background at random
// and sprays shots of a random kind. animCounter turns it (0..100, counted
// while dying too); facing is its sweep direction; aiA and aiB hold a drawn
// offset or the vector to the player.
//
// dshika_l, dshika_r: its hands, bobbing in their own rhythm and firing a
// ring of bullets or one dark orb. aiA is the spin-in countdown the stage
// gives them (60), lowered by one each think; meanwhile they are drawn
// turning and growing from nothing.
#pragma once

#include "enemies/enemy.h"

class dshika2 : public ENEMY {
public:
    // The chaos god was tuned with its own value of pi.
    static constexpr double PI_CHAOS = 3.1415926205;

    dshika2();
    void think(deer& player) override;
    void draw() override;
};

class dshika_l : public ENEMY {
public:
    dshika_l();
    void think(deer& player) override;
    void draw() override;
};

class dshika_r : public ENEMY {
public:
    dshika_r();
    void think(deer& player) override;
    void draw() override;
};

static_assert(sizeof(dshika2) == sizeof(ENEMY));
static_assert(sizeof(dshika_l) == sizeof(ENEMY));
static_assert(sizeof(dshika_r) == sizeof(ENEMY));
