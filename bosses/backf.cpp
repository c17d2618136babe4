/*
 * Runs the fire demon as a state machine that think drives once a frame. State 0 picks a drift
 * speed, and state 1 drifts for 80 frames before choose picks attack 2, 3, 4 or 5; each attack
 * counts its own frames in stateTimer. aiA holds the drift speed and aiB the last attack, which
 * endAttack stores and choose never returns again next. Every fireball goes through spawnShot with
 * the boss's power.
 */
#include "bosses/backf.h"

#include <cmath>

#include "bosses/kit.h"
#include "engine/resources.h"
#include "platform/platform.h"
#include "player/deer.h"

namespace {

constexpr double PI_B = 3.1415926535;
constexpr double QUARTER = 0.785398163375;
constexpr double DOWN = 1.57079632675;
constexpr int KIND_FIREBALL = 26;     // 30 x 30, straight at 3 px a frame
constexpr int KIND_BIG_FIREBALL = 4;  // 96 x 96, straight at 6 px, passes through

// An attack ends: the chooser will not pick it again next.
void endAttack(ENEMY& e) {
    // aiB must be written before endMove, because endMove changes state.
    e.aiB = e.state;
    boss::endMove(e);
}

// The draw once the drift is over; a roll that would repeat the last attack
// falls through to the next rule.
int choose(int lastAttack) {
    // Rolls fall through the rules: a roll of 3 after attack 2 skips the first rule and gives 3,
    // and a roll of 9 after attack 5 reaches the final 2.
    const int r = sysRand(10);
    if (r <= 4 && lastAttack != 2) return 2;
    if (r <= 6 && lastAttack != 3) return 3;
    if (r <= 8 && lastAttack != 4) return 4;
    if (lastAttack != 5) return 5;
    return 2;
}

void drift(ENEMY& e) {
    ++e.stateTimer;
    // animCounter runs from 0 to 39, so the image steps through frames 0 to 7, five frames each.
    e.image = imgBackf[e.animCounter / 5];
    // A nonzero result from move turns the drift around.
    if (e.move(e.aiA, 0) != 0) e.aiA = -e.aiA;
    e.animCounter = e.animCounter + 1 >= 40 ? 0 : e.animCounter + 1;
    // Ends on frame 81 and resets the animation, so the next drift starts at frame 0.
    if (e.stateTimer > 80) {
        e.animCounter = 0;
        boss::endMove(e, choose(e.aiB));
    }
}

void fireRain(ENEMY& e) {
    const int t = ++e.stateTimer;
    e.image = imgBackf[0];
    // Waits 30 frames; on frame 31 it ends the attack and drops the rain in the same call.
    if (t <= 30) return;
    endAttack(e);
    boss::play(sndShika09);
    // Thirty fireballs 20 px apart across the 600 px width; the angle is QUARTER plus the roll
    // times π/200, so a roll of 50 gives DOWN.
    for (int i = 0; i < 30; ++i)
        e.spawnShot(e.power, e.x + i * e.width / 30, e.y, sysRand(100) * PI_B / 200 + QUARTER, KIND_FIREBALL);
}

void fireballRings(ENEMY& e) {
    const int t = ++e.stateTimer;
    e.image = imgBackf[0];
    // Fires on frames 20, 40 and so on up to 160: eight rings.
    if (t < 180 && t % 20 == 0) {
        boss::play(sndShika09);
        const int r = sysRand(30);
        for (int i = 0; i < 9; ++i) {
            // Nine fireballs 40 degrees apart, with the roll turning the whole ring by part of one
            // step: r = 15 turns it 20 degrees.
            const double angle = (2 * i * PI_B) / 9 + ((r / 30.0) * PI_B * 2) / 9;
            e.spawnShot(e.power, e.centerX() - 50, e.y - 50, angle, KIND_BIG_FIREBALL);
        }
    }
    if (t > 180) endAttack(e);
}

// A row of fireballs at positions -2 to 16, 40 px apart, but for the three
// gap positions from `gap`.
void curtain(ENEMY& e, int gap) {
    boss::play(sndShika09);
    for (int i = -2; i <= 16; ++i) {
        if (i >= gap && i <= gap + 2) continue;
        // With width 600 each step is 40 px, so position -2 lies 80 px left of the body.
        e.spawnShot(e.power, e.x + i * e.width / 15, e.y, DOWN, KIND_FIREBALL);
    }
}

void fireCurtains(ENEMY& e) {
    const int t = ++e.stateTimer;
    e.image = imgBackf[0];
    if (t == 30) {
        // The first gap starts at 2 or more; later gaps may start at -1, which opens the left end.
        curtain(e, sysRand(9) + 2);
    } else if (t == 90 || t == 150) {
        curtain(e, sysRand(14) - 1);
    } else if (t >= 210) {
        // Frame 210 ends the attack and fires the fourth curtain in the same call.
        endAttack(e);
        curtain(e, sysRand(14) - 1);
    }
}

// Spirals from the flanks: five shots every third frame of four windows.
void spiralBurst(ENEMY& e, int t) {
    // Only every third frame fires, and frames 30, 60 and 90 between the windows fire nothing.
    if (t % 3 != 0) return;
    const int leftX = e.x + 10;
    const int rightX = e.x + e.width - 10;
    const int y = e.centerY() - 15;
    int x = 0;
    double offset = 0;
    if (t > 0 && t < 30) {
        x = leftX;
        // The left flank turns its spiral one way and the right flank the other; at t = 3 the
        // offset is 3π/100.
        offset = t * PI_B / 100;
    } else if (t > 30 && t < 60) {
        x = rightX;
        offset = -t * PI_B / 100;
    } else if (t > 60 && t < 90) {
        x = leftX;
        offset = t * PI_B / 100;
    } else if (t > 90 && t < 120) {
        x = rightX;
        offset = -(t - 15) * PI_B / 100;
    } else {
        return;
    }
    // Five shots 72 degrees apart, all turned by the offset.
    for (int i = 0; i < 5; ++i) e.spawnShot(e.power, x, y, (2 * i * PI_B) / 5 + offset, KIND_FIREBALL);
}

void aimedAndSpirals(ENEMY& e, const deer& player) {
    const int t = ++e.stateTimer;
    e.image = imgBackf[0];
    // Big fireballs go out on frames 1 and 60; the spirals run up to frame 119 and the attack ends
    // on frame 151.
    if (t == 1 || t == 60) {
        boss::play(sndShika09);
        // From the middle of the top edge to the player's centre.
        const double angle = std::atan2(static_cast<double>(player.centerY() - e.y),
                                        static_cast<double>(player.centerX() - e.centerX()));
        e.spawnShot(e.power, e.centerX() - 50, e.y - 50, angle, KIND_BIG_FIREBALL);
    }
    spiralBurst(e, t);
    if (t > 150) endAttack(e);
}

}  // namespace

backf::backf() {
    maxHp = 3000;
    width = 600;
    height = 300;
    power = 45;
    floating = 1;
    hasBodyBox = 0;
    attributeRate[ATTR_FIRE] = RATE_RESIST;
    attributeRate[ATTR_WATER] = RATE_WEAK;
    // An aiB of 0 matches no attack, so the first choice excludes none.
    aiA = 0;
    aiB = 0;
    setShotCount(500);
    backf::reset();
}

void backf::think(deer& player) {
    enterDyingWhenDead();
    switch (state) {
    case 0:
        // The drift speed is the roll minus 4; a roll of 4 gives 0, and the demon then stays
        // still.
        aiA = sysRand(8) - 4;
        image = imgBackf[0];
        state = 1;
        break;
    case 1:
        drift(*this);
        break;
    case 2:
        fireRain(*this);
        break;
    case 3:
        fireballRings(*this);
        break;
    case 4:
        fireCurtains(*this);
        break;
    case 5:
        aimedAndSpirals(*this, player);
        break;
    case STATE_DYING:
        boss::dying(*this, sndNochi00, 28, [](int) { return imgBackf[2]; });
        break;
    default:
        break;
    }
}
