// What a placement row of a weapon test checks of the shot it names: the
// index-th busy shot of its kind, in slot order, stands at (x, y) with the
// angle and damage given.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "shots/shot.h"

namespace shot_placement {

inline constexpr double NO_ANGLE = 1e9;  // the row does not check the angle
inline constexpr int NO_DAMAGE = -1;     // nor the damage

// The shot the row names, or nullptr (and a failure) when there are too few.
inline const Shot* expectShotAt(const std::vector<const Shot*>& shots, int kind, int index, double x, double y,
                                double angle, int damage) {
    if (shots.size() <= static_cast<size_t>(index)) {
        ADD_FAILURE() << "kind " << kind << ": " << shots.size() << " shots, no shot " << index;
        return nullptr;
    }
    const Shot& s = *shots[static_cast<size_t>(index)];
    EXPECT_NEAR(s.x, x, 1e-6);
    EXPECT_NEAR(s.y, y, 1e-6);
    if (angle != NO_ANGLE) {
        EXPECT_NEAR(s.angle, angle, 1e-9);
    }
    if (damage != NO_DAMAGE) {
        EXPECT_EQ(s.damage, damage);
    }
    return &s;
}

}  // namespace shot_placement
