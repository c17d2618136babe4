#include "stages/stage06.h"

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

// The boss is the only unit that can die.
constexpr int KILLS_TO_CLEAR = 1;

}  // namespace

void stage06::build()
{
    kit::applyBuild(*this, {.bgm = 2, .background = 3, .startX = 50, .startY = 420,
                            .unitCount = 1, .listPool = bossPool});
    kit::fillTileMap(tileMap, WIDTH, HEIGHT, kit::LOAD20, MAP);
}

void stage06::placeEnemies()
{
    if (spawnCount == 0) kit::place(*this, {bossPool, 600, 350, 1});
}

// The kill counts on the killing hit, so the clear comes on the next update.
void stage06::script(deer&)
{
    if (killCount == KILLS_TO_CLEAR) kit::setClear(*this, damageTaken == 0);
}

void stage06::giveGreatReward(deer& player)
{
    kit::rewardBox(*this, player, "グレート得点！", "☆×2をゲット！");
    player.addStars(2);
}
