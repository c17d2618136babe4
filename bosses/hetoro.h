// The duelist, met three times: with a sword, with a spear, and with both and
// a last stand. He walks, jumps and hovers under gravity (vy = 1 holds him in
// the air), and moves his weapon beside his body on every frame of a strike.
#pragma once

#include "enemies/enemy.h"

// In all three: aiA counts the strikes of a round, aiB keeps the shot slot of
// the weapon being swung (0 when none).
class hetoro : public ENEMY {
public:
    hetoro();
    void think(deer& player) override;
};

class hetoro2 : public ENEMY {
public:
    hetoro2();
    void think(deer& player) override;
};

// Below 1000 hp it makes its last stand and drains its own life.
class hetoro3 : public ENEMY {
public:
    hetoro3();
    void think(deer& player) override;
};

static_assert(sizeof(hetoro) == sizeof(ENEMY));
static_assert(sizeof(hetoro2) == sizeof(ENEMY));
static_assert(sizeof(hetoro3) == sizeof(ENEMY));
