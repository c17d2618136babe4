/*
 * Builds the five rooms of one stage, each with its map, its enemies and one door forward. Room 87
 * runs its parked opening talk, rooms 87B and 87C have no script, room 87D writes its door once
 * its guard, barumuPool[0], is gone, and room 87E clears when the goal is touched, the great
 * needing damageTaken at zero. Every placeEnemies here places its enemies through placeAll while
 * spawnCount is zero. The door targets 132 to 135 chain the rooms, and 87D's door waits in
 * GUARDED_DOOR until its script writes it.
 */
#include "stages/stage87.h"

#include "player/deer.h"
#include "stages/kit.h"

namespace {

constexpr int ROOM_87B = 132;
constexpr int ROOM_87C = 133;
constexpr int ROOM_87D = 134;
// These ids match the room classes, 132 to 135 for 87B to 87E, each reached by the door of the
// room before it.
constexpr int ROOM_87E = 135;

constexpr int HALL_WIDTH = 2000;
constexpr int HALL_HEIGHT = 1000;
constexpr int SHAFT_WIDTH = 1000;
constexpr int SHAFT_HEIGHT = 2000;
constexpr int ARENA_WIDTH = 700;
constexpr int ARENA_HEIGHT = 1000;
constexpr int LAST_WIDTH = 1000;
// Each map cell is 50 px: 40 by 20 cells for the halls, 20 by 40 for the shaft, 14 by 20 for the
// arena and 20 by 20 for the last room.
constexpr int LAST_HEIGHT = 1000;

// The floor at the left, the corridor under the central block to x 1900,
// up through the opening in its ceiling to the door's ledge at the top right.
// clang-format off
constexpr const char* MAP_87[] = {
    "8888888888888888866666666666666666666666",
    ".................66666666...............",
    ".................66666666............6..",
    ".................66666666.............66",
    ".................66666666.......66......",
    ".................66666666...............",
    ".................66666666...............",
    ".................66666666...............",
    ".................66666666..66...........",
    "..................6666666...............",
    "..................6666666...............",
    "..................6666666666666666666..6",
    "......................................66",
    "......................................66",
    "..................6666666666666666666666",
    "2222222222222222222222222222222222222222",
    "2222222222222222222222222222222222222222",
    "2222222222222222222222222222222222222222",
    "2222222222222222222222222222222222222222",
    "2222222222222222222222222222222222222222",
};
// From the bottom left up the ledges to the door on the top-left shelf.
constexpr const char* MAP_87B[] = {
    "6666666666666666666666666666666666666666",
    "........................................",
    "666666666...............................",
    ".........666666.........................",
    "...............66666............66......",
    ".................66666666...............",
    "......6..........666.....66666666.......",
    "666666...............................6..",
    "...........................66...........",
    "........6...............................",
    "........................................",
    "....................................6..6",
    "......................................66",
    "......................................66",
    "6666666666666666666666666666666666666666",
    "6666666666666666666666666666666666666666",
    "6666666666666666666666666666666666666666",
    "6666666666666666666666666666666666666666",
    "6666666666666666666666666666666666666666",
    "6666666666666666666666666666666666666666",
};
// A shaft 2000 px high; the door stands on the single cell (10, 2).
constexpr const char* MAP_87C[] = {
    "....................",
    "....................",
    "..........6.........",
    ".....66.............",
    "....................",
    "....................",
    ".66.................",
    "....................",
    "....................",
    "....666.............",
    "....................",
    "....................",
    "..........6666......",
    "....................",
    "....................",
    "....................",
    "................666.",
    "....................",
    "....................",
    "..........666.......",
    "....................",
    "....................",
    ".....6666...........",
    "....................",
    "....................",
    "666.................",
    "....................",
    "....................",
    "....666.............",
    "....................",
    "....................",
    ".........666........",
    "....................",
    "....................",
    "...............666..",
    "....................",
    "....................",
    "66666666666666666666",
    "66666666666666666666",
    "66666666666666666666",
};
// The arena between the ceiling and the floor at y 550.
constexpr const char* MAP_87D[] = {
    "66666666666666",
    "66666666666666",
    "..............",
    "..............",
    "..............",
    "..............",
    "..............",
    "..............",
    "..............",
    "..............",
    "..............",
    "66666666666666",
    "66666666666666",
    "66666666666666",
    "66666666666666",
    "66666666666666",
    "66666666666666",
    "66666666666666",
    "66666666666666",
    "66666666666666",
};
// Three ledges rising to the right; the goal at the end of the highest.
constexpr const char* MAP_87E[] = {
    "66666666666666666666",
    "....................",
    "....................",
    "....................",
    "............66666666",
    "....................",
    "....................",
    "......6666..........",
    "....................",
    "....................",
    "....................",
    "..6666..............",
    "....................",
    "....................",
    "....................",
    "66666666666666666666",
    "66666666666666666666",
    "66666666666666666666",
    "66666666666666666666",
    "66666666666666666666",
};
// clang-format on
static_assert(kit::gridFits(MAP_87, HALL_WIDTH, HALL_HEIGHT, kit::LOAD20));
// MAP_87B shares the hall's 2000 by 1000 size, so its 40 by 20 grid is checked against the same
// constants.
static_assert(kit::gridFits(MAP_87B, HALL_WIDTH, HALL_HEIGHT, kit::LOAD20));
// Only the shaft is checked with LOAD40, having 40 rows where the others have 20.
static_assert(kit::gridFits(MAP_87C, SHAFT_WIDTH, SHAFT_HEIGHT, kit::LOAD40));
static_assert(kit::gridFits(MAP_87D, ARENA_WIDTH, ARENA_HEIGHT, kit::LOAD20));
static_assert(kit::gridFits(MAP_87E, LAST_WIDTH, LAST_HEIGHT, kit::LOAD20));

// Counting and arming share an update: the talk runs on the third.
constexpr kit::ParkedRule OPENING_RULE = {20002, kit::SHARED, true};

const kit::TalkPage OPENING[] = {
    {FACE_MARI, FACE_LEFT, {"ここに神様がいるのかな……？", "", "", ""}},
};
// Only the opening is listed here; none of the later rooms has a talk.
const kit::ListedTalk listed[] = {{"stage87 opening", OPENING}};

// The guard's door, written by room 87D's script once the guard is gone.
constexpr kit::Door GUARDED_DOOR = {600, 500, 0, 620, ROOM_87E};
// x 600, y 500 is just above the arena floor at y 550; the player arrives at x 0, y 620 in room
// 87E, in the open rows above its floor at y 750.
const kit::ListedEntrance entrance{GUARDED_DOOR};

}  // namespace

// ---- stage87 ---------------------------------------------------------------------

void stage87::build()
{
    // The door at x 1950, y 100 is on the top-right ledge, and it lands the player at x 0, y 670
    // in room 87B, just above that room's floor at y 700.
    kit::applyBuild(*this, {.bgm = 10, .background = 12, .startX = 0, .startY = 720,
                            .doors = {{1950, 100, 0, 670, ROOM_87B}},
                            .unitCount = 20, .listPool = hono1Pool});
    kit::parkTalk(openingMessenger, OPENING);
    kit::fillTileMap(tileMap, HALL_WIDTH, HALL_HEIGHT, kit::LOAD20, MAP_87);
}

void stage87::placeEnemies()
{
    // Two of the six entries go to hono1Pool, the list's pool, and the rest to the wind1, uranochi
    // and sanmeura pools, with sanmeura at x 1900, y 100 beside the door.
    if (spawnCount == 0)
        kit::placeAll(*this, {
            {hono1Pool, 850, 550, 1},
            {wind1Pool, 800, 500, 0},
            {hono1Pool, 1900, 200, 0},
            {uranochiPool, 1350, 350, 1},
            {uranochiPool, 1600, 150, 1},
            {sanmeuraPool, 1900, 100, 1},
        });
}

// The opening talk on the third update; the music stays.
void stage87::script(deer& player)
{
    kit::parkedTalk(*this, openingMessenger, player, OPENING_RULE);
}

// ---- stage87B --------------------------------------------------------------------

void stage87B::build()
{
    // The door at x 0, y 50 is on the top-left shelf; the player arrives at x 0, y 1820 at the
    // bottom of the shaft, whose floor starts at y 1850.
    kit::applyBuild(*this, {.bgm = 0, .background = 6, .startX = 0, .startY = 720,
                            .doors = {{0, 50, 0, 1820, ROOM_87C}},
                            .unitCount = 20, .listPool = uranochiPool});
    kit::fillTileMap(tileMap, HALL_WIDTH, HALL_HEIGHT, kit::LOAD20, MAP_87B);
}

void stage87B::placeEnemies()
{
    // Nine enemies: one each of sanmeura, ganura and paperura, then six uranochi along the ledges.
    if (spawnCount == 0)
        kit::placeAll(*this, {
            {sanmeuraPool, 0, 300, 1},
            {ganuraPool, 650, 100, 1},
            {paperuraPool, 1050, 100, 1},
            {uranochiPool, 1650, 150, 1},
            {uranochiPool, 1500, 150, 1},
            {uranochiPool, 1000, 150, 1},
            {uranochiPool, 900, 50, 1},
            {uranochiPool, 500, 50, 1},
            {uranochiPool, 0, 50, 1},
        });
}

// ---- stage87C --------------------------------------------------------------------

void stage87C::build()
{
    // The player arrives at x 0, y 520 in the arena, just above its floor at y 550.
    kit::applyBuild(*this, {.bgm = 0, .background = 6, .startX = 0, .startY = 720,
                            .doors = {{500, 50, 0, 520, ROOM_87D}},
                            .unitCount = 20, .listPool = torisu3Pool});
    kit::fillTileMap(tileMap, SHAFT_WIDTH, SHAFT_HEIGHT, kit::LOAD40, MAP_87C);
}

void stage87C::placeEnemies()
{
    // Ten enemies: four torisu3 high in the shaft, four torisu2 from y 1100 down, and two banuan2
    // between them.
    if (spawnCount == 0)
        kit::placeAll(*this, {
            {torisu3Pool, 650, 100, 1},
            {torisu3Pool, 0, 200, 1},
            {torisu3Pool, 0, 300, 1},
            {torisu3Pool, 900, 700, 1},
            {torisu2Pool, 200, 1100, 1},
            {torisu2Pool, 800, 1100, 1},
            {torisu2Pool, 0, 1600, 1},
            {torisu2Pool, 900, 1600, 1},
            {banuan2Pool, 300, 1050, 1},
            {banuan2Pool, 550, 550, 1},
        });
}

// ---- stage87D --------------------------------------------------------------------

// No start point: the room is only entered through its door.
void stage87D::build()
{
    kit::applyBuild(*this, {.bgm = 0, .background = 12, .unitCount = 4, .listPool = barumuPool});
    kit::fillTileMap(tileMap, ARENA_WIDTH, ARENA_HEIGHT, kit::LOAD20, MAP_87D);
}

// The walkers take slots 0-2 though the list starts on the guard's pool.
void stage87D::placeEnemies()
{
    // The guard at x 450, y 300 is placed last, above the three walkers on the floor at y 500.
    if (spawnCount == 0)
        kit::placeAll(*this, {
            {uranochiPool, 450, 500, 1},
            {uranochiPool, 500, 500, 1},
            {uranochiPool, 550, 500, 1},
            {barumuPool, 450, 300, 1},
        });
}

// Once the guard has left play the door is written, again on every later
// update with the same values.
void stage87D::script(deer&)
{
    // The spawnCount test keeps the door shut until placeEnemies has run, so the guard's alive
    // flag is read only after it has been placed.
    if (spawnCount > 0 && barumuPool[0].alive == 0) {
        // gateCount 1 makes gates[0] the room's one door, since build gives the room none.
        gateCount = 1;
        gates[0].set(GUARDED_DOOR.x, GUARDED_DOOR.y, GUARDED_DOOR.arriveX, GUARDED_DOOR.arriveY,
                     GUARDED_DOOR.destId);
    }
}

// ---- stage87E --------------------------------------------------------------------

void stage87E::build()
{
    // unitCount 6 matches the six slots of each pool.
    kit::applyBuild(*this, {.bgm = 0, .background = 12, .unitCount = 6, .listPool = meka1Pool});
    kit::fillTileMap(tileMap, LAST_WIDTH, LAST_HEIGHT, kit::LOAD20, MAP_87E);
}

void stage87E::placeEnemies()
{
    // The goal at x 950, y 150 sits over the end of the highest ledge, row 4 at y 200, which runs
    // over columns 12 to 19.
    if (spawnCount == 0)
        kit::placeAll(*this, {
            {meka1Pool, 200, 440, 1},
            {meka1Pool, 400, 240, 1},
            {meka1Pool, 600, 90, 1},
            {meka1Pool, 650, 90, 1},
            {goalPool, 950, 150, 1},
        });
}

// The goal; the great for no damage in all five rooms.
void stage87E::script(deer& player)
{
    if (kit::goalTouched(goalPool, player)) kit::setClear(*this, damageTaken == 0);
}

void stage87E::giveClearReward(deer& player)
{
    kit::rewardBox(*this, player, "クリア得点！", "☆×5をゲット！");
    player.addStars(5);
}

void stage87E::giveGreatReward(deer& player)
{
    kit::rewardBox(*this, player, "グレート得点！", "☆×5をゲット！");
    player.addStars(5);
}
