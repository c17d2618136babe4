/*
 * Builds stage 13 from the shared spiked-corridor helpers, with its own 40x20 map of 50-pixel
 * cells. placeEnemies lays the spikes and seven chargers once, and script clears the stage on the
 * seventh kill. The start (975, 300) lies over the ceiling gap at columns 19-20 (x 950-1049). The
 * player therefore drops into the corridor of rows 7-8 (y 350-449).
 */
#include "stages/stage13.h"

#include "stages/kit.h"

namespace {

constexpr int WIDTH = 2000;
constexpr int HEIGHT = 1000;
// The corridor of rows 7-8 under a ceiling open at columns 19-20, with a pit
// at either end.
// clang-format off
constexpr const char* MAP[] = {
    "........................................",
    "........................................",
    "........................................",
    "........................................",
    "........................................",
    "..................3333..................",
    "3333333333333333333..3333333333333333333",
    "........................................",
    "........................................",
    ".33333333333333333333333333333333333333.",
    ".33333333333333333333333333333333333333.",
    ".33333333333333333333333333333333333333.",
    ".33333333333333333333333333333333333333.",
    ".33333333333333333333333333333333333333.",
    ".33333333333333333333333333333333333333.",
    ".33333333333333333333333333333333333333.",
    ".33333333333333333333333333333333333333.",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
};
// clang-format on
static_assert(kit::gridFits(MAP, WIDTH, HEIGHT, kit::LOAD20));

constexpr int SPIKES_EACH_SIDE = 17;
constexpr int KILLS_TO_CLEAR = 7;

}  // namespace

void spiked_corridor::build(STAGE& stage, EnemyPool hariPool)
{
    kit::applyBuild(stage, {.bgm = 3, .background = 2, .startX = 975, .startY = 300,
                            .unitCount = 60, .listPool = hariPool});
}

void spiked_corridor::spike(STAGE& stage, EnemyPool hariPool, int perSide, int rightFrom)
{
    // These sit at the pit bottoms, column 0 and column 39, just above row 17 at y 850.
    kit::placeAll(stage, {
        {hariPool, 0, 825, 1},
        {hariPool, 1950, 825, 1},
    });
    // With perSide 17, the left run covers x 50 to 850 and the right run x 1100 to 1900, 50 apart
    // at y 425, just above the corridor floor at y 450. The first and last columns are pits and
    // get no corridor spike.
    for (int i = 0; i < perSide; ++i) kit::place(stage, {hariPool, 50 + 50 * i, 425, 1});
    for (int i = 0; i < perSide; ++i) kit::place(stage, {hariPool, rightFrom + 50 * i, 425, 1});
}

void stage13::build()
{
    spiked_corridor::build(*this, hariPool);
    kit::fillTileMap(tileMap, WIDTH, HEIGHT, kit::LOAD20, MAP);
}

void stage13::placeEnemies()
{
    if (spawnCount != 0) return;
    // The floor on either side of the spike-free stretch x 900-1099 under the
    // opening.
    spiked_corridor::spike(*this, hariPool, SPIKES_EACH_SIDE, 1100);
    // Three chargers left of the drop take last field 1 and four to the right take 0. The 43
    // placements fit the 60-entry list.
    kit::placeAll(*this, {
        {tintaraPool, 600, 350, 1},
        {tintaraPool, 400, 350, 1},
        {tintaraPool, 200, 350, 1},
        {tintaraPool, 1200, 350, 0},
        {tintaraPool, 1400, 350, 0},
        {tintaraPool, 1600, 350, 0},
        {tintaraPool, 1800, 350, 0},
    });
}

void stage13::script(deer&)
{
    if (killCount == KILLS_TO_CLEAR) kit::setClear(*this, damageTaken == 0);
}
