/*
 * Describes the central town as data and hands it to the hub helpers. Talk pages, the
 * townspeople's standings, the notice board and the shop meet in TOWN, which stage33 passes to
 * buildTown, placeMarker and townScript alike, so all three read the same layout. drawExtras draws
 * the teacher's talk and the board. stage33B, the side fight that SIDE_FIGHT leads to, builds on
 * the training room map with OUTRO in outroMessenger and checks hub::sideFightWon on each update.
 */
#include "stages/stage33.h"

#include "player/deer.h"
#include "stages/hub.h"
#include "stages/kit.h"
#include "stages/shared_maps.h"

namespace {

// Matches the id the header gives room 33B; SIDE_FIGHT puts the player in there at (0, 400).
constexpr int ROOM_33B = 103;
// The side fight's room, where the leading talk sends the player.
constexpr hub::Room SIDE_FIGHT = {ROOM_33B, 0, 400};
const kit::ListedEntrance sideFightEntrance{SIDE_FIGHT};

// 13 columns over 650 pixels and 20 rows over 1000 pixels give 50-pixel tiles.
constexpr int TOWN_WIDTH = 650;
constexpr int HEIGHT = 1000;
// The ground at row 12 with a pit under columns 3-4 down to row 15; the
// upper level of row 6 with the shop, reached from the single block (2, 7);
// the teacher's ledge of row 3 above it.
// clang-format off
constexpr const char* TOWN_MAP[] = {
    ".............",
    ".............",
    ".............",
    ".....1111111.",
    ".............",
    ".............",
    "...11111.1111",
    "..1..........",
    ".............",
    ".............",
    ".............",
    ".............",
    "111..11111111",
    "331.1.1333333",
    "331...1333333",
    "3311111333333",
    "3333333333333",
    "3333333333333",
    "3333333333333",
    "3333333333333",
};
// clang-format on
static_assert(kit::gridFits(TOWN_MAP, TOWN_WIDTH, HEIGHT, kit::LOAD20));

constexpr int TOWNSPERSON = 3;  // picture kinds
constexpr int TEACHER = 2;
const kit::TalkPage BOX1[] = {
    {FACE_TOWNSPERSON, FACE_RIGHT,
     {"敵の中には、体に攻撃判定がある者と", "無い者がいるらしいよ。", "判定の無い敵なら、触れても平気なんだ。", ""}},
};
const kit::TalkPage BOX2[] = {
    {FACE_TOWNSPERSON, FACE_RIGHT, {"マナウェポンは、ゲージが溜まるまで", "次を使うことができないよね。", "", ""}},
    {FACE_TOWNSPERSON, FACE_RIGHT,
     {"撃った後にただ待つよりも、もう一方の", "武器に持ち替えて交互に使う方が", "時間の効率がいいんだ。", ""}},
    {FACE_TOWNSPERSON, FACE_RIGHT, {"これを「クロスウェポンの術」と言うのさ。", "", "", ""}},
    {FACE_HERO, FACE_LEFT, {"なるほど、覚えておくよ。", "", "", ""}},
};
const kit::TalkPage BOX3[] = {
    {FACE_TOWNSPERSON, FACE_RIGHT,
     {"東を攻めに行った部隊が、まだ戻って", "こないんだ。", "何かあったのかもしれない……", ""}},
};
const kit::TalkPage BOX4[] = {
    {FACE_TOWNSPERSON, FACE_RIGHT,
     {"この町の上の段には、マナウェポンの店が", "あるよ。二段ジャンプで上れるんだ。", "", ""}},
    {FACE_TOWNSPERSON, FACE_RIGHT,
     {"スキル「二段ジャンプ」を持っていないなら、", "ここから真っすぐ南へ行ってごらん。", "そこで覚えられるって噂だよ。", ""}},
};
const kit::TalkPage BOX5[] = {
    {FACE_TOWNSPERSON, FACE_RIGHT,
     {"あっ、鹿さんだ！", "鹿さんとお連れの方は、", "わたしたち精霊の誇りです！", ""}},
};
const kit::TalkPage BOX6[] = {
    {FACE_TOWNSPERSON, FACE_RIGHT,
     {"マナウェポンが当たると、相手の動きが", "少しの間止まる。", "止まる時間は武器ごとに違うんだ。", ""}},
    {FACE_TOWNSPERSON, FACE_RIGHT,
     {"敵が撃った攻撃も一緒に止まるから、", "長く止める武器なら、反撃を恐れずに", "使えるってわけさ。", ""}},
};
const kit::TalkPage BOX7[] = {
    {FACE_TOWNSPERSON, FACE_RIGHT,
     {"攻撃には属性がある。物理の斬・打・突、", "それに火・水・風・土などだ。", "", ""}},
    {FACE_TOWNSPERSON, FACE_RIGHT,
     {"敵には弱点と耐性がある。", "例えばノチは打撃に強いが、", "斬撃には弱いんだ。", ""}},
};
const kit::TalkPage TEACHER_TALK[] = {
    {FACE_TEACHER, FACE_RIGHT, {"おお、来たか。", "どうじゃ、調子は？", "", ""}},
    {FACE_HERO, FACE_LEFT, {"先生！　お久しぶりです。", "", "", ""}},
    {FACE_TEACHER, FACE_RIGHT,
     {"わしも暇でのう。稽古をつけてやろう。", "わしに勝てたら、グレート報酬として", "お前のHPを鍛えてやるぞ。", ""}},
};
const kit::TalkPage OUTRO[] = {{FACE_TEACHER, FACE_RIGHT, {"ほう、腕を上げたのう！", "", "", ""}}};

const kit::ListedTalk listed[] = {
    {"stage33 box 1", BOX1},     {"stage33 box 2", BOX2},         {"stage33 box 3", BOX3},
    {"stage33 box 4", BOX4},     {"stage33 box 5", BOX5},         {"stage33 box 6", BOX6},
    {"stage33 box 7", BOX7},     {"stage33 teacher", TEACHER_TALK}, {"stage33B outro", OUTRO},
};

// Seven standings, one for each townspeople messenger. y 550 stands on the ground, whose top row
// 12 is at y 600. y 250 stands on the upper level of row 6 (y 300). (200, 700) lies in the pit at
// column 4, over its floor at row 15 (y 750).
const kit::Standing TOWNSPEOPLE[] = {
    {100, 550, BOX1}, {250, 550, BOX2}, {200, 700, BOX3}, {400, 550, BOX4},
    {450, 550, BOX5}, {250, 250, BOX6}, {350, 250, BOX7},
};

// The board: its targets, and the page added when they are all met. Best
// times in frames: stage 34's clear in 21 s, the great goals of stages 42 and
// 43 in 16 s and 21 s; a target is met at exactly its time.
const hub::Board NOTICE = {
    500, 250,
    {"「ミミズの巣」クリア：00:21:00", "「リンチ・トラップ」グレート：00:16:00", "「星の降る道」グレート：00:21:00", "上記タイムを全て達成したらライトブレイドの技を進呈！"},
    {"目標達成！おめでとう！", "ライトブレイドの技「無影斬」を会得！", "発動中無敵というとんでもない強斬りだ！", ""},
    {{hub::CLEAR_TIME, 34, 1260}, {hub::GREAT_TIME, 42, 960}, {hub::GREAT_TIME, 43, 1260}},
    2,  // the light blade's technique
};
// Lists NOTICE by name; its targets, 1260 = 21 × 60 and 960 = 16 × 60, count frames at 60 a
// second.
const hub::ListedBoard listedBoard("stage33 board", NOTICE);

// The guide at (350, 100) stands above the top ledge (row 3, y 150), while the shop at (600, 250)
// and the marker at (600, 550) sit on the upper level and the ground; the guide's SIDE_FIGHT is
// where its talk sends the player.
const hub::Town TOWN = {
    .background = 1,
    .startY = 550,
    .people = TOWNSPEOPLE,
    .peoplePicture = TOWNSPERSON,
    .guide = {350, 100, TEACHER, TEACHER_TALK, SIDE_FIGHT},
    .shop = {600, 250, 0, "セントラル武具", {4, 7, 6, 3}, 7},
    .board = NOTICE,
    .marker = {600, 550},
};

}  // namespace

// ---- stage33 -----------------------------------------------------------------

void stage33::build()
{
    // townspeople, teacherTalk, shop and goalPool take TOWN's data here; timeBoard is not passed.
    hub::buildTown(*this, TOWN, townspeople, teacherTalk, shop, goalPool);
    kit::fillTileMap(tileMap, TOWN_WIDTH, HEIGHT, kit::LOAD20, TOWN_MAP);
}

void stage33::placeEnemies()
{
    hub::placeMarker(*this, TOWN, goalPool);
}

void stage33::script(deer& player)
{
    hub::townScript(*this, TOWN, teacherTalk, timeBoard, goalPool, player);
}

void stage33::drawExtras()
{
    hub::drawBoxes(teacherTalk, timeBoard);
}

// ---- stage33B ----------------------------------------------------------------

void stage33B::build()
{
    hub::buildSideRoom(*this, {.music = 22, .background = 1, .unitCount = 1, .closing = OUTRO}, outroMessenger,
                       senseiPool);
    kit::fillTileMap(tileMap, maps::TRAINING_ROOM);
}

void stage33B::placeEnemies()
{
    // Placed once; the single sensei2 fills unitCount 1.
    if (spawnCount == 0) kit::place(*this, {senseiPool, 200, 150, 1});
}

void stage33B::script(deer& player)
{
    hub::sideFightWon(*this, outroMessenger, player);
}

void stage33B::giveGreatReward(deer& player)
{
    kit::rewardBox(*this, player, "スキル「HPアップ2」を会得した！");
    // One past SKILL_HP_UP: the second HP-up skill that the reward text names.
    player.skills[SKILL_HP_UP + 1] = 1;
}
