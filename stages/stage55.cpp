#include "stages/stage55.h"

#include "player/deer.h"
#include "stages/kit.h"
#include "stages/shared_maps.h"

namespace {

constexpr int FIGHT_MUSIC = 18;
// Both counting updates are drawn, the second arms it, the talk runs on the
// third; the hall is silent until it closes.
constexpr kit::ParkedRule INTRO_RULE = {20002, kit::SHARED, true};

const kit::TalkPage INTRO[] = {
    {FACE_MARI, FACE_LEFT, {"おなかすいたなー。", "", "", ""}},
    {FACE_SIRAMU, FACE_RIGHT, {"クルクルクルクルクルクル……", "", "", ""}},
    {FACE_MARI, FACE_LEFT, {"わっ！？", "", "", ""}},
    {FACE_MARI, FACE_LEFT, {"あっ、おいしそうなのが回ってる！", "", "", ""}},
    {FACE_SIRAMU, FACE_RIGHT,
     {"わたしはゴロゾ様の四天王の一人、", "残影のシラム。", "回るとね、いい感じに目が回るのよ。", ""}},
    {FACE_MARI, FACE_LEFT, {"おいしそうなのが回ってるー！", "", "", ""}},
    {FACE_SIRAMU, FACE_RIGHT, {"ゴロゾ様に近づく者は消去する。", "それがこの世界の掟よ。", "", ""}},
    {FACE_MARI, FACE_LEFT, {"おいしそうなのがー！", "", "", ""}},
    {FACE_NONE, FACE_RIGHT,
     {"マリモード", "基本操作は鹿と同じ。ダッシュなどの", "移動スキルもだいたい使えるが、", "マナウェポンは使えない。"}},
    {FACE_NONE, FACE_RIGHT, {"特殊技", "攻、攻、攻：三連槍。2、3発目は威力が増す", "↑＋攻：上攻撃", ""}},
};
const kit::TalkPage OUTRO[] = {
    {FACE_MARI, FACE_LEFT, {"けっこう楽しかったー。", "", "", ""}},
    {FACE_SIRAMU, FACE_RIGHT, {"あなた、強すぎるわ……。", "秘技・回転離脱！", "", ""}},
    {FACE_MARI, FACE_LEFT, {"そろそろ鹿が食べたいなー。", "", "", ""}},
};
const kit::ListedTalk listed[] = {{"stage55 intro", INTRO}, {"stage55 outro", OUTRO}};

// The boss is the only enemy: one kill is its fall.
constexpr int KILLS_TO_CLEAR = 1;

constexpr kit::TalkedFight FIGHT = {.opening = INTRO_RULE, .music = FIGHT_MUSIC, .kills = KILLS_TO_CLEAR,
                                     .great = kit::Great::Unhurt};

}  // namespace

void stage55::build()
{
    kit::parkTalk(introMessenger, INTRO);
    kit::fillTalk(outroMessenger, kit::PARKED_AT, kit::PARKED_AT, 0, OUTRO);
    kit::applyBuild(*this, {.bgm = 16, .background = 8, .startX = 50, .startY = 500,
                            .unitCount = 3, .listPool = bossPool});
    kit::fillTileMap(tileMap, maps::SIRAMU_HALL);
}

void stage55::placeEnemies()
{
    if (spawnCount != 0) return;
    kit::place(*this, {bossPool, 400, 400, 1});
}

// The closing talk runs in the update after the killing hit, before the
// clear; once clearState is 1 it never runs again.
void stage55::script(deer& player)
{
    kit::talkedFight(*this, introMessenger, outroMessenger, player, FIGHT);
}

void stage55::giveClearReward(deer& player)
{
    kit::rewardBox(*this, player, "スキル「急降下」を会得した！");
    player.skills[SKILL_DIVE] = 1;
}

void stage55::giveGreatReward(deer& player)
{
    kit::rewardBox(*this, player, "グレート得点！", "☆×5をゲット！");
    player.addStars(5);
}
