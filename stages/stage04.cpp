#include "stages/stage04.h"

#include "stages/kit.h"

namespace {

constexpr int STAGE_04 = 4;
constexpr int ROOM_04B = 105;

constexpr int WIDTH = 1000;
constexpr int HEIGHT = 1000;
// The top ledges over an enclosure (walls at columns 1 and 15, floor at row
// 11) and the bottom floor; the door stands on the block of column 19, row 8.
// clang-format off
constexpr const char* MAP_04[] = {
    "....................",
    "....................",
    "....................",
    "....................",
    ".3333....333...33333",
    ".3.............3....",
    ".3.............3....",
    ".3.............3....",
    ".3.............3...3",
    ".3............33....",
    ".3............33....",
    ".3333333333333333...",
    "....................",
    "....................",
    "...................3",
    "....................",
    "....................",
    "33333333333333333333",
    "33333333333333333333",
    "33333333333333333333",
};
// The arrival shaft of column 0 drops into the corridor, whose open end at
// column 19 drops into the hall with its pit and pillar.
constexpr const char* MAP_04B[] = {
    "11..................",
    ".1..................",
    ".1..................",
    ".1..................",
    ".1111111111111111111",
    "....................",
    "....................",
    "....................",
    "..........3.......3.",
    "3333333333333333333.",
    "3333333333333333333.",
    "3...................",
    "3...................",
    "3...................",
    "3...................",
    "3...................",
    "3.......3...........",
    "3333333...3333333333",
    "33333333333333333333",
    "33333333333333333333",
};
// clang-format on
static_assert(kit::gridFits(MAP_04, WIDTH, HEIGHT, kit::LOAD20));
static_assert(kit::gridFits(MAP_04B, WIDTH, HEIGHT, kit::LOAD20));

}  // namespace

// ---- stage04 ---------------------------------------------------------------------

void stage04::build()
{
    kit::applyBuild(*this, {.bgm = 3, .background = 1, .startX = 950, .startY = 150,
                            .doors = {{950, 350, 0, 50, ROOM_04B}},
                            .unitCount = 10, .listPool = nochiPool});
    kit::fillTileMap(tileMap, WIDTH, HEIGHT, kit::LOAD20, MAP_04);
}

void stage04::placeEnemies()
{
    if (spawnCount == 0)
        kit::placeAll(*this, {
            {tintaraPool, 850, 100, 0},
            {tintaraPool, 500, 100, 1},
            {tintaraPool, 100, 100, 0},
            {mimizuPool, 0, 800, 0},
            {mimizuPool, 150, 800, 0},
            {mimizuPool, 550, 800, 0},
            {nochiPool, 500, 500, 1},
            {nochiPool, 650, 500, 1},
            {hariPool, 250, 500, 1},
        });
}

// ---- stage04B --------------------------------------------------------------------

// The door back hangs in the arrival shaft with nothing to stand on at its
// foot: set, but never entered.
void stage04B::build()
{
    kit::applyBuild(*this, {.bgm = 3, .background = 1, .startX = 50, .startY = 50,
                            .doors = {{0, 50, 950, 350, STAGE_04}},
                            .unitCount = 10, .listPool = gaburaPool});
    kit::fillTileMap(tileMap, WIDTH, HEIGHT, kit::LOAD20, MAP_04B);
}

void stage04B::placeEnemies()
{
    if (spawnCount == 0)
        kit::placeAll(*this, {
            {gaburaPool, 350, 400, 1},
            {gaburaPool, 800, 400, 1},
            {gaburaPool, 250, 800, 1},
            {gaburaPool, 600, 800, 0},
            {mimizuPool, 350, 850, 1},
            {goalPool, 50, 800, 1},
        });
}

void stage04B::script(deer& player)
{
    if (kit::goalTouched(goalPool, player)) kit::setClear(*this, damageTaken == 0);
}
