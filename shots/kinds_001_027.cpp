// Steps and drawings of shot kinds 1-27, 96 and 97. In the comments c is the
// counter at the start of an update and n the counter after it is counted.
#include <cmath>

#include "platform/platform.h"
#include "engine/draw.h"
#include "engine/resources.h"
#include "shots/kinds_001_055_common.h"

namespace shotkinds {

namespace {

// ---- Sword slashes (kinds 1 and 12) -----------------------------------------
// Angle 2 or 3 is the long form: it counts from 100 and moves twice as far.
// A left-facing slash lies in front of the hero, so its box moves left by its width.
void setUpSlash(Shot& s, double width) {
    if (s.angle == 2.0 || s.angle == 3.0) {
        s.angle -= 2;
        s.counter = 100;
    }
    if (s.angle == 0.0) s.x -= width;
}

template <std::size_t N>
void stepSlash(Shot& s, const int (&sheet)[N]) {
    const bool longForm = s.counter >= 100;
    const int c = longForm ? s.counter - 100 : s.counter;
    s.image = frameOf(sheet, c / 6);
    s.x += longForm ? 16 * s.angle - 8 : 8 * s.angle - 4;
    countTo(s, longForm ? 118 : 18);
}

// The slash at `lead` pixels right of the box per unit of angle, then its
// afterimages trailing behind, 4 pixels apart and fading.
void drawSlash(const Shot& s, double lead, int afterimages, int alpha0, int alphaStep) {
    const int facing = static_cast<int>(s.angle);
    const double x = s.x + lead * s.angle;
    drawPlainAt(x, s.y, facing, s.image, 190);
    for (int i = 1; i <= afterimages; ++i) {
        drawPlainAt(x + i * (4 - 8 * s.angle), s.y, facing, s.image, alpha0 - alphaStep * (i - 1));
    }
}

// ---- Short bursts that glide sideways (kinds 15 and 23) ---------------------
template <std::size_t N>
void stepGlide(Shot& s, const int (&sheet)[N]) {
    s.image = frameOf(sheet, s.counter / 6);
    if (s.counter != 0) s.x += 16 * s.angle - 8;
    s.counter += 1;
    if (s.counter == 5) s.hitActive = 1;
    freeAt(s, 18);
}

// ---- Fire waves (kinds 14 and 27) -------------------------------------------
// One frame of a wave running along the ground: it dies at a wall, where the
// ground under its bottom centre ends, or at counter 600.
void runWave(Shot& s, double dx) {
    if (s.counter >= 600) {
        s.reset();
        return;
    }
    if (!isSolid(cellAt(s.x + s.width / 2, s.y + s.height))) {
        s.reset();
        return;
    }
    if (s.moveWithCollision(dx, 0, SHOT_MOVE_BOTTOM)) s.reset();
}

}  // namespace

// Kind 1: the hero's slash.
void setUpKind1(Shot& s) { setUpSlash(s, 60); }
void stepKind1(Shot& s) { stepSlash(s, imgEfect01); }
void drawKind1(const Shot& s) { drawSlash(s, 0, 11, 147, 13); }

// Kind 2: a fire burst beside the shooter, harmless for its first 4 frames.
void setUpKind2(Shot& s) {
    if (s.angle == 1.0) {
        s.x += 40;
    } else {
        s.x -= 130;
    }
    s.y -= 15;
}
void stepKind2(Shot& s) {
    s.image = frameOf(imgEfect03, (s.counter % 9) / 3);
    if (s.counter != 0) s.x += 6 * s.angle - 3;
    s.counter += 1;
    if (s.counter == 5) s.hitActive = 1;
    freeAt(s, 40);
}

// Kinds 3, 8 and 9: slow earth pellets.
void stepKind3(Shot& s) {
    s.image = frameOf(imgEfect02, (s.counter % 6) / 3);
    fly(s, 3);
    countTo(s, 420);
}
void stepKind8(Shot& s) {
    s.image = frameOf(imgEfect08, (s.counter % 6) / 3);
    fly(s, 3);
    countTo(s, 400);
}
void stepKind9(Shot& s) {
    s.image = frameOf(imgEfect09, (s.counter % 6) / 3);
    fly(s, 4);
    countTo(s, 420);
}
void drawMirrored190(const Shot& s) { drawPlain(s, 0, 190); }

// Kind 4: a spinning fireball.
void stepKind4(Shot& s) {
    s.image = frameOf(imgEfect04, (s.counter / 3) % 2);
    fly(s, 6);
    countTo(s, 300);
}
void drawKind4(const Shot& s) { drawCentreRotated(s, 1, TWO_PI * s.counter / 20, 190); }

// Kind 5: a small fire bolt.
void stepKind5(Shot& s) {
    s.image = frameOf(imgEfect05, (s.counter % 6) / 3);
    fly(s, 8);
    countTo(s, 100);
}
void drawKind5(const Shot& s) { drawCentreRotated(s, 1, s.angle, 190); }

// Kind 6: a large fire blast beside the shooter.
void setUpKind6(Shot& s) {
    if (s.angle == 1.0) {
        s.x += 40;
        s.y -= 65;
    } else {
        s.x -= 170;
        s.y -= 60;
    }
}
void stepKind6(Shot& s) {
    s.image = frameOf(imgEfect06, (s.counter % 8) / 4);
    s.counter += 1;
    if (s.counter == 5) s.hitActive = 1;
    freeAt(s, 150);
}

// Kind 7: a thrust of ten frames with a long fading streak.
void stepKind7(Shot& s) {
    s.image = frameOf(imgEfect07, s.counter / 3);
    fly(s, 6);
    countTo(s, 10);
}
void drawKind7(const Shot& s) {
    const double cx = centreX(s);
    const double cy = centreY(s);
    const int n = s.counter;
    for (int j = 0; j <= 10; ++j) {
        const double back = 44 - 4 * j;
        drawRotatedAt(cx - std::cos(s.angle) * back, cy - std::sin(s.angle) * back, (11 - j) / 7.0 + 1, s.angle,
                      s.image, (10 - n) * (1 + 9 * j) / 10);
    }
}

// Kind 10: a large earth ball fading in over 40 frames.
void stepKind10(Shot& s) {
    s.image = frameOf(imgEfect10, (s.counter % 6) / 3);
    fly(s, 4);
    countTo(s, 420);
}
void drawKind10(const Shot& s) { drawPlain(s, 1, s.counter < 40 ? 7 * s.counter : 250); }

// Kind 11: the star bow; the owner places it, it only shows.
void stepKind11(Shot& s) {
    switch (s.counter) {
    case 24: s.image = frameOf(imgEfect11, 1); break;
    case 28: s.image = frameOf(imgEfect11, 2); break;
    case 31: s.image = frameOf(imgEfect11, 3); break;
    case 34: s.image = frameOf(imgEfect11, 2); break;
    case 37: s.image = frameOf(imgEfect11, 3); break;
    default: break;
    }
    countTo(s, 40);
}
void drawKind11(const Shot& s) { drawCornerRotated(s, 1, s.angle, s.counter < 24 ? 10 * s.counter : 255); }

// Kind 12: the charged slash, twice the size of kind 1.
void setUpKind12(Shot& s) { setUpSlash(s, 120); }
void stepKind12(Shot& s) { stepSlash(s, imgEfect12); }
void drawKind12(const Shot& s) { drawSlash(s, 60, 23, 163, 7); }

// Kind 13: a lobbed ball that bursts where it strikes, or after 239 frames.
void stepKind13(Shot& s) {
    if (s.counter < 240) {
        s.image = frameOf(imgEfect13, 0);
        if (s.moveWithCollision(12 * s.angle - 6, s.counter / 7 - 2, SHOT_MOVE_CENTRE)) s.counter = 240;
    }
    s.counter += 1;
    if (s.counter >= 240) {
        s.image = frameOf(imgEfect13, s.counter <= 244 ? 1 : 2);
        s.hitActive = 0;
        freeAt(s, 250);
    }
}
void drawFacing210(const Shot& s) { drawPlain(s, s.angle == 0.0 ? 0 : 1, 210); }

// Kind 14: a falling ball that lands and runs on as an earth wave.
void stepKind14(Shot& s) {
    s.counter += 1;
    const int n = s.counter;
    if (n < 240) {
        s.image = frameOf(imgEfect15, n % 6 < 3 ? 0 : 1);
        if (s.moveWithCollision(0, n / 6, SHOT_MOVE_BOTTOM)) {
            // Landed: the wave stands on the ball's bottom edge.
            s.image = imgBlank;
            s.y -= 90;
            s.counter = 300;
            s.width = 60;
            s.height = 120;
        }
    } else if (n == 240) {
        s.reset();  // fell without landing
    } else if (n >= 300) {
        s.attribute = ATTR_EARTH;
        s.hitActive = 1;
        s.image = frameOf(imgEfect14, (n % 15) / 5);
        if (n % 20 == 1) playOnce(sndEEwave);
        runWave(s, 10 * s.angle - 5);
    }
}

// Kind 15: a water burst gliding sideways.
void stepKind15(Shot& s) { stepGlide(s, imgEfect16); }

// Kind 16: a standing water vortex that roars every 30 frames.
void stepKind16(Shot& s) {
    s.image = frameOf(imgEfect17, (s.counter / 5) % 3);
    if (s.counter % 30 == 0) playOnce(sndShika09);
    countTo(s, 140);
}

// Kind 17: a harmless growing swirl.
void stepKind17(Shot& s) { countTo(s, 80); }
void drawKind17(const Shot& s) { drawCornerRotated(s, 1 + s.counter / 80.0, TWO_PI * s.counter / 100, 100); }

// Kind 18: a light orb that waits a second, then speeds up.
void stepKind18(Shot& s) {
    const int c = s.counter;
    s.image = frameOf(imgEfect19, (c / 3) % 2);
    const double speed = c < 60 ? 0 : c < 90 ? 1 : c < 110 ? 3 : c < 140 ? 6 : 9;
    fly(s, speed);
    countTo(s, 300);
}
void drawKind18(const Shot& s) {
    const int n = s.counter;
    for (int j = 0; j <= 8; ++j) drawCentreRotated(s, 0.8 + 0.1 * j, TWO_PI * n / 20, 100 - 10 * j);
    if (n <= 140) return;
    const double cx = centreX(s);
    const double cy = centreY(s);
    for (int j = 0; j <= 9; ++j) {
        drawRotatedAt(cx - std::cos(s.angle) * 8 * j, cy - std::sin(s.angle) * 8 * j, 1 - 0.1 * j,
                      TWO_PI * (n - j) / 20, s.image, 140 - 14 * j);
    }
}

// Kind 19: the light sword's blade, harmful from its 7th to its 22nd frame.
void stepKind19(Shot& s) {
    const int c = s.counter;
    if (c == 6) s.hitActive = 1;
    if (c == 22) s.hitActive = 0;
    s.image = frameOf(imgEfect20, c <= 5 ? 0 : c < 18 ? (c - 4) / 2 : 7);
    countTo(s, 24);
}

// Kind 20: a wind blade that accelerates, or flies at the speed in extra.
void stepKind20(Shot& s) {
    const int c = s.counter;
    s.image = frameOf(imgEfect21, (c % 6) / 3);
    const double speed = s.extra != 0 ? s.extra : c < 32 ? c / 4 : 8;
    fly(s, speed);
    countTo(s, 220);
}
void drawKind20(const Shot& s) {
    if (s.extra != 0) {
        drawCentreRotated(s, 1, TWO_PI * s.counter / 10, 160);
    } else {
        drawCentreRotated(s, 1, s.angle, 160);
    }
}

// Kind 21: a wide wind laser.
void stepKind21(Shot& s) {
    s.x += 24 * s.angle - 12;
    countTo(s, 420);
}

// Kind 22: the gleam staff's box; the owner places it each frame.
void stepKind22(Shot& s) { countTo(s, 12); }
void drawKind22(const Shot& s) {
    // The staff turns 2 pi / 24 per frame from straight up (angle 1, -1) or
    // straight down (angle 2, -2), one way or the other.
    SwingPath path;
    if (s.angle == 1.0) {
        path = {-PI / 2, 1, -1, 24};
    } else if (s.angle == -1.0) {
        path = {-PI / 2, -1, -1, 24};
    } else if (s.angle == 2.0) {
        path = {PI / 2, -1, -1, 24};
    } else if (s.angle == -2.0) {
        path = {PI / 2, 1, -1, 24};
    } else {
        return;
    }
    drawSwingTrail(s, path, 40, 0.3, 11, 120, 10, 1, 0);
    drawCentreRotated(s, 1, path.at(s.counter), 250);
}

// Kind 23: a light burst gliding sideways and fading.
void stepKind23(Shot& s) { stepGlide(s, imgEfect01); }
void drawKind23(const Shot& s) {
    if (s.angle == 0.0) {
        drawPlain(s, 0, 190 - 7 * s.counter);
    } else if (s.angle == 1.0) {
        drawPlain(s, 1, 190 - 7 * s.counter);
    }
}

// Kind 24: a target mark, then a water burst on it.
void setUpKind24(Shot& s) {
    // The mark stays inside the map.
    if (s.x < 0) s.x = 0;
    if (s.x + s.width > mapWidthPx()) s.x = mapWidthPx() - s.width;
    if (s.y < 0) s.y = 0;
    if (s.y + s.height > mapHeightPx()) s.y = mapHeightPx() - s.height;
}
void stepKind24(Shot& s) {
    const int c = s.counter;
    if (c >= 1 && c <= 29) {
        if (c == 15) playOnce(sndETarget);
        s.image = frameOf(imgTarget, (c / 2) % 2);
    } else if (c >= 30 && c <= 50) {
        if (c == 30) playOnce(sndEWaterg);
        s.image = frameOf(imgEfect59, (c - 30) / 3);
        if (c == 40) s.hitActive = 1;
    }
    countTo(s, 75);
}
void drawKind24(const Shot& s) {
    const int n = s.counter;
    if (n < 30) {
        drawCentreRotated(s, 1, s.angle, 255);
        return;
    }
    const double rotation = n < 45 ? -TWO_PI * n / 90 : -TWO_PI * n / 45;
    for (int j = 5; j >= 1; --j) {
        const int alpha = n < 38 ? 15 * (6 - j) / (38 - n) : 15 * (6 - j);
        drawCentreRotated(s, 4 + j / 10.0, rotation, alpha);
    }
}

// Kind 25: a fire pillar, harmful from its 2nd frame.
void stepKind25(Shot& s) {
    const int c = s.counter;
    if (c >= 1 && c <= 4) {
        s.hitActive = 1;
        s.image = frameOf(imgEfect24, 0);
    } else if (c >= 5 && c <= 9) {
        s.image = frameOf(imgEfect24, 1);
    } else if (c >= 10 && c <= 29) {
        s.image = frameOf(imgEfect24, 2);
    } else if (c >= 30 && c <= 34) {
        s.image = frameOf(imgEfect24, 1);
    } else if (c >= 35 && c <= 39) {
        s.image = frameOf(imgEfect24, 0);
    }
    countTo(s, 40);
}

// Kind 26: a slow fire pellet.
void stepKind26(Shot& s) {
    s.image = frameOf(imgEfect25, (s.counter % 6) / 3);
    fly(s, 3);
    countTo(s, 240);
}
void drawKind26(const Shot& s) { drawCentreRotated(s, 1, s.angle, 160); }

// Kind 27: a falling block that lands and runs on as a fire wave.
void stepKind27(Shot& s) {
    s.counter += 1;
    const int n = s.counter;
    if (n < 240) {
        s.image = frameOf(imgEfect26, 0);
        if (s.moveWithCollision(0, 6, SHOT_MOVE_BOTTOM)) {
            s.image = imgBlank;
            s.counter = 300;
        }
    } else if (n == 240) {
        s.reset();
    } else if (n >= 300) {
        s.hitActive = 1;
        s.image = frameOf(imgEfect26, 1 + (n % 15) / 5);
        if (n % 20 == 1) playOnce(sndEFwave);
        runWave(s, static_cast<int>(10 * s.angle) - 5);
    }
}

// Kind 96: the rings of the player's death, drifting along angle.
void stepKind96(Shot& s) {
    fly(s, 3);
    countTo(s, 30);
}
void drawKind96(const Shot& s) {
    const unsigned red = gfxGetColor(150, 0, 0);
    for (int r = 0; r < 3; ++r) drawCameraCircle(pixel(s.x), pixel(s.y), s.counter + r, red, 0);
}

// Kind 97: a status bar frame that rises 15 pixels and stays a moment.
void stepKind97(Shot& s) {
    if (s.counter >= 50) {
        s.reset();
        return;
    }
    if (s.counter < 15) s.y -= 1;
    s.counter += 1;
}
void drawKind97(const Shot& s) { drawPlain(s, 1, 190); }

}  // namespace shotkinds
