// The king in three forms, fought one after another in the last room.
//
// ningenking: a walking swordsman. It keeps about 200 px from the player,
// throws crosses of swords (six with lunges once hurt), plus-shaped
// formations, and ends each cycle with a dash whose body hurts. aiA counts
// the extra volleys of a cycle.
//
// ningenking2: a standing giant that launches walls and columns of dark orbs,
// holds them in mid-flight and releases them. width doubles as its hit flag
// (199: hit since the last think); once weakened it answers a hit with an
// orb. aiA is the aura pulse, aiB the repeats of the current attack.
//
// ningenking3: a huge figure raining rows of dark orbs, dying in a long chain
// of explosions. animCounter is 1 for one think only, in its first rain: the
// stage's cue.
#pragma once

#include "enemies/enemy.h"

class ningenking : public ENEMY {
public:
    ningenking();
    void think(deer& player) override;
};

class ningenking2 : public ENEMY {
public:
    ningenking2();
    void think(deer& player) override;
    void draw() override;
    void onDamaged() override { width = 199; }
};

class ningenking3 : public ENEMY {
public:
    ningenking3();
    void think(deer& player) override;
    void draw() override;
};

static_assert(sizeof(ningenking) == sizeof(ENEMY));
static_assert(sizeof(ningenking2) == sizeof(ENEMY));
static_assert(sizeof(ningenking3) == sizeof(ENEMY));
