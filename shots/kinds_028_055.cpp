// Steps and drawings of shot kinds 28-55. In the comments c is the counter at
// the start of an update and n the counter after it is counted.
#include <cmath>

#include "platform/platform.h"
#include "engine/draw.h"
#include "engine/resources.h"
#include "shots/kinds_001_055_common.h"

namespace shotkinds {

const int neverLoadedPair[2] = {0, 0};

namespace {

// Copies of the image behind the box centre along its flight, at `back[i]`
// pixels with alpha `alpha[i]`.
void drawTrailBehind(const Shot& s, const double* back, const int* alpha, int count) {
    const double cx = centreX(s);
    const double cy = centreY(s);
    for (int i = 0; i < count; ++i) {
        drawRotatedAt(cx - std::cos(s.angle) * back[i], cy - std::sin(s.angle) * back[i], 1, s.angle, s.image,
                      alpha[i]);
    }
}

// The mirror image of a swing turns the other way from the opposite side.
SwingPath mirrored(SwingPath path) {
    path.base = PI - path.base;
    path.sign = -path.sign;
    return path;
}

// One step of the scythe; false when it freed the record.
bool scytheStep(Shot& s) {
    s.counter += 1;
    const int n = s.counter;
    if (n < 500) {
        // Sweep: the blade grows for 15 steps and shrinks back; a left-facing
        // box keeps its right edge where it was.
        if (n >= 28) {
            s.reset();
            return false;
        }
        if (n <= 15) {
            s.width = 14 * n;
            if (s.angle == 0.0) s.x -= 14;
        } else {
            s.width = 420 - 14 * n;
            if (s.angle == 0.0) s.x += 14;
        }
        return true;
    }
    // Lunge: 16 steps out and up, then back.
    if (n >= 530) {
        s.reset();
        return false;
    }
    if (n == 500) {
        s.width = 70;
        s.height = 70;
        if (s.angle == 0.0) s.x -= 70;
    }
    if (n <= 515) {
        s.x -= 10 - 20 * s.angle;
        s.y -= 10;
    } else {
        s.x += 10 - 20 * s.angle;
        s.y += 10;
    }
    return true;
}

}  // namespace

// Kind 28: a water drop thrown in an arc.
void stepKind28(Shot& s) {
    const int c = s.counter;
    s.image = frameOf(imgEfect27, (c % 9) / 3);
    s.x += 3 * std::cos(s.angle);
    s.y += 3 * std::sin(s.angle) + (c <= 39 ? c / 5 : 9);
    countTo(s, 180);
}

// Kind 29: a whirlwind that circles once every 40 frames from straight up,
// counter-clockwise on screen, or clockwise when fired with angle 0.
void setUpKind29(Shot& s) {
    if (s.angle == 0.0) s.counter = 500;
    s.angle = -HALF_PI;
}
void stepKind29(Shot& s) {
    const int c = s.counter;
    s.image = frameOf(imgEfect28, (c % 8) / 4);
    if (c < 500) {
        if (c >= 120) {
            s.reset();
            return;
        }
        s.angle -= 0.157079632675;
    } else {
        if (c >= 620) {
            s.reset();
            return;
        }
        s.angle += 0.157079632675;
    }
    s.counter += 1;
    fly(s, 25);
}
void drawKind29(const Shot& s) { drawCentreRotated(s, 1, s.angle, 160); }

// Kind 30: Mari's scythe, a sweep or (angle 0.5 / 1.5) a lunge; the charged
// swing (extra 1) runs twice as fast and hits with every attribute.
void setUpKind30(Shot& s) {
    if (s.extra == 1) {
        s.attribute = ATTR_UNIVERSAL;
        s.image = frameOf(imgEfect29, 1);
    }
    if (s.angle == 0.5 || s.angle == 1.5) {
        s.angle -= 0.5;
        s.counter = 499;
    }
}
void stepKind30(Shot& s) {
    const int steps = s.extra == 1 ? 2 : 1;
    for (int i = 0; i < steps; ++i) {
        if (!scytheStep(s)) return;
    }
}
void drawKind30(const Shot& s) {
    const double x = s.x;
    const double y = s.y;
    const double w = s.width;
    const double h = s.height;
    const int n = s.counter;
    if (n < 500) {
        for (int j = 0; j < 12; ++j) {
            const int alpha = 65 - 5 * j;
            if (s.angle == 1.0) {
                drawQuad(x - 3 * j, y - 3 * j, x + w + 3 * j, y - 3 * j, x + w + j, y + h + 3 * j, x - 3 * j,
                         y + h + 3 * j, s.image, alpha);
            } else {
                drawQuad(x + w + 3 * j, y - 3 * j, x - 3 * j, y - 3 * j, x - 3 * j, y + h + 3 * j, x + w + 3 * j,
                         y + h + 3 * j, s.image, alpha);
            }
        }
        return;
    }
    // The lunge stretches the image from the box back to the owner.
    const double d = 10 * (n <= 515 ? n - 500 : 530 - n);
    double k = 0;
    for (int layer = 0; layer < 12; ++layer, k += 0.2) {
        const int alpha = static_cast<int>(62 - 25 * k);
        if (s.angle == 0.0) {
            drawQuad(x + d + w + 11 * k, y + d - 4 * k, x + 0.3 * w - 4 * k, y - 0.7 * h - 11 * k,
                     x - 0.7 * w - 11 * k, y + 0.3 * h + 4 * k, x + d + 4 * k, y + d + h + 11 * k, s.image, alpha);
        } else if (s.angle == 1.0) {
            drawQuad(x - d - 11 * k, y + d + 4 * k, x + 0.7 * w + 4 * k, y - 0.7 * h - 11 * k,
                     x + 1.7 * w + 11 * k, y + 0.3 * h - 4 * k, x - d + w - 4 * k, y + d + h + 11 * k, s.image,
                     alpha);
        }
    }
}

// Kind 31: a thrown blade that sticks where it strikes and stays harmful.
void stepKind31(Shot& s) {
    s.counter += 1;
    const int n = s.counter;
    if (n < 240) {
        s.image = frameOf(imgEfect30, (n / 2) % 3);
        const int dx = static_cast<int>(6 * std::cos(s.angle));
        const int dy = static_cast<int>(6 * std::sin(s.angle));
        if (s.moveWithCollision(dx, dy, SHOT_MOVE_BOTTOM)) {
            playOnce(sndESyuri);
            s.counter = 300;
        }
    } else if (n == 240 || n >= 600) {
        s.reset();
    }
}
void drawKind31(const Shot& s) {
    if (s.counter >= 540 && s.counter % 2 != 0) return;  // blinks before it goes
    drawCamera(pixel(s.x), pixel(s.y), s.image, 1);
}

// Kind 32: a root that bursts up out of the ground and sinks back.
void stepKind32(Shot& s) {
    const int c = s.counter;
    if (c >= 52) {
        s.reset();
        return;
    }
    int frame = 0;
    if (c <= 3) {
        frame = 0;
    } else if (c <= 7) {
        frame = 1;
        s.hitActive = 1;
    } else if (c <= 11) {
        frame = 2;
    } else if (c <= 35) {
        frame = 3;
    } else if (c <= 43) {
        frame = 2;
    } else if (c <= 47) {
        frame = 1;
        s.hitActive = 0;
    }
    s.image = frameOf(imgEfect31, frame);
    s.counter += 1;
}

// Kind 33: the sonic spear's thrust, harmful from its 11th frame.
void stepKind33(Shot& s) {
    if (s.counter >= 25) {
        s.reset();
        return;
    }
    if (s.counter >= 10) s.hitActive = 1;
    s.counter += 1;
}
void drawKind33(const Shot& s) {
    const int n = s.counter;
    const bool left = s.angle == 0.0;
    drawPlain(s, left ? 0 : 1, 250);
    if (n >= 10 && n < 20) {
        // Sparks at the spear's tip.
        const int spark = frameOf(imgEfect32b, (n / 2) % 2);
        const int cx = left ? pixel(s.x + 25) : pixel(s.x + s.width - 25);
        const int cy = pixel(s.y + 15);
        for (int j = 0; j <= 9; ++j) drawCameraRotaTurn(cx, cy, 1 + j / 5.0, 0, spark, 40 - 4 * j, left ? 1 : 0);
    }
    if (n >= 20 && n < 28) {
        // The streak the thrust leaves, growing 10 px up and down per frame.
        const double x = s.x;
        const double y = s.y;
        const int m = n - 20;
        for (int j = 0; j <= 9; ++j) {
            const int alpha = 5 * (28 - n) - (5 * j * (28 - n)) / 10;
            if (left) {
                drawQuad(x + 70 + 12 * m + 2 * j, y - 10 * m - 2 * j, x + 20 + 12 * m - 2 * j, y - 10 * m - 2 * j,
                         x + 20 + 12 * m - 2 * j, y + 30 + 10 * m + 2 * j, x + 70 + 12 * m + 2 * j,
                         y + 30 + 10 * m + 2 * j, frameOf(imgEfect32b, 2), alpha);
            } else {
                drawQuad(x + 100 - 15 * m - 2 * j, y - 10 * m - 2 * j, x + 150 - 15 * m + 2 * j, y - 10 * m - 2 * j,
                         x + 200 - 15 * m + 2 * j, y + 30 + 10 * m + 2 * j, x + 100 - 15 * m - 2 * j,
                         y + 30 + 10 * m + 2 * j, frameOf(imgEfect32b, 3), alpha);
            }
        }
    }
}

// Kind 34: a thrown knife that breaks on walls.
void stepKind34(Shot& s) {
    if (s.moveWithCollision(18 * std::cos(s.angle), 0, SHOT_MOVE_CENTRE)) {
        s.reset();
        return;
    }
    if (s.moveWithCollision(0, 18 * std::sin(s.angle), SHOT_MOVE_CENTRE)) {
        s.reset();
        return;
    }
    countTo(s, 40);
}
void drawKind34(const Shot& s) {
    static const double back[] = {12, 9, 6, 3};
    static const int alpha[] = {40, 70, 110, 150};
    drawTrailBehind(s, back, alpha, 4);
    drawCentreRotated(s, 1, s.angle, 255);
}

// Kind 35: a boomerang; out at 8 px, slowing to a stop, and back.
void stepKind35(Shot& s) {
    const int side = static_cast<int>((s.angle - 0.5) * 2);
    const int c = s.counter;
    if (c <= 19) {
        s.x += 8 * side;
    } else if (c <= 51) {
        s.x += (8 - (c - 20) / 2) * side;
    } else {
        s.x -= 8 * side;
    }
    countTo(s, 132);
}
void drawKind35(const Shot& s) {
    static const int alpha[] = {250, 130, 110, 90, 70, 50, 30};  // by m
    for (int m = 6; m >= 0; --m) drawCentreRotated(s, 1, TWO_PI * (s.counter - m) / 15, alpha[m]);
}

// Kind 36: an explosion; with extra 1 only a show.
void setUpKind36(Shot& s) {
    if (s.extra == 1) s.hitActive = 0;
}
void stepKind36(Shot& s) {
    s.counter += 1;
    if (s.counter > 19) {
        s.reset();
        return;
    }
    s.image = frameOf(imgEfect35, s.counter / 4);
}
void drawKind36(const Shot& s) {
    const int n = s.counter;
    drawCentreRotated(s, n < 6 ? 3.7 * n / 6 : 3.7, 0, 160);
}

// Kind 37: Mari's scythe swinging round her; the owner moves the box.
// Angles 2 and 3 are the large swing.
void setUpKind37(Shot& s) {
    if (s.angle > 1.0) {
        s.width = 300;
        s.height = 300;
    }
    int frame = 3;
    if (s.angle == 0.0) frame = 0;
    if (s.angle == 1.0) frame = 1;
    if (s.angle == 2.0) frame = 2;
    s.image = frameOf(imgEfect36, frame);
}
void stepKind37(Shot& s) { countTo(s, 20); }
void drawKind37(const Shot& s) {
    const SwingPath right = {0, 1, -1, 18};
    const bool large = s.angle == 2.0 || s.angle == 3.0;
    const bool mirror = s.angle == 0.0 || s.angle == 2.0;
    if (!large && s.angle != 0.0 && s.angle != 1.0) return;
    const SwingPath path = mirror ? mirrored(right) : right;
    const double turn = mirror ? -PI : 0;
    if (large) {
        drawSwingTrail(s, path, 140, 0.3, 20, 63, 3, 2, turn);
        drawCentreRotated(s, 2, path.at(s.counter) + turn, 180);
    } else {
        drawSwingTrail(s, path, 65, 0.3, 11, 180, 16, 1, turn);
        drawCentreRotated(s, 1, path.at(s.counter) + turn, 180);
    }
}

// Kind 38: a falling ball that lands and raises a harmless pillar.
void stepKind38(Shot& s) {
    s.counter += 1;
    const int n = s.counter;
    if (n < 240) {
        s.image = frameOf(imgEfect15, n % 6 < 3 ? 0 : 1);
        if (s.moveWithCollision(6 * static_cast<int>(s.angle) - 3, 0, SHOT_MOVE_BOTTOM)) {
            s.reset();
            return;
        }
        if (s.moveWithCollision(0, n / 6, SHOT_MOVE_BOTTOM)) {
            s.image = imgBlank;
            s.y -= 270;
            s.x -= 85;
            s.counter = 300;
            s.width = 200;
            s.height = 300;
        }
    } else if (n == 240) {
        s.reset();
    } else if (n >= 300) {
        if (n >= 900) {
            s.reset();
            return;
        }
        s.attribute = ATTR_EARTH;
        s.image = frameOf(imgEfect37, (n - 300) / 20);
        if (n % 20 == 1 && n < 450) playOnce(sndEEwave);
        if (n % 10 == 1 && n > 450) playOnce(sndESyuri);
    }
}

// Kind 39: a falling rock that stops at the first wall or floor.
void stepKind39(Shot& s) {
    const int c = s.counter;
    const int k = c <= 39 ? c / 3 : 14;
    const int dx = static_cast<int>(8 * std::cos(s.angle));
    const int dy = static_cast<int>(8 * std::sin(s.angle) + k);
    if (s.moveWithCollision(dx, dy, SHOT_MOVE_CENTRE)) s.counter = 179;
    countTo(s, 180);
}
void drawKind39(const Shot& s) { drawCentreRotated(s, 1, s.angle, 160); }

// Kind 40: a water ball that drifts back while it gathers, then shoots.
void stepKind40(Shot& s) {
    const int c = s.counter;
    s.image = frameOf(imgEfect39, (c / 3) % 2);
    if (c < 50) {
        fly(s, 2.0 * c / 50 - 2);
    } else {
        s.hitActive = 1;
        fly(s, 13);
    }
    countTo(s, 100);
}
void drawKind40(const Shot& s) { drawCentreRotated(s, 1, s.angle, s.counter < 50 ? 3 * s.counter : 160); }

// Kind 41: a harmless growing gust.
void stepKind41(Shot& s) { countTo(s, 30); }
void drawKind41(const Shot& s) { drawCornerRotated(s, 2 + s.counter / 3.0, TWO_PI * s.counter / 100, 100); }

// Kind 42: a bomb that lands, burns its fuse for three seconds and explodes.
void stepKind42(Shot& s) {
    s.counter += 1;
    const int n = s.counter;
    if (n < 240) {
        s.image = frameOf(imgEfect40, kThereAndBack[(n % 12) / 3]);
        s.moveWithCollision(3 * static_cast<int>(std::cos(s.angle)), 0, SHOT_MOVE_BOTTOM);
        if (s.moveWithCollision(0, 3 * static_cast<int>(std::sin(s.angle)) + n / 6, SHOT_MOVE_BOTTOM)) {
            s.image = imgBlank;
            s.counter = 300;
        }
    } else if (n == 240) {
        s.reset();
    } else if (n > 300 && n < 480) {
        s.moveWithCollision(0, 5, SHOT_MOVE_BOTTOM);
        s.image = frameOf(imgEfect40, kThereAndBack[(n % 60) / 15]);
        if (n % 60 == 1) playOnce(sndEBomtime);
    } else if (n >= 480) {
        if (n >= 500) {
            s.reset();
            return;
        }
        if (n == 480) {
            playOnce(sndEBom2);
            s.hitActive = 1;
            s.x -= 75;
            s.y -= 75;
        }
        s.width = 200;
        s.height = 200;
        s.image = frameOf(imgEfect35, (n - 480) / 4);
    }
}
void drawKind42(const Shot& s) {
    if (s.counter < 480) {
        drawPlain(s, 1, 180);
    } else {
        drawCentreRotated(s, 2.4, 0, 180);
    }
}

// Kind 43: a pellet that bounces off floors and ceilings.
void stepKind43(Shot& s) {
    s.image = frameOf(imgEfect41, (s.counter % 9) / 3);
    s.x += 10 * std::cos(s.angle);
    if (s.moveWithCollision(0, static_cast<int>(10 * std::sin(s.angle)), SHOT_MOVE_EDGE)) {
        s.angle = TWO_PI - s.angle;
        playOnce(sndESyuri);
    }
    countTo(s, 180);
}

// Kind 44: a light ball with a soft halo.
void stepKind44(Shot& s) {
    s.image = frameOf(imgEfect42, (s.counter % 6) / 3);
    fly(s, 4);
    countTo(s, 300);
}
void drawKind44(const Shot& s) {
    for (int j = 0; j <= 6; ++j) {
        const double b = j - 3;
        drawQuad(s.x - b, s.y - b, s.x + s.width + b, s.y - b, s.x + s.width + b, s.y + s.height + b, s.x - b,
                 s.y + s.height + b, s.image, 140 - 20 * j);
    }
}

// Kind 45: a 2000-pixel light beam on the shooter's facing side.
void setUpKind45(Shot& s) {
    if (s.angle == 0.0) s.x -= 2000;
}
void stepKind45(Shot& s) {
    const int c = s.counter;
    s.image = frameOf(imgEfect43, c <= 4 ? 2 : c <= 9 ? 1 : (c / 3) % 2);
    countTo(s, 60);
}
void drawKind45(const Shot& s) {
    const int x1 = pixel(s.x);
    const int y1 = pixel(s.y);
    const int x2 = pixel(s.x + s.width);
    const int y2 = pixel(s.y + s.height);
    gfxSetBlendMode(1, 150);
    drawCameraModi(x1, y1, x2, y1, x2, y2, x1, y2, s.image, 1);
    gfxSetBlendMode(0, 0);
}

// Kind 46: a wind blade that leaps to full speed in five frames.
void stepKind46(Shot& s) {
    const int c = s.counter;
    s.image = frameOf(imgEfect44, (c / 5) % 2);
    fly(s, c <= 4 ? 3.0 * c / 4 : 15);
    countTo(s, 70);
}
void drawKind46(const Shot& s) {
    static const double back[] = {35, 28, 21, 14, 7, 0};  // 7 j for j = 5..0
    static const int alpha[] = {25, 50, 75, 100, 125, 150};
    drawTrailBehind(s, back, alpha, 6);
}

// Kind 47: a harmless growing light swirl.
void stepKind47(Shot& s) { countTo(s, 80); }
void drawKind47(const Shot& s) { drawCornerRotated(s, 1 + s.counter / 80.0, TWO_PI * s.counter / 100, 100); }

// Kind 48: a light pillar that hangs, then drops ever faster.
void stepKind48(Shot& s) {
    const int c = s.counter;
    s.image = frameOf(imgEfect45, (c % 6) / 3);
    if (c >= 21) s.y += c / 5 + 7;
    countTo(s, 150);
}
void drawKind48(const Shot& s) {
    const int facing = static_cast<int>(s.angle);
    drawPlain(s, facing, 190);
    if (s.counter <= 20) return;
    for (int i = 1; i <= 11; ++i) {
        drawPlainAt(s.x, s.y - 5 * i, facing, s.image, 147 - 13 * (i - 1));
    }
}

// Kind 49: the Thor hammer's swing; the owner places it and may hold it at
// counter 0 while charging.
void setUpKind49(Shot& s) { s.image = frameOf(imgEfect46, static_cast<int>(s.angle)); }
void stepKind49(Shot& s) {
    s.image = frameOf(imgEfect46, static_cast<int>(s.angle));
    s.counter += 1;
    if (s.counter > 2) s.hitActive = 1;
    freeAt(s, 21);
}
void drawKind49(const Shot& s) {
    const SwingPath right = {0, 1, 14, 20};
    if (s.angle != 0.0 && s.angle != 1.0) return;
    const bool mirror = s.angle == 0.0;
    const int n = s.counter;
    const int trail = n > 0 && n < 10 ? n - 1 : 10;
    drawSwingTrail(s, mirror ? mirrored(right) : right, 90, 0.25, trail, 255, 24, 1, mirror ? -PI : 0);
}

// Kind 50: a huge spinning slash, harmful from its 10th frame.
void stepKind50(Shot& s) {
    if (s.counter == 9) s.hitActive = 1;
    countTo(s, 20);
}
void drawKind50(const Shot& s) { drawCentreRotated(s, 2.75, TWO_PI * s.counter / 20, 180); }

// Kind 51: a fast small blade.
void stepKind51(Shot& s) {
    fly(s, 10);
    countTo(s, 180);
}
void drawKind51(const Shot& s) { drawCentreRotated(s, 1.5, 0, 180); }

// Kind 52: the iron ball, lobbed up 6 px per frame at first.
void stepKind52(Shot& s) {
    s.x += 6 * s.angle - 3;
    s.y += s.counter / 5 - 6;
    countTo(s, 90);
}
void drawKind52(const Shot& s) { drawCentreRotated(s, 1, TWO_PI * s.counter / 60, 180); }

// Kind 53: a spinning blade thrown in an arc that breaks on walls.
void stepKind53(Shot& s) {
    s.counter += 1;
    const int n = s.counter;
    if (s.moveWithCollision(8 * s.angle - 4, 0, SHOT_MOVE_CENTRE)) {
        s.reset();
        return;
    }
    const int v = n <= 59 ? n * 6 / 20 - 6 : 12;
    if (s.moveWithCollision(0, v, SHOT_MOVE_CENTRE)) {
        s.reset();
        return;
    }
    freeAt(s, 200);
}
void drawKind53(const Shot& s) {
    const double spin = s.angle == 1.0 ? TWO_PI * s.counter / 20 : -TWO_PI * s.counter / 20;
    drawCentreRotated(s, 1, spin, 250);
}

// Kind 54: the hero's circling slash; the owner moves the box on a circle.
// Angles 2 and 3 are the long trail that hits more often.
void setUpKind54(Shot& s) {
    if (s.angle == 2.0 || s.angle == 3.0) s.blinkFrames = 6;
    if (s.angle == 1.0 || s.angle == 3.0) s.image = frameOf(imgEfect50, 1);
    if (s.angle == 0.0 || s.angle == 2.0) s.image = frameOf(imgEfect50, 0);
}
void stepKind54(Shot& s) { countTo(s, 20); }
void drawKind54(const Shot& s) {
    const SwingPath right = {0, 1, -1, 18};
    const bool mirror = s.angle == 0.0 || s.angle == 2.0;
    const bool longTrail = s.angle == 2.0 || s.angle == 3.0;
    if (!mirror && s.angle != 1.0 && s.angle != 3.0) return;
    drawSwingTrail(s, mirror ? mirrored(right) : right, 65, 0.25, longTrail ? 30 : 20, 190, longTrail ? 4 : 9, 1,
                   mirror ? -PI : 0);
}

// Kind 55: a slow pellet.
void stepKind55(Shot& s) {
    s.image = frameOf(neverLoadedPair, (s.counter % 10) / 5);
    fly(s, 3);
    countTo(s, 180);
}

}  // namespace shotkinds
