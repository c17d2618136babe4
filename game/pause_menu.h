// The pause menu opened with Pause on the field map or in a stage, and its
// options page that edits and saves the six settings.
#pragma once

class deer;

// Where the menu was opened (the `where` of update, kept in `mode`).
enum PauseWhere : int { PAUSE_ON_MAP = 0, PAUSE_IN_STAGE = 1 };

// Entries of the list, the value update returns when the menu closes.
enum PauseResult : int {
    PAUSE_OPEN = -1,    // the menu stays open
    PAUSE_BACK = 0,     // "ゲームにもどる" (map and stage)
    PAUSE_SAVED = 1,    // "セーブする" (map)
    PAUSE_GIVE_UP = 1,  // "命を投げ捨てる" (stage)
    PAUSE_OPTIONS = 2,  // "オプション" (map; never returned, it opens the options page)
    PAUSE_QUIT = 3,     // "現実に帰る" (map)
};

enum PauseState : int { PAUSE_OPENING = 0, PAUSE_LIST = 1, PAUSE_CLOSING = 2, PAUSE_OPTIONS_PAGE = 3 };

// Items of the options page.
enum OptionItem : int {
    OPTION_BGM_VOLUME = 0,
    OPTION_SOUND_VOLUME = 1,
    OPTION_AUTO_SAVE = 2,
    OPTION_FRAME_SKIP = 3,
    OPTION_WINDOW_MODE = 4,
    OPTION_TIME_VIEW = 5,
    OPTION_SAVE = 6,
    OPTION_CANCEL = 7,
};

class PauseMenu {
public:
    static constexpr int FADE_FRAMES = 30;   // opening and closing veil
    static constexpr int HOLD_REPEAT = 30;   // frames a held Left/Right waits before repeating

    int mode = 0;
    int cursor = 0;
    int counter = 0;
    int state = PAUSE_OPENING;
    int capture = -1;        // the screen captured when opened in a stage
    int leftHeld = 0;
    int rightHeld = 0;
    int savedSettings[6] = {};  // BGMVol, SoundVol, Screen, AutoSave, FrameSkip, TimeView
    // The last save (of the game in the list, of the settings on the options
    // page) could not be written: a line says so until the cursor moves or
    // the page closes.
    bool saveFailed = false;

    PauseMenu() = default;
    PauseMenu(const PauseMenu&) = delete;
    PauseMenu& operator=(const PauseMenu&) = delete;
    ~PauseMenu();

    // One frame; where is PAUSE_ON_MAP or PAUSE_IN_STAGE. PAUSE_OPEN while the
    // menu stays open, else the chosen entry on the frame the closing ends.
    int update(int where, deer& player);
    void draw() const;

private:
    void updateList(deer& player);
    void updateOptions();
    void openOptions();
    void saveOptions();
    void cancelOptions();
    void stepVolume(int& value, bool effects);
};

// The path of the dot chains around a 155 x 35 rectangle, clockwise, for a
// position p (any p >= -80; it repeats every 80).
int cursorPathX(int p);
int cursorPathY(int p);
