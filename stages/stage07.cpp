/*
 * stage07 opens in silence with Mari placed once and three parked talks. Its script runs every
 * update: it plays the intro, switches to music 1, and then watches her. When she enters
 * STATE_SWORD_DANCE the warning plays once, the music is silenced, the room darkens, and that
 * update ends there. Her death, once the intro is done, clears the stage (great without damage)
 * and runs the outro; the rewards give the mana drain skill and, for a great clear, three stars.
 */
#include "stages/stage07.h"

#include "engine/resources.h"
#include "player/deer.h"
#include "stages/kit.h"

namespace {

constexpr int WIDTH = 650;
constexpr int HEIGHT = 1000;
// A flat floor at y 450 from wall to wall of the map.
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

// Speaker ids used by this file's own pages.
constexpr int DEER = 1, STRANGER = 2, MARI = 7;
constexpr int SILENCE = 16;

const kit::TalkPage INTRO[] = {
    {DEER, FACE_LEFT, {"……なんだ？", "誰かいるような気配がする……。", "", ""}},
    {MARI, FACE_RIGHT, {"あら、あなたは……", "昨日の鹿じゃない。", "", ""}},
    {DEER, FACE_LEFT, {"げっ、マリ……！", "", "", ""}},
    {MARI, FACE_RIGHT, {"ちょうど退屈してたのよ。", "やっと面白いことが起きそうね。", "さあ、相手をしてもらうわよ！", ""}},
    {DEER, FACE_LEFT, {"……なんでこう、", "ついてないんだろう。", "", ""}},
};
const kit::TalkPage WARNING[] = {
    {STRANGER, FACE_RIGHT, {"気をつけろ！", "マリが剣の舞を始めるぞ！", "", ""}},
    {STRANGER, FACE_RIGHT, {"舞っている間は", "どんな攻撃も通じない。", "よけて、耐えぬくんだ！", ""}},
    {DEER, FACE_LEFT, {"え？　だ、誰だ……？", "", "", ""}},
};
const kit::TalkPage OUTRO[] = {
    {MARI, FACE_RIGHT, {"ふぁ……なんだか眠くなっちゃった。", "今日はここまでにしておくわ。", "また明日ね。", ""}},
    {DEER, FACE_LEFT, {"……………", "", "", ""}},
};
const kit::ListedTalk listed[] = {
    {"stage07 intro", INTRO},
    {"stage07 warning", WARNING},
    {"stage07 outro", OUTRO},
};

}  // namespace

void stage07::build()
{
    // Only Mari can die here, and unitCount 1 matches her pool.
    kit::applyBuild(*this, {.bgm = SILENCE, .background = 3, .startX = 50, .startY = 420,
                            .unitCount = 1, .listPool = mariPool});
    kit::parkTalk(introMessenger, INTRO);
    kit::fillTalk(outroMessenger, kit::PARKED_AT, kit::PARKED_AT, 0, OUTRO);
    // Like the outro, the warning is only filled here, and its active flag stays 1 until the
    // script runs it.
    kit::fillTalk(warningMessenger, kit::PARKED_AT, kit::PARKED_AT, 0, WARNING);
    kit::fillTileMap(tileMap, WIDTH, HEIGHT, kit::LOAD20, MAP);
}

void stage07::placeEnemies()
{
    if (spawnCount == 0) kit::place(*this, {mariPool, 600, 420, 0});
}

// The script runs before she thinks, so each of her changes is seen one
// update late: the warning on the update after she began the dance.
void stage07::script(deer& player)
{
    if (kit::parkedTalk(*this, introMessenger, player, {20005, kit::SPLIT, true})) kit::switchMusic(*this, 1);
    const mari2& mari = mariPool[0];
    if (mari.state == STATE_SWORD_DANCE && warningMessenger.active == 1) {
        warningMessenger.activate(player);
        // Cleared at once, so later updates during the dance skip this branch.
        warningMessenger.active = 0;
        playBgm(SILENCE);
        darkenOn();
        return;
    }
    // done(introMessenger) keeps her from counting as gone before the talk, and clearState != 1
    // makes setClear and the outro happen once.
    if (mari.alive == 0 && kit::done(introMessenger) && clearState != 1) {
        kit::setClear(*this, damageTaken == 0);
        outroMessenger.activate(player);
    }
}

void stage07::giveClearReward(deer& player)
{
    kit::rewardBox(*this, player, "スキル「マナドレイン」を会得した！");
    player.skills[SKILL_MANA_DRAIN] = 1;
}

void stage07::giveGreatReward(deer& player)
{
    kit::rewardBox(*this, player, "グレート得点！", "☆×3をゲット！");
    player.addStars(3);
}
