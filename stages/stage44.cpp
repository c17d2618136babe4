#include "stages/stage44.h"

#include "stages/kit.h"

namespace {

constexpr int ROOM_44B = 106;
constexpr int ROOM_44C = 136;

constexpr int WIDTH = 2000;
constexpr int HEIGHT = 1000;
// The floor under a hollow arch of two-cell steps, a block at its right.
// clang-format off
constexpr const char* MAP_44[] = {
    "........................................",
    "........................................",
    "........................................",
    "........................................",
    "........................................",
    "........................................",
    ".....................11.................",
    "...................11..11...............",
    ".................11......11.............",
    "...............11..........11...........",
    ".............11..............11........1",
    "...........11..................11.......",
    ".........11......................11.....",
    ".......11..........................11...",
    ".....11.................................",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
};
// Three small hollow arches on the floor; in the top-right corner a shaft,
// open below, whose blocks lead up to the door.
constexpr const char* MAP_44B[] = {
    "..................................111111",
    "..................................1.....",
    "....3.............................1.....",
    "..................................1....3",
    "..................................1.....",
    "..................................1.....",
    "..................................1.3...",
    "..................................1.....",
    "..................................1.....",
    "..................................1....3",
    "........................................",
    "........................................",
    ".........11..........11..........11.....",
    ".......11..11......11..11......11..11...",
    ".....11......11..11......11..11......11.",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
};
// Single blocks and two bars over a floor covered with spikes; the goal's
// block at the right edge. Rows 15-19 are solid.
constexpr const char* MAP_44C[] = {
    "........................................",
    "........................................",
    "........................................",
    "........................................",
    "........................................",
    ".......................................3",
    "........................3...............",
    "......3..3......3..3..3...3..3..3....3..",
    "............3...3333.........3333.......",
    "....3..............................3....",
    "........................................",
    "..3.....................................",
    "........................................",
    "3.......................................",
    "........................................",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
};
// clang-format on
static_assert(kit::gridFits(MAP_44, WIDTH, HEIGHT, kit::LOAD20));
static_assert(kit::gridFits(MAP_44B, WIDTH, HEIGHT, kit::LOAD20));
static_assert(kit::gridFits(MAP_44C, WIDTH, HEIGHT, kit::LOAD20));

// Every enemy of the three rooms (9, 9 and 10): the kill count carried
// through both doors reaches it only when none was left behind.
constexpr int ALL_KILLS = 28;
constexpr int CELL = 50;

}  // namespace

// ---- stage44 ---------------------------------------------------------------------

void stage44::build()
{
    kit::applyBuild(*this, {.bgm = 3, .background = 1, .startX = 0, .startY = 700,
                            .doors = {{450, 700, 0, 650, ROOM_44B}},
                            .unitCount = 20, .listPool = torisuPool});
    kit::fillTileMap(tileMap, WIDTH, HEIGHT, kit::LOAD20, MAP_44);
}

void stage44::placeEnemies()
{
    if (spawnCount != 0) return;
    for (int x : {300, 600, 900, 1200, 1500, 1800}) kit::place(*this, {torisuPool, x, 200});
    for (int x : {600, 1200, 1800}) kit::place(*this, {mimizuPool, x, 700});
}

// ---- stage44B --------------------------------------------------------------------

void stage44B::build()
{
    kit::applyBuild(*this, {.bgm = 3, .background = 1, .startX = 0, .startY = 700,
                            .doors = {{1950, 100, 0, 620, ROOM_44C}},
                            .unitCount = 20, .listPool = torisuPool});
    kit::fillTileMap(tileMap, WIDTH, HEIGHT, kit::LOAD20, MAP_44B);
}

void stage44B::placeEnemies()
{
    if (spawnCount != 0) return;
    for (int x : {300, 600, 900, 1200, 1500, 1800}) kit::place(*this, {torisuPool, x, 300});
    kit::placeAll(*this, {
        {mimizuPool, 500, 700},
        {mimizuPool, 950, 700},
        {nochiPool, 1600, 700},
    });
}

void stage44B::script(deer&) {}

// ---- stage44C --------------------------------------------------------------------

void stage44C::build()
{
    kit::applyBuild(*this, {.bgm = 3, .background = 1, .startX = 0, .startY = 700,
                            .unitCount = 80, .listPool = torisuPool});
    // Counted but never written: gate 0 stays inert, so the goal is the
    // room's only way out.
    gateCount = 1;
    kit::fillTileMap(tileMap, WIDTH, HEIGHT, kit::LOAD20, MAP_44C);
}

void stage44C::placeEnemies()
{
    if (spawnCount != 0) return;
    // The spikes rest on the floor from end to end.
    for (int i = 0; i < 40; ++i) kit::place(*this, {hariPool, CELL * i, 725});
    // Walkers on single blocks, worms on the two bars.
    kit::placeAll(*this, {
        {nochiPool, 100, 500},
        {nochiPool, 200, 400},
        {nochiPool, 300, 300},
        {nochiPool, 450, 300},
        {torisuPool, 300, 100},
        {torisuPool, 1500, 300},
        {mimizuPool, 850, 350},
        {mimizuPool, 1500, 350},
        {nochiPool, 1300, 300},
        {nochiPool, 1850, 300},
        {goalPool, 1950, 200},
    });
}

void stage44C::script(deer& player)
{
    if (kit::goalTouched(goalPool, player)) kit::setClear(*this, killCount >= ALL_KILLS);
}
