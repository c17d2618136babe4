/*
 * Builds stage 63 and decides its clear. build loads the settings and a 20-by-20 tile map.
 * placeEnemies puts all eight shooters down while spawnCount is 0. script sets the clear once the
 * kill count equals the number placed. The two reward methods each add two stars and differ only
 * in their message.
 */
#include "stages/stage63.h"

#include "player/deer.h"
#include "stages/kit.h"

namespace {

// Twenty columns and twenty rows over 1000 pixels give 50-pixel cells, so row 15's solid top lies
// at y 750.
constexpr int WIDTH = 1000;
constexpr int HEIGHT = 1000;
// The ground's top at y 750; three ledges on row 10.
// clang-format off
constexpr const char* MAP[] = {
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....66....66...66...",
    "....................",
    "....................",
    "....................",
    "....................",
    "66666666666666666666",
    "33333333333333333333",
    "33333333333333333333",
    "33333333333333333333",
    "33333333333333333333",
};
// clang-format on
static_assert(kit::gridFits(MAP, WIDTH, HEIGHT, kit::LOAD20));

// Every enemy the stage places.
constexpr int ALL_KILLED = 8;

}  // namespace

void stage63::build()
{
    kit::applyBuild(*this, {.bgm = 3, .background = 1, .startX = 0, .startY = 700,
                            .unitCount = 20, .listPool = laly3Pool});
    kit::fillTileMap(tileMap, WIDTH, HEIGHT, kit::LOAD20, MAP);
}

void stage63::placeEnemies()
{
    // The list holds four laly3 and four akusan4 entries, and their sum, 8, is ALL_KILLED, so
    // adding or removing an entry means changing that constant too.
    if (spawnCount == 0)
        kit::placeAll(*this, {
            {laly3Pool, 300, 350, 1},
            {laly3Pool, 600, 300, 1},
            {laly3Pool, 900, 600, 1},
            {laly3Pool, 600, 600, 0},
            {akusan4Pool, 600, 700, 1},
            {akusan4Pool, 200, 700, 1},
            {akusan4Pool, 800, 700, 1},
            {akusan4Pool, 500, 450, 1},
        });
}

void stage63::script(deer&)
{
    // The second argument is true only when damageTaken is still 0 at the moment of the eighth
    // kill.
    if (killCount == ALL_KILLED) kit::setClear(*this, damageTaken == 0);
}

void stage63::giveClearReward(deer& player)
{
    kit::rewardBox(*this, player, "☆×2をゲット！");
    player.addStars(2);
}

void stage63::giveGreatReward(deer& player)
{
    kit::rewardBox(*this, player, "グレート得点！", "☆×2をゲット！");
    player.addStars(2);
}
