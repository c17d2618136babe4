/*
 * Builds a ten-hit-point walker, weak to light and resisting dark, whose think() shows a still
 * picture in the air, walks it with its walk animation on the ground and runs the shared dying
 * sequence once its life is gone.
 */
#include "bosses/chaos.h"

#include "bosses/kit.h"
#include "bosses/unplaced.h"

chaos::chaos() {
    maxHp = 10;
    width = 50;
    height = 50;
    power = 3;
    floating = 0;
    hasBodyBox = 1;
    attributeRate[ATTR_LIGHT] = RATE_WEAK;
    attributeRate[ATTR_DARK] = RATE_RESIST;
    setShotCount(1);
    chaos::reset();
}

void chaos::think(deer&) {
    enterDyingWhenDead();
    switch (state) {
    case STATE_AIRBORNE:
        image = unplaced::picChaos[0];
        break;
    case STATE_GROUNDED:
        walkSequential(1);
        walkAnimation(unplaced::picChaos);
        break;
    case STATE_DYING:
        unplaced::dying(*this, unplaced::Kind::chaos);
        break;
    default:
        break;
    }
}
