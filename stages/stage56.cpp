#include "stages/stage56.h"

#include "player/deer.h"
#include "stages/kit.h"

namespace {

// One screen without a solid cell: the invisible platforms are the floor and
// the map's edges the walls.
constexpr int WIDTH = 650;
constexpr int HEIGHT = 500;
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
    ".............",
};
// clang-format on
static_assert(kit::gridFits(MAP, WIDTH, HEIGHT, kit::LOAD20));

constexpr int FACE_NONE = 0;
constexpr int FACE_TEACHER = 3;
constexpr int FACE_ZANASARU = 15;
constexpr int FIGHT_MUSIC = 18;
// Both counting updates are drawn, the second arms it, the talk runs on the
// third; the room is silent until it closes.
constexpr kit::ParkedRule INTRO_RULE = {20002, kit::SHARED, true};

const kit::TalkPage INTRO[] = {
    {FACE_TEACHER, FACE_LEFT, {"戦のほうは、もう鹿に任せてよかろう。", "わしも出かけるとするかのう。", "", ""}},
    {FACE_ZANASARU, FACE_RIGHT, {"待て。", "", "", ""}},
    {FACE_TEACHER, FACE_LEFT, {"誰じゃ？", "", "", ""}},
    {FACE_ZANASARU, FACE_RIGHT,
     {"我はゴロゾ様の四天王の一人、", "魔光のザナサル。", "貴様、なかなかの強者と見た。", "ゴロゾ様には近づけさせぬ。"}},
    {FACE_NONE, FACE_RIGHT, {"先生モード", "十字キー：移動", "攻撃ボタン：ショット", "ジャンプボタン：押している間低速"}},
    {FACE_NONE, FACE_RIGHT,
     {"鹿とはちがって、", "先生は中心部にしか敵の弾が当たらない！", "先生の中心に出ている丸が", "その場所だ。"}},
};
const kit::TalkPage OUTRO[] = {
    {FACE_ZANASARU, FACE_RIGHT, {"ぐわあああっ！", "", "", ""}},
    {FACE_TEACHER, FACE_LEFT, {"ふう……手強い相手じゃった。", "", "", ""}},
    {FACE_ZANASARU, FACE_RIGHT, {"ゴロゾ様、申し訳ありませぬ……。", "……む？　ゴロゾとは、何だ？", "", ""}},
    {FACE_TEACHER, FACE_LEFT, {"どうやら、ゴロゾの洗脳が", "解けたようじゃな。", "", ""}},
    {FACE_ZANASARU, FACE_RIGHT,
     {"我は洗脳されていたのか……？", "ゴロゾのことは、もう思い出せぬ。", "心を入れ替え、山にこもるとしよう。", ""}},
    {FACE_TEACHER, FACE_LEFT, {"うむ、めでたしめでたしじゃ。", "", "", ""}},
};
const kit::ListedTalk listed[] = {{"stage56 intro", INTRO}, {"stage56 outro", OUTRO}};

// The platforms can never be hit: the one kill is the boss's.
constexpr int KILLS_TO_CLEAR = 1;

}  // namespace

void stage56::build()
{
    kit::parkTalk(introMessenger, INTRO);
    kit::parkTalk(outroMessenger, OUTRO);
    outroMessenger.active = 1;  // as filled; nothing reads it, the script runs it
    kit::applyBuild(*this, {.bgm = 16, .background = 7, .startX = 300, .startY = 300,
                            .unitCount = 15, .listPool = bossPool});
    kit::fillTileMap(tileMap, WIDTH, HEIGHT, kit::LOAD20, MAP);
}

void stage56::placeEnemies()
{
    if (spawnCount != 0) return;
    kit::place(*this, {bossPool, 275, 50, 1});
    // One unbroken floor; the last platform lies wholly right of the room.
    // Every member of the pool the list can reach is made invisible in the
    // same call, before any draw.
    kit::hiddenFloor(*this, stepPool);
}

// The closing talk runs in the update after the killing hit, before the
// clear; once clearState is 1 it never runs again.
void stage56::script(deer& player)
{
    if (kit::parkedTalk(*this, introMessenger, player, INTRO_RULE)) kit::switchMusic(*this, FIGHT_MUSIC);
    kit::closeFight(*this, outroMessenger, player, KILLS_TO_CLEAR, kit::Great::Unhurt);
}

void stage56::giveClearReward(deer& player)
{
    kit::rewardBox(*this, player, "スキル「HPアップ5」を会得した！");
    player.skills[SKILL_HP_UP + 4] = 1;  // the fifth raise
}

void stage56::giveGreatReward(deer& player)
{
    kit::rewardBox(*this, player, "グレート得点！", "☆×5をゲット！");
    player.addStars(5);
}
