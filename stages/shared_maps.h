// The maps that more than one stage is played on, each written once; a
// stage loads one with kit::fillTileMap(tileMap, maps::NAME).
#pragma once

#include "stages/kit.h"

namespace maps {

// clang-format off

// One screen without a solid cell: the floor of the one-screen arenas is the
// row of invisible steps kit::hiddenFloor places, the map's edges the walls.
inline constexpr const char* OPEN_SCREEN_ROWS[] = {
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
};
inline constexpr kit::Grid OPEN_SCREEN = {640, 480, kit::LOAD20, OPEN_SCREEN_ROWS};

// Gorozo's hall, of his first and last fights: a pocket in rock of kind 7,
// x 50-649 between the walls of columns 0 and 13, its ceiling at y 250 with
// a step down at both ends of row 4 (a recess over x 100-599), its floor's
// surface at y 550; kind 3 below.
inline constexpr const char* GOROZO_HALL_ROWS[] = {
    "77777777777777",
    "77777777777777",
    "77777777777777",
    "77777777777777",
    "77..........77",
    "7............7",
    "7............7",
    "7............7",
    "7............7",
    "7............7",
    "7............7",
    "77777777777777",
    "33333333333333",
    "33333333333333",
    "33333333333333",
    "33333333333333",
    "33333333333333",
    "33333333333333",
    "33333333333333",
    "33333333333333",
};
inline constexpr kit::Grid GOROZO_HALL = {700, 1000, kit::LOAD20, GOROZO_HALL_ROWS};

// The hall where Mari meets the spinning mage, both times: the ceiling of
// rows 0-3 and the floor at y 550, both of kind 7, kind 3 below; no side
// walls, the map's edges close it.
inline constexpr const char* SIRAMU_HALL_ROWS[] = {
    "7777777777777777",
    "7777777777777777",
    "7777777777777777",
    "7777777777777777",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "7777777777777777",
    "3333333333333333",
    "3333333333333333",
    "3333333333333333",
    "3333333333333333",
    "3333333333333333",
    "3333333333333333",
    "3333333333333333",
    "3333333333333333",
};
inline constexpr kit::Grid SIRAMU_HALL = {800, 1000, kit::LOAD20, SIRAMU_HALL_ROWS};

// The flat ground of the three duels with Netoro: a surface row of kind 4
// (top at y 450) over kind 3.
inline constexpr const char* NETORO_GROUND_ROWS[] = {
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    "4444444444444",
    "3333333333333",
    "3333333333333",
    "3333333333333",
    "3333333333333",
    "3333333333333",
    "3333333333333",
    "3333333333333",
    "3333333333333",
    "3333333333333",
    "3333333333333",
};
inline constexpr kit::Grid NETORO_GROUND = {650, 1000, kit::LOAD20, NETORO_GROUND_ROWS};

// The room of the teacher's side fights from the first town and the central
// town: walled by kind 1 with a gap in both walls at rows 7-8; the player
// arrives in the left gap on the wall's ledge and drops to the floor of row
// 11.
inline constexpr const char* TRAINING_ROOM_ROWS[] = {
    "11111111111111",
    "11111111111111",
    "1............1",
    "1............1",
    "1............1",
    "1............1",
    "1............1",
    "..............",
    "..............",
    "1............1",
    "31..........13",
    "33111111111133",
    "33333333333333",
    "33333333333333",
    "33333333333333",
    "33333333333333",
    "33333333333333",
    "33333333333333",
    "33333333333333",
    "33333333333333",
};
inline constexpr kit::Grid TRAINING_ROOM = {700, 1000, kit::LOAD20, TRAINING_ROOM_ROWS};

// clang-format on

static_assert(kit::gridFits(OPEN_SCREEN) && kit::gridFits(GOROZO_HALL) && kit::gridFits(SIRAMU_HALL) &&
              kit::gridFits(NETORO_GROUND) && kit::gridFits(TRAINING_ROOM));

}  // namespace maps
