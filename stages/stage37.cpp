#include "stages/stage37.h"

#include "player/deer.h"
#include "stages/kit.h"

namespace {

constexpr int ROOM_37B = 113;

constexpr int WIDTH_37 = 650;
constexpr int WIDTH_37B = 1000;
constexpr int HEIGHT = 2000;
// The first shaft: the floor at row 34 under the false floor of crumbling
// platforms, ledges up the left, the one-cell passage of column 12 right of
// the wall of column 11, and the door on (0, 3) under the closed ceiling.
// clang-format off
constexpr const char* MAP_37[] = {
    "1111111111111",
    "........1....",
    "........1....",
    "1.......1....",
    "........1..1.",
    "........1..1.",
    ".......11..1.",
    "........1..1.",
    "........1..1.",
    "1.......1..1.",
    "...........1.",
    "...........1.",
    "111111111111.",
    ".............",
    ".............",
    "............1",
    ".............",
    ".............",
    "..11111111111",
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    "111111111....",
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    "3333333333333",
    "3333333333333",
    "3333333333333",
    "3333333333333",
    "3333333333333",
    "3333333333333",
};
// The second shaft: the zigzag of ledges (rows 31 to 19) above the floor,
// the one-way floor of platforms at y 750, the passage of column 0 left of
// the wall of column 1, and the exit at the top right.
constexpr const char* MAP_37B[] = {
    "11111111111111111111",
    "....................",
    "...1111111...1111111",
    "...1.....1...1......",
    ".111.....1...1......",
    ".1.......11111......",
    ".1..........11111111",
    ".11111......1.......",
    ".1...1......1.......",
    ".1...1......1.......",
    ".....11111111.......",
    "....................",
    "111111111111111111..",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    ".................111",
    "....................",
    "...........111......",
    "....................",
    ".....111............",
    "....................",
    "111.................",
    "....................",
    ".....111............",
    "....................",
    "...........111......",
    "....................",
    ".................111",
    "....................",
    "....................",
    "33333333333333333333",
    "33333333333333333333",
    "33333333333333333333",
    "33333333333333333333",
    "33333333333333333333",
    "33333333333333333333",
};
// clang-format on
static_assert(kit::gridFits(MAP_37, WIDTH_37, HEIGHT, kit::LOAD40));
static_assert(kit::gridFits(MAP_37B, WIDTH_37B, HEIGHT, kit::LOAD40));

constexpr kit::ParkedRule INTRO_RULE = {20005, kit::SPLIT, false};

const kit::TalkPage INTRO[] = {
    {FACE_NONE, FACE_LEFT,
     {"穴の底まで落ちてしまった鹿。", "そこに住みついていた混沌の塊に", "呪いをかけられてしまった……", ""}},
    {FACE_HERO, FACE_LEFT, {"こいつの攻撃をかわしながら、", "なんとかこの穴から抜け出さないと！", "", ""}},
};
const kit::TalkPage EXIT[] = {
    {FACE_HERO, FACE_LEFT, {"出口発見！", "やっと外に出られるぞ！", "", ""}},
    {FACE_NONE, FACE_LEFT, {"太陽の光を浴びて、", "混沌の塊は消え去った。", "", ""}},
};
const kit::ListedTalk listed[] = {{"stage37 intro", INTRO}, {"stage37B exit", EXIT}};

constexpr int GOAL_STARS = 3;

}  // namespace

// ---- stage37 -----------------------------------------------------------------

void stage37::build()
{
    kit::applyBuild(*this, {.bgm = 4, .background = 11, .startX = 0, .startY = 1670,
                            .doors = {{0, 100, 0, 1670, ROOM_37B}},
                            .unitCount = 35, .listPool = stepPool});
    kit::parkTalk(introMessenger, INTRO);
    kit::fillTileMap(tileMap, WIDTH_37, HEIGHT, kit::LOAD40, MAP_37);
}

void stage37::placeEnemies()
{
    if (spawnCount != 0) return;
    // A false floor of crumbling platforms across the shaft, 100 px above
    // its floor.
    for (int x = 0; x <= 600; x += 50) kit::place(*this, {stepPool, x, 1600, 1});
    kit::placeAll(*this, {
        {wormPool, 0, 1400, 1},
        {wormPool, 550, 1400, 1},
        {stepPool, 450, 1450, 1},
        {stepPool, 250, 1150, 1},
        {stepPool, 100, 1050, 1},
        {stepPool, 600, 550, 1},
        {stepPool, 600, 400, 1},
        {stepPool, 600, 250, 1},
        {nochiPool, 0, 400, 1},
        {nochiPool, 350, 250, 1},
        {stalkerPool, 250, 1150, 1},
    });
}

// No clear here: the intro is all the script does.
void stage37::script(deer& player)
{
    kit::parkedStep(*this, introMessenger, player, INTRO_RULE);
}

// ---- stage37B ----------------------------------------------------------------

void stage37B::build()
{
    kit::applyBuild(*this, {.bgm = 4, .background = 11, .startX = 0, .startY = 1670,
                            .unitCount = 35, .listPool = stepPool});
    kit::parkTalk(exitMessenger, EXIT);
    kit::fillTileMap(tileMap, WIDTH_37B, HEIGHT, kit::LOAD40, MAP_37B);
}

void stage37B::placeEnemies()
{
    if (spawnCount != 0) return;
    kit::placeAll(*this, {
        {nochiPool, 900, 1500, 1},
        {nochiPool, 600, 1400, 1},
        {nochiPool, 300, 1300, 1},
        {nochiPool, 0, 1200, 1},
        {nochiPool, 300, 1100, 1},
        {nochiPool, 600, 1000, 1},
        {nochiPool, 900, 900, 1},
    });
    // A one-way floor of platforms across the shaft.
    for (int x = 0; x <= 950; x += 50) kit::place(*this, {stepPool, x, 750, 1});
    kit::placeAll(*this, {
        {wormPool, 0, 700, 1},
        {stalkerPool, 250, 1150, 1},
        {stepPool, 0, 450, 1},
        {stepPool, 0, 300, 1},
        {stepPool, 0, 200, 1},
        {nochiPool, 900, 1500, 1},
        {goalPool, 950, 50, 1},
    });
}

// The exit talk runs first; the clear and its great are set when it closes.
void stage37B::script(deer& player)
{
    if (kit::goalTouched(goalPool, player) && clearState != 1) {
        exitMessenger.activate(player);
        kit::setClear(*this, damageTaken == 0);
    }
}

void stage37B::giveClearReward(deer& player)
{
    kit::rewardBox(*this, player, "☆×3をゲット！");
    player.addStars(GOAL_STARS);
}

void stage37B::giveGreatReward(deer& player)
{
    kit::rewardBox(*this, player, "グレート得点！", "☆×3をゲット！");
    player.addStars(GOAL_STARS);
}
