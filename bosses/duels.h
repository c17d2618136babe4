// The duellists: ban, who vanishes and reappears about the room, charges
// with phantoms and fires homing darts; and ai, fought twice (ai1, then the
// stronger ai2), who stands her ground and picks five moves without repeats.
#pragma once

#include "enemies/enemy.h"

// aux: the last draw (chooser or side); aiB: the move chosen last; aiA: the
// spread of the crossfire, 0 outside it.
class ban : public ENEMY {
public:
    ban();
    void think(deer& player) override;
    void draw() override;
};

// aux: the chooser's last draw; aiB: the move chosen last; aiA: the drift
// direction in the air (1 right).
class ai1 : public ENEMY {
public:
    ai1();
    void think(deer& player) override;
};

// The rematch: the same fight, stronger.
class ai2 : public ENEMY {
public:
    ai2();
    void think(deer& player) override;
};

static_assert(sizeof(ban) == sizeof(ENEMY));
static_assert(sizeof(ai1) == sizeof(ENEMY));
static_assert(sizeof(ai2) == sizeof(ENEMY));
