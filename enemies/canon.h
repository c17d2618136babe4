// The cannon canon1: a platform the player can stand on, which cannot be hit
// and fires one shot at the rhythm its stage sets: the count climbs to aiB,
// the cannon fires and the count restarts from aiA.
#pragma once

#include "enemies/enemy.h"

class canon1 : public ENEMY {
public:
    canon1();
    void think(deer& player) override;
};
