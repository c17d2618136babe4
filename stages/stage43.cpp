#include "stages/stage43.h"

#include "engine/frame_counter.h"
#include "platform/platform.h"
#include "stages/kit.h"

namespace {

constexpr int ROOM_43B = 104;

constexpr int WIDTH_43 = 1000;
constexpr int WIDTH_43B = 2000;
constexpr int HEIGHT = 1000;
// The dip at the start, two stepped hills, the ledge at the right edge, and
// the ledges leading back left to the door's ledge of row 3.
// clang-format off
constexpr const char* MAP_43[] = {
    "....................",
    "....................",
    "....................",
    "33333...............",
    ".................3..",
    "........3333......3.",
    "....................",
    ".................333",
    "....................",
    "....................",
    "............333.....",
    "............333.....",
    "....3333....3333....",
    "...33333....33333...",
    "...33333333333333333",
    "33333333333333333333",
    "33333333333333333333",
    "33333333333333333333",
    "33333333333333333333",
    "33333333333333333333",
};
// The long road under open sky with short ledges over its left part; rows
// 15-19 are closed off under the floor.
constexpr const char* MAP_43B[] = {
    "........................................",
    "........................................",
    "........................................",
    "........................................",
    "........................................",
    "........................................",
    "........................................",
    "........................................",
    "........................................",
    "........................................",
    "333...333...33......333....33...33......",
    "....3.....3.....3.......................",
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
static_assert(kit::gridFits(MAP_43, WIDTH_43, HEIGHT, kit::LOAD20));
static_assert(kit::gridFits(MAP_43B, WIDTH_43B, HEIGHT, kit::LOAD20));

constexpr int BOMB_PERIOD = 15;   // frames of the global counter between bombs
constexpr int BOMB_MAX_X = 1950;

}  // namespace

// ---- stage43 ---------------------------------------------------------------------

void stage43::build()
{
    kit::applyBuild(*this, {.bgm = 3, .background = 1, .startX = 0, .startY = 700,
                            .doors = {{0, 100, 0, 650, ROOM_43B}},
                            .unitCount = 20, .listPool = kibakuPool});
    kit::fillTileMap(tileMap, WIDTH_43, HEIGHT, kit::LOAD20, MAP_43);
}

void stage43::placeEnemies()
{
    if (spawnCount != 0) return;
    // Two bombs on one spot walk off in opposite directions.
    kit::placeAll(*this, {
        {kibakuPool, 150, 600, 1},
        {kibakuPool, 200, 550, 1},
        {kibakuPool, 300, 550, 0},
        {kibakuPool, 300, 550, 1},
        {kibakuPool, 350, 550, 0},
        {kibakuPool, 600, 450, 1},
        {kibakuPool, 700, 450, 0},
        {kibakuPool, 850, 300, 1},
        {kibakuPool, 950, 300, 0},
        {kibakuPool, 0, 100, 0},
        {kibakuPool, 900, 200, 1},
    });
    for (int facing : {0, 1})
        for (int x : {400, 475, 550}) kit::place(*this, {kibakuPool, x, 200, facing});
}

// ---- stage43B --------------------------------------------------------------------

void stage43B::build()
{
    kit::applyBuild(*this, {.bgm = 3, .background = 1, .startX = 50, .startY = 50,
                            .unitCount = 15, .listPool = bombPool});
    kit::fillTileMap(tileMap, WIDTH_43B, HEIGHT, kit::LOAD20, MAP_43B);
}

void stage43B::placeEnemies()
{
    if (spawnCount == 0)
        kit::placeAll(*this, {
            {nochiPool, 300, 0, 0},
            {goalPool, 1950, 650, 1},
            {nochiPool, 500, 0, 0},
        });
    // The bombs follow the global counter, which runs on through the door;
    // with the list full a bomb is simply not dropped.
    if (frameCounter % BOMB_PERIOD == 0) {
        const int facing = sysRand(1);
        const int x = sysRand(BOMB_MAX_X);
        kit::place(*this, {bombPool, x, 0, facing});
    }
}

void stage43B::script(deer& player)
{
    if (kit::goalTouched(goalPool, player)) kit::setClear(*this, damageTaken == 0);
}
