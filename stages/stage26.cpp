/*
 * Sets up a single-screen stage whose map is the grid below and whose enemies come in four waves
 * from three pools. build fills the stage settings and tile map once. placeEnemies uses spawnCount
 * and kit::waveDue to pick the next wave. script watches killCount for the clear and passes
 * whether any damage was taken, so the great reward can follow.
 */
#include "stages/stage26.h"

#include "player/deer.h"
#include "stages/kit.h"

namespace {

// With 20 columns and 20 rows over 1000 by 1000 pixels, each tile is 50 pixels square.
constexpr int WIDTH = 1000;
constexpr int HEIGHT = 1000;
// One flat floor with its top at y 450; a sealed pocket in the ground.
// clang-format off
constexpr const char* ARENA[] = {
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "33333333333333333333",
    "33333333333333333333",
    "33333333333333333333",
    "33333333333333333333",
    "33333333333333333333",
    "33333333333333333333",
    "33333333333333333333",
    "3.......3...........",
    "3333333...3333333333",
    "33333333333333333333",
    "33333333333333333333",
};
// clang-format on
static_assert(kit::gridFits(ARENA, WIDTH, HEIGHT, kit::LOAD20));

// Two, two, two and three enemies across the four waves make 9 in all.
constexpr int ALL_KILLED = 9;

}  // namespace

void stage26::build()
{
    kit::applyBuild(*this, {.bgm = 2, .background = 1, .startX = 500, .startY = 400,
                            .unitCount = 6, .listPool = paperPool});
    kit::fillTileMap(tileMap, WIDTH, HEIGHT, kit::LOAD20, ARENA);
}

void stage26::placeEnemies()
{
    if (spawnCount == 0) {
        kit::placeAll(*this, {{paperPool, 0, 400, 1}, {paperPool, 950, 200, 0}});
    } else if (kit::waveDue(*this, 2, 2)) {
        kit::placeAll(*this, {{ganPool, 0, 0, 0}, {ganPool, 950, 0, 1}});
    } else if (kit::waveDue(*this, 4, 4)) {
        kit::placeAll(*this, {{sanmePool, 0, 300, 1}, {sanmePool, 950, 300, 0}});
    } else if (kit::waveDue(*this, 6, 6)) {
        kit::placeAll(*this, {{sanmePool, 0, 300, 1}, {ganPool, 950, 300, 1}, {paperPool, 500, 0, 0}});
    }
}

void stage26::script(deer&)
{
    if (killCount == ALL_KILLED) kit::setClear(*this, damageTaken == 0);
}

void stage26::giveClearReward(deer& player)
{
    kit::rewardBox(*this, player, "☆×2をゲット！");
    player.addStars(2);
}

void stage26::giveGreatReward(deer& player)
{
    kit::rewardBox(*this, player, "グレート得点！", "☆×2をゲット！");
    player.addStars(2);
}
