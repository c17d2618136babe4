/*
 * Builds stage 31 on stage 30's spiked_hall helpers: the same build settings and placement order
 * around its own map and axe throwers, with the clear tied to member 0 of akusan3Pool.
 */
#include "stages/stage31.h"

#include "player/deer.h"
#include "stages/kit.h"
#include "stages/stage30.h"

namespace {

// Gives 50-pixel tiles as in stage 30, so the frame rows line up with the shared spike and step
// positions.
constexpr int WIDTH = 1000;
constexpr int HEIGHT = 1000;
// Stage 30's frame (boss band, shelf open at its right end, ground from row
// 17 with the landing block) around a structure of blocks in the middle.
// clang-format off
constexpr const char* MAP[] = {
    "33333333333333333333",
    "3...................",
    "3...................",
    "3...................",
    "3...................",
    "3333333333333333333.",
    "............3.......",
    "............3.......",
    "............3.......",
    "............3.......",
    "............3.......",
    "...........33...3...",
    "....333.....3...3...",
    "......3......3..3...",
    "..3...3.........3..3",
    "......3333333333....",
    "3...................",
    "33333333333333333333",
    "33333333333333333333",
    "33333333333333333333",
};
// clang-format on
static_assert(kit::gridFits(MAP, WIDTH, HEIGHT, kit::LOAD20));

}  // namespace

void stage31::build()
{
    spiked_hall::build(*this, hariPool);
    kit::fillTileMap(tileMap, WIDTH, HEIGHT, kit::LOAD20, MAP);
}

void stage31::placeEnemies()
{
    // Placed once: 19 spikes, 4 throwers, 4 steps and the boss make 28 of the 30 units.
    if (spawnCount != 0) return;
    spiked_hall::spikeTheGround(*this, hariPool);
    kit::placeAll(*this, {
        {akusanPool, 200, 550, 1},
        {akusanPool, 100, 650, 1},
        {akusan2Pool, 700, 700, 1},
        {akusanPool, 550, 500, 1},
    });
    spiked_hall::stepsUp(*this, stepPool);
    kit::place(*this, {akusan3Pool, 150, 100, 1});
}

void stage31::script(deer&)
{
    // Member 0 is the one placed at (150, 100), the only akusan3 placement.
    spiked_hall::clearWhenGone(*this, akusan3Pool[0]);
}

void stage31::giveClearReward(deer& player)
{
    kit::rewardBox(*this, player, "スキル「ロージャンプ」を会得した！");
    player.skills[SKILL_LOW_JUMP] = 1;
}
