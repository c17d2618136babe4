/*
 * Implements the drawing helpers on top of the platform's gfx calls. Camera-relative members
 * subtract cameraX and cameraY, then hand the screen position to the matching screen-coordinate
 * member or gfx call. Every member that takes an alpha goes through withAlpha, so blending is off
 * again once it returns. The camera globals are the only shared state, and they are read at each
 * call. Numbers, gauges and window boxes are built from gfxDrawImage and gfxDrawBox, while
 * fadeOutScreen works on the front and back screens directly.
 */
#include "engine/draw.h"

#include "platform/platform.h"

// Plain globals with no clamping; whoever moves the camera sets them, and the next camera-relative
// draw uses the new values.
int cameraX = 0;
int cameraY = 0;

namespace {

// Runs one draw with alpha blending at the given strength, then switches
// blending off again.
template <typename Draw>
void withAlpha(int alpha, Draw draw) {
    gfxSetBlendMode(1, alpha);
    draw();
    // Mode 0 ends blending, so the next draw starts opaque whatever alpha was used here.
    gfxSetBlendMode(0, 0);
}

// Only facing exactly 1 draws unmirrored, so 0 and -1 both mirror. The transparency flag is always
// 1 here.
void drawFacing(int x, int y, int facing, int image) {
    if (facing == 1)
        gfxDrawImage(x, y, image, 1);
    else
        gfxDrawImageMirrored(x, y, image, 1);
}

// w starts at 0, so a size call that writes nothing gives a width of 0.
int imageWidth(int image) {
    int w = 0, h = 0;
    gfxGetImageSize(image, &w, &h);
    return w;
}

unsigned white() { return gfxGetColor(255, 255, 255); }

}  // namespace

void drawCamera(int x, int y, int image, int t) { gfxDrawImage(x - cameraX, y - cameraY, image, t); }

void drawCameraParallax(int x, int y, int image, int t, int divisor) {
    // A divisor of 0 draws nothing instead of dividing by zero. Integer division truncates toward
    // zero, so with divisor 2 and x - cameraX = -3 the image lands at -1.
    if (divisor == 0) return;
    gfxDrawImage((x - cameraX) / divisor, (y - cameraY) / divisor, image, t);
}

void drawCameraAlpha(int x, int y, int facing, int image, int alpha) {
    drawImageAlpha(x - cameraX, y - cameraY, facing, image, alpha);
}

void drawCameraMirrored(int x, int y, int image, int width) {
    drawTurnRightAligned(x - cameraX, y - cameraY, image, width);
}

void drawCameraRota(int cx, int cy, double scale, double angle, int image, int alpha) {
    drawRotaAlphaTurn(cx - cameraX, cy - cameraY, scale, angle, image, alpha, 0);
}

void drawCameraRotaTurn(int cx, int cy, double scale, double angle, int image, int alpha, int turn) {
    drawRotaAlphaTurn(cx - cameraX, cy - cameraY, scale, angle, image, alpha, turn);
}

// Any nonzero turn mirrors the image; alpha covers only this one rotated draw.
void drawCameraRota2(int x, int y, int ox, int oy, double scale, double angle, int image, int alpha,
                     int turn) {
    withAlpha(alpha, [&] {
        gfxDrawImageRotatedAt(x - cameraX, y - cameraY, ox, oy, scale, angle, image, 1, turn != 0);
    });
}

void drawCameraModi(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int image, int t) {
    // All four corners shift by the same offset, so the quad keeps its shape on screen.
    gfxDrawImageQuad(x1 - cameraX, y1 - cameraY, x2 - cameraX, y2 - cameraY, x3 - cameraX, y3 - cameraY,
                     x4 - cameraX, y4 - cameraY, image, t);
}

void drawCameraModiAlpha(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int image,
                         int t, int alpha) {
    // The camera offset is applied once, inside drawCameraModi.
    withAlpha(alpha, [&] { drawCameraModi(x1, y1, x2, y2, x3, y3, x4, y4, image, t); });
}

void drawCameraExtend(int x1, int y1, int x2, int y2, int image, int t, int alpha) {
    drawExtendAlpha(x1 - cameraX, y1 - cameraY, x2 - cameraX, y2 - cameraY, image, t, alpha);
}

void drawCameraNumber(int x, int y, int step, const int* digits, int64_t number, int alpha) {
    drawNumber(x - cameraX, y - cameraY, step, digits, number, alpha);
}

void drawCameraCircle(int x, int y, int r, unsigned colour, int filled) {
    gfxDrawCircle(x - cameraX, y - cameraY, r, colour, filled);
}

void drawImageAlpha(int x, int y, int facing, int image, int alpha) {
    withAlpha(alpha, [&] { drawFacing(x, y, facing, image); });
}

void drawRectImageAlpha(int x, int y, int sx, int sy, int w, int h, int image, int t, int mirror,
                        int alpha) {
    withAlpha(alpha, [&] { gfxDrawImageRect(x, y, sx, sy, w, h, image, t, mirror); });
}

void drawTurnRightAligned(int x, int y, int image, int width) {
    // Moving left by the image's own width puts the mirrored right edge at x + width; with width
    // 40 and a 32-wide image it is drawn at x + 8.
    gfxDrawImageMirrored(x + width - imageWidth(image), y, image, 1);
}

void drawRotaAlpha(int cx, int cy, double scale, double angle, int image, int alpha) {
    drawRotaAlphaTurn(cx, cy, scale, angle, image, alpha, 0);
}

void drawRotaAlphaTurn(int cx, int cy, double scale, double angle, int image, int alpha, int turn) {
    withAlpha(alpha, [&] { gfxDrawImageRotated(cx, cy, scale, angle, image, 1, turn != 0); });
}

void drawExtendAlpha(int x1, int y1, int x2, int y2, int image, int t, int alpha) {
    withAlpha(alpha, [&] { gfxDrawImageStretched(x1, y1, x2, y2, image, t); });
}

void drawNumber(int x, int y, int step, const int* digits, int64_t number, int alpha) {
    // The cap keeps top * 10 within int64. A number of 16 or more digits shows only its lowest 15.
    constexpr int kMaxDigits = 15;
    if (number < 0) number = 0;
    int count = 1;
    int64_t top = 1;  // 10^(count - 1)
    // For 405, top grows 1, 10, 100 and stops because 1000 > 405. The loop then draws 4, 0 and 5
    // at x, x + step and x + 2 step.
    while (count < kMaxDigits && top * 10 <= number) {
        top *= 10;
        ++count;
    }
    withAlpha(alpha, [&] {
        for (int64_t power = top; power > 0; power /= 10, x += step)
            gfxDrawImage(x, y, digits[number / power % 10], 1);
    });
}

void drawGaugeH(int x, int y, int w, int h, int value, int max, unsigned colour) {
    if (value <= 0 || max <= 0) return;
    // The int64 product keeps w * value from overflowing: w 200, value 30000, max 60000 gives a
    // bar 100 wide.
    gfxDrawBox(x, y, x + int(int64_t(w) * value / max), y + h, colour, 1);
}

void drawGaugeV(int x, int y, int w, int h, int value, int max, unsigned colour) {
    if (value >= max || max <= 0) return;
    // The top edge moves down as value grows: h 50, value 10, max 40 starts the box at y + 12
    // (12.5 truncated).
    gfxDrawBox(x, y + int(int64_t(h) * value / max), x + w, y + h, colour, 1);
}

void drawWindowBox(int x1, int y1, int x2, int y2, unsigned colour, int alpha) {
    withAlpha(alpha, [&] { gfxDrawBox(x1 + 2, y1 + 2, x2 - 2, y2 - 2, colour, 1); });
    // Drawn after withAlpha has switched blending off, so both outlines are opaque over the
    // translucent fill.
    gfxDrawBox(x1, y1, x2, y2, white(), 0);
    gfxDrawBox(x1 + 1, y1 + 1, x2 - 1, y2 - 1, white(), 0);
}

void drawWindowRect(int x, int y, int w, int h, unsigned colour, int alpha) {
    // With x 100 and w 50, the fill spans 100 to 148 and the outlines 99 to 149 and 98 to 150.
    const int x2 = x + w, y2 = y + h;
    withAlpha(alpha, [&] { gfxDrawBox(x, y, x2 - 2, y2 - 2, colour, 1); });
    gfxDrawBox(x - 1, y - 1, x2 - 1, y2 - 1, white(), 0);
    gfxDrawBox(x - 2, y - 2, x2, y2, white(), 0);
}

void fadeOutScreen() {
    // The capture is a fixed 640 by 480 and is freed at the end.
    const int capture = gfxMakeImage(640, 480);
    // Copies the front screen, the frame on display, before drawing on the back screen.
    gfxSetDrawTarget(GFX_SCREEN_FRONT);
    gfxCaptureScreen(0, 0, 640, 480, capture, 1);
    gfxSetDrawTarget(GFX_SCREEN_BACK);
    // b takes 232, 224 and so on down to 0: thirty frames, each cleared and redrawn darker.
    for (int b = 232; b >= 0; b -= 8) {
        gfxClear();
        gfxSetBright(b, b, b);
        gfxDrawImage(0, 0, capture, 0);
        gfxFlip();
    }
    // Brightness is reset so later frames are not drawn dark.
    gfxSetBright(255, 255, 255);
    gfxDeleteImage(capture);
}
