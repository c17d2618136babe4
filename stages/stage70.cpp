#include "stages/stage70.h"

#include <iterator>

#include "player/deer.h"
#include "stages/hub.h"
#include "stages/kit.h"

namespace {

constexpr int ROOM_70B = 109;
// The side fight's room, where the leading talk sends the player.
constexpr hub::Room SIDE_FIGHT = {ROOM_70B, 0, 400};
const kit::ListedEntrance sideFightEntrance{SIDE_FIGHT};
constexpr int WIDTH = 1000;
constexpr int HEIGHT = 1000;
// The floor of row 12; the raised ground of columns 10-19 (top row 10) with
// the low pocket of row 11 under its left part, where the goal stands.
// clang-format off
constexpr const char* MAP[] = {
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
    "..........3333333333",
    "..............333333",
    "33333333333333333333",
    "33333333333333333333",
    "33333333333333333333",
    "33333333333333333333",
    "33333333333333333333",
    "33333333333333333333",
    "33333333333333333333",
    "33333333333333333333",
};
// clang-format on
static_assert(kit::gridFits(MAP, WIDTH, HEIGHT, kit::LOAD20));

constexpr int VILLAGER_PICTURE = 12;
constexpr int MOTHER_PICTURE = 10;
constexpr int SHOP_PICTURE = 0;
constexpr int SHOP_ENTRY = 7;

const kit::TalkPage V1[] = {
    {FACE_VILLAGER, FACE_RIGHT, {"ここは辺境の村。", "どうだい、とっても辺境っぽいだろう？", "", ""}},
};
const kit::TalkPage V2[] = {
    {FACE_VILLAGER, FACE_RIGHT, {"この前、精霊の一団が村をおそったんだ。", "そのとき、上にいるご婦人が", "助けてくれたんだよ。", ""}},
    {FACE_VILLAGER, FACE_RIGHT, {"あの人、精霊なのにニンゲンを助けてくれた。", "精霊にも、いい人がいるんだなあ。", "", ""}},
    {FACE_HERO, FACE_LEFT, {"……。", "", "", ""}},
};
const kit::TalkPage V3[] = {
    {FACE_VILLAGER, FACE_RIGHT,
     {"あっ、あなたは鹿さんですね！", "ご婦人から、鹿さんを全力で", "応援するように言われているんです。", ""}},
    {FACE_VILLAGER, FACE_RIGHT, {"でも、ぼくはただの村人。", "特に何もできないので、", "塩でも食べてきます。", ""}},
};
const kit::TalkPage V4[] = {
    {FACE_VILLAGER, FACE_RIGHT, {"スキル「ダッシュアタック」があると、", "ダッシュ中の通常攻撃が強くなるんだ。", "", ""}},
    {FACE_VILLAGER, FACE_RIGHT, {"スキル「ホーリーチャージ」は、", "力をためて次の通常攻撃を強くするんだ。", "", ""}},
    {FACE_VILLAGER, FACE_RIGHT, {"２つのスキルを合わせれば、", "通常攻撃が二重に強くなるぞ。", "", ""}},
    {FACE_VILLAGER, FACE_RIGHT,
     {"それから、通常攻撃を当てるとＭＳが回復する。", "スキル「マナドレイン」があれば、", "もっとたくさん回復するんだ。", ""}},
};
const kit::TalkPage MOTHER[] = {
    {FACE_MOTHER, FACE_RIGHT, {"あら、鹿ちゃん！　元気だった？", "", "", ""}},
    {FACE_HERO, FACE_LEFT, {"……。", "", "", ""}},
    {FACE_HERO, FACE_LEFT, {"母さん、こんな所で何をしてるの？", "", "", ""}},
    {FACE_NONE, FACE_LEFT, {"アグライア。鹿の母親で、", "明るい光の精霊である。", "", ""}},
    {FACE_MOTHER, FACE_RIGHT, {"ニンゲンたちに平和を説いていたのよ。", "", "", ""}},
    {FACE_HERO, FACE_LEFT, {"……あ、そう。", "", "", ""}},
    {FACE_MOTHER, FACE_RIGHT, {"それより鹿ちゃん、", "ちょっとケンカしましょ！", "", ""}},
    {FACE_HERO, FACE_LEFT, {"なんで！？", "", "", ""}},
};

const kit::Standing VILLAGERS[] = {{100, 550, V1}, {250, 550, V2}, {350, 550, V3}, {500, 450, V4}};

const kit::ListedTalk listed[] = {
    {"stage70 villager 1", V1}, {"stage70 villager 2", V2}, {"stage70 villager 3", V3},
    {"stage70 villager 4", V4}, {"stage70 mother", MOTHER},
};

// The great time of Matos castle (46), the clear time of the thieves'
// hideout (71) and the great time of the three weak points (26): 162, 27
// and 41 seconds.
const hub::Board BOARD = {
    450, 550,
    {"「マトス城」グレート：02:42:00", "「潜入！盗賊団のアジト①」クリア：00:27:00", "「3つの弱点」グレート：00:41:00", "上記タイムを全て達成したらナイフの技を進呈！"},
    {"目標達成！おめでとう！", "ナイフの技「ナイフレイン」を会得！", "空中から斜め下にナイフを投げる！", ""},
    {{hub::GREAT_TIME, 46, 9720}, {hub::CLEAR_TIME, 71, 1620}, {hub::GREAT_TIME, 26, 2460}},
    4,  // the knife rain
};
const hub::ListedBoard listedBoard("stage70 board", BOARD);

const hub::Town TOWN = {
    .background = 1,
    .startY = 550,
    .people = VILLAGERS,  // boxes 4-6 are never set up; the list holds them all the same
    .peoplePicture = VILLAGER_PICTURE,
    .guide = {950, 450, MOTHER_PICTURE, MOTHER, SIDE_FIGHT},
    // The tonfa, the flying blade, the striking shield and the life stone.
    .shop = {700, 450, SHOP_PICTURE, "木砂町技術店", {12, 13, 6, 3}, SHOP_ENTRY},
    .board = BOARD,
    .marker = {650, 550},
};

}  // namespace

void stage70::build()
{
    hub::buildTown(*this, TOWN, villagers, motherTalk, shop, goalPool);
    kit::fillTileMap(tileMap, WIDTH, HEIGHT, kit::LOAD20, MAP);
}

void stage70::placeEnemies()
{
    hub::placeMarker(*this, TOWN, goalPool);
}

void stage70::script(deer& player)
{
    hub::townScript(*this, TOWN, motherTalk, timeBoard, goalPool, player);
}

void stage70::drawExtras()
{
    hub::drawBoxes(motherTalk, timeBoard);
}

// ---- stage70B --------------------------------------------------------------------

namespace {

constexpr int WIDTH_70B = 700;
// An arena under a two-row ceiling: a block under the arrival point, three
// floating footholds and a step with a wall stub at the right end.
// clang-format off
constexpr const char* MAP_70B[] = {
    "77777777777777",
    "77777777777777",
    "..............",
    "..............",
    "..............",
    ".....33.......",
    "..............",
    "..............",
    "...3.....3....",
    "..............",
    ".............3",
    ".............3",
    "3...........33",
    "33333333333333",
    "33333333333333",
    "33333333333333",
    "33333333333333",
    "33333333333333",
    "33333333333333",
    "33333333333333",
};
// clang-format on
static_assert(kit::gridFits(MAP_70B, WIDTH_70B, HEIGHT, kit::LOAD20));

const kit::TalkPage CLOSING[] = {
    {FACE_MOTHER, FACE_RIGHT, {"はい、おしまい！", "", "", ""}},
    {FACE_MOTHER, FACE_RIGHT,
     {"そうそう、南のほうで盗賊団が", "暴れているらしいの。", "ちょっと様子を見てきてくれない？", ""}},
    {FACE_HERO, FACE_LEFT, {"……ついでに、こらしめてくるよ。", "", "", ""}},
    {FACE_MOTHER, FACE_RIGHT, {"うふふ、さすが鹿ちゃんね。", "", "", ""}},
};
const kit::ListedTalk listed70B[] = {{"stage70B closing", CLOSING}};

}  // namespace

void stage70B::build()
{
    hub::buildSideRoom(*this, {.music = 14, .background = 1, .unitCount = 1, .closing = CLOSING}, closingMessenger,
                       agraPool);
    kit::fillTileMap(tileMap, WIDTH_70B, HEIGHT, kit::LOAD20, MAP_70B);
}

void stage70B::placeEnemies()
{
    if (spawnCount == 0) kit::place(*this, {agraPool, 200, 150, 1});
}

void stage70B::script(deer& player)
{
    hub::sideFightWon(*this, closingMessenger, player);
}

void stage70B::giveGreatReward(deer& player)
{
    kit::rewardBox(*this, player, "スキル「空中ダッシュ」を会得した！");
    player.skills[SKILL_AIR_DASH] = 1;
}
