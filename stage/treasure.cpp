/*
 * Runs a treasure box. init places a 50×50 box holding an item kind and a skill-entry flag. update
 * empties the box for good once the player's entry at flag is nonzero, and otherwise opens it when
 * the grounded player presses Up over it. activate shows the notice, and only when fewer than
 * HOLD_LIMIT of the item are held does it set the flag and give one.
 */
#include "stage/treasure.h"

#include "engine/cp932.h"
#include "engine/input.h"
#include "engine/resources.h"
#include "platform/platform.h"
#include "player/deer.h"
#include "stage/modal.h"
#include "units/unit.h"

void TreasureObject::init(int newX, int newY, int newItem, int newFlag) {
    x = newX;
    y = newY;
    item = newItem;
    flag = newFlag;
    active = 1;
    width = height = 50;
    image = imgTreasure;
}

void TreasureObject::setName(const char* text) { name = cp932Cut(text != nullptr ? text : "", NAME_BYTES); }

int TreasureObject::update(deer& player) {
    // This check runs before anything else, so a box whose flag is set goes inactive again even if
    // a stage sets active back to 1.
    if (player.getSkill(flag) != 0) {
        active = 0;
        return OBJECT_NOTHING;
    }
    fall();
    if (overlaps(player) == 1 && input.pressed[KEY_UP] && player.state == STATE_GROUNDED) {
        activate(player);
        return OBJECT_WINDOW;
    }
    return OBJECT_NOTHING;
}

void TreasureObject::activate(deer& player) {
    if (modalWindowClosed()) return;
    int capture = captureShownScreen();
    input.update();
    // Seven or more of the kind already held means the notice tells the player it cannot be
    // carried, and the flag stays 0 so the box can be opened again later.
    const bool full = player.getItemCount(item) >= HOLD_LIMIT;
    const std::string lines[1] = {name + (full ? "はもう持てない。" : "を手に入れた！")};
    // The item is given only after the notice finishes.
    if (!showNoticeUntilDown(capture, lines, 1)) return;
    if (!full) {
        player.setSkill(flag, 1);
        player.addItemCount(item, 1);
        active = 0;
    }
    gfxDeleteImage(capture);
}
