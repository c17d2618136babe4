/*
 * Builds a stage on stage 13's spiked corridor. build runs the shared corridor setup and then
 * loads this stage's own map. placeEnemies lays the spikes and ten walkers on the first update
 * only. script clears the stage once killCount reaches ten, great if damageTaken is still zero.
 * Each reward hook shows its own box and adds two stars.
 */
#include "stages/stage17.h"

#include "player/deer.h"
#include "stages/kit.h"
#include "stages/stage13.h"

namespace {

// Forty map columns over 2000 px and twenty rows over 1000 px give square cells of 50 px; gridFits
// checks that pair.
constexpr int WIDTH = 2000;
constexpr int HEIGHT = 1000;
// Stage 13's corridor of rows 7-8 and its pits, entered here through the gap
// of row 6 at columns 18-21, with the roof of row 1 above.
// clang-format off
constexpr const char* MAP[] = {
    "........................................",
    "...............33333333333333333333333..",
    ".......................................3",
    "......................................3.",
    ".................333333..............3..",
    ".................3....3.............3...",
    "333333333333333333....333333333333..3333",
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

constexpr int SPIKES_EACH_SIDE = 16;
// Equals the ten walkers placed below.
constexpr int KILLS_TO_CLEAR = 10;

}  // namespace

void stage17::build()
{
    // The map is filled after the shared setup, so any tile map that setup writes is replaced by
    // MAP.
    spiked_corridor::build(*this, hariPool);
    kit::fillTileMap(tileMap, WIDTH, HEIGHT, kit::LOAD20, MAP);
}

void stage17::placeEnemies()
{
    // Once anything has spawned this returns at once, so the spikes and walkers are placed a
    // single time.
    if (spawnCount != 0) return;
    // The drop is wider than stage 13's: x 850-1149 stays free.
    spiked_corridor::spike(*this, hariPool, SPIKES_EACH_SIDE, 1150);
    kit::placeAll(*this, {
        {nochiPool, 600, 350, 1},
        {nochiPool, 500, 350, 1},
        {nochiPool, 400, 350, 1},
        {nochiPool, 1200, 350, 0},
        {nochiPool, 1500, 350, 0},
        {nochiPool, 1700, 350, 0},
        {rnochiPool, 950, 0, 1},
        {rnochiPool, 1000, 0, 1},
        {rnochiPool, 1250, 0, 1},
        {rnochiPool, 1700, 0, 1},
    });
}

void stage17::script(deer&)
{
    // Using >= keeps the test true on every update after the tenth kill.
    if (killCount >= KILLS_TO_CLEAR) kit::setClear(*this, damageTaken == 0);
}

void stage17::giveClearReward(deer& player)
{
    kit::rewardBox(*this, player, "クリア得点！", "☆×2をゲット！");
    player.addStars(2);
}

void stage17::giveGreatReward(deer& player)
{
    kit::rewardBox(*this, player, "グレート得点！", "☆×2をゲット！");
    player.addStars(2);
}
