#include "stages/stage18.h"

#include "player/deer.h"
#include "stages/kit.h"
#include "stages/shared_maps.h"

namespace {

const kit::TalkPage INTRO[] = {
    {FACE_TEACHER, FACE_LEFT, {"また敵か……。", "この世界は相変わらず", "血の気の多い連中ばかりじゃのう。", ""}},
};
const kit::ListedTalk listed[] = {{"stage18 intro", INTRO}};

}  // namespace

void stage18::build()
{
    kit::applyBuild(*this, {.bgm = 2, .background = 12, .startX = 300, .startY = 300,
                            .unitCount = 40, .listPool = bossPool});
    kit::parkTalk(introMessenger, INTRO);
    kit::fillTileMap(tileMap, maps::OPEN_SCREEN);
}

void stage18::placeEnemies()
{
    if (spawnCount != 0) return;
    kit::hiddenFloor(*this, floorPool);
    kit::place(*this, {bossPool, 0, 0, 1});
}

// The floor is never hit, so the first kill is the demon's; the clear comes
// on the update after the killing hit, while it still plays its dying frames.
void stage18::script(deer& player)
{
    kit::parkedStep(*this, introMessenger, player, {20002, kit::SHARED, true});
    if (killCount == 1) kit::setClear(*this, damageTaken == 0);
}

void stage18::giveClearReward(deer& player)
{
    kit::rewardBox(*this, player, "☆×2をゲット！");
    player.addStars(2);
}

void stage18::giveGreatReward(deer& player)
{
    kit::rewardBox(*this, player, "グレート得点！", "☆×2をゲット！");
    player.addStars(2);
}
