// Helpers every shot kind shares: the game's values of pi, frame lookups,
// straight flight, sounds, whole-pixel positions and the drawing forms.
#pragma once

#include <cmath>
#include <cstddef>

#include "units/angles.h"
#include "shots/shot.h"

namespace shotkinds {

// Frames 0, 1, 2, 1 of a three-frame sheet, in turn.
inline constexpr int kThereAndBack[4] = {0, 1, 2, 1};

// Element i of a frame sheet or a lookup table, held to the table's range.
template <typename T, std::size_t N>
T frameOf(const T (&table)[N], int i) {
    if (i < 0) i = 0;
    if (i >= static_cast<int>(N)) i = static_cast<int>(N) - 1;
    return table[i];
}

// Straight flight along `angle`, v pixels per frame, through walls.
inline void fly(Shot& s, double v) {
    s.x += v * std::cos(s.angle);
    s.y += v * std::sin(s.angle);
}

// Plays the sound once, from its start.
void playOnce(int sound);

// World coordinate to a whole pixel, toward zero (held to the int range).
int pixel(double v);

inline double centreX(const Shot& s) { return s.x + s.width / 2; }
inline double centreY(const Shot& s) { return s.y + s.height / 2; }

// ---- Drawing, at world coordinates through the camera -------------------------

// The record's image at the box / the image at (x, y); facing 1 as drawn,
// anything else mirrored.
void drawPlain(const Shot& s, int facing, int alpha);
void drawPlainAt(double x, double y, int facing, int image, int alpha);
// The image rotated and scaled about (cx, cy).
void drawRotatedAt(double cx, double cy, double scale, double rotation, int image, int alpha);
// The record's image rotated and scaled about the box centre / about the
// box's top-left corner.
void drawCentreRotated(const Shot& s, double scale, double rotation, int alpha);
void drawCornerRotated(const Shot& s, double scale, double rotation, int alpha);
// The image stretched onto four corners (top-left, top-right, bottom-right,
// bottom-left of the image), transparency on.
void drawQuad(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4, int image,
              int alpha);

}  // namespace shotkinds
