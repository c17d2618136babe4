// The field map: the stage-select screen shown between stages. The player
// moves a small character over a grid of cells, one per stage, and enters an
// open cell with Attack; a cleared stage comes back here to be booked (best
// times, first-time rewards, neighbours revealed) and saved. The main loop
// reads the mode to know whether the map, a stage start or a stage runs.
//
// All progress lives in the player record; the map keeps only screen state.
#pragma once

#include <string>

#include "stage/messenger.h"

class deer;

enum FieldMapMode : int {
    FM_MODE_IN_STAGE = -1,
    FM_MODE_STAGE_CHOSEN = 0,
    FM_MODE_MAP = 1,
};

enum FieldMapState : int {
    FM_CURSOR = 0,
    FM_AFTER_CLEAR = 1,  // back from a stage (or the opening); booked after 50 frames
    FM_REVEAL = 2,       // newly revealed cells blink for 50 frames
    FM_ZOOM = 3,         // zoom into the chosen cell, 30 frames
    FM_SKILL_PAGE = 4,
    FM_WEAPON_PAGE = 5,
};

enum : int {
    FM_OPENING_STAGE = 200,
    FM_ZOOM_FRAMES = 30,
    FM_BOOKING_DELAY = 50,   // the booking runs on the frame after this many
    FM_REVEAL_FRAMES = 50,
    FM_MOVE_FRAMES = 10,     // the cursor slide; no move while it runs
    FM_BLINK_WRAP = 64,
    FM_REFUSAL_LINES = 4,
    FM_TEXT_ROWS = 35,
    FM_SAVE_NOTICE_FRAMES = 120,  // how long a failed autosave is shown
};

// Where the map stands: 8 x 8 cells at (15, 45), or 9 x 9 at (5, 25) once
// stage 77 is cleared.
struct FieldMapLayout {
    int cells, x0, y0;
};
FieldMapLayout fieldMapLayout(const deer& player);

// The entry condition of a stage id, when it has one: every prerequisite must
// be cleared (state 2 or 4), or great (state 4) where `great` is set. A cell
// still revealing (state 3) has not been cleared.
struct EntryCondition {
    struct Need {
        int id;
        bool great;
    };
    int id;
    Need needs[2];
    int needCount;
    const char* lines[FM_REFUSAL_LINES];  // nullptr: no text, only the error sound
};

// The row of `id`, or nullptr when the id may always be entered.
const EntryCondition* entryConditionOf(int id);

// Whether cell `id` counts as cleared (2 or 4) or as great (4).
bool cellCleared(const deer& player, int id);
bool cellGreat(const deer& player, int id);

class FieldMap {
public:
    int state = FM_CURSOR;
    int stageToStart = 0;
    int upHeldFrames = 0;
    int downHeldFrames = 0;
    int menuCursor = 0;
    int menuScroll = 0;
    int zoomCapture = -1;
    int cursorDirection = 3;  // of the last move: 0 left, 1 up, 2 right, 3 down
    int moveTimer = 0;
    int blinkCounter = 0;
    int stateTimer = 0;
    int mode = FM_MODE_MAP;
    int saveNoticeFrames = 0;  // frames left of the line that an autosave failed
    Messenger refusalBox;  // the refusal texts, shown modally off-screen
    // The texts of the cell under the cursor, refreshed every frame.
    std::string panelTitle;
    std::string panelDay;
    std::string panelGoal1;
    std::string panelGoal2;
    // Menu texts: name, description, command of each skill; name,
    // description, cost line and two technique lines of each mana weapon.
    using SkillTextTable = std::string[3][FM_TEXT_ROWS];
    using WeaponTextTable = std::string[5][FM_TEXT_ROWS];
    SkillTextTable skillText;
    WeaponTextTable deerWeaponText;
    WeaponTextTable mariWeaponText;
    WeaponTextTable senseiWeaponText;
    // The four frames of the map character; the deer hero's until the first
    // update (the pause menu may draw the map before one).
    const int* mapCharaFrames;

    FieldMap();

    void activate() { mode = FM_MODE_MAP; }
    int getMode() const { return mode; }
    void setMode(int m) { mode = m; }
    void setState(int s) { state = s; }

    // One frame of the map; always 1.
    int update(deer& player);
    void draw(deer& player);

    // The line that an autosave could not be written. It outlives the map:
    // the save before a stage is followed by the zoom and the stage, so the
    // main loop counts its frames and draws it over whatever is shown.
    void countDownSaveNotice();
    void drawSaveNotice() const;

    // 1 when the stage of cell (column, row) may be entered.
    int canEnter(int column, int row, const deer& player) const;
    // Whether the character of the cursor cell can use the skill.
    bool skillUsable(int skill, const deer& player) const;

private:
    // The states' steps, run by update.
    void updateCursor(deer& player);
    void updateSkillPage(deer& player);
    void updateWeaponMenu(deer& player);
    void afterClear(deer& player);
    void revealStep(deer& player);
    void zoomStep(deer& player);

    void drawSkillPage(deer& player);
    void drawWeaponMenu(deer& player);
    void drawDeerWeaponPage(deer& player);
    void drawMariWeaponPage(deer& player);
    void drawSenseiWeaponPage(deer& player);

    // The refusal text of the cursor cell in a modal box (nothing for a cell
    // without one).
    void showRefusal(deer& player);
    // The playable character of the cursor cell.
    int characterForCell(const deer& player) const;
    void updateHeldCounters();
    // One step of the open page with `entries` rows; Attack runs `attack`.
    void stepPage(deer& player, int entries, void (FieldMap::*attack)(deer&));
    void toggleSkill(deer& player);
    void toggleWeapon(deer& player);
    void descriptionBoxOffset(int& dx, int& dy) const;
    void drawWeaponPage(deer& player, int character, const WeaponTextTable& text);
    void refreshPanel(const deer& player);
    void startZoom(int stageId);
    // Sets the neighbours of the cursor cell that its clear reveals and that
    // are hidden to 3; true when any was.
    bool revealAroundCursor(deer& player) const;
    void autosave(deer& player);
};

extern FieldMap fieldMap;
