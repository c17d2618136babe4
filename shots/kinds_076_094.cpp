// Shot kinds 76-94: drops, dark spheres and pillars, pellets, comets, the
// hovering blades, the converging ring, the turret fireball, the charged
// dash slash, the flying blade, the charge flash, the boulder and the rapier.
#include <cmath>

#include "platform/platform.h"
#include "engine/draw.h"
#include "engine/resources.h"
#include "shots/shot.h"
#include "shots/kinds_056_115_common.h"

namespace shotkinds56 {

namespace {

// Plain, never mirrored.
void drawPlainRight(const Shot& s) { drawPlain(s, 1, 190); }

// ---- 76: water drop -----------------------------------------------------------------

void stepWaterDrop(Shot& s) {
    // The frame advances every 5 updates through three frames: counter 0-4 shows frame 0, 5-9
    // frame 1, 10-14 frame 2, and 15 starts over. countToExactly frees the drop on the update that
    // makes its counter 265.
    s.image = frameOf(imgEfect27, (s.counter / 5) % 3);
    fly(s, 3);
    countToExactly(s, 265);
}

// ---- 77: dark vortex ----------------------------------------------------------------

void stepDarkVortex(Shot& s) {
    // The check comes before the increment, so the vortex is freed on the update that finds the
    // counter already at 120. A counter set past 120 by other code just keeps counting.
    if (s.counter == 120) {
        s.reset();
        return;
    }
    // (counter / 2) % 10 gives each of the ten frames two updates, a 20-update cycle.
    s.image = frameOf(imgEfect63, (s.counter / 2) % 10);
    ++s.counter;
}

// A slanted band; the left-bound vortex mirrors every x offset.
void drawDarkVortex(const Shot& s) {
    const int image = frameOf(imgEfect63, (s.counter / 2) % 10);
    // f is +1 only when angle is exactly 1.0; any other angle mirrors every x offset to the left.
    const double f = s.angle == 1.0 ? 1.0 : -1.0;
    const double x = s.x;
    const double y = s.y;
    // For example, with f = -1 and x = 100, the four corners lie at x 100, 20, -20 and 60.
    drawQuad(x, y, x + f * 80, y - 80, x + f * 120, y - 40, x + f * 40, y + 40, image, 140);
    // Copy i = 0 repeats the main band at alpha 90. The later copies are pushed outward by i and
    // 3i pixels, with alpha 75, 60, 45 and 30.
    for (int i = 0; i < 5; ++i) {
        const int j = 3 * i;
        drawQuad(x - f * j, y + i, x + f * (80 + i), y - 80 - j, x + f * (120 + j), y - 40 - i, x + f * (40 - i),
                 y + 40 + j, image, 90 - 15 * i);
    }
}

// ---- 78: dark sphere ------------------------------------------------------------------

void stepDarkSphere(Shot& s) {
    s.image = frameOf(imgEfect64, (s.counter / 15) % 2);
    fly(s, s.extra);  // the firer stops and restarts it through extra
    countToExactly(s, 300);
}

void drawDarkSphere(const Shot& s) {
    // Five copies are drawn from the smallest (scale 0.7, alpha 10) to the largest (scale 1.1,
    // alpha 130), so the largest and brightest copy lands on top.
    for (int i = 5; i >= 1; --i) drawCentreRotated(s, 1.2 - 0.1 * i, 0, 10 + 30 * (5 - i));
}

// ---- 79: falling dark pillar -----------------------------------------------------------

void stepDarkPillar(Shot& s) {
    // The counter is raised first, so n is the new count. Updates 1-79 fall 8 pixels each, and a
    // refused step frees the pillar at once. Update 80 frees it; a counter already past 80 runs on
    // without moving.
    const int n = ++s.counter;
    if (n < 80) {
        s.image = frameOf(imgEfect65, (n / 3) % 2);
        if (blocked(s, 0, 8)) s.reset();
    } else if (n == 80) {
        s.reset();
    }
}

// ---- 80: pellet ------------------------------------------------------------------------------

void stepPellet(Shot& s) {
    s.image = frameOf(imgEfect66, (s.counter / 5) % 2);
    // A refused step frees the pellet before it is counted; otherwise it lives 300 updates.
    if (blocked(s, 4 * std::cos(s.angle), 4 * std::sin(s.angle))) {
        s.reset();
        return;
    }
    countToExactly(s, 300);
}

// ---- 81: dark mote ---------------------------------------------------------------------------

void stepDarkMote(Shot& s) {
    // Two frames of six updates each: counter % 12 of 0-5 gives frame 0, 6-11 gives frame 1.
    s.image = s.counter % 12 > 5 ? imgEfect67[1] : imgEfect67[0];
    fly(s, 1.5);
    countToExactly(s, 600);
}

void drawDarkMote(const Shot& s) { drawCentreRotated(s, 1, s.angle, 160); }

// ---- 82: comet ---------------------------------------------------------------------------------
//
// extra 0: drops, slides sideways by `angle` pixels a frame, rests and rises.
// extra 1 or more: hunts; on every 60th update it sets extra to 2 so that its
// firer re-aims it, flies 30 updates and rests 30.

void stepComet(Shot& s) {
    // The image is picked from the counter before this update's increment.
    s.image = s.counter % 12 > 5 ? imgEfect68[1] : imgEfect68[0];
    const int n = ++s.counter;
    // Mode extra 0, by updated count: updates 1-9 drop 15 pixels each (135 in all), 10-39 move x
    // by angle, 40-79 rest, 80-179 rise 15 each (1500 in all), and 180 frees it.
    if (s.extra == 0) {
        if (n <= 9) {
            s.y += 15;
        } else if (n <= 39) {
            s.x += s.angle;
        } else if (n <= 79) {
        } else if (n <= 179) {
            s.y -= 15;
        } else if (n == 180) {
            s.reset();
        }
    } else if (s.extra >= 1) {
        // Extra is rewritten every update: 2 when n is a multiple of 60, else 1, so the 2 lasts a
        // single update. A negative extra matches neither branch, so only the counter runs.
        s.extra = n % 60 == 0 ? 2 : 1;
        if (n % 60 < 30) fly(s, 5);
        if (n == 510) s.reset();
    }
}

void drawComet(const Shot& s) {
    const int counter = s.counter;
    // Four spinning copies (a full turn per 20 updates) go from scale 1.2 at alpha 20 down to 0.9
    // at alpha 80, so the smaller, brighter copies are on top.
    for (int i = 4; i >= 1; --i) drawCentreRotated(s, 0.8 + 0.1 * i, counter * TWO_PI / 20, 20 * (5 - i));

    // The trail points back along the way the comet moves.
    double theta = 0;
    // The draw thresholds 10, 40 and 80 match the step's, because the step has already raised the
    // counter. After update 9 the counter is 9, so the comet still counts as dropping.
    double spacing = 0;
    if (s.extra == 0) {
        if (counter < 10) {
            theta = HALF_PI;
            spacing = 3;
        } else if (counter < 40) {
            theta = s.angle >= 0 ? 0 : PI;
            // The spacing is the slide speed truncated to whole pixels. For example, angle -2.7
            // gives theta PI and spacing 2.
            spacing = static_cast<int>(std::fabs(s.angle));
        } else if (counter < 80) {
            spacing = 0;
        } else {
            theta = THREE_HALF_PI;
            spacing = 5;
        }
    } else {
        theta = s.angle;
        const int r = counter % 60;
        // With r = counter % 60 and integer r / 2, r 0-9 gives spacing 0 to 4, r 10-29 gives 5,
        // and a resting comet (r 30-59) stacks every copy on itself.
        spacing = r < 10 ? r / 2 : (r < 30 ? 5 : 0);
    }
    const double cx = centreX(s);
    const double cy = centreY(s);
    // Copy k sits k * spacing back, with scale 1 - 0.1k, alpha 140 - 14k, and a spin k updates
    // behind. Copy 9 has scale 0.1 and alpha 14.
    for (int k = 0; k <= 9; ++k) {
        drawRotatedAt(cx - k * spacing * std::cos(theta), cy - k * spacing * std::sin(theta), 1 - 0.1 * k,
                      (counter - k) * TWO_PI / 20, s.image, 140 - 14 * k);
    }
}

// ---- 83: hovering blade ----------------------------------------------------------------------
//
// Hovers for ever (its counter wraps from 90 to 0) until its owner releases it
// with setCounter(90); then it hovers to 120, flies 90 updates and ends.

void stepHoveringBlade(Shot& s) {
    s.image = frameOf(imgEfect69, (s.counter / 5) % 2);
    const int n = s.counter + 1;
    // Counter 89 wraps to 0 instead of 90. After setCounter(90) the next update gives 91 with no
    // wrap. Counters 91-119 hover, the 90 updates that reach 120-209 fly at speed 10, and reaching
    // 210 frees it.
    s.counter = n == 90 ? 0 : n;
    if (s.counter < 120) return;
    if (s.counter >= 210) {
        s.reset();
        return;
    }
    fly(s, 10);
}

void drawHoveringBlade(const Shot& s) {
    const int counter = s.counter;
    if (counter < 90) {
        // A half turn every 10 updates, added for a positive angle and subtracted otherwise, so
        // the sign of angle sets the spin direction.
        const double spin = counter * PI / 10;
        drawCentreRotated(s, 1, s.angle > 0 ? s.angle + spin : s.angle - spin, 255);
    } else if (counter < 100) {
        // On counters 90-99 the scale swells from 1 to 2 at 95 and falls back toward 1.
        drawCentreRotated(s, 1 + std::sin((counter - 90) * PI / 10), s.angle, 255);
    } else {
        drawCentreRotated(s, 1, s.angle, 255);
    }
}

// ---- 84: converging ring -------------------------------------------------------------------
//
// The shots fly together toward the player along extra / 1000 radians, then
// burst out along their own angle and come back past their start.

void stepConvergingRing(Shot& s) {
    // c < 60: the shot moves along the extra / 1000 heading at 12, 6, 2 and then 1 pixel for 15
    // updates each, 315 pixels in all.
    const int c = s.counter;
    if (c < 60) {
        s.image = frameOf(imgEfect40, frameOf(kThereAndBack, (c / 3) % 4));
        const double heading = s.extra / 1000.0;
        const double speed = c < 15 ? 12 : (c < 30 ? 6 : (c < 45 ? 2 : 1));
        s.x += speed * std::cos(heading);
        s.y += speed * std::sin(heading);
    } else {
        const bool outer = s.angle >= 0;
        // Inner shots (negative angle) use d = 6 and move half as far as outer ones. For d = 3,
        // updates 60-79 move +140 pixels, 80-99 move about -127, and 100-120 move -140.
        const double d = outer ? 3 : 6;
        double along;
        if (c < 80) {
            along = (80 - c) * 2 / d;
        } else if (c < 100) {
            along = -(c - 80) * 2 / d;
        } else {
            along = -(120 - c) * 2 / d;
        }
        s.x += along * std::cos(s.angle);
        s.y += along * std::sin(s.angle);
        // The image is set only when c / 3 is even; on other updates the image already there
        // stays.
        if ((c / 3) % 2 == 0) s.image = outer ? imgEfect02[0] : imgEfect08[0];
        s.hitActive = HIT_ON;
    }
    ++s.counter;
    // The shot is freed once the counter passes 120, after the update that ran with c = 120.
    if (s.counter > 120) s.reset();
}

void drawConvergingRing(const Shot& s) {
    if (s.counter < 60) {
        drawCentreRotated(s, 0.6, 0, 255);
    } else {
        drawPlain(s, 1, 140);
    }
}

// ---- 85: turret fireball -------------------------------------------------------------------

void setUpTurretFireball(Shot& s) {
    // Extra is cleared after the row is written, so the wall flag always starts at 0.
    applySetUp(s);
    s.extra = 0;
}

void stepTurretFireball(Shot& s) {
    // (counter % 6) / 3 gives frame 0 on counter 0-2 and frame 1 on 3-5.
    s.image = frameOf(imgEfect70, (s.counter % 6) / 3);
    // Stopped by a wall it raises the flag its turret splits it on.
    if (blocked(s, 6 * std::cos(s.angle), 6 * std::sin(s.angle))) s.extra = 1;
    // Once set, the flag stays 1 while the fireball keeps trying to move and counts on to 240.
    countToExactly(s, 240);
}

void drawTurretFireball(const Shot& s) { drawCentreRotated(s, 1, s.angle, 160); }

// ---- 86: growing dark pillar -----------------------------------------------------------

void stepGrowingPillar(Shot& s) {
    s.image = frameOf(imgEfect71, (s.counter / 5) % 2);
    // The top rises 1 pixel and the bottom drops 1 each update, so the height grows by 100 over 50
    // updates. x moves +20 for angle 1 and -20 for angle 0.
    s.height += 2;
    s.y -= 1;
    s.x += 40 * s.angle - 20;
    countToExactly(s, 50);
}

void drawGrowingPillar(const Shot& s) {
    const double x = s.x;
    const double y = s.y;
    const double w = s.width;
    const double h = s.height;
    int alpha = 32;
    // Seven layers run i = 10 down to -2 with alpha 32, 35 and so on up to 50. Each end is inset
    // by i * h / 30: the first layer is inset h / 3, and the last overshoots each end by h / 15.
    for (int i = 10; i >= -2; i -= 2, alpha += 3) {
        const double inset = i * h / 30;
        drawQuad(x, y + inset, x + w, y + inset, x + w, y + h - inset, x, y + h - inset, s.image, alpha);
    }
}

// ---- 87: dark arrow ------------------------------------------------------------------------

void stepDarkArrow(Shot& s) {
    const int c = s.counter;
    s.image = frameOf(imgEfect72, (c / 5) % 2);
    // Speed c * 3 / 4 grows from 0 to 14.25 over counters 0-19, then holds at 15.
    fly(s, c <= 19 ? c * 3 / 4.0 : 15);
    countToExactly(s, 70);
}

void drawDarkArrow(const Shot& s) {
    const double cx = centreX(s);
    const double cy = centreY(s);
    // Six copies sit 7 pixels apart back along angle, from alpha 25 at the back to 150 in front.
    for (int i = 5; i >= 0; --i) {
        drawRotatedAt(cx - 7 * i * std::cos(s.angle), cy - 7 * i * std::sin(s.angle), 1, s.angle, s.image,
                      25 * (6 - i));
    }
}

// ---- 88: stalling pellet --------------------------------------------------------------------

void stepStallingPellet(Shot& s) {
    // Frame 0 is set only before 40 and frame 1 only on updates 80-84; the updates between keep
    // the image already there. Updates 85-89 stand still, updates 90-199 fly at 7, and 200 frees
    // it.
    const int n = ++s.counter;
    if (n < 40) {
        s.image = imgEfect73[0];
        fly(s, 4);
    } else if (n < 70) {
        fly(s, 2);
    } else if (n < 80) {
        fly(s, 1);
    } else if (n < 85) {
        s.image = imgEfect73[1];
        fly(s, 0.5);
    } else if (n < 90) {
    } else if (n < 200) {
        fly(s, 7);
    } else if (n == 200) {
        s.reset();
    }
}

// ---- 89: field strike ------------------------------------------------------------------------

void setUpFieldStrike(Shot& s) {
    applySetUp(s);
    // Update 120 undoes this shift, so the strike falls from where it was fired.
    s.x -= 1000;  // the box is centred on the start point
    s.y -= 1000;
}

void stepFieldStrike(Shot& s) {
    const int n = ++s.counter;
    // Update 120 plays the sound and restores the box. Updates 120-149 then fall 10 pixels each,
    // 300 in all, and update 450 frees it.
    if (n < 120) s.image = imgEfect74;
    if (n == 120) {
        playOnce(sndESoad);
        s.x += 1000;
        s.y += 1000;
    }
    if (n >= 120 && n <= 149) s.y += 10;
    if (n > 449) s.reset();
}

void drawFieldStrike(const Shot& s) {
    // The warning blinks, drawn on 2 of every 5 counter values, and world coordinates become
    // screen ones by subtracting the camera.
    if (s.counter >= 120) {
        drawPlain(s, 1, 250);
        return;
    }
    if (s.counter % 5 < 2) {
        // The warning covers the whole box, in screen coordinates.
        drawWindowBox(pixel(s.x - cameraX), pixel(s.y - cameraY), pixel(s.x + s.width - cameraX),
                      pixel(s.y + s.height - cameraY), gfxGetColor(150, 150, 0), 150);
    }
}

// ---- 90: charged dash slash ----------------------------------------------------------------

void setUpDashSlash(Shot& s) {
    // Angles 2 and 3 are the long variant facing 0 and 1. The angle is turned back to 0 or 1
    // before the row is written and before the x shift reads it.
    if (s.angle == 2.0 || s.angle == 3.0) {
        s.angle -= 2;
        s.counter = 100;  // the long variant counts from 100
    }
    applySetUp(s);
    if (s.angle == 0.0) s.x -= 120;  // in front of a player facing left
}

// The long variant moves 8 pixels an update for 18 updates (counter 100-117, freed at 118) on
// frames 0-2; the short one moves 4 pixels an update.
void stepDashSlash(Shot& s) {
    const int c = s.counter;
    if (c >= 100) {
        s.image = frameOf(imgEfect75, (c - 100) / 6);
        s.x += 16 * s.angle - 8;
        countToExactly(s, 118);
    } else {
        s.image = frameOf(imgEfect75, c / 6);
        s.x += 8 * s.angle - 4;
        countToExactly(s, 18);
    }
}

void drawDashSlash(const Shot& s) {
    const int facing = static_cast<int>(s.angle);
    // The front copy is 60 * angle ahead. The 23 copies after it step 4 - 8 * angle each, so -4
    // when facing 1, and alpha falls from 163 to 9.
    const double x = s.x + 60 * s.angle;
    drawPlainAt(x, s.y, facing, s.image, 190);
    for (int k = 1; k <= 23; ++k) drawPlainAt(x + (4 - 8 * s.angle) * k, s.y, facing, s.image, 163 - 7 * (k - 1));
}

// ---- 91: flying blade ------------------------------------------------------------------------

void stepFlyingBlade(Shot& s) {
    const int n = ++s.counter;
    // The blade moves 10 * angle - 5 on updates 10-14 only, 25 pixels in all; it shows frames 0-5
    // and is freed on update 24.
    if (n >= 10 && n <= 14) s.x += 10 * s.angle - 5;
    if (n >= 24) {
        s.reset();
        return;
    }
    s.image = frameOf(imgEfect76, n / 4);
}

void drawFlyingBlade(const Shot& s) { drawBladeLayers(s, 11, 110); }

// ---- 92: charge flash ------------------------------------------------------------------------

void stepChargeFlash(Shot& s) {
    const int n = ++s.counter;
    if (n == 35) {
        s.reset();
        return;
    }
    // n / 5 picks frames 0-6, shifted by 8 for angle 3; update 35 frees it before any frame is
    // picked.
    s.image = frameOf(imgEfect77, n / 5 + (s.angle == 3.0 ? 8 : 0));
}

void drawChargeFlash(const Shot& s) {
    // Angle 1 draws eleven layers at a larger scale. For example, at counter 0 the outer layer (i
    // = 10) gets alpha 22 * 10 * 0.125 = 27. The other angles draw six layers with alpha fade * i
    // / 3.
    const int fade = 22 - s.counter;
    if (s.angle == 1.0) {
        for (int i = 10; i >= 0; --i) {
            drawCornerRotated(s, 4 + s.counter / 10.0 + 0.05 * i, 0, static_cast<int>(fade * i * 0.125));
        }
    } else if (s.angle == 0.0 || s.angle == 3.0) {
        for (int i = 5; i >= 0; --i) drawCornerRotated(s, 2 + s.counter / 10.0 + 0.1 * i, 0, fade * i / 3);
    } else {
        for (int i = 5; i >= 0; --i) drawCornerRotated(s, 1 + s.counter / 20.0 + 0.05 * i, 0, fade * i / 3);
    }
}

// ---- 93: rolling boulder --------------------------------------------------------------------

void setUpBoulder(Shot& s) {
    applySetUp(s);
    s.extra = 0;
}

void stepBoulder(Shot& s) {
    // A refused step sets the counter to 240, so the increment gives 241 and the burst starts in
    // that same update. Extra shows whether a wall (1) or time (0) ended the roll.
    if (s.counter < 240) {
        s.image = imgEfect13[0];
        if (blocked(s, 4 * std::cos(s.angle), 4 * std::sin(s.angle))) {
            s.extra = 1;
            s.counter = 240;  // bursts
        }
    }
    const int n = ++s.counter;
    if (n < 240) return;
    // Frame 1 shows on 241-244 and frame 2 on 245-249; the burst never hits, and update 250 frees
    // it.
    s.image = n < 245 ? imgEfect13[1] : imgEfect13[2];
    s.hitActive = HIT_OFF;
    if (n >= 250) s.reset();
}

void drawBoulder(const Shot& s) { drawCentreRotated(s, 4.0, s.angle, 160); }

// ---- 94: rapier thrust ------------------------------------------------------------------------

bool forwardThrust(const Shot& s) { return s.angle == 0.0 || s.angle == 1.0; }

void setUpRapier(Shot& s) {
    if (forwardThrust(s)) applySetUp(s);  // the upward thrust keeps the reset's box and never hits
}

void stepRapier(Shot& s) {
    const int c = s.counter;
    // The forward thrust checks before counting: it starts hitting at counter 5 and is freed on
    // the update that finds 20.
    if (forwardThrust(s)) {
        if (c >= 20) {
            s.reset();
            return;
        }
        if (c >= 5) s.hitActive = HIT_ON;
        ++s.counter;
        return;
    }
    s.hitActive = HIT_OFF;
    s.image = imgEfect79;
    countToExactly(s, 20);
}

void drawRapier(const Shot& s) {
    if (forwardThrust(s)) {
        // The forward thrust fades in by 25 per update for 10 updates, then holds at 250.
        drawPlain(s, static_cast<int>(s.angle), s.counter < 10 ? s.counter * 25 : 250);
    } else {
        drawCornerRotated(s, 1, THREE_HALF_PI, 250);  // pointing up
    }
}

}  // namespace

// Only the entries written here change. Kinds 79 and 88 get only a step, so their setUp and draw
// keep what the table held.
void fillKinds76to94(ShotKindOps* t) {
    t[76].step = stepWaterDrop;
    t[76].draw = drawPlainRight;
    t[77].step = stepDarkVortex;
    t[77].draw = drawDarkVortex;
    t[78].step = stepDarkSphere;
    t[78].draw = drawDarkSphere;
    t[79].step = stepDarkPillar;
    t[80].step = stepPellet;
    t[80].draw = drawPlainRight;
    t[81].step = stepDarkMote;
    t[81].draw = drawDarkMote;
    t[82].step = stepComet;
    t[82].draw = drawComet;
    t[83].step = stepHoveringBlade;
    t[83].draw = drawHoveringBlade;
    t[84].step = stepConvergingRing;
    t[84].draw = drawConvergingRing;
    t[85].setUp = setUpTurretFireball;
    t[85].step = stepTurretFireball;
    t[85].draw = drawTurretFireball;
    t[86].step = stepGrowingPillar;
    t[86].draw = drawGrowingPillar;
    t[87].step = stepDarkArrow;
    t[87].draw = drawDarkArrow;
    t[88].step = stepStallingPellet;
    t[89].setUp = setUpFieldStrike;
    t[89].step = stepFieldStrike;
    t[89].draw = drawFieldStrike;
    t[90].setUp = setUpDashSlash;
    t[90].step = stepDashSlash;
    t[90].draw = drawDashSlash;
    t[91].step = stepFlyingBlade;
    t[91].draw = drawFlyingBlade;
    t[92].step = stepChargeFlash;
    t[92].draw = drawChargeFlash;
    t[93].setUp = setUpBoulder;
    t[93].step = stepBoulder;
    t[93].draw = drawBoulder;
    t[94].setUp = setUpRapier;
    t[94].step = stepRapier;
    t[94].draw = drawRapier;
}

}  // namespace shotkinds56
