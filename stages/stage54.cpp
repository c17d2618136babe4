#include "stages/stage54.h"

#include "stages/kit.h"

namespace {

constexpr int WIDTH = 2000;
constexpr int HEIGHT = 1000;
// The upper hall over the floor of row 9, which stops short of the right
// edge; the drop at column 39 into the lower hall, whose floor has a pit and
// whose right end is walled off.
// clang-format off
constexpr const char* MAP[] = {
    "3333333333..............................",
    ".........3...............11.............",
    ".........3.................1............",
    ".........3............1.....1...1......1",
    ".........3......................11111111",
    "3..333...3..............................",
    "....33.......3..3.......................",
    "....33.......3333.......................",
    "....33..................................",
    "3333333333333333333333333333333333333...",
    "3..............................3........",
    "3..............................3.......3",
    "3..............................3..333333",
    "3..............................3.......3",
    "3..............................333333..3",
    "3......................................3",
    "3................3........3............3",
    "333333333333333333333333333..33333333333",
    "333333333333333333333333333..33333333333",
    "3333333333333333333333333333333333333333",
};
// clang-format on
static_assert(kit::gridFits(MAP, WIDTH, HEIGHT, kit::LOAD20));

constexpr int CELL = 50;

}  // namespace

void stage54::build()
{
    kit::applyBuild(*this, {.bgm = 3, .background = 2, .startX = 0, .startY = 200,
                            .unitCount = 140, .listPool = stepnochiPool});
    kit::fillTileMap(tileMap, WIDTH, HEIGHT, kit::LOAD20, MAP);
}

void stage54::placeEnemies()
{
    if (spawnCount != 0) return;
    kit::placeAll(*this, {
        {mimizuPool, 700, 300, 0},
        {mimizuPool, 1700, 150, 0},
    });
    // The upper floor's spikes, left of the pillar and from x 300 on; the
    // lower floor's from x 50.
    for (int x = 0; x <= 150; x += CELL) kit::place(*this, {hariPool, x, 400});
    for (int x = 300; x <= 1800; x += CELL) kit::place(*this, {hariPool, x, 400});
    for (int x = 50; x <= 1900; x += CELL) kit::place(*this, {hariPool, x, 750});
    // Moving spikes: facing 1 starts down, facing 0 up.
    kit::placeAll(*this, {
        {hari6Pool, 1100, 300, 1},
        {hari6Pool, 1100, 400, 0},
        {hari6Pool, 1250, 300, 1},
        {hari6Pool, 1300, 300, 1},
        {hari6Pool, 1350, 300, 1},
        {hari6Pool, 1400, 300, 1},
        {hari6Pool, 1250, 400, 0},
        {hari6Pool, 1300, 400, 0},
        {hari6Pool, 1350, 400, 0},
        {hari6Pool, 1550, 300, 1},
        {hari6Pool, 1750, 300, 1},
        {hari7Pool, 1850, 450},
        {hari7Pool, 1900, 450},
        {hari7Pool, 1350, 850},
        {hari7Pool, 1400, 850},
    });
    // Spike walls.
    for (int y : {700, 750, 800}) kit::place(*this, {hari7Pool, 1100, y});
    for (int y : {700, 750, 800}) kit::place(*this, {hari7Pool, 700, y});
    for (int y : {500, 550, 600}) kit::place(*this, {hari7Pool, 600, y});
    for (int y : {600, 650, 700, 750, 800}) kit::place(*this, {hari7Pool, 250, y});
    kit::placeAll(*this, {
        {stepnochiPool, 250, 200, 0},
        {stepnochiPool, 1150, 500, 0},
        {stepnochiPool, 500, 500, 0},
        {goalPool, 50, 750, 0},
    });
}

void stage54::script(deer& player)
{
    if (kit::goalTouched(goalPool, player)) kit::setClear(*this, damageTaken == 0);
}
