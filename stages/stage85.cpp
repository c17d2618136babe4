/*
 * Lays out the capital as five talk boxes, a skill shop and a pool of goal markers on a stepped
 * map, plus Ai's talk on the block's top, which leads into room 85B. build fills the boxes from
 * the BOXES table and puts them and the shop in objects. script runs Ai's talk and clears when a
 * goal is touched, passing false for the great. Room 85B forces the slow walk on every update,
 * runs its fight through closeFight and gives the slow walk as its great reward.
 */
#include "stages/stage85.h"

#include "player/deer.h"
#include "stages/kit.h"
#include "stages/stage81.h"

namespace {

constexpr int ROOM_85B = 139;
// The warp handed to Ai's talk goes to room 85B at x 0, y 400.
constexpr kit::Warp AFTER_AI = {ROOM_85B, 0, 400};
const kit::ListedEntrance entrance{AFTER_AI};
constexpr int WIDTH = 1000;
// 20 columns by 20 rows over 1000 px makes 50 px cells: row 16, the first full row, is the floor
// at y 800, and row 5 is the block's top at y 250.
constexpr int HEIGHT = 1000;

// The entry ledge at the left edge, stairs down to the floor at y 800, the
// passage under the stepped block to the goal; the block's top at y 250.
// clang-format off
constexpr const char* MAP[] = {
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "................2222",
    "...............22222",
    "..............222222",
    ".............2222222",
    "2...........22222222",
    "22.........222222222",
    "222.................",
    "2222................",
    "2222222.............",
    "22222222............",
    "222222222...........",
    "22222222222222222222",
    "22222222222222222222",
    "22222222222222222222",
    "22222222222222222222",
};
// clang-format on
static_assert(kit::gridFits(MAP, WIDTH, HEIGHT, kit::LOAD20));

constexpr int AI_PICTURE = 11;
constexpr int OFF_MAP = -10000;
constexpr int SLOW_WALK_ON = 1;

const kit::TalkPage UNIVERSAL[] = {
    {FACE_OTHERWORLDER, FACE_RIGHT,
     {"どんな耐性も無視してダメージを与える", "「万能属性」というものが", "あるらしいよ。", ""}},
};
const kit::TalkPage WEAPON_BOARD[] = {
    {FACE_OTHERWORLDER, FACE_RIGHT, {"武器解説！", "", "", ""}},
    {FACE_OTHERWORLDER, FACE_RIGHT,
     {"「地獄の罠」", "地面に仕掛けるか、斜め上から当てよう。", "威力は控えめだが、", "スキはほとんどない。"}},
    {FACE_OTHERWORLDER, FACE_RIGHT,
     {"「ウェッジブルーム」", "遠くから攻撃できる飛び道具。", "出が遅く一本一本は弱いが、", "大きな敵には全弾当たる。"}},
    {FACE_OTHERWORLDER, FACE_RIGHT,
     {"「マリアッパー」", "威力、ゲージ速度、消費、どれも優秀。", "ただし横にはほとんど届かない。",
      "アッパー中は無敵だ。"}},
    {FACE_OTHERWORLDER, FACE_RIGHT, {"「再生法」", "便利な回復技。", "ただし一度しか使えない。", ""}},
    {FACE_OTHERWORLDER, FACE_RIGHT, {"「ジェットキック」", "使いやすい突進攻撃。", "キック中は無敵だ。", ""}},
    {FACE_OTHERWORLDER, FACE_RIGHT,
     {"「破壊の鎌」", "威力が高く、３６０度を斬り払う。", "ただしゲージがたまるのが遅い。", ""}},
    {FACE_OTHERWORLDER, FACE_RIGHT,
     {"「ブラッディクロウ」", "連撃が全部当たれば非常に強力。", "ただし動きが遅く、リーチも短い。", ""}},
};
const kit::TalkPage SANCTUARY[] = {
    {FACE_OTHERWORLDER, FACE_RIGHT,
     {"この先は神の聖域。", "恐ろしい力を持った神が", "住んでいるという話だ。", ""}},
    {FACE_MARI, FACE_LEFT, {"強い神様！？", "わーい、行ってみよう！", "", ""}},
    {FACE_OTHERWORLDER, FACE_RIGHT, {"・・・。", "", "", ""}},
};
const kit::TalkPage PARENTS[] = {
    {FACE_PARENT, FACE_RIGHT, {"おお、マリじゃないか。", "", "", ""}},
    {FACE_MARI, FACE_LEFT, {"お父さん、お母さん、", "久しぶり！", "", ""}},
    {FACE_PARENT, FACE_RIGHT, {"この世界に来たのは初めてだが、", "なかなかシュールでいい所だな。", "", ""}},
    {FACE_MARI, FACE_LEFT, {"あの落書き、まだ消してないんだね。", "", "", ""}},
    {FACE_PARENT, FACE_RIGHT, {"描いた奴が逃げたからな！", "今思い出しても腹が立つわい！", "", ""}},
    {FACE_MARI, FACE_LEFT, {"その人なら２年前に", "私がやっつけておいたよ。", "", ""}},
    {FACE_PARENT, FACE_RIGHT, {"さすがは我が娘だ！", "", "", ""}},
};
const kit::TalkPage SIGN[] = {
    {FACE_OTHERWORLDER, FACE_RIGHT, {"うしろを見ろ。", "", "……特に意味はない。", ""}},
};
const kit::TalkPage AI_TALK[] = {
    {FACE_AI, FACE_RIGHT, {"マリー！", "", "", ""}},
    {FACE_MARI, FACE_LEFT, {"あ、アイ。", "", "", ""}},
    {FACE_AI, FACE_RIGHT, {"やっぱりあなた強いわね。", "もう一度勝負してくれない？", "", ""}},
    {FACE_MARI, FACE_LEFT, {"うん、いいよ！", "", "", ""}},
};
const kit::TalkPage CLOSING[] = {
    {FACE_AI, FACE_RIGHT, {"やるわね、マリ。", "楽しかったわ。それじゃあね！", "", ""}},
    {FACE_MARI, FACE_LEFT, {"うん、楽しかった！", "", "", ""}},
};
const kit::ListedTalk listed[] = {
    {"stage85 universal attribute", UNIVERSAL}, {"stage85 weapon board", WEAPON_BOARD},
    {"stage85 sanctuary", SANCTUARY},           {"stage85 parents", PARENTS},
    {"stage85 sign", SIGN},                     {"stage85 Ai", AI_TALK},
    {"stage85B closing", CLOSING},
};

// One talk box: its place, its picture number and its pages.
struct Standing {
    int x, y, picture;
    kit::Talk pages;
};
// build reads BOXES[i] for every index of boxes, so this table needs at least as many entries as
// that array's five.
const Standing BOXES[] = {
    {100, 500, 13, UNIVERSAL}, {250, 600, 13, WEAPON_BOARD}, {750, 750, 13, SANCTUARY},
    {800, 200, 15, PARENTS},   {450, 750, 13, SIGN},
};

}  // namespace

// ---- stage85 ---------------------------------------------------------------------

void stage85::build()
{
    // unitCount 5 matches the five goal markers of goalPool, the list's pool.
    kit::applyBuild(*this, {.bgm = 7, .background = 12, .startX = 0, .startY = 400,
                            .unitCount = 5, .listPool = goalPool});
    for (size_t i = 0; i < boxes.size(); ++i)
        kit::fillTalk(boxes[i], BOXES[i].x, BOXES[i].y, BOXES[i].picture, BOXES[i].pages);
    // x 950, y 200 is in column 19, row 4, just above the block's top row.
    kit::fillTalk(aiMessenger, 950, 200, AI_PICTURE, AI_TALK);
    // Set above the step of column 14; it falls onto it like any shop.
    shop.init(700, 200, 0, "崖町の秘法", 4, 5, 6, 3, CHARACTER_MARI);
    // Ai's box is not put in objects, and drawExtras draws it instead.
    for (size_t i = 0; i < boxes.size(); ++i) objects[i] = &boxes[i];
    objects[5] = &shop;
    kit::fillTileMap(tileMap, WIDTH, HEIGHT, kit::LOAD20, MAP);
}

// No opening guard: one marker a frame until the list is full.
void stage85::placeEnemies()
{
    // x 950, y 650 is row 13 of column 19, inside the passage under the block.
    kit::place(*this, {goalPool, 950, 650, 1});
}

void stage85::script(deer& player)
{
    kit::leadingTalk(*this, aiMessenger, player, AFTER_AI);
    // The great is passed as false, and stage85 gives no great reward of its own.
    if (kit::goalTouched(goalPool, player)) kit::setClear(*this, false);
}

void stage85::drawExtras()
{
    if (aiMessenger.active == 1) aiMessenger.draw();
}

void stage85::giveClearReward(deer& player)
{
    kit::rewardBox(*this, player, "クリア得点！", "☆×5をゲット！");
    player.addStars(5);
}

// ---- stage85B --------------------------------------------------------------------

void stage85B::build()
{
    // The closing talk is set at x and y -10000, away from the map, and is started only by the
    // script.
    kit::fillTalk(closingMessenger, OFF_MAP, OFF_MAP, 0, CLOSING);
    kit::applyBuild(*this, {.bgm = 8, .background = 12, .startX = 50, .startY = 50,
                            .unitCount = 1, .listPool = aiPool});
    loadDuelArena(tileMap);
}

void stage85B::placeEnemies()
{
    // Ai is placed once, and the spawnCount guard keeps later updates from adding more.
    if (spawnCount == 0) kit::place(*this, {aiPool, 200, 150, 1});
}

// The slow walk is forced on from the room's first frame, even over a player
// who had switched it off; Ai's fall is the clear and the great.
void stage85B::script(deer& player)
{
    player.skills[SKILL_SLOW_WALK] = SLOW_WALK_ON;
    kit::closeFight(*this, closingMessenger, player, 1, kit::Great::Always);
}

void stage85B::giveGreatReward(deer& player)
{
    kit::rewardBox(*this, player, "スキル「低速移動」を会得した！");
    // This writes the same 1 that the script forces on every update.
    player.skills[SKILL_SLOW_WALK] = 1;
}
