#include "stages/stage48.h"

#include "player/deer.h"
#include "stages/kit.h"
#include "stages/shared_maps.h"

namespace {

// One screen without a solid cell: the invisible platforms are the floor and
// the map's edges the walls.

constexpr int FIGHT_MUSIC = 18;
// Both counting updates are drawn, the second arms it, the talk runs on the
// third; the room is silent until it closes.
constexpr kit::ParkedRule INTRO_RULE = {20002, kit::SHARED, true};

const kit::TalkPage INTRO[] = {
    {FACE_TEACHER, FACE_LEFT, {"ふう、そろそろ着く頃かのう。", "", "", ""}},
    {FACE_ZANASARU, FACE_RIGHT, {"マテ。", "", "", ""}},
    {FACE_TEACHER, FACE_LEFT, {"お主は……ゴロゾの四天王の一人じゃな。", "", "", ""}},
    {FACE_ZANASARU, FACE_RIGHT, {"ソウダ。オマエノ オカゲデ、", "ゴロゾノ 洗脳ハ 解ケタ。", "", ""}},
    {FACE_ZANASARU, FACE_RIGHT,
     {"ダガ、負ケタママデハ 終ワレナイ。", "今ナラ 真ノ力ヲ 見セラレル。", "イザ、勝負！", ""}},
};
const kit::TalkPage OUTRO[] = {
    {FACE_ZANASARU, FACE_RIGHT, {"グアアアッ！", "", "", ""}},
    {FACE_TEACHER, FACE_LEFT, {"ふう……なんとか勝てたわい。", "", "", ""}},
    {FACE_ZANASARU, FACE_RIGHT, {"……修行ヲ ヤリ直ス。", "", "", ""}},
    {FACE_TEACHER, FACE_LEFT, {"さて、もうすぐ到着じゃ。", "", "", ""}},
};
const kit::ListedTalk listed[] = {{"stage48 intro", INTRO}, {"stage48 outro", OUTRO}};

// The platforms can never be hit: the one kill is the boss's.
constexpr int KILLS_TO_CLEAR = 1;

constexpr kit::TalkedFight FIGHT = {.opening = INTRO_RULE, .music = FIGHT_MUSIC, .kills = KILLS_TO_CLEAR,
                                     .great = kit::Great::Unhurt};

}  // namespace

void stage48::build()
{
    kit::parkTalk(introMessenger, INTRO);
    kit::fillTalk(outroMessenger, kit::PARKED_AT, kit::PARKED_AT, 0, OUTRO);
    kit::applyBuild(*this, {.bgm = 16, .background = 12, .startX = 300, .startY = 300,
                            .unitCount = 15, .listPool = bossPool});
    kit::fillTileMap(tileMap, maps::OPEN_SCREEN);
}

void stage48::placeEnemies()
{
    if (spawnCount != 0) return;
    kit::place(*this, {bossPool, 275, 50, 1});
    // One unbroken floor, wider than the room; every member of the pool the
    // list can reach made invisible in the same call, before any draw.
    kit::hiddenFloor(*this, stepPool);
}

// The closing talk runs in the update after the killing hit, before the
// clear; once clearState is 1 it never runs again.
void stage48::script(deer& player)
{
    kit::talkedFight(*this, introMessenger, outroMessenger, player, FIGHT);
}

void stage48::giveClearReward(deer& player)
{
    kit::rewardBox(*this, player, "☆×4をゲット！");
    player.addStars(4);
}

void stage48::giveGreatReward(deer& player)
{
    kit::rewardBox(*this, player, "グレート得点！", "☆×4をゲット！");
    player.addStars(4);
}
