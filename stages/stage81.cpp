/*
 * Builds stage 81's hillside and room 81B's duel. On the hill, five townsfolk talks fill objects
 * 0-4 and the skill shop takes object 5. The script runs Ai's talk, whose end warps the player
 * into room 81B, and touching the goal at the right end of the ground clears without the great. In
 * 81B, Ai is placed once and closeFight runs the closing talk after a kill count of 1, always
 * granting the great and with it the wing skill.
 */
#include "stages/stage81.h"

#include "player/deer.h"
#include "stages/kit.h"

namespace {

constexpr int ROOM_81B = 127;
// The warp that ends Ai's talk, into room 127, stage81B.
constexpr kit::Warp AFTER_AI = {ROOM_81B, 0, 400};
const kit::ListedEntrance entrance{AFTER_AI};
// Cells are 50 units on each side: 20 columns over WIDTH_81's 1000, 14 over WIDTH_ARENA's 700, and
// 20 rows over HEIGHT.
constexpr int HEIGHT = 1000;
constexpr int WIDTH_81 = 1000;
constexpr int WIDTH_ARENA = 700;

// The hill climbs to the right up to the shop's top (row 5); the start ledge
// on the left (top at y 450) hangs over Ai's hollow of row 13; the ground's
// top is at y 700.
// clang-format off
constexpr const char* MAP_81[] = {
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "............222.....",
    ".........222222.....",
    ".......222222.......",
    ".....22222222.......",
    "2222222222..........",
    "222222222...........",
    "22222222............",
    "222222..............",
    ".............2..2...",
    "22222222222222222222",
    "22222222222222222222",
    "22222222222222222222",
    "22222222222222222222",
    "22222222222222222222",
    "2222222222222.22.222",
};
// One room between the ceiling and the floor.
constexpr const char* MAP_ARENA[] = {
    "22222222222222",
    "22222222222222",
    "..............",
    "..............",
    "..............",
    "..............",
    "..............",
    "..............",
    "..............",
    "..............",
    "..............",
    "22222222222222",
    "22222222222222",
    "22222222222222",
    "22222222222222",
    "22222222222222",
    "22222222222222",
    "22222222222222",
    "22222222222222",
    "22222222222222",
};
// clang-format on
static_assert(kit::gridFits(MAP_81, WIDTH_81, HEIGHT, kit::LOAD20));
// A map that fails kit::gridFits for its room size stops the build here.
static_assert(kit::gridFits(MAP_ARENA, WIDTH_ARENA, HEIGHT, kit::LOAD20));

// Picture numbers passed to fillPeople for the townsfolk and to fillTalk for Ai.
constexpr int TOWNSFOLK_PICTURE = 13;
constexpr int AI_PICTURE = 11;
// Used for both coordinates of the closing messenger, far outside the 700-wide arena, so the
// player never walks into it.
constexpr int OFF_MAP = -10000;

const kit::TalkPage TOWNSFOLK_1[] = {
    {FACE_OTHERWORLDER, FACE_RIGHT,
     {"表の世界から誰か来たと思ったら、", "なんだ、マリちゃんじゃないか。", "久しぶりだねえ。", ""}},
};
const kit::TalkPage TOWNSFOLK_2[] = {
    {FACE_OTHERWORLDER, FACE_RIGHT, {"ケケケケケケケ！", "", "", ""}},
};
const kit::TalkPage TOWNSFOLK_3[] = {
    {FACE_OTHERWORLDER, FACE_RIGHT,
     {"マリちゃん、アクセラレートのスキルは", "持っているかい？　あれなしでこの世界に", "来るなんて、無謀もいいところだよ。",
      "鹿なら手に入れられるらしいけどね。"}},
};
const kit::TalkPage TOWNSFOLK_4[] = {
    {FACE_OTHERWORLDER, FACE_RIGHT, {"うむ、まったくその通りじゃ。", "", "", ""}},
};
const kit::TalkPage TOWNSFOLK_5[] = {
    {FACE_OTHERWORLDER, FACE_RIGHT,
     {"この世界とは別に、もう一つの世界があって", "強い者は二つの世界を行き来できる", "そうだね。",
      "あんたはあっちから来たんだろう？"}},
    {FACE_OTHERWORLDER, FACE_RIGHT, {"アイがそう言っていたよ。", "よかったらアイと遊んであげておくれ。", "", ""}},
};
const kit::TalkPage AI_TALK[] = {
    {FACE_AI, FACE_RIGHT, {"あなたがマリね？", "", "", ""}},
    {FACE_MARI, FACE_LEFT, {"うん、そうだよ。", "", "", ""}},
    {FACE_AI, FACE_RIGHT, {"あっちの世界では", "ずいぶん有名みたいじゃない。", "", ""}},
    {FACE_MARI, FACE_LEFT, {"そうなの？", "", "", ""}},
    {FACE_AI, FACE_RIGHT,
     {"私もこっちの世界では", "ちょっとは名の知れた戦士なのよ。", "ねえ、私と勝負してみない？", ""}},
    {FACE_MARI, FACE_LEFT, {"うん、いいよ。", "", "", ""}},
    {FACE_AI, FACE_RIGHT, {"私はアイ。", "それじゃあ、いくわよ！", "", ""}},
};
const kit::TalkPage CLOSING[] = {
    {FACE_AI, FACE_RIGHT, {"マリ、あなた強いのね。", "またいつか勝負してちょうだい。", "", ""}},
    {FACE_MARI, FACE_LEFT, {"・・・。", "", "", ""}},
    {FACE_MARI, FACE_LEFT, {"（あのピンクの子、", "本気で戦ってなかったような……）", "", ""}},
};
// Pairs each talk with a name string; 81B's closing talk is listed with the hill's own talks.
const kit::ListedTalk listed[] = {
    {"stage81 townsfolk 1", TOWNSFOLK_1}, {"stage81 townsfolk 2", TOWNSFOLK_2},
    {"stage81 townsfolk 3", TOWNSFOLK_3}, {"stage81 townsfolk 4", TOWNSFOLK_4},
    {"stage81 townsfolk 5", TOWNSFOLK_5}, {"stage81 Ai", AI_TALK},
    {"stage81B closing", CLOSING},
};

// Positions and talks for objects 0-4, in that order. As the hill rises to the right, y falls,
// from 400 at x 100 to 250 at x 550.
const kit::Standing TOWNSFOLK[] = {
    {100, 400, TOWNSFOLK_1}, {250, 350, TOWNSFOLK_2}, {550, 250, TOWNSFOLK_3},
    {400, 300, TOWNSFOLK_4}, {450, 250, TOWNSFOLK_5},
};

}  // namespace

void loadDuelArena(TileMap& map)
{
    kit::fillTileMap(map, WIDTH_ARENA, HEIGHT, kit::LOAD20, MAP_ARENA);
}

// ---- stage81 ---------------------------------------------------------------------

void stage81::build()
{
    // The start (0, 400) is one cell above the left ledge, whose top is at y 450 (row 9 × 50).
    kit::applyBuild(*this, {.bgm = 7, .background = 12, .startX = 0, .startY = 400,
                            .unitCount = 5, .listPool = goalPool});
    // Fills the five townsfolk slots, so the shop can take slot 5 below.
    kit::fillPeople(*this, townsfolk, TOWNSFOLK, TOWNSFOLK_PICTURE);
    // Ai's talk stands at (0, 650), in the hollow of row 13 under the start ledge: 13 × 50 = 650.
    kit::fillTalk(aiMessenger, 0, 650, AI_PICTURE, AI_TALK);
    // The shop stands at x 700 and y 200, one cell above the hilltop's row 5, whose top is at y
    // 250.
    shop.init(700, 200, 0, "崖町の秘法", 0, 1, 2, 3, CHARACTER_MARI);
    objects[5] = &shop;
    kit::fillTileMap(tileMap, WIDTH_81, HEIGHT, kit::LOAD20, MAP_81);
}

// No opening guard: the calls fill the free slots over the first two updates
// and find none from then on, as neither markers nor steps can fall.
void stage81::placeEnemies()
{
    // The goal at (950, 650) stands one cell above the ground top of 700, and both steps share its
    // column.
    kit::placeAll(*this, {
        {goalPool, 950, 650, 1},
        {stepPool, 950, 600, 1},
        {stepPool, 950, 400, 1},
    });
}

void stage81::script(deer& player)
{
    kit::leadingTalk(*this, aiMessenger, player, AFTER_AI);
    // The false leaves out the great, so stage81 has no great reward to give.
    if (kit::goalTouched(goalPool, player)) kit::setClear(*this, false);
}

void stage81::drawExtras()
{
    // Only Ai's messenger is drawn here, because the townsfolk and the shop are objects.
    if (aiMessenger.active == 1) aiMessenger.draw();
}

void stage81::giveClearReward(deer& player)
{
    kit::rewardBox(*this, player, "クリア得点！", "☆×3をゲット！");
    player.addStars(3);
}

// ---- stage81B --------------------------------------------------------------------

void stage81B::build()
{
    // Picture 0 and OFF_MAP for both coordinates: the closing talk has no place in the arena, and
    // closeFight starts it.
    kit::fillTalk(closingMessenger, OFF_MAP, OFF_MAP, 0, CLOSING);
    kit::applyBuild(*this, {.bgm = 8, .background = 12, .startX = 50, .startY = 50,
                            .unitCount = 1, .listPool = aiPool});
    loadDuelArena(tileMap);
}

void stage81B::placeEnemies()
{
    // The spawnCount guard places Ai only on the first update, at (200, 150), inside the open band
    // between y 100 and 550.
    if (spawnCount == 0) kit::place(*this, {aiPool, 200, 150, 1});
}

// Ai's fall wins the duel and, whatever the damage, the great goal with it.
void stage81B::script(deer& player)
{
    kit::closeFight(*this, closingMessenger, player, 1, kit::Great::Always);
}

void stage81B::giveGreatReward(deer& player)
{
    kit::rewardBox(*this, player, "スキル「ウィング」を会得した！");
    // Besides the box, the reward sets the wing skill's flag on the player.
    player.skills[SKILL_WING] = 1;
}
