#include "bosses/father.h"

#include <cmath>

#include "bosses/kit.h"
#include "engine/draw.h"
#include "engine/resources.h"
#include "player/deer.h"

namespace {

constexpr double PI_F = 3.1415926535;
constexpr double TURN_11 = 6.283185307 / 11;
constexpr int STRIKE_SHOT = 80;  // 10 x 10, 4 px a frame

enum : int {
    BACK_STEP = 0,  // gravity turns 0 into 1 on landing and 1 into 0 in the air
    APPROACH = 1,
    DASH_RUN = 2,
    LEAP_DIVE = 3,
    RUNS = 4,
    AIR_RUNS = 5,
    FANS = 6,
    AIMED_FANS = 7,
    FAST_RUNS = 8,
    FAST_AIR_RUNS = 9,
};

enum : int {
    WALK_A = 0,  // also the back-step
    WALK_B = 1,
    DASH = 2,
    RUN = 3,
    GUARD = 4,
    SWORD = 5,
};

// (2 x facing - 1) x s: s pixels the way he faces.
int ahead(const ENEMY& e, int s) { return (2 * e.facing - 1) * s; }

bool atHalf(const ENEMY& e) { return e.hp <= e.maxHp / 2; }

void facePlayer(ENEMY& e, const deer& p) { e.facing = e.centerX() < p.centerX() ? 1 : 0; }
void turn(ENEMY& e) { e.facing = 1 - e.facing; }

// The body hurts this frame: the update moves the box onto him.
void strikeOn(ENEMY& e) {
    e.hasBodyBox = 1;
    e.shots[0].hitActive = 1;
}

// Shots leave from the middle of the upper quarter of the body.
boss::Point muzzle(const ENEMY& e) { return {e.centerX() - 5, e.y + e.height / 4 - 5}; }
double aimHigh(const ENEMY& e, const deer& p) {
    return std::atan2(static_cast<double>(p.centerY() - (e.y + e.height / 4)),
                      static_cast<double>(p.centerX() - e.centerX()));
}

void elevenRing(ENEMY& e, const deer& p) {
    const double a = aimHigh(e, p);
    boss::play(sndShika09);
    boss::ring(e, 11, [&](int i) { return a + i * TURN_11; }, e.power / 3, muzzle(e), STRIKE_SHOT);
}

// Ten steps of five shots turning round the full circle: the first shot of
// a step mirrored when he faces left, its four companions around g as
// they are.
void fanVolley(ENEMY& e, int firstOff, double nearOff, double farOff) {
    const boss::Point at = muzzle(e);
    const int damage = e.power / 3;
    for (int off = firstOff; off < 100; off += 10) {
        boss::play(sndShika09);
        const double g = off * 6.283185307 / 100;
        boss::fan(e,
                  {(4 * e.facing - 2) * PI_F * off / 100 + (1 - e.facing) * PI_F, g + nearOff, g + farOff,
                   g - nearOff, g - farOff},
                  damage, at, STRIKE_SHOT);
    }
}

// The dash that opens states 2, 4, 5, 8 and 9: 30 px a frame for up to 100
// frames, ending at a wall on the frame before the turn.
void dash(ENEMY& e) {
    e.image = imgFather[DASH];
    boss::afterimage(e, e.stateTimer);
    if (e.move(ahead(e, 30), 0) == 1) e.stateTimer = 99;
}

void dashRun(ENEMY& e, const deer& p) {
    int& t = e.stateTimer;
    if (t == 0) facePlayer(e, p);
    if (t < 100) dash(e);
    if (t == 100) {
        boss::play(sndEFathersoad);
        turn(e);
    }
    if (t < 130) e.image = imgFather[GUARD];
    if (t >= 130 && t < 190) {
        boss::afterimage(e, t - 130);  // the previous frame's picture
        e.image = imgFather[RUN];
        strikeOn(e);
        e.move(ahead(e, 14), 0);
    }
    if (t == 190 && atHalf(e)) elevenRing(e, p);
    t += 1;
    if (t > 190) boss::endMove(e, BACK_STEP);
}

void leapDive(ENEMY& e, const deer& p) {
    int& t = e.stateTimer;
    if (t == 0) facePlayer(e, p);
    if (t < 20) e.image = imgFather[DASH];
    if (t == 20) e.vy = 20;
    if (t >= 40 && t < 60) {
        facePlayer(e, p);
        e.vy = 1;  // hangs at the top
    }
    if (t == 60) boss::play(sndEFathersoad);
    if (t >= 61 && t < 80) {
        e.image = imgFather[GUARD];
        e.vy = 1;
    }
    if (t >= 80 && t < 110) {
        strikeOn(e);
        e.image = imgFather[GUARD];
        e.vy = 1;
        e.move(ahead(e, 20), 0);
        e.move(0, 23);
        boss::afterimage(e, t - 130);  // below 0 all through the dive: no trail shows
    }
    if (t == 110 && atHalf(e)) elevenRing(e, p);
    t += 1;
    if (t > 130) boss::endMove(e, BACK_STEP);
}

// The three runs of states 4, 5, 8 and 9. A run window is [start, end)
// for the first and (start, end) for the others; each turns him at its
// start. The ground forms jump at the first turn, the air forms jump with
// the dash's turn and again at the second.
struct RunPlan {
    int windUp;   // frame 4 shows before this frame; the air forms hold vy >= 1
    int speed;    // pixels a frame while running
    int turn1;    // the second run starts after this frame
    int turn2;    // the third after this one
    int runsEnd;  // the third run ends before this frame
    int last;     // the state ends when the new t passes this
};
constexpr RunPlan RUNS_PLAN = {
    .windUp = 200, .speed = 16, .turn1 = 250, .turn2 = 300, .runsEnd = 350, .last = 430};
constexpr RunPlan FAST_RUNS_PLAN = {
    .windUp = 180, .speed = 20, .turn1 = 220, .turn2 = 260, .runsEnd = 300, .last = 380};

void threeRuns(ENEMY& e, const deer& p, const RunPlan& plan, bool air) {
    int& t = e.stateTimer;
    if (t == 0) facePlayer(e, p);
    if (t < 100) dash(e);
    if (t == 100) {
        boss::play(sndEFathersoad);
        turn(e);
        if (air) e.vy = 20;
    }
    if (air && t < plan.windUp && e.vy < 1) e.vy = 1;
    if (t < plan.windUp) e.image = imgFather[GUARD];
    // The trails of the later runs are recorded against timers that start
    // 10 and 20 frames late (and in the fast forms never reach 0).
    const int firstTrail = 200;
    const int trail = t < plan.turn1 ? firstTrail : t < plan.turn2 ? 260 : 320;
    const bool running = (t >= plan.windUp && t < plan.turn1) || (t > plan.turn1 && t < plan.turn2) ||
                         (t > plan.turn2 && t < plan.runsEnd);
    if (running) {
        e.image = imgFather[RUN];
        strikeOn(e);
        e.move(ahead(e, plan.speed), 0);
        boss::afterimage(e, t - trail);
    }
    if (t == plan.turn1) {
        if (!air) e.vy = 15;
        turn(e);
        strikeOn(e);
    }
    if (t == plan.turn2) {
        if (air) e.vy = 15;
        turn(e);
        strikeOn(e);
    }
    t += 1;
    if (t > plan.last) boss::endMove(e, BACK_STEP);
}

void fans(ENEMY& e) {
    int& t = e.stateTimer;
    e.image = imgFather[DASH];
    if (t < 40) {
        e.image = imgFather[GUARD];
        if (t == 20) {
            const int a = sysRand(1);
            const int b = sysRand(1);
            if (a == 0 || b == 0) e.vy = 20;
        }
    }
    if (t == 40) fanVolley(e, 0, 0.05235987755833334, 0.10471975511666667);
    if (t >= 40 && t < 60) e.image = imgFather[GUARD];
    if (t == 70 && atHalf(e)) fanVolley(e, 5, 0.03926990816875, 0.0785398163375);
    t += 1;
    if (t > (atHalf(e) ? 100 : 80)) boss::endMove(e, BACK_STEP);
}

void aimedFans(ENEMY& e, const deer& p) {
    int& t = e.stateTimer;
    e.image = imgFather[DASH];
    if (t < 40) {
        e.image = imgFather[GUARD];
        if (t == 20 && sysRand(1) == 0) e.vy = 20;
    }
    if (t >= 40 && t < 65 && t % 3 == 0) {
        const double a = aimHigh(e, p);
        boss::play(sndShika09);
        boss::fan(e, {a, a + 0.0785398163375, a + 0.157079632675, a - 0.0785398163375, a - 0.157079632675},
                  e.power / 3, muzzle(e), STRIKE_SHOT);
    }
    if (t == 65 && atHalf(e)) elevenRing(e, p);
    t += 1;
    if (t > 80) boss::endMove(e, BACK_STEP);
}

void approach(ENEMY& e, const deer& p) {
    int& t = e.stateTimer;
    if (t == 0) {
        facePlayer(e, p);
        e.aiA = sysRand(1);
        if (e.aiA == 0) e.vy = 15;  // jumps: gravity carries him through state 0
    }
    t += 1;
    if (t < 30 && e.aiA == 1) {
        e.image = imgFather[(t / 3) % 2];
        if (e.move(ahead(e, 5), 0) == 1) {
            turn(e);
            t = 30;
        }
    }
    if (t >= 30) {
        // No no-repeat rule: a draw up to 100 walks or jumps again.
        boss::endMove(e, boss::pick(sysRand(1100), {{101, APPROACH},
                                                    {301, DASH_RUN},
                                                    {501, LEAP_DIVE},
                                                    {601, RUNS},
                                                    {701, AIR_RUNS},
                                                    {901, FANS},
                                                    {1101, AIMED_FANS}}));
    }
}

}  // namespace

father::father() {
    maxHp = 1000;
    width = 100;
    height = 100;
    power = 60;
    powerAttribute = ATTR_SLASH;
    hasBodyBox = 1;  // reset builds the box; think switches it frame by frame
    floating = 0;
    setShotCount(400);
    father::reset();
}

void father::think(deer& player) {
    enterDyingWhenDead();
    hasBodyBox = 0;
    shots[0].hitActive = 0;
    switch (state) {
    case BACK_STEP:
        move(9 - 18 * facing, 0);
        image = imgFather[WALK_A];
        break;
    case APPROACH:
        approach(*this, player);
        break;
    case DASH_RUN:
        dashRun(*this, player);
        break;
    case LEAP_DIVE:
        leapDive(*this, player);
        break;
    case RUNS:
    case AIR_RUNS:
        if (stateTimer == 0 && atHalf(*this)) {
            state = state == RUNS ? FAST_RUNS : FAST_AIR_RUNS;
            break;
        }
        threeRuns(*this, player, RUNS_PLAN, state == AIR_RUNS);
        break;
    case FAST_RUNS:
    case FAST_AIR_RUNS:
        threeRuns(*this, player, FAST_RUNS_PLAN, state == FAST_AIR_RUNS);
        break;
    case FANS:
        fans(*this);
        break;
    case AIMED_FANS:
        aimedFans(*this, player);
        break;
    case STATE_DYING:
        boss::dying(*this, sndNochi00, 28, [](int) { return imgFather[DASH]; });
        break;
    default:
        break;
    }
}

void father::draw() {
    ENEMY::draw();
    // The sword spins about him: whole while it strikes, growing while he
    // winds up for a run or the dive, put away otherwise.
    const int t = stateTimer;
    double scale = 0;
    if (shots[0].hitActive == 1) {
        scale = 1.0;
    } else if (state == DASH_RUN && t > 100 && t < 130) {
        scale = (t - 100) / 30.0;
    } else if (state == LEAP_DIVE && t > 60 && t < 80) {
        scale = (t - 60) / 30.0;
    } else if ((state == RUNS || state == AIR_RUNS) && t > 100 && t < 200) {
        scale = (t - 100) / 100.0;
    } else if ((state == FAST_RUNS || state == FAST_AIR_RUNS) && t > 100 && t < 180) {
        scale = (t - 100) / 80.0;
    }
    if (scale > 0) drawCameraRotaTurn(centerX(), centerY(), scale, t * 0.10471975511666667, imgFather[SWORD], 190, 0);
    drawShots();
}
