/*
 * stage02 and its room stage02B share the ground map, the walker pool size and the music, and each
 * build calls kit::applyBuild before filling the tile map. Each placeEnemies does its opening
 * placement only while spawnCount is 0, and stage02B's last bird waits on spawnCount and killCount
 * together. Neither script keeps state of its own. On every update each compares killCount with a
 * constant: stage02 to add the door, stage02B to clear, and that clear is great only when
 * damageTaken is 0.
 */
#include "stages/stage02.h"

#include "stages/kit.h"

namespace {

// Id that the door below leads to; stage02B is the room it names.
constexpr int ROOM_02B = 137;

// Both maps are 20 strings of 20 cells, and the asserts below check them against this size at
// compile time.
constexpr int WIDTH = 1000;
constexpr int HEIGHT = 1000;
// clang-format off
constexpr const char* MAP_02[] = {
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
// The same ground with a block of three cells standing on it.
constexpr const char* MAP_02B[] = {
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "........333.........",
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
static_assert(kit::gridFits(MAP_02, WIDTH, HEIGHT, kit::LOAD20));
static_assert(kit::gridFits(MAP_02B, WIDTH, HEIGHT, kit::LOAD20));

// The door at the right end of stage 02's ground.
constexpr kit::Door DOOR_TO_02B = {950, 400, 0, 420, ROOM_02B};
const kit::ListedEntrance entrance{DOOR_TO_02B};

constexpr int KILLS_FOR_DOOR = 3;
// These are the room's three opening placements. Placing raises spawnCount, so the test below
// matches only until the last bird is in, and that bird is placed once.
constexpr int SPAWNS_BEFORE_LAST_BIRD = 3;
constexpr int KILLS_BEFORE_LAST_BIRD = 6;  // three carried in from stage 02
// That is three walkers here, then two walkers, one bird and the last bird in the room.
constexpr int KILLS_TO_CLEAR = 7;

}  // namespace

// ---- stage02 ---------------------------------------------------------------------

void stage02::build()
{
    kit::applyBuild(*this, {.bgm = 3, .background = 1, .startX = 0, .startY = 420,
                            .unitCount = 4, .listPool = nochiPool});
    kit::fillTileMap(tileMap, WIDTH, HEIGHT, kit::LOAD20, MAP_02);
}

void stage02::placeEnemies()
{
    if (spawnCount == 0)
        kit::placeAll(*this, {
            {nochiPool, 200, 100, 1},
            {nochiPool, 600, 100, 1},
            {nochiPool, 400, 100, 1},
        });
}

// The goal lies in the room: this stage only opens the way there.
void stage02::script(deer&)
{
    // Three is every walker this stage places, so the door comes with the last of them.
    if (killCount == KILLS_FOR_DOOR) kit::addDoor(*this, DOOR_TO_02B);
}

// ---- stage02B --------------------------------------------------------------------

void stage02B::build()
{
    kit::applyBuild(*this, {.bgm = 3, .background = 1, .startX = 0, .startY = 420,
                            .unitCount = 4, .listPool = nochiPool});
    kit::fillTileMap(tileMap, WIDTH, HEIGHT, kit::LOAD20, MAP_02B);
}

void stage02B::placeEnemies()
{
    if (spawnCount == 0)
        kit::placeAll(*this, {
            {nochiPool, 200, 100, 1},
            {nochiPool, 600, 100, 1},
            {torisuPool, 300, 100, 1},
        });
    // Tested on every update, the first one too.
    if (spawnCount == SPAWNS_BEFORE_LAST_BIRD && killCount == KILLS_BEFORE_LAST_BIRD)
        kit::place(*this, {torisuPool, 600, 100, 1});
}

void stage02B::script(deer&)
{
    if (killCount == KILLS_TO_CLEAR) kit::setClear(*this, damageTaken == 0);
}
