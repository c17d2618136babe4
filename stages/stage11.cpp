/*
 * Builds stage 11 and fills it once. build sets the music, background and start, makes a 60-entry
 * enemy list keyed to the spike pool, then lays the 20x40 grid, whose cells are 50 pixels square
 * (1000/20 by 2000/40). placeEnemies puts down spikes, moving platforms and walkers, but only
 * while spawnCount is zero. script watches the kill count.
 */
#include "stages/stage11.h"

#include "stages/kit.h"

namespace {

constexpr int WIDTH = 1000;
constexpr int HEIGHT = 2000;
// The starting ledge and single blocks up the shaft; the ledge and the blocks
// of rows 9 and 15 turn the wide platforms of their rows back, as the map's
// side edges turn the others.
// clang-format off
constexpr const char* MAP[] = {
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "...3...........3....",
    "....................",
    "....................",
    "....................",
    ".........3..........",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    ".....3..............",
    "....................",
    "....................",
    "....................",
    "..............3.....",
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
    "333.................",
    "....................",
    "....................",
    "....................",
    "....................",
    "33333333333333333333",
    "33333333333333333333",
    "33333333333333333333",
    "33333333333333333333",
    "33333333333333333333",
};
// clang-format on
static_assert(kit::gridFits(MAP, WIDTH, HEIGHT, kit::LOAD40));

constexpr int SPIKES = 20;
constexpr int KILLS_TO_CLEAR = 8;

}  // namespace

void stage11::build()
{
    // The start (0, 1470) sits 30 pixels above the top of the row-30 ledge at y 1500. The 42
    // placements below fit within the 60 list entries.
    kit::applyBuild(*this, {.bgm = 3, .background = 1, .startX = 0, .startY = 1470,
                            .unitCount = 60, .listPool = hariPool});
    kit::fillTileMap(tileMap, WIDTH, HEIGHT, kit::LOAD40, MAP);
}

void stage11::placeEnemies()
{
    // Placement runs only while spawnCount is still zero, the test each stage here uses to lay its
    // set once.
    if (spawnCount != 0) return;
    // Twenty spikes 50 pixels apart cover the whole 1000-pixel width at y 1725, from x 0 (i 0) to
    // 950 (i 19). That is just above the floor rows, which start at y 1750.
    for (int i = 0; i < SPIKES; ++i) kit::place(*this, {hariPool, 50 * i, 1725, 1});
    // From the bottom up, narrow and wide by turns.
    kit::placeAll(*this, {
        {narrowPool, 100, 1600, 1},
        {widePool, 300, 1500, 1},
        {narrowPool, 500, 1400, 1},
        {widePool, 520, 1300, 1},
        {narrowPool, 600, 1200, 1},
        {widePool, 320, 1100, 1},
        {narrowPool, 100, 1000, 1},
        {widePool, 300, 900, 1},
        {narrowPool, 500, 800, 1},
        {widePool, 520, 750, 1},
        {narrowPool, 600, 650, 1},
        {widePool, 320, 550, 1},
        {widePool, 220, 450, 1},
        {widePool, 120, 350, 1},
    });
    // One walker on each wide platform.
    kit::placeAll(*this, {
        {nochiPool, 400, 1450, 1},
        {nochiPool, 620, 1250, 1},
        {nochiPool, 420, 1050, 1},
        {nochiPool, 300, 850, 1},
        {nochiPool, 520, 700, 1},
        {nochiPool, 320, 500, 1},
        {nochiPool, 220, 400, 1},
        {nochiPool, 120, 300, 1},
    });
}

void stage11::script(deer&)
{
    // Eight kills are needed, one per walker placed. The test is exact, so the call repeats on
    // each script run while the count stays at eight, passing whether no damage was taken.
    if (killCount == KILLS_TO_CLEAR) kit::setClear(*this, damageTaken == 0);
}
