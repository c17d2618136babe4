// The hubs: the first town and the later central town, village, castle town
// and frontier village share one shape. Townspeople, a shop, a time-attack
// board that teaches a hidden technique, the goal marker, and a guide whose
// talk leads into the hub's side fight in a room of its own. What differs
// between the hubs is a table:
//
//   const hub::Board BOARD = {500, 250,
//       {"「木砂町」グレート：00:15:00", ...},           // page 1
//       {"目標達成！おめでとう！", ...},                 // page 2, the award
//       {{hub::GREAT_TIME, 0, 900}, ...},               // three targets
//       1};                                             // progressFlags index
//   const hub::Town TOWN = {.background = 1, .startY = 400, .people = PEOPLE,
//       .peoplePicture = 1, .guide = {350, 100, 2, TEACHER, {ROOM, 0, 400}},
//       .shop = {600, 250, 0, "木砂町技術店", {0, 1, 2, 3}, 5}, .board = BOARD,
//       .marker = {600, 400}};
//   void stageNN::build() {
//       hub::buildTown(*this, TOWN, townspeople, teacherTalk, shop, goalPool);
//       kit::fillTileMap(tileMap, WIDTH, HEIGHT, kit::LOAD20, MAP);
//   }
//   void stageNN::placeEnemies() { hub::placeMarker(*this, TOWN, goalPool); }
//   void stageNN::script(deer& player) {
//       hub::townScript(*this, TOWN, teacherTalk, timeBoard, goalPool, player);
//   }
//   void stageNN::drawExtras() { hub::drawBoxes(teacherTalk, timeBoard); }
//
// and the room of the side fight:
//
//   void stageNNB::build() {
//       hub::buildSideRoom(*this, {.music = 22, .background = 1, .unitCount = 1, .closing = OUTRO},
//                          outroMessenger, senseiPool);
//       kit::fillTileMap(tileMap, maps::TRAINING_ROOM);
//   }
//   void stageNNB::script(deer& player) { hub::sideFightWon(*this, outroMessenger, player); }
#pragma once

#include <span>

#include "stage/messenger.h"
#include "stage/skillshop.h"
#include "stage/stage.h"
#include "stages/kit.h"

class deer;

namespace hub {

// Which best-time table of the player a target reads.
enum Table : int {
    GREAT_TIME = 0,
    CLEAR_TIME = 1,
};

// A best time of stage `stageId` at most `limit` frames.
struct Target {
    Table table;
    int stageId;
    int limit;
};

inline constexpr int TARGETS = 3;
inline constexpr int BOARD_PICTURE = 6;

struct Board {
    int x, y;
    const char* page1[Messenger::LINES];  // the three targets and the prize
    const char* page2[Messenger::LINES];  // the award, shown once they are met
    Target targets[TARGETS];
    int flag;                             // the technique's progressFlags index
};

// Lists a board's two pages (no face, right side) with the talk tables, for
// the test that measures every listed line: one beside each board.
class ListedBoard {
public:
    ListedBoard(const char* name, const Board& board);

private:
    kit::TalkPage pages[2];
    kit::ListedTalk listed;
};

// All three best times are within their limits (a limit itself meets it).
bool targetsMet(const Board& board, const deer& player);

// One update of the board: while the box is inactive (the visit's first
// update) it is set up, the award page only when the targets are met then;
// then it is read like a talk box. Reading it with the targets met and the
// flag still 0 sets the flag: true on that update.
bool board(Messenger& box, const Board& board, deer& player);

// Where the leading talk sends the player: room `destId`, arriving at
// (arriveX, arriveY).
using Room = kit::Warp;

// The leading talk (kit::leadingTalk), then the board, each while it is active.
void drawBoxes(Messenger& leading, Messenger& board);

// ---- The town ----------------------------------------------------------------------

// The hub's shop of the deer hero's mana weapons: where it stands, its
// picture, its title, its four wares and its object entry.
struct Shop {
    int x, y, picture;
    const char* title;
    int wares[4];
    int entry;
};

// Whoever's talk leads into the side fight: where the box stands, its
// picture and pages, and the room it leads to.
struct Guide {
    int x, y, picture;
    kit::Talk pages;
    Room room;
};

// What makes one hub itself. The rest is the same in every hub: music 7, the
// player in at (0, startY), the goal marker's pool as the enemy list (one
// entry), the people and the shop in the object list, the guide's talk and
// the board out of it.
struct Town {
    int background;
    int startY;
    std::span<const kit::Standing> people;
    int peoplePicture;
    std::span<const int> peopleEntries = {};  // kit::fillPeople's entries
    Guide guide;
    Shop shop;
    const Board& board;
    struct {
        int x, y;
    } marker;  // the goal marker, facing right
};

// The hub's build but for its map.
void buildTown(STAGE& stage, const Town& town, std::span<Messenger> people, Messenger& guide, skillshop& shop,
               EnemyPool goalPool);

// The goal marker. It cannot be hit, so only the first call places it: every
// later one finds no free slot.
void placeMarker(STAGE& stage, const Town& town, EnemyPool goalPool);

// One update of the hub: the guide's talk leads to the side fight, the goal
// marker clears the hub (never great), the board is read.
void townScript(STAGE& stage, const Town& town, Messenger& guide, Messenger& board, EnemyPool goalPool,
                deer& player);

// ---- The side fight's room ---------------------------------------------------------

// The room's music, background and enemy list, and the fighter's closing
// line.
struct SideRoom {
    int music;
    int background;
    int unitCount;
    kit::Talk closing;
};

// The room's build but for its map: the player dropped in at (50, 50), the
// fighter's pool as the enemy list, the closing line off the map.
void buildSideRoom(STAGE& stage, const SideRoom& room, Messenger& closing, EnemyPool fighterPool);

// Nothing in a hub can die, so the fighter's fall is the room's first kill:
// the closing line runs and the room clears, great always (before the
// fighter's dying has played). True on that update.
bool sideFightWon(STAGE& stage, Messenger& closing, deer& player);

}  // namespace hub
