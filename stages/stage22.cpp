#include "stages/stage22.h"

#include "player/deer.h"
#include "stages/kit.h"
#include "stages/shared_maps.h"

namespace {

constexpr int SILENCE = 16;
constexpr int BATTLE_MUSIC = 9;
constexpr int KILLS_TO_CLEAR = 1;

// The short form: counted with the frame drawn, armed on the second update,
// run on the third.
constexpr kit::ParkedRule INTRO_RULE = {20002, kit::SHARED, true};

const kit::TalkPage INTRO[] = {
    {FACE_HERO, FACE_LEFT, {"見つけたぞ、ゴロゾ！", "", "", ""}},
    {FACE_GOROZO, FACE_RIGHT,
     {"ほう、貴様か。", "精霊が勝つと決まっている戦争を", "投げ出そうなどと、正気の沙汰ではないな。", ""}},
    {FACE_NONE, FACE_LEFT,
     {"魔術師ゴロゾ――", "その力は鹿にも並ぶと言われる精霊である。", "人間を見下し、心の底から憎んでいる。", ""}},
    {FACE_HERO, FACE_LEFT,
     {"もうこれ以上の殺しは無意味だ！", "人間たちは今なら降伏するはずだ。", "", ""}},
    {FACE_GOROZO, FACE_RIGHT,
     {"人間のいない世界こそ、我ら精霊に", "ふさわしいのだ。", "貴様も、人間どもも、皆殺しにしてくれる！", ""}},
};
const kit::TalkPage OUTRO[] = {
    {FACE_HERO, FACE_LEFT, {"やった！", "", "", ""}},
    {FACE_GOROZO, FACE_RIGHT, {"くっ……ここは退くとしよう。", "", "", ""}},
    {FACE_GOROZO, FACE_RIGHT,
     {"貴様が本気で戦争を終わらせる気なら、", "いずれ必ず貴様を殺しに来るぞ。", "覚えておくがいい……", ""}},
};
const kit::ListedTalk listed[] = {
    {"stage22 intro", INTRO},
    {"stage22 outro", OUTRO},
};

constexpr kit::TalkedFight FIGHT = {.opening = INTRO_RULE, .music = BATTLE_MUSIC, .kills = KILLS_TO_CLEAR,
                                     .great = kit::Great::Unhurt};

}  // namespace

void stage22::build()
{
    kit::applyBuild(*this, {.bgm = SILENCE, .background = 16, .startX = 50, .startY = 520,
                            .unitCount = 3, .listPool = bossPool});
    kit::parkTalk(introMessenger, INTRO);
    kit::fillTalk(outroMessenger, kit::PARKED_AT, kit::PARKED_AT, 0, OUTRO);
    kit::fillTileMap(tileMap, maps::GOROZO_HALL);
}

void stage22::placeEnemies()
{
    if (spawnCount != 0) return;
    kit::placeAll(*this, {
        {bossPool, 400, 400, 1},
        {stepPool, 250, 500, 1},
        {stepPool, 400, 500, 1},
    });
}

// The kill counts on the killing hit: the parting words and the clear come
// on the next update, before his dying sequence has played out.
void stage22::script(deer& player)
{
    kit::talkedFight(*this, introMessenger, outroMessenger, player, FIGHT);
}

void stage22::giveClearReward(deer& player)
{
    kit::rewardBox(*this, player, "スキル「MSアップ」を会得した！");
    player.skills[SKILL_MP_UP] = 1;
}
