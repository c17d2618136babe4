// The two floating mages and their stronger forms.
//
// siramu / siramu2: the blade mage. It drifts, dashes across the room with a
// trail, throws fans of blades and after five dashes sinks to the floor to
// rest. siramu2 picks one of three attacks after the first dash of a cycle
// (a volley, a blade rain from the ceiling or an orbit) and, once below half
// health, its grand orbit. animCounter counts the dashes of a cycle; aiA and
// aiB hold the dash velocity; the body is 100 x 50 while it rests. siramu2's
// power (45, then 50) also marks the grand orbit as used.
//
// zanasaru / zanasaru2: the orb mage. It sweeps from wall to wall firing fans,
// sprays and rings of elemental orbs, walks to the player and bursts. aiA is
// the sweep's direction (0 left, 1 right). zanasaru2 turns for good into its
// final phase (state 6) once below 2000 hit points.
#pragma once

#include "enemies/enemy.h"

class siramu : public ENEMY {
public:
    siramu();
    void think(deer& player) override;
    void draw() override;
};

class siramu2 : public ENEMY {
public:
    siramu2();
    void think(deer& player) override;
    void draw() override;
};

class zanasaru : public ENEMY {
public:
    zanasaru();
    void think(deer& player) override;
};

class zanasaru2 : public ENEMY {
public:
    zanasaru2();
    void think(deer& player) override;
};

static_assert(sizeof(siramu) == sizeof(ENEMY));
static_assert(sizeof(siramu2) == sizeof(ENEMY));
static_assert(sizeof(zanasaru) == sizeof(ENEMY));
static_assert(sizeof(zanasaru2) == sizeof(ENEMY));
