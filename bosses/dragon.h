// dragon, a 400 x 250 walker: between its moves it turns to the player and
// chooses a hop, a fire breath of 200 flames, a bouncing ball or a rampage,
// in which it backs off, rises and sweeps the room in a spiral of wind shots
// before coming back down. It never breathes fire twice in a row. No stage
// places it.
//
// States: 0 in the air, 1 choose (both switched by gravity), 2 hop, 3 fire
// breath, 4 ball, 5 rampage, 10 dying. animCounter is 1 right after a
// breath.
#pragma once

#include "enemies/enemy.h"

class dragon : public ENEMY {
public:
    dragon();
    void think(deer& player) override;
};

static_assert(sizeof(dragon) == sizeof(ENEMY));
