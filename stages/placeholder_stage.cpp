/*
 * Lays out a flat stage from a text map, clears it when the player's x reaches GOAL_X and draws
 * the goal picture there; the constructor runs build, so the stage is ready before its first
 * script call.
 */
#include "stages/placeholder_stage.h"

#include <iterator>

#include "engine/draw.h"
#include "engine/resources.h"
#include "player/deer.h"

namespace {

// clang-format off
const char* const MAP[] = {
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "11111111111111111111",
};
// clang-format on
constexpr int MAP_ROWS = static_cast<int>(std::size(MAP));
constexpr int MAP_COLUMNS = 20;

}  // namespace

PlaceholderStage::PlaceholderStage(const char* name) : className(name)
{
    build();
}

void PlaceholderStage::build()
{
    bgmNumber = 3;
    backgroundNumber = 1;
    startX = 50;
    startY = 420;
    gateCount = 0;
    setUnitCount(0);

    // The table is column-major with 20 cells per column: row 9, column 3 lands at index 69 and
    // holds '1' minus '0', which is 1, while '.' cells and rows 10-19 of each column stay 0.
    int table[MAP_COLUMNS * 20] = {};
    for (int row = 0; row < MAP_ROWS; ++row)
        for (int column = 0; column < MAP_COLUMNS; ++column)
            table[column * 20 + row] = MAP[row][column] == '.' ? 0 : MAP[row][column] - '0';
    tileMap.load20(MAP_COLUMNS * TileMap::CELL, MAP_ROWS * TileMap::CELL, table);
}

void PlaceholderStage::script(deer& player)
{
    // Once the stage is cleared the goal is not tested again, so the great result is fixed at the
    // first crossing.
    if (clearState != 0) return;
    if (player.x >= GOAL_X) {
        clearState = 1;
        greatAchieved = damageTaken == 0 ? 1 : 0;
    }
}

void PlaceholderStage::drawExtras()
{
    drawCamera(GOAL_X, MAP_ROWS * TileMap::CELL - 100, imgGoal[0], 1);
}
