#include "stages/stage56.h"

#include "player/deer.h"
#include "stages/kit.h"
#include "stages/shared_maps.h"

namespace {

// The grid of the one-screen arenas, loaded at 650 x 500 px where theirs is
// 640 x 480: the invisible platforms are the floor, the map's edges the walls.
constexpr int WIDTH = 650;
constexpr int HEIGHT = 500;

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

constexpr kit::TalkedFight FIGHT = {.opening = INTRO_RULE, .music = FIGHT_MUSIC, .kills = KILLS_TO_CLEAR,
                                     .great = kit::Great::Unhurt};

}  // namespace

void stage56::build()
{
    kit::parkTalk(introMessenger, INTRO);
    kit::fillTalk(outroMessenger, kit::PARKED_AT, kit::PARKED_AT, 0, OUTRO);
    kit::applyBuild(*this, {.bgm = 16, .background = 7, .startX = 300, .startY = 300,
                            .unitCount = 15, .listPool = bossPool});
    kit::fillTileMap(tileMap, WIDTH, HEIGHT, kit::LOAD20, maps::OPEN_SCREEN.rows);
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
    kit::talkedFight(*this, introMessenger, outroMessenger, player, FIGHT);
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
