#include "stages/stage00.h"

#include "player/deer.h"
#include "stages/hub.h"
#include "stages/kit.h"

namespace {

constexpr int ROOM_00B = 102;
// The side fight's room, where the leading talk sends the player.
constexpr hub::Room SIDE_FIGHT = {ROOM_00B, 0, 400};
const kit::ListedEntrance sideFightEntrance{SIDE_FIGHT};
constexpr int WIDTH = 650;
constexpr int HEIGHT = 1000;
// The ground at y 450; the lower ledges of row 6 carry the shop, the board
// and two talk boxes, the upper ledge of row 3 the teacher and a talk box.
// clang-format off
constexpr const char* MAP[] = {
    ".............",
    ".............",
    ".............",
    ".....333333..",
    ".............",
    ".............",
    "..3333..33333",
    ".............",
    ".............",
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
static_assert(kit::gridFits(MAP, WIDTH, HEIGHT, kit::LOAD20));

constexpr int TALK_PICTURE = 1;
constexpr int TEACHER_PICTURE = 2;
constexpr int SHOP_PICTURE = 0;

const kit::TalkPage STAGES_AROUND[] = {
    {FACE_SPIRIT, FACE_RIGHT, {"ステージをクリアすると、", "そのまわりのステージに", "行けるようになるんだよ。", ""}},
    {FACE_HERO, FACE_LEFT, {"へぇぇぇーーー", "タメになった！", "", ""}},
    {FACE_NONE, FACE_LEFT, {"鹿は少しかしこくなった。", "", "", ""}},
};
const kit::TalkPage STARS_AND_GREAT[] = {
    {FACE_SPIRIT, FACE_RIGHT, {"ステージをクリアすると、", "☆やスキルがもらえるんだ。", "", ""}},
    {FACE_SPIRIT, FACE_RIGHT,
     {"☆はお店でマナ武器と交換できるよ。", "今持っている☆の数は、", "マップ画面の上に出ているからね。", ""}},
    {FACE_SPIRIT, FACE_RIGHT,
     {"それから、ステージごとの別の条件", "（タイムや受けたダメージなど）を", "満たすと、グレート報酬がもらえる。",
      "グレートだけに、ぐれいと！"}},
    {FACE_HERO, FACE_LEFT, {"へぇぇぇーーー", "タメになった！", "ぐれいと！", ""}},
    {FACE_NONE, FACE_LEFT, {"鹿は少しかしこくなった。", "", "", ""}},
};
const kit::TalkPage EQUIPPING[] = {
    {FACE_SPIRIT, FACE_RIGHT,
     {"マナ武器はマップ画面で装備するんだ。", "いっぺんに装備できるのは２つだけ。", "Ａキーで切りかえて、Ｓキーで使うよ。", ""}},
    {FACE_SPIRIT, FACE_RIGHT,
     {"装備したマナ武器は、ＭＳがなくなるまで", "何度でも使えるから、", "どんどん使っちゃおう。", "マナだけに、マナーよくね！"}},
    {FACE_HERO, FACE_LEFT, {"へぇぇぇーーー", "タメになった！", "", ""}},
};
const kit::TalkPage THE_WAY_UP[] = {
    {FACE_SPIRIT, FACE_RIGHT, {"マナ武器のお店は、町の上の段にあるよ。", "ダッシュジャンプで登れるんだ。", "", ""}},
    {FACE_SPIRIT, FACE_RIGHT,
     {"スキル「ダッシュ」がないなら、", "まっすぐ南へ行ってごらん。", "そこにいる大きいやつを倒すと",
      "覚えられるってうわさだよ。"}},
};
const kit::TalkPage BALL_AND_STONE[] = {
    {FACE_SPIRIT, FACE_RIGHT, {"鉄球は、大きい敵に何度も当たるんだ。", "", "", ""}},
    {FACE_SPIRIT, FACE_RIGHT,
     {"ライフストーンはＨＰを回復するマナ武器。", "一度使っても、ほかのマナ武器を", "当てるたびに、また使えるように",
      "なることがあるよ。"}},
};
const kit::TalkPage TREE_AND_SHOP[] = {
    {FACE_SPIRIT, FACE_RIGHT,
     {"すぐ右にある変なものは「技の木」さ。", "決められたタイムを達成すると、", "マナ武器の新しい技を教えてくれる。", ""}},
    {FACE_SPIRIT, FACE_RIGHT,
     {"でも条件はきびしいから、", "強いマナ武器やスキルをそろえてから", "また来るといいよ。", ""}},
    {FACE_SPIRIT, FACE_RIGHT, {"ちなみに、話をしている間は", "タイムのカウントが止まっているよ。", "", ""}},
    {FACE_SPIRIT, FACE_RIGHT,
     {"タイムアタックをするなら、マップ画面の", "オプションでタイム表示をＯＮにしよう。", "", ""}},
    {FACE_SPIRIT, FACE_RIGHT, {"いちばん右にあるのは、マナ武器のお店。", "☆とマナ武器を交換してくれるよ。", "", ""}},
    {FACE_SPIRIT, FACE_RIGHT, {"買ったマナ武器は、マップ画面で", "装備してから使うんだ。", "", ""}},
};
const kit::TalkPage TEACHER[] = {
    {FACE_TEACHER, FACE_RIGHT, {"おお、鹿か。", "元気にしておるか？", "", ""}},
    {FACE_HERO, FACE_LEFT, {"先生！　こんにちは！", "", "", ""}},
    {FACE_NONE, FACE_LEFT,
     {"鹿の先生。鹿を戦士に育てた師匠で、", "ときどき現れては鹿をきたえてくれる。", "その素性は、だれも知らない。", ""}},
    {FACE_TEACHER, FACE_RIGHT,
     {"ちょうど退屈しておったところじゃ。", "ひとつ稽古をつけてやろう。", "わしに勝てたら、グレート報酬として",
      "おぬしのＨＰをきたえてやるぞ。"}},
};

// Position and pages of each townsperson, by object entry (the shop stands
// in entry 5, so box 5 is entry 6).
const kit::Standing TOWNSPEOPLE[] = {
    {100, 400, STAGES_AROUND}, {250, 400, STARS_AND_GREAT}, {250, 100, EQUIPPING},
    {400, 400, THE_WAY_UP},    {200, 250, BALL_AND_STONE},  {400, 250, TREE_AND_SHOP},
};
constexpr int ENTRY_OF_BOX[] = {0, 1, 2, 3, 4, 6};
constexpr int SHOP_ENTRY = 5;

const kit::ListedTalk listed[] = {
    {"stage00 stages around", STAGES_AROUND}, {"stage00 stars and great", STARS_AND_GREAT},
    {"stage00 equipping", EQUIPPING},         {"stage00 the way up", THE_WAY_UP},
    {"stage00 ball and stone", BALL_AND_STONE}, {"stage00 tree and shop", TREE_AND_SHOP},
    {"stage00 teacher", TEACHER},
};

// Best great times of the town, the Onosan band (31) and the first fight
// with Gorozo (22): 15, 24 and 24 seconds.
const hub::Board BOARD = {
    500, 250,
    {"「木砂町」グレート：00:15:00", "「オノサン軍団」グレート：00:24:00", "「ゴロゾ①」グレート：00:24:00", "上記タイムを全て達成したら木片の技を進呈！"},
    {"目標達成！おめでとう！", "木片の技「上投げ」を会得！", "木片を真上に投げる技だ！", ""},
    {{hub::GREAT_TIME, 0, 900}, {hub::GREAT_TIME, 31, 1440}, {hub::GREAT_TIME, 22, 1440}},
    1,  // the wood piece's throw upwards
};
const hub::ListedBoard listedBoard("stage00 board", BOARD);

const hub::Town TOWN = {
    .background = 1,
    .startY = 400,
    .people = TOWNSPEOPLE,
    .peoplePicture = TALK_PICTURE,
    .peopleEntries = ENTRY_OF_BOX,
    .guide = {350, 100, TEACHER_PICTURE, TEACHER, SIDE_FIGHT},
    // Weapons 0-3 of the deer hero: the knife, the iron ball, the wood piece
    // and the life stone.
    .shop = {600, 250, SHOP_PICTURE, "木砂町技術店", {0, 1, 2, 3}, SHOP_ENTRY},
    .board = BOARD,
    .marker = {600, 400},
};

}  // namespace

void stage00::build()
{
    hub::buildTown(*this, TOWN, townspeople, teacherTalk, shop, goalPool);
    kit::fillTileMap(tileMap, WIDTH, HEIGHT, kit::LOAD20, MAP);
}

void stage00::placeEnemies()
{
    hub::placeMarker(*this, TOWN, goalPool);
}

void stage00::script(deer& player)
{
    hub::townScript(*this, TOWN, teacherTalk, timeBoard, goalPool, player);
}

void stage00::drawExtras()
{
    hub::drawBoxes(teacherTalk, timeBoard);
}
