/*
 * Builds the three rooms of stage 65 and chains them with doors. Each room's placeEnemies puts its
 * whole list down while spawnCount is 0. Each script compares the running kill count with the
 * total placed up to that room: rooms 65 and 65B add a door to the next room's id, and 65C sets
 * the clear. Rooms 65B and 65C share one map and start point, and only 65C gives rewards, four
 * stars whether the clear is plain or great.
 */
#include "stages/stage65.h"

#include "player/deer.h"
#include "stages/kit.h"

namespace {

// These are the ids of the following rooms, carried as each door's last field.
constexpr int ROOM_65B = 118;
constexpr int ROOM_65C = 119;

// Forty columns and twenty rows over 2000 by 1000 pixels give 50-pixel cells, which turns the
// pixel positions below into cells.
constexpr int WIDTH = 2000;
constexpr int HEIGHT = 1000;
// The ground's top at y 450 with single blocks on it, a ledge on row 6, and
// at the right a ceiling hanging a wall down to a ledge on row 4. Cells
// (39, 6) and (39, 8) enclose the notch where the door appears.
// clang-format off
constexpr const char* MAP_65[] = {
    "..........................33333333333333",
    "..........................3.............",
    "..........................3.............",
    "..........................3.............",
    "..........................333333........",
    "........................................",
    "...........33333333....................3",
    "........................................",
    "........3..........3........3..........3",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
};
// Rooms 65B and 65C: a slope stepping down from the arrival at the left edge
// to the ground (top y 700), and a two-row plateau over columns 19-28.
constexpr const char* MAP_65BC[] = {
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
    "33333...................................",
    "333333..................................",
    "33333333...........3333333333...........",
    "3333333333.........3333333333...........",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
};
// clang-format on
static_assert(kit::gridFits(MAP_65, WIDTH, HEIGHT, kit::LOAD20));
static_assert(kit::gridFits(MAP_65BC, WIDTH, HEIGHT, kit::LOAD20));

// Each room's rule waits for every enemy placed in the stage so far.
constexpr int KILLED_IN_65 = 10;
// Rooms 65, 65B and 65C place 10, 8 and 5 entries, so the door to 65C waits for 18 kills and the
// clear for 23. Changing any room's list means changing these sums.
constexpr int KILLED_BY_65B = KILLED_IN_65 + 8;
constexpr int KILLED_BY_65C = KILLED_BY_65B + 5;

// The 65B door's x 1950 and y 350 fall in cell (39, 7), the gap between (39, 6) and (39, 8). The
// 65C door's y 650 is row 13 of the shared map, standing on the ground whose top is y 700.
constexpr kit::Door DOOR_TO_65B = {1950, 350, 0, 400, ROOM_65B};
constexpr kit::Door DOOR_TO_65C = {1950, 650, 0, 400, ROOM_65C};
const kit::ListedEntrance entrances[] = {DOOR_TO_65B, DOOR_TO_65C};

}  // namespace

// ---- stage65 ---------------------------------------------------------------------

void stage65::build()
{
    kit::applyBuild(*this, {.bgm = 3, .background = 8, .startX = 50, .startY = 420,
                            .unitCount = 20, .listPool = bnochiPool});
    kit::fillTileMap(tileMap, WIDTH, HEIGHT, kit::LOAD20, MAP_65);
}

void stage65::placeEnemies()
{
    // These ten entries are the count behind KILLED_IN_65; the tantan and one laly3 start at the
    // same point, x 1800, y 200.
    if (spawnCount == 0)
        kit::placeAll(*this, {
            {tantanPool, 1800, 200, 1},
            {bnochiPool, 600, 400, 1},
            {bnochiPool, 450, 400, 1},
            {bnochiPool, 300, 400, 1},
            {bnochiPool, 600, 250, 1},
            {bnochiPool, 750, 250, 1},
            {laly3Pool, 950, 100, 1},
            {laly3Pool, 300, 300, 1},
            {laly3Pool, 1800, 200, 1},
            {bnochiPool, 1800, 400, 1},
        });
}

// The door is written once and stays.
void stage65::script(deer&)
{
    // The tenth kill means every entry of this room has fallen, and the door then lands in the
    // notch at the right edge.
    if (killCount == KILLED_IN_65) kit::addDoor(*this, DOOR_TO_65B);
}

// ---- stage65B --------------------------------------------------------------------

void stage65B::build()
{
    // The hero starts at x 50, y 50, above the slope's top at the left edge, and drops in; 65C
    // uses the same point and map.
    kit::applyBuild(*this, {.bgm = 3, .background = 8, .startX = 50, .startY = 50,
                            .unitCount = 20, .listPool = bnochiPool});
    kit::fillTileMap(tileMap, WIDTH, HEIGHT, kit::LOAD20, MAP_65BC);
}

void stage65B::placeEnemies()
{
    // These eight entries are what KILLED_BY_65B adds to room 65's ten.
    if (spawnCount == 0)
        kit::placeAll(*this, {
            {paperPool, 1150, 400, 1},
            {bnochiPool, 450, 400, 1},
            {bnochiPool, 300, 400, 1},
            {bnochiPool, 1000, 400, 1},
            {bnochiPool, 750, 250, 1},
            {laly3Pool, 950, 500, 1},
            {laly3Pool, 300, 400, 1},
            {bnochiPool, 1800, 400, 1},
        });
}

void stage65B::script(deer&)
{
    // The door fires at 18 kills: room 65's ten plus this room's eight.
    if (killCount == KILLED_BY_65B) kit::addDoor(*this, DOOR_TO_65C);
}

// ---- stage65C --------------------------------------------------------------------

void stage65C::build()
{
    // Music, background, start point and map match 65B; only the pool the list points at differs.
    kit::applyBuild(*this, {.bgm = 3, .background = 8, .startX = 50, .startY = 50,
                            .unitCount = 20, .listPool = tantanPool});
    kit::fillTileMap(tileMap, WIDTH, HEIGHT, kit::LOAD20, MAP_65BC);
}

void stage65C::placeEnemies()
{
    // These five entries bring the stage total to KILLED_BY_65C, 23.
    if (spawnCount == 0)
        kit::placeAll(*this, {
            {paperPool, 1150, 400, 1},
            {tantanPool, 1000, 350, 1},
            {akusan4Pool, 950, 500, 1},
            {akusan4Pool, 300, 400, 1},
            {akusan4Pool, 1800, 400, 1},
        });
}

void stage65C::script(deer&)
{
    // The clear comes at 23 kills, and it is great only if damageTaken is 0 at that moment.
    if (killCount == KILLED_BY_65C) kit::setClear(*this, damageTaken == 0);
}

void stage65C::giveClearReward(deer& player)
{
    // Both rewards add four stars; only the first message line differs.
    kit::rewardBox(*this, player, "クリア得点！", "☆×4をゲット！");
    player.addStars(4);
}

void stage65C::giveGreatReward(deer& player)
{
    kit::rewardBox(*this, player, "グレート得点！", "☆×4をゲット！");
    player.addStars(4);
}
