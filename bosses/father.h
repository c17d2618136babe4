// The swordsman: a 100 x 100 fighter on the ground. He steps back, walks in
// or jumps back, then picks one of six attacks: a dash ending in a sword run,
// a leap and dive, three runs on the ground or from the air, fan volleys or
// aimed fans. His body hurts only while he runs or dives with the sword out
// (the box in shot record 0 is switched on frame by frame); at half his life
// several attacks add a ring of eleven shots and the runs grow faster. aiA
// holds the approach choice (1 walk in, 0 jump back).
#pragma once

#include "enemies/enemy.h"

class father : public ENEMY {
public:
    father();
    void think(deer& player) override;
    void draw() override;
};

static_assert(sizeof(father) == sizeof(ENEMY));
