/*
 * Each frame: dying check, spike guard, then a 4 px vertical bounce unless dying.
 */
#include "bosses/hari4.h"

#include "bosses/kit.h"
#include "engine/resources.h"

hari4::hari4() { spikeConstants(50, 50, imgHari2, true); }

void hari4::think(deer&) {
    enterDyingWhenDead();
    spikeGuard();
    if (state != STATE_DYING) boss::bounceY(*this, facing, 4);
}
