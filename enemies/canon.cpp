/*
 * canon1 counts stateTimer up to aiB, fires one cannonball in its facing, and sets the count back
 * to aiA. Shots after the first therefore lie aiB - aiA + 1 frames apart.
 */
#include "enemies/canon.h"

#include "engine/resources.h"
#include "platform/platform.h"
#include "units/angles.h"

static_assert(sizeof(canon1) == sizeof(ENEMY));

namespace {
constexpr int SHOT_KIND_CANNONBALL = 65;
constexpr int STATE_FIRE = 2;
}  // namespace

canon1::canon1() {
    maxHp = 100;
    width = 50;
    height = 50;
    power = 60;
    floating = 1;
    isPlatform = 1;
    setShotCount(200);
    canon1::reset();
}

void canon1::think(deer&) {
    blinkTimer = 1;  // never hit, so never dies by damage
    image = imgCanon;
    enterDyingWhenDead();
    int& t = stateTimer;
    if (state == STATE_AIRBORNE || state == STATE_GROUNDED) {
        t += 1;
        if (t == aiB) {
            state = STATE_FIRE;
            t = 0;
        }
    } else if (state == STATE_FIRE) {
        t = aiA;
        sndPlay(sndECanon, 1, 1);
        // facing 1 gives angle 0, to the right; facing 0 gives PI, to the left.
        spawnShot(power, centerX() - 17, centerY() - 24, PI - facing * PI, SHOT_KIND_CANNONBALL);
        state = STATE_AIRBORNE;
    } else if (state == STATE_DYING) {
        alive = 0;
    }
}
