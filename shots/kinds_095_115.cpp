// Shot kinds 95, 98 and 100-115: the damage number and the heal flash, the
// finisher wave, magic bolts, the recoiling blade, the great light beam,
// shadows, the spear pillar, the spiral shot, the earth burst, sparks and
// orbs of light, and the light arrow.
//
// The drawings of kinds 106, 109, 111 and 115 take random numbers from the
// game's one generator, in the order written here.
#include <algorithm>
#include <cmath>

#include "platform/platform.h"
#include "engine/draw.h"
#include "engine/resources.h"
#include "shots/shot.h"
#include "shots/kinds_056_115_common.h"

namespace shotkinds56 {

namespace {

// ---- 95 and 98: damage number, heal flash ---------------------------------------

void stepFlash(Shot& s) {
    const int n = ++s.counter;
    s.image = frameOf(imgEfect84, n / 2);
    if (n == 29) s.reset();
}

void drawNumberShot(const Shot& s) {
    drawCameraNumber(pixel(s.x), pixel(s.y), 26, imgGnum, s.damage, s.counter < 15 ? 14 * s.counter : 210);
}

// (x, y) is the healed player's centre, not a box corner.
void drawHealFlash(const Shot& s) {
    drawCornerRotated(s, 1 + (30 - s.counter) / 24.0, PI * (1 - s.angle), 5 * s.counter);
}

// ---- 100: finisher wave -----------------------------------------------------------

void stepFinisherWave(Shot& s) {
    const int n = ++s.counter;
    if (n == 14) s.damage /= 2;  // only the first part of the wave hits full
    s.x += 10 * s.angle - 5;
    if (n == 25) {
        s.reset();
        return;
    }
    s.image = frameOf(imgEfect80, n / 5);
}

void drawFinisherWave(const Shot& s) { drawBladeLayers(s, 9, 90); }

// ---- 101-104: magic bolts ------------------------------------------------------------

struct Bolt {
    int firstFrame;
    int life;
};

Bolt boltOf(int kind) {
    switch (kind) {
    case 101: return {0, 500};  // fire
    case 102: return {2, 500};  // water
    case 103: return {4, 500};  // earth
    default: return {6, 300};   // wind
    }
}

void stepMagicBolt(Shot& s) {
    const Bolt bolt = boltOf(s.kind);
    s.image = frameOf(imgEfect81, bolt.firstFrame + (s.counter / 6) % 2);
    fly(s, s.extra);
    countToExactly(s, bolt.life);
}

void drawMagicBolt(const Shot& s) {
    for (int i = 0; i <= 4; ++i) drawCentreRotated(s, 0.6 + 0.2 * i, 0, 70);
}

// ---- 105: recoiling blade ------------------------------------------------------------

void stepRecoilingBlade(Shot& s) {
    const int n = ++s.counter;
    if (n >= 120) {
        if (n == 120) s.reset();
        return;
    }
    double speed = 11;
    if (n <= 9) {
        speed = -5;  // backs off
    } else if (n <= 14) {
        speed = n - 15;
    } else if (n <= 19) {
        speed = 0;
    } else if (n <= 24) {
        s.hitActive = HIT_ON;
        speed = 2 * n - 40;
    }
    fly(s, speed);
}

void drawRecoilingBlade(const Shot& s) {
    drawCentreRotated(s, 1, s.counter * TWO_PI / 20, s.counter < 20 ? s.counter * 10 : 255);
}

// ---- 106: great light beam -------------------------------------------------------------

void stepLightBeam(Shot& s) {
    const int n = ++s.counter;
    if (n >= 21) s.hitActive = HIT_ON;
    if (n == 91) s.reset();
}

void drawLightBeam(const Shot& s) {
    const double cy = centreY(s);
    if (s.counter < 20) {
        // Opening: stretched from a line to the full height.
        const double half = s.counter * s.height / 40;
        double left = s.x;
        double right = s.x + s.width;
        if (s.angle != 1.0) std::swap(left, right);  // drawn mirrored
        drawCameraExtend(pixel(left), pixel(cy - half), pixel(right), pixel(cy + half), s.image, 1, s.counter * 8 + 50);
        return;
    }
    // Shaking layers, the smaller ones shaking less.
    const double side = 1 - 2 * s.angle;
    for (int i = 25; i >= 0; --i) {
        const int r1 = sysRand(2 * i);
        const int r2 = sysRand(2 * i);
        const double lx = s.x + s.width / 2 + (0.25 - i / 80.0) * side * s.width + (i - r2) / 4;
        const double ly = cy + (i - r1) / 2;
        drawRotatedAt(lx, ly, 1 + i / 24.0, PI * (1 - s.angle), s.image, 25 + 5 * (25 - i));
    }
}

// ---- 107 and 108: shadow wave, slowing shadow --------------------------------------

void stepShadowWave(Shot& s) {
    const int c = s.counter;
    const double dx = c < 30 ? c / 2.0 : 15;
    s.x += s.angle != 0.0 ? dx : -dx;
    countToExactly(s, 300);
}

// Dark silhouettes: a few copies trailing behind the wave.
void drawShadowWave(const Shot& s) {
    gfxSetBright(50, 50, 50);
    const int facing = static_cast<int>(s.angle);
    for (int j = std::min(s.counter, 6); j >= 0; --j) {
        const double x = s.angle == 1.0 ? s.x - 10 * j : s.x + 10 * j;
        drawPlainAt(x, s.y, facing, s.image, 20 * (7 - j));
    }
    gfxSetBright(255, 255, 255);
}

void stepSlowingShadow(Shot& s) {
    const int c = s.counter;
    if (c < 30) fly(s, c / 3.0);
    countToExactly(s, 300);
}

// ---- 109: spear pillar -----------------------------------------------------------------

void stepSpearPillar(Shot& s) {
    const int n = ++s.counter;
    if (n < 5) {
        s.image = imgEfect85[0];  // the warning
        return;
    }
    if (n == 50) {
        s.reset();
        return;
    }
    s.hitActive = HIT_ON;
    s.image = frameOf(imgEfect85, 1 + (n / 2) % 2);
}

void drawSpearPillar(const Shot& s) {
    const double w = s.width;
    const double h = s.height;
    if (s.counter < 5) {
        // Growing out of the ground.
        const double cx = s.x + w / 2;
        for (int k = 10; k >= 1; --k) {
            const double half = s.counter * w / 20 + k;
            const double top = s.y + h * (5 - s.counter) / 5 - k;
            const double bottom = s.y + h - 40 + 4 * k;
            drawQuad(cx - half, top, cx + half, top, cx + half, bottom, cx - half, bottom, s.image, 30);
        }
        return;
    }
    for (int i = 10; i >= 1; --i) {
        const double left = s.x - i;
        const double right = s.x + w + i;
        const double bottom = s.y + h - 40 + (4 + sysRand(2)) * i;
        drawQuad(left, s.y, right, s.y, right, bottom, left, bottom, s.image, 30);
    }
}

// ---- 110: spiral shot ----------------------------------------------------------------

void stepSpiralShot(Shot& s) {
    const int c = s.counter;
    s.image = frameOf(imgEfect86, (c / 5) % 2);
    const double turn = 0.12566370614 / (c / 46.0 + 1);  // the turn slows down
    s.angle += s.extra == 0 ? turn : -turn;
    fly(s, 4);
    countToExactly(s, 1200);
}

// ---- 111: earth burst --------------------------------------------------------------------

void stepEarthBurst(Shot& s) { countToExactly(s, 28); }

void drawEarthBurst(const Shot& s) {
    const double cx = centreX(s);
    const double cy = centreY(s);
    for (int p = 0; p < 30; ++p) {
        const double theta = sysRand(100) * TWO_PI / 100;
        const double dx = std::cos(theta) * sysRand(90);
        const double dy = std::sin(theta) * sysRand(90);
        if (p == 0) drawRotatedAt(cx, cy, 4.0, theta, s.image, 80);
        const int alpha = 50 + sysRand(30);
        const double scale = 0.5 + sysRand(10) / 7.0;
        drawRotatedAt(cx + dx, cy + dy, scale, theta, s.image, alpha);
    }
}

// ---- 112: soul spark -------------------------------------------------------------------

void stepSoulSpark(Shot& s) {
    s.image = frameOf(imgEfect19, (s.counter / 3) % 2);
    const int n = ++s.counter;
    s.x += 4 * std::cos(s.angle);
    s.y += 4 * std::sin(s.angle) - n / 4.0;  // drifts up faster and faster
    if (n == 20) s.reset();
}

void drawSoulSpark(const Shot& s) { drawCentreRotated(s, 1 + s.counter / 6.0, 0, 6 * (25 - s.counter)); }

// ---- 113: staff sparkle ----------------------------------------------------------------

void stepShortLived(Shot& s) { countToExactly(s, 25); }

void drawStaffSparkle(const Shot& s) {
    const double rotation = 5.4977871436250005 + (s.angle - 1) * HALF_PI;
    if (s.counter < 15) {
        drawCornerRotated(s, 1, rotation, 255);
    } else {
        drawCornerRotated(s, 1 + (s.counter - 15) / 5.0, rotation, 615 - 24 * s.counter);  // grows and fades
    }
}

// ---- 114: life-stone orbs --------------------------------------------------------------

// Two orbs circling (x, y) inward, each with two fading copies behind it.
void drawLifeStoneOrbs(const Shot& s) {
    const double r = 4 * (25 - s.counter);
    for (int j = 0; j <= 2; ++j) {
        const double theta = (s.counter - 2 * j) * TWO_PI / 25;
        const double scale = 1 - j / 3.0;
        const int alpha = 200 - 70 * j;
        drawRotatedAt(s.x + r * std::cos(theta), s.y + r * std::sin(theta), scale, 0, s.image, alpha);
        drawRotatedAt(s.x + r * std::cos(theta + PI), s.y + r * std::sin(theta + PI), scale, 0, s.image, alpha);
    }
}

// ---- 115: light arrow -------------------------------------------------------------------
//
// A star thrown in an arc; where it lands or tops out it swirls, then four
// strikes fall 375 pixels each from its height.

void starImage(Shot& s, int n) { s.image = frameOf(imgEfect19, (n / 2) % 2); }

void stepLightArrow(Shot& s) {
    const int n = ++s.counter;
    if (n < 30) {
        starImage(s, n);
        if (blocked(s, 12 * s.angle - 6, n / 2.0 - 15)) s.counter = 30;
        return;
    }
    if (n < 40) {
        starImage(s, n);
        return;
    }
    if (n < 100) {
        if (n == 40) {
            playOnce(sndEShot);
            s.hitActive = HIT_ON;
            s.width = 25;
            s.height = 50;
            s.x -= 3;
            s.y -= 20;
        } else if ((n - 40) % 15 == 0) {
            s.y -= 375;
            playOnce(sndEShot);
        }
        s.image = frameOf(imgEfect45, (n / 2) % 2);
        s.y += 25;
        return;
    }
    if (n == 100) s.reset();
}

// Ten copies turning about a point, each nudged by two random numbers.
void drawSwirl(int counter, double cx, double cy, int image) {
    for (int k = 0; k <= 9; ++k) {
        const double theta = (counter - k) * TWO_PI / 20;
        const int r1 = sysRand(10);
        const int r2 = sysRand(10);
        drawRotatedAt(cx + 20 * std::cos(theta) + 5 - r1, cy + 20 * std::sin(theta) + 5 - r2, 1.6 - 0.1 * k, 0, image,
                      180 - 17 * k);
    }
}

void drawLightArrow(const Shot& s) {
    const int counter = s.counter;
    const double cx = centreX(s);
    const double cy = centreY(s);
    if (counter < 30) {
        // The star and the earlier heights of its arc. A stunned owner's
        // shots are drawn before their first update, with counter 0.
        const int steps = std::max(counter, 0);
        const int divisor = std::max(counter, 1);
        int heights[30];
        heights[0] = pixel(cy);
        for (int b = 1; b <= steps; ++b) heights[b] = pixel(heights[b - 1] - (counter - b) / 2.0 + 15);
        for (int i = steps; i >= 0; --i) {
            drawRotatedAt(cx - i * (12 * s.angle - 6), heights[i], 1.5 - static_cast<double>(i) / divisor,
                          counter * TWO_PI / 5, s.image, 180 - (180 * i) / divisor);
        }
        return;
    }
    if (counter < 40) {
        drawSwirl(counter, cx, cy, s.image);
        return;
    }
    drawCentreRotated(s, 0.5, 0, 190);
    const int m = (counter - 40) % 15;
    for (int j = 1; j <= m - 1; ++j) drawRotatedAt(cx, cy - 10 * j, 0.5, 0, s.image, 135 - 25 * (j - 1));
    // The swirl stays at the star's height while the strike falls.
    drawSwirl(counter, cx, cy - 25 * m, frameOf(imgEfect19, (counter / 2) % 2));
}

}  // namespace

void fillKinds95to115(ShotKindOps* t) {
    t[95].step = stepFlash;
    t[95].draw = drawNumberShot;
    t[SHOT_KIND_HEAL_FLASH].step = stepFlash;
    t[SHOT_KIND_HEAL_FLASH].draw = drawHealFlash;
    t[100].step = stepFinisherWave;
    t[100].draw = drawFinisherWave;
    for (int kind = 101; kind <= 104; ++kind) {
        t[kind].step = stepMagicBolt;
        t[kind].draw = drawMagicBolt;
    }
    t[105].step = stepRecoilingBlade;
    t[105].draw = drawRecoilingBlade;
    t[106].step = stepLightBeam;
    t[106].draw = drawLightBeam;
    t[107].step = stepShadowWave;
    t[107].draw = drawShadowWave;
    t[108].step = stepSlowingShadow;
    t[109].step = stepSpearPillar;
    t[109].draw = drawSpearPillar;
    t[110].step = stepSpiralShot;
    t[111].step = stepEarthBurst;
    t[111].draw = drawEarthBurst;
    t[112].step = stepSoulSpark;
    t[112].draw = drawSoulSpark;
    t[113].step = stepShortLived;
    t[113].draw = drawStaffSparkle;
    t[114].step = stepShortLived;
    t[114].draw = drawLifeStoneOrbs;
    t[115].step = stepLightArrow;
    t[115].draw = drawLightArrow;
}

}  // namespace shotkinds56
