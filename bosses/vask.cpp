/*
 * Steps vask through its states each frame. The chooser rolls 100 to pick the walk, another roll,
 * or the wind-up. The wind-up rolls after 20 frames to start a jump or a ground dash. The dashes
 * hand back to the chooser through boss::endMove; the jump and the walk are left by state changes
 * not made here.
 */
#include "bosses/vask.h"

#include "bosses/kit.h"
#include "bosses/unplaced.h"
#include "player/deer.h"

namespace {

using unplaced::picVask;

enum : int {
    AIRBORNE = 0,
    WALK = 1,
    CHOOSE = 2,
    WIND_UP = 3,
    FLYING_DASH = 4,
    GROUND_DASH = 5,
};

// The flying pictures V3 to V6, five frames each over a count of 20. A
// flight can last longer than 20 frames, so the count wraps as the jump's
// own does.
int flyingPicture(int n) { return picVask[3 + (n % 20) / 5]; }

}  // namespace

vask::vask() {
    maxHp = 10000;
    width = 50;
    height = 50;
    power = 300;
    floating = 0;
    hasBodyBox = 1;
    setShotCount(1);
    vask::reset();
}

void vask::think(deer& player) {
    enterDyingWhenDead();
    int& t = stateTimer;
    int& ac = animCounter;
    switch (state) {
    case AIRBORNE:
        // In the air it drifts 4 px a frame in its facing; here t only drives the flying pictures
        // and wraps at 20.
        move(8 * facing - 4, 0);
        image = flyingPicture(t);
        unplaced::countRound20(t);
        break;
    case WALK:
        unplaced::walk(*this, picVask);
        break;
    case CHOOSE: {
        const int r = sysRand(100);
        // Facing is set toward the player before any move begins, so the walk and the dashes head
        // at him.
        facing = player.x >= x ? 1 : 0;
        // r below 30 walks, 30..59 rolls again on the next frame, and the rest wind up.
        boss::endMove(*this, boss::pick(r, {{30, WALK}, {60, CHOOSE}, {101, WIND_UP}}));
        image = picVask[0];
        break;
    }
    case WIND_UP:
        t += 1;
        image = picVask[1];
        if (t == 20) {
            const int r = sysRand(2);
            if (r == 0) {
                vy = 20;
                state = AIRBORNE;
            } else if (r == 2) {
                vy = 20;
                state = FLYING_DASH;
            } else {
                state = GROUND_DASH;
            }
            t = 0;
        }
        break;
    case FLYING_DASH:
        // Unlike the ground dash it does not turn at walls; only landing ends it.
        move(facing == 1 ? 10 : -10, 0);
        boss::afterimage(*this, t);
        image = flyingPicture(t);
        t += 1;
        if (landed == 1) boss::endMove(*this, CHOOSE);
        unplaced::countRound20(ac);
        break;
    case GROUND_DASH:
        // 10 px a frame for 60 frames, turning back whenever move reports a wall.
        if (move(20 * facing - 10, 0) == 1) facing = 1 - facing;
        ac += 1;
        boss::afterimage(*this, t);
        image = flyingPicture(ac);  // ac may stand at 20 here: V3 again
        t += 1;
        if (t == 60) boss::endMove(*this, CHOOSE);
        if (ac > 19) ac = 0;
        break;
    case STATE_DYING:
        unplaced::dying(*this, unplaced::Kind::vask);
        break;
    default:
        break;
    }
}
