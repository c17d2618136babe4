#include "stages/stage71.h"

#include "player/deer.h"
#include "stages/kit.h"

namespace {

constexpr int ROOM_71B = 110;

constexpr int WIDTH = 2000;
constexpr int HEIGHT = 1000;
// clang-format off
// The ground floor of row 15; the upper floor of row 9 to column 31 with its
// posts at columns 10 and 24; the block of row 10 beside the platforms of
// the climb at the right end.
constexpr const char* MAP_71[] = {
    "........................................",
    "........................................",
    "........................................",
    "........................................",
    "........................................",
    "........................................",
    "........................................",
    "..........6.............6...............",
    "..........6.............6...............",
    "66666666666666666666666666666666........",
    "................................6666....",
    "........................................",
    "........................................",
    "........................................",
    "........................................",
    "6666666666666666666666666666666666666666",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
};
// The block of columns 7-12 up to the middle floor of row 9; the top floor
// of row 4, reached only over the wall of column 3 from the ladder left of it.
constexpr const char* MAP_71B[] = {
    "........................................",
    "........................................",
    "...6....................................",
    "...6....................................",
    "...6666666666666666666666666666666666666",
    "...6....................................",
    "...6....................................",
    "...6...........................6........",
    "...6...........................6........",
    "...6...6666666666666666666666666........",
    "...6...666666...................66666...",
    "...6...666666...........................",
    ".......666666...........................",
    ".......666666...........................",
    ".......666666...........................",
    "6666666666666666666666666666666666666666",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
};
// clang-format on
static_assert(kit::gridFits(MAP_71, WIDTH, HEIGHT, kit::LOAD20));
static_assert(kit::gridFits(MAP_71B, WIDTH, HEIGHT, kit::LOAD20));

// Every killable enemy of both rooms: 8 in each.
constexpr int ALL_KILLED = 16;

}  // namespace

// ---- stage71 ---------------------------------------------------------------------

void stage71::build()
{
    kit::applyBuild(*this, {.bgm = 3, .background = 1, .startX = 0, .startY = 700,
                            .doors = {{0, 400, 650, 700, ROOM_71B}},
                            .unitCount = 20, .listPool = laly3Pool});
    kit::fillTileMap(tileMap, WIDTH, HEIGHT, kit::LOAD20, MAP_71);
}

void stage71::placeEnemies()
{
    if (spawnCount != 0) return;
    for (int x : {1800, 1850, 1900, 1950}) kit::place(*this, {stepPool, x, 500, 1});
    kit::placeAll(*this, {
        {laly3Pool, 300, 350, 1},
        {laly3Pool, 600, 300, 1},
        {laly3Pool, 900, 250, 1},
        {laly3Pool, 1600, 250, 0},
        {laly3Pool, 1800, 250, 0},
        {akusan4Pool, 600, 700, 1},
        {akusan4Pool, 1200, 700, 1},
        {akusan4Pool, 1800, 700, 1},
    });
}

// ---- stage71B --------------------------------------------------------------------

void stage71B::build()
{
    kit::applyBuild(*this, {.bgm = 3, .background = 1, .startX = 400, .startY = 700,
                            .unitCount = 30, .listPool = laly3Pool});
    kit::fillTileMap(tileMap, WIDTH, HEIGHT, kit::LOAD20, MAP_71B);
}

void stage71B::placeEnemies()
{
    if (spawnCount != 0) return;
    for (int x : {1850, 1900, 1950}) kit::place(*this, {stepPool, x, 500, 1});
    kit::placeAll(*this, {
        {akusan4Pool, 800, 700, 1},
        {akusan4Pool, 1800, 700, 1},
        {nukenukePool, 1800, 250, 0},
        {akusan4Pool, 500, 400, 1},
        {nukenukePool, 0, 600, 0},
    });
    // The bridge between the wall and the block, then the ladder's three
    // rungs in the pocket left of the wall.
    for (int x : {200, 250, 300}) kit::place(*this, {step4Pool, x, 550, 0});
    for (int y : {550, 350, 200})
        for (int x : {0, 50, 100}) kit::place(*this, {step4Pool, x, y, 0});
    kit::placeAll(*this, {
        {nukenukePool, 200, 50, 0},
        {nukenukePool, 1950, 50, 1},
        {laly3Pool, 1000, 350, 1},
        {goalPool, 1950, 150, 1},
    });
}

// The great goal is judged at the touch only.
void stage71B::script(deer& player)
{
    if (kit::goalTouched(goalPool, player)) kit::setClear(*this, killCount >= ALL_KILLED);
}

void stage71B::giveGreatReward(deer& player)
{
    kit::rewardBox(*this, player, "グレート得点！", "☆×2をゲット！");
    player.addStars(2);
}
