// hari3: a 50 x 50 spike that patrols its floor at 3 px a frame, turning
// only at walls. It cannot be hit, never dies and never counts as a kill;
// its touch can hurt again two frames after it hurt.
#pragma once

#include "enemies/spikes.h"

class hari3 : public spikeBase {
public:
    hari3();
    void think(deer& player) override;
};

static_assert(sizeof(hari3) == sizeof(ENEMY));
