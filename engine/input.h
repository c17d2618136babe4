// The ten logical keys of the game, read once per frame from the combined
// keyboard and joypad state, and the direction commands (double taps and the
// like) that trigger the player's special moves.
#pragma once

enum InputKey : int {
    KEY_LEFT = 0,
    KEY_RIGHT = 1,
    KEY_DOWN = 2,
    KEY_UP = 3,
    KEY_ATTACK = 4,
    KEY_JUMP = 5,
    KEY_ACTION = 6,
    KEY_MANA_WEAPON_USE = 7,
    KEY_MANA_WEAPON_CHANGE = 8,
    KEY_PAUSE = 9,
    KEY_COUNT = 10,
};

// Rows of the command table.
enum InputCommand : int {
    COMMAND_NONE = -1,
    COMMAND_RR = 0,
    COMMAND_LL = 1,
    COMMAND_DD = 2,
    COMMAND_UU = 3,
    COMMAND_DUD = 4,
    COMMAND_DDD = 5,
    COMMAND_LRL = 6,
    COMMAND_RLR = 7,
};

// Order of the assignable buttons in `buttonIndex` (the order of
// "KeyConfig.ini").
enum ConfigButton : int {
    BUTTON_ATTACK = 0,
    BUTTON_JUMP = 1,
    BUTTON_ACTION = 2,
    BUTTON_MANA_WEAPON_CHANGE = 3,
    BUTTON_MANA_WEAPON_USE = 4,
    BUTTON_PAUSE = 5,
    BUTTON_COUNT = 6,
};

class InputState {
public:
    static constexpr int PAD_BUTTONS = 28;
    static constexpr int HISTORY = 5;
    static constexpr int COMMAND_ROWS = 10;
    static constexpr int MERGE_MS = 30;     // presses closer than this form one direction set
    static constexpr int EXPIRY_MS = 300;   // the history empties after this long without a new set

    int held[KEY_COUNT] = {};
    int pressed[KEY_COUNT] = {};
    int command = 0;
    int buttonIndex[BUTTON_COUNT] = {};
    unsigned buttonMask[PAD_BUTTONS] = {};
    unsigned rawState = 0;
    int previousDirections = 0;
    int currentDirections = 0;
    int nowMs = 0;
    int lastEntryMs = 0;            // 0: history empty
    unsigned previousRawState = 0;
    int history[HISTORY] = {};      // oldest first; history[4] is the newest
    int commandTable[COMMAND_ROWS][HISTORY] = {};

    // Fills the command table and the button masks, then reads "KeyConfig.ini".
    InputState();
    // The same with the default buttons, the file not read: the global's
    // first value, before the game builds it again in its working folder.
    struct Unconfigured {};
    explicit InputState(Unconfigured);

    // The default buttons, then the lines of "KeyConfig.ini". A line that
    // sets nothing, or a button number out of range, is named on standard
    // error by its line number; so is a file that cannot be read or has no
    // button in it (the defaults stay).
    void loadKeyConfig();
    void update();
    void updateCommand();
    int matchCommand() const;
};

extern InputState input;
