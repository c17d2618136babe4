#include "stages/stage34.h"

#include "stages/kit.h"

namespace {

constexpr int WIDTH = 1000;
constexpr int HEIGHT = 1000;
// Ledges of row 5 under their posts, the block of (16..19, 6..7) on the
// right, the tunnels of rows 9-15 above the ground of row 16.
// clang-format off
constexpr const char* MAP[] = {
    "....................",
    "....................",
    "....................",
    "....................",
    "3..3.3..3..3..3.....",
    "3333.3333..3333.....",
    "................3..3",
    "................3333",
    "....................",
    "3..333333333333.3333",
    "33.333333333333..333",
    "3..3......333333.333",
    "3.33......33333..333",
    "3..3......333...3333",
    "33........333....333",
    "3.........3333333333",
    "33333333333333333333",
    "33333333333333333333",
    "33333333333333333333",
    "33333333333333333333",
};
// clang-format on
static_assert(kit::gridFits(MAP, WIDTH, HEIGHT, kit::LOAD20));

constexpr int GROUP = 6;
constexpr int ALL = 2 * GROUP;

}  // namespace

void stage34::build()
{
    kit::applyBuild(*this, {.bgm = 3, .background = 1, .startX = 50, .startY = 400,
                            .unitCount = 12, .listPool = wormPool});
    kit::fillTileMap(tileMap, WIDTH, HEIGHT, kit::LOAD20, MAP);
}

// The second group waits for the first one's six kills; its own placements
// move spawnCount past 6, so it comes once. Twelve slots and members always
// hold six more, however many of the first six are still dying.
void stage34::placeEnemies()
{
    if (spawnCount == 0 || (spawnCount == GROUP && killCount == GROUP))
        kit::placeAll(*this, {
            {wormPool, 50, 200, 0},
            {wormPool, 300, 200, 0},
            {wormPool, 600, 200, 0},
            {wormPool, 850, 300, 0},
            {wormPool, 400, 750, 0},
            {wormPool, 650, 700, 0},
        });
}

void stage34::script(deer&)
{
    if (killCount == ALL) kit::setClear(*this, damageTaken == 0);
}
