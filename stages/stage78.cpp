#include "stages/stage78.h"

#include "engine/resources.h"
#include "platform/platform.h"
#include "player/deer.h"
#include "stages/kit.h"
#include "stages/shared_maps.h"

namespace {

constexpr int SILENCE = 16;
constexpr int FIGHT_MUSIC = 23;
constexpr int ENDING_MUSIC = 0;
constexpr int HANDS_CUT_IN = 15;  // 「混沌双手」
// After placement: the head and the fourteen floor steps; then one pair of
// hands a wave.
constexpr int BEFORE_FIRST_WAVE = 15;
constexpr int BEFORE_SECOND_WAVE = 17;
constexpr int SPIN_IN = 60;
// Counted and armed in one update, every counted update drawn: the talk runs
// on the third.
constexpr kit::ParkedRule OPENING_RULE = {20002, kit::SHARED, true};

const kit::TalkPage OPENING[] = {
    {FACE_TEACHER, FACE_LEFT, {"お前が、すべての元凶じゃな。", "", "", ""}},
    {FACE_CHAOS, FACE_RIGHT, {"……？", "", "", ""}},
    {FACE_TEACHER, FACE_LEFT,
     {"お前は偶然この場所……神の座を見つけ、", "ここがマナを増幅し、世界中に", "広げる力を持つことを知った。", ""}},
    {FACE_TEACHER, FACE_LEFT,
     {"そして混沌のマナを世界にばらまいた。", "耐性を持たぬニンゲンたちが", "まず混沌に染まり、戦争を始めたのじゃ。", ""}},
    {FACE_CHAOS, FACE_RIGHT, {"…………", "", "", ""}},
    {FACE_TEACHER, FACE_LEFT, {"なぜじゃ？　戦争を起こして、", "お前に何の得がある？", "", ""}},
    {FACE_CHAOS, FACE_RIGHT, {"我は混沌そのもの。", "世界が混沌に沈むほど、我は強くなる。", "", ""}},
    {FACE_CHAOS, FACE_RIGHT,
     {"戦争という最大の混沌が、", "かつてない力を我に与えてくれた。", "この力で、我は世界を支配する。", ""}},
    {FACE_TEACHER, FACE_LEFT,
     {"ふん。戦争はわしの弟子が終わらせたわ。", "お前のまいた混沌の種も、", "すべて潰してくれたぞ。", ""}},
    {FACE_CHAOS, FACE_RIGHT,
     {"何っ……余計なことを。", "だが戦争の混沌はすぐには癒えぬ。", "その力があるうちに、世界を滅ぼしてくれる。", ""}},
    {FACE_CHAOS, FACE_RIGHT, {"……一つ、聞きたいことがある。", "", "", ""}},
    {FACE_CHAOS, FACE_RIGHT, {"貴様は、いったい何者だ？", "", "", ""}},
    {FACE_TEACHER, FACE_LEFT, {"…………", "", "", ""}},
    {FACE_TEACHER, FACE_LEFT, {"わしは創造神。", "世界を創るために、", "この神の座を造った者じゃ。", ""}},
    {FACE_CHAOS, FACE_RIGHT, {"な……神だと！？", "", "", ""}},
    {FACE_TEACHER, FACE_LEFT, {"つまり、この世界を創ったのは", "わしというわけじゃ。", "", ""}},
    {FACE_CHAOS, FACE_RIGHT,
     {"ククク……神に会えるとは光栄だ。", "我が名はケイオス。", "貴様を殺し、我が神となろう！", ""}},
};
const kit::TalkPage CLOSING[] = {
    {FACE_CHAOS, FACE_RIGHT, {"ぐおおおおおおっ……！！", "", "", ""}},
};
const kit::ListedTalk listed[] = {
    {"stage78 opening", OPENING},
    {"stage78 closing", CLOSING},
};

}  // namespace

void stage78::build()
{
    ending.setText(Ending::TEXT_TEACHER);
    kit::parkTalk(openingMessenger, OPENING);
    // Left active: the head's end alone decides when it runs.
    kit::fillTalk(closingMessenger, kit::PARKED_AT, kit::PARKED_AT, 0, CLOSING);
    kit::applyBuild(*this, {.bgm = SILENCE, .background = 15, .startX = 300, .startY = 300,
                            .unitCount = 25, .listPool = headPool});
    kit::fillTileMap(tileMap, maps::OPEN_SCREEN);
}

void stage78::placeEnemies()
{
    if (spawnCount != 0) return;
    kit::place(*this, {headPool, 220, 0, 1});
    kit::hiddenFloor(*this, floorPool);
}

// Every step is tested in every update.
void stage78::script(deer& player)
{
    if (kit::parkedTalk(*this, openingMessenger, player, OPENING_RULE)) kit::switchMusic(*this, FIGHT_MUSIC);

    // The hands come in two waves, each once and in this order: a wave needs
    // both its placement count and its threshold.
    dshika2& head = headPool[0];
    const kit::Then spinning = kit::thenAi(SPIN_IN, 0);
    if (spawnCount == BEFORE_FIRST_WAVE && head.hp < head.maxHp - 1000) {
        head.cutIn(HANDS_CUT_IN);
        kit::placeAll(*this, {{rightPool, 0, 0, 1, spinning}, {leftPool, 540, 0, 1, spinning}});
        sndPlay(sndEBan, 1, 1);
    } else if (spawnCount == BEFORE_SECOND_WAVE && head.hp < head.maxHp - 3000) {
        head.cutIn(HANDS_CUT_IN);
        kit::placeAll(*this, {{rightPool, 540, 100, 0, spinning}, {leftPool, 0, 100, 0, spinning}});
        sndPlay(sndEBan, 1, 1);
    }

    // The end comes once the head has played out its death; the hands need
    // not fall.
    if (killCount > 0 && clearState != 1 && head.alive == 0) {
        kit::switchMusic(*this, SILENCE);
        closingMessenger.activate(player);
        kit::switchMusic(*this, ENDING_MUSIC);
        ending.update(player);
        kit::setClear(*this, damageTaken == 0);
    }
}

void stage78::giveClearReward(deer& player)
{
    kit::rewardBox(*this, player, "☆×5をゲット！");
    player.addStars(5);
}

void stage78::giveGreatReward(deer& player)
{
    kit::rewardBox(*this, player, "グレート得点！", "☆×5をゲット！");
    player.addStars(5);
}
