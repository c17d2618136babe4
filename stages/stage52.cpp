#include "stages/stage52.h"

#include "stages/kit.h"

namespace {

constexpr int WIDTH = 2000;
constexpr int HEIGHT = 2000;
// The chimney at the top left (walls of columns 4 and 7 under the cap of
// row 1, the left wall open at rows 19-20 toward the start ledge), the small
// shaft left of it, the bar of row 19 over the maze of two loops, the open
// right edge, the floor of rows 37-39.
// clang-format off
constexpr const char* MAP[] = {
    "........................................",
    ".....11.................................",
    "....1..1................................",
    "....1..1................................",
    "....1..1................................",
    "....1..1................................",
    "....1..1................................",
    "....1..1................................",
    "....1..1................................",
    "....1..1................................",
    "....1..1................................",
    "....1..1................................",
    ".1111..1................................",
    ".1..1..1................................",
    ".1..1..1................................",
    ".1..1..1................................",
    ".1..1..1................................",
    ".1..1..1................................",
    "11..1..1................................",
    ".......1111111111111111111111111........",
    ".......1....1.1................1........",
    "11111..1....1.1111111..111111111........",
    "....1..1....1.......1..1.......1........",
    "....1..1....1.......1..1.......1........",
    "....1..1....1..111........111..1........",
    "....1..1....1..1.1........1.1..1........",
    "....1..1....1..1.1..1..1..1.1...11......",
    "....1..1....1..1.1..1..1..1.1....1......",
    "11111..111111..1.1..1..1..1.1..1.1......",
    "............1..1.1..1..1..1.1..1.1......",
    ".1111..1111.1..111..1..1..111..1.11111..",
    ".1...11...1.1.......1..1.......1.....1..",
    ".1........1.1.......1..1.......1.....1..",
    ".1........1.111111111..111111111111..1..",
    ".1........1.1.........1...........1.....",
    ".111111111111.............111111111.....",
    "...............111.11111..1.............",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
};
// clang-format on
static_assert(kit::gridFits(MAP, WIDTH, HEIGHT, kit::LOAD40));

// Circling spikes start along their side of a loop: 1 down, 2 left, 3 up
// (0, right, is what the placement leaves).
constexpr kit::Then DOWN = kit::thenAi(1, 0);
constexpr kit::Then LEFT = kit::thenAi(2, 0);
constexpr kit::Then UP = kit::thenAi(3, 0);
// Cannons: the first shot in update aiB + 1, then every aiB - aiA + 1.
constexpr kit::Then EDGE_LOW = kit::thenAi(0, 100);
constexpr kit::Then EDGE_HIGH = kit::thenAi(50, 150);
constexpr kit::Then TOWER_LOW = kit::thenAi(100, 300);
constexpr kit::Then TOWER_HIGH = kit::thenAi(0, 200);

}  // namespace

void stage52::build()
{
    kit::applyBuild(*this, {.bgm = 13, .background = 4, .startX = 0, .startY = 1000,
                            .unitCount = 80, .listPool = hariPool});
    kit::fillTileMap(tileMap, WIDTH, HEIGHT, kit::LOAD40, MAP);
}

void stage52::placeEnemies()
{
    if (spawnCount != 0) return;
    // clang-format off
    kit::placeAll(*this, {
        // The small shaft's two platforms, then the chimney's ladder.
        {stepPool, 100, 850, 0}, {stepPool, 150, 850, 0}, {stepPool, 100, 750, 0}, {stepPool, 150, 750, 0},
        {stepPool, 250, 850, 0}, {stepPool, 300, 850, 0}, {stepPool, 250, 750, 0}, {stepPool, 300, 750, 0},
        {stepPool, 250, 650, 0}, {stepPool, 300, 650, 0}, {stepPool, 250, 550, 0}, {stepPool, 300, 550, 0},
        {stepPool, 250, 450, 0}, {stepPool, 300, 450, 0}, {stepPool, 250, 350, 0}, {stepPool, 300, 350, 0},
        {stepPool, 250, 250, 0}, {stepPool, 300, 250, 0},
        {hari7Pool, 100, 650, 1},
        {hari7Pool, 250, 100, 1},
        {hariPool, 550, 1700, 1},
        {hariPool, 250, 1500, 1},
        {hariPool, 300, 1500, 1},
        {hari7Pool, 0, 850, 1},
        {hari8Pool, 700, 1700, 1},
        {hari9Pool, 1250, 1700, 1},
        // The shaft between the loops.
        {stepPool, 1050, 1550, 0}, {stepPool, 1100, 1550, 0}, {stepPool, 1050, 1350, 0}, {stepPool, 1100, 1350, 0},
        // The first loop's four.
        {hari8Pool, 650, 1100, 1},
        {hari8Pool, 900, 1100, 1, DOWN},
        {hari8Pool, 900, 1550, 1, LEFT},
        {hari8Pool, 650, 1550, 1, UP},
        {stepPool, 650, 1500, 0}, {stepPool, 700, 1500, 0}, {stepPool, 650, 1300, 0}, {stepPool, 700, 1300, 0},
        // The second loop's four.
        {hari8Pool, 1200, 1100, 1},
        {hari8Pool, 1450, 1200, 1, DOWN},
        {hari8Pool, 1450, 1550, 1, LEFT},
        {hari8Pool, 1200, 1450, 1, UP},
        {hari9Pool, 950, 1000, 1},
        {hari9Pool, 1500, 1000, 1},
        {stepPool, 1050, 1150, 0}, {stepPool, 1100, 1150, 0},
        {step4Pool, 1950, 1750, 0},
        {step4Pool, 1900, 1550, 0},
        {step4Pool, 1700, 1100, 0},
        // The right edge's two, firing left.
        {canonPool, 1950, 1400, 0, EDGE_LOW},
        {canonPool, 1950, 1050, 0, EDGE_HIGH},
        // The tower on the bar, firing right.
        {canonPool, 400, 900, 1, TOWER_LOW}, {canonPool, 400, 850, 1, TOWER_LOW},
        {canonPool, 400, 800, 1, TOWER_LOW}, {canonPool, 400, 750, 1, TOWER_LOW},
        {canonPool, 400, 700, 1, TOWER_HIGH}, {canonPool, 400, 650, 1, TOWER_HIGH},
        {canonPool, 400, 600, 1, TOWER_HIGH}, {canonPool, 400, 550, 1, TOWER_HIGH},
        {stepPool, 400, 350, 0},
        {goalPool, 250, 0, 0},
    });
    // clang-format on
}

void stage52::script(deer& player)
{
    if (kit::goalTouched(goalPool, player)) kit::setClear(*this, damageTaken == 0);
}
