#include "stages/stage35.h"

#include "player/deer.h"
#include "stages/kit.h"

namespace {

constexpr int WIDTH = 2000;
constexpr int HEIGHT = 1000;
// The start block (columns 0-5, rows 5-8), the upper floor of row 9 ending
// in the gap of columns 37-39, the lower course of rows 10-16 over the
// ground of row 17; the diagonal and the closed frame stand above.
// clang-format off
constexpr const char* MAP[] = {
    "......................1.........11111111",
    ".........................1......1......1",
    "..........................1.....1......1",
    "...........................1....1......1",
    "............................1...11111111",
    "333333..................................",
    "333333.......3..3.......................",
    "333333.......3333.......................",
    "333333..................................",
    "3333333333333333333333333333333333333...",
    "333333333333333333333...................",
    "333333333333333333333..3333............3",
    "333333333333333333333.................3.",
    "3333333333333333333333..33333333333333..",
    "3333333333333333333333.....3333333333...",
    "33333333333333333333333333..............",
    "33333333333333333333333333..........3333",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
};
// clang-format on
static_assert(kit::gridFits(MAP, WIDTH, HEIGHT, kit::LOAD20));

// A run of spikes dropped every 50 px from x `from` to x `to`.
void spikeRun(STAGE& stage, EnemyPool pool, int from, int to, int y)
{
    for (int x = from; x <= to; x += 50) kit::place(stage, {pool, x, y, 1});
}

}  // namespace

void stage35::build()
{
    kit::applyBuild(*this, {.bgm = 3, .background = 1, .startX = 0, .startY = 200,
                            .unitCount = 100, .listPool = stepnochiPool});
    kit::fillTileMap(tileMap, WIDTH, HEIGHT, kit::LOAD20, MAP);
}

// The spikes fall from their drop points onto the floor below: the upper
// floor, the lower course's ledge and the ground.
void stage35::placeEnemies()
{
    if (spawnCount != 0) return;
    kit::place(*this, {wormPool, 700, 300, 0});
    spikeRun(*this, hariPool, 300, 1800, 400);
    spikeRun(*this, hariPool, 1200, 1800, 600);
    spikeRun(*this, hariPool, 1350, 1750, 800);
    kit::placeAll(*this, {
        {hari6Pool, 1100, 300, 1},
        {hari6Pool, 1250, 300, 1},
        {hari6Pool, 1300, 300, 1},
        {hari6Pool, 1350, 300, 1},
        {hari6Pool, 1400, 300, 1},
        {hari6Pool, 1550, 300, 1},
        {hari6Pool, 1750, 300, 1},
        {hari7Pool, 1850, 450, 1},
        {hari7Pool, 1900, 450, 1},
        {stepnochiPool, 200, 200, 0},
        {goalPool, 1900, 750, 0},
    });
}

void stage35::script(deer& player)
{
    if (kit::goalTouched(goalPool, player)) kit::setClear(*this, damageTaken == 0);
}

void stage35::giveClearReward(deer& player)
{
    kit::rewardBox(*this, player, "スキル「二段ジャンプ」を会得した！");
    player.skills[SKILL_DOUBLE_JUMP] = 1;
}
