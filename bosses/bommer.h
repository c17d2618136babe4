// bommer, a bomber in the manner of the double: it walks, jumps and throws
// bouncing stars at the top of each jump, flies across the room dropping a
// bomb at the top, hangs in the air over its bombs, runs the room from wall
// to wall laying bombs, or tosses a pair of stars. No stage places it.
//
// States: 0 in the air, 1 walk (both switched by gravity), 2 chooser, 3
// wind-up, 4 flying dash, 5 hanging bombs, 6 runs, 7 toss, 10 dying.
#pragma once

#include "enemies/enemy.h"

class bommer : public ENEMY {
public:
    bommer();
    void think(deer& player) override;
};

static_assert(sizeof(bommer) == sizeof(ENEMY));
