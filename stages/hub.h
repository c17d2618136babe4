// The hubs' own pieces (the first town and the later village, town and
// frontier hubs share one shape): the time-attack board that teaches a
// hidden technique, the talk that leads into the hub's side fight, and the
// drawing of those two boxes, which stay out of the object list.
//
//   const hub::Board BOARD = {500, 250,
//       {"「木砂町」グレート：00:15:00", ...},           // page 1
//       {"目標達成！おめでとう！", ...},                 // page 2, the award
//       {{hub::GREAT_TIME, 0, 900}, ...},               // three targets
//       1};                                             // progressFlags index
//   void stageNN::script(deer& player) {
//       hub::leadingTalk(*this, trainerTalk, player, {ROOM, 0, 400});
//       if (kit::goalTouched(goalPool, player)) kit::setClear(*this, false);
//       hub::board(timeBoard, BOARD, player);
//   }
//   void stageNN::drawExtras() { hub::drawBoxes(trainerTalk, timeBoard); }
#pragma once

#include "stage/messenger.h"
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

// The talk that leads into the side fight: read like a talk box; when it has
// just run, the scripted gate to the room (the next frame moves the player
// there with the fade). True on that update.
bool leadingTalk(STAGE& stage, Messenger& box, deer& player, const Room& room);

// The leading talk, then the board, each while it is active.
void drawBoxes(Messenger& leading, Messenger& board);

}  // namespace hub
