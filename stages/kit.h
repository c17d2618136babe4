// The stage-class kit: the few idioms every stage class repeats, written once.
//
// A stage class derives from STAGE alone. Its members follow the base in the
// order the stage lists them (pools as std::array, then talk boxes, then
// plain ints); the constructor ends by calling build() directly. Content is
// literal: the tile map is a text grid, placements are tables, talks are
// tables of pages. A whole small stage, as a pattern to copy:
//
//   // stages/stage99.h
//   class stage99 : public STAGE {
//   public:
//       std::array<nochi1, 4> nochiPool;     // the list points at this pool
//       std::array<goalkun, 1> goalPool;
//       Messenger intro;                     // parked: run by the script
//       Messenger sign;                      // a talk box in the object list
//
//       stage99() { build(); }
//       void build() override;
//       void placeEnemies() override;
//       void script(deer& player) override;
//       void giveClearReward(deer& player) override;
//   };
//
//   // stages/stage99.cpp
//   namespace {
//   constexpr int W = 1000, H = 500;
//   constexpr const char* MAP[] = {        // one string per row, top first
//       "....................",           // '.' empty, a digit its kind
//       ...
//       "33333333333333333333",
//   };
//   static_assert(kit::gridFits(MAP, W, H, kit::LOAD20));
//
//   const kit::TalkPage INTRO[] = {        // face, side, four lines
//       {FACE_HERO, FACE_LEFT, {"……ここはどこだ？", "", "", ""}},
//       {FACE_TEACHER, FACE_RIGHT, {"目が覚めたか。", "", "", ""}},
//   };
//   const kit::TalkPage SIGN[] = {{0, 0, {"この先　行き止まり", "", "", ""}}};
//   const kit::ListedTalk listed[] = {{"stage99 intro", INTRO}, {"stage99 sign", SIGN}};
//   }  // namespace
//
//   void stage99::build() {
//       kit::applyBuild(*this, {.bgm = 3, .background = 1, .startX = 50, .startY = 420,
//                               .doors = {{950, 400, 0, 420, 137}},
//                               .unitCount = 4, .listPool = nochiPool});
//       kit::parkTalk(intro, INTRO);
//       kit::fillTalk(sign, 300, 400, 2, SIGN);
//       objects[0] = &sign;
//       kit::fillTileMap(tileMap, W, H, kit::LOAD20, MAP);
//   }
//   void stage99::placeEnemies() {
//       kit::place(*this, {goalPool, 900, 400});  // unguarded: a marker
//       if (spawnCount == 1)
//           kit::placeAll(*this, {
//               {nochiPool, 200, 100, 1},
//               {nochiPool, 600, 100, 0, kit::thenAi(1, 1)},
//           });
//   }
//   void stage99::script(deer& player) {
//       if (kit::parkedTalk(*this, intro, player, {20005, kit::SPLIT, false}))
//           kit::switchMusic(*this, 5);
//       if (kit::goalTouched(goalPool, player)) kit::setClear(*this, damageTaken == 0);
//   }
//   void stage99::giveClearReward(deer& player) {
//       kit::rewardBox(*this, player, "スキル「リサーチ」を会得した！");
//       player.skills[2] = 1;
//   }
//
// Register the class in stages/stage_factory.cpp (make<stage99> in its row)
// and test it with the play rig, stage/tests/stage_play.h (start by id,
// frames with scripted pad input, hits, talks read back, booking).
#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "stage/messenger.h"
#include "stage/stage.h"
#include "units/tilemap.h"

class deer;

// The speakers' faces of a talk page: face f is frame f - 1 of the face sheet
// (FACE_NONE, no face, is the message box's own). One name a picture: a
// speaker shown with another's picture takes that picture's name.
enum : int {
    FACE_HERO = 1,
    FACE_SPIRIT = 2,  // the first town's folk, the king's hall and the voice before it
    FACE_TEACHER = 3,  // also the god of the last fight
    FACE_GOROZO = 4,
    FACE_TOWNSPERSON = 5,
    FACE_NETORO = 6,
    FACE_MARI = 7,
    FACE_VILLAGER = 8,
    FACE_HERMIT = 9,
    FACE_PURUTIN = 10,
    FACE_TOWER = 11,
    FACE_MOTHER = 12,
    FACE_FATHER = 13,
    FACE_MATOSU = 14,
    FACE_ZANASARU = 15,
    FACE_SIRAMU = 16,
    FACE_OTHERWORLDER = 18,  // the townsfolk of the other world
    FACE_AI = 19,
    FACE_MONSTER = 20,
    FACE_FOE = 21,
    FACE_PARENT = 22,
    FACE_CHAOS = 23,
    FACE_KING = 24,
};

namespace kit {

// ---- Tile maps -------------------------------------------------------------------

// The loaders, by the entries each column takes in the table.
enum Loader : int {
    LOAD20 = 20,
    LOAD40 = 40,
    LOAD60 = 60,
};

// Whether a text grid is exactly the map of that size for that loader: one
// row per 50 px of height (rounded up), every row one character per 50 px of
// width (rounded up), only '.' and digits, and no more rows than the loader's
// column holds. Usable in static_assert.
constexpr bool gridFits(std::span<const char* const> rows, int widthPx, int heightPx, Loader loader)
{
    if (widthPx <= 0 || heightPx <= 0) return false;
    const int columns = (widthPx + TileMap::CELL - 1) / TileMap::CELL;
    const int rowCount = (heightPx + TileMap::CELL - 1) / TileMap::CELL;
    if (columns > TileMap::MAX_CELLS || rowCount > static_cast<int>(loader)) return false;
    if (static_cast<int>(rows.size()) != rowCount) return false;
    for (const char* row : rows) {
        if (row == nullptr) return false;
        const std::string_view text(row);
        if (static_cast<int>(text.size()) != columns) return false;
        for (char c : text)
            if (c != '.' && (c < '0' || c > '9')) return false;
    }
    return true;
}

// The column-major table the loader takes (loader entries per column, the
// rows below the grid 0); empty when the grid does not fit.
std::vector<int> cellTable(std::span<const char* const> rows, int widthPx, int heightPx, Loader loader);

// Loads the grid with load20, load40 or load60. A grid that does not fit is
// refused: false, and the map keeps what it had.
bool fillTileMap(TileMap& map, int widthPx, int heightPx, Loader loader, std::span<const char* const> rows);

// A whole map, for one that more than one stage is played on
// (stages/shared_maps.h).
struct Grid {
    int widthPx;
    int heightPx;
    Loader loader;
    std::span<const char* const> rows;
};
constexpr bool gridFits(const Grid& grid)
{
    return gridFits(grid.rows, grid.widthPx, grid.heightPx, grid.loader);
}
bool fillTileMap(TileMap& map, const Grid& grid);

// ---- Build values ----------------------------------------------------------------

// A door written at build: StageGate::set(x, y, arriveX, arriveY, destId).
struct Door {
    int x, y, arriveX, arriveY, destId;
};

// Where a scripted gate leads: room destId, the player arriving at
// (arriveX, arriveY).
struct Warp {
    int destId;
    int arriveX, arriveY;
};

// What every build writes. gateCount becomes the number of doors; the enemy
// list gets unitCount entries pointed at listPool's first members.
struct BuildValues {
    int bgm = 0;
    int background = 0;
    int startX = 0;
    int startY = 0;
    std::vector<Door> doors = {};
    int unitCount = 0;
    std::optional<EnemyPool> listPool = std::nullopt;
};

void applyBuild(STAGE& stage, const BuildValues& values);

// ---- Placements ------------------------------------------------------------------

// What a placement does to the element it has just placed (after its reset).
struct Then {
    enum Kind : int { NOTHING, AI, LIFE, BLINK };
    Kind kind = NOTHING;
    int a = 0;
    int b = 0;
};
constexpr Then thenAi(int a, int b) { return {Then::AI, a, b}; }
constexpr Then thenLife(int hp, int power) { return {Then::LIFE, hp, power}; }
constexpr Then thenBlink(int frames) { return {Then::BLINK, frames, 0}; }

// One row of a placement table: the pool, the top-left corner, the facing
// (1 right, 0 left) and the follow-up.
struct Placement {
    EnemyPool pool;
    int x;
    int y;
    int facing = 1;
    Then then = {};
};

// STAGE::spawnEnemy for the row; the follow-up runs only when an element was
// placed. Returns the element's index in its pool, or -1.
int place(STAGE& stage, const Placement& row);
// The rows in order; a row that finds nothing free is skipped.
void placeAll(STAGE& stage, std::initializer_list<Placement> rows);

// The one-screen arenas' floor: 14 steps at (50i, 425) facing right, then
// setAi(1, 1) on every member of the floor pool below unitCount, which draws
// them blank while they stay solid (surface at y 425).
void hiddenFloor(STAGE& stage, EnemyPool floorPool);

// ---- Waves -------------------------------------------------------------------------

// A wave of a placement chain is due when spawnCount is `spawns` and
// killCount is `kills` (every enemy placed before it has been killed) or,
// with a frame, frameCounter is `frame`. Each wave's own placements move
// spawnCount past its value, so it comes once; a stage tests its waves as
// one else-if chain, so at most one comes in a frame.
inline constexpr int NO_FRAME = -1;
bool waveDue(const STAGE& stage, int spawns, int kills, int frame = NO_FRAME);

// ---- Talks -----------------------------------------------------------------------

// One page: face (0 none, 1..30), side (FACE_LEFT, FACE_RIGHT), four lines
// of UTF-8 text, each at most 60 code-page-932 bytes.
struct TalkPage {
    int face;
    int side;
    const char* lines[Messenger::LINES];
};
using Talk = std::span<const TalkPage>;

// The box at (x, y) with picture `kind`, active, holding the pages (the
// first through initWithFace, the others through addPage).
void fillTalk(Messenger& box, int x, int y, int kind, Talk pages);

// A townsperson: where the box stands and what it says.
struct Standing {
    int x, y;
    Talk pages;
};

// The people of a town: box i stands where people[i] says, with picture
// `kind`, and goes into object entry i, or entries[i] where the town lists
// its boxes around another object (one entry a box). Boxes past the people
// stay as built (inactive) but are listed all the same.
void fillPeople(STAGE& stage, std::span<Messenger> boxes, std::span<const Standing> people, int kind,
                std::span<const int> entries = {});

// Lists a talk table for the test that measures every line and page count:
// each stage file keeps an array of these beside its tables.
struct ListedTalk {
    ListedTalk(const char* name, Talk pages);
    const char* name;
    Talk pages;
};
const std::vector<const ListedTalk*>& listedTalks();

// ---- Parked talks ----------------------------------------------------------------

inline constexpr int PARKED_AT = 20000;   // x and y of a parked talk
inline constexpr int PARKED_DONE = 20006;  // its x once it has run

// Whether counting and arming may happen in one update, and the shapes
// without an arming step.
enum Chain : int {
    SPLIT = 0,   // count, else arm, else run: T 20005 runs on the 7th update
    SHARED = 1,  // count, then arm in the same update: T 20005 runs on the 6th
    // Count, else run at once when the count is done and leave active 1
    // (nothing fires again): T 20005 runs on the 6th update.
    COUNT_THEN_SHOW = 2,
    // Count while x < T, run when x == T and step x past it; active is not
    // looked at. From -10000 with T -9995 it runs on the 6th update.
    STEP_PAST = 3,
};

// What one update of a parked talk did: nothing, counted (a script whose
// counting ends its update returns on this), armed it, or ran it.
enum ParkedStep : int {
    IDLE = 0,
    COUNTED = 1,
    ARMED = 2,
    RAN = 3,
};

struct ParkedRule {
    int threshold;           // T: 20005 or 20002
    Chain chain;
    bool drawWhileCounting;  // noFrameSkip = 1 on every counting update
};

// A talk parked outside every map: at (startX, PARKED_AT), picture 0, the
// pages, inactive. Its x counts the updates until it runs.
void parkTalk(Messenger& box, Talk pages, int startX = PARKED_AT);

// One update of a parked talk: counts, arms or runs it (modally) as the rule
// says, and tells which step acted (a SHARED update that counts and arms
// reports ARMED). It runs once.
ParkedStep parkedStep(STAGE& stage, Messenger& box, deer& player, const ParkedRule& rule);

// The same, true on the update on which it ran, for the script's follow-up
// (a music switch).
inline bool parkedTalk(STAGE& stage, Messenger& box, deer& player, const ParkedRule& rule)
{
    return parkedStep(stage, box, player, rule) == RAN;
}

// The parked talk has run.
constexpr bool done(const Messenger& box) { return box.x == PARKED_DONE; }

// ---- Script steps ----------------------------------------------------------------

// The player touches member 0 of the goal pool (ellipse test).
bool goalTouched(EnemyPool goalPool, const deer& player);

// The clear: clearState = 1, and greatAchieved = 1 when `great` holds,
// unless clearState is 1 already. True when it cleared. An outro goes
// before or after it as the stage wants.
bool setClear(STAGE& stage, bool great);

// The end of a fight: once killCount is `kills` while the stage is not
// cleared, the closing talk runs (activate) and then the stage clears, great
// always or only when no damage was taken. True on that update.
enum class Great { Always, Unhurt };
bool closeFight(STAGE& stage, Messenger& closing, deer& player, int kills, Great great);

// A fight framed by two talks: the opening, parked, runs by its rule and
// starts the fight's music; once killCount is `kills` the closing runs and
// the stage clears (closeFight).
struct TalkedFight {
    ParkedRule opening;
    int music;
    int kills;
    Great great;
};
void talkedFight(STAGE& stage, Messenger& opening, Messenger& closing, deer& player, const TalkedFight& fight);

// Gate 0 parked far outside the map with trigger 1: the next frame's gate
// step takes the player to (arriveX, arriveY) of destId, with the fade.
void scriptedGate(STAGE& stage, const Warp& warp, int far = StageGate::OUTSIDE);

// A talk that leads elsewhere: read like a talk box; when it has just run,
// the scripted gate to `warp` (the next frame moves the player there with
// the fade). True on that update.
bool leadingTalk(STAGE& stage, Messenger& box, deer& player, const Warp& warp);

// A door added by the script: when gateCount is `slot`, the gate is written
// as a door and counted. True when it was added (so once).
bool addDoor(STAGE& stage, const Door& door, int slot = 0);

// bgmNumber = n, then playBgm(n): the next gate compares with n.
void switchMusic(STAGE& stage, int n);

// ---- Entrances -------------------------------------------------------------------

// Lists a gate into a room that only the script makes (a warp, or a door
// that appears later), so the room can be entered where that gate puts the
// player without playing up to it: each stage file lists the values its
// script passes. Doors written at build need no listing: building the stage
// shows them.
struct ListedEntrance {
    ListedEntrance(const Door& door);
    ListedEntrance(const Warp& warp);
    Warp warp;
};

// Where the gate that leads into room `id` puts the player: the first door
// into it that the stages of its cell write at build (the cell, then its
// rooms by id), else the first listed entrance. False, leaving x and y, when
// no gate leads there (a cell, the opening).
bool entranceInto(int id, int& arriveX, int& arriveY);

// The reward notice: rewardMessenger at (-10000, -10000), picture 1, one
// page of up to four lines, run modally. The caller applies the reward after.
void rewardBox(STAGE& stage, deer& player, const char* line1, const char* line2 = "", const char* line3 = "",
               const char* line4 = "");

}  // namespace kit
