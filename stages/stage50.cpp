/*
 * Builds the village hub and the teacher's training room from the constant tables here. In stage50
 * the TOWN table drives everything: build hands it and the hub's members to hub::buildTown,
 * placeEnemies puts out the goal marker, script runs the town's talks, board and marker through
 * hub::townScript, and drawExtras draws the teacher's talk and the board. The guide's talk sends
 * the player to room 50B through SIDE_FIGHT. There the teacher fights on four platforms,
 * sideFightWon ends the room after his fall, and a great teaches the third HP skill.
 */
#include "stages/stage50.h"

#include "player/deer.h"
#include "stages/hub.h"
#include "stages/kit.h"

namespace {

// Must equal the id stage50B is reached under, or the teacher's talk leads to another room.
constexpr int ROOM_50B = 107;
// The side fight's room, where the leading talk sends the player.
constexpr hub::Room SIDE_FIGHT = {ROOM_50B, 50, 400};
// Listed with the same room and spot as the guide's entrance in TOWN, like the talks in listed.
const kit::ListedEntrance sideFightEntrance{SIDE_FIGHT};
// All maps here have 20 rows, so each cell is 50 high (1000 / 20). This matches the floor of
// MAP_50B's row 11 at y 550.
constexpr int HEIGHT = 1000;
// 13 columns of 50 give 650. The static_asserts below check each map against these sizes.
constexpr int WIDTH_50 = 650;
// 14 columns of 50 give 700.
constexpr int WIDTH_50B = 700;
// The village floor of row 12 with its pit at columns 3-4 (its floor row
// 15); the mass of blocks over the floor's left half joins the middle ledge
// of row 6; the top ledge of row 3 holds the teacher and the board.
// clang-format off
constexpr const char* MAP_50[] = {
    ".............",
    ".............",
    ".............",
    ".....6666666.",
    ".............",
    ".............",
    ".....666.6666",
    "..6.6666.....",
    "...6666......",
    "...666.......",
    "...6.........",
    ".............",
    "666..66666666",
    "336...6666633",
    "336...6666633",
    "3366666666633",
    "3333333333333",
    "3333333333333",
    "3333333333333",
    "3333333333333",
};
// A closed hall: ceiling, side walls and the floor of row 11 (y 550).
constexpr const char* MAP_50B[] = {
    "11111111111111",
    "1............1",
    "1............1",
    "1............1",
    "1............1",
    "1............1",
    "1............1",
    "1............1",
    "1............1",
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
static_assert(kit::gridFits(MAP_50, WIDTH_50, HEIGHT, kit::LOAD20));
static_assert(kit::gridFits(MAP_50B, WIDTH_50B, HEIGHT, kit::LOAD20));

constexpr int VILLAGER_PICTURE = 12;
constexpr int TRAINER_PICTURE = 2;
constexpr int SHOP_PICTURE = 0;
// Comes right after the seven villager boxes, which take entries 0-6.
constexpr int SHOP_ENTRY = 7;
// An index into player.skills, set only by stage50B's great reward.
constexpr int SKILL_HP_UP_3 = 22;

const kit::TalkPage V1[] = {
    {FACE_VILLAGER, FACE_RIGHT,
     {"ここはニンゲンムラだよ。……うわっ、精霊だ！", "……え？　戦いを終わらせたいって？", "なんだ、それなら安心したよ。", ""}},
};
const kit::TalkPage V2[] = {
    {FACE_VILLAGER, FACE_RIGHT, {"ふん、ニンゲンにはマリがいるんだ。", "戦争なんて、あいつ一人で勝てるさ。", "", ""}},
    {FACE_VILLAGER, FACE_RIGHT,
     {"ただ、あいつは本気で戦わないのが困りもの。", "味方にまで攻撃してくるし、", "ただ戦いたいだけみたいなんだよな。", ""}},
};
const kit::TalkPage V3[] = {
    {FACE_VILLAGER, FACE_RIGHT, {"早く戦争が終わらないかなあ……。", "", "", ""}},
};
const kit::TalkPage V4[] = {
    {FACE_VILLAGER, FACE_RIGHT, {"誇り高きウペペ族は、戦いに強いだけじゃない。", "呪いの達人でもあるのだ！", "", ""}},
};
const kit::TalkPage V5[] = {
    {FACE_VILLAGER, FACE_RIGHT, {"やい精霊！　かかってこい！", "……あ、うそです。許してください。", "", ""}},
};
const kit::TalkPage V6[] = {
    {FACE_VILLAGER, FACE_RIGHT,
     {"大きい敵にはブーメランを投げるの。", "何度も当たって、やっつけるまで", "ダメージを与え続けるのよ。うふふ。", ""}},
    {FACE_VILLAGER, FACE_RIGHT,
     {"スターボウは、とても大きい敵になら", "２回以上刺さるんだって。", "上に向けて撃つと刺さりやすいらしいわ。うふふ。", ""}},
};
const kit::TalkPage V7[] = {
    {FACE_VILLAGER, FACE_RIGHT, {"ごはんの上に塩ジャケをのせて、", "お茶をかけて食べるんだ。", "", ""}},
    {FACE_VILLAGER, FACE_RIGHT, {"それがこの村の最強の食べ物さ！", "", "", ""}},
};
const kit::TalkPage TRAINER[] = {
    {FACE_TEACHER, FACE_RIGHT,
     {"おお、鹿か。この村のニンゲンたちは、", "戦争を止める話を聞いて、", "喜んで迎えてくれたぞ。", ""}},
    {FACE_HERO, FACE_LEFT, {"先生！", "", "", ""}},
    {FACE_TEACHER, FACE_RIGHT,
     {"じゃが、ゴロゾは戦争が続くかぎり死なん。", "戦争が生む憎しみから何度でもよみがえる。", "おぬしの戦い方では、倒しきれんのじゃ。", ""}},
    {FACE_HERO, FACE_LEFT, {"では、どうすればいいんですか？", "", "", ""}},
    {FACE_TEACHER, FACE_RIGHT,
     {"南のニンゲン、ウペペ族をたずねるのじゃ。", "やつらは呪いの達人。", "ゴロゾの復活を封じられるはずじゃ。", ""}},
    {FACE_TEACHER, FACE_RIGHT,
     {"その前に、ひとつ稽古をつけてやろう。", "わしに勝てたら、グレート報酬として", "おぬしのＨＰをきたえてやるぞ。", ""}},
};
const kit::TalkPage VICTORY[] = {{FACE_TEACHER, FACE_RIGHT, {"うむ、なかなかうまくなったのう！", "", "", ""}}};

// Seven standings, one for each Messenger in stage50's villagers array. Most stand on the floor at
// y 550; V3 stands down in the pit, and V6 and V7 stand higher up.
const kit::Standing VILLAGERS[] = {
    {100, 550, V1}, {250, 550, V2}, {200, 700, V3}, {400, 550, V4}, {450, 550, V5}, {250, 250, V6}, {350, 250, V7},
};

// Also lists room 50B's victory word, since both rooms share this file's tables.
const kit::ListedTalk listed[] = {
    {"stage50 villager 1", V1}, {"stage50 villager 2", V2}, {"stage50 villager 3", V3},
    {"stage50 villager 4", V4}, {"stage50 villager 5", V5}, {"stage50 villager 6", V6},
    {"stage50 villager 7", V7}, {"stage50 trainer", TRAINER}, {"stage50B victory", VICTORY},
};

// Best great times of the Upepe hideout's second and fourth stages (52, 61)
// and the bird-worm road (44): 26, 30 and 115 seconds.
const hub::Board BOARD = {
    550, 100,
    {"「ウペペ族アジト②」グレート：00:26:00", "「ウペペ族アジト④」グレート：00:30:00", "「鳥蚯蚓街道」グレート：01:55:00", "上記タイムを全て達成したらグリームの技を進呈！"},
    {"目標達成！おめでとう！", "グリームの技「ヒール」を会得！", "そのステージ内でグリームを使えなくなるが、", "ＨＰを回復することができる！"},
    {{hub::GREAT_TIME, 52, 1560}, {hub::GREAT_TIME, 61, 1800}, {hub::GREAT_TIME, 44, 6900}},
    3,  // the gleam's heal
};
// The board's times are counted in sixtieths of a second: 26 s × 60 = 1560, and 115 s × 60 = 6900.
const hub::ListedBoard listedBoard("stage50 board", BOARD);

const hub::Town TOWN = {
    .background = 1,
    .startY = 550,
    .people = VILLAGERS,
    .peoplePicture = VILLAGER_PICTURE,
    .guide = {350, 100, TRAINER_PICTURE, TRAINER, SIDE_FIGHT},
    // The boomerang, the magic shield, the star bow and the gleam.
    .shop = {500, 250, SHOP_PICTURE, "コンビニ", {4, 8, 9, 10}, SHOP_ENTRY},
    .board = BOARD,
    .marker = {600, 550},
};

}  // namespace

// ---- stage50 ---------------------------------------------------------------------

void stage50::build()
{
    // The members passed here are the ones TOWN fills. The tile map is laid after it.
    hub::buildTown(*this, TOWN, villagers, teacherTalk, shop, goalPool);
    kit::fillTileMap(tileMap, WIDTH_50, HEIGHT, kit::LOAD20, MAP_50);
}

void stage50::placeEnemies()
{
    hub::placeMarker(*this, TOWN, goalPool);
}

void stage50::script(deer& player)
{
    // teacherTalk and timeBoard live in stage50 and are shared with drawExtras. timeBoard is only
    // set up on the first update.
    hub::townScript(*this, TOWN, teacherTalk, timeBoard, goalPool, player);
}

void stage50::drawExtras()
{
    hub::drawBoxes(teacherTalk, timeBoard);
}

// ---- stage50B --------------------------------------------------------------------

void stage50B::build()
{
    // unitCount 5 is exactly what placeEnemies puts out: the teacher and four platforms. VICTORY
    // fills outroMessenger.
    hub::buildSideRoom(*this, {.music = 22, .background = 1, .unitCount = 5, .closing = VICTORY}, outroMessenger,
                       senseiPool);
    kit::fillTileMap(tileMap, WIDTH_50B, HEIGHT, kit::LOAD20, MAP_50B);
}

void stage50B::placeEnemies()
{
    // Places the teacher and platforms only while nothing has spawned yet, so later calls add
    // nothing.
    if (spawnCount != 0) return;
    kit::placeAll(*this, {
        {senseiPool, 200, 150, 1},
        {stepPool, 100, 400, 1},
        {stepPool, 100, 200, 1},
        {stepPool, 500, 400, 1},
        {stepPool, 500, 200, 1},
    });
}

// The platforms cannot be hit: the teacher's fall is still the first kill.
void stage50B::script(deer& player)
{
    // The fall of the teacher is the kill that ends the room. The platforms can't add one.
    hub::sideFightWon(*this, outroMessenger, player);
}

void stage50B::giveGreatReward(deer& player)
{
    // Shows the box before the skill is set. Both happen only on a great.
    kit::rewardBox(*this, player, "スキル「HPアップ3」を会得した！");
    player.skills[SKILL_HP_UP_3] = 1;
}
