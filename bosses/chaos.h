// chaos, a ten-hit-point walker no stage places: 1 px a frame between the
// walls, weak to light and resisting dark.
#pragma once

#include "enemies/enemy.h"

class chaos : public ENEMY {
public:
    chaos();
    void think(deer& player) override;
};

static_assert(sizeof(chaos) == sizeof(ENEMY));
