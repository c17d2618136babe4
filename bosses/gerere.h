// gerere, the other double: the hero's size and voice, walking, choosing by
// the distance between left edges, dashing and leaping, with volleys of
// light shots that grow as its hit points fall, a charged beam and light
// pillars; below two fifths of its hit points the next choice starts the
// endless last phase, in which an emitter travels a fixed path over the
// arena spraying light while pillars fall. Every placement opens with a cut-in
// and a back dash.
#pragma once

#include "enemies/enemy.h"

// animCounter: the walk's timer, and the record of the beam's glow while
// charging. aiB: the record of the last phase's emitter; aiA and aux: the
// corner its script has reached, where it is made again if a shot clear
// frees it. A placement leaves aiA, aiB, aux and the shot records alone.
class gerere : public ENEMY {
public:
    gerere();
    void reset() override;
    void think(deer& player) override;
};

static_assert(sizeof(gerere) == sizeof(ENEMY));
