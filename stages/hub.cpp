#include "stages/hub.h"

#include "player/deer.h"
#include "stages/kit.h"

namespace hub {

namespace {

int bestTime(const Target& target, const deer& player)
{
    if (target.stageId < 0 || target.stageId >= deer::STAGE_ENTRIES) return TIME_LIMIT_FRAMES;
    return target.table == CLEAR_TIME ? player.clearTime[target.stageId] : player.greatTime[target.stageId];
}

}  // namespace

ListedBoard::ListedBoard(const char* name, const Board& board)
    : pages{{FACE_NONE, FACE_RIGHT, {board.page1[0], board.page1[1], board.page1[2], board.page1[3]}},
            {FACE_NONE, FACE_RIGHT, {board.page2[0], board.page2[1], board.page2[2], board.page2[3]}}},
      listed(name, pages)
{
}

bool targetsMet(const Board& board, const deer& player)
{
    for (const Target& target : board.targets)
        if (bestTime(target, player) > target.limit) return false;
    return true;
}

bool board(Messenger& box, const Board& board, deer& player)
{
    if (box.active == 0) {
        const char* const* one = board.page1;
        box.initWithFace(board.x, board.y, BOARD_PICTURE, one[0], one[1], one[2], one[3], FACE_NONE, FACE_RIGHT);
        if (targetsMet(board, player)) {
            const char* const* two = board.page2;
            box.addPage(two[0], two[1], two[2], two[3], FACE_NONE, FACE_RIGHT);
        }
    }
    if (box.update(player) != OBJECT_WINDOW) return false;
    if (board.flag < 0 || board.flag >= deer::PROGRESS_FLAGS) return false;
    if (player.progressFlags[board.flag] != 0 || !targetsMet(board, player)) return false;
    player.progressFlags[board.flag] = 1;
    return true;
}

bool leadingTalk(STAGE& stage, Messenger& box, deer& player, const Room& room)
{
    if (box.update(player) != OBJECT_WINDOW) return false;
    kit::scriptedGate(stage, room);
    return true;
}

void drawBoxes(Messenger& leading, Messenger& board)
{
    if (leading.active == 1) leading.draw();
    if (board.active == 1) board.draw();
}

}  // namespace hub
