/*
 * Builds the sky climb on a 40 by 40 grid and fills it on the first placement with spikes,
 * footholds, balls and the goal. The script clears the stage when the goal is touched and grants
 * the great only if every ball has been killed by then. Both the clear and the great give two
 * stars.
 */
#include "stages/stage73.h"

#include "player/deer.h"
#include "stages/kit.h"

namespace {

// With 40 columns and 40 rows on LOAD40, each cell is 50 units: 40 × 50 = 2000 in both directions.
constexpr int WIDTH = 2000;
constexpr int HEIGHT = 2000;
// clang-format off
// The sky's ten spiked blocks under the ceiling; the slab of row 15, open
// at the right edge; the maze of the lower half with its walls at columns
// 15, 18 and 30 and the shaft beside the last; the spiked floor of rows 37-39.
constexpr const char* MAP[] = {
    "1111111111111111111111111111111111111111",
    "........................................",
    "........................................",
    "........................................",
    "........................................",
    "........................................",
    "........................................",
    "........................................",
    "..1...............1...............1.....",
    "........................................",
    "......1.......1.......1.......1.......1.",
    "........................................",
    "..........1...............1.............",
    "........................................",
    "........................................",
    "11111111111111111111111111111111111111..",
    "1111111111111111111.............111..1..",
    "1111111111111111111.............11......",
    "..................1.............11......",
    "..................1.............111..111",
    "..................1...........1.111..111",
    "...............1..1...........1.1....111",
    "...............1..1...........1.111..111",
    "...............1..1...........1.111..111",
    "...............1..1...........1.111..111",
    "...............1..1...........1.111....1",
    "...............1..1...........1.111..111",
    "...............1..1...........1.111..111",
    "...............1..1...........1.1.......",
    "...............1..............1.1.......",
    "...............1..............1.111..1..",
    "...............1..............1.111111..",
    "...............1..............1.........",
    "...............1..............1.........",
    "...............1..............1.........",
    "...............1..............1.........",
    "........................................",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
};
// clang-format on
static_assert(kit::gridFits(MAP, WIDTH, HEIGHT, kit::LOAD40));

// The ten balls are the stage's only killable enemies.
constexpr int ALL_KILLED = 10;

}  // namespace

void stage73::build()
{
    // Every pool holds POOL (110) members. The largest count placed in one pool is hariPool's 61:
    // 40 on the floor, 11 on the slab and 10 in the sky.
    kit::applyBuild(*this, {.bgm = 3, .background = 1, .startX = 0, .startY = 1700,
                            .unitCount = POOL, .listPool = hariPool});
    kit::fillTileMap(tileMap, WIDTH, HEIGHT, kit::LOAD40, MAP);
}

void stage73::placeEnemies()
{
    if (spawnCount != 0) return;
    // i runs from 0 to 39, so 40 spikes stand at x 0, 50, … 1950. That covers the full 2000 width,
    // at y 1825, just above the top of the spiked rows at 37 × 50 = 1850.
    for (int i = 0; i <= 39; ++i) kit::place(*this, {hariPool, 50 * i, 1825, 1});  // the floor
    // i runs from 0 to 10, giving 11 spikes at x 0, 150, … 1500, at y 725. The slab's top is at 15
    // × 50 = 750, and no spike is placed near the gap at its right edge.
    for (int i = 0; i <= 10; ++i) kit::place(*this, {hariPool, 150 * i, 725, 1});   // the slab
    kit::placeAll(*this, {                                                          // the sky's blocks
        {hariPool, 100, 375, 1},
        {hariPool, 300, 475, 1},
        {hariPool, 500, 575, 1},
        {hariPool, 700, 475, 1},
        {hariPool, 900, 375, 1},
        {hariPool, 1100, 475, 1},
        {hariPool, 1300, 575, 1},
        {hariPool, 1500, 475, 1},
        {hariPool, 1700, 375, 1},
        {hariPool, 1900, 475, 1},
        {stepPool, 0, 1750, 0},
        {step5Pool, 700, 450, 0},
        {step5Pool, 0, 550, 0},
        {step5Pool, 1400, 650, 0},
        {step4Pool, 500, 1600, 0},
        {step4Pool, 650, 1300, 0},
        {stepPool, 1050, 1450, 0},
        {step4Pool, 1200, 1250, 0},
        {step4Pool, 1400, 1000, 0},
    });
    // y runs 1000, 1100, … 1700, which places 8 rungs at x 1550.
    for (int y = 1000; y <= 1700; y += 100) kit::place(*this, {step4Pool, 1550, y, 0});  // the shaft's ladder
    kit::placeAll(*this, {
        {step4Pool, 1650, 1700, 0},
        {step4Pool, 1750, 1700, 0},
        {stepPool, 1850, 1700, 0},
        {hari8Pool, 1750, 800, 1},
        {ballPool, 0, 1500, 1},
        {ballPool, 650, 1550, 1},
        {ballPool, 450, 1200, 1},
        {ballPool, 1200, 900, 1},
        {ballPool, 1900, 1250, 1},
        {ballPool, 1650, 1050, 1},
    });
    // These four balls at y 300 follow the six placed above, making ten in ballPool. That matches
    // ALL_KILLED, so every ball must fall for the great.
    for (int x : {300, 700, 1100, 1500}) kit::place(*this, {ballPool, x, 300, 1});
    kit::place(*this, {goalPool, 50, 300, 1});
}

// The great goal is judged at the touch only.
void stage73::script(deer& player)
{
    // The test is killCount >= ALL_KILLED rather than ==, so any count of 10 or more at the touch
    // gives the great.
    if (kit::goalTouched(goalPool, player)) kit::setClear(*this, killCount >= ALL_KILLED);
}

void stage73::giveClearReward(deer& player)
{
    // The clear reward and the great reward each add two stars.
    kit::rewardBox(*this, player, "☆×2をゲット！");
    player.addStars(2);
}

void stage73::giveGreatReward(deer& player)
{
    kit::rewardBox(*this, player, "グレート得点！", "☆×2をゲット！");
    player.addStars(2);
}
