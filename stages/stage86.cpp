#include "stages/stage86.h"

#include "player/deer.h"
#include "stages/kit.h"
#include "stages/shared_maps.h"

namespace {

constexpr int NO_MUSIC = 16;
constexpr int FIGHT_MUSIC = 18;
// Counting and arming share an update: the talk runs on the third.
constexpr kit::ParkedRule OPENING_RULE = {20002, kit::SHARED, true};

const kit::TalkPage OPENING[] = {
    {FACE_MARI, FACE_LEFT, {"おなかすいたなあ……。", "", "", ""}},
    {FACE_SIRAMU, FACE_RIGHT, {"クルクルクルクル……", "", "", ""}},
    {FACE_MARI, FACE_LEFT, {"はっ！", "", "", ""}},
    {FACE_MARI, FACE_LEFT, {"おいしそうな", "クルクルがいる！", "", ""}},
    {FACE_SIRAMU, FACE_RIGHT, {"むっ！？", "お前も神を倒しに来たのか？", "", ""}},
    {FACE_MARI, FACE_LEFT, {"神って？", "", "", ""}},
    {FACE_SIRAMU, FACE_RIGHT,
     {"この先に最強の神がいると聞いてな。", "自分の力を試しに来たのだ。", "", ""}},
    {FACE_MARI, FACE_LEFT, {"じゃあ、私も行ってみようっと。", "", "", ""}},
    {FACE_SIRAMU, FACE_RIGHT,
     {"だがその前に勝負だ！", "この前の借りを返してやる。", "今こそ真の力を見せる時！", ""}},
};
const kit::TalkPage CLOSING[] = {
    {FACE_MARI, FACE_LEFT, {"ふー、おなかいっぱい。", "", "", ""}},
    {FACE_SIRAMU, FACE_RIGHT, {"強すぎる……。", "次こそは負けんぞ！", "", ""}},
    {FACE_MARI, FACE_LEFT, {"この先に神様がいるんだ……。", "", "", ""}},
};
const kit::ListedTalk listed[] = {
    {"stage86 opening", OPENING},
    {"stage86 closing", CLOSING},
};

constexpr kit::TalkedFight FIGHT = {.opening = OPENING_RULE, .music = FIGHT_MUSIC, .kills = 1,
                                     .great = kit::Great::Unhurt};

}  // namespace

void stage86::build()
{
    kit::parkTalk(openingMessenger, OPENING);
    kit::fillTalk(closingMessenger, kit::PARKED_AT, kit::PARKED_AT, 0, CLOSING);
    kit::applyBuild(*this, {.bgm = NO_MUSIC, .background = 12, .startX = 50, .startY = 500,
                            .unitCount = 3, .listPool = siramuPool});
    kit::fillTileMap(tileMap, maps::SIRAMU_HALL);
}

void stage86::placeEnemies()
{
    if (spawnCount == 0) kit::place(*this, {siramuPool, 400, 400, 1});
}

// The opening, then the kill tested on every update, the opening's included;
// the great is judged after the closing talk.
void stage86::script(deer& player)
{
    kit::talkedFight(*this, openingMessenger, closingMessenger, player, FIGHT);
}

// The notice opens with the great's line even when the great was missed.
void stage86::giveClearReward(deer& player)
{
    kit::rewardBox(*this, player, "グレート得点！", "スキル「マリチャージ」を会得した！");
    player.skills[SKILL_MARI_CHARGE] = 1;
}

void stage86::giveGreatReward(deer& player)
{
    kit::rewardBox(*this, player, "グレート得点！", "☆×5をゲット！");
    player.addStars(5);
}
