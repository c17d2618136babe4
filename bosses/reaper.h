// Death: a large floating reaper in a turning dark aura. It drifts, pauses
// and picks a ring burst, a spiral of orbs or a hunt that ends in a point-
// blank orb and a back-off into a spiral; below half its life it is drawn
// darker and its shots and steps grow. facing and aiB are its horizontal and
// vertical directions (aiB 1 down); animCounter turns the aura (0..120).
#pragma once

#include "enemies/enemy.h"

class death : public ENEMY {
public:
    // The reaper was tuned with its own value of pi.
    static constexpr double PI_REAPER = 3.1415926205;

    death();
    void think(deer& player) override;
    void draw() override;
};

static_assert(sizeof(death) == sizeof(ENEMY));
