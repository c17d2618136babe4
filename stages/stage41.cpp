#include "stages/stage41.h"

#include "stages/kit.h"

namespace {

constexpr int WIDTH = 2000;
constexpr int HEIGHT = 1000;
// Three corridors: the lowest walked right, up the gap at its right end, the
// middle one walked left, up the steps at its left end, the top one walked
// right to the goal. Rows 15-19 are closed off under the floor.
// clang-format off
constexpr const char* MAP[] = {
    "3333333333333333333333333333333333333333",
    "........................................",
    "........................................",
    "..3.....................................",
    "...3....................................",
    "....333333333333333333333333333333333333",
    "........................................",
    "........................................",
    "........................................",
    "........................................",
    "3333333333333333333333333333333333333...",
    "........................................",
    "........................................",
    "........................................",
    "3333333333333333333333333333333333333333",
    "3..................33..................3",
    "3..................33..................3",
    "3..................33..................3",
    "3..................33..................3",
    "33.................333.................3",
};
// clang-format on
static_assert(kit::gridFits(MAP, WIDTH, HEIGHT, kit::LOAD20));

}  // namespace

void stage41::build()
{
    kit::applyBuild(*this, {.bgm = 3, .background = 2, .startX = 50, .startY = 650,
                            .unitCount = 30, .listPool = canonPool});
    kit::fillTileMap(tileMap, WIDTH, HEIGHT, kit::LOAD20, MAP);
}

// Every cannon fires once every 101 frames; a (50, 150) one 50 frames after
// a (0, 100) one.
void stage41::placeEnemies()
{
    if (spawnCount != 0) return;
    kit::placeAll(*this, {
        {canonPool, 1900, 550, 0, kit::thenAi(0, 100)},
        {canonPool, 1900, 650, 0, kit::thenAi(50, 150)},
        {hariPool, 350, 670},
        {hariPool, 700, 670},
        {hariPool, 1050, 670},
        {hariPool, 1400, 670},
        {hariPool, 1750, 670},
        {canonPool, 0, 450, 1, kit::thenAi(0, 100)},
        {canonPool, 0, 400, 1, kit::thenAi(0, 100)},
        {canonPool, 1900, 50, 0, kit::thenAi(0, 100)},
        {canonPool, 1900, 100, 0, kit::thenAi(0, 100)},
        {canonPool, 1900, 150, 0, kit::thenAi(50, 150)},
        {canonPool, 1900, 200, 0, kit::thenAi(50, 150)},
        {goalPool, 1950, 200, 1},
    });
}

void stage41::script(deer& player)
{
    if (kit::goalTouched(goalPool, player)) kit::setClear(*this, damageTaken == 0);
}
