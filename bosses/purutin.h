// The bomb-thrower in its four fights. The first three stand on the floor and
// run one fixed cycle aimed to the left - breath along the floor, bombs, a rain
// of earth balls (and, for the third, a wall of bombs) - and answer every hit
// with a small volley. The fourth floats, throws spirals, rings and aimed
// clusters, and turns fiercer below half of its hit points.
#pragma once

#include "enemies/enemy.h"

// aiB: set by a hit, answered and cleared by the next think.
class purutin : public ENEMY {
public:
    purutin();
    void think(deer& player) override;
    void onDamaged() override { aiB = 1; }
};

class purutin2 : public ENEMY {
public:
    purutin2();
    void think(deer& player) override;
    void onDamaged() override { aiB = 1; }
};

// Its cycle has one more move, the wall of bombs (state 7).
class purutin3 : public ENEMY {
public:
    purutin3();
    void think(deer& player) override;
    void onDamaged() override { aiB = 1; }
};

// aiB: the phase counter 0..600 that turns the halo and rocks the body.
class purutin4 : public ENEMY {
public:
    purutin4();
    void reset() override;
    void think(deer& player) override;
    void draw() override;
};
