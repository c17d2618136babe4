/*
 * Builds stage 12 on a 40x20 grid of 50-pixel cells, with the start at (50, 400) and a 20-entry
 * list keyed to the walker pool. placeEnemies fills that list once. script clears the stage when
 * the goal marker is touched; no kill count is needed.
 */
#include "stages/stage12.h"

#include "stages/kit.h"

namespace {

constexpr int WIDTH = 2000;
constexpr int HEIGHT = 1000;
// Flat ground with a pit at column 0.
// clang-format off
constexpr const char* MAP[] = {
    "........................................",
    "........................................",
    "........................................",
    "........................................",
    "........................................",
    "........................................",
    "........................................",
    "........................................",
    "........................................",
    ".333333333333333333333333333333333333333",
    ".333333333333333333333333333333333333333",
    ".333333333333333333333333333333333333333",
    ".333333333333333333333333333333333333333",
    ".333333333333333333333333333333333333333",
    ".333333333333333333333333333333333333333",
    ".333333333333333333333333333333333333333",
    ".333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
};
// clang-format on
static_assert(kit::gridFits(MAP, WIDTH, HEIGHT, kit::LOAD20));

}  // namespace

void stage12::build()
{
    kit::applyBuild(*this, {.bgm = 3, .background = 1, .startX = 50, .startY = 400,
                            .unitCount = 20, .listPool = nochiPool});
    kit::fillTileMap(tileMap, WIDTH, HEIGHT, kit::LOAD20, MAP);
}

// Twenty placements: the list is full from the first update.
void stage12::placeEnemies()
{
    if (spawnCount != 0) return;
    // One spike at (0, 825) lies at the bottom of the column-0 pit, whose floor row 17 starts at y
    // 850. Eleven walkers with last field 0 run from x 500 to 1880, and seven with 1 run from 1900
    // back to 1420, two of them sharing 1900. The goal stands at 1950, in the last column.
    kit::placeAll(*this, {
        {hariPool, 0, 825, 1},
        {nochiPool, 500, 400, 0},
        {nochiPool, 650, 400, 0},
        {nochiPool, 800, 400, 0},
        {nochiPool, 950, 400, 0},
        {nochiPool, 1100, 400, 0},
        {nochiPool, 1250, 400, 0},
        {nochiPool, 1390, 400, 0},
        {nochiPool, 1520, 400, 0},
        {nochiPool, 1640, 400, 0},
        {nochiPool, 1760, 400, 0},
        {nochiPool, 1880, 400, 0},
        {nochiPool, 1900, 400, 1},
        {nochiPool, 1900, 400, 1},
        {nochiPool, 1780, 400, 1},
        {nochiPool, 1660, 400, 1},
        {nochiPool, 1610, 400, 1},
        {nochiPool, 1470, 400, 1},
        {nochiPool, 1420, 400, 1},
        {goalPool, 1950, 400, 1},
    });
}

void stage12::script(deer& player)
{
    // Touching the goal on any update clears the stage, passing whether no damage was taken.
    if (kit::goalTouched(goalPool, player)) kit::setClear(*this, damageTaken == 0);
}
