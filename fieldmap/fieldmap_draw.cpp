// The field-map screen: the zoom into a chosen cell, or the drifting
// background, the framed map with its cells, the map character, the skill or
// weapon column, the stars, the panel of the cursor cell and the wipe after a
// return. Reads the map and the player record, changes nothing.
#include <cmath>
#include <cstring>

#include "engine/draw.h"
#include "engine/frame_counter.h"
#include "engine/resources.h"
#include "fieldmap/fieldmap.h"
#include "platform/platform.h"
#include "player/deer.h"
#include "player/savefile.h"

FieldMapLayout fieldMapLayout(const deer& player) {
    const int big = cellCleared(player, 77) ? 1 : 0;
    return {8 + big, 15 - 10 * big, 45 - 20 * big};
}

namespace {

unsigned white() { return gfxGetColor(255, 255, 255); }

// Minutes, seconds and hundredths of a time in frames, at 60 a second.
void drawTime(int x, int y, const char* label, int frames) {
    fntDrawFormattedWith(x, y, white(), fontHandle10, "%s:%02d:%02d:%02d", label, frames / 3600,
                         frames % 3600 / 60, frames % 60 * 100 / 60);
}

}  // namespace

void FieldMap::draw(deer& player) {
    const FieldMapLayout layout = fieldMapLayout(player);
    const int n = layout.cells, x0 = layout.x0, y0 = layout.y0;
    const int column = player.mapColumn, row = player.mapRow;
    const int t = stateTimer;

    if (state == FM_ZOOM) {
        // The captured screen grows by 1 + 2k about the chosen cell's centre
        // while it darkens to black.
        const double k = std::pow(1.03, t) - 1.0;
        const int cx = x0 + 50 * column + 25, cy = y0 + 50 * row + 25;
        const int b = static_cast<int>(255.0 - t / 30.0 * 255.0);
        gfxSetBright(b, b, b);
        gfxDrawImageStretched(2 * static_cast<int>(-cx * k), 2 * static_cast<int>(-cy * k),
                              640 + 2 * static_cast<int>((640 - cx) * k), 480 + 2 * static_cast<int>((480 - cy) * k),
                              zoomCapture, 0);
        gfxSetBright(255, 255, 255);
        return;
    }
    if (mode == FM_MODE_STAGE_CHOSEN) return;

    // Background tiles drifting one pixel a frame, by the last character played.
    const int m = frameCounter % 50;
    for (int i = 0; i < 14; ++i) {
        for (int j = 0; j < 11; ++j) {
            switch (player.getCharacter()) {
            case CHARACTER_DEER:
                gfxDrawImage(50 * i + m - 50, 50 * j + m - 50, imgFieldback[0], 0);
                break;
            case CHARACTER_MARI:
                gfxDrawImage(50 * i + m - 50, 50 * j - m, imgFieldback[1], 0);
                break;
            default:
                gfxDrawImage(50 * i - m, 50 * j + m - 50, imgFieldback[2], 0);
                break;
            }
        }
    }

    const int size = 50 * n;
    gfxDrawBox(x0 - 1, y0 - 1, x0 + size + 1, y0 + size + 1, white(), 0);
    gfxDrawBox(x0 - 2, y0 - 2, x0 + size + 2, y0 + size + 2, gfxGetColor(150, 150, 150), 0);
    gfxDrawBox(x0 - 3, y0 - 3, x0 + size + 3, y0 + size + 3, gfxGetColor(150, 150, 150), 0);
    gfxDrawImageRect(x0, y0, 0, 0, size, size, imgFieldmap, 0, 0);

    for (int c = 0; c < n; ++c) {
        for (int r = 0; r < n; ++r) {
            const int x = x0 + 50 * c, y = y0 + 50 * r;
            switch (player.getCellState(c, r)) {
            case CELL_REVEALING:
                if (t % 8 < 4) gfxSetBright(50, 50, 50);
                gfxDrawImage(x, y, imgFieldblack, 1);
                gfxSetBright(255, 255, 255);
                break;
            case CELL_HIDDEN:
                drawImageAlpha(x, y, 1, imgFieldblack, 150);
                break;
            case CELL_OPEN:
                drawImageAlpha(x, y, 1, imgFieldblack, 50);
                break;
            case CELL_CLEARED:
                gfxDrawImage(x, y, imgGreat[2], 1);
                break;
            case CELL_GREAT: {
                // A short sparkle once every 30 counts.
                const int b = blinkCounter % 30;
                gfxDrawImage(x, y, (b < 2 || (b >= 4 && b < 6)) ? imgGreat[1] : imgGreat[0], 1);
                break;
            }
            default:
                break;
            }
        }
    }

    // The map character, slid back towards the cell it came from.
    int cx = x0 + 50 * column + 10, cy = y0 + 50 * row + 10;
    if (moveTimer > 0) {
        const int shift = 5 * moveTimer;
        switch (cursorDirection) {
        case 0: cx += shift; break;
        case 1: cy += shift; break;
        case 2: cx -= shift; break;
        case 3: cy -= shift; break;
        default: break;
        }
    }
    gfxDrawImage(cx, cy, mapCharaFrames[blinkCounter % 16 / 4], 1);

    drawSkillPage(player);

    gfxSetBlendMode(1, 140);
    gfxDrawBox(13, 3, 80, 20, gfxGetColor(0, 0, 0), 1);
    gfxSetBlendMode(0, 255);
    fntDrawFormattedWith(15, 5, white(), fontHandle13, "☆：%d", player.getStars());

    if (state == FM_CURSOR) {
        const unsigned green = gfxGetColor(0, 100, 0);
        drawWindowBox(440, 357, 630, 387, green, 190);
        fntDrawFormattedWith(445, 365, white(), fontHandle13, "%s", panelTitle.c_str());
        drawWindowBox(440, 390, 630, 470, green, 190);
        fntDrawFormattedWith(445, 400, white(), fontHandle10, "%s", panelDay.c_str());
        fntDrawFormattedWith(445, 417, white(), fontHandle10, "C:%s", panelGoal1.c_str());
        fntDrawFormattedWith(445, 434, white(), fontHandle10, "G:%s", panelGoal2.c_str());
        const int id = 10 * column + row;
        const int cell = player.getCellState(column, row);
        if (cell == CELL_CLEARED || cell == CELL_GREAT) drawTime(445, 451, "CTime", player.clearTime[id]);
        if (cell == CELL_GREAT) drawTime(535, 451, "GTime", player.greatTime[id]);
    }

    if (state == FM_AFTER_CLEAR) {
        // 80-px squares numbered from the bottom-right corner leftwards, then
        // row by row upwards; the black cover lifts from the top-left.
        for (int sq = 70 - t; sq >= 0; --sq) {
            const int u = 70 - t - sq;
            if (u < 10) gfxSetBlendMode(1, 25 * u);
            const int x = (7 - sq % 8) * 80, y = (7 - sq / 8) * 80;
            gfxDrawBox(x, y, x + 80, y + 80, gfxGetColor(0, 0, 0), 1);
            gfxSetBlendMode(0, 0);
        }
    }
}

void FieldMap::drawSaveNotice() const {
    if (saveNoticeFrames <= 0) return;
    // In the style of the map's panel, in the middle of the screen.
    const int w = fntTextWidthDefault(SAVE_FAILED_TEXT, static_cast<int>(std::strlen(SAVE_FAILED_TEXT)));
    drawWindowBox(308 - w / 2, 222, 332 + w / 2, 258, gfxGetColor(0, 100, 0), 190);
    fntDrawFormatted(320 - w / 2, 232, white(), "%s", SAVE_FAILED_TEXT);
}
