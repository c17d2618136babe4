/*
 * Builds stage 14 on a 20x20 grid of 50-pixel cells, whose hall runs between the row-4 ceiling and
 * the row-9 ground (y 250 to 449). Four crawlers are placed once along y 400, and the fourth kill
 * clears the stage.
 */
#include "stages/stage14.h"

#include "stages/kit.h"

namespace {

constexpr int WIDTH = 1000;
constexpr int HEIGHT = 1000;
// The hall between the ceiling of row 4 and the ground of row 9; below the
// ground a closed hollow that nothing reaches.
// clang-format off
constexpr const char* MAP[] = {
    "....................",
    "....................",
    "....................",
    "....................",
    "11111111111111111111",
    "....................",
    "....................",
    "....................",
    "....................",
    "33333333333333333333",
    "33333333333333333333",
    "33333333333333333333",
    "33333333333333333333",
    "33333333333333333333",
    "3..................3",
    "3..................3",
    "3.......3...........",
    "3333333...3333333333",
    "33333333333333333333",
    "33333333333333333333",
};
// clang-format on
static_assert(kit::gridFits(MAP, WIDTH, HEIGHT, kit::LOAD20));

constexpr int KILLS_TO_CLEAR = 4;

}  // namespace

void stage14::build()
{
    kit::applyBuild(*this, {.bgm = 3, .background = 1, .startX = 500, .startY = 400,
                            .unitCount = 4, .listPool = gaburaPool});
    kit::fillTileMap(tileMap, WIDTH, HEIGHT, kit::LOAD20, MAP);
}

void stage14::placeEnemies()
{
    if (spawnCount == 0)
        kit::placeAll(*this, {
            {gaburaPool, 700, 400, 0},
            {gaburaPool, 200, 400, 1},
            {gaburaPool, 900, 400, 0},
            {gaburaPool, 0, 400, 1},
        });
}

void stage14::script(deer&)
{
    if (killCount == KILLS_TO_CLEAR) kit::setClear(*this, damageTaken == 0);
}
