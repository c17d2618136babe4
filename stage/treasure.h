// TreasureObject: a treasure box that gives the player one item and marks
// itself taken in one of the player's skill entries, so it stays empty for
// the rest of the game.
#pragma once

#include <string>

#include "stage/object.h"

class TreasureObject : public OBJECT {
public:
    static constexpr int HOLD_LIMIT = 7;  // no more of one item kind can be carried
    // Code-page-932 bytes of the name: its longer line, "…はもう持てない。",
    // then fits the 60 bytes of a line.
    static constexpr int NAME_BYTES = 44;

    int item = 0;      // item kind given
    int flag = 0;      // skill entry of the player set to 1 once taken
    std::string name;  // shown in its window; empty until set

    TreasureObject() = default;

    void init(int x, int y, int item, int flag);
    void setName(const char* text);
    // Inactive once its flag is set; otherwise it falls, and opens its window
    // when the standing player presses Up over it (OBJECT_WINDOW).
    int update(deer& player) override;
    // Gives the item (or tells the player it cannot be carried) in a window.
    void activate(deer& player) override;
};
