/*
 * stage08 parks the teacher's one intro page and lays an open screen over a hidden floor. It
 * releases its fliers in a chain keyed on spawnCount, and the script steps the intro and clears on
 * the tenth kill.
 */
#include "stages/stage08.h"

#include "engine/frame_counter.h"
#include "player/deer.h"
#include "stages/kit.h"
#include "stages/shared_maps.h"

namespace {

const kit::TalkPage INTRO[] = {
    {FACE_TEACHER, FACE_LEFT, {"ふむ、ようやく着いたようじゃな。", "ここが異界か……。", "", ""}},
};
const kit::ListedTalk listed[] = {{"stage08 intro", INTRO}};

}  // namespace

void stage08::build()
{
    kit::applyBuild(*this, {.bgm = 10, .background = 12, .startX = 300, .startY = 300,
                            .unitCount = 40, .listPool = birdPool});
    kit::parkTalk(introMessenger, INTRO);
    kit::fillTileMap(tileMap, maps::OPEN_SCREEN);
}

// One chain on the exact spawnCount: each wave comes once every enemy placed
// so far has fallen, and at the latest on its frame.
void stage08::placeEnemies()
{
    // Read once, so every test in this update sees the same frame.
    const int frame = frameCounter;
    if (spawnCount == 0) {
        kit::hiddenFloor(*this, floorPool);
        kit::place(*this, {birdPool, 0, -50, 1});
    } else if (spawnCount == 15 && (killCount == 1 || frame == 300)) {
        kit::place(*this, {shooterPool, -50, 100, 1});
    } else if (spawnCount == 16 && (killCount == 2 || frame == 600)) {
        kit::placeAll(*this, {{birdPool, 320, -50, 1}, {birdPool, 270, -50, 1}});
    } else if (spawnCount == 18 && (killCount == 4 || frame == 1200)) {
        kit::placeAll(*this, {{birdPool, 0, -50, 1}, {birdPool, 280, -50, 1}, {birdPool, 590, -50, 1}});
    } else if (spawnCount == 21 && (killCount == 7 || frame == 1700)) {
        kit::placeAll(*this, {{shooterPool, -50, 70, 1}, {shooterPool, 640, 90, 0}});
    } else if (spawnCount == 23 && (killCount == 9 || frame == 2500)) {
        kit::place(*this, {ringPool, 150, 50, 1});
    }
}

void stage08::script(deer& player)
{
    kit::parkedStep(*this, introMessenger, player, {20002, kit::SHARED, true});
    // Ten is 1+1+2+3+2+1, the fliers of all six waves.
    if (killCount == 10) kit::setClear(*this, damageTaken == 0);
}

void stage08::giveClearReward(deer& player)
{
    kit::rewardBox(*this, player, "マナウェポン「アクアショット」を会得した！");
    player.senseiWeaponsOwned[0] = 1;
}

void stage08::giveGreatReward(deer& player)
{
    kit::rewardBox(*this, player, "☆×2をゲット！");
    player.addStars(2);
}
