/*
 * Runs the dragon boss: each frame a dead dragon switches to dying, then the current state steps.
 * The choose state waits 40 frames, faces the player and draws a move, and every move returns to
 * choose through boss::endMove. A finished breath sets animCounter to 1 and the next choice clears
 * it, so that choice leaves the breath out.
 */
#include "bosses/dragon.h"

#include "bosses/kit.h"
#include "bosses/unplaced.h"
#include "player/deer.h"

namespace {

using unplaced::picDragon;

constexpr int KIND_BALL = 13;
constexpr int KIND_WIND = 20;
constexpr int KIND_FLAME = 26;

constexpr double PI = 3.1415926535;

enum : int {
    AIRBORNE = 0,
    CHOOSE = 1,
    HOP = 2,
    BREATH = 3,
    BALL = 4,
    RAMPAGE = 5,
};

constexpr int BREATH_FRAMES = 200;

}  // namespace

dragon::dragon() {
    maxHp = 35000;
    width = 400;
    height = 250;
    power = 500;
    floating = 0;
    hasBodyBox = 1;
    setShotCount(200);
    dragon::reset();
}

void dragon::think(deer& player) {
    enterDyingWhenDead();
    int& t = stateTimer;
    int& ac = animCounter;
    const int cx = centerX();
    switch (state) {
    case AIRBORNE:
        image = picDragon[0];
        break;
    case CHOOSE:
        t += 1;
        if (t > 39) {
            facing = cx < player.centerX() ? 1 : 0;
            const int r = sysRand(100);
            if (ac != 0) {  // right after a breath: no second one
                ac = 0;
                boss::endMove(*this, boss::pick(r, {{33, HOP}, {66, BALL}, {101, RAMPAGE}}));
            } else {
                boss::endMove(*this, boss::pick(r, {{25, HOP}, {50, BREATH}, {75, BALL}, {101, RAMPAGE}}));
            }
        }
        image = picDragon[0];
        break;
    case HOP:
        if (t == 0) vy = 30;
        t += 1;
        move(16 * facing - 8, 0);
        image = picDragon[1];
        if (t == 60) boss::endMove(*this, CHOOSE);
        break;
    case BREATH: {
        const int spread = sysRand(100);
        const int dy = sysRand(50);
        const int dx = sysRand(60);
        // spread / 100 of PI/8, plus 3PI/4 - facing * PI/2 - PI/16, gives a PI/8-wide cone centred
        // on PI/4 for facing 1 and on 3PI/4 for facing 0, leaning down toward its front.
        const double angle =
            spread * 0.3926990816875 / 100 + 2.356194490125 - facing * PI / 2 - 0.19634954084375;
        spawnShot(power, x + (width - 30) * facing + dx - 30, y + dy, angle, KIND_FLAME);
        t += 1;
        if (t >= BREATH_FRAMES) {
            ac = 1;
            boss::endMove(*this, CHOOSE);
        }
        break;
    }
    case BALL:
        image = picDragon[t % 2];
        t += 1;
        if (t == 30) spawnShot(power, cx - 50, y + height - 50, facing, KIND_BALL);
        if (t == 60) boss::endMove(*this, CHOOSE);
        break;
    case RAMPAGE:
        vy = 1;  // no fall while it rampages
        t += 1;
        // The rampage spends 39 frames backing and rising 5 px each (195 px), sweeps to t 300
        // bouncing off walls, then takes 39 frames back down and ends at 340.
        if (t <= 39) {
            move(5 - 10 * facing, 0);
            move(0, -5);
        } else if (t <= 300) {
            if (move(10 * facing - 5, 0) == 1) facing = 1 - facing;
            if (t % 5 == 0) {
                const int dy = sysRand(60);
                const int dx = sysRand(60);
                // A shot every 5 frames, turned PI/8 further each time, lays a spiral that closes
                // every 80 frames.
                spawnShot(power, centerX() + dx - 30, centerY() + dy - 30, (t / 5) * PI / 8, KIND_WIND);
            }
        } else if (t <= 339) {
            move(5 - 10 * facing, 0);
            move(0, 5);
        }
        if (t >= 340) boss::endMove(*this, CHOOSE);
        break;
    case STATE_DYING:
        unplaced::dying(*this, unplaced::Kind::dragon);
        break;
    default:
        break;
    }
}
