// pelundor, a runner no stage places: it races 11 px a frame between the
// walls and, at random when it strikes one, takes off on a long climbing
// flight that turns at walls, then drops back to the run.
#pragma once

#include "enemies/enemy.h"

class pelundor : public ENEMY {
public:
    pelundor();
    void think(deer& player) override;
};

static_assert(sizeof(pelundor) == sizeof(ENEMY));
