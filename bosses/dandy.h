// dandy, a tall walker that shoots and warps: it walks its floor turning at
// walls and ledges, and at each turn pauses to fire a rock, a fireball or a
// column of three wind shots, or to run, or to vanish and reappear at the far
// wall. Its facing runs the other way round (0 walks right). No stage places
// it.
//
// States: 0 in the air, 1 walk (both switched by gravity), 2 pause, 3 run,
// 4 warp, 10 dying.
#pragma once

#include "enemies/enemy.h"

class dandy : public ENEMY {
public:
    dandy();
    void think(deer& player) override;
};

static_assert(sizeof(dandy) == sizeof(ENEMY));
