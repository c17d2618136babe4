// hari4: a floating 50 x 50 spike that patrols up and down at 4 px a frame,
// turning at what stops it (facing 1 going down). It cannot be hit, never
// dies and never counts as a kill; its touch can hurt again two frames after
// it hurt.
#pragma once

#include "enemies/spikes.h"

class hari4 : public spikeBase {
public:
    hari4();
    void think(deer& player) override;
};

static_assert(sizeof(hari4) == sizeof(ENEMY));
