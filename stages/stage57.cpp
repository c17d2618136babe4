/*
 * Builds the castle-town hub and the teacher's side-fight room from shared hub helpers. The town
 * is described once as data: townspeople with their talks, the guide whose talk leads to the side
 * room, the shop, the time board and the goal marker. That one TOWN value feeds building, marker
 * placement and the per-update script. The hub's script drives the teacher's talk and the time
 * board, which drawExtras then draws. The side room places its single teacher on the first call
 * and leaves the win to hub::sideFightWon. Both rooms pay their clear through twoStars.
 */
#include "stages/stage57.h"

#include "player/deer.h"
#include "stages/hub.h"
#include "stages/kit.h"

namespace {

// Room id of the side fight, the same 117 the header gives for stage57B; SIDE_FIGHT carries it
// into the guide's entry in TOWN.
constexpr int ROOM_57B = 117;
// The side fight's room, where the leading talk sends the player.
constexpr hub::Room SIDE_FIGHT = {ROOM_57B, 50, 400};
const kit::ListedEntrance sideFightEntrance{SIDE_FIGHT};
constexpr int HEIGHT = 1000;
// Both maps load at 50 px cells: 2000 / 40 columns for the town, 700 / 14 columns for the side
// room, and 1000 / 20 rows for each; the static_asserts below check each grid against its size.
constexpr int WIDTH_57 = 2000;
constexpr int WIDTH_57B = 700;
// The street of row 12 with three hollow houses on it; the walkways of row 6
// (the right one carries the shop and the board) reached from the step at
// column 2 of row 7; the teacher's high ledge of row 3 at columns 34-38,
// reached by the step of row 5.
// clang-format off
constexpr const char* MAP_57[] = {
    "........................................",
    "........................................",
    "........................................",
    ".........666.66...................66666.",
    "...66.66.6....6.........................",
    "...6...6.6....6...............666.......",
    "...66666.666666..66666666666............",
    "..6.....................................",
    "........................................",
    "....66.66...66.66......6.66.............",
    "....6...6...6...6.....6...6.............",
    "....6...6...6...6.....6...6.............",
    "6666666666666666666666666666666666666666",
    "3333336666633333333333666666666333333333",
    "3333336666633333333333666666666333333333",
    "3366666666633333333333666666666333333333",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
};
// A closed hall whose side walls open in rows 6-8 onto the map's edges.
constexpr const char* MAP_57B[] = {
    "11111111111111",
    "11111111111111",
    "1............1",
    "1............1",
    "1............1",
    "1............1",
    "..............",
    "..............",
    "..............",
    "1............1",
    "1............1",
    "11111111111111",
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
static_assert(kit::gridFits(MAP_57, WIDTH_57, HEIGHT, kit::LOAD20));
static_assert(kit::gridFits(MAP_57B, WIDTH_57B, HEIGHT, kit::LOAD20));

// Picture numbers for the townspeople, the trainer and the shop; SHOP_ENTRY is the shop's object
// entry, the one after the townspeople's 0-6.
constexpr int TOWNSPERSON_PICTURE = 12;
constexpr int TRAINER_PICTURE = 2;
constexpr int SHOP_PICTURE = 0;
constexpr int SHOP_ENTRY = 7;
constexpr int SKILL_HP_UP_4 = 23;

const kit::TalkPage T0[] = {
    {FACE_VILLAGER, FACE_RIGHT,
     {"ここは気高きニンゲンが集う城下町マロ。", "汚らわしい鹿の来る所では……", "……って、し、鹿ーーっ！？", ""}},
};
const kit::TalkPage T1[] = {
    {FACE_VILLAGER, FACE_RIGHT,
     {"うわさでは、マリは昔ふつうのニンゲンだったとか。", "通り魔に両親を殺されてから強くなったらしい。", "復讐のためなのかねえ……。", ""}},
};
const kit::TalkPage T2[] = {
    {FACE_VILLAGER, FACE_RIGHT,
     {"もうニンゲンは戦争に勝てないだろう。", "精霊のほうが強いし、", "鹿がここまで来てしまったんだからな。", ""}},
};
const kit::TalkPage T3[] = {
    {FACE_VILLAGER, FACE_RIGHT, {"ハ、ハロー。アイ、アム、ブレックファースト。", "……あれ？　なにか違ったかな。", "", ""}},
};
const kit::TalkPage T4[] = {
    {FACE_VILLAGER, FACE_RIGHT, {"おほほほ。わたくしたち貴族は", "塩しか食べませんのよ。", "", ""}},
};
const kit::TalkPage T5[] = {
    {FACE_VILLAGER, FACE_RIGHT,
     {"スキル「エコノミー」があると、", "マナ武器の消費ＭＳが少なくなるんだ。", "ナイフなんて、消費ＭＳがゼロになるぞ。", ""}},
};
const kit::TalkPage T6[] = {
    {FACE_VILLAGER, FACE_RIGHT, {"ごはんの上に塩ジャケをのせて、", "お茶をかけて食べるんだ。", "", ""}},
    {FACE_VILLAGER, FACE_RIGHT, {"それがこの町の最強の食べ物さ！", "", "", ""}},
};
const kit::TalkPage TRAINER[] = {
    {FACE_TEACHER, FACE_RIGHT, {"おお、鹿よ。よく来たな。", "", "", ""}},
    {FACE_HERO, FACE_LEFT, {"先生！", "", "", ""}},
    {FACE_TEACHER, FACE_RIGHT, {"あとはニンゲンの王を説得するだけじゃ。", "じゃが、ゴロゾがきっと邪魔をしてくるぞ。", "", ""}},
    {FACE_TEACHER, FACE_RIGHT,
     {"ウペペ族の儀式で、ゴロゾは", "よみがえる力を失った。", "じゃが、やつには四天王という", "強い部下たちがおる。"}},
    {FACE_TEACHER, FACE_RIGHT,
     {"最後の稽古じゃ。卒業試験といこう。", "わしに勝てたら、グレート報酬として", "おぬしのＨＰをきたえてやるぞ。", ""}},
};
const kit::TalkPage OUTRO[] = {{FACE_TEACHER, FACE_RIGHT, {"うむ、強くなったのう！", "", "", ""}}};

// Kept in T0-T6 order rather than by x, so entry i carries talk Ti. A y of 550 is one cell above
// the street row (12 × 50 = 600), and 250 is one cell above the walkways of row 6 (6 × 50 = 300).
const kit::Standing TOWNSPEOPLE[] = {
    {100, 550, T0}, {250, 550, T1}, {700, 550, T2}, {1200, 550, T3}, {450, 550, T4}, {250, 250, T5}, {550, 250, T6},
};

// Every talk the file defines, the side room's OUTRO included, is listed under a name of its own.
const kit::ListedTalk listed[] = {
    {"stage57 townsperson 0", T0}, {"stage57 townsperson 1", T1}, {"stage57 townsperson 2", T2},
    {"stage57 townsperson 3", T3}, {"stage57 townsperson 4", T4}, {"stage57 townsperson 5", T5},
    {"stage57 townsperson 6", T6}, {"stage57 trainer", TRAINER},  {"stage57B outro", OUTRO},
};

// The clear time of the battlefield (65) and the great times of the castle
// raid (66) and the third fight with Netoro (75): 79, 129 and 45 seconds.
const hub::Board BOARD = {
    1150, 250,
    {"「戦場を鎮圧せよ」クリア：01:19:00", "「突入！ニンゲン城」グレート：02:09:00", "「戦士ネトロ③」グレート：00:45:00", "上記タイムを全て達成したらスターボウの技を進呈！"},
    {"目標達成！おめでとう！", "スターボウの技「ライトアロー」を会得！", "光の矢を降らせる！", ""},
    {{hub::CLEAR_TIME, 65, 4740}, {hub::GREAT_TIME, 66, 7740}, {hub::GREAT_TIME, 75, 2700}},
    5,  // the star bow's light arrows
};
// The board's goal times count updates at 60 a second: 79 s × 60 = 4740, 129 s × 60 = 7740 and 45
// s × 60 = 2700.
const hub::ListedBoard listedBoard("stage57 board", BOARD);

// The one description of the hub. Building, marker placement and the script all read it, so a
// change here moves the guide, shop, board or marker for all three at once.
const hub::Town TOWN = {
    .background = 8,
    .startY = 550,
    .people = TOWNSPEOPLE,
    .peoplePicture = TOWNSPERSON_PICTURE,
    .guide = {1800, 100, TRAINER_PICTURE, TRAINER, SIDE_FIGHT},
    // The hammer, the stroll saw, the energy rapier and the gleam.
    .shop = {1050, 250, SHOP_PICTURE, "決戦屋", {14, 15, 16, 10}, SHOP_ENTRY},
    .board = BOARD,
    .marker = {1950, 550},
};

// Shared clear pay for both rooms: a reward box, then two stars added to the player.
void twoStars(STAGE& stage, deer& player)
{
    kit::rewardBox(stage, player, "☆×２をゲット！");
    player.addStars(2);
}

}  // namespace

// ---- stage57 ---------------------------------------------------------------------

void stage57::build()
{
    // buildTown sets up the townspeople, the teacher's talk, the shop and the goal pool from TOWN;
    // the street's tiles are loaded after it.
    hub::buildTown(*this, TOWN, townspeople, teacherTalk, shop, goalPool);
    kit::fillTileMap(tileMap, WIDTH_57, HEIGHT, kit::LOAD20, MAP_57);
}

void stage57::placeEnemies()
{
    // Places the goal marker at TOWN.marker, x 1950, at the street's right end.
    hub::placeMarker(*this, TOWN, goalPool);
}

void stage57::script(deer& player)
{
    // Runs the town each update: the teacher's talk and its lead to SIDE_FIGHT, the time board,
    // and the goal marker's touch.
    hub::townScript(*this, TOWN, teacherTalk, timeBoard, goalPool, player);
}

void stage57::drawExtras()
{
    // Draws the two boxes the script drives: the teacher's talk and the time board.
    hub::drawBoxes(teacherTalk, timeBoard);
}

void stage57::giveClearReward(deer& player)
{
    twoStars(*this, player);
}

// ---- stage57B --------------------------------------------------------------------

void stage57B::build()
{
    // Builds the one-unit side room with music 22 and the teacher's closing line parked in
    // outroMessenger.
    hub::buildSideRoom(*this, {.music = 22, .background = 8, .unitCount = 1, .closing = OUTRO}, outroMessenger,
                       senseiPool);
    kit::fillTileMap(tileMap, WIDTH_57B, HEIGHT, kit::LOAD20, MAP_57B);
}

void stage57B::placeEnemies()
{
    // The teacher is placed once, on the first call, at x 200 facing 1.
    if (spawnCount == 0) kit::place(*this, {senseiPool, 200, 150, 1});
}

void stage57B::script(deer& player)
{
    // Decides the win from the teacher's fall and runs outroMessenger; per the header, clear and
    // great come together.
    hub::sideFightWon(*this, outroMessenger, player);
}

void stage57B::giveClearReward(deer& player)
{
    twoStars(*this, player);
}

void stage57B::giveGreatReward(deer& player)
{
    kit::rewardBox(*this, player, "グレート得点！", "スキル「HPアップ4」を会得した！");
    // Sets the skill entry named by SKILL_HP_UP_4, a constant local to this file.
    player.skills[SKILL_HP_UP_4] = 1;
}
