// The teacher, fights 1 to 3: a 200 x 200 floating mage who dashes about the
// room and covers it with rings, fans and streams of fire and earth shots.
// A chooser (state 0) picks one of four moves (states 1 to 4) by a quarter
// of sysRand(1000); state 10 is dying. sensei3 adds the spirit phase, state
// 5, entered from the chooser at 250 hit points and left only by dying.
#pragma once

#include "enemies/enemy.h"

class sensei : public ENEMY {
public:
    sensei();
    void think(deer& player) override;
};

class sensei2 : public ENEMY {
public:
    sensei2();
    void think(deer& player) override;
};

class sensei3 : public ENEMY {
public:
    sensei3();
    void think(deer& player) override;
    void draw() override;
};

static_assert(sizeof(sensei) == sizeof(ENEMY));
static_assert(sizeof(sensei2) == sizeof(ENEMY));
static_assert(sizeof(sensei3) == sizeof(ENEMY));
