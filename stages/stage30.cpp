#include "stages/stage30.h"

#include "player/deer.h"
#include "stages/kit.h"

namespace {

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

void stage30::build()
{
    kit::applyBuild(*this, {.bgm = 3, .background = 2, .startX = 0, .startY = 750,
                            .unitCount = 30, .listPool = hariPool});
    kit::fillTileMap(tileMap, WIDTH, HEIGHT, kit::LOAD20, MAP);
}

void stage30::placeEnemies()
{
    if (spawnCount != 0) return;
    for (int i = 1; i <= 19; ++i) kit::place(*this, {hariPool, 50 * i, 825, 1});
    kit::placeAll(*this, {
        {lalyPool, 100, 650, 1},
        {lalyPool, 350, 650, 1},
        {lalyPool, 400, 650, 1},
        {lalyPool, 650, 650, 1},
        {lalyPool, 950, 650, 1},
        {stepPool, 950, 550, 1},
        {stepPool, 950, 450, 1},
        {stepPool, 950, 350, 1},
        {stepPool, 950, 250, 1},
        {laly2Pool, 150, 100, 1},
    });
}

void stage30::script(deer&)
{
    if (killCount >= 1 && laly2Pool[0].alive == 0) kit::setClear(*this, damageTaken == 0);
}

void stage30::giveClearReward(deer& player)
{
    kit::rewardBox(*this, player, "スキル「バックキャンセル」を会得した！");
    player.skills[SKILL_BACK_CANCEL] = 1;
}
