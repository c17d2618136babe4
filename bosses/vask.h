// vask, the bomber's unarmed cousin: the same walk, chooser and wind-up, but
// it jumps, flies across the room or dashes along the ground instead of
// throwing anything; only its body hurts. No stage places it.
//
// States: 0 in the air, 1 walk (both switched by gravity), 2 chooser, 3
// wind-up, 4 flying dash, 5 ground dash, 10 dying.
#pragma once

#include "enemies/enemy.h"

class vask : public ENEMY {
public:
    vask();
    void think(deer& player) override;
};

static_assert(sizeof(vask) == sizeof(ENEMY));
