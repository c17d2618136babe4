#include "stages/stage00B.h"

#include "player/deer.h"
#include "stages/kit.h"

namespace {

constexpr int WIDTH = 700;
constexpr int HEIGHT = 1000;
// Walled by kind 1, with a gap in both walls at rows 7 and 8: the player
// arrives in the left gap on the wall's ledge and drops to the floor.
// clang-format off
constexpr const char* MAP[] = {
    "11111111111111",
    "11111111111111",
    "1............1",
    "1............1",
    "1............1",
    "1............1",
    "1............1",
    "..............",
    "..............",
    "1............1",
    "31..........13",
    "33111111111133",
    "33333333333333",
    "33333333333333",
    "33333333333333",
    "33333333333333",
    "33333333333333",
    "33333333333333",
    "33333333333333",
    "33333333333333",
};
// clang-format on
static_assert(kit::gridFits(MAP, WIDTH, HEIGHT, kit::LOAD20));

const kit::TalkPage OUTRO[] = {{3, FACE_RIGHT, {"やるようになったのう！", "", "", ""}}};
const kit::ListedTalk listed[] = {{"stage00B outro", OUTRO}};

}  // namespace

void stage00B::build()
{
    kit::applyBuild(*this, {.bgm = 22, .background = 1, .startX = 50, .startY = 50,
                            .unitCount = 1, .listPool = senseiPool});
    kit::fillTalk(outroMessenger, -10000, -10000, 0, OUTRO);
    kit::fillTileMap(tileMap, WIDTH, HEIGHT, kit::LOAD20, MAP);
}

void stage00B::placeEnemies()
{
    if (spawnCount == 0) kit::place(*this, {senseiPool, 200, 150, 1});
}

// Nothing in the town can die, so the teacher's defeat is the room's first
// kill; the line and the clear come before his dying sequence has played.
void stage00B::script(deer& player)
{
    kit::closeFight(*this, outroMessenger, player, 1, kit::Great::Always);
}

void stage00B::giveGreatReward(deer& player)
{
    kit::rewardBox(*this, player, "スキル「HPアップ」を会得した！");
    player.skills[20] = 1;
}
