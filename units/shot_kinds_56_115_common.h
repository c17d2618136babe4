// Shared pieces of shot kinds 56-115: the set-up table, frame lookups,
// motion and counting helpers and the drawing forms the kinds share.
#pragma once

#include <cmath>
#include <cstddef>

#include "units/shot.h"
#include "units/tilemap.h"

namespace shotkinds56 {

// The game's own values of pi; the formulas use these, not exact ones.
inline constexpr double PI = 3.1415926535;
inline constexpr double TWO_PI = 6.283185307;
inline constexpr double HALF_PI = 1.57079632675;
inline constexpr double THREE_HALF_PI = 4.71238898025;

inline constexpr double HIT_ON = 1.0;
inline constexpr double HIT_OFF = 0.0;
// A set-up value that leaves the field as the record has it.
inline constexpr int KEEP = -1;
inline constexpr double KEEP_SIZE = -1.0;

// What a kind writes on the update that finds its counter 0.
struct SetUpRow {
    int kind;
    int attribute;
    double width, height;
    int blink, stun;
    double hit;
    const int* sound;  // played once, or null
    const int* image;  // a fixed picture, or null when the step picks frames
};

// Writes the set-up row of s.kind (nothing for a kind without a row).
void applySetUp(Shot& s);
const SetUpRow* setUpRow(int kind);

// Element i of a frame sheet or a lookup table, held to the table's range.
template <typename T, std::size_t N>
T frameOf(const T (&table)[N], int i) {
    if (i < 0) i = 0;
    if (i >= static_cast<int>(N)) i = static_cast<int>(N) - 1;
    return table[i];
}

// The current stage's map, or null outside a stage.
const TileMap* stageMap();

void playSound(int handle);

// Speed v along the angle, through walls.
inline void fly(Shot& s, double v) {
    s.x += v * std::cos(s.angle);
    s.y += v * std::sin(s.angle);
}

// Moves against walls, keeping fractions; true when a step was refused.
inline bool blocked(Shot& s, double dx, double dy) { return s.moveWithCollision(dx, dy, SHOT_MOVE_CENTRE) != 0; }

// Counts the update and frees the record on the update that makes the counter
// its life; true when it was freed.
inline bool advance(Shot& s, int life) {
    ++s.counter;
    if (s.counter == life) {
        s.reset();
        return true;
    }
    return false;
}

// ---- Drawing ------------------------------------------------------------------

// World coordinate to a whole pixel, toward zero (held to the int range).
int px(double v);

inline double centreX(const Shot& s) { return s.x + s.width / 2; }
inline double centreY(const Shot& s) { return s.y + s.height / 2; }

// The image rotated and scaled about the point (cx, cy).
void rotaAt(double cx, double cy, double scale, double rotation, int image, int alpha);
// The record's image about the box centre / about (x, y) itself.
void centreRota(const Shot& s, double scale, double rotation, int alpha);
void cornerRota(const Shot& s, double scale, double rotation, int alpha);
// The record's image at (x, y); facing 1 as drawn, otherwise mirrored.
void plain(const Shot& s, int facing, int alpha);
void plainAt(double x, double y, int facing, int image, int alpha);
// The image stretched onto four corners (top-left, top-right, bottom-right,
// bottom-left), transparency on.
void quad(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4, int image,
          int alpha);

// Blades and waves: `layers` copies growing by a fifth each, trailing 9 pixels
// apart behind the box, alpha topAlpha for the front one and 10 less for each
// further back; turned a half turn for angle 1.
void drawBladeLayers(const Shot& s, int layers, int topAlpha);

// The kinds of each group, filled into the kind table.
void fillKinds56to75(ShotKindOps* table);
void fillKinds76to94(ShotKindOps* table);
void fillKinds95to115(ShotKindOps* table);

}  // namespace shotkinds56
