#include "stages/stage42.h"

#include "player/deer.h"
#include "stages/kit.h"

namespace {

// Of the room's 20-column source the 750-px width loads 15 columns: the
// closed box between the wall of column 0 and the map's right edge.
constexpr int WIDTH = 750;
constexpr int HEIGHT = 1000;
// clang-format off
constexpr const char* MAP[] = {
    "...............",
    "...............",
    "111111111111111",
    "1..............",
    "1..............",
    "1..............",
    "1..............",
    "1..............",
    "1..............",
    "333333333333333",
    "333333333333333",
    "333333333333333",
    "333333333333333",
    "333333333333333",
    "333333333333333",
    "333333333333333",
    "333333333333333",
    "333333333333333",
    "333333333333333",
    "333333333333333",
};
// clang-format on
static_assert(kit::gridFits(MAP, WIDTH, HEIGHT, kit::LOAD20));

// The cannons can never be hit and nothing here hurts enemies: two kills are
// exactly the bouncer and the shooter.
constexpr int KILLS_TO_CLEAR = 2;

}  // namespace

void stage42::build()
{
    kit::applyBuild(*this, {.bgm = 2, .background = 3, .startX = 350, .startY = 400,
                            .unitCount = 4, .listPool = canonPool});
    kit::fillTileMap(tileMap, WIDTH, HEIGHT, kit::LOAD20, MAP);
}

void stage42::placeEnemies()
{
    if (spawnCount != 0) return;
    kit::placeAll(*this, {
        {canonPool, 50, 400, 1, kit::thenAi(50, 350)},
        {canonPool, 700, 400, 0, kit::thenAi(150, 450)},
        {lalyPool, 100, 350, 1, kit::thenLife(250, 40)},
        {akusanPool, 650, 350, 1, kit::thenLife(250, 40)},
    });
}

void stage42::script(deer&)
{
    if (killCount == KILLS_TO_CLEAR) kit::setClear(*this, damageTaken == 0);
}

void stage42::giveClearReward(deer& player)
{
    kit::rewardBox(*this, player, "スキル「ロングレンジ」を会得した！");
    player.skills[SKILL_LONG_RANGE] = 1;
}
