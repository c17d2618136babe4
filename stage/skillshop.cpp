/*
 * A shopkeeper object that sells four weapons of one character for stars. init fills each entry's
 * id, price from priceOf, name and description lines from that character's weapon texts. update
 * opens the shop through activate when the grounded player presses Up over it. activate then runs
 * a modal loop over a capture of the last frame, where the cursor moves over the four wares and a
 * leave entry, Attack buys through canBuy and buy, and drawWindow redraws every frame.
 */
#include "stage/skillshop.h"

#include "engine/cp932.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "engine/resources.h"
#include "platform/platform.h"
#include "player/deer.h"
#include "stage/modal.h"
#include "stage/texts.h"
#include "units/unit.h"

namespace {

constexpr int SHOPKEEPER_FRAME = 8;

}  // namespace

// Ids the table does not list, and any character but the two, cost UNSOLD_PRICE; for example the
// deer's weapon 10 costs 7 stars, Mari's weapon 10 costs 100.
int skillshop::priceOf(int id, int character) {
    if (character == CHARACTER_DEER) {
        switch (id) {
        case 0: case 1: case 3: case 6: case 7: return 4;
        case 2: return 3;
        case 4: case 8: return 6;
        case 9: case 12: return 8;
        case 10: return 7;
        case 13: return 9;
        case 14: case 15: case 16: return 12;
        default: return UNSOLD_PRICE;
        }
    }
    if (character == CHARACTER_MARI) {
        switch (id) {
        case 0: return 6;
        case 1: case 2: case 3: return 7;
        case 4: case 5: return 10;
        case 6: return 9;
        default: return UNSOLD_PRICE;
        }
    }
    return UNSOLD_PRICE;
}

void skillshop::init(int newX, int newY, int newKind, const char* newTitle, int t0, int t1, int t2, int t3,
                     int newCharacter) {
    x = newX;
    y = newY;
    kind = newKind;
    active = 1;
    width = height = 50;
    image = newKind == 0 ? imgMesse[SHOPKEEPER_FRAME] : -1;
    character = newCharacter;
    // The four ids go into an array so one loop can fill each entry's id, price, name and
    // description.
    const int ids[WARES] = {t0, t1, t2, t3};
    for (int i = 0; i < WARES; ++i) {
        techniques[i] = ids[i];
        prices[i] = priceOf(ids[i], newCharacter);
        // Each text call fills five strings: lines[0] becomes the name, lines[1] to lines[4] the
        // description rows drawn under the list.
        std::string lines[1 + DESCRIPTION_LINES];
        if (newCharacter == CHARACTER_MARI) mariWeaponTexts(ids[i], lines[0], lines[1], lines[2], lines[3], lines[4]);
        else deerWeaponTexts(ids[i], lines[0], lines[1], lines[2], lines[3], lines[4]);
        names[i] = lines[0];
        for (int k = 0; k < DESCRIPTION_LINES; ++k) descriptions[i][k] = lines[1 + k];
    }
    // A null title is taken as empty before the cut.
    title = cp932Cut(newTitle != nullptr ? newTitle : "", TITLE_BYTES);
}

int skillshop::update(deer& player) {
    fall();
    // All three must hold in one frame, overlap, a fresh Up press and the grounded state, so a
    // jumping player passes the shopkeeper.
    if (overlaps(player) == 1 && input.pressed[KEY_UP] && player.state == STATE_GROUNDED) {
        activate(player);
        return OBJECT_WINDOW;
    }
    return OBJECT_NOTHING;
}

bool skillshop::canBuy(const deer& player, int i) const {
    // The leave entry falls outside 0..WARES-1 and so is never buyable.
    if (i < 0 || i >= WARES || player.character != character) return false;
    const int id = techniques[i];
    // owned starts at 1, so an id outside the character's owner table counts as owned and can
    // never be bought.
    int owned = 1;
    if (character == CHARACTER_DEER && id >= 0 && id < deer::DEER_WEAPON_ENTRIES) owned = player.deerWeaponsOwned[id];
    if (character == CHARACTER_MARI && id >= 0 && id < deer::MARI_WEAPON_ENTRIES) owned = player.mariWeaponsOwned[id];
    // Equal stars suffice: 4 stars buy a price-4 weapon.
    return owned == 0 && prices[i] <= player.getStars();
}

void skillshop::buy(deer& player, int i) const {
    // No range check here: the only caller passes an entry canBuy accepted, whose id lies inside
    // the character's table.
    const int id = techniques[i];
    if (character == CHARACTER_DEER) player.deerWeaponsOwned[id] = 1;
    else player.mariWeaponsOwned[id] = 1;
    player.addStars(-prices[i]);
}

void skillshop::activate(deer& player) {
    // A quit already asked for returns before any capture exists, so nothing is left to delete.
    if (modalWindowClosed()) return;
    int capture = captureShownScreen();
    int cursor = 0;
    // A window closed mid-loop ends the loop, and the wait and deletion below still run.
    while (!modalWindowClosed()) {
        input.update();
        // quitFromModal deletes the capture, so this return skips the wait and the deletion below.
        if (inpCheckKey(SCAN_CODE_ESCAPE)) {
            quitFromModal(capture);
            return;
        }
        bool leave = false;
        // The else chain lets only one key act per frame; Attack on the leave entry closes, on a
        // buyable ware buys, and otherwise plays the error sound.
        if (input.pressed[KEY_ATTACK]) {
            if (cursor == LEAVE_ENTRY) {
                sndPlay(sndCancel, 1, 1);
                leave = true;
            } else if (canBuy(player, cursor)) {
                buy(player, cursor);
                sndPlay(sndItm00, 1, 1);
            } else {
                sndPlay(sndError, 1, 1);
            }
        } else if (input.pressed[KEY_MANA_WEAPON_CHANGE]) {
            sndPlay(sndCancel, 1, 1);
            leave = true;
        } else if (input.pressed[KEY_DOWN]) {
            // The cursor stops at 0 and at LEAVE_ENTRY without wrapping; the sound plays only when
            // it moved.
            if (cursor < LEAVE_ENTRY) {
                cursor += 1;
                sndPlay(sndCursor, 1, 1);
            }
        } else if (input.pressed[KEY_UP]) {
            if (cursor > 0) {
                cursor -= 1;
                sndPlay(sndCursor, 1, 1);
            }
        }
        // Leaving skips the draw, so the screen keeps the frame from before the closing key.
        if (leave) break;
        drawWindow(capture, cursor, player);
    }
    // The wait and the fresh input keep the key that closed the shop from
    // acting in the stage.
    timWaitMs(LEAVE_WAIT_MS);
    input.update();
    gfxDeleteImage(capture);
}

void skillshop::drawWindow(int capture, int cursor, const deer& player) const {
    const unsigned white = gfxGetColor(255, 255, 255);
    const unsigned grey = gfxGetColor(150, 150, 150);
    const unsigned fill = gfxGetColor(0, 100, 0);
    gfxClear();
    gfxDrawImage(0, 0, capture, 1);
    drawWindowRect(40, 20, 260, 40, fill, 190);
    drawWindowRect(350, 20, 250, 40, fill, 190);
    drawWindowRect(40, 70, 560, 40, fill, 190);
    drawWindowRect(40, 110, 560, 180, fill, 190);
    drawWindowRect(40, 290, 560, 110, fill, 190);
    fntDrawFormatted(60, 30, white, "%s", title.c_str());
    fntDrawFormatted(370, 30, white, "%s", "所持☆:");
    fntDrawFormatted(450, 30, white, "%d", player.getStars());
    fntDrawFormatted(80, 80, white, "%s", "技名");
    fntDrawFormatted(280, 80, white, "%s", "必要☆");
    if (cursor < LEAVE_ENTRY) {
        // Two pairs of rows 20 pixels apart, the second pair 30 pixels below the first.
        const int rows[DESCRIPTION_LINES] = {300, 320, 350, 370};
        for (int k = 0; k < DESCRIPTION_LINES; ++k)
            fntDrawFormattedWith(50, rows[k], white, fontHandle13, "%s", descriptions[cursor][k].c_str());
    } else {
        fntDrawFormatted(50, 300, white, "%s", "さようなら！");
    }
    for (int j = 0; j < WARES; ++j) {
        // Wares the player cannot buy now, whether owned, too dear or of another character, are
        // drawn grey.
        const unsigned colour = canBuy(player, j) ? white : grey;
        fntDrawFormatted(80, 130 + 30 * j, colour, "%s", names[j].c_str());
        fntDrawFormatted(280, 130 + 30 * j, colour, "%d", prices[j]);
    }
    fntDrawFormatted(80, 250, white, "%s", "帰る");
    // The cursor follows the list spacing: entry 4, the leave entry, lands at 130 + 120 = 250, the
    // row of the leave text.
    gfxDrawImage(50, 130 + 30 * cursor, imgStetusCursor, 1);
    gfxFlip();
}
