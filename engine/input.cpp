/*
 * Builds and drives the global InputState. The constructor fills the direction-command table and
 * the button masks. loadKeyConfig maps the six assignable buttons to pad buttons, keeping every
 * buttonIndex within 0 to PAD_BUTTONS - 1 because update indexes buttonMask with it. Once per
 * frame, update turns the pad state into held and pressed flags per logical key, then calls
 * updateCommand. That keeps a five-entry history of direction sets, which matchCommand compares
 * against the table.
 */
#include "engine/input.h"

#include <string>

#include "platform/platform.h"
#include "platform/report.h"
#include "engine/config_line.h"

// Built again, with the key configuration, before the game starts.
InputState input{InputState::Unconfigured{}};

namespace {

// Short aliases so the table rows read as direction sequences.
constexpr int D = PAD_DOWN, L = PAD_LEFT, R = PAD_RIGHT, U = PAD_UP;

// Direction sequences, newest press first; -1 ends a row, a row starting
// with -1 ends the table.
constexpr int COMMANDS[][InputState::HISTORY] = {
    {R, R, -1},     // RR
    {L, L, -1},     // LL
    {D, D, -1},     // DD
    {U, U, -1},     // UU
    {D, U, D, -1},  // DUD
    {D, D, D, -1},  // DDD
    {L, R, L, -1},  // LRL
    {R, L, R, -1},  // RLR
    {-1},
};

constexpr const char* KEY_CONFIG_FILE = "KeyConfig.ini";

struct ButtonName {
    const char* key;
    int defaultButton;
};
// Must follow the ConfigButton order, since buttonIndex[n] and BUTTON_KEYS[n] are indexed by it.
constexpr ButtonName BUTTON_NAMES[BUTTON_COUNT] = {
    {"Attack", 0}, {"Jump", 1}, {"Action", 2}, {"ManaWeaponChange", 3}, {"ManaWeaponUse", 4}, {"Pause", 5},
};

// Which logical key each assignable button drives.
constexpr InputKey BUTTON_KEYS[BUTTON_COUNT] = {
    KEY_ATTACK, KEY_JUMP, KEY_ACTION, KEY_MANA_WEAPON_CHANGE, KEY_MANA_WEAPON_USE, KEY_PAUSE,
};

}  // namespace

// Delegates first, so the table and masks exist before the file is read.
InputState::InputState() : InputState(Unconfigured{})
{
    loadKeyConfig();
}

InputState::InputState(Unconfigured)
{
    static_assert(sizeof COMMANDS / sizeof COMMANDS[0] <= COMMAND_ROWS);
    // Every cell is -1 first; because the copy below stops at each row's -1, the cells after it
    // stay -1 too.
    for (int row = 0; row < COMMAND_ROWS; ++row)
        for (int i = 0; i < HISTORY; ++i) commandTable[row][i] = -1;
    for (size_t row = 0; row < sizeof COMMANDS / sizeof COMMANDS[0]; ++row)
        for (int i = 0; i < HISTORY; ++i) {
            commandTable[row][i] = COMMANDS[row][i];
            if (COMMANDS[row][i] == -1) break;
        }
    for (int i = 0; i < PAD_BUTTONS; ++i) buttonMask[i] = padButton(i);
    for (int n = 0; n < BUTTON_COUNT; ++n) buttonIndex[n] = BUTTON_NAMES[n].defaultButton;
}

void InputState::loadKeyConfig()
{
    // Resetting here means a second call keeps nothing from the previous file.
    for (int n = 0; n < BUTTON_COUNT; ++n) buttonIndex[n] = BUTTON_NAMES[n].defaultButton;

    // The file is only read, never written: nothing of it needs keeping.
    int setOnLine[BUTTON_COUNT] = {};
    // setOnLine keeps the last line that set each button (0 if none), for the range message below.
    const ConfigFile file = readConfigFile(KEY_CONFIG_FILE);
    // The first key that matches claims the line. parseConfigLine writes only on a match, so a
    // later line for the same key overrides an earlier one.
    const std::string why = takeConfigLines(KEY_CONFIG_FILE, file, "no button in it", [&](const ConfigLine& line) {
        for (int n = 0; n < BUTTON_COUNT; ++n)
            if (parseConfigLine(line.text.c_str(), BUTTON_NAMES[n].key, buttonIndex[n])) {
                setOnLine[n] = line.number;
                return true;
            }
        return false;
    });
    if (!why.empty())
        platform::reportProblem(std::string(KEY_CONFIG_FILE) + " could not be loaded (" + why +
                                "); using the default buttons");

    for (int n = 0; n < BUTTON_COUNT; ++n) {
        const ButtonName& b = BUTTON_NAMES[n];
        if (buttonIndex[n] >= 0 && buttonIndex[n] < PAD_BUTTONS) continue;
        platform::reportProblem(std::string(KEY_CONFIG_FILE) + " line " + std::to_string(setOnLine[n]) + ": " + b.key +
                                ":" + std::to_string(buttonIndex[n]) + " is not a button (0 to " +
                                std::to_string(PAD_BUTTONS - 1) + "); " + b.key + " stays on button " +
                                std::to_string(b.defaultButton));
        buttonIndex[n] = b.defaultButton;
    }
}

void InputState::update()
{
    rawState = inpGetPadState(0x1001);

    auto set = [this](int key, bool down) {
        if (down) {
            // pressed is 1 only on the frame a key goes down: held for three frames gives 1, 0, 0.
            pressed[key] = held[key] == 0 ? 1 : 0;
            held[key] = 1;
        } else {
            pressed[key] = 0;
            held[key] = 0;
        }
    };
    set(KEY_UP, rawState & PAD_UP);
    set(KEY_DOWN, rawState & PAD_DOWN);
    set(KEY_RIGHT, rawState & PAD_RIGHT);
    set(KEY_LEFT, rawState & PAD_LEFT);
    // Each assignable key reads the mask of the pad button chosen in the key configuration.
    for (int n = 0; n < BUTTON_COUNT; ++n) set(BUTTON_KEYS[n], rawState & buttonMask[buttonIndex[n]]);

    updateCommand();
}

void InputState::updateCommand()
{
    command = COMMAND_NONE;
    nowMs = timNowMs();
    currentDirections = static_cast<int>(rawState & 15u);
    previousDirections = static_cast<int>(previousRawState & 15u);

    // Only a change to a nonzero set counts, so holding a direction, or releasing every direction,
    // adds nothing.
    if (currentDirections != previousDirections && currentDirections != 0) {
        // A set within MERGE_MS of the last entry is ORed into it without a new match. Right then
        // down 20 ms apart become one diagonal entry. lastEntryMs is not moved, so the window
        // counts from the entry's first press.
        if (nowMs - lastEntryMs < MERGE_MS) {
            history[HISTORY - 1] |= currentDirections;
        } else {
            // Shifting left drops the oldest entry.
            for (int i = 0; i < HISTORY - 1; ++i) history[i] = history[i + 1];
            history[HISTORY - 1] = currentDirections;
            lastEntryMs = nowMs;
            command = matchCommand();
        }
    }
    // Cleared EXPIRY_MS after the last new entry; lastEntryMs 0 marks the history as empty.
    if (lastEntryMs != 0 && nowMs - lastEntryMs > EXPIRY_MS) {
        for (int& h : history) h = 0;
        lastEntryMs = 0;
    }
    // Saved last, so the next frame compares against this frame's directions.
    previousRawState = rawState;
}

int InputState::matchCommand() const
{
    int best = COMMAND_NONE;
    int bestLength = 0;
    // Rows are compared from the newest entry backwards, and entries must equal the row's set
    // exactly. After D, D, D both DD (row 2) and DDD (row 5) match fully; the longer one wins, so
    // 5 is returned. On a tie the earlier row is kept.
    for (int row = 0; row < COMMAND_ROWS && commandTable[row][0] != -1; ++row) {
        int length = 0;
        while (length < HISTORY && commandTable[row][length] != -1) ++length;
        int matched = 0;
        while (matched < length && commandTable[row][matched] == history[HISTORY - 1 - matched]) ++matched;
        if (matched == length && length > bestLength) {
            best = row;
            bestLength = length;
        }
    }
    return best;
}
