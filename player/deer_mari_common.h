// What Mari's moves and her mana weapons share: the shot kinds she starts
// and the circling of a scythe around her body.
#pragma once

#include <cmath>

#include "units/angles.h"
#include "player/deer.h"
#include "player/deer_moves.h"

inline constexpr int SHOT_KIND_SCYTHE = 30;        // the swings of the combo
inline constexpr int SHOT_KIND_GREAT_SCYTHE = 37;  // circles the body

// Places the circling scythe of the stored slot for its step-th frame: one
// turn in 18 frames, clockwise facing right and mirrored facing left, on an
// ellipse `radius` pixels beyond the body box (the scythe's box is
// 2 × radius wide).
inline void circleShot(deer& d, int slot, int kind, int step, int radius) {
    Shot* shot = steeredShot(d, slot, kind);
    if (shot == nullptr) return;
    double a = step * TWO_PI / 18;
    if (d.facing != 1) a = PI - a;
    double cx = d.x + d.width / 2;
    double cy = d.y + d.height / 2;
    shot->setPosition(cx + std::cos(a) * (d.width / 2 + radius) - radius,
                      cy + std::sin(a) * (d.height / 2 + radius) - radius);
}
