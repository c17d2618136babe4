#include "stages/stage53.h"

#include "player/deer.h"
#include "stages/kit.h"

namespace {

constexpr int WIDTH = 650;
constexpr int HEIGHT = 1000;
// Open sky over flat ground from row 9 (its top at y 450); no walls, the
// map's edges end the field.
// clang-format off
constexpr const char* MAP[] = {
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    "2222222222222",
    "2222222222222",
    "2222222222222",
    "2222222222222",
    "2222222222222",
    "2222222222222",
    "2222222222222",
    "2222222222222",
    "2222222222222",
    "2222222222222",
    "2222222222222",
};
// clang-format on
static_assert(kit::gridFits(MAP, WIDTH, HEIGHT, kit::LOAD20));

constexpr int FIGHT_MUSIC = 1;
// Counted over five updates without a draw request, armed on the sixth,
// run on the seventh; the field is silent until it closes.
constexpr kit::ParkedRule INTRO_RULE = {20005, kit::SPLIT, false};

const kit::TalkPage INTRO[] = {
    {FACE_NONE, FACE_LEFT,
     {"鹿がたどり着いた場所には、", "精霊軍の兵士たちが数えきれないほど", "倒れていた……。", ""}},
    {FACE_HERO, FACE_LEFT, {"な、なんだこれは！？", "", "", ""}},
    {FACE_MARI, FACE_RIGHT, {"あれ？　まだ誰か来たんだ。", "", "", ""}},
    {FACE_HERO, FACE_LEFT, {"女の子……？", "どうしてこんな所に女の子が……。", "", ""}},
    {FACE_MARI, FACE_RIGHT,
     {"さっきの人たち、ちょっと力を入れたら", "すぐ壊れちゃって、全然つまらなかったの。", "でも、あなたは楽しそう！", ""}},
    {FACE_HERO, FACE_LEFT,
     {"（なんて殺気だ……！）", "（まさか、こんな子供が", "　あの頑丈な精霊軍を倒したのか！？）", ""}},
    {FACE_MARI, FACE_RIGHT, {"わたしはマリ。", "さあ、遊ぼう！", "", ""}},
    {FACE_HERO, FACE_LEFT, {"マ、マリだって！？", "この子が、あの……！", "", ""}},
    {FACE_NONE, FACE_LEFT,
     {"【マリ】", "人間の中で最強と噂される子供。", "戦うことそのものが大好きで、", "強い戦士を見つけては勝負を挑む。"}},
};
const kit::TalkPage OUTRO[] = {
    {FACE_MARI, FACE_RIGHT, {"あなた、けっこう強いね！", "今日はこのへんにしておくね。", "また明日ー！", ""}},
    {FACE_HERO, FACE_LEFT, {"なんて強さだ……。", "あれでも、かなり手加減していたみたいだ。", "", ""}},
};
const kit::ListedTalk listed[] = {{"stage53 intro", INTRO}, {"stage53 outro", OUTRO}};

// Mari is the only enemy: one kill is her fall.
constexpr int KILLS_TO_CLEAR = 1;

}  // namespace

void stage53::build()
{
    kit::applyBuild(*this, {.bgm = 16, .background = 3, .startX = 50, .startY = 420,
                            .unitCount = 1, .listPool = mariPool});
    kit::parkTalk(introMessenger, INTRO);
    // Left active as its initialisation leaves it: the clear rule alone
    // decides when it runs.
    kit::fillTalk(outroMessenger, kit::PARKED_AT, kit::PARKED_AT, 0, OUTRO);
    kit::fillTileMap(tileMap, WIDTH, HEIGHT, kit::LOAD20, MAP);
}

void stage53::placeEnemies()
{
    if (spawnCount != 0) return;
    kit::place(*this, {mariPool, 600, 420, 0});
}

// The great is judged before the closing talk runs, so nothing taken during
// it could count.
void stage53::script(deer& player)
{
    if (kit::parkedTalk(*this, introMessenger, player, INTRO_RULE)) kit::switchMusic(*this, FIGHT_MUSIC);
    if (killCount == KILLS_TO_CLEAR && kit::setClear(*this, damageTaken == 0)) outroMessenger.activate(player);
}

void stage53::giveClearReward(deer& player)
{
    kit::rewardBox(*this, player, "スキル「スラッシュ」を会得した！");
    player.skills[SKILL_SLASH] = 1;
}

void stage53::giveGreatReward(deer& player)
{
    kit::rewardBox(*this, player, "グレート得点！", "☆×2をゲット！");
    player.addStars(2);
}
