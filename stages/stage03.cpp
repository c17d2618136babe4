/*
 * stage03 sets the door to room 03B in its build, so the way on is open from the start, and it
 * places six walkers on its first update. It has no script, so it never clears by itself. stage03B
 * places the boss once and marks bossPlaced, and its script clears once that boss is no longer
 * alive. The clear is great only if killCount, counted over both parts, has reached seven; the
 * reward then grants the dash skill.
 */
#include "stages/stage03.h"

#include "player/deer.h"
#include "stages/kit.h"

namespace {

constexpr int ROOM_03B = 100;

constexpr int WIDTH = 1000;
constexpr int HEIGHT = 1000;
// Two single blocks step up to the long ledge and the top ledge, which
// carries the door.
// clang-format off
constexpr const char* MAP_03[] = {
    "....................",
    "....................",
    "....................",
    "..............333333",
    "............3.......",
    "....................",
    "...........333333333",
    "........3...........",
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
constexpr const char* MAP_03B[] = {
    "....................",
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
static_assert(kit::gridFits(MAP_03, WIDTH, HEIGHT, kit::LOAD20));
static_assert(kit::gridFits(MAP_03B, WIDTH, HEIGHT, kit::LOAD20));

// Six walkers and the boss: every unit of both parts that can die.
constexpr int KILLS_FOR_GREAT = 7;

}  // namespace

// ---- stage03 ---------------------------------------------------------------------

void stage03::build()
{
    // The door at 950,100 is open from the first update because it is set here, not added by a
    // script.
    kit::applyBuild(*this, {.bgm = 3, .background = 1, .startX = 50, .startY = 420,
                            .doors = {{950, 100, 0, 400, ROOM_03B}},
                            .unitCount = 6, .listPool = nochiPool});
    kit::fillTileMap(tileMap, WIDTH, HEIGHT, kit::LOAD20, MAP_03);
}

void stage03::placeEnemies()
{
    if (spawnCount == 0)
        kit::placeAll(*this, {
            {nochiPool, 600, 400, 1},
            {nochiPool, 450, 400, 1},
            {nochiPool, 300, 400, 1},
            {nochiPool, 600, 250, 1},
            {nochiPool, 750, 250, 1},
            {nochiPool, 950, 100, 1},
        });
}

// ---- stage03B --------------------------------------------------------------------

void stage03B::build()
{
    kit::applyBuild(*this, {.bgm = 3, .background = 1, .startX = 50, .startY = 50,
                            .unitCount = 1, .listPool = bossPool});
    // Reset with the build so that, until placeEnemies has run, the script cannot take the boss
    // slot's alive value as his fall.
    bossPlaced = 0;
    kit::fillTileMap(tileMap, WIDTH, HEIGHT, kit::LOAD20, MAP_03B);
}

void stage03B::placeEnemies()
{
    if (spawnCount == 0) {
        kit::place(*this, {bossPool, 800, 350, 1});
        bossPlaced = 1;
    }
}

// The boss goes at the end of its dying sequence, not on the killing hit.
void stage03B::script(deer&)
{
    // For example, if one walker of stage03 was left alive, killCount is 6 when the boss goes, so
    // the stage clears without the great.
    if (bossPool[0].alive == 0 && bossPlaced == 1) kit::setClear(*this, killCount == KILLS_FOR_GREAT);
}

void stage03B::giveClearReward(deer& player)
{
    kit::rewardBox(*this, player, "スキル「ダッシュ」を会得した！");
    // The box only reports the reward; the skill itself is this flag.
    player.skills[SKILL_DASH] = 1;
}
