/*
 * Sets up the teacher's side room on the shared training-room map, places the teacher, and leaves
 * winning and the closing line to hub::sideFightWon; the great reward grants skill 20.
 */
#include "stages/stage00B.h"

#include "player/deer.h"
#include "stages/hub.h"
#include "stages/kit.h"
#include "stages/shared_maps.h"

namespace {

const kit::TalkPage OUTRO[] = {{FACE_TEACHER, FACE_RIGHT, {"やるようになったのう！", "", "", ""}}};
const kit::ListedTalk listed[] = {{"stage00B outro", OUTRO}};

}  // namespace

void stage00B::build()
{
    hub::buildSideRoom(*this, {.music = 22, .background = 1, .unitCount = 1, .closing = OUTRO}, outroMessenger,
                       senseiPool);
    kit::fillTileMap(tileMap, maps::TRAINING_ROOM);
}

void stage00B::placeEnemies()
{
    // The placement runs only while spawnCount is 0, so later calls add no second teacher.
    if (spawnCount == 0) kit::place(*this, {senseiPool, 200, 150, 1});
}

void stage00B::script(deer& player)
{
    hub::sideFightWon(*this, outroMessenger, player);
}

void stage00B::giveGreatReward(deer& player)
{
    kit::rewardBox(*this, player, "スキル「HPアップ」を会得した！");
    player.skills[20] = 1;
}
