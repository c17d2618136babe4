#include "stages/stage46.h"

#include "player/deer.h"
#include "stages/kit.h"

namespace {

constexpr int ROOM_46B = 114;
constexpr int ROOM_46C = 115;
constexpr int ROOM_46D = 116;

constexpr int MUSIC = 4;  // every room: no door restarts it
constexpr int BACKGROUND = 6;
constexpr int WIDTH = 2000;
constexpr int WIDTH_46D = 1000;
constexpr int HEIGHT = 1000;

// Three levels: the lowest corridor walked right, up through the opening at
// its right end to the middle level, up by the steps over columns 16-17 to
// the top corridor and its door at the right end.
// clang-format off
constexpr const char* MAP_46[] = {
    "6666666666666666666666666666666666666666",
    "........................................",
    "........................................",
    "..................6.....................",
    "..............6...6666666666666666666666",
    "6666666666666666........................",
    ".....66666666...6.......................",
    ".....66666666....6......................",
    ".....66666666....6......................",
    "..66666666666666.666666666666666666666..",
    "........................................",
    "........................................",
    "........................................",
    "........................................",
    "6666666666666666666666666666666666666666",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
};
// Two corridors: the lower walked right, up the opening at its right end,
// the upper walked left to the door. Rows 16-19 are closed off.
constexpr const char* MAP_46B[] = {
    "6666666666666666666666666666666666666666",
    "........................................",
    "........................................",
    "........................................",
    "........................................",
    "..............6............6.......6....",
    "666666666666666666666666666666666666....",
    "666666666666666666666666666666666666....",
    "........................................",
    "........................................",
    "........................................",
    "........................................",
    "........................................",
    "........................................",
    "6666666666666666666666666666666666666666",
    "6666666666666666666666666666666666666666",
    "........................................",
    "........................................",
    "........................................",
    "........................................",
};
// The same plan with fewer blocks.
constexpr const char* MAP_46C[] = {
    "6666666666666666666666666666666666666666",
    "........................................",
    "........................................",
    "........................................",
    "........................................",
    "........................................",
    "666666666666666666666666666666666666....",
    "......................66666666666666....",
    "........................................",
    "........................................",
    "........................................",
    "........................................",
    "........................................",
    "........................................",
    "6666666666666666666666666666666666666666",
    "6666666666666666666666666666666666666666",
    "........................................",
    "........................................",
    "........................................",
    "........................................",
};
// A flat arena without a ceiling.
constexpr const char* MAP_46D[] = {
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "66666666666666666666",
    "66666666666666666666",
    "66666666666666666666",
    "66666666666666666666",
    "66666666666666666666",
    "66666666666666666666",
    "66666666666666666666",
    "....................",
    "....................",
    "....................",
    "....................",
};
// clang-format on
static_assert(kit::gridFits(MAP_46, WIDTH, HEIGHT, kit::LOAD20));
static_assert(kit::gridFits(MAP_46B, WIDTH, HEIGHT, kit::LOAD20));
static_assert(kit::gridFits(MAP_46C, WIDTH, HEIGHT, kit::LOAD20));
static_assert(kit::gridFits(MAP_46D, WIDTH_46D, HEIGHT, kit::LOAD20));

constexpr int INTRO_SPRITE = 4;
// Parked at (20000, 0); its two counting updates are drawn, the second also
// arms it, and the talk runs on the third.
constexpr int INTRO_X = 20000;
constexpr kit::ParkedRule INTRO_RULE = {20002, kit::SHARED, true};

const kit::TalkPage INTRO[] = {
    {FACE_HERO, FACE_LEFT, {"この砦を抜ければ、人間たちの本拠地はすぐそこだ。", "", "", ""}},
};
const kit::ListedTalk listed[] = {{"stage46 intro", INTRO}};

// Every enemy of the four rooms (8, 9, 4 and the boss): the kill count
// carried through the doors reaches it only when none was left behind.
constexpr int ALL_KILLS = 22;

}  // namespace

// ---- stage46 ---------------------------------------------------------------------

void stage46::build()
{
    kit::fillTalk(introMessenger, INTRO_X, 0, INTRO_SPRITE, INTRO);
    introMessenger.active = 0;
    kit::applyBuild(*this, {.bgm = MUSIC, .background = BACKGROUND, .startX = 50, .startY = 650,
                            .doors = {{1950, 150, 0, 650, ROOM_46B}},
                            .unitCount = 30, .listPool = banuanPool});
    kit::fillTileMap(tileMap, WIDTH, HEIGHT, kit::LOAD20, MAP_46);
}

void stage46::placeEnemies()
{
    if (spawnCount != 0) return;
    kit::placeAll(*this, {
        {banuanPool, 1900, 650, 0},
        {banuanPool, 1000, 650, 0},
        {banuanPool, 1900, 400, 0},
        {banuanPool, 1000, 400, 0},
        // The way up from the lowest corridor's right end.
        {stepPool, 1900, 450, 0},
        {stepPool, 1950, 450, 0},
        // The turrets in the two passages of the middle level.
        {mentaiPool, 150, 350, 0},
        {mentaiPool, 650, 350, 0},
        {banuanPool, 0, 200, 0},
        {banuanPool, 1050, 150, 0},
    });
}

void stage46::script(deer& player)
{
    kit::parkedTalk(*this, introMessenger, player, INTRO_RULE);
}

// ---- stage46B --------------------------------------------------------------------

void stage46B::build()
{
    // No start point of its own: the room is only ever entered by the door.
    kit::applyBuild(*this, {.bgm = MUSIC, .background = BACKGROUND,
                            .doors = {{0, 250, 0, 650, ROOM_46C}},
                            .unitCount = 30, .listPool = mekaniPool});
    kit::fillTileMap(tileMap, WIDTH, HEIGHT, kit::LOAD20, MAP_46B);
}

void stage46B::placeEnemies()
{
    if (spawnCount != 0) return;
    kit::placeAll(*this, {
        {rnochiPool, 500, 650, 1},
        {mekaniPool, 1900, 650, 0},
        {mekaniPool, 1000, 650, 0},
        {mekaniPool, 1900, 600, 0},
        {mekaniPool, 1000, 400, 0},
        {step4Pool, 1900, 500, 0},
        {step4Pool, 1950, 500, 0},
        {mekaniPool, 0, 200, 0},
        {mekaniPool, 1050, 150, 0},
        {mimizuPool, 0, 250, 0},
        {rnochiPool, 1500, 250, 0},
    });
}

void stage46B::script(deer&) {}

// ---- stage46C --------------------------------------------------------------------

void stage46C::build()
{
    kit::applyBuild(*this, {.bgm = MUSIC, .background = BACKGROUND, .startX = 50, .startY = 650,
                            .doors = {{0, 250, 0, 400, ROOM_46D}},
                            .unitCount = 30, .listPool = dabanPool});
    kit::fillTileMap(tileMap, WIDTH, HEIGHT, kit::LOAD20, MAP_46C);
}

void stage46C::placeEnemies()
{
    if (spawnCount != 0) return;
    kit::placeAll(*this, {
        {dabanPool, 500, 600, 1},
        {mekaniPool, 1050, 650, 0},
        {dabanPool, 500, 150, 1},
        {mekaniPool, 1050, 200, 0},
        {step4Pool, 1950, 500, 1},
    });
}

void stage46C::script(deer&) {}

// ---- stage46D --------------------------------------------------------------------

void stage46D::build()
{
    kit::applyBuild(*this, {.bgm = MUSIC, .background = BACKGROUND, .startX = 50, .startY = 50,
                            .unitCount = 1, .listPool = bossPool});
    bossPlaced = 0;
    kit::fillTileMap(tileMap, WIDTH_46D, HEIGHT, kit::LOAD20, MAP_46D);
}

// The boss is 200 px tall: placed half sunk in the floor, it walks only once
// its first hop has freed it.
void stage46D::placeEnemies()
{
    if (spawnCount != 0) return;
    if (kit::place(*this, {bossPool, 800, 350, 1}) >= 0) bossPlaced = 1;
}

// The boss leaves play when its dying animation ends, not at the killing hit.
void stage46D::script(deer&)
{
    if (bossPool[0].alive == 0 && bossPlaced == 1) kit::setClear(*this, killCount >= ALL_KILLS);
}

void stage46D::giveClearReward(deer& player)
{
    kit::rewardBox(*this, player, "☆×3をゲット！");
    player.addStars(3);
}

void stage46D::giveGreatReward(deer& player)
{
    kit::rewardBox(*this, player, "グレート得点！", "☆×3をゲット！");
    player.addStars(3);
}
