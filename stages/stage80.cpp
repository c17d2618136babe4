/*
 * Builds a three-room walk through the other world with no boss. Stage80's meadow has a door to
 * room ROOM_80B, the second meadow (stage80B) has a door to ROOM_80C, and the shaft (stage80C)
 * holds the goal marker whose touch clears the walk. The maps and enemy layouts live in the
 * otherworld functions; each room's build calls one of them and its placeEnemies another, only on
 * the first placement. Only the first room runs a parked opening talk, and only the last room sets
 * the clear and gives rewards.
 */
#include "stages/stage80.h"

#include "player/deer.h"
#include "stages/kit.h"

namespace {

// Room ids the doors lead to: the meadow's door opens 125 and the second meadow's door opens 126.
constexpr int ROOM_80B = 125;
constexpr int ROOM_80C = 126;

// Map sizes in px. The meadows' 40 by 20 cells make 2000 by 1000, and the shaft's 20 by 40 cells
// make 1000 by 2000. Every cell is therefore 50 px: the meadows' row 9 is y 450 and the shaft's
// row 29 is y 1450.
constexpr int WIDE = 2000;
constexpr int NARROW = 1000;
constexpr int LOW = 1000;
constexpr int TALL = 2000;
// The meadow: ground at y 450 with one-cell dips, at y 550 from x 1650; the
// door on the two blocks (38, 3)-(39, 3) at the top right.
// clang-format off
constexpr const char* MAP[] = {
    "........................................",
    "........................................",
    "........................................",
    "..............2...22..................22",
    "........................................",
    "........................................",
    "...........2...22..2....................",
    "........2..............................2",
    "........................................",
    "2222222222.22222....2222..22............",
    "222222222222222222222222222222222.......",
    "2222222222222222222222222222222222222222",
    "2222222222222222222222222222222222222222",
    "2222222222222222222222222222222222222222",
    "2222222222222222222222222222222222222222",
    "2222222222222222222222222222222222222222",
    "2222222222222222222222222222222222222222",
    "2222222222222222222222222222222222222222",
    "2222222222222222222222222222222222222222",
    "2222222222222222222222222222222222222222",
};
// The second meadow: ground at y 450 up to x 1399, at y 550 beyond, where
// the door stands at the right edge.
constexpr const char* MAP_B[] = {
    "........................................",
    "........................................",
    "........................................",
    "........................................",
    "...........................2............",
    "..............2............2............",
    "..............2............2............",
    "..............2............22...........",
    "..............2............2............",
    "2222222222222222222222222222............",
    "2222222222222222222222222222............",
    "2222222222222222222222222222222222222222",
    "2222222222222222222222222222222222222222",
    "2222222222222222222222222222222222222222",
    "2222222222222222222222222222222222222222",
    "2222222222222222222222222222222222222222",
    "2222222222222222222222222222222222222222",
    "2222222222222222222222222222222222222222",
    "2222222222222222222222222222222222222222",
    "2222222222222222222222222222222222222222",
};
// The shaft: ledges down from the arrival at the top left to the floor at
// y 1450.
constexpr const char* MAP_C[] = {
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "111......111........",
    "....................",
    "....................",
    "....................",
    "....................",
    "....111.............",
    "....................",
    "................1111",
    "1...................",
    ".1.........1........",
    "..1.......1.........",
    "..11111111..........",
    "....................",
    ".............1......",
    "............1.......",
    ".............1111111",
    "....................",
    "....................",
    "....................",
    "....................",
    "22222222222222222222",
    "22222222222222222222",
    "22222222222222222222",
    "22222222222222222222",
    "22222222222222222222",
    "22222222222222222222",
    "22222222222222222222",
    "22222222222222222222",
    "22222222222222222222",
    "22222222222222222222",
    "22222222222222222222",
};
// clang-format on
static_assert(kit::gridFits(MAP, WIDE, LOW, kit::LOAD20));
static_assert(kit::gridFits(MAP_B, WIDE, LOW, kit::LOAD20));
// The shaft has 40 rows and takes LOAD40, while the meadows have 20 rows and take LOAD20; if
// gridFits returns false for any of them, the static_assert stops compilation.
static_assert(kit::gridFits(MAP_C, NARROW, TALL, kit::LOAD40));

struct Point {
    int x, y;
};
// Every walker faces right.
void placeAt(STAGE& stage, EnemyPool pool, std::initializer_list<Point> points)
{
    for (const Point& p : points) kit::place(stage, {pool, p.x, p.y, 1});
}

constexpr kit::ParkedRule INTRO_RULE = {20005, kit::COUNT_THEN_SHOW, true};

const kit::TalkPage INTRO[] = {
    {FACE_MARI, FACE_LEFT, {"散歩をしていたら、", "いつの間にか異世界に来てしまったわ。", "", ""}},
    {FACE_MARI, FACE_LEFT, {"・・・", "", "", ""}},
    {FACE_MARI, FACE_LEFT, {"まあ、ここに来るのも久しぶりだし、", "別にいいか。", "", ""}},
};
const kit::ListedTalk listed[] = {{"stage80 intro", INTRO}};

constexpr int GOAL_STARS = 3;

}  // namespace

// ---- The other world -------------------------------------------------------------

namespace otherworld {

// Each fill passes the same size and load mode that the static_asserts above check for its grid.
void fillMap(TileMap& map)
{
    kit::fillTileMap(map, WIDE, LOW, kit::LOAD20, MAP);
}

void fillMapB(TileMap& map)
{
    kit::fillTileMap(map, WIDE, LOW, kit::LOAD20, MAP_B);
}

void fillMapC(TileMap& map)
{
    kit::fillTileMap(map, NARROW, TALL, kit::LOAD40, MAP_C);
}

void place(STAGE& stage, EnemyPool linekun)
{
    // Two runs of six: the second is the first shifted 1000 px right, e.g. (600, 400) and (1600,
    // 400), one run for each half of the 2000 px meadow. The twelve walkers equal stage80's
    // unitCount of 12.
    placeAt(stage, linekun, {{600, 400}, {450, 400}, {300, 400}, {600, 250}, {750, 250}, {950, 100},
                             {1600, 400}, {1450, 400}, {1300, 400}, {1600, 250}, {1750, 250}, {1950, 100}});
}

// The uranochi at (200, 700) starts inside the ground and stays there.
void placeB(STAGE& stage, EnemyPool uranochi, EnemyPool linekun)
{
    // The first six uranochi repeat the meadow's first run with (200, 700) in place of (950, 100).
    // With the four linekun below, this makes sixteen placements within stage80B's unitCount of
    // 18.
    placeAt(stage, uranochi, {{600, 400}, {450, 400}, {300, 400}, {600, 250}, {750, 250}, {200, 700},
                              {1600, 400}, {1450, 100}, {1300, 400}, {1600, 250}, {1750, 250}, {1950, 100}});
    placeAt(stage, linekun, {{500, 100}, {1000, 100}, {1500, 100}, {1900, 100}});
}

void placeC(STAGE& stage, EnemyPool linekun)
{
    // Eighteen walkers. With the goal marker, the shaft places nineteen of its 25 units, all on
    // the first placement.
    placeAt(stage, linekun, {{600, 400}, {450, 400}, {300, 400}, {600, 250}, {750, 250}, {200, 700},
                             {600, 400}, {450, 100}, {300, 400}, {600, 250}, {750, 250}, {950, 100},
                             {500, 100}, {250, 100}, {500, 100}, {900, 100}, {300, 1300}, {500, 1300}});
}

}  // namespace otherworld

// ---- stage80 -----------------------------------------------------------------

void stage80::build()
{
    kit::applyBuild(*this, {.bgm = 10, .background = 12, .startX = 0, .startY = 420,
                            .doors = {{1950, 100, 0, 400, ROOM_80B}},
                            .unitCount = 12, .listPool = linekunPool});
    kit::parkTalk(introMessenger, INTRO);
    otherworld::fillMap(tileMap);
}

void stage80::placeEnemies()
{
    if (spawnCount == 0) otherworld::place(*this, linekunPool);
}

void stage80::script(deer& player)
{
    // The step's result is ignored: the music comes from build's bgm 10, and nothing else in this
    // room waits on the talk.
    kit::parkedStep(*this, introMessenger, player, INTRO_RULE);
}

// ---- stage80B ----------------------------------------------------------------

void stage80B::build()
{
    // The player arrives at (50, 50), above ground that lies at y 450. The door at (1950, 500)
    // stands on the lower ground, which begins at y 550 from x 1400 on.
    kit::applyBuild(*this, {.bgm = 10, .background = 12, .startX = 50, .startY = 50,
                            .doors = {{1950, 500, 0, 400, ROOM_80C}},
                            .unitCount = 18, .listPool = uranochiPool});
    otherworld::fillMapB(tileMap);
}

void stage80B::placeEnemies()
{
    if (spawnCount == 0) otherworld::placeB(*this, uranochiPool, linekunPool);
}

// ---- stage80C ----------------------------------------------------------------

void stage80C::build()
{
    kit::applyBuild(*this, {.bgm = 10, .background = 12, .startX = 50, .startY = 50,
                            .unitCount = 25, .listPool = linekunPool});
    otherworld::fillMapC(tileMap);
}

// The marker floats 100 px above the floor: it is reached by a jump.
void stage80C::placeEnemies()
{
    if (spawnCount != 0) return;
    otherworld::placeC(*this, linekunPool);
    kit::place(*this, {goalPool, 0, 1300, 1});
}

void stage80C::script(deer& player)
{
    // Touching the goal is the only clear in the three rooms; the great flag is passed when
    // damageTaken is 0.
    if (kit::goalTouched(goalPool, player)) kit::setClear(*this, damageTaken == 0);
}

void stage80C::giveClearReward(deer& player)
{
    kit::rewardBox(*this, player, "クリア得点！", "☆×3をゲット！");
    // GOAL_STARS keeps both rewards at 3 stars each, the count that both notices show.
    player.addStars(GOAL_STARS);
}

void stage80C::giveGreatReward(deer& player)
{
    kit::rewardBox(*this, player, "グレート得点！", "☆×3をゲット！");
    player.addStars(GOAL_STARS);
}
