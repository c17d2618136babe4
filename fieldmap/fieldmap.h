// The field map: the stage-select screen shown between stages. The main loop
// reads its mode to know whether the map, a stage start or a stage runs.
#pragma once

class deer;

enum FieldMapMode : int {
    FM_MODE_IN_STAGE = -1,
    FM_MODE_STAGE_CHOSEN = 0,
    FM_MODE_MAP = 1,
};

enum FieldMapState : int {
    FM_CURSOR = 0,
    FM_AFTER_CLEAR = 1,
    FM_REVEAL = 2,
    FM_ZOOM = 3,
    FM_SKILL_PAGE = 4,
    FM_WEAPON_PAGE = 5,
};

class FieldMap {
public:
    int state = FM_CURSOR;
    int stageToStart = 0;
    int upHeldFrames = 0;
    int downHeldFrames = 0;
    int menuCursor = 0;
    int menuScroll = 0;
    int zoomCapture = -1;
    int cursorDirection = 3;
    int moveTimer = 0;
    int blinkCounter = 0;
    int stateTimer = 0;
    int mode = FM_MODE_MAP;

    FieldMap() = default;

    void activate() { mode = FM_MODE_MAP; }
    int getMode() const { return mode; }
    void setMode(int m) { mode = m; }
    void setState(int s) { state = s; }

    // One frame of the map; always 1.
    int update(deer& player);
    void draw(deer& player);
};

extern FieldMap fieldMap;
