#include "stages/stage20.h"

#include "stages/kit.h"

namespace {

constexpr int ROOM_20B = 101;

constexpr int WIDTH_20 = 650;
constexpr int WIDTH_20B = 2000;
constexpr int HEIGHT = 1000;
// The spiked floor with the one safe block at column 6, and the ledge of the
// door at the top-left corner.
// clang-format off
constexpr const char* MAP_20[] = {
    ".............",
    "3............",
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
    ".............",
    ".............",
    ".............",
    ".............",
    "......3......",
    "3333333333333",
    "3333333333333",
    "3333333333333",
};
// The goal's block at the top-left, the arrival block at column 0 of row 13,
// stepping stones in rows 12-13 and the block in the climb at the right end.
constexpr const char* MAP_20B[] = {
    "........................................",
    "........................................",
    "........................................",
    "3....................................3..",
    ".....................................3..",
    "........................................",
    "........................................",
    "........................................",
    "........................................",
    "........................................",
    "........................................",
    "........................................",
    "............3.......3....3...3..........",
    "3...........3....................3......",
    "........................................",
    "........................................",
    "........................................",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
};
// clang-format on
static_assert(kit::gridFits(MAP_20, WIDTH_20, HEIGHT, kit::LOAD20));
static_assert(kit::gridFits(MAP_20B, WIDTH_20B, HEIGHT, kit::LOAD20));

constexpr int SPIKE_Y = 825;  // a spike standing on the floor of row 17
constexpr int CELL = 50;

}  // namespace

// ---- stage20 ---------------------------------------------------------------------

void stage20::build()
{
    kit::applyBuild(*this, {.bgm = 3, .background = 2, .startX = 300, .startY = 750,
                            .doors = {{0, 0, 0, 600, ROOM_20B}},
                            .unitCount = 30, .listPool = hariPool});
    kit::fillTileMap(tileMap, WIDTH_20, HEIGHT, kit::LOAD20, MAP_20);
}

void stage20::placeEnemies()
{
    if (spawnCount != 0) return;
    // Spikes on both sides of the start block, x 300 left free.
    for (int i = 0; i < 6; ++i) kit::place(*this, {hariPool, CELL * i, SPIKE_Y});
    for (int i = 0; i < 6; ++i) kit::place(*this, {hariPool, 350 + CELL * i, SPIKE_Y});
    kit::placeAll(*this, {
        {step4Pool, 400, 700},
        {step4Pool, 500, 600},
        {step4Pool, 600, 500},
        {step2Pool, 0, 400, 1},
    });
    // The crumbling stair up to the door's ledge, rising to the left.
    for (int i = 0; i < 6; ++i) kit::place(*this, {step4Pool, 550 - 100 * i, 300 - CELL * i});
}

// The goal lies in the room beyond the door.
void stage20::script(deer&) {}

// ---- stage20B --------------------------------------------------------------------

void stage20B::build()
{
    kit::applyBuild(*this, {.bgm = 3, .background = 2, .startX = 0, .startY = 600,
                            .unitCount = 60, .listPool = hariPool});
    kit::fillTileMap(tileMap, WIDTH_20B, HEIGHT, kit::LOAD20, MAP_20B);
}

void stage20B::placeEnemies()
{
    if (spawnCount != 0) return;
    for (int i = 0; i < 40; ++i) kit::place(*this, {hariPool, CELL * i, SPIKE_Y});
    // The middle one has no block under it and drops to the floor.
    kit::placeAll(*this, {
        {hariPool, 1000, 575},
        {hariPool, 1350, 575},
        {hariPool, 1450, 575},
        {step5Pool, 250, 650, 0},
        {step5Pool, 700, 650, 0},
        {step4Pool, 1800, 650, 0},
        {step4Pool, 1900, 550, 0},
        {step4Pool, 1850, 450, 0},
        {step4Pool, 1950, 350, 0},
        {step4Pool, 1850, 300, 0},
        {step4Pool, 1900, 300, 0},
        {step4Pool, 1950, 200, 0},
        {step5Pool, 1700, 200, 0},
        {goalPool, 0, 100, 1},
    });
}

void stage20B::script(deer& player)
{
    if (kit::goalTouched(goalPool, player)) kit::setClear(*this, damageTaken == 0);
}
