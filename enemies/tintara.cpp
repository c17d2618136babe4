#include "enemies/tintara.h"

#include "enemies/frames.h"
#include "engine/resources.h"

static_assert(sizeof(tintara1) == sizeof(ENEMY) && sizeof(tintara2) == sizeof(ENEMY));

namespace {
constexpr int STATE_DASH = 1;
constexpr int STATE_REST = 2;
}  // namespace

void Tintara::setUpCharger(int hp) {
    maxHp = hp;
    width = 50;
    height = 100;
    power = 50;
    hasBodyBox = 1;
    setShotCount(1);
}

void Tintara::chargerThink(int turnsAtLedges) {
    enterDyingWhenDead();
    int& t = stateTimer;
    int& a = animCounter;
    if (state == STATE_AIRBORNE) {
        image = sheetFrame(imgTintara01, 0);
    } else if (state == STATE_DASH) {
        int v = facing == 1 ? 7 : -7;
        if (move(v, 0) == 1) {
            // Already turned at the wall: the rest ends facing the way back.
            facing = 1 - facing;
            t = 0;
            state = STATE_REST;
        }
        // The careful one feels for the floor after every step, a wall-stopped
        // one too: a wall just past a gap must not drop it in. Off the floor
        // it steps back, turned; a dash goes on dashing.
        if (turnsAtLedges == 1) turnAtLedge(v);
        image = sheetFrame(imgTintara01, (a / 10) % 2);
        a = a <= 19 ? a + 1 : 0;
        t += 1;
        if (t > 20) {
            t = 0;
            state = STATE_REST;
        }
    } else if (state == STATE_REST) {
        image = sheetFrame(imgTintara01, 0);
        t += 1;
        if (t == 60) {
            t = 0;
            a = 0;
            state = STATE_DASH;
        }
    } else if (state == STATE_DYING) {
        runBlinkDying(sheetFrame(imgTintara01, 2), false);
    }
}

tintara1::tintara1() {
    setUpCharger(30);
    tintara1::reset();
}

void tintara1::think(deer&) { chargerThink(0); }

tintara2::tintara2() {
    setUpCharger(50);
    tintara2::reset();
}

void tintara2::think(deer&) { chargerThink(1); }
