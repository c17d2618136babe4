// The ground turret mentai1: sits where it lands and fires volleys of four
// diagonal shots, three volleys 10 frames apart, then pauses 90 frames.
#pragma once

#include "enemies/enemy.h"

class mentai1 : public ENEMY {
public:
    mentai1();
    void think(deer& player) override;
};
