/*
 * Builds a flat ground stage with two nochi, clears it once both are killed, and passes setClear
 * whether no damage was taken; the clear reward teaches the research skill.
 */
#include "stages/stage01.h"

#include "player/deer.h"
#include "stages/kit.h"

namespace {

constexpr int WIDTH = 650;
constexpr int HEIGHT = 1000;
// clang-format off
constexpr const char* MAP[] = {
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    "3333333333333",
    "3333333333333",
    "3333333333333",
    "3333333333333",
    "3333333333333",
    "3333333333333",
    "3333333333333",
    "3333333333333",
    "3333333333333",
    "3333333333333",
    "3333333333333",
};
// clang-format on
static_assert(kit::gridFits(MAP, WIDTH, HEIGHT, kit::LOAD20));

// Equals the two units placed below; the test is equality, so killCount must reach exactly 2.
constexpr int KILLS_TO_CLEAR = 2;

}  // namespace

void stage01::build()
{
    // unitCount 2 matches the two entries placeAll takes from nochiPool.
    kit::applyBuild(*this, {.bgm = 3, .background = 1, .startX = 50, .startY = 420,
                            .unitCount = 2, .listPool = nochiPool});
    kit::fillTileMap(tileMap, WIDTH, HEIGHT, kit::LOAD20, MAP);
}

void stage01::placeEnemies()
{
    // Guarded by spawnCount 0, so both nochi are placed only on the first call.
    if (spawnCount == 0)
        kit::placeAll(*this, {
            {nochiPool, 600, 350, 1},
            {nochiPool, 500, 350, 1},
        });
}

void stage01::script(deer&)
{
    if (killCount == KILLS_TO_CLEAR) kit::setClear(*this, damageTaken == 0);
}

void stage01::giveClearReward(deer& player)
{
    kit::rewardBox(*this, player, "スキル「リサーチ」を会得した！");
    player.skills[SKILL_RESEARCH] = 1;
}
