#include "stages/stage74.h"

#include "player/deer.h"
#include "stages/kit.h"

namespace {

constexpr int WIDTH = 650;
constexpr int HEIGHT = 1000;
// An open field with its floor's top at y 450 and one block in the middle.
// clang-format off
constexpr const char* FIELD[] = {
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    "......3......",
    "3333333333333",
    "3333333333333",
    "3333333333333",
    "3333333333333",
    "3333333333333",
    "3333333333333",
    "3333333333333",
    "3333333333333",
    "3333333333333",
    "3333333333333",
    "3333333333333",
};
// clang-format on
static_assert(kit::gridFits(FIELD, WIDTH, HEIGHT, kit::LOAD20));

constexpr int SILENCE = 16;
constexpr int FIGHT_MUSIC = 20;
// The talk runs on the seventh update; the counted ones are not forced.
constexpr kit::ParkedRule OPENING_RULE = {20005, kit::SPLIT, false};

const kit::TalkPage OPENING[] = {
    {FACE_HERO, FACE_LEFT, {"……ん？", "", "", ""}},
    {FACE_PURUTIN, FACE_RIGHT, {"プルチーン！！", "", "", ""}},
    {FACE_HERO, FACE_LEFT, {"な、何だその姿は！？", "とてつもない力を感じる……。", "こいつはいったい何なんだ！？", ""}},
    {FACE_PURUTIN, FACE_RIGHT, {"我は神がまきし混沌の種……。", "", "", ""}},
    {FACE_HERO, FACE_LEFT, {"混沌の種……？", "", "", ""}},
    {FACE_TEACHER, FACE_LEFT, {"鹿よ！　そいつを倒すのじゃ！", "", "", ""}},
    {FACE_HERO, FACE_LEFT, {"先生！？　どこにいるんですか！？", "", "", ""}},
    {FACE_TEACHER, FACE_LEFT, {"わしは今、遠くを飛んでおる。", "この距離なら、魔法で話ができるのじゃ。", "", ""}},
    {FACE_TEACHER, FACE_LEFT,
     {"まさか、ここまで育った奴がおるとは", "思わなんだ。わしは間に合わん。", "お前がやるしかないのじゃ。", ""}},
    {FACE_TEACHER, FACE_LEFT, {"そいつはもうすぐ完全体となり、", "混沌をまき散らすじゃろう。", "その前に倒すのじゃ！", ""}},
    {FACE_HERO, FACE_LEFT, {"何が何だかさっぱりだけど、", "とにかく倒せばいいんだな！", "覚悟しろ、プルプルチン！", ""}},
    {FACE_PURUTIN, FACE_RIGHT,
     {"愚かな……。おとなしく混沌に", "身をゆだねればよいものを。", "自ら死に急ぐとはな。", ""}},
};
const kit::ListedTalk listed[] = {{"stage74 opening", OPENING}};

}  // namespace

void stage74::build()
{
    kit::parkTalk(openingMessenger, OPENING);
    kit::applyBuild(*this, {.bgm = SILENCE, .background = 3, .startX = 50, .startY = 400,
                            .unitCount = 6, .listPool = purutinPool});
    kit::fillTileMap(tileMap, WIDTH, HEIGHT, kit::LOAD20, FIELD);
}

void stage74::placeEnemies()
{
    if (spawnCount == 0)
        kit::placeAll(*this, {
            {spikePool, 450, 425, 0},
            {spikePool, 500, 425, 0},
            {spikePool, 550, 425, 0},
            {spikePool, 600, 425, 0},
            {purutinPool, 450, 250, 0},
            {platformPool, 350, 200, 0},
        });
}

// Only the boss can be killed, so one kill is its fall: the clear comes on
// the next update, before its death has played out.
void stage74::script(deer& player)
{
    if (kit::parkedTalk(*this, openingMessenger, player, OPENING_RULE)) kit::switchMusic(*this, FIGHT_MUSIC);
    if (killCount == 1) kit::setClear(*this, damageTaken == 0);
}

void stage74::giveClearReward(deer& player)
{
    kit::rewardBox(*this, player, "スキル「ホーリーチャージ」を会得した！");
    player.skills[SKILL_HOLY_CHARGE] = 1;
}

void stage74::giveGreatReward(deer& player)
{
    kit::rewardBox(*this, player, "グレート得点！", "☆×2をゲット！");
    player.addStars(2);
}
