/*
 * The turret's cycle is kept in animCounter. State 1 fires one beam on its first frame and holds
 * for 70 frames, and state 2 rests for 120. Each switch resets the counter, so every return to
 * state 1 fires again.
 */
#include "bosses/porima.h"

#include "bosses/kit.h"
#include "bosses/unplaced.h"
#include "engine/resources.h"

namespace {
constexpr int BEAM = 21;  // 300 x 100 wind beam, 12 px a frame
constexpr int FIRING_FRAMES = 70;
constexpr int REST_FRAMES = 120;
}  // namespace

porima::porima() {
    maxHp = 3;
    width = 200;
    height = 200;
    power = 5000;
    floating = 0;
    hasBodyBox = 0;
    attributeRate[ATTR_WIND] = RATE_RESIST;
    attributeRate[ATTR_EARTH] = RATE_WEAK;
    setShotCount(200);
    porima::reset();
}

void porima::think(deer&) {
    using unplaced::picPorima;
    enterDyingWhenDead();
    switch (state) {
    case 0:
        image = picPorima[0];
        break;
    case 1:
        // The firing picture alternates every 6 frames.
        image = picPorima[(animCounter / 6) % 2];
        if (animCounter == 0) {
            // Low through the body, or high over it.
            if (sysRand(1) == 1) {
                boss::play(sndPorima1);
                spawnShot(power, x, y + 100, 0.0, BEAM);
            } else {
                boss::play(sndPorima2);
                spawnShot(power, x, y - 50, 0.0, BEAM);
            }
        }
        animCounter += 1;
        if (animCounter == FIRING_FRAMES) {
            state = 2;
            animCounter = 0;
        }
        break;
    case 2:
        image = picPorima[0];
        animCounter += 1;
        if (animCounter == REST_FRAMES) {
            state = 1;
            animCounter = 0;
        }
        break;
    case STATE_DYING:
        unplaced::dying(*this, unplaced::Kind::porima);
        break;
    }
}
