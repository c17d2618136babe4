/*
 * Carries out the shared hub shape: buildTown and buildSideRoom write a hub's or side room's build
 * values, people, guide, shop and closing line through the kit, and townScript runs every update.
 * The time-attack board reads the player's best-time tables through bestTime and sets one progress
 * flag the first time it is read with every target met. The board box has to be inactive on the
 * visit's first update, so that board fills it then; after that, updates only read it.
 */
#include "stages/hub.h"

#include "player/deer.h"
#include "stages/kit.h"

namespace hub {

namespace {

// A stage id out of range answers TIME_LIMIT_FRAMES, so a target naming one is met only when its
// limit is at least that.
int bestTime(const Target& target, const deer& player)
{
    if (target.stageId < 0 || target.stageId >= deer::STAGE_ENTRIES) return TIME_LIMIT_FRAMES;
    // Any table other than CLEAR_TIME reads greatTime.
    return target.table == CLEAR_TIME ? player.clearTime[target.stageId] : player.greatTime[target.stageId];
}

}  // namespace

// pages is declared before listed, so it is built first and listed is handed filled pages; the
// lines are the board's own pointers.
ListedBoard::ListedBoard(const char* name, const Board& board)
    : pages{{FACE_NONE, FACE_RIGHT, {board.page1[0], board.page1[1], board.page1[2], board.page1[3]}},
            {FACE_NONE, FACE_RIGHT, {board.page2[0], board.page2[1], board.page2[2], board.page2[3]}}},
      listed(name, pages)
{
}

bool targetsMet(const Board& board, const deer& player)
{
    // Only a time above the limit fails: with limit 900, a best of 900 meets it and 901 does not.
    for (const Target& target : board.targets)
        if (bestTime(target, player) > target.limit) return false;
    return true;
}

bool board(Messenger& box, const Board& board, deer& player)
{
    if (box.active == 0) {
        const char* const* one = board.page1;
        box.initWithFace(board.x, board.y, BOARD_PICTURE, one[0], one[1], one[2], one[3], FACE_NONE, FACE_RIGHT);
        // The award page is chosen from the times at setup, so a record beaten during this visit
        // shows on a later setup.
        if (targetsMet(board, player)) {
            const char* const* two = board.page2;
            box.addPage(two[0], two[1], two[2], two[3], FACE_NONE, FACE_RIGHT);
        }
    }
    // Any result but OBJECT_WINDOW means the box was not just read.
    if (box.update(player) != OBJECT_WINDOW) return false;
    if (board.flag < 0 || board.flag >= deer::PROGRESS_FLAGS) return false;
    // The targets are checked again on reading, and a flag already 1 ends here, so true comes at
    // most once per flag.
    if (player.progressFlags[board.flag] != 0 || !targetsMet(board, player)) return false;
    player.progressFlags[board.flag] = 1;
    return true;
}

void drawBoxes(Messenger& leading, Messenger& board)
{
    // The board is drawn second, after the leading talk.
    if (leading.active == 1) leading.draw();
    if (board.active == 1) board.draw();
}

void buildTown(STAGE& stage, const Town& town, std::span<Messenger> people, Messenger& guide, skillshop& shop,
               EnemyPool goalPool)
{
    kit::applyBuild(stage, {.bgm = 7, .background = town.background, .startX = 0, .startY = town.startY,
                            .unitCount = 1, .listPool = goalPool});
    kit::fillPeople(stage, people, town.people, town.peoplePicture, town.peopleEntries);
    const Guide& g = town.guide;
    // The guide is filled but never put in the object list; townScript reads it through
    // kit::leadingTalk.
    kit::fillTalk(guide, g.x, g.y, g.picture, g.pages);
    const Shop& s = town.shop;
    shop.init(s.x, s.y, s.picture, s.title, s.wares[0], s.wares[1], s.wares[2], s.wares[3], CHARACTER_DEER);
    // The shop's object entry is the town's own, which may sit among the people's listed entries.
    stage.objects[s.entry] = &shop;
}

void placeMarker(STAGE& stage, const Town& town, EnemyPool goalPool)
{
    kit::place(stage, {goalPool, town.marker.x, town.marker.y, 1});
}

void townScript(STAGE& stage, const Town& town, Messenger& guide, Messenger& board, EnemyPool goalPool,
                deer& player)
{
    kit::leadingTalk(stage, guide, player, town.guide.room);
    // Passing false means the hub never clears great; once clearState is 1, setClear refuses later
    // touches.
    if (kit::goalTouched(goalPool, player)) kit::setClear(stage, false);
    // A constructed box is inactive until filled: the board is written once,
    // on the first update, from the times stored on entry.
    hub::board(board, town.board, player);
}

void buildSideRoom(STAGE& stage, const SideRoom& room, Messenger& closing, EnemyPool fighterPool)
{
    // The closing line sits off any map with picture 0, so it shows only when closeFight activates
    // it.
    kit::fillTalk(closing, -10000, -10000, 0, room.closing);
    kit::applyBuild(stage, {.bgm = room.music, .background = room.background, .startX = 50, .startY = 50,
                            .unitCount = room.unitCount, .listPool = fighterPool});
}

bool sideFightWon(STAGE& stage, Messenger& closing, deer& player)
{
    // One kill closes the room, and Great::Always makes it great whatever damage was taken.
    return kit::closeFight(stage, closing, player, 1, kit::Great::Always);
}

}  // namespace hub
