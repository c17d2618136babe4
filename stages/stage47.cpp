#include "stages/stage47.h"

#include "player/deer.h"
#include "stages/kit.h"

namespace {

constexpr int WIDTH = 1000;
constexpr int HEIGHT = 1000;
// An open hall: the ceiling row and the floor, nothing else but the placed
// platforms.
// clang-format off
constexpr const char* MAP[] = {
    "11111111111111111111",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "66666666666666666666",
    "66666666666666666666",
    "66666666666666666666",
    "66666666666666666666",
};
// clang-format on
static_assert(kit::gridFits(MAP, WIDTH, HEIGHT, kit::LOAD20));

constexpr int TALK_SPRITE = 4;
constexpr int FIGHT_MUSIC = 18;
// Parked at (20000, 0); both counting updates are drawn, the second arms it,
// and the talk runs on the third.
constexpr int INTRO_X = 20000;
constexpr kit::ParkedRule INTRO_RULE = {20002, kit::SHARED, true};

const kit::TalkPage INTRO[] = {
    {FACE_MATOSU, FACE_RIGHT, {"待つだ！　そこの強そうなニンゲン！", "……んん？　よく見たら鹿だべ。", "", ""}},
    {FACE_HERO, FACE_LEFT, {"で、でかい……！", "", "", ""}},
    {FACE_HERO, FACE_LEFT, {"そこを通してくれないか。", "", "", ""}},
    {FACE_MATOSU, FACE_RIGHT, {"むう……。", "……そういや、おにぎり食いてえだなあ。", "", ""}},
    {FACE_HERO, FACE_LEFT, {"……おにぎり？", "", "", ""}},
    {FACE_MATOSU, FACE_RIGHT, {"通りてえなら、オラを倒してからにするだ。", "せいぜいオラを楽しませてくれや。", "", ""}},
    {FACE_MATOSU, FACE_RIGHT,
     {"オラは村喰いのマトス！", "ゴロゾ様の四天王の一人だべ！", "正々堂々、勝負するだ！", "……おにぎり。"}},
    {FACE_HERO, FACE_LEFT, {"こいつ、ゴロゾの手下なのか！", "", "", ""}},
};
const kit::TalkPage OUTRO[] = {
    {FACE_MATOSU, FACE_RIGHT, {"ぐおお……四天王のオラが、", "負けるはずねえだ……。", "……たくあん。", ""}},
    {FACE_HERO, FACE_LEFT, {"それだけ強いなら、", "ゴロゾなんかに仕える必要はないだろう。", "", ""}},
    {FACE_MATOSU, FACE_RIGHT, {"ゴロゾ……なんか……？", "", "", ""}},
    {FACE_MATOSU, FACE_RIGHT, {"……それもそうだべな。", "ところで、ゴロゾって誰だったべか。", "……みそしる。", ""}},
    {FACE_MATOSU, FACE_RIGHT,
     {"ニンゲンの本拠地の近くには、", "残りの四天王が三人待ってるだ。", "どいつも手強えから、気をつけるだよ。", "……うめぼし。"}},
};
const kit::ListedTalk listed[] = {{"stage47 intro", INTRO}, {"stage47 outro", OUTRO}};

// The platforms can never be hit: the one kill is the boss's.
constexpr int KILLS_TO_CLEAR = 1;

constexpr kit::TalkedFight FIGHT = {.opening = INTRO_RULE, .music = FIGHT_MUSIC, .kills = KILLS_TO_CLEAR,
                                     .great = kit::Great::Unhurt};

}  // namespace

void stage47::build()
{
    kit::fillTalk(introMessenger, INTRO_X, 0, TALK_SPRITE, INTRO);
    // Filled active and left so: nothing reads it, the script runs it.
    kit::fillTalk(outroMessenger, 900, 750, TALK_SPRITE, OUTRO);
    introMessenger.active = 0;
    kit::applyBuild(*this, {.bgm = 4, .background = 6, .startX = 450, .startY = 410,
                            .unitCount = 20, .listPool = bossPool});
    kit::fillTileMap(tileMap, WIDTH, HEIGHT, kit::LOAD20, MAP);
}

void stage47::placeEnemies()
{
    if (spawnCount != 0) return;
    // The giant's feet at y 700, under both rows of platforms: he drops to
    // the floor.
    kit::place(*this, {bossPool, 600, 300, 0});
    kit::placeAll(*this, {
        {stepPool, 900, 600, 0},
        {stepPool, 900, 450, 0},
        {stepPool, 750, 600, 0},
        {stepPool, 750, 450, 0},
        {stepPool, 600, 600, 0},
        {stepPool, 600, 450, 0},
        {stepPool, 450, 600, 0},
        {stepPool, 450, 450, 0},
        {stepPool, 300, 450, 0},
        {stepPool, 300, 600, 0},
        {stepPool, 150, 600, 0},
        {stepPool, 150, 450, 0},
        {stepPool, 0, 450, 0},
        {stepPool, 0, 600, 0},
    });
}

// The closing talk runs in the update after the killing hit, before the
// clear; once clearState is 1 it never runs again.
void stage47::script(deer& player)
{
    kit::talkedFight(*this, introMessenger, outroMessenger, player, FIGHT);
}

// The intro box is active only in the update that arms it; it is drawn at
// its own place, outside the room.
void stage47::drawExtras()
{
    if (introMessenger.active == 1) introMessenger.draw();
}

void stage47::giveClearReward(deer& player)
{
    kit::rewardBox(*this, player, "スキル「エコノミー」を会得した！");
    player.skills[SKILL_ECONOMY] = 1;
}

void stage47::giveGreatReward(deer& player)
{
    kit::rewardBox(*this, player, "グレート得点！", "☆×4をゲット！");
    player.addStars(4);
}
