/*
 * Runs the father fight in the closed hall. build parks the opening talk, leaves the closing talk
 * ready, starts the stage in silence with a single father and fills the hall grid. From then on,
 * each update of the script hands both messengers and the FIGHT rule to kit::talkedFight, so the
 * order of talk, fight, kill and clear is decided there. The clear teaches the dash attack, and a
 * great adds two stars.
 */
#include "stages/stage72.h"

#include "player/deer.h"
#include "stages/kit.h"

namespace {

// The hall grid has 14 columns and 20 rows, so each cell is 50 by 50: 14 × 50 = 700 wide and 20 ×
// 50 = 1000 high. Row 11, the first solid row, therefore tops out at 11 × 50 = 550.
constexpr int WIDTH = 700;
constexpr int HEIGHT = 1000;
// A closed hall: ceiling three rows thick, walls at both ends, the floor's
// top at y 550.
// clang-format off
constexpr const char* HALL[] = {
    "66666666666666",
    "66666666666666",
    "66666666666666",
    "6............6",
    "6............6",
    "6............6",
    "6............6",
    "6............6",
    "6............6",
    "6............6",
    "6............6",
    "66666666666666",
    "33333333333333",
    "33333333333333",
    "33333333333333",
    "33333333333333",
    "33333333333333",
    "33333333333333",
    "33333333333333",
    "33333333333333",
};
// clang-format on
static_assert(kit::gridFits(HALL, WIDTH, HEIGHT, kit::LOAD20));

// build opens the stage with SILENCE. FIGHT_MUSIC reaches the stage only through the music field
// of FIGHT.
constexpr int SILENCE = 16;
constexpr int FIGHT_MUSIC = 17;
// Counted and armed in one update, every counted update drawn: the talk runs
// on the third.
constexpr kit::ParkedRule OPENING_RULE = {20002, kit::SHARED, true};

const kit::TalkPage OPENING[] = {
    {FACE_HERO, FACE_LEFT, {"盗賊たちが、みんな倒れている……？", "", "", ""}},
    {FACE_HERO, FACE_LEFT, {"あっ、あれは……父さん！？", "", "", ""}},
    {FACE_FATHER, FACE_RIGHT, {"おお、お前か。", "どうしてこんな所にいるんだ？", "", ""}},
    {FACE_NONE, FACE_LEFT, {"【ヘイトス】", "鹿さんの父。", "町で八百屋を営んでいる。", ""}},
    {FACE_HERO, FACE_LEFT, {"母さんに頼まれたんだ。", "盗賊団を何とかしてくれって。", "", ""}},
    {FACE_FATHER, FACE_RIGHT, {"まったく、あいつは余計な世話を焼く。", "ここはわし一人で十分だというのに。", "", ""}},
    {FACE_HERO, FACE_LEFT, {"これ、父さんがやったの？", "ただの八百屋だと思ってたのに……。", "", ""}},
    {FACE_FATHER, FACE_RIGHT, {"はっはっは！", "ただの八百屋かどうか、", "手合わせして確かめてみるか？", ""}},
    {FACE_HERO, FACE_LEFT, {"どうしてみんな、こんなに", "戦いたがるんだろう……。", "", ""}},
};
const kit::TalkPage CLOSING[] = {
    {FACE_FATHER, FACE_RIGHT, {"見事だ。", "さすがはわしの息子だな。", "", ""}},
    {FACE_HERO, FACE_LEFT, {"父さんが、こんなに強かったなんて……。", "", "", ""}},
    {FACE_FATHER, FACE_RIGHT, {"昔はな、わしもお前と同じ鹿の戦士だった。", "立派な角も生えていたんだぞ。", "", ""}},
    {FACE_FATHER, FACE_RIGHT, {"だが家族ができてから、", "戦うことが怖くなってしまった。", "", ""}},
    {FACE_FATHER, FACE_RIGHT, {"だから戦士の証である角を折り、", "ただの八百屋として生きる道を選んだのだ。", "", ""}},
    {FACE_HERO, FACE_LEFT, {"…………", "", "", ""}},
    {FACE_FATHER, FACE_RIGHT,
     {"だが、戦争を止めようと戦うお前を見て、", "じっとしていられなくなってな。", "母さんと二人で、凶暴になった連中を",
      "鎮めて回っているのだ。"}},
    {FACE_FATHER, FACE_RIGHT, {"この辺りの雑魚はわしらに任せて、", "お前は早く戦争を終わらせるんだ。", "", ""}},
    {FACE_HERO, FACE_LEFT, {"うん、わかったよ、父さん！", "", "", ""}},
};
const kit::ListedTalk listed[] = {
    {"stage72 opening", OPENING},
    {"stage72 closing", CLOSING},
};

// One kill is enough because fatherPool has one member and unitCount is 1, so the only possible
// kill is the father's. The great rule is set to Unhurt.
constexpr kit::TalkedFight FIGHT = {.opening = OPENING_RULE, .music = FIGHT_MUSIC, .kills = 1,
                                     .great = kit::Great::Unhurt};

}  // namespace

void stage72::build()
{
    kit::parkTalk(openingMessenger, OPENING);
    // Left active: the kill alone decides when it runs.
    kit::fillTalk(closingMessenger, kit::PARKED_AT, kit::PARKED_AT, 0, CLOSING);
    // unitCount 1 matches the one-member fatherPool. The player starts at x 50, just inside the
    // left wall, while the father is placed at x 400.
    kit::applyBuild(*this, {.bgm = SILENCE, .background = 3, .startX = 50, .startY = 500,
                            .unitCount = 1, .listPool = fatherPool});
    kit::fillTileMap(tileMap, WIDTH, HEIGHT, kit::LOAD20, HALL);
}

void stage72::placeEnemies()
{
    // The spawnCount check places the father only on the first call, so later calls never add a
    // second one.
    if (spawnCount == 0) kit::place(*this, {fatherPool, 400, 450, 0});
}

void stage72::script(deer& player)
{
    // All of the stage's update logic goes through this one call. Changing the fight's order means
    // changing FIGHT or kit::talkedFight, not this method.
    kit::talkedFight(*this, openingMessenger, closingMessenger, player, FIGHT);
}

void stage72::giveClearReward(deer& player)
{
    kit::rewardBox(*this, player, "スキル「ダッシュアタック」を会得した！");
    player.skills[SKILL_DASH_ATTACK] = 1;
}

void stage72::giveGreatReward(deer& player)
{
    kit::rewardBox(*this, player, "グレート得点！", "☆×2をゲット！");
    player.addStars(2);
}
