/*
 * Runs the fourth and fifth teacher fights on the teacher helpers, each with four timed moves
 * picked by quarters of a draw, plus states of its own. In sensei4, boss::hpGate checks at 1000
 * and 500 hit points switch to the shared spirit phase and to an endless spiral cycle. sensei5
 * raises a rainbow barrier that makes it immune to every attribute but universal, and restores it
 * from the chooser whenever its strike rate is not immune. It uses aux as a one-time flag for its
 * blizzard at 999 hit points and draws a tinted aura while the barrier stands.
 */
#include "bosses/sensei45.h"

#include <cmath>

#include "bosses/kit.h"
#include "bosses/teacher.h"
#include "engine/draw.h"
#include "engine/resources.h"
#include "engine/settings.h"
#include "player/deer.h"

namespace {

// Set after build, which reserves 200; the blizzard alone spawns 196 ice blocks.
constexpr int SHOTS = 400;
constexpr int EARTH = 3;  // 30 x 30, 3 px a frame
constexpr int FIRE = 5;   // 25 x 25, 8 px a frame
constexpr int FLAME = 26; // 30 x 30, 3 px a frame
constexpr int ICE = 57;   // 50 x 50 block standing 100 frames
constexpr int WATER = 76; // 30 x 30, 3 px a frame

constexpr int CUT_IN_CYCLE = 10;
constexpr int CUT_IN_RAINBOW_BARRIER = 0;
constexpr int CUT_IN_BLIZZARD = 26;

// The states after the four moves, each fight's own.
namespace fourth {
constexpr int SPIRIT = teacher::SPIRIT;
constexpr int CYCLE = 6;
}  // namespace fourth
namespace fifth {
constexpr int DESPERATION = 5;
constexpr int BARRIER = 7;
}  // namespace fifth

// One of the four moves by a quarter of the draw, never the last one again.
int chooseQuarter(ENEMY& e, bool keepDraw) {
    // keepDraw stores the draw in aux for sensei4; sensei5 passes false because its aux marks the
    // blizzard as spent.
    return boss::pickNoRepeat(e, [&e, keepDraw] {
        const int r = sysRand(1000);
        if (keepDraw) e.aux = r;
        return teacher::quarter(r);
    });
}

// A stream along the floor from beside the left wall, one shot a frame at a
// drawn height.
void wallStream(ENEMY& e, int t) {
    teacher::casting(e);
    if (t % 5 == 0) boss::play(sndSensei2);
    // One shot per call at half power, at a drawn height of up to 300 px above the point 25 px up
    // from the bottom edge. It is called every frame, so sensei4's 50 stream frames give 50 shots.
    e.spawnShot(e.power / 2, e.x - 50, e.y + e.height - 25 - sysRand(300), 0, FIRE);
}

// Six shots at the heights of the right-wall column, flying left.
void wallColumn(ENEMY& e, int damage) {
    boss::play(sndSensei2);
    for (int h : {25, 140, 175, 290, 375, 490})
        e.spawnShot(damage, e.x + e.width - 25, e.y + e.height - h, 3.1415926535, WATER);
}

// The climb to the upper left before the rings and rains.
void climbLeft(ENEMY& e, int t) {
    if (t == 1) boss::play(sndSensei1);
    boss::afterimage(e, t);
    e.move(-10, 0);
    e.move(0, -10, false);
    // Facing 1 here, where blinkSteps' climb leaves him facing 0.
    e.facing = 1;
    teacher::moving(e, t);
}

// ---- sensei4's moves ------------------------------------------------------------

void leftWallStream(ENEMY& e) {
    const int t = ++e.stateTimer;
    // Runs 149 frames into the lower-left, streams from 150 to 199, then holds until 300.
    if (t < 150) {
        teacher::cornerRun(e, t, -20);
    } else if (t < 200) {
        wallStream(e, t);
    }
    if (t >= 300) boss::endMove(e);
}

void rightWallColumns(ENEMY& e) {
    const int t = ++e.stateTimer;
    if (t < 50) {
        teacher::cornerRun(e, t, 20);
    } else if (t <= 240) {
        teacher::casting(e);
        // Columns at 63, 99, 135, 171 and 207.
        if (t % 36 == 27) wallColumn(e, e.power);
    }
    if (t >= 300) boss::endMove(e);
}

void driftingRings(ENEMY& e) {
    const int t = ++e.stateTimer;
    if (t < 100) {
        climbLeft(e, t);
    } else if (t < 300) {
        e.move(2, 0);
        // Fourteen rings, at 100, 115 and on to 295, each of twelve earth shots turned by a drawn
        // r * pi/250 across a full turn; the frames between keep the walking picture and the
        // trail.
        if ((t - 100) % 15 == 0) {
            boss::play(sndSensei2);
            const int r = sysRand(500);
            boss::ring(e, 12, [r](int i) { return i * 3.1415926535 / 6 + r * 3.1415926535 / 250; }, e.power,
                       boss::centred(e, 13), EARTH);
        } else {
            teacher::moving(e, t);
            boss::afterimage(e, t);
        }
    }
    if (t >= 360) boss::endMove(e);
}

void crossAndDoubleFan(ENEMY& e, deer& player) {
    const int t = ++e.stateTimer;
    if (t < 60) {
        if (t == 1) boss::play(sndSensei1);
        boss::bounceX(e, e.aiA, 3);
        e.move(0, -5, false);
        teacher::moving(e, t);
    } else if (t < 380) {
        boss::bounceX(e, e.aiA, 2);
        teacher::casting(e);
        if (t % 20 == 10) {
            const double a = e.aimFromCenter(player);
            const boss::Point c = boss::centred(e, 13);
            if (t % 40 == 10) {
                // The cross of five earth shots fires on every other volley, at 90, 130 and on to
                // 370, eight times.
                for (boss::Point d : {boss::Point{0, 0}, {-25, 0}, {25, 0}, {0, -25}, {0, 25}}) {
                    const boss::Point at = c + d;
                    e.spawnShot(e.power, at.x, at.y, a, EARTH);
                }
            }
            // For k 28 to 32, k * pi/17 equals the angle for k -6 to -2, since 34 * pi/17 is a
            // full turn. The ten shots therefore form two fans of five, from 2pi/17 to 6pi/17
            // either side of the aim, leaving the aim itself open. Volleys come at 70, 90 and on
            // to 370.
            for (int k : {2, 3, 4, 5, 6, 28, 29, 30, 31, 32}) e.spawnShot(e.power, c.x, c.y, a + k * 3.1415926535 / 17, FIRE);
        }
    }
    if (t >= 480) boss::endMove(e);
}

// Two five-armed spirals turning opposite ways, repeated every 630 frames.
void cyclePhase(ENEMY& e) {
    // The flags go to 1 only on entry. After that they no longer read 100 or 101, so
    // sensei4::think also counts the CYCLE state as the spirit phase begun.
    if (e.stateTimer == 0) {
        e.aiA = 1;
        e.aiB = 1;
    }
    const int t = ++e.stateTimer;
    if (t < 30) {
        if (t == 1) boss::play(sndSensei1);
        e.move(0, -20, false);
        teacher::moving(e, t);
    } else if (t == 30) {
        // The long move left and then 200 px right set his place from wherever the leftward move
        // leaves him.
        e.move(-10000, 0, false);
        e.move(200, 0, false);
        e.cutIn(CUT_IN_CYCLE);
    } else if (t < 530) {
        teacher::casting(e);
        if (t % 20 == 10) {
            // Two five-armed rings every 20 ticks: the flame ring turns pi/500 a tick one way and
            // the water ring the same amount the other way. At t 510, d is 1.02pi and u is 0.98pi.
            const double d = t * 3.1415926535 / 500;
            const double u = 6.283185307 - t * 3.1415926535 / 500;
            const boss::Point c = boss::centred(e, 15);
            boss::ring(e, 5, [d](int k) { return d + k * 1.2566370614; }, e.power, c, FLAME);
            boss::ring(e, 5, [u](int k) { return u + k * 1.2566370614; }, e.power, c, WATER);
        }
    } else if (t == 660) {
        // Back to 31, so the next frame sees 32 and casting resumes. 31 to 660 is the 630-frame
        // round, and this state never calls endMove.
        e.stateTimer = 31;
    }
}

// ---- sensei5's moves ------------------------------------------------------------

void leftWallRush(ENEMY& e) {
    const int t = ++e.stateTimer;
    // Both steps pass false, where cornerRun's sideways step uses move's default.
    if (t < 70) {
        boss::afterimage(e, t);
        e.move(-20, 0, false);
        e.move(0, 20, false);
        teacher::moving(e, t);
    } else if (t < 120) {
        wallStream(e, t);
    }
    if (t >= 160) boss::endMove(e);
}

// From t 50 the timer takes two steps a frame up to 601, so the move lasts
// 374 frames.
void rightWallVolleys(ENEMY& e) {
    int t = ++e.stateTimer;
    // Trace: the frame whose first step reaches 50 takes a second step to 51, and later frames
    // give 53, 55 and on to 601, then 602. That is 276 frames of odd t, with 49 frames before and
    // 49 after.
    if (t >= 50 && t <= 601) t = ++e.stateTimer;
    if (t < 50) {
        teacher::cornerRun(e, t, 20);
    } else if (t <= 601) {
        teacher::casting(e);
        // Values with t % 32 == 27 are always odd, so each one is reached: columns at 59, 91 and
        // on to 571, skipping 315 and 347 in the 310 to 360 gap, fifteen in all at half power.
        if (t % 32 == 27 && (t < 310 || t > 360)) wallColumn(e, e.power / 2);
    }
    if (t >= 650) boss::endMove(e);
}

// From t 100 to 299 the timer takes two steps a frame (odd values only).
void walkingRain(ENEMY& e) {
    int t = ++e.stateTimer;
    if (t >= 100 && t <= 299) t = ++e.stateTimer;
    if (t < 100) {
        climbLeft(e, t);
    } else if (t < 300) {
        e.move(5, 0);
        // With only odd t, (t - 100) % 5 == 1 holds at 101, 111 and on to 291: twenty volleys.
        if ((t - 100) % 5 == 1) {
            boss::play(sndSensei2);
            // From each top corner a fan of three spreads from pi/2 in steps of pi/20, the left
            // one toward larger angles and the right one toward smaller.
            boss::fan(e, {1.57079632675, 1.727875959425, 1.8849555921}, e.power / 2, {e.x, e.y}, FIRE);
            boss::fan(e, {1.57079632675, 1.4137166940750001, 1.2566370614}, e.power / 2, {e.x + e.width - 25, e.y},
                      FIRE);
        } else {
            teacher::moving(e, t);
            boss::afterimage(e, t);
        }
    }
    if (t >= 330) boss::endMove(e);
}

void bounceAndFans(ENEMY& e, deer& player) {
    const int t = ++e.stateTimer;
    if (t < 30) {
        if (t == 1) boss::play(sndSensei1);
        boss::bounceX(e, e.aiA, 6);
        e.move(0, -10, false);
        teacher::moving(e, t);
    } else if (t < 190) {
        boss::bounceX(e, e.aiA, 4);
        teacher::casting(e);
        // Fans at 35, 45 and on to 185. k 3 to 6 and 28 to 31 give two fans of four, from 3pi/17
        // to 6pi/17 either side of the aim. At 45, 65 and on to 185, a column of three aimed shots
        // 25 px apart is added.
        if (t % 10 == 5) {
            const double a = e.aimFromCenter(player);
            const boss::Point c = boss::centred(e, 13);
            if (t % 20 == 5) {
                for (boss::Point d : {boss::Point{0, 0}, {0, -25}, {0, 25}}) {
                    const boss::Point at = c + d;
                    e.spawnShot(e.power / 2, at.x, at.y, a, FIRE);
                }
            }
            for (int k : {3, 4, 5, 6, 28, 29, 30, 31}) e.spawnShot(e.power / 2, c.x, c.y, a + k * 3.1415926535 / 17, FIRE);
        }
    }
    if (t >= 250) boss::endMove(e);
}

// The blizzard: a zigzag to the right, the music goes silent with the cut-in,
// the ice grid at 130, and the music back at the player's setting at 250.
void desperation(ENEMY& e) {
    const int t = ++e.stateTimer;
    if (t < 90) {
        // Right for t 1 to 29 and 60 to 89, left for 30 to 59, sinking 20 px each frame.
        e.facing = (t < 30 || t >= 60) ? 1 : 0;
        boss::afterimage(e, t);
        e.move(e.facing == 1 ? 20 : -20, 0);
        e.move(0, 20, false);
        teacher::moving(e, t);
        return;
    }
    e.facing = 0;
    if (t == 90) {
        sndSetMusicVolume(0);
        e.cutIn(CUT_IN_BLIZZARD);
    } else if (t == 130) {
        boss::play(sndEFreeze);
        // Two grids of ice, 12 by 9 and 11 by 8, with blocks 50 px apart; the second is shifted 25
        // px on each axis into the first's gaps, giving 196 blocks at thirty times his power.
        for (int i = 0; i <= 11; ++i)
            for (int j = 0; j <= 8; ++j) e.spawnShot(e.power * 30, e.x + 100 - 50 * i, e.y + 150 - 50 * j, 0, ICE);
        for (int i = 0; i <= 10; ++i)
            for (int j = 0; j <= 7; ++j) e.spawnShot(e.power * 30, e.x + 75 - 50 * i, e.y + 125 - 50 * j, 0, ICE);
    } else if (t == 250) {
        // The volume returns to the player's setting, not to whatever it was before the mute.
        sndSetMusicVolume(settings.bgmVol);
        boss::endMove(e);
    }
}

}  // namespace

// ---- sensei4 ------------------------------------------------------------------------

sensei4::sensei4() {
    teacher::build(*this, 2000, 20);
    // Replaces the 200 slots build reserved.
    setShotCount(SHOTS);
    sensei4::reset();
}

void sensei4::think(deer& player) {
    enterDyingWhenDead();
    // The spirit phase stores its bounce flags plus 100, so aiA reads 100 or 101 while it runs.
    const bool spiritBegun = aiA == 100 || aiA == 101 || state == fourth::CYCLE;
    // A gate's frame only enters the phase: its first frame (and the
    // spirit phase's cut-in) follows on the next.
    if (boss::hpGate(*this, 1000, spiritBegun)) {
        aiA = 100;
        aiB = 100;
        boss::endMove(*this, fourth::SPIRIT);
        return;
    }
    if (boss::hpGate(*this, 500, state != fourth::SPIRIT)) {
        boss::endMove(*this, fourth::CYCLE);
        return;
    }
    switch (state) {
    case 0: boss::endMove(*this, chooseQuarter(*this, true)); break;
    case 1: leftWallStream(*this); break;
    case 2: rightWallColumns(*this); break;
    case 3: driftingRings(*this); break;
    case 4: crossAndDoubleFan(*this, player); break;
    case fourth::SPIRIT: teacher::spiritPhase(*this, player, 100, power); break;
    case fourth::CYCLE: cyclePhase(*this); break;
    case STATE_DYING: teacher::dying(*this); break;
    default: break;
    }
}

// Drawn as the third fight, faint in the spirit phase.
void sensei4::draw() { teacher::draw(*this); }

// ---- sensei5 ------------------------------------------------------------------------

sensei5::sensei5() {
    teacher::build(*this, 1250, 20);
    setShotCount(SHOTS);
    sensei5::reset();
}

void sensei5::think(deer& player) {
    if (hp < 1) {
        enterDyingWhenDead();
    } else {
        // Counts 0 to 600 and wraps; draw uses it to turn the aura.
        animCounter = animCounter < 600 ? animCounter + 1 : 0;
    }
    switch (state) {
    case 0:
        teacher::moving(*this, stateTimer);
        // This check comes first in the chooser, so any change to the strike rate brings the
        // barrier back before the next move.
        if (attributeRate[ATTR_STRIKE] != RATE_IMMUNE) {
            state = fifth::BARRIER;  // the timer runs on
            aiB = state;
        } else if (aux == 0 && hp <= 999) {
            boss::endMove(*this, fifth::DESPERATION);
            aux = 1;
            aiB = state;
        } else {
            boss::endMove(*this, chooseQuarter(*this, false));
        }
        break;
    case 1: leftWallRush(*this); break;
    case 2: rightWallVolleys(*this); break;
    case 3: walkingRain(*this); break;
    case 4: bounceAndFans(*this, player); break;
    case fifth::DESPERATION: desperation(*this); break;
    case fifth::BARRIER:
        // The barrier rises when the counter reaches 6: every rate becomes immune except
        // universal, and control returns to the chooser.
        if (++stateTimer == 6) {
            cutIn(CUT_IN_RAINBOW_BARRIER);
            for (int& rate : attributeRate) rate = RATE_IMMUNE;
            attributeRate[ATTR_UNIVERSAL] = RATE_NORMAL;
            state = 0;
        }
        break;
    case STATE_DYING: teacher::dying(*this); break;
    default: break;
    }
}

// The aura turns once every 200 frames while the barrier stands, drawn even
// on the body's blinking frames.
void sensei5::draw() {
    ENEMY::draw();
    if (attributeRate[ATTR_SLASH] == RATE_IMMUNE) {
        // a makes three full turns over the counter's 0 to 600, one per 200 frames: at 50, a is
        // pi/2, s is 255 and k is 155.
        const double a = animCounter * 6.283185307 / 200;
        const int s = static_cast<int>(std::sin(a) * 100) + 155;
        const int k = static_cast<int>(std::cos(a) * 100) + 155;
        const int tints[6][3] = {{255, s, 55}, {k, 255, 55}, {55, 255, s}, {55, k, 255}, {s, 55, 255}, {255, 55, k}};
        // Six copies of the aura picture, 60 degrees apart, each with its own tint taken from s
        // and k.
        for (int n = 0; n < 6; ++n) {
            gfxSetBright(tints[n][0], tints[n][1], tints[n][2]);
            drawCameraRota(centerX(), centerY(), 1.0, a + n * 1.0471975511666667, imgSensei[3], 150);
        }
        // Brightness goes back to full so that later drawing is untinted.
        gfxSetBright(255, 255, 255);
    }
    UNIT::drawShots();
}
