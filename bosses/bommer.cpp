/*
 * Runs the bommer boss one frame at a time: think() first lets a dead boss switch to dying, then
 * steps the current state. The chooser turns it toward the player and draws the next move, and
 * each attack hands control back through boss::endMove. stateTimer times most moves, while
 * animCounter times the dash and the hang.
 */
#include "bosses/bommer.h"

#include "bosses/kit.h"
#include "bosses/unplaced.h"
#include "engine/resources.h"
#include "player/deer.h"

namespace {

using unplaced::picBommer;

constexpr int KIND_BOMB = 42;
constexpr int KIND_STAR = 43;

constexpr double PI = 3.1415926535;
constexpr double DOWN = 1.57079632675;

enum : int {
    AIRBORNE = 0,
    WALK = 1,
    CHOOSE = 2,
    WIND_UP = 3,
    FLYING_DASH = 4,
    HANGING_BOMBS = 5,
    RUNS = 6,
    TOSS = 7,
};

// The four stars of the top of a jump: both ways level with the body's top
// and 30 px lower.
void fourStars(ENEMY& e) {
    e.spawnShot(e.power, e.x, e.y, 0.0, KIND_STAR);
    e.spawnShot(e.power, e.x, e.y, PI, KIND_STAR);
    e.spawnShot(e.power, e.x, e.y + 30, 0.0, KIND_STAR);
    e.spawnShot(e.power, e.x, e.y + 30, PI, KIND_STAR);
}

// A bomb hits at twice the body's power and falls at DOWN, a quarter turn.
void dropBomb(ENEMY& e) { e.spawnShot(e.power * 2, e.x, e.y, DOWN, KIND_BOMB); }

}  // namespace

bommer::bommer() {
    maxHp = 44444;
    width = 50;
    height = 50;
    power = 800;
    floating = 0;
    hasBodyBox = 0;
    setShotCount(100);
    bommer::reset();
}

void bommer::think(deer& player) {
    enterDyingWhenDead();
    int& t = stateTimer;
    int& ac = animCounter;
    switch (state) {
    case AIRBORNE:
        // 4 * facing - 2 drifts 2 px a frame, to the right for facing 1; the stars come out when
        // vy reaches 0, the top of the jump.
        move(4 * facing - 2, 0);
        image = picBommer[3];
        if (vy == 0) fourStars(*this);
        unplaced::countRound20(t);
        break;
    case WALK:
        unplaced::walk(*this, picBommer);
        break;
    case CHOOSE: {
        const int r = sysRand(100);
        facing = player.x >= x ? 1 : 0;
        // Read as bands of the draw: r = 45 is under 60, so it chooses again next frame, and any
        // draw of 60 or more winds up.
        const int next = boss::pick(r, {{20, AIRBORNE}, {30, WALK}, {60, CHOOSE}, {101, WIND_UP}});
        if (next == AIRBORNE) vy = 16;  // a jump
        boss::endMove(*this, next);
        image = picBommer[0];
        break;
    }
    case WIND_UP:
        t += 1;
        image = picBommer[1];
        if (t == 20) {
            switch (sysRand(3)) {
            case 0:
                vy = 20;
                state = FLYING_DASH;
                break;
            case 1:
                vy = 20;
                state = HANGING_BOMBS;
                break;
            case 2:
                state = RUNS;
                break;
            default:
                state = TOSS;
                break;
            }
            t = 0;
        }
        break;
    case FLYING_DASH:
        move(facing == 1 ? 10 : -10, 0);
        boss::afterimage(*this, t);
        image = picBommer[3];
        t += 1;
        // Only on the frame its vertical speed reaches 0 in the air, the top of the arc, does the
        // dash drop a bomb.
        if (vy == 0 && landed == 0) dropBomb(*this);
        if (landed == 1) boss::endMove(*this, CHOOSE);
        unplaced::countRound20(ac);
        break;
    case HANGING_BOMBS:
        boss::afterimage(*this, t);
        image = picBommer[4 + (t % 6) / 3];
        // The hang lasts 40 frames of ac. The first frame fires: a 2 in 10 draw drops one bomb,
        // otherwise one level bomb goes each way.
        if (vy == 0 && ac < 40) {
            if (ac == 0) {
                if (sysRand(10) < 2) {
                    dropBomb(*this);
                } else {
                    spawnShot(power * 2, x, y, 0.0, KIND_BOMB);
                    spawnShot(power * 2, x, y, PI, KIND_BOMB);
                }
                fourStars(*this);
            }
            ac += 1;
            vy = 1;  // gravity takes it back to 0 without a move: it hangs
        }
        t += 1;
        if (landed == 1) {
            t = 0;
            ac = 0;
            state = WALK;
        }
        break;
    case RUNS:
        boss::afterimage(*this, t);
        image = picBommer[2];
        if (t == 0) {
            facing = 1 - facing;
            boss::play(sndShika08);
        }
        t += 1;
        // 40 px a frame for 39 frames carries it about 1560 px; the slower passes bomb at t 141,
        // 156 and 171, then at 235 and 251.
        if (t >= 41 && t <= 79) move(80 * facing - 40, 0);
        if (t == 90) facing = 1 - facing;
        if (t >= 141 && t <= 179) {
            move(40 * facing - 20, 0);
            if (t % 15 == 6) dropBomb(*this);
        }
        if (t == 220) {
            // A 6 in 10 draw ends the run at t 220; otherwise it turns for a third pass and ends
            // at 310.
            if (sysRand(10) < 6) {
                boss::endMove(*this, AIRBORNE);
            } else {
                facing = 1 - facing;
            }
        }
        if (t >= 231 && t <= 264) {
            move(40 * facing - 20, 0);
            if (t % 16 == 11) dropBomb(*this);
        }
        if (t == 310) boss::endMove(*this, AIRBORNE);
        break;
    case TOSS:
        t += 1;
        image = t % 6 < 3 ? picBommer[4] : picBommer[5];
        if (t == 40) {
            spawnShot(power, x, y, 0.0, KIND_STAR);
            spawnShot(power, x, y, PI, KIND_STAR);
        }
        if (t == 60) boss::endMove(*this, AIRBORNE);
        break;
    case STATE_DYING:
        unplaced::dying(*this, unplaced::Kind::bommer);
        break;
    default:
        break;
    }
}
