/*
 * Builds a single 2000 by 2000 px room whose start sits at (0, 1700) near the floor. placeEnemies
 * fills the room once: a row of spikes along the floor, a row of platforms at y 100 in the top
 * corridor, crumbling steps up toward the maze's opening, a group of kibaku, and the goal at (50,
 * 100). Touching the goal sets the clear, with the great flag set when no damage was taken, and
 * the clear reward grants the high jump skill.
 */
#include "stages/stage40.h"

#include "player/deer.h"
#include "stages/kit.h"

namespace {

// The 40-character rows under LOAD40 must match these sizes, which the static_assert checks.
constexpr int WIDTH = 2000;
constexpr int HEIGHT = 2000;
// The floor far below, the maze over it closed by row 15 but for the opening
// at column 13, and the corridor of rows 1-2 along the top.
// clang-format off
constexpr const char* MAP[] = {
    "11111111111111111111111111111111111111..",
    "1....................................1..",
    "1....................................1..",
    "1111111111111111111111111111.........1..",
    "...................1.................1..",
    "...................1.................1..",
    "...................1.................1..",
    "...................1.......11111.....1..",
    "...........................1.........1..",
    "................1111111111111........1..",
    "................1...........1..1111111..",
    ".......111111111111111.111111....1......",
    ".......1.....1.......1.1.........1......",
    "....1111.1.11111.111.1.111111.1111......",
    "....1....1.......1...............1......",
    "1111111111111.11111111111111111111111111",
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
    "........................................",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
};
// clang-format on
static_assert(kit::gridFits(MAP, WIDTH, HEIGHT, kit::LOAD40));

// 2000 px over 40 columns gives 50 px, so the loops below place one member per column.
constexpr int CELL = 50;

}  // namespace

void stage40::build()
{
    // placeEnemies makes 79 placements in all (40 spikes, 21 steps, 10 step4, 7 kibaku and the
    // goal), one fewer than this unitCount of 80.
    kit::applyBuild(*this, {.bgm = 3, .background = 2, .startX = 0, .startY = 1700,
                            .unitCount = 80, .listPool = hariPool});
    // A door to stage 20 is written but never counted: nobody can enter it.
    gates[0].set(0, 450, 0, 0, 20);
    kit::fillTileMap(tileMap, WIDTH, HEIGHT, kit::LOAD40, MAP);
}

void stage40::placeEnemies()
{
    // Runs only while nothing has been spawned, so the layout is placed once.
    if (spawnCount != 0) return;
    // The rising row of spikes on the floor, and the second floor of the corridor.
    for (int i = 0; i < 40; ++i) kit::place(*this, {hari5Pool, CELL * i, 1825});
    for (int i = 0; i < 20; ++i) kit::place(*this, {stepPool, CELL * i, 100});
    // Two kibaku share (1450, 300), one with each of the two direction values.
    kit::placeAll(*this, {
        {stepPool, 0, 1750, 0},
        // The crumbling way up to the maze's opening.
        {step4Pool, 50, 1700, 0},
        {step4Pool, 200, 1650, 0},
        {step4Pool, 350, 1550, 0},
        {step4Pool, 500, 1600, 0},
        {step4Pool, 650, 1600, 0},
        {step4Pool, 800, 1600, 0},
        {step4Pool, 800, 1650, 0},
        {step4Pool, 650, 1400, 0},
        {step4Pool, 350, 1200, 0},
        {step4Pool, 650, 950, 0},
        {kibakuPool, 650, 100, 0},
        {kibakuPool, 1000, 700, 0},
        {kibakuPool, 1700, 450, 0},
        {kibakuPool, 1450, 300, 0},
        {kibakuPool, 1450, 300, 1},
        {kibakuPool, 1350, 300, 1},
        {kibakuPool, 1550, 300, 0},
        {goalPool, 50, 100, 1},
    });
}

void stage40::script(deer& player)
{
    // The goal's touch goes straight to setClear, with no talk before it.
    if (kit::goalTouched(goalPool, player)) kit::setClear(*this, damageTaken == 0);
}

void stage40::giveClearReward(deer& player)
{
    // Sets the skill flag after the reward box is opened.
    kit::rewardBox(*this, player, "スキル「ハイジャンプ」を会得した！");
    player.skills[SKILL_HIGH_JUMP] = 1;
}
