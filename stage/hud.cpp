/*
 * Draws the status bar once per frame: the character's bar with the stage title, two or three
 * weapon slots with cooldown bars, a super or charge gauge, the side panels and the frame round
 * the selected slot. Hud::draw advances blinkCounter through 0..60 itself, and that one count
 * times every gauge flash.
 */
#include "stage/hud.h"

#include "engine/draw.h"
#include "engine/resources.h"
#include "platform/platform.h"
#include "player/deer.h"
#include "stage/stage.h"

Hud hud;

namespace {

// The icon of a weapon id in the character's icon sheet, -1 when the id has
// no icon (an empty slot or an id beyond the sheet).
int weaponIcon(int character, int id) {
    if (id < 0) return -1;
    switch (character) {
        // The bounds are the sizes of each character's icon sheet: 20, 5 and 10.
        case CHARACTER_DEER: return id < 20 ? imgMskill[id] : -1;
        case CHARACTER_SENSEI: return id < 5 ? imgSenseiskill[id] : -1;
        case CHARACTER_MARI: return id < 10 ? imgMariskill[id] : -1;
        default: return -1;
    }
}

bool canUseWeapon(const deer& player, int slot) {
    switch (player.character) {
        case CHARACTER_DEER: return player.canUseDeerWeapon(slot);
        case CHARACTER_SENSEI: return player.canUseSenseiWeapon(slot);
        case CHARACTER_MARI: return player.canUseMariWeapon(slot);
        default: return false;
    }
}

int barPicture(int character) {
    switch (character) {
        case CHARACTER_DEER: return imgUnifyShika;
        case CHARACTER_SENSEI: return imgUnifySensei;
        case CHARACTER_MARI: return imgUnifyMari;
        default: return -1;
    }
}

// The super gauge darkens at 0-7, flashes white at 15-21 and darkens again
// at 30-37 and 45-51 of the 61-frame cycle.
unsigned superColour(int b) {
    // The tests run in order. For example, b 10 matches none of them and gives the light blue.
    if (b < 8) return gfxGetColor(0, 0, 150);
    if (b >= 15 && b <= 21) return gfxGetColor(255, 255, 255);
    if ((b >= 30 && b <= 37) || (b >= 45 && b <= 51)) return gfxGetColor(0, 0, 150);
    return gfxGetColor(100, 100, 255);
}

// A filling charge stays dark red; a full one flashes white twice a cycle.
unsigned chargeColour(int charge, int b) {
    // Below CHARGE_MAX the gauge is dark red for the whole cycle. At CHARGE_MAX it is dark red at
    // 0-7 and 30-37, white at 15-21 and 45-51, and pink otherwise.
    if (charge < deer::CHARGE_MAX || b < 8) return gfxGetColor(150, 0, 0);
    if ((b >= 15 && b <= 21) || (b >= 45 && b <= 51)) return gfxGetColor(255, 255, 255);
    if (b >= 30 && b <= 37) return gfxGetColor(150, 0, 0);
    return gfxGetColor(255, 100, 100);
}

void drawWeaponSlot(const deer& player, int slot) {
    const int icon = weaponIcon(player.character, player.equippedWeapon(slot));
    if (icon == -1) return;
    const bool usable = canUseWeapon(player, slot);
    // An unusable weapon is drawn dimmed. Brightness goes back to full right after, so later
    // drawings are not dimmed.
    if (!usable) gfxSetBright(80, 80, 80);
    gfxDrawImage(360 + 90 * slot, 419, icon, 1);
    gfxSetBright(255, 255, 255);

    // The cooldown bar fills from the bottom as the cooldown runs out.
    gfxDrawImage(415 + 90 * slot, 418, imgStetusBarBack, 1);
    // Slots lie 90 pixels apart: slot 2's icon is at x 540 and its bar at x 595.
    drawGaugeV(416 + 90 * slot, 419, 13, 50, player.getCooldown(slot), player.getCooldownLength(slot),
               gfxGetColor(255, 255, 100));
    gfxDrawImage(415 + 90 * slot, 418, imgStetusBarFrame, 1);
}

void drawSidePanels(int character) {
    switch (character) {
        case CHARACTER_DEER:
            drawImageAlpha(0, 400, 1, imgStetusPanelLeft, 190);
            drawImageAlpha(560, 428, 1, imgStetusPanelRight, 190);
            break;
        case CHARACTER_MARI:
            // The portrait fades out row by row below its top 30 rows.
            drawRectImageAlpha(0, 400, 0, 0, 80, 30, imgMaristatus[0], 1, 0, 200);
            // Row i is drawn at alpha 200 - 4i, so row 0 gets 200 and the last row, 49, gets 4.
            for (int i = 0; i < 50; ++i)
                drawRectImageAlpha(0, 430 + i, 0, 30 + i, 80, 1, imgMaristatus[0], 1, 0, 200 - 4 * i);
            drawImageAlpha(560, 400, 1, imgMaristatus[1], 190);
            break;
        case CHARACTER_SENSEI:
            drawImageAlpha(0, 400, 1, imgSenseistatus[0], 140);
            break;
        default:
            break;
    }
}

}  // namespace

void Hud::draw(const deer& player, const STAGE& stage) {
    // Counting up to 60 and then back to 0 gives the 61-frame cycle that the colour functions
    // expect.
    blinkCounter = blinkCounter < 60 ? blinkCounter + 1 : 0;
    const int b = blinkCounter;
    const int c = player.character;
    const bool thirdSlot = player.skillOn(SKILL_TRIPLE_WEAPON);

    drawImageAlpha(4, 405, 1, barPicture(c), 160);
    fntDrawFormatted(55, 415, gfxGetColor(255, 255, 255), "%s", stage.name.c_str());

    // The third slot is drawn only with the triple-weapon skill.
    for (int slot = 0; slot < (thirdSlot ? 3 : 2); ++slot) drawWeaponSlot(player, slot);

    if (player.getSuperTimer() >= 1) {
        gfxDrawImage(329, 419, imgTyougauge[0], 1);
        // The value passed is the part of the super time already used: SUPER_FRAMES minus the
        // remaining timer.
        drawGaugeV(330, 420, 9, 50, deer::SUPER_FRAMES - player.getSuperTimer(), deer::SUPER_FRAMES,
                   superColour(b));
        gfxDrawImage(329, 419, imgTyougauge[1], 1);
    } else if ((c == CHARACTER_DEER && player.skillOn(SKILL_HOLY_SWORD)) ||
               (c == CHARACTER_MARI && player.skillOn(SKILL_DEATH_SLASH))) {
        gfxDrawImage(329, 419, imgTyougauge[0], 1);
        drawGaugeV(330, 420, 9, 50, deer::CHARGE_MAX - player.getCharge(), deer::CHARGE_MAX,
                   chargeColour(player.getCharge(), b));
        gfxDrawImage(329, 419, imgTyougauge[1], 1);
    }

    drawSidePanels(c);

    const int selected = player.getSelectedSlot();
    // The selection frame is drawn only on a slot that is drawn: slot 2 needs the third slot.
    if (selected == 0 || selected == 1 || (selected == 2 && thirdSlot))
        gfxDrawImage(353 + 90 * selected, 408, imgEquip, 1);
}
