// The worms: crawl 120 frames without turning, leap toward the player and
// fire one (mimizu1), three (mimizu2) or five (mimizu3) aimed shots from the
// air.
#pragma once

#include "enemies/enemy.h"

class Mimizu : public ENEMY {
protected:
    void setUpWorm(int hp, int shotSlots);
    // offsets: the volley's angles beside the aimed one.
    void wormThink(deer& player, const int (&sheet)[8], const double* offsets, int count);
};

class mimizu1 : public Mimizu {
public:
    mimizu1();
    void think(deer& player) override;
};

class mimizu2 : public Mimizu {
public:
    mimizu2();
    void think(deer& player) override;
};

class mimizu3 : public Mimizu {
public:
    mimizu3();
    void think(deer& player) override;
};
