/*
 * Builds stage 30 and holds the spiked_hall helpers that stage 31 also calls. Each hall builds
 * with spiked_hall::build and its own map. On the first placement it lays spikeTheGround, its own
 * enemies, stepsUp and its boss, in that order. Its script passes the boss to clearWhenGone on
 * every update.
 */
#include "stages/stage30.h"

#include "player/deer.h"
#include "stages/kit.h"

namespace {

// 20 columns across 1000 pixels give 50-pixel tiles: row 5's shelf spans y 250-300, and the top of
// the ground, row 17, is at y 850.
constexpr int WIDTH = 1000;
constexpr int HEIGHT = 1000;
// The boss band (rows 1-4) over the shelf of row 5, open at its right end;
// the stepping stones of row 14; the ground from row 17, with the landing
// block at the left edge.
// clang-format off
constexpr const char* MAP[] = {
    "33333333333333333333",
    "3...................",
    "3...................",
    "3...................",
    "3...................",
    "3333333333333333333.",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "..3....33....33....3",
    "....................",
    "3...................",
    "33333333333333333333",
    "33333333333333333333",
    "33333333333333333333",
};
// clang-format on
static_assert(kit::gridFits(MAP, WIDTH, HEIGHT, kit::LOAD20));

}  // namespace

void spiked_hall::build(STAGE& stage, EnemyPool hariPool)
{
    kit::applyBuild(stage, {.bgm = 3, .background = 2, .startX = 0, .startY = 750,
                            .unitCount = 30, .listPool = hariPool});
}

void spiked_hall::spikeTheGround(STAGE& stage, EnemyPool hariPool)
{
    // The loop starts at 1, so x 0 above the landing block gets no spike; the 19 spikes reach x
    // 950.
    for (int i = 1; i <= 19; ++i) kit::place(stage, {hariPool, 50 * i, 825, 1});
}

void spiked_hall::stepsUp(STAGE& stage, EnemyPool stepPool)
{
    // All four sit at x 950, the shelf's open column 19, 100 pixels apart from y 550 up to y 250,
    // the shelf's own row.
    kit::placeAll(stage, {
        {stepPool, 950, 550, 1},
        {stepPool, 950, 450, 1},
        {stepPool, 950, 350, 1},
        {stepPool, 950, 250, 1},
    });
}

void spiked_hall::clearWhenGone(STAGE& stage, const ENEMY& boss)
{
    // Any one kill counts, not only the boss's own; with it, the boss no longer being alive
    // clears.
    if (stage.killCount >= 1 && boss.alive == 0) kit::setClear(stage, stage.damageTaken == 0);
}

void stage30::build()
{
    spiked_hall::build(*this, hariPool);
    kit::fillTileMap(tileMap, WIDTH, HEIGHT, kit::LOAD20, MAP);
}

void stage30::placeEnemies()
{
    // Placed once: 19 spikes, 5 balls, 4 steps and the boss make 29 of the 30 units.
    if (spawnCount != 0) return;
    spiked_hall::spikeTheGround(*this, hariPool);
    kit::placeAll(*this, {
        {lalyPool, 100, 650, 1},
        {lalyPool, 350, 650, 1},
        {lalyPool, 400, 650, 1},
        {lalyPool, 650, 650, 1},
        {lalyPool, 950, 650, 1},
    });
    spiked_hall::stepsUp(*this, stepPool);
    kit::place(*this, {laly2Pool, 150, 100, 1});
}

void stage30::script(deer&)
{
    spiked_hall::clearWhenGone(*this, laly2Pool[0]);
}

void stage30::giveClearReward(deer& player)
{
    kit::rewardBox(*this, player, "スキル「バックキャンセル」を会得した！");
    player.skills[SKILL_BACK_CANCEL] = 1;
}
