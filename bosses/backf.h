// The fire demon: a 600 x 300 floating demon that drifts sideways along a
// fixed height, picking its next attack while it drifts: a rain of small
// fireballs, rings of large ones, falling curtains with a gap, and aimed
// fireballs with spirals from its flanks. Water hurts it more, fire less.
#pragma once

#include "enemies/enemy.h"

class backf : public ENEMY {
public:
    backf();
    void think(deer& player) override;
};

static_assert(sizeof(backf) == sizeof(ENEMY));
