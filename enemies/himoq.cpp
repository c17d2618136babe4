/*
 * Runs himoq and its big form through one repeating cycle kept in state and stateTimer: drift (0),
 * fire (1), drift again (2), spinning dash (3), then back to 0. Dying can be entered from any of
 * these states. The big form skips the drift moves, fires a wider spread and dashes slowly through
 * walls. The two draws differ in scale and in how the dash spin is shown.
 */
#include "enemies/himoq.h"
#include "enemies/frames.h"

#include <cmath>

#include "engine/draw.h"
#include "engine/resources.h"
#include "platform/platform.h"
#include "player/deer.h"
#include "units/angles.h"

// The subclasses must add no data, so they keep the size of every other enemy.
static_assert(sizeof(himoq) == sizeof(ENEMY));
static_assert(sizeof(himoq2) == sizeof(ENEMY));

himoq::himoq() {
    maxHp = 200;
    width = 100;
    height = 100;
    power = 45;
    attributeRate[ATTR_FIRE] = RATE_WEAK;
    attributeRate[ATTR_STRIKE] = RATE_RESIST;
    setShotCount(200);
    himoq::reset();
    // Set after the reset, so the body box is built when it is spawned.
    floating = 1;
    hasBodyBox = 1;
    // The first drift goes down; a later reset clears aiB to 0, which makes it go up instead.
    aiB = 1;
}

void himoq::cycle(deer& player, bool big) {
    enterDyingWhenDead();
    int& t = stateTimer;
    // Faces the player on both axes: aiB becomes the drift's direction.
    auto faceBoth = [&] {
        faceTowards(player);
        aiB = player.centerY() >= centerY() ? 1 : 0;
    };
    switch (state) {
    // Both drifts last t 0..100; then state += 1 moves 0 to 1 and 2 to 3.
    case 0:  // drift
    case 2:
        // Sideways, then up or down through platform tops; it does not turn
        // when blocked.
        if (!big) {
            move(facing == 1 ? 1 : -1, 0);
            move(0, aiB == 1 ? 1 : -1, false);
        }
        image = sheetFrame(imgHimoq, (t / 5) % 2);
        if (t < 100) {
            t += 1;
        } else {
            t = 0;
            state += 1;
        }
        break;
    case 1: {  // the cross, or the broken ring
        image = sheetFrame(imgHimoq, (t / 2) % 2);
        if (t == 0) {
            faceBoth();
            double aim = aimFromCenter(player);
            int mx = centerX() - 15;
            int my = centerY() - 15;
            if (!big) {
                for (double offset : {0.0, HALF_PI, PI, THREE_HALF_PI}) {
                    spawnShot(power, mx, my, aim + offset, 3);
                }
            } else {
                spawnShot(power, mx, my, aim, 3);
                // The offsets are i·15° for i 4..20, so 60° to 300°. Together with the aimed shot,
                // that leaves a 60° gap on each side of it.
                for (int i = 4; i <= 20; ++i) spawnShot(power, mx, my, aim + i * PI / 12, 3);
            }
        }
        if (t < 15) {
            t += 1;
        } else {
            t = 0;
            state = 2;
        }
        break;
    }
    case 3: {  // spinning dash
        record(3, t, 5, x, y, image, facing);
        image = sheetFrame(imgHimoq, (t / 2) % 2);
        if (t == 0) {
            double aim = aimFromCenter(player);
            int speed = big ? 3 : 10;
            // The step is fixed at t 0 and truncated toward zero: aim 45° gives 7.07 → 7 per axis
            // at speed 10, and 2.12 → 2 for the big form.
            aiA = static_cast<int>(std::cos(aim) * speed);
            aiB = static_cast<int>(std::sin(aim) * speed);
        }
        // It spins in place for t 0..29, then moves on 40 frames.
        if (t >= 30 && t < 70) {
            if (big) {
                // through walls
                x += aiA;
                y += aiB;
            } else {
                move(aiA, aiB, false);
            }
        }
        if (t < 70) {
            t += 1;
        } else {
            // aiB held the dash's y step; faceBoth turns it back into the drift direction, 0 or 1,
            // before drifting resumes.
            faceBoth();
            t = 0;
            state = 0;
        }
        break;
    }
    case STATE_DYING:
        // The body box stays on where it died: it hurts to the end.
        if (t == 0) sndPlay(sndNochi00, 1, 1);
        if (t < 28) image = sheetFrame(imgHimoq, 0);
        if (t == 28) alive = 0;
        t += 1;
        break;
    default:
        break;
    }
}

void himoq::think(deer& player) { cycle(player, false); }

void himoq::draw() {
    if (state != 3) {
        ENEMY::draw();
    } else {
        Czanzou::draw(110);
        if (!blinkHidden()) {
            // spinning: one full turn every 3 frames
            drawCameraRota(centerX(), centerY(), 1.0, stateTimer * TWO_PI / 3, image, 255);
        }
    }
    drawShots();
}

himoq2::himoq2() {
    maxHp = 1000;
    width = 300;
    height = 300;
    power = 45;
    attributeRate[ATTR_FIRE] = RATE_WEAK;
    attributeRate[ATTR_STRIKE] = RATE_RESIST;
    setShotCount(200);
    himoq2::reset();
    floating = 1;
    hasBodyBox = 1;
    aiB = 1;
}

void himoq2::think(deer& player) { cycle(player, true); }

void himoq2::draw() {
    if (!blinkHidden()) {
        int cx = centerX();
        int cy = centerY();
        if (state == 3) {
            double angle = stateTimer * TWO_PI / 3;
            drawCameraRota(cx, cy, 3.0, angle, image, 255);
            gfxSetBright(100, 100, 255);
            for (int i = 0; i < 10; ++i) {
                // Ten copies trail the spin angle by π/20 each and fade from alpha 255 to 75. They
                // are drawn in a blue tint that is reset to white afterwards.
                drawCameraRota(cx, cy, 3.0, angle - i * PI / 20, image, 255 - 20 * i);
            }
            gfxSetBright(255, 255, 255);
        } else {
            drawCameraRota(cx, cy, 3.0, 0.0, image, 255);
        }
    }
    drawShots();
}
