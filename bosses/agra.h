// agra, the teleporting mother: a floating, translucent 100 x 100 boss that
// fades out and reappears on a circle above the player, and attacks with
// light: a ring aimed at the player, a circuit of eight jumps round him with
// an aimed shot before each, pillars dropped on him and a cluster burst. At
// half its hit points or less the attacks grow.
//
// facing is not a direction here but the body's alpha (0 to 200): it is
// always drawn as loaded. aux keeps the last draw of a chooser; aiA and aiB
// where the player stood when the circuit began.
#pragma once

#include "enemies/enemy.h"

class agra : public ENEMY {
public:
    agra();
    void think(deer& player) override;
    void draw() override;
};

static_assert(sizeof(agra) == sizeof(ENEMY));
