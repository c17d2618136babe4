#include "stages/stage24.h"

#include "stages/kit.h"

namespace {

constexpr int WIDTH = 1000;
constexpr int HEIGHT = 1000;
// One floor with its surface at y 450; a pocket sealed inside the ground in
// rows 16 and 17 that nothing reaches.
// clang-format off
constexpr const char* MAP[] = {
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "33333333333333333333",
    "33333333333333333333",
    "33333333333333333333",
    "33333333333333333333",
    "33333333333333333333",
    "33333333333333333333",
    "33333333333333333333",
    "3.......3...........",
    "3333333...3333333333",
    "33333333333333333333",
    "33333333333333333333",
};
// clang-format on
static_assert(kit::gridFits(MAP, WIDTH, HEIGHT, kit::LOAD20));

constexpr int KILLS_TO_CLEAR = 2;

}  // namespace

// One gate is counted but never written: it stays inactive and moves no one.
void stage24::build()
{
    kit::applyBuild(*this, {.bgm = 2, .background = 3, .startX = 500, .startY = 400,
                            .unitCount = 2, .listPool = crawlerPool});
    gateCount = 1;
    kit::fillTileMap(tileMap, WIDTH, HEIGHT, kit::LOAD20, MAP);
}

void stage24::placeEnemies()
{
    if (spawnCount != 0) return;
    kit::placeAll(*this, {
        {tougherPool, 700, 400, 0},
        {crawlerPool, 0, 400, 0},
    });
}

void stage24::script(deer&)
{
    if (killCount == KILLS_TO_CLEAR) kit::setClear(*this, damageTaken == 0);
}
