/*
 * stage10 and its wider room stage10B each lay a floor of spikes, a path of steps and a goal
 * marker, all placed on the first update. stage10's door leads into the room. Touching stage10's
 * goal clears without the great, while touching the room's goal clears with it. Both builds fill
 * the tile map after applyBuild.
 */
#include "stages/stage10.h"

#include "stages/kit.h"

namespace {

// Id that stage10's door leads to.
constexpr int ROOM_10B = 138;

constexpr int HEIGHT = 1000;
constexpr int WIDTH_10 = 1000;
// Twice as wide: MAP_10B has 40 cells to a row where MAP_10 has 20.
constexpr int WIDTH_10B = 2000;
// A ledge at the left over the spiked ground.
// clang-format off
constexpr const char* MAP_10[] = {
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "...3................",
    "3333................",
    "....................",
    "33333333333333333333",
    "33333333333333333333",
    "33333333333333333333",
    "33333333333333333333",
    "33333333333333333333",
    "33333333333333333333",
    "33333333333333333333",
};
// clang-format on
// The room's ledge of row 13, where the door's arrival stands.
// clang-format off
constexpr const char* MAP_10B[] = {
    "........................................",
    "........................................",
    "........................................",
    "........................................",
    "........................................",
    "........................................",
    "........................................",
    "........................................",
    "........................................",
    "........................................",
    "........................................",
    "........................................",
    "........................................",
    "333.....................................",
    "........................................",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
};
// clang-format on
static_assert(kit::gridFits(MAP_10, WIDTH_10, HEIGHT, kit::LOAD20));
static_assert(kit::gridFits(MAP_10B, WIDTH_10B, HEIGHT, kit::LOAD20));

constexpr int SPIKES_10 = 20;
constexpr int SPIKES_10B = 40;
// Twenty spikes 50 apart run from x 0 to 950 across stage10, and forty run to 1950 in the room.
constexpr int SPIKE_STEP = 50;

}  // namespace

// ---- stage10 ---------------------------------------------------------------------

void stage10::build()
{
    // unitCount 50 covers the 35 placements below: 20 spikes, 14 steps and the goal.
    kit::applyBuild(*this, {.bgm = 3, .background = 1, .startX = 0, .startY = 520,
                            .doors = {{300, 90, 0, 620, ROOM_10B}},
                            .unitCount = 50, .listPool = hariPool});
    kit::fillTileMap(tileMap, WIDTH_10, HEIGHT, kit::LOAD20, MAP_10);
}

void stage10::placeEnemies()
{
    // Everything here is placed in one update, so later updates return at once.
    if (spawnCount != 0) return;
    for (int i = 0; i < SPIKES_10; ++i) kit::place(*this, {hariPool, SPIKE_STEP * i, 625, 1});
    kit::placeAll(*this, {
        {stepPool, 150, 500, 1},
        {stepPool, 200, 500, 1},
        {stepPool, 300, 450, 1},
        {stepPool, 400, 400, 1},
        {stepPool, 600, 380, 1},
        {stepPool, 800, 360, 1},
        {stepPool, 950, 280, 1},
        {stepPool, 900, 200, 1},
        {stepPool, 700, 180, 1},
        {stepPool, 500, 160, 1},
        {stepPool, 450, 140, 1},
        {stepPool, 400, 140, 1},
        {stepPool, 350, 140, 1},
        {stepPool, 300, 140, 1},
        {goalPool, 450, 100, 1},
    });
}

// The near goal meets only the first goal; the far one lies in the room.
void stage10::script(deer& player)
{
    // Passing false means this goal clears, but never greatly.
    if (kit::goalTouched(goalPool, player)) kit::setClear(*this, false);
}

// ---- stage10B --------------------------------------------------------------------

void stage10B::build()
{
    // No start is given; the player arrives at the door's 0,620, above the ledge of row 13.
    // unitCount 100 covers the room's 55 placements.
    kit::applyBuild(*this, {.bgm = 3, .background = 1, .unitCount = 100, .listPool = hariPool});
    kit::fillTileMap(tileMap, WIDTH_10B, HEIGHT, kit::LOAD20, MAP_10B);
}

void stage10B::placeEnemies()
{
    if (spawnCount != 0) return;
    // Like stage10's spikes but 100 lower, since the ground starts at row 15 here against row 13
    // there.
    for (int i = 0; i < SPIKES_10B; ++i) kit::place(*this, {hariPool, SPIKE_STEP * i, 725, 1});
    kit::placeAll(*this, {
        {stepPool, 150, 600, 1},
        {stepPool, 200, 600, 1},
        {stepPool, 300, 550, 1},
    });
    // A rising row, 200 px apart and 20 px higher each.
    for (int i = 0; i < 8; ++i) kit::place(*this, {stepPool, 400 + 200 * i, 500 - 20 * i, 1});
    // After the rising row ends at 1800,360, these steps climb back left to the goal at 1500,0,
    // which rests on the last step.
    kit::placeAll(*this, {
        {stepPool, 1700, 260, 1},
        {stepPool, 1600, 160, 1},
        {stepPool, 1500, 60, 1},
        {goalPool, 1500, 0, 1},
    });
}

// The far goal meets both goals, whatever the damage.
void stage10B::script(deer& player)
{
    // Passing true makes every clear here great.
    if (kit::goalTouched(goalPool, player)) kit::setClear(*this, true);
}
