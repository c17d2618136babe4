// The game's own values of pi. Angles are radians with y down (0 right, pi/2
// down); these values, not more exact ones, go into every formula.
#pragma once

inline constexpr double PI = 3.1415926535;
inline constexpr double TWO_PI = 6.283185307;
inline constexpr double HALF_PI = 1.57079632675;
inline constexpr double THREE_HALF_PI = 4.71238898025;
