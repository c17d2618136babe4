#include "stages/stage27.h"

#include <algorithm>

#include "player/deer.h"
#include "stages/kit.h"

namespace {

constexpr int ROOM_B = 111;
constexpr int ROOM_C = 112;
constexpr int WARP_FAR = 100000;  // the scripted gate waits far off the map
constexpr int ARRIVE_X = 300;
constexpr kit::Warp DOWN_THE_HOLE = {ROOM_B, ARRIVE_X, 0};
constexpr kit::Warp DOWN_THE_SHAFT = {ROOM_C, ARRIVE_X, 0};
const kit::ListedEntrance entrances[] = {DOWN_THE_HOLE, DOWN_THE_SHAFT};

// ---- Stage 27 -----------------------------------------------------------------

constexpr int WIDTH_27 = 2000;
constexpr int HEIGHT_27 = 1000;
// The floor's top at y 450; the hole is columns 34-36, open to the bottom,
// with a block on each lip. Sealed pockets lie in the ground.
// clang-format off
constexpr const char* FLOOR_27[] = {
    "........................................",
    "........................................",
    "........................................",
    "........................................",
    "........................................",
    "........................................",
    "........................................",
    "........................................",
    ".................................3...3..",
    "3333333333333333333333333333333333...333",
    "3333333333333333333333333333333333...333",
    "3333333333333333333333333333333333...333",
    "3333333333333333333333333333333333...333",
    "3333333333333333333333333333333333...333",
    "3333333333333333333333333333333333...333",
    "3333333333333333333333333333333333...333",
    "3.......3...........33333333333333...333",
    "3333333...33333333333333333...3333...333",
    "3333333333333333333333333333333333...333",
    "3333333333333333333333333333333333...333",
};
// clang-format on
static_assert(kit::gridFits(FLOOR_27, WIDTH_27, HEIGHT_27, kit::LOAD20));

constexpr int HOLE_DEPTH_27 = 850;

// ---- Room 27B -----------------------------------------------------------------

constexpr int WIDTH_DEEP = 650;
constexpr int HEIGHT_DEEP = 2000;
// No tile at all: the walls are spikes.
// clang-format off
constexpr const char* SHAFT[] = {
    ".............", ".............", ".............", ".............", ".............",
    ".............", ".............", ".............", ".............", ".............",
    ".............", ".............", ".............", ".............", ".............",
    ".............", ".............", ".............", ".............", ".............",
    ".............", ".............", ".............", ".............", ".............",
    ".............", ".............", ".............", ".............", ".............",
    ".............", ".............", ".............", ".............", ".............",
    ".............", ".............", ".............", ".............", ".............",
};
// clang-format on
static_assert(kit::gridFits(SHAFT, WIDTH_DEEP, HEIGHT_DEEP, kit::LOAD40));

constexpr int SHAFT_BOTTOM = 1900;

// The channel's two spike walls, one spike a row from y 400: the left
// wall's x a(k) and the free span w(k) to the right wall.
constexpr int CHANNEL_ROWS = 32;
constexpr int CHANNEL_LEFT[CHANNEL_ROWS] = {
    100, 120, 140, 160, 180, 200, 220, 240,                          // w 200
    240, 220, 200, 180, 160, 140, 120, 100,                          // w 180
    100, 120, 140, 160, 180, 200, 180, 160, 140, 120, 100, 80, 100, 120, 120, 120,  // w 160
};
constexpr int channelSpan(int k) { return k < 8 ? 200 : k < 16 ? 180 : 160; }

// ---- Room 27C -----------------------------------------------------------------

// The floor's top at y 1700; two nooks in the side walls hold the worms.
// clang-format off
constexpr const char* PIT[] = {
    ".............", ".............", ".............", ".............", ".............",
    ".............", ".............", ".............", ".............", ".............",
    ".............", ".............", ".............", ".............", ".............",
    ".............", ".............", ".............", ".............", ".............",
    ".............", ".............", ".............", ".............", ".............",
    ".............", ".............",
    "111.......111",
    "..1.......1..",
    "111.......111",
    ".............", ".............", ".............", ".............",
    "3333333333333", "3333333333333", "3333333333333", "3333333333333", "3333333333333",
    "3333333333333",
};
// clang-format on
static_assert(kit::gridFits(PIT, WIDTH_DEEP, HEIGHT_DEEP, kit::LOAD40));

// The deep rooms write a door back to stage 20 that they never count.
void writeUncountedDoor(STAGE& stage)
{
    stage.gates[0].set(0, 450, 0, 0, 20);
    stage.gateCount = 0;
}

}  // namespace

// ---- Stage 27 -----------------------------------------------------------------

void stage27::build()
{
    kit::applyBuild(*this, {.bgm = 3, .background = 2, .startX = 0, .startY = 400,
                            .unitCount = 10, .listPool = crawlerPool});
    kit::fillTileMap(tileMap, WIDTH_27, HEIGHT_27, kit::LOAD20, FLOOR_27);
}

void stage27::placeEnemies()
{
    if (spawnCount != 0) return;
    kit::placeAll(*this, {
        {spikePool, 400, 400, 0},
        {spikePool, 800, 400, 0},
        {spikePool, 1200, 400, 0},
        {spikePool, 1600, 400, 0},
        {crawlerPool, 850, 400, 0},
        {crawlerPool, 350, 400, 0},
        {wormPool, 1900, 400, 0},
        {paperPool, 1900, 0, 0},
        {paperPool, 500, 900, 0},  // under the floor: it floats up through it
    });
}

// Falling far enough into the hole leads on, written again in every frame
// the fall lasts; a dead player stays where he fell.
void stage27::script(deer& player)
{
    if (player.y >= HOLE_DEPTH_27 && player.hp > 0) kit::scriptedGate(*this, DOWN_THE_HOLE, WARP_FAR);
}

// ---- Room 27B -----------------------------------------------------------------

void stage27B::build()
{
    writeUncountedDoor(*this);
    kit::applyBuild(*this, {.bgm = 4, .background = 11, .startX = 0, .startY = 1700,
                            .unitCount = 100, .listPool = platformPool});
    kit::fillTileMap(tileMap, WIDTH_DEEP, HEIGHT_DEEP, kit::LOAD40, SHAFT);
}

void stage27B::placeEnemies()
{
    if (spawnCount != 0) return;
    // The ceiling, open at x 300 where the player arrives.
    for (int x : {0, 50, 100, 150, 200, 250, 350, 400, 450, 500, 550, 600}) kit::place(*this, {spikePool, x, 0});
    kit::placeAll(*this, {
        {spikePool, 250, 50},
        {spikePool, 350, 50},
        {spikePool, 250, 100},
        {spikePool, 350, 100},
        {platformPool, 300, 200},  // catches the player
        {spikePool, 350, 150},
        {spikePool, 350, 200},
        {spikePool, 350, 250},
        {spikePool, 250, 300},
        {spikePool, 300, 300},
        {spikePool, 350, 300},
        {spikePool, 0, 300},
        {spikePool, 50, 350},
    });
    for (int k = 0; k < CHANNEL_ROWS; ++k) kit::place(*this, {spikePool, CHANNEL_LEFT[k], 400 + 50 * k});
    for (int k = 0; k < CHANNEL_ROWS; ++k)
        kit::place(*this, {spikePool, CHANNEL_LEFT[k] + channelSpan(k), 400 + 50 * k});
}

void stage27B::script(deer& player)
{
    if (player.y >= SHAFT_BOTTOM && player.hp > 0) kit::scriptedGate(*this, DOWN_THE_SHAFT, WARP_FAR);
}

// ---- Room 27C -----------------------------------------------------------------

void stage27C::build()
{
    writeUncountedDoor(*this);
    kit::applyBuild(*this, {.bgm = 4, .background = 11, .startX = 0, .startY = 0,
                            .unitCount = 35, .listPool = platformPool});
    kit::fillTileMap(tileMap, WIDTH_DEEP, HEIGHT_DEEP, kit::LOAD40, PIT);
}

void stage27C::placeEnemies()
{
    if (spawnCount != 0) return;
    for (int i = 0; i < 13; ++i) kit::place(*this, {platformPool, 50 * i, 1600});
    for (int i = 0; i < 20; ++i) kit::place(*this, {walkerPool, 20 * i, 1650});
    kit::placeAll(*this, {{wormPool, 0, 1400}, {wormPool, 550, 1400}});
}

// The clear waits until the last walker has finished dying: alive flags,
// not kills. The worms need not fall.
void stage27C::script(deer&)
{
    const int n = std::min(unitCount, static_cast<int>(walkerPool.size()));
    int alive = 0;
    for (int i = 0; i < n; ++i) alive += walkerPool[static_cast<size_t>(i)].alive == 1 ? 1 : 0;
    if (alive == 0 && spawnCount > 0) kit::setClear(*this, damageTaken == 0);
}

void stage27C::giveClearReward(deer& player)
{
    kit::rewardBox(*this, player, "☆×2をゲット！");
    player.addStars(2);
}
