// feni2: a floating 200 x 200 bird that keeps to three stations - state 0
// upper middle, 1 lower left, 2 lower right - drawing every frame there until
// a draw sends it on: travel to another station (states 3 to 6), twin fire
// shots (7), an aimed octet of earth shots (8) or, from the upper station
// only, a sweeping rain of fire (9). aiA: the station a volley returns to.
#pragma once

#include "enemies/enemy.h"

class feni2 : public ENEMY {
public:
    feni2();
    void think(deer& player) override;
};

static_assert(sizeof(feni2) == sizeof(ENEMY));
