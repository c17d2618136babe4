#include "bosses/pelundor.h"

#include "bosses/kit.h"
#include "bosses/unplaced.h"
#include "platform/platform.h"

namespace {

enum : int {
    RUN = 1,
    FLIGHT = 2,
};

constexpr int RUN_WRAP = 180;  // the run's timer wraps back to 50 here
constexpr int RUN_REWOUND = 50;

}  // namespace

pelundor::pelundor() {
    maxHp = 15000;
    width = 50;
    height = 50;
    power = 500;
    floating = 0;
    hasBodyBox = 1;
    setShotCount(1);
    pelundor::reset();
}

void pelundor::think(deer&) {
    using unplaced::picPelundor;
    enterDyingWhenDead();
    int& t = stateTimer;
    switch (state) {
    case STATE_AIRBORNE:
        image = picPelundor[0];
        break;
    case RUN:
        if (t < RUN_WRAP) {
            t += 1;
        } else {
            t = RUN_REWOUND;
        }
        Czanzou::record(3, t, 3, x, y, image, facing);
        // The walls in turn, as the sequential walk does: a turn at the right
        // wall still takes its step left in the same frame. Each wall has its
        // own odds of taking off, drawn only when the step was refused.
        if (facing == 1 && move(11, 0) == 1) {
            facing = 0;
            if (sysRand(1) != 0) boss::endMove(*this, FLIGHT);
        }
        if (facing == 0 && move(-11, 0) == 1) {
            facing = 1;
            if (sysRand(3) == 0) boss::endMove(*this, FLIGHT);
        }
        walkAnimation(picPelundor);
        break;
    case FLIGHT:
        t += 1;
        if (t >= 20 && t < 170) {
            vy = 1;
            // One move for both parts: a refused step sideways also drops
            // the climb, and either refusal turns it.
            if (move(facing == 1 ? 10 : -10, -1) == 1) facing = 1 - facing;
        }
        if (t == 170) boss::endMove(*this, RUN);
        image = picPelundor[t % 2];
        break;
    case STATE_DYING:
        unplaced::dying(*this, unplaced::Kind::pelundor);
        break;
    default:
        break;
    }
}
