/*
 * Each frame: dying check, spike guard, then a 3 px sideways bounce while grounded.
 */
#include "bosses/hari3.h"

#include "bosses/kit.h"
#include "engine/resources.h"

hari3::hari3() { spikeConstants(50, 50, imgHari, false); }

void hari3::think(deer&) {
    enterDyingWhenDead();
    spikeGuard();
    if (state == STATE_GROUNDED) boss::bounceX(*this, facing, 3);
}
