/*
 * Tests of the pause menu, driven frame by frame on the headless platform the way the game drives
 * it. Each frame sets the pad, updates the input, updates the menu with where it was opened and
 * the player, then draws and flips, so the shown picture always matches the state just checked.
 * The tests check the returned result, the menu's state and cursor, the sounds logged since a
 * mark, the files written and lit pixels of the shown frame. The fixture starts the system and
 * loads settings, pictures, fonts and sounds before each test, and frees the menu and player
 * before the system ends. The last test checks the free functions that trace the cursor's path
 * round a rectangle.
 */
#include "game/pause_menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/tests/game_fixture.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "engine/input.h"
#include "engine/resources.h"
#include "engine/settings.h"
#include "player/deer.h"
#include "player/savefile.h"

namespace {

// Pad bits under short names; in these tests button 0 acts as Attack and button 5 as Pause.
const unsigned UP = PAD_UP, DOWN = PAD_DOWN, LEFT = PAD_LEFT, RIGHT = PAD_RIGHT;
const unsigned ATTACK = padButton(0), PAUSE = padButton(5);

class PauseMenuTest : public ::testing::Test {
protected:
    // Defaults are set before the sounds load so the effect volume starts at 255, the value the
    // written setting.dat is expected to hold. The logs are cleared last so that only the test's
    // own sounds and window switches are counted.
    void SetUp() override
    {
        headless::use();
        ASSERT_EQ(sysInit(), 0);
        input = InputState();
        setDefaultSettings();
        loadImages();
        createFonts();
        loadSounds();
        setSoundVolume(settings.soundVol);
        player = std::make_unique<deer>();
        headless::clearLogs();
    }
    // The menu goes first, then the player, while the system still runs; sysEnd comes last.
    void TearDown() override
    {
        menu.reset();
        player.reset();
        sysEnd();
    }

    // One frame of the menu with `pad` held, drawn and shown.
    int frame(unsigned pad)
    {
        // The pad is set before input.update so this frame sees the press.
        headless::setPad(pad);
        input.update();
        // The menu's result comes from update; drawing and flipping after it only make the shown
        // frame match the new state.
        const int r = menu->update(where, *player);
        gfxClear();
        menu->draw();
        gfxFlip();
        return r;
    }
    // A press and its release.
    int tap(unsigned pad)
    {
        const int r = frame(pad);
        // The release frame runs only while the menu stays open, so a press that ends the menu
        // keeps its result instead of having another frame run after it.
        return r != PAUSE_OPEN ? r : frame(0);
    }
    void openList()
    {
        // The opening lasts 31 frames: 30 darkening steps of 4 up to 120, then the frame that
        // enters the list.
        for (int i = 0; i < 31; ++i) ASSERT_EQ(frame(0), PAUSE_OPEN);
        ASSERT_EQ(menu->state, PAUSE_LIST);
    }
    // Runs the closing fade; the result of its last frame.
    int closeOut()
    {
        // Closing takes 30 lightening frames and one more that gives the result, which fits well
        // inside 40.
        for (int i = 0; i < 40; ++i)
            if (int r = frame(0); r != PAUSE_OPEN) return r;
        return PAUSE_OPEN;
    }
    void openOptions()
    {
        openList();
        // Two moves down from the first entry lead to the options entry.
        tap(DOWN);
        tap(DOWN);
        frame(ATTACK);
        frame(0);
        ASSERT_EQ(menu->state, PAUSE_OPTIONS_PAGE);
        ASSERT_EQ(menu->cursor, OPTION_BGM_VOLUME);
    }
    // Moves down only; an item above the cursor leaves it where it is.
    void moveTo(int item)
    {
        while (menu->cursor < item) tap(DOWN);
    }
    // Lit pixels of the shown frame in the rows y1..y2 - 1.
    static int litRows(int y1, int y2)
    {
        const std::vector<uint32_t> pixels = headless::frontPixels();
        // The frame is 640 pixels wide, so rows y1 to y2 are the indices from 640 * y1 up to 640 *
        // y2; rows 410-440, for example, are 19200 pixels. Only the low 24 colour bits count, so
        // the top byte does not make a pixel lit.
        return int(std::count_if(pixels.begin() + 640 * y1, pixels.begin() + 640 * y2,
                                 [](uint32_t p) { return (p & 0xffffff) != 0; }));
    }
    // Lit pixels of the shown frame in the rectangle from (x1, y1) to
    // (x2, y2), the far edges not counted.
    static int litIn(int x1, int y1, int x2, int y2)
    {
        const std::vector<uint32_t> pixels = headless::frontPixels();
        int n = 0;
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x) n += (pixels[640 * y + x] & 0xffffff) != 0;
        return n;
    }
    // One frame with Attack pressed; what it printed on standard error.
    std::string attackPrinting()
    {
        // Captures across exactly one frame, so only the output of that press is returned.
        testing::internal::CaptureStderr();
        frame(ATTACK);
        return testing::internal::GetCapturedStderr();
    }

    GameFolder folder;
    // A fresh menu for each test; cases that need a clean menu replace it.
    std::unique_ptr<PauseMenu> menu = std::make_unique<PauseMenu>();
    std::unique_ptr<deer> player;
    // On the map unless a test changes it; frame() passes it on every update.
    int where = PAUSE_ON_MAP;
};

TEST_F(PauseMenuTest, BackAsEarlyAsPossibleTakes63FramesAndIgnoresInputWhileFading)
{
    // Both passes use the same menu, so the second relies on the reset checked at the end of the
    // first.
    for (int w : {PAUSE_ON_MAP, PAUSE_IN_STAGE}) {
        where = w;
        int n = 0;
        // Opening: 31 frames in which presses do nothing.
        const unsigned opening[] = {0, DOWN, 0, ATTACK, 0, PAUSE};
        // The first six opening frames carry presses, Pause among them, and none of them may
        // change the result.
        for (; n < 31; ++n) ASSERT_EQ(frame(n < 6 ? opening[n] : 0), PAUSE_OPEN) << n;
        EXPECT_EQ(menu->state, PAUSE_LIST);
        EXPECT_EQ(menu->cursor, 0);
        ASSERT_EQ(frame(ATTACK), PAUSE_OPEN);  // frame 32: the choice
        ++n;
        EXPECT_EQ(menu->state, PAUSE_CLOSING);
        // Frames 33 to 62, thirty of them, alternate Down and Attack during the closing fade, and
        // none of them has any effect.
        for (; n < 62; ++n) ASSERT_EQ(frame(n % 2 ? DOWN : ATTACK), PAUSE_OPEN) << n;
        EXPECT_EQ(frame(0), PAUSE_BACK);  // frame 63
        // The menu is back at its start, ready to open again.
        EXPECT_EQ(menu->state, PAUSE_OPENING);
        EXPECT_EQ(menu->counter, 0);
    }
}

TEST_F(PauseMenuTest, EntriesGiveTheirResultsAndSounds)
{
    struct Case {
        int where;
        int downs;
        int result;
        const char* sound;  // nullptr: none after the choice
        bool saves;
    };
    const Case cases[] = {
        {PAUSE_ON_MAP, 0, PAUSE_BACK, "cancel.wav", false},
        {PAUSE_ON_MAP, 1, PAUSE_SAVED, "enter.wav", true},
        {PAUSE_ON_MAP, 3, PAUSE_QUIT, nullptr, false},
        {PAUSE_ON_MAP, 6, PAUSE_QUIT, nullptr, false},  // the cursor stops at the last entry
        {PAUSE_IN_STAGE, 0, PAUSE_BACK, "cancel.wav", false},
        {PAUSE_IN_STAGE, 1, PAUSE_GIVE_UP, nullptr, false},
        {PAUSE_IN_STAGE, 4, PAUSE_GIVE_UP, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "where " << c.where << ", downs " << c.downs);
        // Removed first so the exists check shows only what this case wrote.
        std::filesystem::remove("save.dat");
        menu = std::make_unique<PauseMenu>();
        where = c.where;
        openList();
        const size_t before = headless::soundLog().size();
        for (int i = 0; i < c.downs; ++i) tap(DOWN);
        // Moves stop at the last entry: at most 3 on the map and 1 in a stage. Six downs on the
        // map, for example, make three cursor sounds.
        const int moves = std::min(c.downs, c.where == PAUSE_ON_MAP ? 3 : 1);
        EXPECT_EQ(soundsPlayedSince(before, "cursor.wav"), moves);
        const size_t mark = headless::soundLog().size();
        frame(ATTACK);
        // Quit and Give up play nothing when chosen; the other choices play exactly one sound.
        EXPECT_EQ(headless::soundLog().size() - mark, c.sound ? 1u : 0u);
        if (c.sound) {
            EXPECT_EQ(soundsPlayedSince(mark, c.sound), 1);
        }
        EXPECT_EQ(std::filesystem::exists("save.dat"), c.saves);
        EXPECT_EQ(closeOut(), c.result);
    }
}

// The line under the list (rows 410-440), where nothing else is drawn.
TEST_F(PauseMenuTest, ASaveThatCannotBeWrittenKeepsTheMenuOpenAndSaysSoUntilTheCursorMoves)
{
    // A first good save, whose bytes must survive the failed attempts.
    ASSERT_EQ(player->save(), 0);
    const std::string old = ScopedWorkdir::read("save.dat");
    player->stars = 5;  // progress the failed save would have kept
    // A directory at the temporary name makes the write fail with the message checked below.
    std::filesystem::create_directory("save.dat.tmp");  // the temporary file cannot be created
    openList();
    tap(DOWN);
    size_t mark = headless::soundLog().size();
    EXPECT_EQ(attackPrinting(), "morvela: cannot write save.dat: save.dat.tmp: Is a directory\n");
    EXPECT_EQ(soundsPlayedSince(mark, "error.wav"), 1);
    EXPECT_EQ(soundsPlayedSince(mark, "enter.wav"), 0);
    EXPECT_EQ(ScopedWorkdir::read("save.dat"), old);
    // Sixty idle frames show that a failed save does not close the menu.
    for (int i = 0; i < 60; ++i) ASSERT_EQ(frame(0), PAUSE_OPEN);
    EXPECT_EQ(menu->state, PAUSE_LIST);
    EXPECT_GT(litRows(410, 440), 0);

    // Moving the cursor clears the message, and moving back does not bring it back.
    tap(UP);
    EXPECT_EQ(litRows(410, 440), 0);
    tap(DOWN);
    EXPECT_EQ(litRows(410, 440), 0);

    // A second failure says so again; closing the menu takes the line away.
    EXPECT_NE(attackPrinting(), "");
    frame(0);
    EXPECT_GT(litRows(410, 440), 0);
    // Pause, then a release, starts the closing fade, and the message is gone from then on.
    frame(PAUSE);
    frame(0);
    EXPECT_EQ(litRows(410, 440), 0);
    EXPECT_EQ(closeOut(), PAUSE_BACK);
    // On reopening the menu the message does not come back.
    openList();
    tap(DOWN);
    EXPECT_EQ(litRows(410, 440), 0);

    // With the obstacle gone the save is written and the menu closes as ever.
    std::filesystem::remove("save.dat.tmp");
    mark = headless::soundLog().size();
    EXPECT_EQ(attackPrinting(), "");
    EXPECT_EQ(soundsPlayedSince(mark, "enter.wav"), 1);
    EXPECT_EQ(soundsPlayedSince(mark, "error.wav"), 0);
    EXPECT_EQ(menu->state, PAUSE_CLOSING);
    EXPECT_EQ(closeOut(), PAUSE_SAVED);
    // A fresh player reads the file back: the stars set after the first good save were kept.
    deer saved;
    ASSERT_EQ(saved.load(), 0);
    EXPECT_EQ(saved.stars, 5);
}

// The line under the options page's last item (rows 418 on), inside the
// frame of the field map under the menu: the 8 x 8 map's picture covers x
// 15-414, y 45-444.
TEST_F(PauseMenuTest, ASettingsSaveThatCannotBeWrittenKeepsThePageOpenAndSaysSo)
{
    // A file that holds only Screen:0 shows whether it was rewritten.
    ScopedWorkdir::write("setting.dat", "Screen:0\n");
    std::filesystem::create_directory("setting.dat.tmp");
    openOptions();
    moveTo(OPTION_WINDOW_MODE);
    tap(RIGHT);  // Screen 1: a save would switch the window
    moveTo(OPTION_SAVE);
    size_t mark = headless::soundLog().size();
    EXPECT_EQ(attackPrinting(), "morvela: cannot write setting.dat: setting.dat.tmp: Is a directory\n");
    frame(0);
    EXPECT_EQ(soundsPlayedSince(mark, "error.wav"), 1);
    EXPECT_EQ(soundsPlayedSince(mark, "enter.wav"), 0);
    EXPECT_EQ(menu->state, PAUSE_OPTIONS_PAGE);
    EXPECT_EQ(menu->cursor, OPTION_SAVE);
    EXPECT_EQ(ScopedWorkdir::read("setting.dat"), "Screen:0\n");
    // No window switch when the settings cannot be written.
    EXPECT_TRUE(headless::windowModeLog().empty());
    EXPECT_EQ(settings.screen, 1);  // as edited, for another try or a cancel
    const int lit = litRows(418, 480);
    EXPECT_GT(lit, 0);
    // Every lit pixel below row 418 lies inside x 15-414, y 418-444, so the message stays within
    // the map's picture.
    EXPECT_EQ(litIn(15, 418, 415, 445), lit);
    tap(UP);
    EXPECT_EQ(litRows(418, 480), 0);

    std::filesystem::remove("setting.dat.tmp");
    // Back down to Save, whose write now succeeds.
    tap(DOWN);
    mark = headless::soundLog().size();
    EXPECT_EQ(attackPrinting(), "");
    EXPECT_EQ(soundsPlayedSince(mark, "enter.wav"), 1);
    EXPECT_EQ(menu->state, PAUSE_LIST);
    // A good save writes all six fields in this order.
    EXPECT_EQ(ScopedWorkdir::read("setting.dat"),
              "Screen:1\nSoundVol:255\nBGMVol:255\nFrameSkip:1\nAutoSave:1\nTimeView:0\n");
    EXPECT_EQ(headless::windowModeLog(), std::vector<int>{1});
}

TEST_F(PauseMenuTest, UpStopsAtTheFirstEntryWithoutSound)
{
    openList();
    const size_t mark = headless::soundLog().size();
    tap(UP);
    EXPECT_EQ(menu->cursor, 0);
    EXPECT_EQ(headless::soundLog().size(), mark);
    // From entry 0, two downs and an up end on entry 1.
    tap(DOWN);
    tap(DOWN);
    tap(UP);
    EXPECT_EQ(menu->cursor, 1);
}

TEST_F(PauseMenuTest, PauseInTheListClosesAsBack)
{
    openList();
    tap(DOWN);
    tap(DOWN);
    const size_t mark = headless::soundLog().size();
    // Pause from the third entry closes as Back, not as the entry under the cursor.
    frame(PAUSE);
    EXPECT_EQ(soundsPlayedSince(mark, "cancel.wav"), 1);
    EXPECT_EQ(menu->state, PAUSE_CLOSING);
    EXPECT_EQ(closeOut(), PAUSE_BACK);
}

TEST_F(PauseMenuTest, InAStageTheMenuShowsTheScreenOfTheMomentItOpened)
{
    // The last shown frame: a red screen.
    gfxClear();
    gfxDrawBox(0, 0, 640, 480, gfxGetColor(200, 0, 0), 1);
    gfxFlip();

    where = PAUSE_IN_STAGE;
    frame(0);
    // Kept to check at the end that the captured image was freed.
    const int capture = menu->capture;
    ASSERT_NE(capture, -1);
    EXPECT_EQ(gfxImageIsValid(capture), 1);
    EXPECT_EQ(rgb(headless::frontPixel(5, 5)).g, 0);

    // The black veil over the captured screen leaves (255 - alpha) / 255 of
    // its red: it darkens by 4 a frame while opening, stays at 120 in the
    // list, and lightens by 4 a frame while closing.
    const auto underVeil = [](int alpha) { return 200 * (255 - alpha) / 255; };
    const auto shownRed = [] { return rgb(headless::frontPixel(5, 5)).r; };
    for (int k = 1; k <= 30; ++k) {
        // The frame at k = 1 is the one already run above.
        if (k > 1) frame(0);
        EXPECT_NEAR(shownRed(), underVeil(4 * k), 1) << "opening frame " << k;
    }
    // The 31st frame enters the list, at 4 * 30 = 120.
    frame(0);
    ASSERT_EQ(menu->state, PAUSE_LIST);
    EXPECT_NEAR(shownRed(), underVeil(120), 1);

    // The choice frame keeps the full veil; lightening starts on the next frame.
    frame(ATTACK);
    ASSERT_EQ(menu->state, PAUSE_CLOSING);
    int previous = shownRed();
    EXPECT_NEAR(previous, underVeil(120), 1);
    for (int k = 1; k <= 30; ++k) {
        ASSERT_EQ(frame(0), PAUSE_OPEN);
        const int red = shownRed();
        EXPECT_NEAR(red, underVeil(120 - 4 * k), 1) << "closing frame " << k;
        EXPECT_GT(red, previous) << "closing frame " << k;
        previous = red;
    }
    // After the 30 closing steps the next frame gives Back and frees the capture.
    EXPECT_EQ(frame(0), PAUSE_BACK);
    EXPECT_EQ(menu->capture, -1);
    EXPECT_EQ(gfxImageIsValid(capture), 0);
}

TEST_F(PauseMenuTest, TheOptionsPageKeepsTheListsVeil)
{
    openOptions();
    // Drawn over a red screen, as the field map lies under it in the game.
    gfxClear();
    gfxDrawBox(0, 0, 640, 480, gfxGetColor(200, 0, 0), 1);
    menu->draw();
    gfxFlip();
    // The list's alpha of 120 over red 200 leaves 105 here too.
    EXPECT_NEAR(rgb(headless::frontPixel(5, 5)).r, 200 * (255 - 120) / 255, 1);
}

TEST_F(PauseMenuTest, OnTheMapNothingIsCaptured)
{
    frame(0);
    EXPECT_EQ(menu->capture, -1);
    const Rgb veil = rgb(headless::frontPixel(5, 5));
    // Nothing lies under the veil but the cleared screen, so the pixel stays black.
    EXPECT_EQ(veil.r + veil.g + veil.b, 0);  // the veil over a cleared screen
}

TEST_F(PauseMenuTest, HeldRightRepeatsFromTheThirtiethFrame)
{
    openOptions();
    settings.bgmVol = 250;
    std::vector<int> values;
    for (int i = 0; i < 60; ++i) {
        frame(RIGHT);
        values.push_back(settings.bgmVol);
    }
    // The first press steps once; frames 2 to 29 hold without change; from the 30th frame on each
    // frame steps, so the value reaches 255 at index 32 and stays there.
    EXPECT_EQ(values[0], 251);
    EXPECT_EQ(values[28], 251);
    EXPECT_EQ(values[29], 252);
    EXPECT_EQ(values[30], 253);
    EXPECT_EQ(values[32], 255);
    EXPECT_EQ(values[59], 255);
}

TEST_F(PauseMenuTest, VolumeSteps)
{
    struct Case {
        int start;
        unsigned pad;
        int frames;
        int expected;
    };
    const Case cases[] = {
        {0, LEFT, 1, 0},        {255, RIGHT, 1, 255},   {300, LEFT, 1, 299},  // read as written, stepped down
        {300, RIGHT, 1, 300},   {-5, RIGHT, 1, -4},     {5, LEFT, 40, 0},
        {100, LEFT, 29, 99},    {100, LEFT, 31, 97},    {100, LEFT | RIGHT, 30, 98},  // Left wins
    };
    openOptions();
    for (int item : {OPTION_BGM_VOLUME, OPTION_SOUND_VOLUME}) {
        // A member pointer lets one loop test both volume fields.
        int Settings::*field = item == OPTION_BGM_VOLUME ? &Settings::bgmVol : &Settings::soundVol;
        moveTo(item);
        for (const Case& c : cases) {
            settings.*field = c.start;
            for (int i = 0; i < c.frames; ++i) frame(c.pad);
            // A release between cases, so each case starts with a fresh press.
            frame(0);
            EXPECT_EQ(settings.*field, c.expected) << "item " << item << " from " << c.start;
        }
    }
}

TEST_F(PauseMenuTest, EffectVolumeIsAppliedOnEveryStep)
{
    openOptions();
    // Down moves from the music volume to the effect volume.
    tap(DOWN);
    tap(LEFT);
    EXPECT_EQ(settings.soundVol, 254);
    EXPECT_EQ(headless::soundVolume(sndCursor), 254);
    // The fanfare follows the music volume and stays at 255.
    EXPECT_EQ(headless::soundVolume(sndFanfa), 255);  // the fanfare follows the music volume

    // At the limit the value stays, but the volume is applied again.
    settings.soundVol = 255;
    // The cursor sound is set to 10 so that the check below shows the volume being applied again.
    sndSetVolume(10, sndCursor);
    tap(RIGHT);
    EXPECT_EQ(headless::soundVolume(sndCursor), 255);

    // The music volume item leaves the sounds alone.
    tap(UP);
    sndSetVolume(10, sndCursor);
    tap(LEFT);
    EXPECT_EQ(settings.bgmVol, 254);
    EXPECT_EQ(headless::soundVolume(sndCursor), 10);
}

TEST_F(PauseMenuTest, TogglesFlipOnLeftOrRight)
{
    openOptions();
    const std::pair<int, int Settings::*> toggles[] = {
        {OPTION_AUTO_SAVE, &Settings::autoSave},
        {OPTION_FRAME_SKIP, &Settings::frameSkip},
        {OPTION_WINDOW_MODE, &Settings::screen},
        {OPTION_TIME_VIEW, &Settings::timeView},
    };
    for (const auto& [item, field] : toggles) {
        moveTo(item);
        settings.*field = 1;
        tap(LEFT);
        EXPECT_EQ(settings.*field, 0) << item;
        tap(RIGHT);
        EXPECT_EQ(settings.*field, 1) << item;
        // Right sets 1 from any value, so 7 becomes 1.
        settings.*field = 7;  // any value but 1 becomes 1
        tap(RIGHT);
        EXPECT_EQ(settings.*field, 1) << item;
        // Starting from 1, the first frame flips the value to 0 and the 39 held frames leave it
        // there.
        for (int i = 0; i < 40; ++i) frame(RIGHT);  // holding does not repeat
        frame(0);
        EXPECT_EQ(settings.*field, 0) << item;
        // Attack on a toggle leaves its value alone.
        tap(ATTACK);
        EXPECT_EQ(settings.*field, 0) << item;
    }
}

TEST_F(PauseMenuTest, SaveWithScreenChangedSwitchesTheWindowAndReloadsPictures)
{
    openOptions();
    tap(LEFT);  // BGM 254
    moveTo(OPTION_WINDOW_MODE);
    tap(RIGHT);  // Screen 1
    // Handles kept to check below that the pictures and fonts were loaded again.
    const int oldDot = imgBlackdot;
    const int oldFont = fontHandle20;
    moveTo(OPTION_SAVE);
    const size_t mark = headless::soundLog().size();
    frame(ATTACK);
    EXPECT_EQ(soundsPlayedSince(mark, "enter.wav"), 1);
    EXPECT_EQ(menu->state, PAUSE_LIST);
    // Saving returns to the list with the cursor on the options entry.
    EXPECT_EQ(menu->cursor, PAUSE_OPTIONS);
    EXPECT_EQ(ScopedWorkdir::read("setting.dat"),
              "Screen:1\nSoundVol:255\nBGMVol:254\nFrameSkip:1\nAutoSave:1\nTimeView:0\n");
    EXPECT_EQ(headless::windowModeLog(), std::vector<int>{1});
    EXPECT_NE(imgBlackdot, oldDot);
    EXPECT_EQ(gfxImageIsValid(imgBlackdot), 1);
    EXPECT_NE(fontHandle20, oldFont);
}

TEST_F(PauseMenuTest, SaveWithScreenUnchangedLoadsNothing)
{
    openOptions();
    moveTo(OPTION_WINDOW_MODE);
    tap(RIGHT);
    // Two flips end where the value started, so saving switches nothing.
    tap(LEFT);  // back to 0
    const int oldDot = imgBlackdot;
    moveTo(OPTION_SAVE);
    frame(ATTACK);
    EXPECT_TRUE(headless::windowModeLog().empty());
    EXPECT_EQ(imgBlackdot, oldDot);
    EXPECT_EQ(ScopedWorkdir::read("setting.dat"),
              "Screen:0\nSoundVol:255\nBGMVol:255\nFrameSkip:1\nAutoSave:1\nTimeView:0\n");
}

TEST_F(PauseMenuTest, CancelRestoresEverySettingAndTheEffectVolume)
{
    for (bool byPause : {false, true}) {
        SCOPED_TRACE(byPause ? "Pause" : "Cancel entry");
        menu = std::make_unique<PauseMenu>();
        // Fields in order: screen, sound volume, music volume, frame skip, autosave, time view, as
        // the checks below read them.
        settings = Settings{0, 200, 100, 1, 0, 1};
        setSoundVolume(settings.soundVol);
        openOptions();
        tap(RIGHT);  // BGM 101
        tap(DOWN);
        // Five steps from 200 give 195, already applied to the cursor sound.
        for (int i = 0; i < 5; ++i) tap(LEFT);  // effects 195
        EXPECT_EQ(headless::soundVolume(sndCursor), 195);
        // Flips each toggle from autosave through time view, so a cancel has every field to
        // restore.
        for (int item = OPTION_AUTO_SAVE; item <= OPTION_TIME_VIEW; ++item) {
            moveTo(item);
            tap(RIGHT);
        }
        const size_t mark = headless::soundLog().size();
        if (byPause) {
            frame(PAUSE);
        } else {
            moveTo(OPTION_CANCEL);
            frame(ATTACK);
        }
        EXPECT_EQ(soundsPlayedSince(mark, "cancel.wav"), 1);
        EXPECT_EQ(menu->state, PAUSE_LIST);
        EXPECT_EQ(menu->cursor, PAUSE_OPTIONS);
        EXPECT_EQ(settings.screen, 0);
        EXPECT_EQ(settings.soundVol, 200);
        EXPECT_EQ(settings.bgmVol, 100);
        EXPECT_EQ(settings.frameSkip, 1);
        EXPECT_EQ(settings.autoSave, 0);
        EXPECT_EQ(settings.timeView, 1);
        EXPECT_EQ(headless::soundVolume(sndCursor), 200);
        // A cancel writes no file.
        EXPECT_FALSE(std::filesystem::exists("setting.dat"));
        EXPECT_TRUE(headless::windowModeLog().empty());
        // The release, then Pause, closes the list as Back.
        frame(0);
        // Back in the list the menu still closes normally.
        frame(PAUSE);
        EXPECT_EQ(closeOut(), PAUSE_BACK);
    }
}

TEST(CursorPath, RunsClockwiseRoundTheRectangle)
{
    struct Case { int p, x, y; };
    // The path has a period of 80 round a 155 by 35 rectangle in steps of 5, and each corner holds
    // for two values. Along the top x = 5 * (p - 1); p = 31 gives 150. Down the right side y = 5 *
    // (p - 33). Negative positions wrap: -1 acts as 79, which gives (0, 5), and -38 as 42, which
    // gives (150, 35).
    const Case cases[] = {
        {0, 0, 0},     {1, 0, 0},     {2, 5, 0},     {31, 150, 0},  {32, 155, 0},  {33, 155, 0},
        {34, 155, 5},  {39, 155, 30}, {40, 155, 35}, {41, 155, 35}, {42, 150, 35}, {71, 5, 35},
        {72, 0, 35},   {73, 0, 35},   {74, 0, 30},   {79, 0, 5},    {80, 0, 0},    {120, 155, 35},
        {-1, 0, 5},    {-38, 150, 35}, {-80, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cursorPathX(c.p), c.x) << c.p;
        EXPECT_EQ(cursorPathY(c.p), c.y) << c.p;
    }
}

}  // namespace
