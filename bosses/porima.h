// porima: a 200 x 200 turret of 3 hit points that sits where it lands and
// fires a wind beam along the floor or over the head every 190 frames.
// States 0 (in the air) and 1 (firing) are switched by gravity; state 2 is
// the rest between beams; state 10 is dying.
#pragma once

#include "enemies/enemy.h"

class porima : public ENEMY {
public:
    porima();
    void think(deer& player) override;
};

static_assert(sizeof(porima) == sizeof(ENEMY));
