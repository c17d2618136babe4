/*
 * Thin wrappers turn a shot's double coordinates into ints through pixel() and pass them, with its
 * image and alpha, to the camera draw calls; playOnce plays a sound with fixed arguments.
 */
#include "shots/kinds_common.h"

#include <limits>

#include "platform/platform.h"
#include "engine/draw.h"

namespace shotkinds {

void playOnce(int sound) { sndPlay(sound, 1, 1); }

int pixel(double v) {
    // A cast of a value outside the int range (or of NaN) has no defined
    // result; hold it to the nearest end instead.
    if (!(v > std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    if (!(v < std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(v);
}

void drawPlain(const Shot& s, int facing, int alpha) { drawPlainAt(s.x, s.y, facing, s.image, alpha); }

void drawPlainAt(double x, double y, int facing, int image, int alpha) {
    drawCameraAlpha(pixel(x), pixel(y), facing, image, alpha);
}

void drawRotatedAt(double cx, double cy, double scale, double rotation, int image, int alpha) {
    drawCameraRota(pixel(cx), pixel(cy), scale, rotation, image, alpha);
}

// drawCentreRotated turns about the box centre, while drawCornerRotated turns about (x, y).
void drawCentreRotated(const Shot& s, double scale, double rotation, int alpha) {
    drawRotatedAt(centreX(s), centreY(s), scale, rotation, s.image, alpha);
}

void drawCornerRotated(const Shot& s, double scale, double rotation, int alpha) {
    drawRotatedAt(s.x, s.y, scale, rotation, s.image, alpha);
}

void drawQuad(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4, int image,
              int alpha) {
    drawCameraModiAlpha(pixel(x1), pixel(y1), pixel(x2), pixel(y2), pixel(x3), pixel(y3), pixel(x4), pixel(y4),
                        image, 1, alpha);
}

}  // namespace shotkinds
