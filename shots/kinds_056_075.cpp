// Shot kinds 56-75: light columns, orbs, flames, stones, the circling wind
// blade, the ground crawler and the arrow.
#include <cmath>

#include "engine/draw.h"
#include "engine/resources.h"
#include "shots/shot.h"
#include "shots/kinds_056_115_common.h"

namespace shotkinds56 {

namespace {

// ---- 56: rising light column ---------------------------------------------------

void stepRisingColumn(Shot& s) {
    // The column cycles through four frames of the there-and-back table every 40 updates, since (c
    // % 40) / 10 runs 0 to 3.
    const int c = s.counter;
    s.image = frameOf(imgEfect52, frameOf(kThereAndBack, (c % 40) / 10));
    if (s.extra == 0) {
        // Sideways drift swings with a period of 120 updates: +2 px at c = 0, -2 px at c = 60,
        // back to +2 at c = 120.
        s.x += 2 * std::cos(c * PI / 60);
        s.y -= 2;
    } else {
        // The teacher's columns rise from the stage floor even when fired
        // from below it.
        const TileMap* map = stageMap();
        // With no stage map the clamp is skipped and the column rises from wherever it was fired.
        if (map != nullptr && s.y > map->heightPx) s.y = map->heightPx;
        s.blinkFrames = 60;
        s.stunFrames = 5;
        // This sway is twice as fast as the plain column's, a period of 60 updates, and 4 px wide
        // at its peaks.
        s.x += 4 * std::cos(c * PI / 30);
        // extra doubles as the rise speed in pixels per update, so extra 3 climbs 3 px each step.
        s.y -= s.extra;
    }
    countToExactly(s, 400);
}

// ---- 57: water burst -------------------------------------------------------------

void setUpWaterBurst(Shot& s) {
    applySetUp(s);
    // The step counts toward 100, so starting at 50 halves the burst's run.
    if (s.angle == 1.0) s.counter = 50;  // the short burst
}

void stepWaterBurst(Shot& s) {
    s.image = frameOf(imgEfect53, (s.counter / 5) % 2);
    countToExactly(s, 100);
}

// One full turn every 50 updates.
void drawWaterBurst(const Shot& s) { drawCentreRotated(s, 1, s.counter * TWO_PI / 50, 180); }

// ---- 58 and 73: rolling slash, thrown wood block ------------------------------

void stepRollingSlash(Shot& s) {
    ++s.counter;
    // Sideways speed comes from the facing: angle 0 gives -4 px, angle 1 gives +4 px; a blocked
    // move frees the record at once.
    if (blocked(s, 8 * s.angle - 4, 0)) {
        s.reset();
        return;
    }
    // Without a wall the slash lasts until the counter reaches 300.
    if (s.counter == 300) s.reset();
}

void stepWoodBlock(Shot& s) {
    // Moves 4 px along the angle each update and is freed as soon as that move is blocked.
    if (blocked(s, 4 * std::cos(s.angle), 4 * std::sin(s.angle))) {
        s.reset();
        return;
    }
    countToExactly(s, 80);
}

// Spins one way for a right-bound shot (angle exactly 1), the other way for
// everything else.
void drawSpinByFacing(const Shot& s) {
    const double turn = s.counter * TWO_PI / 20;
    drawCentreRotated(s, 1, s.angle == 1.0 ? turn : -turn, 255);
}

// ---- 59: circling wind blade ---------------------------------------------------

const double kCircleTurn = 0.02617993877916667;  // a full circle in 240 updates

void stepCirclingBlade(Shot& s) {
    const int c = s.counter;
    // Counter 500 also passes this test, so the mirrored blade sounds on its first update too.
    if (c % 20 == 0) playOnce(sndESwing);
    if (c == 0) {
        applySetUp(s);
        if (s.angle == 0.0) {
            // Started to the left: counts from 500 and circles the other way.
            s.angle = PI;
            // The increment below makes this 501, and the run ends at 740, so both directions last
            // 240 updates.
            s.counter = 500;
        } else {
            s.angle = 0.0;
        }
    } else if (c < 500) {
        s.angle += kCircleTurn;
        // The end is checked after the turn but before the move, so the last update does not fly.
        if (c == 240) {
            s.reset();
            return;
        }
    } else {
        s.angle -= kCircleTurn;
        if (c == 740) {
            s.reset();
            return;
        }
    }
    ++s.counter;
    fly(s, 7);
}

void drawCirclingBlade(const Shot& s) { drawCentreRotated(s, 1, s.counter * TWO_PI / 25, 180); }

// ---- 60 and 61: light and dark orbs --------------------------------------------

void stepSlowOrb(Shot& s) {
    fly(s, 1);
    countToExactly(s, 600);
}

void stepDarkOrb(Shot& s) {
    // extra is read every update, so any value the firer writes takes effect on the next step.
    fly(s, s.extra);  // the firer may change the speed at any time
    countToExactly(s, 600);
}

void drawOrb(const Shot& s) { drawCentreRotated(s, 1, s.counter * TWO_PI / 50, 180); }

// ---- 62: spinning strike ----------------------------------------------------------

void setUpSpinningStrike(Shot& s) {
    applySetUp(s);
    // Any non-zero angle picks the second image, not only angle 1.
    s.image = s.angle != 0.0 ? imgEfect56[1] : imgEfect56[0];
}

void stepSpinningStrike(Shot& s) { countToExactly(s, 60); }

void drawSpinningStrike(const Shot& s) {
    const bool right = s.angle == 1.0;
    const double cx = centreX(s);
    const double cy = centreY(s);
    // One full spin every 18 updates, offset so counter 1 gives angle 0.
    const double a = (s.counter - 1) * TWO_PI / 18;
    const double pa = right ? a : PI - a;  // the angle used for positions
    // Twelve echoes are drawn from the oldest (k = 11, alpha 4) to the newest (k = 0, alpha 180),
    // each lagging 0.3 updates; the position offset makes them trail round a 65 px circle, and at
    // k = 0 it is zero.
    for (int k = 11; k >= 0; --k) {
        const double b = (s.counter - 1 - 0.3 * k) * TWO_PI / 18;
        // Left-facing shots use PI minus the angle, which mirrors the sweep across the vertical.
        const double pb = right ? b : PI - b;
        drawRotatedAt(cx + 65 * (std::cos(pb) - std::cos(pa)), cy + 65 * (std::sin(pb) - std::sin(pa)), 1,
                      right ? b : -b, s.image, 180 - 16 * k);
    }
    drawRotatedAt(cx, cy, 1, right ? a : -a, s.image, 180);
}

// ---- 63, 65, 66, 72, 74: plain flying shots -----------------------------------

void stepFireball(Shot& s) {
    s.image = frameOf(imgEfect05, (s.counter % 6) / 3);
    fly(s, 10);
    countToExactly(s, 30);
}

void drawAlongAngle(const Shot& s) { drawCentreRotated(s, 1, s.angle, 190); }

void stepStone(Shot& s) {
    fly(s, 6);
    countToExactly(s, 400);
}

void stepEarthBall(Shot& s) {
    s.image = frameOf(imgEfect10, (s.counter % 6) / 3);
    fly(s, 6);
    countToExactly(s, 80);
}

void stepLightBall(Shot& s) {
    s.image = frameOf(imgEfect42, (s.counter % 6) / 3);
    fly(s, 6);
    countToExactly(s, 90);
}

void stepEarthPellet(Shot& s) {
    s.image = frameOf(imgEfect61, (s.counter % 6) / 3);
    fly(s, 4);
    countToExactly(s, 280);
}

// ---- 64: standing flame --------------------------------------------------------------

void stepStandingFlame(Shot& s) {
    s.image = frameOf(imgEfect58, (s.counter / 4) % 2);
    ++s.counter;
    if (s.counter == 400) s.counter = 0;  // burns until its firer puts it out
}

void drawStandingFlame(const Shot& s) {
    // Layers go from scale 0.7 at alpha 70 (i = 6) to scale 1.2 at alpha 170 (i = 1), so the
    // largest, brightest copy is drawn last.
    for (int i = 6; i >= 1; --i) drawCentreRotated(s, 1.3 - 0.1 * i, 0, 70 + 20 * (6 - i));
}

// ---- 67: target marker ----------------------------------------------------------------

void stepTargetMarker(Shot& s) {
    if (s.counter % 20 == 0) playOnce(sndETarget);
    s.image = frameOf(imgTarget, (s.counter / 5) % 2);
    ++s.counter;
    // The counter cycles 0 to 19, so the sound plays once per 20 updates and the frame flips every
    // 5.
    if (s.counter == 20) s.counter = 0;
}

void drawTargetMarker(const Shot& s) { drawCornerRotated(s, 1, s.angle, 210); }

// ---- 68: falling water drop -------------------------------------------------------

void stepWaterDrop(Shot& s) {
    const int c = s.counter;
    s.image = frameOf(imgEfect27, (c % 9) / 3);
    // c / 5 reaches 7 by c = 35 to 39; from c = 40 the fall gain is held at 9 px.
    const int gravity = c <= 39 ? c / 5 : 9;
    s.x += 3 * std::cos(s.angle);
    s.y += 3 * std::sin(s.angle) + gravity;
    countToExactly(s, 70);
}

// ---- 69: ground crawler ----------------------------------------------------------------
//
// The angle is the crawler's state: 0 / 1 falling (left- / right-bound),
// -1 / 2 crawling left / right, -2 / 3 climbing a wall on its left / right.

void stepCrawler(Shot& s) {
    if (s.counter % 10 == 0) playOnce(sndEPazuso);
    const double state = s.angle;
    if (state == 0.0) {
        // A left-bound fall that meets the floor 8 px below turns into crawling left.
        if (blocked(s, 0, 8)) s.angle = -1;
    } else if (state == 1.0) {
        if (blocked(s, 0, 8)) s.angle = 2;
    } else if (state == -1.0) {
        if (!blocked(s, 0, 8)) {
            s.angle = 0;  // ran off the floor
        } else if (blocked(s, -8, 0)) {
            s.angle = -2;  // a wall: climb it
        }
    } else if (state == 2.0) {
        if (!blocked(s, 0, 8)) {
            s.angle = 1;
        } else if (blocked(s, 8, 0)) {
            s.angle = 3;
        }
    } else if (state == -2.0) {
        if (blocked(s, 0, -8)) {
            // The increment below lifts this to 501, which is over 500, so the crawler is freed in
            // this same update.
            s.counter = 500;  // a ceiling ends it
        } else if (!blocked(s, -8, 0)) {
            s.angle = -1;  // over the wall's top
        }
    } else if (state == 3.0) {
        if (blocked(s, 0, -8)) {
            s.counter = 500;
        } else if (!blocked(s, 8, 0)) {
            s.angle = 2;
        }
    }
    ++s.counter;
    const TileMap* map = stageMap();
    // The crawler is also freed once it leaves the left edge or passes the map's right edge;
    // without a map only the left edge is checked.
    if (s.counter > 500 || s.x < 0 || (map != nullptr && s.x + s.width > map->widthPx)) s.reset();
}

void drawCrawler(const Shot& s) {
    const double turn = s.counter * TWO_PI / 30;
    // The right-bound states spin one way; every other state, including the unlisted ones, spins
    // the other way through the turned draw, one turn per 30 updates.
    if (s.angle == 1.0 || s.angle == 2.0 || s.angle == 3.0) {
        drawCentreRotated(s, 1, turn, 250);
    } else {
        drawCameraRotaTurn(pixel(centreX(s)), pixel(centreY(s)), 1, -turn, s.image, 250, 1);
    }
}

// ---- 70: falling fire pillar -----------------------------------------------------

void stepFirePillar(Shot& s) {
    // The counter is raised first, so the pillar lives at most 59 updates before n == 60 frees it;
    // a floor 9 px below ends it sooner.
    const int n = ++s.counter;
    if (n < 60) {
        s.image = frameOf(imgEfect58, (n / 3) % 2);
        if (blocked(s, 0, 9)) s.reset();
    } else if (n == 60) {
        s.reset();
    }
}

// ---- 71: uppercut burst ------------------------------------------------------------

void stepUppercut(Shot& s) {
    // The frame advances every 3 updates, so the 12-update run shows frames 0 to 3.
    s.image = frameOf(imgHit02, s.counter / 3);
    fly(s, 5);
    countToExactly(s, 12);
}

void drawUppercut(const Shot& s) {
    const int left = 14 - s.counter;
    // As the counter goes from 0 to 11 the scale grows from 0.2 by 1/6 per update while the alpha
    // fades from 140 to 30.
    drawCentreRotated(s, s.counter / 6.0 + 0.2, left * 5, left * 10);
}

// ---- 75: arrow ---------------------------------------------------------------------

void stepArrow(Shot& s) {
    s.image = frameOf(imgEfect62, (s.counter % 6) / 3);
    // Flies 10 px along its angle per update and is freed on the first blocked move.
    if (blocked(s, 10 * std::cos(s.angle), 10 * std::sin(s.angle))) {
        s.reset();
        return;
    }
    countToExactly(s, 70);
}

void drawArrow(const Shot& s) {
    drawCentreRotated(s, 1, s.angle, 255);
    const double cx = centreX(s);
    const double cy = centreY(s);
    const int alphas[4] = {80, 60, 40, 20};
    // Four echoes sit 15, 30, 45 and 60 px behind the centre along the flight, fading from alpha
    // 80 to 20.
    for (int i = 0; i < 4; ++i) {
        const double d = 15.0 * (i + 1);
        drawRotatedAt(cx - d * std::cos(s.angle), cy - d * std::sin(s.angle), 1, s.angle, s.image, alphas[i]);
    }
}

}  // namespace

// The table is indexed by kind, so it needs at least 76 entries; only the slots and members named
// here are written, and all others keep what they held.
void fillKinds56to75(ShotKindOps* t) {
    t[56].step = stepRisingColumn;
    t[57].setUp = setUpWaterBurst;
    t[57].step = stepWaterBurst;
    t[57].draw = drawWaterBurst;
    t[58].step = stepRollingSlash;
    t[58].draw = drawSpinByFacing;
    t[59].setUp = nullptr;  // set up in its step, which must see the first update's counter
    t[59].step = stepCirclingBlade;
    t[59].draw = drawCirclingBlade;
    t[60].step = stepSlowOrb;
    t[60].draw = drawOrb;
    t[61].step = stepDarkOrb;
    t[61].draw = drawOrb;
    t[62].setUp = setUpSpinningStrike;
    t[62].step = stepSpinningStrike;
    t[62].draw = drawSpinningStrike;
    t[63].step = stepFireball;
    t[63].draw = drawAlongAngle;
    t[64].step = stepStandingFlame;
    t[64].draw = drawStandingFlame;
    t[65].step = stepStone;
    t[66].step = stepEarthBall;
    t[67].step = stepTargetMarker;
    t[67].draw = drawTargetMarker;
    t[68].step = stepWaterDrop;
    t[69].step = stepCrawler;
    t[69].draw = drawCrawler;
    t[70].step = stepFirePillar;
    t[71].step = stepUppercut;
    t[71].draw = drawUppercut;
    t[72].step = stepLightBall;
    t[73].step = stepWoodBlock;
    t[73].draw = drawSpinByFacing;
    t[74].step = stepEarthPellet;
    t[75].step = stepArrow;
    t[75].draw = drawArrow;
}

}  // namespace shotkinds56
