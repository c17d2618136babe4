/*
 * Lays out a closed strip with two rows of platforms and brings enemies in fixed waves. Each wave
 * is keyed to an exact (spawnCount, killCount) pair, so it fires once: when the placements before
 * it are all out and every killable one has fallen. Its own spawns then move spawnCount past the
 * pair. After the third wave, which adds the boss, placeEnemies places a new bomb whenever none of
 * the watched members is alive. The script clears once the boss has been placed and has fallen,
 * great when no damage was taken.
 */
#include "stages/stage60.h"

#include "stages/kit.h"

namespace {

constexpr int WIDTH = 1000;
constexpr int HEIGHT = 1000;
// One closed strip between the ceiling row and the ground of row 9.
// clang-format off
constexpr const char* MAP[] = {
    "33333333333333333333",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "33333333333333333333",
    "33333333333333333333",
    "33333333333333333333",
    "33333333333333333333",
    "33333333333333333333",
    "33333333333333333333",
    "33333333333333333333",
    "33333333333333333333",
    "33333333333333333333",
    "33333333333333333333",
    "33333333333333333333",
};
// clang-format on
static_assert(kit::gridFits(MAP, WIDTH, HEIGHT, kit::LOAD20));

// Each wave waits for (spawnCount, killCount): the placements so far and
// every killable one of them fallen.
constexpr int WAVE1_SPAWNS = 14, WAVE1_KILLS = 2;
// The counts follow the placements. A flier and a bomb plus twelve platforms make 14, with 2
// killable. Wave 1 adds 3 (17, 5), wave 2 adds 4 (21, 9), and wave 3 adds 2, giving the boss's 23.
constexpr int WAVE2_SPAWNS = 17, WAVE2_KILLS = 5;
constexpr int WAVE3_SPAWNS = 21, WAVE3_KILLS = 9;
constexpr int BOSS_PLACED = 23;
// The refill watches the bombs the list can hold.
constexpr int REFILL_WATCHED = 20;

}  // namespace

void stage60::build()
{
    kit::applyBuild(*this, {.bgm = 3, .background = 1, .startX = 0, .startY = 50,
                            .unitCount = 20, .listPool = himoqPool});
    kit::fillTileMap(tileMap, WIDTH, HEIGHT, kit::LOAD20, MAP);
}

void stage60::placeEnemies()
{
    // First call: one flier and one bomb, then twelve platforms, ten at y 350 in two groups of
    // five and one at each end at y 150.
    if (spawnCount == 0) {
        kit::placeAll(*this, {
            {himoqPool, 650, 50, 1},
            {kibakuPool, 100, 50, 1},
        });
        for (int x : {100, 150, 200, 250, 300, 650, 700, 750, 800, 850}) kit::place(*this, {stepPool, x, 350, 0});
        kit::placeAll(*this, {
            {stepPool, 0, 150, 0},
            {stepPool, 950, 150, 0},
        });
    } else if (spawnCount == WAVE1_SPAWNS && killCount == WAVE1_KILLS) {
        kit::placeAll(*this, {
            {himoqPool, 350, 50, 1},
            {himoqPool, 650, 50, 1},
            {kibakuPool, 850, 50, 0},
        });
    } else if (spawnCount == WAVE2_SPAWNS && killCount == WAVE2_KILLS) {
        kit::placeAll(*this, {
            {himoqPool, 350, 50, 1},
            {himoqPool, 650, 50, 1},
            {himoqPool, 500, 50, 1},
            {kibakuPool, 100, 50, 1},
        });
    } else if (spawnCount == WAVE3_SPAWNS && killCount == WAVE3_KILLS) {
        kit::placeAll(*this, {
            {himoq2Pool, 350, 50, 1},
            {kibakuPool, 100, 50, 1},
        });
    } else if (spawnCount > WAVE3_SPAWNS && killCount > WAVE3_KILLS) {
        // Runs only after the boss wave is out and a kill has come since. Any bomb alive among the
        // first REFILL_WATCHED members stops the refill for this call.
        for (int i = 0; i < REFILL_WATCHED; ++i)
            if (kibakuPool[static_cast<size_t>(i)].alive == 1) return;
        // Alternates sides by kill parity: killCount 10 gives x 850 - 0 = 850, and 11 gives 850 -
        // 750 = 100.
        kit::place(*this, {kibakuPool, 850 - 750 * (killCount % 2), 50, 1});
    }
}

void stage60::script(deer&)
{
    // spawnCount at or past 23 means the boss has been placed, so member 0 not alive then means it
    // has fallen; the clear is great when damageTaken is 0.
    if (spawnCount >= BOSS_PLACED && himoq2Pool[0].alive == 0) kit::setClear(*this, damageTaken == 0);
}
