// The chargers: dash at 7 px a frame for up to 21 frames, rest 60, dash
// again. A dash that meets a wall turns the charger at once; tintara2 also
// turns back at floor ends and keeps dashing.
#pragma once

#include "enemies/enemy.h"

class Tintara : public ENEMY {
protected:
    void setUpCharger(int hp);
    void chargerThink(int turnsAtLedges);
};

class tintara1 : public Tintara {
public:
    tintara1();
    void think(deer& player) override;
};

class tintara2 : public Tintara {
public:
    tintara2();
    void think(deer& player) override;
};
