#include "fieldmap/fieldmap.h"

#include "engine/input.h"
#include "engine/resources.h"
#include "engine/settings.h"
#include "platform/platform.h"
#include "player/deer.h"
#include "stage/stage.h"
#include "stage/stage_info.h"
#include "stage/texts.h"

FieldMap fieldMap;

namespace {

constexpr int OPENING_SEEN = 0;  // progressFlags entry

int cursorCell(const deer& player) { return 10 * player.mapColumn + player.mapRow; }

// A cell next to the cursor cell, and whether a clear there reveals it.
struct Neighbour {
    int column, row;
    bool revealedByClear;
};

// The cells a clear of (column, row) may reveal and the reveal step then
// opens: the four grid neighbours, and from (7, 7) the first cells of the
// ninth column and row. A clear reveals left and up always, down and right
// only within the 8 x 8 grid (down also from (8, 7)) and not across the walls
// the map picture draws; the reveal step opens every revealing one, walls or
// not.
int revealNeighbours(int column, int row, Neighbour out[6]) {
    const bool downWall = (column == 5 && row == 4) || (column == 6 && row == 4) || (column == 6 && row == 5) ||
                          (column == 7 && row == 4) || (column == 7 && row == 6);
    const bool rightWall = (column == 4 && row == 5) || (column == 4 && row == 6) || (column == 5 && row == 7) ||
                           (column == 5 && row == 6);
    int n = 0;
    out[n++] = {column - 1, row, true};
    out[n++] = {column, row - 1, true};
    out[n++] = {column, row + 1, (row < 7 || (column == 8 && row == 7)) && !downWall};
    out[n++] = {column + 1, row, column < 7 && !rightWall};
    if (column == 7 && row == 7) {
        out[n++] = {8, 0, true};
        out[n++] = {0, 8, true};
    }
    return n;
}

}  // namespace

FieldMap::FieldMap() : mapCharaFrames(imgMapchara) {
    for (int i = 0; i < SKILL_TEXT_COUNT; ++i) skillTexts(i, skillText[0][i], skillText[1][i], skillText[2][i]);
    auto fill = [](WeaponTextTable& t, int count, auto texts) {
        for (int i = 0; i < count; ++i) texts(i, t[0][i], t[1][i], t[2][i], t[3][i], t[4][i]);
    };
    fill(deerWeaponText, DEER_WEAPON_TEXT_COUNT, deerWeaponTexts);
    fill(mariWeaponText, MARI_WEAPON_TEXT_COUNT, mariWeaponTexts);
    fill(senseiWeaponText, SENSEI_WEAPON_TEXT_COUNT, senseiWeaponTexts);
}

int FieldMap::update(deer& player) {
    // Learned hidden techniques replace their placeholder lines.
    for (int i = 0; i < DEER_WEAPON_TEXT_COUNT; ++i)
        techniqueTexts(i, deerWeaponText[0][i], deerWeaponText[1][i], deerWeaponText[2][i], deerWeaponText[3][i],
                       deerWeaponText[4][i], player);
    mapCharaFrames = characterForCell(player) == CHARACTER_MARI     ? imgMarimapchara
                     : characterForCell(player) == CHARACTER_SENSEI ? imgSenseimapchara
                                                                    : imgMapchara;
    refreshPanel(player);

    // Escape ends the game as in the modal windows: the main loop stops at
    // its next check; the rest of this frame still runs.
    if (inpCheckKey(1)) sysRequestQuit();

    switch (state) {
    case FM_CURSOR:
        updateCursor(player);
        break;
    case FM_AFTER_CLEAR:
        afterClear(player);
        break;
    case FM_REVEAL:
        revealStep(player);
        break;
    case FM_ZOOM:
        zoomStep(player);
        break;
    case FM_SKILL_PAGE:
        updateSkillPage(player);
        break;
    case FM_WEAPON_PAGE:
        updateWeaponMenu(player);
        break;
    default:
        break;
    }
    if (moveTimer > 0) --moveTimer;
    return 1;
}

void FieldMap::refreshPanel(const deer& player) {
    const int id = cursorCell(player);
    stageInfo(id, panelTitle, panelDay, panelGoal1, panelGoal2);
    if (canEnter(player.mapColumn, player.mapRow, player) == 0) {
        for (std::string* text : {&panelTitle, &panelDay, &panelGoal1, &panelGoal2}) *text = "?????";
    }
}

int FieldMap::characterForCell(const deer& player) const {
    return ::characterForCell(10 * player.mapColumn + player.mapRow);
}

void FieldMap::updateCursor(deer& player) {
    if (player.progressFlags[OPENING_SEEN] == 0) {
        startZoom(FM_OPENING_STAGE);
        sndPlay(sndStageenter, 1, 1);
        return;
    }

    const int column = player.mapColumn, row = player.mapRow;
    // A move is refused towards a hidden cell and off the grid (-1); the
    // direction turns all the same.
    auto tryMove = [&](int direction, int dc, int dr) {
        cursorDirection = direction;
        if (player.getCellState(column + dc, row + dr) > 0) {
            moveTimer = FM_MOVE_FRAMES;
            sndPlay(sndShika00, 1, 1);
            player.mapColumn = column + dc;
            player.mapRow = row + dr;
        }
    };
    const int* pressed = input.pressed;
    if (pressed[KEY_MANA_WEAPON_CHANGE]) {
        stateTimer = 0;
        state = FM_SKILL_PAGE;
        sndPlay(sndMenuopen, 1, 1);
    } else if (pressed[KEY_ATTACK]) {
        if (panelTitle.empty()) {
            sndPlay(sndError, 1, 1);
        } else if (canEnter(column, row, player) == 0) {
            sndPlay(sndError, 1, 1);
            showRefusal(player);
        } else {
            startZoom(10 * column + row);
            sndPlay(sndStageenter, 1, 1);
            autosave(player);
        }
    } else if (pressed[KEY_UP] && moveTimer == 0) {
        tryMove(1, 0, -1);
    } else if (pressed[KEY_DOWN] && moveTimer == 0) {
        tryMove(3, 0, 1);
    } else if (pressed[KEY_LEFT] && moveTimer == 0) {
        tryMove(0, -1, 0);
    } else if (pressed[KEY_RIGHT] && moveTimer == 0) {
        tryMove(2, 1, 0);
    }
    blinkCounter = blinkCounter >= FM_BLINK_WRAP ? 0 : blinkCounter + 1;
}

void FieldMap::startZoom(int stageId) {
    stageToStart = stageId;
    stateTimer = 0;
    // The picture now on display, which the zoom blows up.
    zoomCapture = gfxMakeImage(640, 480, 0);
    gfxSetDrawTarget(GFX_SCREEN_FRONT);
    gfxCaptureScreen(0, 0, 640, 480, zoomCapture, 1);
    gfxSetDrawTarget(GFX_SCREEN_BACK);
    state = FM_ZOOM;
}

void FieldMap::zoomStep(deer& player) {
    if (++stateTimer < FM_ZOOM_FRAMES) return;
    player.startStage(characterForCell(player));
    player.selectFirstEquippedSlot();
    stateTimer = 0;
    gfxDeleteImage(zoomCapture);
    // The state stays FM_ZOOM until the main loop brings the map back.
    mode = FM_MODE_STAGE_CHOSEN;
}

void FieldMap::afterClear(deer& player) {
    if (player.progressFlags[OPENING_SEEN] == 0) {
        // Back from the opening: nothing to book, reveal or save.
        player.progressFlags[OPENING_SEEN] = 1;
        state = FM_CURSOR;
        return;
    }
    if (++stateTimer <= FM_BOOKING_DELAY) return;
    stateTimer = 0;
    state = FM_CURSOR;

    // The stage or room in which the goal was met is still alive.
    STAGE* stage = currentStage;
    if (stage == nullptr) return;
    const int id = cursorCell(player);
    const int elapsed = stage->elapsedFrames;
    const bool great = stage->greatAchieved == 1;
    if (elapsed < player.clearTime[id]) player.clearTime[id] = elapsed;
    if (great && elapsed < player.greatTime[id]) player.greatTime[id] = elapsed;
    if (player.cellState[id] == CELL_OPEN) {
        player.cellState[id] = CELL_CLEARED;
        stage->giveClearReward(player);
    }
    if (great && player.cellState[id] != CELL_GREAT) {
        player.cellState[id] = CELL_GREAT;
        stage->giveGreatReward(player);
    }
    if (revealAroundCursor(player)) {
        state = FM_REVEAL;
    } else {
        autosave(player);
    }
}

bool FieldMap::revealAroundCursor(deer& player) const {
    Neighbour cells[6];
    const int n = revealNeighbours(player.mapColumn, player.mapRow, cells);
    bool revealed = false;
    for (int i = 0; i < n; ++i) {
        const Neighbour& c = cells[i];
        if (c.revealedByClear && player.getCellState(c.column, c.row) == CELL_HIDDEN) {
            player.cellState[10 * c.column + c.row] = CELL_REVEALING;
            revealed = true;
        }
    }
    return revealed;
}

void FieldMap::revealStep(deer& player) {
    if (stateTimer == 0 || stateTimer == 20) sndPlay(sndStageopen, 1, 1);
    if (++stateTimer < FM_REVEAL_FRAMES) return;
    Neighbour cells[6];
    const int n = revealNeighbours(player.mapColumn, player.mapRow, cells);
    for (int i = 0; i < n; ++i) {
        const Neighbour& c = cells[i];
        if (player.getCellState(c.column, c.row) == CELL_REVEALING) player.cellState[10 * c.column + c.row] = CELL_OPEN;
    }
    stateTimer = 0;
    state = FM_CURSOR;
    autosave(player);
}

void FieldMap::autosave(deer& player) {
    if (settings.autoSave != 1 || player.save() == 0) return;
    // Play goes on; the player hears and reads that the progress is not kept.
    sndPlay(sndError, 1, 1);
    saveNoticeFrames = FM_SAVE_NOTICE_FRAMES;
}

void FieldMap::countDownSaveNotice() {
    if (saveNoticeFrames > 0) --saveNoticeFrames;
}

void FieldMap::showRefusal(deer& player) {
    const EntryCondition* condition = entryConditionOf(cursorCell(player));
    if (condition == nullptr || condition->lines[0] == nullptr) return;
    const char* const* lines = condition->lines;
    refusalBox.init(-10000, -10000, 0, lines[0], lines[1], lines[2], lines[3]);
    refusalBox.activate(player);
}
