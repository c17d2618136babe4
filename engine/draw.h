// Drawing helpers every screen uses: camera-relative drawing, per-draw alpha,
// digit strings, gauges, window boxes and the fade to black at room changes.
//
// Camera-relative members take world coordinates and draw at x - cameraX,
// y - cameraY. A member that takes an alpha (0 invisible .. 255 opaque)
// switches alpha blending on for its one draw and off again, so every member
// leaves the blend mode off. t is the transparency flag (1: the image's
// transparent pixels are not drawn). facing 1 draws the image as loaded, any
// other value mirrored left-right.
#pragma once

#include <cstdint>

// World position of the screen's top-left corner.
extern int cameraX;
extern int cameraY;

// ---- Camera-relative -------------------------------------------------------
void drawCamera(int x, int y, int image, int t);
// Backgrounds that scroll slower: drawn at ((x - cameraX) / divisor, (y - cameraY) / divisor).
void drawCameraParallax(int x, int y, int image, int t, int divisor);
void drawCameraAlpha(int x, int y, int facing, int image, int alpha);
// Mirrored with its right edge at x + width whatever the image's own width,
// so a unit facing left stays aligned with its body box.
void drawCameraMirrored(int x, int y, int image, int width);
void drawCameraRota(int cx, int cy, double scale, double angle, int image, int alpha);
void drawCameraRotaTurn(int cx, int cy, double scale, double angle, int image, int alpha, int turn);
// The image point (ox, oy) is placed at (x, y).
void drawCameraRota2(int x, int y, int ox, int oy, double scale, double angle, int image, int alpha,
                     int turn);
// Corners: top-left, top-right, bottom-right, bottom-left.
void drawCameraModi(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int image, int t);
void drawCameraModiAlpha(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int image,
                         int t, int alpha);
void drawCameraExtend(int x1, int y1, int x2, int y2, int image, int t, int alpha);
void drawCameraNumber(int x, int y, int step, const int* digits, int64_t number, int alpha);
void drawCameraCircle(int x, int y, int r, unsigned colour, int filled);

// ---- Screen coordinates ------------------------------------------------------
void drawImageAlpha(int x, int y, int facing, int image, int alpha);
void drawRectImageAlpha(int x, int y, int sx, int sy, int w, int h, int image, int t, int mirror,
                        int alpha);
// Mirrored with its right edge at x + width.
void drawTurnRightAligned(int x, int y, int image, int width);
void drawRotaAlpha(int cx, int cy, double scale, double angle, int image, int alpha);
void drawRotaAlphaTurn(int cx, int cy, double scale, double angle, int image, int alpha, int turn);
void drawExtendAlpha(int x1, int y1, int x2, int y2, int image, int t, int alpha);

// The decimal digits of number, most significant first, digits[d] drawn at
// x, x + step, x + 2 step, ... with alpha. 0 is one digit; a negative number
// is drawn as 0.
void drawNumber(int x, int y, int step, const int* digits, int64_t number, int alpha);

// Horizontal gauge filling (x, y)-(x + w * value / max, y + h); nothing when
// value <= 0 or max <= 0.
void drawGaugeH(int x, int y, int w, int h, int value, int max, unsigned colour);
// Vertical gauge emptying from the top: (x, y + h * value / max)-(x + w, y + h);
// nothing when value >= max or max <= 0.
void drawGaugeV(int x, int y, int w, int h, int value, int max, unsigned colour);

// Filled box (x1 + 2, y1 + 2)-(x2 - 2, y2 - 2) with alpha inside two white
// outlines (x1, y1)-(x2, y2) and (x1 + 1, y1 + 1)-(x2 - 1, y2 - 1).
void drawWindowBox(int x1, int y1, int x2, int y2, unsigned colour, int alpha);
// Filled box (x, y)-(x + w - 2, y + h - 2) with alpha, framed by white outlines
// one and two pixels outside it.
void drawWindowRect(int x, int y, int w, int h, unsigned colour, int alpha);

// Fades the last shown frame to black over 30 flips, then restores full
// brightness. Reads no input.
void fadeOutScreen();
