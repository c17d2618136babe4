#include "enemies/monban.h"

#include "enemies/frames.h"
#include "engine/resources.h"
#include "platform/platform.h"
#include "player/deer.h"
#include "units/angles.h"

static_assert(sizeof(monban) == sizeof(ENEMY) && sizeof(barumu) == sizeof(ENEMY));

namespace {
constexpr int SHOT_KIND_SCATTER = 80;
constexpr int SHOT_KIND_RING = 65;
constexpr int SHOT_KIND_BARUMU = 110;
constexpr int STATE_STANDING = 1;
constexpr int STATE_RETALIATE = 2;
constexpr int STATE_RING_A = 2;  // barumu: the next ring has extra 0
constexpr int STATE_RING_B = 3;  // barumu: the next ring has extra 1
}  // namespace

// ---- monban -----------------------------------------------------------------------

monban::monban() {
    maxHp = 330;
    width = 150;
    height = 150;
    power = 30;
    hasBodyBox = 1;
    setShotCount(500);
    monban::reset();
}

void monban::think(deer& player) {
    enterDyingWhenDead();
    int& t = stateTimer;
    int& a = animCounter;
    // Only a hit taken while standing starts a retaliation; hits in the air
    // or during one are forgotten (the flag is cleared below in any state).
    if (state == STATE_STANDING && aiB == 1) {
        state = STATE_RETALIATE;
        t = 0;
    }
    if (state == STATE_AIRBORNE || state == STATE_STANDING) {
        a = a < 60 ? a + 1 : 0;
        image = sheetFrame(imgMonban, (a / 15) % 2);
        if (state == STATE_STANDING) faceTowards(player);
    } else if (state == STATE_RETALIATE) {
        double aimed = aimFromCenter(player);
        a = a < 60 ? a + 3 : 0;
        // One shot a frame within 120 degrees on either side of him.
        spawnShot(power, centerX() - 5, centerY() - 5, aimed - 2.0943951023333334 + sysRand(120) * PI / 90,
                  SHOT_KIND_SCATTER);
        if (t % 10 == 0) {
            for (int i = 0; i < 20; ++i) {
                spawnShot(power, centerX() - 15, centerY() - 15, aimed + i * PI / 10, SHOT_KIND_RING);
            }
        }
        image = sheetFrame(imgMonban, (a / 15) % 2);
        if (t < 50) {
            t += 1;
        } else {
            t = 0;
            state = STATE_AIRBORNE;
        }
    } else if (state == STATE_DYING) {
        if (t == 0) {
            sndPlay(sndNochi00, 1, 1);
            stopBodyBox();
        }
        if (t <= 14) {
            image = sheetFrame(imgMonban, (t / 3) % 2);
        } else if (t <= 29) {
            image = t % 2 == 0 ? sheetFrame(imgMonban, 0) : imgBlank;
        } else if (t == 30) {
            alive = 0;
        }
        t += 1;
    }
    aiB = 0;
}

// ---- barumu -----------------------------------------------------------------------

barumu::barumu() {
    maxHp = 3500;
    width = 250;
    height = 250;
    power = 30;
    floating = 0;
    setShotCount(500);
    barumu::reset();
}

void barumu::think(deer& player) {
    (void)player;
    int& t = stateTimer;
    if (hp < 1) {
        if (state != STATE_DYING) {
            state = STATE_DYING;
            t = 0;
        }
    } else if (landed == 0 && state != STATE_RING_B) {
        // It drifts sideways while falling and never walks on the ground.
        if (move(aiA * 4 - 2, 0) == 1) aiA = 1 - aiA;
    }
    if (state == STATE_AIRBORNE || state == STATE_GROUNDED) {
        state = STATE_RING_A;
        t = 0;
    } else if (state == STATE_RING_A || state == STATE_RING_B) {
        t += 1;
        image = sheetFrame(imgBarumu, (t / 15) % 2);
        if (t == 150) {
            t = 0;
            double turn = sysRand(200) * PI / 100;
            int extra = state == STATE_RING_A ? 0 : 1;
            for (int k = 0; k < 5; ++k) {
                spawnShotEx(power, centerX() - 10, centerY() - 10, turn + k * 1.2566370614, SHOT_KIND_BARUMU,
                            extra);
            }
            state = state == STATE_RING_A ? STATE_RING_B : STATE_RING_A;
        }
    } else if (state == STATE_DYING) {
        // Silent, and without a body box to switch off.
        if (t <= 27) image = sheetFrame(imgBarumu, (t / 5) % 2);
        if (t == 28) alive = 0;
        t += 1;
    }
}
