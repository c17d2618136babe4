#include "stages/stage51.h"

#include "stages/kit.h"

namespace {

constexpr int WIDTH = 650;
constexpr int HEIGHT = 1000;
// The ring: outer walls around x 50-599, y 50-549, and the central block
// whose one-cell walls seal the hollow x 200-449, y 200-399, which the
// curse's body fills.
// clang-format off
constexpr const char* MAP[] = {
    "6666666666666",
    "6...........6",
    "6...........6",
    "6..6666666..6",
    "6..6.....6..6",
    "6..6.....6..6",
    "6..6.....6..6",
    "6..6.....6..6",
    "6..6666666..6",
    "6...........6",
    "6...........6",
    "6666666666666",
    "6666666666666",
    "6666666666666",
    "6666666666666",
    "6666666666666",
    "6666666666666",
    "6666666666666",
    "6666666666666",
    "6666666666666",
};
// clang-format on
static_assert(kit::gridFits(MAP, WIDTH, HEIGHT, kit::LOAD20));

// Both counting updates are drawn, the second arms it, the talk runs on the
// third; the music stays as it is.
constexpr kit::ParkedRule INTRO_RULE = {20002, kit::SHARED, true};

const kit::TalkPage INTRO[] = {
    {FACE_HERO, FACE_LEFT,
     {"ここがウペペ族のアジトか……。", "なにやら不気味なものが守っているぞ。", "これが噂に聞く、ウペペ族の呪いか！", ""}},
};
const kit::ListedTalk listed[] = {{"stage51 intro", INTRO}};

// Nothing else can be hit: the curse's fall is the one kill.
constexpr int KILLS_TO_CLEAR = 1;

}  // namespace

void stage51::build()
{
    kit::parkTalk(introMessenger, INTRO);
    kit::applyBuild(*this, {.bgm = 13, .background = 4, .startX = 50, .startY = 500,
                            .unitCount = 6, .listPool = spikePool});
    kit::fillTileMap(tileMap, WIDTH, HEIGHT, kit::LOAD20, MAP);
}

// The spike sets off right from the top-left corner and turns clockwise
// wherever the walls stop it; the four pieces make two platforms across the
// ring's left side.
void stage51::placeEnemies()
{
    if (spawnCount != 0) return;
    kit::placeAll(*this, {
        {spikePool, 50, 50, 0},
        {cursePool, 200, 200, 0},
        {stepPool, 50, 400, 0},
        {stepPool, 100, 200, 0},
        {stepPool, 50, 200, 0},
        {stepPool, 100, 400, 0},
    });
}

// The clear is tested before the talk, so the kill's update ends the stage
// at once, with no closing word.
void stage51::script(deer& player)
{
    if (killCount == KILLS_TO_CLEAR && clearState != 1) kit::setClear(*this, damageTaken == 0);
    kit::parkedTalk(*this, introMessenger, player, INTRO_RULE);
}
