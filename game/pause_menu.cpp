/*
 * Runs a pause menu one frame at a time: update moves it through opening, list, closing and
 * options-page states, and draw shows whichever state it is in. counter is shared between them: it
 * times the 30-frame fades, and in the list and on the options page it is the 0..80 phase of the
 * dot chains and the blinking arrows. Opening the menu in a stage keeps a capture of the shown
 * screen for draw to put under the veil. Choosing the options entry opens the page instead of
 * closing the menu; the page snapshots six settings, which cancel writes back and which save
 * compares against to see whether the window mode changed.
 */
#include "game/pause_menu.h"

#include <cstring>

#include "platform/platform.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "engine/resources.h"
#include "engine/settings.h"
#include "player/deer.h"
#include "player/savefile.h"

namespace {

// nextAnimationPhase counts 0 up to 80 and then wraps to 0, so a cycle lasts 81 frames; the path
// functions fold positions modulo 80, so 80 and 0 place a dot alike.
constexpr int ANIMATION_WRAP = 80;
// Veil opacity while the list or options page shows; the fades reach it because counter * 4 is 120
// at FADE_FRAMES.
constexpr int VEIL_ALPHA = 120;
// Highest cursor index on each list: four entries on the map, two in a stage.
constexpr int LAST_MAP_ENTRY = 3;
constexpr int LAST_STAGE_ENTRY = 1;
constexpr int LAST_OPTION = OPTION_CANCEL;

struct TextAt {
    const char* text;
    int x, y;
};
// The y values step by 70 to match the cursor rectangle drawn at 126 + 70 * cursor, 9 rows above
// each line of text.
constexpr TextAt MAP_ENTRIES[] = {
    {"ゲームにもどる", 280, 135}, {"セーブする", 295, 205}, {"オプション", 295, 275}, {"現実に帰る", 295, 345},
};
constexpr TextAt STAGE_ENTRIES[] = {{"ゲームにもどる", 280, 135}, {"命を投げ捨てる", 280, 205}};

// Below the list, and below the options page's last item. Both stay inside
// the frame of the 8 x 8 field map under the menu (its picture covers x
// 15-414, y 45-444): the options line, too wide to be centred there, ends
// where the page's longest lines end.
constexpr int SAVE_FAILED_Y = 415;
constexpr const char* SETTINGS_FAILED_TEXT = "設定を保存できませんでした";
constexpr int SETTINGS_FAILED_RIGHT = 406;
constexpr int SETTINGS_FAILED_Y = 424;

struct Toggle {
    const char* on;
    const char* off;
    int x, y;
    int Settings::*field;
};
// Row i is option item OPTION_AUTO_SAVE + i: updateOptions indexes it with cursor -
// OPTION_AUTO_SAVE, and y is 50 + 50 * item, the row where draw puts that item's arrows.
constexpr Toggle TOGGLES[] = {
    {"オートセーブ　ON", "オートセーブ　OFF", 253, 150, &Settings::autoSave},
    {"フレームスキップ　ON", "フレームスキップ　OFF", 238, 200, &Settings::frameSkip},
    {"ウインドウモード　ON", "ウインドウモード　OFF", 238, 250, &Settings::screen},
    {"ステージ時間表示　ON", "ステージ時間表示　OFF", 238, 300, &Settings::timeView},
};

// savedSettings order.
constexpr int Settings::*SAVED_FIELDS[6] = {
    &Settings::bgmVol, &Settings::soundVol, &Settings::screen,
    &Settings::autoSave, &Settings::frameSkip, &Settings::timeView,
};
// Index of settings.screen in savedSettings, which saveOptions compares to see whether the window
// mode changed.
constexpr int SAVED_SCREEN = 2;

void play(int sound)
{
    sndPlay(sound, 1, 1);
}

unsigned white()
{
    return gfxGetColor(255, 255, 255);
}

int nextAnimationPhase(int counter)
{
    return counter >= ANIMATION_WRAP ? 0 : counter + 1;
}

int textWidth(const char* text)
{
    return fntTextWidthDefault(text, static_cast<int>(std::strlen(text)));
}

void drawCentred(int y, const char* text)
{
    // Centres on x = 320, the middle of the 640-wide screen.
    fntDrawFormatted(320 - textWidth(text) / 2, y, white(), "%s", text);
}

// Two chains of 20 dots running round the cursor rectangle at (x, y).
void drawDotChains(int x, int y, int counter)
{
    // Dots sit 2 path positions apart, with the head at counter and the tail at counter - 38; the
    // second chain runs 40 positions, half a lap, ahead. The tail is drawn first so the head (n =
    // 0) lies on top, and 200 - 10 * n falls from 200 at the head to 10 at the tail.
    for (int n = 19; n >= 0; --n) {
        for (int p : {counter - 2 * n, counter + 40 - 2 * n})
            drawRotaAlphaTurn(x + cursorPathX(p), y + cursorPathY(p), 10.0, 0.0, imgWhitedot, 200 - 10 * n, 0);
    }
}

}  // namespace

int cursorPathX(int p)
{
    // p is folded into 0..79, also when negative: p = -3 gives 77. The top edge runs right for q
    // 2..31 (x 5..150), the right edge stays at 155 for q 32..41, the bottom runs back for q
    // 42..71, and x is 0 for the rest, so q = 77 gives 0.
    const int q = ((p % 80) + 80) % 80;
    if (q <= 1) return 0;
    if (q <= 31) return 5 * (q - 1);
    if (q <= 41) return 155;
    if (q <= 71) return 5 * (72 - q);
    return 0;
}

int cursorPathY(int p)
{
    // y stays 0 along the top through q 33, goes down to 30 by q 39, stays at 35 along the bottom
    // through q 73, then climbs the left side; q = 77 gives 15.
    const int q = ((p % 80) + 80) % 80;
    if (q <= 33) return 0;
    if (q <= 39) return 5 * (q - 33);
    if (q <= 73) return 35;
    return 5 * (80 - q);
}

PauseMenu::~PauseMenu()
{
    if (capture != -1) gfxDeleteImage(capture);
}

int PauseMenu::update(int where, deer& player)
{
    switch (state) {
    case PAUSE_OPENING:
        // The first opening frame sets the menu up afresh for where it was opened, with the cursor
        // on the first entry.
        if (counter == 0) {
            mode = where;
            cursor = 0;
            saveFailed = false;
            if (mode == PAUSE_IN_STAGE) {
                // The stage is not drawn while the menu is open: keep the last
                // shown frame to draw under the veil.
                if (capture != -1) gfxDeleteImage(capture);
                capture = gfxMakeImage(640, 480, 0);
                // The capture reads the front buffer, the frame now on screen; drawing then goes
                // back to the back buffer for the rest of the frame.
                gfxSetDrawTarget(GFX_SCREEN_FRONT);
                gfxCaptureScreen(0, 0, 640, 480, capture, 1);
                gfxSetDrawTarget(GFX_SCREEN_BACK);
            }
        }
        // counter runs 1..30 while draw ramps the veil up; the 31st update moves to the list with
        // counter 0, restarting the animation phase.
        if (++counter > FADE_FRAMES) {
            counter = 0;
            state = PAUSE_LIST;
        }
        break;
    case PAUSE_LIST:
        updateList(player);
        break;
    case PAUSE_CLOSING:
        // The closing also takes 31 updates. The state returns to PAUSE_OPENING so that the next
        // call opens the menu again, and the capture is freed because the next opening in a stage
        // takes a new one.
        if (++counter > FADE_FRAMES) {
            state = PAUSE_OPENING;
            counter = 0;
            if (mode == PAUSE_IN_STAGE && capture != -1) {
                gfxDeleteImage(capture);
                capture = -1;
            }
            // Starts the game's next frame from a fresh reading, so the press
            // that closed the menu does not act again.
            input.update();
            // The chosen entry; a Pause press has set it to PAUSE_BACK.
            return cursor;
        }
        break;
    case PAUSE_OPTIONS_PAGE:
        updateOptions();
        break;
    default:
        break;
    }
    return PAUSE_OPEN;
}

void PauseMenu::updateList(deer& player)
{
    counter = nextAnimationPhase(counter);
    // The else-if chain lets only one key act per frame: Up before Down, then Attack, then Pause.
    const int last = mode == PAUSE_IN_STAGE ? LAST_STAGE_ENTRY : LAST_MAP_ENTRY;
    if (input.pressed[KEY_UP]) {
        if (cursor > 0) {
            --cursor;
            play(sndCursor);
            saveFailed = false;
        }
    } else if (input.pressed[KEY_DOWN]) {
        if (cursor < last) {
            ++cursor;
            play(sndCursor);
            saveFailed = false;
        }
    } else if (input.pressed[KEY_ATTACK]) {
        // Cursor 1 means saving only on the map; in a stage it is PAUSE_GIVE_UP and just closes
        // the menu.
        if (mode == PAUSE_ON_MAP && cursor == PAUSE_SAVED && player.save() != 0) {
            // Nothing was written: the menu stays open and says so, so that
            // the player does not quit believing the progress is kept.
            play(sndError);
            saveFailed = true;
            return;
        }
        saveFailed = false;
        counter = 0;
        state = PAUSE_CLOSING;
        // In a stage both entries close the menu, and only Back plays a sound.
        if (mode == PAUSE_IN_STAGE) {
            if (cursor == PAUSE_BACK) play(sndCancel);
            return;
        }
        // Quit closes without a sound. openOptions overrides the closing state set above, which is
        // why PAUSE_OPTIONS is never returned.
        switch (cursor) {
        case PAUSE_BACK:
            play(sndCancel);
            break;
        case PAUSE_SAVED:
            play(sndEnter);
            break;
        case PAUSE_OPTIONS:
            openOptions();
            break;
        default:
            break;
        }
    } else if (input.pressed[KEY_PAUSE]) {
        // Pause closes the menu as Back would.
        play(sndCancel);
        saveFailed = false;
        cursor = PAUSE_BACK;
        counter = 0;
        state = PAUSE_CLOSING;
    }
}

void PauseMenu::openOptions()
{
    // Snapshot taken before any edit, which cancelOptions restores.
    for (int i = 0; i < 6; ++i) savedSettings[i] = settings.*SAVED_FIELDS[i];
    leftHeld = rightHeld = 0;
    state = PAUSE_OPTIONS_PAGE;
    counter = 0;
    cursor = 0;
}

void PauseMenu::updateOptions()
{
    counter = nextAnimationPhase(counter);
    if (input.pressed[KEY_UP]) {
        // Up, Down and Pause restart both hold counts, so a key held through a cursor move waits
        // again before it repeats.
        leftHeld = rightHeld = 0;
        if (cursor > 0) {
            --cursor;
            play(sndCursor);
            saveFailed = false;
        }
    } else if (input.pressed[KEY_DOWN]) {
        leftHeld = rightHeld = 0;
        if (cursor < LAST_OPTION) {
            ++cursor;
            play(sndCursor);
            saveFailed = false;
        }
    } else if (input.pressed[KEY_PAUSE]) {
        leftHeld = rightHeld = 0;
        cancelOptions();
        return;
    } else if (input.held[KEY_LEFT]) {
        rightHeld = 0;
        if (leftHeld < HOLD_REPEAT) ++leftHeld;
    } else {
        leftHeld = 0;
        if (!input.held[KEY_RIGHT]) rightHeld = 0;
        else if (rightHeld < HOLD_REPEAT) ++rightHeld;
    }

    // Runs after the key branch on every frame except a Pause cancel, so the item under the cursor
    // sees this frame's presses and hold counts.
    switch (cursor) {
    case OPTION_BGM_VOLUME:
        stepVolume(settings.bgmVol, false);
        break;
    case OPTION_SOUND_VOLUME:
        stepVolume(settings.soundVol, true);
        break;
    case OPTION_AUTO_SAVE:
    case OPTION_FRAME_SKIP:
    case OPTION_WINDOW_MODE:
    case OPTION_TIME_VIEW:
        if (input.pressed[KEY_LEFT] || input.pressed[KEY_RIGHT]) {
            int& value = settings.*TOGGLES[cursor - OPTION_AUTO_SAVE].field;
            // Any value but 1 becomes 1, and 1 becomes 0 (2 turns into 1); Left and Right both
            // flip it. The window mode is only stored here; saveOptions applies it.
            value = value == 1 ? 0 : 1;
        }
        break;
    case OPTION_SAVE:
        if (input.pressed[KEY_ATTACK]) saveOptions();
        break;
    case OPTION_CANCEL:
        if (input.pressed[KEY_ATTACK]) cancelOptions();
        break;
    default:
        break;
    }
}

// A held key steps on its first frame, waits, then steps on every frame from
// the 30th on. Only the upper limit blocks a step up from an out-of-range value.
void PauseMenu::stepVolume(int& value, bool effects)
{
    bool stepped = false;
    if (input.pressed[KEY_LEFT] || leftHeld >= HOLD_REPEAT) {
        if (value > 0) --value;
        stepped = true;
    } else if (input.pressed[KEY_RIGHT] || rightHeld >= HOLD_REPEAT) {
        if (value < 255) ++value;
        stepped = true;
    }
    // Only the effects volume is applied at once, so its sound plays at the new level; the BGM
    // volume is only stored.
    if (stepped && effects) setSoundVolume(settings.soundVol);
}

void PauseMenu::saveOptions()
{
    if (!saveSettings()) {
        // The page stays as it is, the settings as edited: the player may
        // try again or cancel. The window mode changes only with a save.
        play(sndError);
        saveFailed = true;
        return;
    }
    saveFailed = false;
    state = PAUSE_LIST;
    counter = 0;
    // Back on the list, with the cursor on the options entry the page was opened from.
    cursor = PAUSE_OPTIONS;
    play(sndEnter);
    setSoundVolume(settings.soundVol);
    // The window mode is switched, and images and fonts are loaded again, only when the saved
    // value differs from the snapshot.
    if (settings.screen != savedSettings[SAVED_SCREEN]) {
        sysSetWindowMode(settings.screen != 0 ? 1 : 0);
        loadImages();
        createFonts();
    }
}

void PauseMenu::cancelOptions()
{
    state = PAUSE_LIST;
    saveFailed = false;
    // Writes back all six snapshot values and applies the effects volume again, undoing its
    // preview; the window mode was never applied, so nothing else needs undoing.
    for (int i = 0; i < 6; ++i) settings.*SAVED_FIELDS[i] = savedSettings[i];
    counter = 0;
    cursor = PAUSE_OPTIONS;
    play(sndCancel);
    setSoundVolume(settings.soundVol);
}

void PauseMenu::draw() const
{
    // In a stage the captured frame stands in for the stage, which is not drawn beneath the veil.
    if (mode == PAUSE_IN_STAGE && capture != -1) gfxDrawImage(0, 0, capture, 0);

    int veil = VEIL_ALPHA;
    // Opening ramps from 4 at counter 1 to 120 at counter 30; closing falls from 116 to 0.
    if (state == PAUSE_OPENING) veil = counter * 4;
    else if (state == PAUSE_CLOSING) veil = VEIL_ALPHA - counter * 4;
    drawExtendAlpha(0, 0, 640, 480, imgBlackdot, 1, veil);

    if (state == PAUSE_LIST) {
        drawDotChains(258, 126 + 70 * cursor, counter);
        if (mode == PAUSE_IN_STAGE)
            for (const TextAt& e : STAGE_ENTRIES) fntDrawFormatted(e.x, e.y, white(), "%s", e.text);
        else
            for (const TextAt& e : MAP_ENTRIES) fntDrawFormatted(e.x, e.y, white(), "%s", e.text);
        if (saveFailed) drawCentred(SAVE_FAILED_Y, SAVE_FAILED_TEXT);
    } else if (state == PAUSE_OPTIONS_PAGE) {
        fntDrawFormatted(260, 50, white(), "ＢＧＭ音量　%d", settings.bgmVol);
        fntDrawFormatted(260, 100, white(), "効果音音量　%d", settings.soundVol);
        for (const Toggle& t : TOGGLES)
            fntDrawFormatted(t.x, t.y, white(), "%s", settings.*t.field != 0 ? t.on : t.off);
        fntDrawFormatted(280, 350, white(), "%s", "設定を保存");
        fntDrawFormatted(280, 400, white(), "%s", "キャンセル");
        if (saveFailed)
            fntDrawFormatted(SETTINGS_FAILED_RIGHT - textWidth(SETTINGS_FAILED_TEXT), SETTINGS_FAILED_Y, white(), "%s",
                             SETTINGS_FAILED_TEXT);
        // Save and Cancel get the dot chains 10 rows above their text (350 and 400); the other
        // items get two arrows beside their row, shown for 20 frames of every 40.
        if (cursor >= OPTION_SAVE) {
            drawDotChains(242, 40 + 50 * cursor, counter);
        } else if (counter % 40 < 20) {
            gfxDrawImage(200, 50 + 50 * cursor, imgNextmenu[2], 1);
            gfxDrawImage(425, 50 + 50 * cursor, imgNextmenu[4], 1);
        }
    }
}
