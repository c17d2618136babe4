// The skill page and the mana-weapon page in the right-hand column of the
// field map. Both run the same phases on the map's stateTimer:
//   0-9 opening, 10-50 active (input read; 50 wraps to 10), 100-109 closing,
//   200-204 / 300-304 sliding out to the right / left, 400-404 / 500-504
//   the other page sliding in from the left / right.
#include "engine/draw.h"
#include "engine/input.h"
#include "engine/resources.h"
#include "fieldmap/fieldmap.h"
#include "platform/platform.h"
#include "player/deer.h"

namespace {

// The stateTimer phases shared by stepPage and descriptionBoxOffset. Closing lasts 10 frames, and
// each slide lasts 5.
enum : int {
    T_ACTIVE = 10,
    T_ACTIVE_WRAP = 50,
    T_CLOSING = 100,
    T_SLIDE_OUT_RIGHT = 200,
    T_SLIDE_OUT_LEFT = 300,
    T_SLIDE_IN_LEFT = 400,
    T_SLIDE_IN_RIGHT = 500,
    VISIBLE_ROWS = 15,
    REPEAT_START = 30,  // a held direction repeats from its 30th frame
    REPEAT_AGAIN = 26,  // ... and then every 5th
    SKILL_ROWS = 32,
    SLIDE_STEP = 130,
};

// Window and text colours of the page column.
unsigned white() { return gfxGetColor(255, 255, 255); }
unsigned grey() { return gfxGetColor(150, 150, 150); }
unsigned green() { return gfxGetColor(0, 100, 0); }

// While one direction is held, the other's counter is zeroed so that only one can repeat.
// Releasing a direction resets its own counter.
void countHeld(int held, int& own, int& other) {
    if (held) {
        other = 0;
        own = own >= REPEAT_START ? REPEAT_AGAIN : own + 1;
    } else {
        own = 0;
    }
}

// The playable characters' weapon lists.
struct WeaponPage {
    // Number of entries on the page; the cursor wraps and the list clips against it.
    int count;
    // Per-entry ownership: 0 draws the entry as unknown, and only 1 lets Attack toggle it.
    const int* owned;
    void (deer::*toggle)(int);
    int (deer::*find)(int) const;
};

// Any character other than Mari or Sensei gets the deer's page.
WeaponPage weaponPageOf(int character, deer& player) {
    switch (character) {
    case CHARACTER_MARI:
        return {deer::MARI_WEAPONS, player.mariWeaponsOwned, &deer::toggleMariWeapon, &deer::findMariWeapon};
    case CHARACTER_SENSEI:
        return {deer::SENSEI_WEAPONS, player.senseiWeaponsOwned, &deer::toggleSenseiWeapon, &deer::findSenseiWeapon};
    default:
        return {deer::DEER_WEAPONS, player.deerWeaponsOwned, &deer::toggleDeerWeapon, &deer::findDeerWeapon};
    }
}

}  // namespace

// Per character, the skill indices listed here are unusable. They are struck through on the skill
// page.
bool FieldMap::skillUsable(int skill, const deer& player) const {
    static constexpr int deerCannot[] = {30, 31};
    static constexpr int mariCannot[] = {0, 6, 7, 12, 13, 18};
    static constexpr int senseiCannot[] = {0, 1, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 17, 18, 19, 30, 31};
    auto listed = [skill](const auto& list) {
        for (int s : list)
            if (s == skill) return true;
        return false;
    };
    // The character is the one of the cursor cell, not the last character played.
    switch (characterForCell(player)) {
    case CHARACTER_MARI: return !listed(mariCannot);
    case CHARACTER_SENSEI: return !listed(senseiCannot);
    default: return !listed(deerCannot);
    }
}

// Down is counted first, then up. With both held, each call zeroes the other counter: up stays at
// 1 and down at 0, so neither repeats.
void FieldMap::updateHeldCounters() {
    countHeld(input.held[KEY_DOWN], downHeldFrames, upHeldFrames);
    countHeld(input.held[KEY_UP], upHeldFrames, downHeldFrames);
}

// Frames advance as follows. Opening runs 0..9, then the page is active at 10, which climbs to 50
// and wraps to 10. Closing runs 100..109, and at 110 control returns to the cursor with the timer
// at 0. Sliding out right runs 200..204, and at 205 the other page starts sliding in at 400.
// Sliding out left runs 300..304, and then the other page enters at 500. A slide-in reaches 405 or
// 505 and becomes active at 10.
void FieldMap::stepPage(deer& player, int entries, void (FieldMap::*attack)(deer&)) {
    int& t = stateTimer;
    // `active` is taken before the timer moves. The frame that goes from 9 to 10 therefore reads
    // no input, while the frame that wraps from 50 back to 10 does.
    const bool active = t >= T_ACTIVE && t < T_CLOSING;
    // Computed before the slide-out branch changes the state.
    const int otherPage = state == FM_SKILL_PAGE ? FM_WEAPON_PAGE : FM_SKILL_PAGE;
    if (t < T_ACTIVE) {
        ++t;
    } else if (active) {
        t = t < T_ACTIVE_WRAP ? t + 1 : T_ACTIVE;
    } else if (t < T_SLIDE_OUT_RIGHT) {
        if (++t == T_CLOSING + 10) {
            t = 0;
            state = FM_CURSOR;
        }
        return;
    } else if (t < T_SLIDE_IN_LEFT) {
        const bool right = t < T_SLIDE_OUT_LEFT;
        if (++t == (right ? T_SLIDE_OUT_RIGHT : T_SLIDE_OUT_LEFT) + 5) {
            t = right ? T_SLIDE_IN_LEFT : T_SLIDE_IN_RIGHT;
            // The new page starts at its top entry.
            state = otherPage;
            menuCursor = 0;
            menuScroll = 0;
        }
        return;
    } else {
        const int start = t < T_SLIDE_IN_RIGHT ? T_SLIDE_IN_LEFT : T_SLIDE_IN_RIGHT;
        if (++t == start + 5) t = T_ACTIVE;
        return;
    }
    // Only the opening phase reaches this point without being active.
    if (!active) return;

    const int last = entries - 1;
    const int* pressed = input.pressed;
    // At most one action runs per frame, in this order of priority.
    if (pressed[KEY_ATTACK]) {
        (this->*attack)(player);
    } else if (pressed[KEY_RIGHT]) {
        sndPlay(sndPage, 1, 1);
        // Sliding out to the right brings the other page in from the left.
        t = T_SLIDE_OUT_RIGHT;
    } else if (pressed[KEY_LEFT]) {
        sndPlay(sndPage, 1, 1);
        t = T_SLIDE_OUT_LEFT;
    } else if (pressed[KEY_DOWN] || downHeldFrames >= REPEAT_START) {
        // A held repeat stops on the last entry; a fresh press wraps.
        if (menuCursor < last) {
            ++menuCursor;
            sndPlay(sndCursor, 1, 1);
        } else if (pressed[KEY_DOWN]) {
            menuCursor = 0;
            sndPlay(sndCursor, 1, 1);
        }
    } else if (pressed[KEY_UP] || upHeldFrames >= REPEAT_START) {
        if (menuCursor > 0) {
            --menuCursor;
            sndPlay(sndCursor, 1, 1);
        } else if (pressed[KEY_UP]) {
            menuCursor = last;
            sndPlay(sndCursor, 1, 1);
        }
    } else if (pressed[KEY_MANA_WEAPON_CHANGE]) {
        // Ends the page. After 10 closing frames the cursor state resumes.
        t = T_CLOSING;
        sndPlay(sndMenuopen, 1, 1);
    }
    // Keeps the cursor inside the 15-row window. A cursor at 20 with scroll 0 moves the scroll to
    // 6, showing rows 6..20. A wrap to 0 brings the scroll back to 0.
    if (menuCursor > menuScroll + VISIBLE_ROWS - 1) menuScroll = menuCursor - (VISIBLE_ROWS - 1);
    else if (menuCursor < menuScroll) menuScroll = menuCursor;
}

// A skill value of 1 or 2 is swapped by 3 - value, so 1 becomes 2 and 2 becomes 1. Any other
// value, including 0 for an unknown skill, only sounds the error.
void FieldMap::toggleSkill(deer& player) {
    const int value = player.getSkill(menuCursor);
    if (value == 1 || value == 2) {
        player.setSkill(menuCursor, 3 - value);
        sndPlay(sndEquip, 1, 1);
    } else {
        sndPlay(sndError, 1, 1);
    }
}

void FieldMap::toggleWeapon(deer& player) {
    const WeaponPage page = weaponPageOf(characterForCell(player), player);
    // The range is checked before owned is read.
    if (menuCursor >= 0 && menuCursor < page.count && page.owned[menuCursor] == 1) {
        // The sound plays even when no slot is free.
        sndPlay(sndEquip, 1, 1);
        (player.*page.toggle)(menuCursor);
    } else {
        sndPlay(sndError, 1, 1);
    }
}

void FieldMap::updateSkillPage(deer& player) {
    // The counters are updated before stepPage, so a held repeat reacts on the same frame.
    updateHeldCounters();
    stepPage(player, SKILL_ROWS, &FieldMap::toggleSkill);
}

void FieldMap::updateWeaponMenu(deer& player) {
    updateHeldCounters();
    // The entry count of the cursor cell's character's page.
    stepPage(player, weaponPageOf(characterForCell(player), player).count, &FieldMap::toggleWeapon);
}

// ---- Drawing -------------------------------------------------------------------

void FieldMap::descriptionBoxOffset(int& dx, int& dy) const {
    // Opening drops the box from 120 px below to its place: t 0 gives dy 120, and t 9 gives dy 12.
    // Closing sinks it 12 px a frame. A slide moves it 130 px a frame: sliding in from the left
    // runs -650, -520, ... -130 over 400..404, then 0 once active.
    const int t = stateTimer;
    dx = dy = 0;
    if (t < T_ACTIVE) dy = (10 - t) * 12;
    else if (t >= T_CLOSING && t < T_SLIDE_OUT_RIGHT) dy = (t - T_CLOSING) * 12;
    else if (t >= T_SLIDE_OUT_RIGHT && t < T_SLIDE_OUT_LEFT) dx = (t - T_SLIDE_OUT_RIGHT) * SLIDE_STEP;
    else if (t >= T_SLIDE_OUT_LEFT && t < T_SLIDE_IN_LEFT) dx = -(t - T_SLIDE_OUT_LEFT) * SLIDE_STEP;
    else if (t >= T_SLIDE_IN_LEFT && t < T_SLIDE_IN_RIGHT) dx = (t - T_SLIDE_IN_LEFT) * SLIDE_STEP - 650;
    else if (t >= T_SLIDE_IN_RIGHT) dx = 650 - (t - T_SLIDE_IN_RIGHT) * SLIDE_STEP;
}

// Called by draw in every map state other than the zoom. On the weapon page it draws that page
// instead. Otherwise the skill list is always drawn, and the cursor and description box appear
// only on the skill page.
void FieldMap::drawSkillPage(deer& player) {
    if (state == FM_WEAPON_PAGE) {
        drawWeaponMenu(player);
        return;
    }
    drawWindowBox(440, 40, 630, 350, green(), 190);
    drawWindowBox(440, 5, 630, 35, green(), 190);
    fntDrawFormattedWith(500, 14, white(), fontHandle13, "スキル");
    for (int i = 0; i < VISIBLE_ROWS; ++i) {
        const int e = menuScroll + i;
        // Skips window rows past the 32 skills.
        if (e < 0 || e >= SKILL_ROWS) continue;
        const int y = 60 + 18 * i;
        const int value = player.getSkill(e);
        if (value == 0) {
            fntDrawFormattedWith(475, y, white(), fontHandle13, "????????????");
            continue;
        }
        // Value 1 is drawn white and value 2 grey.
        fntDrawFormattedWith(475, y, value == 1 ? white() : grey(), fontHandle13, "%s", skillText[0][e].c_str());
        if (!skillUsable(e, player)) {
            for (int d = 6; d <= 8; ++d) gfxDrawLine(475, y + d, 600, y + d, grey(), 1);
        }
    }
    if (state != FM_SKILL_PAGE) return;

    const int t = stateTimer;
    if (t >= T_ACTIVE && t < T_CLOSING) {
        gfxDrawImage(445, (menuCursor - menuScroll) * 18 + 60, imgStetusCursor, 1);
        // The page arrows show only for t 10..29 of the 10..50 cycle, so they blink.
        if (t < 30) {
            gfxDrawImage(520, 330, imgNextmenu[0], 1);
            gfxDrawImage(520, 45, imgNextmenu[3], 1);
            gfxDrawImage(445, 180, imgNextmenu[2], 1);
            gfxDrawImage(605, 180, imgNextmenu[4], 1);
        }
    }
    int dx, dy;
    descriptionBoxOffset(dx, dy);
    drawWindowRect(dx + 10, dy + 360, 620, 110, green(), 190);
    // The description follows menuCursor, not a window row. The command line is drawn above the
    // description.
    const int e = menuCursor;
    if (e >= 0 && e < SKILL_ROWS && player.getSkill(e) != 0) {
        fntDrawFormattedWith(dx + 20, dy + 370, white(), fontHandle13, "%s", skillText[2][e].c_str());
        fntDrawFormattedWith(dx + 20, dy + 400, white(), fontHandle13, "%s", skillText[1][e].c_str());
    } else {
        fntDrawFormattedWith(dx + 20, dy + 370, white(), fontHandle13, "??????");
        fntDrawFormattedWith(dx + 20, dy + 400, white(), fontHandle13, "?????????????????");
    }
}

void FieldMap::drawWeaponMenu(deer& player) {
    switch (characterForCell(player)) {
    case CHARACTER_MARI: drawMariWeaponPage(player); break;
    case CHARACTER_SENSEI: drawSenseiWeaponPage(player); break;
    default: drawDeerWeaponPage(player); break;
    }
}

void FieldMap::drawDeerWeaponPage(deer& player) { drawWeaponPage(player, CHARACTER_DEER, deerWeaponText); }
void FieldMap::drawMariWeaponPage(deer& player) { drawWeaponPage(player, CHARACTER_MARI, mariWeaponText); }
void FieldMap::drawSenseiWeaponPage(deer& player) { drawWeaponPage(player, CHARACTER_SENSEI, senseiWeaponText); }

// The deer page shows a 15-row window from menuScroll. The other pages draw count rows from
// menuScroll, have a higher title, and have no up and down arrows.
void FieldMap::drawWeaponPage(deer& player, int character, const WeaponTextTable& text) {
    const WeaponPage page = weaponPageOf(character, player);
    const bool deerPage = character == CHARACTER_DEER;
    drawWindowBox(440, 40, 630, 350, green(), 190);
    drawWindowBox(440, 5, 630, 35, green(), 190);
    fntDrawFormattedWith(480, deerPage ? 14 : 10, white(), fontHandle13, "マナウェポン");

    const int rows = deerPage ? VISIBLE_ROWS : page.count;
    for (int i = 0; i < rows; ++i) {
        const int e = menuScroll + i;
        if (e < 0 || e >= page.count) continue;
        const int y = 60 + 18 * i;
        if (page.owned[e] == 0) {
            fntDrawFormattedWith(500, y, white(), fontHandle13, "????????????");
            continue;
        }
        fntDrawFormattedWith(500, y, white(), fontHandle13, "%s", text[0][e].c_str());
        // The slot the entry is equipped in. Slots 0..2 put an E at x 445, 465 or 485; other
        // values draw nothing.
        const int slot = (player.*page.find)(e);
        if (slot >= 0 && slot <= 2) fntDrawFormattedWith(445 + 20 * slot, y, white(), fontHandle13, "E");
    }

    const int t = stateTimer;
    // This function is reached only from drawSkillPage while the state is FM_WEAPON_PAGE, so the
    // cursor is not gated on the state here.
    if (t >= T_ACTIVE && t < T_CLOSING) {
        gfxDrawImage(450, (menuCursor - menuScroll) * 18 + 60, imgStetusCursor, 1);
        if (t < 30) {
            if (deerPage) {
                gfxDrawImage(520, 330, imgNextmenu[0], 1);
                gfxDrawImage(520, 45, imgNextmenu[3], 1);
            }
            gfxDrawImage(445, 180, imgNextmenu[2], 1);
            gfxDrawImage(605, 180, imgNextmenu[4], 1);
        }
    }
    int dx, dy;
    descriptionBoxOffset(dx, dy);
    drawWindowRect(dx + 10, dy + 360, 620, 110, green(), 190);
    const int e = menuCursor;
    // Text rows 1..4 give the description, cost line and the two technique lines.
    if (e >= 0 && e < page.count && page.owned[e] != 0) {
        fntDrawFormattedWith(dx + 20, dy + 370, white(), fontHandle13, "%s", text[1][e].c_str());
        fntDrawFormattedWith(dx + 20, dy + 390, white(), fontHandle13, "%s", text[2][e].c_str());
        fntDrawFormattedWith(dx + 20, dy + 420, white(), fontHandle13, "%s", text[3][e].c_str());
        fntDrawFormattedWith(dx + 20, dy + 440, white(), fontHandle13, "%s", text[4][e].c_str());
    } else {
        fntDrawFormattedWith(dx + 20, dy + 370, white(), fontHandle13, "?????????????????");
        fntDrawFormattedWith(dx + 20, dy + 410, white(), fontHandle13, "??????");
        fntDrawFormattedWith(dx + 20, dy + 440, white(), fontHandle13, "??????");
    }
}
