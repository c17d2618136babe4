// ererere, the player's double: the deer hero's size, pictures and sounds,
// walking and choosing its next move by its distance to the player, with
// the hero's sword, spike, boomerang, spin and light wave, and twice in the
// fight an unhittable super move under its cut-in.
#pragma once

#include "enemies/enemy.h"

// aiA: the slot of the shot the current move steers (the chooser and the
// boomerang store the measured distance there); aiB: super moves done.
class ererere : public ENEMY {
public:
    ererere();
    void think(deer& player) override;
    void draw() override;
};
