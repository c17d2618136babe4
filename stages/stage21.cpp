#include "stages/stage21.h"

#include "stages/kit.h"

namespace {

constexpr int WIDTH = 2000;
constexpr int HEIGHT = 1000;
// The zigzag of shelves of the left half behind the wall of column 15, the
// wall of column 23, and the way down to the long shelf of row 14 on the
// right.
// clang-format off
constexpr const char* MAP[] = {
    "........................................",
    "........................................",
    ".......3...............3................",
    "..33333333333333.......3................",
    "...............3.......33...............",
    "3..............3.......3................",
    "...............3.......3..3.............",
    "...............3.......3................",
    "33333..........3.......33333............",
    "...............3.......3....3...........",
    "...............3.......3.....3333.......",
    "......33333....3.......3..........3.....",
    "...........3...3.......3............3...",
    "...............3.......3................",
    "..333333333333.3.......3333333333333333.",
    "...............3.......3................",
    "3..............3.......3................",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
};
// clang-format on
static_assert(kit::gridFits(MAP, WIDTH, HEIGHT, kit::LOAD20));

constexpr int SPIKE_Y = 825;
constexpr int CELL = 50;

}  // namespace

void stage21::build()
{
    kit::applyBuild(*this, {.bgm = 3, .background = 2, .startX = 0, .startY = 750,
                            .unitCount = 60, .listPool = hariPool});
    kit::fillTileMap(tileMap, WIDTH, HEIGHT, kit::LOAD20, MAP);
}

void stage21::placeEnemies()
{
    if (spawnCount != 0) return;
    for (int i = 0; i < 40; ++i) kit::place(*this, {hariPool, CELL * i, SPIKE_Y});
    kit::placeAll(*this, {
        // The lower shelves of the left half, then its top shelf.
        {akusanPool, 50, 350},
        {akusanPool, 250, 650},
        {lalyPool, 300, 650},
        {lalyPool, 350, 500},
        {lalyPool, 0, 350},
        {akusanPool, 100, 100},
        {lalyPool, 300, 100},
        {lalyPool, 200, 100},
        {akusanPool, 500, 100},
        {lalyPool, 550, 100},
        // Over to the second wall, a ball on top of it, and the long shelf.
        {step2Pool, 800, 150, 1},
        {lalyPool, 1150, 50},
        {lalyPool, 1300, 650},
        {lalyPool, 1450, 650},
        {lalyPool, 1600, 650},
        {lalyPool, 1750, 650},
        {lalyPool, 1900, 650},
        {goalPool, 1200, 650},
    });
}

void stage21::script(deer& player)
{
    if (kit::goalTouched(goalPool, player)) kit::setClear(*this, damageTaken == 0);
}
