#include "stages/stage68.h"

#include "engine/frame_counter.h"
#include "player/deer.h"
#include "stages/kit.h"
#include "stages/shared_maps.h"

namespace {

constexpr int SILENCE = 16;
constexpr int BATTLE_MUSIC = 20;
// Both counting updates are drawn, the second also arms it, the talk runs on
// the third.
constexpr kit::ParkedRule INTRO_RULE = {20002, kit::SHARED, true};

// The background styles: the scrolling picture, the still one with the
// scrolling one sliding off it once, the still one alone. Each change waits
// for the scroll to stand at its start.
constexpr int BACK_SCROLLING = 13;
constexpr int BACK_SLIDING_OFF = 14;
constexpr int BACK_STILL = 15;
constexpr int SCROLL_PERIOD = 480;

const kit::TalkPage INTRO[] = {
    {FACE_TEACHER, FACE_LEFT, {"神の座は、もう目と鼻の先じゃ。", "……じゃが、何やら妙なものが", "立ちはだかっておるのう。", ""}},
    {FACE_TEACHER, FACE_LEFT, {"あれが敵の最後のしもべか。", "見るからに手強そうじゃわい。", "", ""}},
};
const kit::TalkPage OUTRO[] = {
    {FACE_TEACHER, FACE_LEFT, {"ふう……。", "ようやく神の座にたどり着いたわい。", "", ""}},
};
const kit::ListedTalk listed[] = {{"stage68 intro", INTRO}, {"stage68 outro", OUTRO}};

}  // namespace

void stage68::build()
{
    kit::parkTalk(introMessenger, INTRO);
    kit::fillTalk(outroMessenger, kit::PARKED_AT, kit::PARKED_AT, 0, OUTRO);
    kit::applyBuild(*this, {.bgm = SILENCE, .background = BACK_SCROLLING, .startX = 300, .startY = 300,
                            .unitCount = 15, .listPool = deathPool});
    kit::fillTileMap(tileMap, maps::OPEN_SCREEN);
}

void stage68::placeEnemies()
{
    if (spawnCount != 0) return;
    kit::place(*this, {deathPool, 275, 50, 1});
    kit::hiddenFloor(*this, stepPool);
}

// The platforms are never hit, so the first kill is Death's; the talk comes
// before the clear, while Death still plays its fall.
void stage68::script(deer& player)
{
    if (kit::parkedTalk(*this, introMessenger, player, INTRO_RULE)) kit::switchMusic(*this, BATTLE_MUSIC);
    if (killCount == 1 && clearState != 1) {
        outroMessenger.activate(player);
        kit::setClear(*this, damageTaken == 0);
    }
    if (frameCounter % SCROLL_PERIOD == 0) {
        const death& boss = deathPool[0];
        if (backgroundNumber == BACK_SCROLLING && boss.hp < boss.maxHp / 2) {
            backgroundNumber = BACK_SLIDING_OFF;
        } else if (backgroundNumber == BACK_SLIDING_OFF) {
            backgroundNumber = BACK_STILL;
        }
    }
}

void stage68::giveClearReward(deer& player)
{
    kit::rewardBox(*this, player, "☆×5をゲット！");
    player.addStars(5);
}

void stage68::giveGreatReward(deer& player)
{
    kit::rewardBox(*this, player, "グレート得点！", "☆×5をゲット！");
    player.addStars(5);
}
