// The village-eater: a giant that walks to and fro and after each walk throws
// rocks from both sides of its body, fires a fan of three big fireballs, or
// rises into the air and spreads fireballs upward and sideways.
#pragma once

#include "enemies/enemy.h"

// aiA, aiB: the player's offset remembered for the aimed fan.
class matosu : public ENEMY {
public:
    matosu();
    void think(deer& player) override;
};
