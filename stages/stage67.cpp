/*
 * Builds stage 67's duel with the single mari3 and runs its three talks. build parks the intro,
 * loads the warning and outro left parked, and starts on the SILENCE track. script fires the intro
 * by its rule and switches to battle music when that call reports true. It shows the warning once
 * when she enters the sword dance, and on her fall starts the outro if setClear returns true. The
 * clear reward sets one skill and the great reward adds five stars.
 */
#include "stages/stage67.h"

#include "engine/resources.h"
#include "player/deer.h"
#include "stages/kit.h"

namespace {

constexpr int WIDTH = 650;
constexpr int HEIGHT = 1000;
// Flat ground with its top at y 450; the map's edges hold the duel.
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
    "6666666666666",
    "6666666666666",
    "6666666666666",
    "6666666666666",
    "6666666666666",
    "6666666666666",
    "6666666666666",
    "6666666666666",
    "6666666666666",
    "6666666666666",
    "6666666666666",
};
// clang-format on
static_assert(kit::gridFits(MAP, WIDTH, HEIGHT, kit::LOAD20));

// SILENCE is the build's track and the one played under the warning; BATTLE_MUSIC replaces it once
// the intro fires.
constexpr int SILENCE = 16;
constexpr int BATTLE_MUSIC = 1;
// Counted updates are all drawn; the talk runs on the seventh.
constexpr kit::ParkedRule INTRO_RULE = {20005, kit::SPLIT, true};
// This is the skill slot three past SKILL_MP_UP, which the clear reward sets to 1.
constexpr int SKILL_MP_UP4 = SKILL_MP_UP + 3;

const kit::TalkPage INTRO[] = {
    {FACE_HERO, FACE_LEFT, {"そろそろ王の間が近いはずなんだけど……。", "", "", ""}},
    {FACE_MARI, FACE_RIGHT, {"あっ！", "", "", ""}},
    {FACE_HERO, FACE_LEFT, {"あっ……。", "", "", ""}},
    {FACE_MARI, FACE_RIGHT, {"やっと来てくれたのね！　ずっと待ってたんだから。", "さあ、遊びましょ！", "", ""}},
    {FACE_HERO, FACE_LEFT,
     {"ごめん、今はそれどころじゃないんだ。", "王に会って、戦争を止めないといけない。", "遊ぶのは後にしてくれないか？", ""}},
    {FACE_MARI, FACE_RIGHT, {"？　よくわかんない。", "", "", ""}},
    {FACE_HERO, FACE_LEFT, {"……。", "", "", ""}},
};
const kit::TalkPage OUTRO[] = {
    {FACE_MARI, FACE_RIGHT, {"あー、楽しかった！", "ねえ、戦争が終わったら、", "今度は本気で遊ぼうね！", ""}},
    {FACE_HERO, FACE_LEFT,
     {"ほ、本気……？　今まで手加減してたのか……。", "わ、わかった。戦争が終わったらね。", "", ""}},
    {FACE_HERO, FACE_LEFT, {"（……その前に、どこか遠くへ逃げよう。）", "", "", ""}},
};
const kit::TalkPage WARNING[] = {
    {FACE_SPIRIT, FACE_RIGHT, {"気をつけろ！　マリが剣の舞を始めたぞ！", "", "", ""}},
    {FACE_SPIRIT, FACE_RIGHT,
     {"舞っている間は、どんな攻撃も通じない。", "攻撃をかわして、耐えきるんだ！", "", ""}},
    {FACE_HERO, FACE_LEFT, {"だ、誰だ！？", "", "", ""}},
};
const kit::ListedTalk listed[] = {
    {"stage67 intro", INTRO}, {"stage67 outro", OUTRO}, {"stage67 warning", WARNING}};

}  // namespace

void stage67::build()
{
    kit::applyBuild(*this, {.bgm = SILENCE, .background = 10, .startX = 50, .startY = 420,
                            .unitCount = 1, .listPool = mariPool});
    // The warning and outro stay parked until the script calls activate on them itself.
    kit::fillTalk(warningMessenger, kit::PARKED_AT, kit::PARKED_AT, 0, WARNING);
    kit::parkTalk(introMessenger, INTRO);
    kit::fillTalk(outroMessenger, kit::PARKED_AT, kit::PARKED_AT, 0, OUTRO);
    kit::fillTileMap(tileMap, WIDTH, HEIGHT, kit::LOAD20, MAP);
}

void stage67::placeEnemies()
{
    if (spawnCount == 0) kit::place(*this, {mariPool, 600, 420, 0});
}

// Only her alive decides the clear: the dance's gate clamps her hit points,
// so a kill can be counted while she fights on.
void stage67::script(deer& player)
{
    // The battle track starts on the update on which parkedTalk reports true for the intro.
    if (kit::parkedTalk(*this, introMessenger, player, INTRO_RULE)) kit::switchMusic(*this, BATTLE_MUSIC);
    const mari3& mari = mariPool[0];
    // Clearing active right after activate stops this branch from firing again, and the return
    // skips the clear test on that update.
    if (mari.state == STATE_SWORD_DANCE && warningMessenger.active == 1) {
        warningMessenger.activate(player);
        warningMessenger.active = 0;
        playBgm(SILENCE);  // bgmNumber stays the battle's
        darkenOn();
        return;
    }
    // Requiring the intro to be done keeps a fall before the talk from clearing; the outro starts
    // only on an update where setClear returns true.
    if (mari.alive == 0 && kit::done(introMessenger) && kit::setClear(*this, damageTaken == 0))
        outroMessenger.activate(player);
}

void stage67::giveClearReward(deer& player)
{
    kit::rewardBox(*this, player, "スキル「MSアップ4」を会得した！");
    player.skills[SKILL_MP_UP4] = 1;
}

void stage67::giveGreatReward(deer& player)
{
    kit::rewardBox(*this, player, "グレート得点！", "☆×5をゲット！");
    player.addStars(5);
}
