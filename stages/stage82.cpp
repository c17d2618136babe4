/*
 * Builds the four rooms of stage 82 as a chain, each room's door leading to the next: stage82 to
 * 82B, 82B to 82C, and 82C into the chamber 82D. Each cave puts all its enemies down on the first
 * update, when spawnCount is 0, and has an empty script. The chamber places the monster once. Its
 * script waits for the monster to fall, then starts the defeat talk and clears, with the great
 * only when killCount has reached EVERY_KILL.
 */
#include "stages/stage82.h"

#include "player/deer.h"
#include "stages/kit.h"

namespace {

constexpr int ROOM_82B = 128;
constexpr int ROOM_82C = 129;
constexpr int ROOM_82D = 130;
// Cells are 50 units on each side: 60 columns over CAVE_WIDTH's 3000, 14 over CHAMBER_WIDTH's 700,
// and 20 rows over HEIGHT.
constexpr int CAVE_WIDTH = 3000;
constexpr int CHAMBER_WIDTH = 700;
constexpr int HEIGHT = 1000;
// Every enemy placed in the four rooms, the monster included.
constexpr int EVERY_KILL = 38;

// The floor at y 450 with dips and a pit; the door in the dip at the right
// end under the rock.
// clang-format off
constexpr const char* MAP_82[] = {
    "...........................................................2",
    "..........................................................22",
    ".........................................................222",
    ".........................................................222",
    ".........................................................222",
    ".........................................................222",
    ".........................................................222",
    "..........................................................22",
    "............................................................",
    "22222222...22222....2222..22..............222222...22222....",
    "222222222222222222222222222222222.......22222222222222222222",
    "222222222222222222222222222222222222222222222222222222222222",
    "222222222222222222222222222222222222222222222222222222222222",
    "222222222222222222222222222222222222222222222222222222222222",
    "222222222222222222222222222222222222222222222222222222222222",
    "222222222222222222222222222222222222222222222222222222222222",
    "222222222222222222222222222222222222222222222222222222222222",
    "222222222222222222222222222222222222222222222222222222222222",
    "222222222222222222222222222222222222222222222222222222222222",
    "222222222222222222222222222222222222222222222222222222222222",
};
// The upper floor, the shaft at the right end, the lower corridor back to
// the door on cells (0-2, 16).
constexpr const char* MAP_82B[] = {
    "222222222222222222222222222222222222222222222222222222222222",
    "222222222222222222222222222222222222222222222222222222222222",
    "222222222222222222222222222222222222222222222222222222222222",
    "22222222222222222222222222222222222222222222222222222....222",
    "22.......................................................222",
    "............................................................",
    "......................................................2.....",
    ".......................................................2....",
    ".......................................................2....",
    "2222.......22222....2222..22..............222222...2...2....",
    "222222222222222222222222222222222.......2222222222222222...2",
    "22222222222222222222222222222222222222222222222222222222....",
    "2222222222222222222222222222222...............2222222.......",
    ".........222................................................",
    "............................................................",
    "............................................................",
    "222.............................22222222.............2222222",
    "222222222222222222222222222222222222222222222222222222222222",
    "222222222222222222222222222222222222222222222222222222222222",
    "222222222222222222222222222222222222222222222222222222222222",
};
// Ledges falling leftwards from the arrival on cell (59, 7) to the bottom
// corridor; the door in the notch at its right end.
constexpr const char* MAP_82C[] = {
    "222222222222222222222222222222222222222222222222222222222222",
    "22222222222222222222.............................22222222222",
    "22222222222222222222...............................222222222",
    "222222222222222222222....................222222....22222..22",
    "222.........................22222222222222........22........",
    "22..........................222222...............22.........",
    "2...........................222...............2222..........",
    "2...........................22.....2...22..2222.2........222",
    "2..........................222....22222222222222.......22222",
    "2.....22...22222....2222..2222......................22222222",
    "2....22222222222222222222222222...................2222222222",
    "2...22222222222222222222222222222..............2222222222222",
    "2...222...........22.....2222222222.........2222222222222222",
    "2.................................22....2222222.........2222",
    "2..................................2222222222............222",
    "2.........................................................22",
    "22.....22222........22222...................................",
    "2222222222222222222222222222222222222222222222222222222222..",
    "222222222222222222222222222222222222222222222222222222222222",
    "222222222222222222222222222222222222222222222222222222222222",
};
// The closed chamber: inside x 50-649, y 100-549.
constexpr const char* MAP_82D[] = {
    "22222222222222",
    "22222222222222",
    "2............2",
    "2............2",
    "2............2",
    "2............2",
    "2............2",
    "2............2",
    "2............2",
    "2............2",
    "2............2",
    "22222222222222",
    "22222222222222",
    "22222222222222",
    "22222222222222",
    "22222222222222",
    "22222222222222",
    "22222222222222",
    "22222222222222",
    "22222222222222",
};
// clang-format on
static_assert(kit::gridFits(MAP_82, CAVE_WIDTH, HEIGHT, kit::LOAD20));
// A map that fails kit::gridFits for its room size stops the build here.
static_assert(kit::gridFits(MAP_82B, CAVE_WIDTH, HEIGHT, kit::LOAD20));
static_assert(kit::gridFits(MAP_82C, CAVE_WIDTH, HEIGHT, kit::LOAD20));
static_assert(kit::gridFits(MAP_82D, CHAMBER_WIDTH, HEIGHT, kit::LOAD20));

// Used for both coordinates of the defeat messenger, far outside the 700-wide chamber.
constexpr int OFF_MAP = -10000;

const kit::TalkPage DEFEAT[] = {
    {FACE_MONSTER, FACE_RIGHT,
     {"うおおお……また負けた……。", "何度も何度もやって来ては", "ここを荒らしていくのは", "もうやめてくれ……。"}},
    {FACE_MARI, FACE_LEFT, {"うん、いいよ。", "ここはもう飽きちゃったし。", "", ""}},
    {FACE_MONSTER, FACE_RIGHT, {"………………。", "", "", ""}},
};
// The defeat talk is the only named talk of the four rooms.
const kit::ListedTalk listed[] = {{"stage82D defeat", DEFEAT}};

}  // namespace

// ---- stage82 ---------------------------------------------------------------------

void stage82::build()
{
    // The door at (2950, 450) stands in the dip at the right end, where row 9 is open and row 10
    // is rock, and leads to room 82B. The twelve units outnumber the nine placed below.
    kit::applyBuild(*this, {.bgm = 10, .background = 12, .startX = 0, .startY = 420,
                            .doors = {{2950, 450, 0, 400, ROOM_82B}},
                            .unitCount = 12, .listPool = altPool});
    kit::fillTileMap(tileMap, CAVE_WIDTH, HEIGHT, kit::LOAD20, MAP_82);
}

void stage82::placeEnemies()
{
    // Nine walkers, five uranochi and four linekun1, all at y 400, one cell above the floor top of
    // 450 (row 9 × 50). These nine count toward EVERY_KILL.
    if (spawnCount == 0)
        kit::placeAll(*this, {
            {uranochiPool, 150, 400, 1},
            {uranochiPool, 550, 400, 1},
            {uranochiPool, 1050, 400, 1},
            {linekunPool, 1950, 400, 1},
            {linekunPool, 1550, 400, 1},
            {linekunPool, 550, 400, 1},
            {uranochiPool, 2800, 400, 1},
            {uranochiPool, 2250, 400, 1},
            {linekunPool, 2850, 400, 1},
        });
}

// ---- stage82B --------------------------------------------------------------------

void stage82B::build()
{
    // The door at (0, 750) stands on cells 0-2 of row 16, whose top is at y 800, at the left end
    // of the lower corridor, and leads to room 82C.
    kit::applyBuild(*this, {.bgm = 4, .background = 11, .startX = 0, .startY = 420,
                            .doors = {{0, 750, 2950, 300, ROOM_82C}},
                            .unitCount = 17, .listPool = altPool});
    kit::fillTileMap(tileMap, CAVE_WIDTH, HEIGHT, kit::LOAD20, MAP_82B);
}

void stage82B::placeEnemies()
{
    // Seventeen placements, matching unitCount 17: four alts, nine uranochi and four linekun1. The
    // last five are in the lower corridor, below the upper floor's y 400 row.
    if (spawnCount == 0)
        kit::placeAll(*this, {
            {altPool, 600, 300, 1},
            {altPool, 1300, 300, 1},
            {altPool, 2750, 150, 1},
            {uranochiPool, 300, 400, 1},
            {uranochiPool, 550, 400, 1},
            {uranochiPool, 1050, 400, 1},
            {linekunPool, 1950, 400, 1},
            {linekunPool, 1550, 400, 1},
            {linekunPool, 550, 400, 1},
            {uranochiPool, 2800, 400, 1},
            {uranochiPool, 2250, 400, 1},
            {linekunPool, 2850, 400, 1},
            {uranochiPool, 250, 750, 1},
            {uranochiPool, 750, 750, 1},
            {uranochiPool, 1250, 750, 1},
            {uranochiPool, 1850, 750, 1},
            {altPool, 1550, 700, 1},
        });
}

// ---- stage82C --------------------------------------------------------------------

void stage82C::build()
{
    // The door at (2950, 850) stands in the notch where columns 58-59 of row 17 are open, and
    // leads to room 82D. Its arrival at (50, 500) falls inside the chamber's open x 50-649, y
    // 100-549.
    kit::applyBuild(*this, {.bgm = 4, .background = 11, .startX = 0, .startY = 420,
                            .doors = {{2950, 850, 50, 500, ROOM_82D}},
                            .unitCount = 17, .listPool = altPool});
    kit::fillTileMap(tileMap, CAVE_WIDTH, HEIGHT, kit::LOAD20, MAP_82C);
}

// Three start inside rock (the linekun1 at 1950 and the uranochi at 2250 in
// row 8, the alt at 2500 in column 51): movement tests only the cells ahead
// of the moving edge, so they drop or walk out.
void stage82C::placeEnemies()
{
    // Eleven placements: two alts, four uranochi, three linekun1 and the two sanmeura, which
    // appear only in this room.
    if (spawnCount == 0)
        kit::placeAll(*this, {
            {altPool, 600, 300, 1},
            {altPool, 2500, 100, 1},
            {uranochiPool, 150, 400, 1},
            {uranochiPool, 550, 400, 1},
            {uranochiPool, 1050, 400, 1},
            {linekunPool, 1950, 400, 1},
            {linekunPool, 1550, 400, 1},
            {linekunPool, 550, 400, 1},
            {uranochiPool, 2250, 400, 1},
            {sanmeuraPool, 1200, 400, 1},
            {sanmeuraPool, 1300, 750, 1},
        });
}

// ---- stage82D --------------------------------------------------------------------

void stage82D::build()
{
    // Picture 0 and OFF_MAP keep the defeat talk out of the chamber; only the script starts it.
    kit::fillTalk(defeatMessenger, OFF_MAP, OFF_MAP, 0, DEFEAT);
    kit::applyBuild(*this, {.bgm = 2, .background = 11, .startX = 50, .startY = 50,
                            .unitCount = 1, .listPool = bossPool});
    kit::fillTileMap(tileMap, CHAMBER_WIDTH, HEIGHT, kit::LOAD20, MAP_82D);
}

void stage82D::placeEnemies()
{
    // The spawnCount guard places the monster only once, at (300, 150), inside the chamber's open
    // area.
    if (spawnCount == 0) kit::place(*this, {bossPool, 300, 150, 0});
}

// The talk and the clear once the monster has left play; the great for
// every enemy of the four rooms.
void stage82D::script(deer& player)
{
    // spawnCount >= 1 keeps alive from being read before the monster is placed. The clearState
    // test stops the block once the stage is at state 1.
    if (spawnCount >= 1 && clearState != 1 && bossPool[0].alive == 0) {
        defeatMessenger.activate(player);
        // EVERY_KILL is the sum of every placement: 9 in stage82, 17 in 82B, 11 in 82C and the
        // monster, 9 + 17 + 11 + 1 = 38. Missing one walker leaves 37 and a clear without the
        // great.
        kit::setClear(*this, killCount >= EVERY_KILL);
    }
}

void stage82D::giveClearReward(deer& player)
{
    // Four stars, the same as the great reward gives.
    kit::rewardBox(*this, player, "クリア得点！", "☆×4をゲット！");
    player.addStars(4);
}

void stage82D::giveGreatReward(deer& player)
{
    kit::rewardBox(*this, player, "グレート得点！", "☆×4をゲット！");
    player.addStars(4);
}
