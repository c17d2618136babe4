/*
 * Builds the five rooms of stage 66, linked by doors whose last field is the next room's id. Rooms
 * 66B and 66D receive their doors in build and have empty scripts. Room 66 adds its door once the
 * gatekeeper is down. Room 66C empties barrier cells in its tile map as each guard falls, and adds
 * its door once both laly2 are down. Room 66E sets clearState directly on the boss's fall, and
 * sets greatAchieved only if the kill count carried through the five rooms reaches ALL_KILLED.
 */
#include "stages/stage66.h"

#include "player/deer.h"
#include "stages/kit.h"

namespace {

// These are the room ids the doors carry, one for each room after the first.
constexpr int ROOM_66B = 121;
constexpr int ROOM_66C = 122;
constexpr int ROOM_66D = 123;
constexpr int ROOM_66E = 124;

// Every map has 20 rows over 1000 pixels, and the widths give 20, 40 and 13 columns, so all cells
// are 50 pixels square.
constexpr int HEIGHT = 1000;
constexpr int WIDTH_66 = 1000;
constexpr int WIDTH_66D = 2000;
constexpr int WIDTH_66E = 650;

// clang-format off
// The floor at y 450; the door's recess at column 18, rows 6-7, one tile up.
constexpr const char* MAP_66[] = {
    "..................66",
    "..................66",
    "..................66",
    "..................66",
    "..................66",
    "..................66",
    "...................6",
    "...................6",
    "..................66",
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
// The open zigzag: the upper corridor, a drop at (18, 9), back left along
// row 10, a drop at (1, 11) and the lower corridor to the door.
constexpr const char* MAP_66B[] = {
    "66666666666666666666",
    "66666666666666666666",
    "66666666666666666666",
    "66666666666666666666",
    "...................6",
    "...................6",
    "...................6",
    "...................6",
    "...................6",
    "666666666666666666.6",
    "6..................6",
    "6.666666666666666666",
    "6...................",
    "6...................",
    "6...................",
    "6...................",
    "6...................",
    "66666666666666666666",
    "66666666666666666666",
    "66666666666666666666",
};
// The closed zigzag: a taller upper corridor shut by the wall of column 11,
// the floor cell (18, 9) and the lower corridor's wall of column 11.
constexpr const char* MAP_66C[] = {
    "66666666666666666666",
    "66666666666666666666",
    "...........6.......6",
    "...........6.......6",
    "...........6.......6",
    "...........6.......6",
    "...........6.......6",
    "...........6.......6",
    "...........6.......6",
    "66666666666666666666",
    "6..................6",
    "6.666666666666666666",
    "6..........6........",
    "6..........6........",
    "6..........6........",
    "6..........6........",
    "6..........6........",
    "66666666666666666666",
    "66666666666666666666",
    "66666666666666666666",
};
// Three-cell steps rising a row every three columns to the door's step.
constexpr const char* MAP_66D[] = {
    "........................................",
    "........................................",
    "........................................",
    "........................................",
    "........................................",
    ".....................................666",
    "..................................666...",
    "...............................666......",
    "............................666.........",
    ".........................666............",
    "......................666...............",
    "...................666..................",
    "................666.....................",
    ".............666........................",
    "..........666...........................",
    ".......666..............................",
    "....666.................................",
    "6666666666666666666666666666666666666666",
    "6666666666666666666666666666666666666666",
    "6666666666666666666666666666666666666666",
};
// Room 66E is an open floor whose top is row 17, y 850, held in only by the map's edges.
constexpr const char* MAP_66E[] = {
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    "6666666666666",
    "6666666666666",
    "6666666666666",
};
// clang-format on
static_assert(kit::gridFits(MAP_66, WIDTH_66, HEIGHT, kit::LOAD20));
static_assert(kit::gridFits(MAP_66B, WIDTH_66, HEIGHT, kit::LOAD20));
static_assert(kit::gridFits(MAP_66C, WIDTH_66, HEIGHT, kit::LOAD20));
static_assert(kit::gridFits(MAP_66D, WIDTH_66D, HEIGHT, kit::LOAD20));
static_assert(kit::gridFits(MAP_66E, WIDTH_66E, HEIGHT, kit::LOAD20));

// In cells, the 66B door at (18, 7) fills room 66's recess. The 66C and 66D doors at (19, 16)
// stand at the open right end of the lower corridors, on the floor at y 850. The 66E door at (39,
// 4) rests on the top step of 66D's stair, whose top is y 250.
constexpr kit::Door DOOR_TO_66B = {900, 350, 0, 400, ROOM_66B};
constexpr kit::Door DOOR_TO_66C = {950, 800, 0, 400, ROOM_66C};
constexpr kit::Door DOOR_TO_66D = {950, 800, 0, 800, ROOM_66D};
constexpr kit::Door DOOR_TO_66E = {1950, 200, 0, 800, ROOM_66E};
// The doors that appear when their fights are won.
const kit::ListedEntrance entrances[] = {DOOR_TO_66B, DOOR_TO_66D};

// Every enemy the five rooms place: 4 + 6 + 8 + 8 + 1.
constexpr int ALL_KILLED = 27;

// The barriers of room 66C, as (column, row) cells.
struct Cell {
    int column, row;
};
// Cell (11, 8) is the bottom cell of the upper corridor's wall, so opening it leaves a one-cell
// gap just above floor row 9.
constexpr Cell SEIKISI_BARRIER[] = {{11, 8}};
// Opening (18, 9) turns the floor into the same drop that room 66B has open from the start.
constexpr Cell MONBAN_BARRIER[] = {{18, 9}};
// Rows 12 to 16 are the full height of the lower corridor's wall, so this barrier vanishes
// entirely.
constexpr Cell AKUSAN3_BARRIER[] = {{11, 12}, {11, 13}, {11, 14}, {11, 15}, {11, 16}};

// Rewriting TILE_EMPTY into a cell that is already empty changes nothing, so the script may call
// this on every update after a guard falls.
void open(TileMap& map, std::span<const Cell> cells)
{
    for (const Cell& c : cells) map.setCell(c.column, c.row, TILE_EMPTY);
}

}  // namespace

// ---- stage66 ---------------------------------------------------------------------

void stage66::build()
{
    kit::applyBuild(*this, {.bgm = 3, .background = 10, .startX = 50, .startY = 420,
                            .unitCount = 20, .listPool = monbanPool});
    kit::fillTileMap(tileMap, WIDTH_66, HEIGHT, kit::LOAD20, MAP_66);
}

void stage66::placeEnemies()
{
    // Only the monban gates the door; the three laly3 count only toward ALL_KILLED.
    if (spawnCount == 0)
        kit::placeAll(*this, {
            {monbanPool, 750, 250, 1},
            {laly3Pool, 550, 100, 1},
            {laly3Pool, 300, 300, 1},
            {laly3Pool, 750, 200, 0},
        });
}

void stage66::script(deer&)
{
    // An alive of 0 opens the door only after at least one spawn and one kill, so the test stays
    // off before anything is placed; the laly3 may still be alive.
    if (killCount >= 1 && spawnCount >= 1 && monbanPool[0].alive == 0) kit::addDoor(*this, DOOR_TO_66B);
}

// ---- stage66B --------------------------------------------------------------------

void stage66B::build()
{
    // The door to 66C is passed in at build, so it stands from the start and the script needs no
    // test.
    kit::applyBuild(*this, {.bgm = 4, .background = 6, .startX = 50, .startY = 50, .doors = {DOOR_TO_66C},
                            .unitCount = 20, .listPool = peiPool});
    kit::fillTileMap(tileMap, WIDTH_66, HEIGHT, kit::LOAD20, MAP_66B);
}

void stage66B::placeEnemies()
{
    // The seikisi starts at the same x 350, y 550 as the fifth pei.
    if (spawnCount == 0)
        kit::placeAll(*this, {
            {peiPool, 950, 200, 0},
            {peiPool, 750, 200, 0},
            {peiPool, 550, 200, 0},
            {peiPool, 350, 200, 0},
            {peiPool, 350, 550, 0},
            {seikisiPool, 350, 550, 0},
        });
}

// The script is empty because this room's door already stands and nothing here ends the stage.
void stage66B::script(deer&) {}

// ---- stage66C --------------------------------------------------------------------

void stage66C::build()
{
    kit::applyBuild(*this, {.bgm = 4, .background = 6, .startX = 50, .startY = 50,
                            .unitCount = 20, .listPool = peiPool});
    kit::fillTileMap(tileMap, WIDTH_66, HEIGHT, kit::LOAD20, MAP_66C);
}

void stage66C::placeEnemies()
{
    // The list places one each of seikisi, monban and akusan3, whose index 0 the script tests, and
    // two laly2, tested at indices 0 and 1.
    if (spawnCount == 0)
        kit::placeAll(*this, {
            {peiPool, 300, 200, 0},
            {seikisiPool, 350, 250, 0},
            {peiPool, 800, 200, 0},
            {monbanPool, 750, 250, 1},
            {peiPool, 300, 700, 0},
            {akusan3Pool, 350, 800, 0},
            {laly2Pool, 800, 800, 0},
            {laly2Pool, 900, 800, 1},
        });
}

// Four independent tests: each guard gone opens its barrier (an opened cell
// stays open), both balls gone open the door.
void stage66C::script(deer&)
{
    // A kill and a spawn must both have happened before any alive of 0 counts as a fall.
    const bool started = killCount > 0 && spawnCount > 0;
    if (started && seikisiPool[0].alive == 0) open(tileMap, SEIKISI_BARRIER);
    if (started && monbanPool[0].alive == 0) open(tileMap, MONBAN_BARRIER);
    if (started && akusan3Pool[0].alive == 0) open(tileMap, AKUSAN3_BARRIER);
    // Besides both laly2 at alive 0, the door needs more than one kill, since two of them must
    // have fallen.
    if (killCount > 1 && spawnCount > 0 && laly2Pool[0].alive == 0 && laly2Pool[1].alive == 0)
        kit::addDoor(*this, DOOR_TO_66D);
}

// ---- stage66D --------------------------------------------------------------------

void stage66D::build()
{
    // As in 66B, the door out is given in build; here it leads to the boss room 66E.
    kit::applyBuild(*this, {.bgm = 4, .background = 10, .startX = 50, .startY = 50, .doors = {DOOR_TO_66E},
                            .unitCount = 20, .listPool = seikisiPool});
    kit::fillTileMap(tileMap, WIDTH_66D, HEIGHT, kit::LOAD20, MAP_66D);
}

void stage66D::placeEnemies()
{
    if (spawnCount == 0)
        kit::placeAll(*this, {
            {lalyPool, 450, 350, 0},
            {lalyPool, 750, 350, 0},
            {lalyPool, 1050, 350, 0},
            {lalyPool, 1350, 150, 0},
            {lalyPool, 1650, 150, 0},
            {laly3Pool, 50, 600, 1},
            {laly3Pool, 300, 350, 1},
            {seikisiPool, 1250, 350, 0},
        });
}

void stage66D::script(deer&) {}

// ---- stage66E --------------------------------------------------------------------

void stage66E::build()
{
    kit::applyBuild(*this, {.bgm = 2, .background = 6, .startX = 50, .startY = 50,
                            .unitCount = 20, .listPool = bossPool});
    kit::fillTileMap(tileMap, WIDTH_66E, HEIGHT, kit::LOAD20, MAP_66E);
}

void stage66E::placeEnemies()
{
    if (spawnCount == 0) kit::place(*this, {bossPool, 450, 250, 0});
}

// The clear is set without testing it first: once it is 1 the stage is no
// longer updated.
void stage66E::script(deer&)
{
    // The counts guard the boss's alive the same way as in room 66.
    if (killCount > 0 && spawnCount > 0 && bossPool[0].alive == 0) {
        clearState = 1;
        // Great depends on kills alone, not on damageTaken. A count of 27 means every entry of the
        // five rooms fell, while one survivor left behind, such as 66D's seikisi, gives 26 and a
        // plain clear.
        if (killCount == ALL_KILLED) greatAchieved = 1;
    }
}

void stage66E::giveClearReward(deer& player)
{
    // Both rewards add five stars; only the first message line differs.
    kit::rewardBox(*this, player, "クリア得点！", "☆×5をゲット！");
    player.addStars(5);
}

void stage66E::giveGreatReward(deer& player)
{
    kit::rewardBox(*this, player, "グレート得点！", "☆×5をゲット！");
    player.addStars(5);
}
