/*
 * Helpers shared by the modal windows: a snapshot of the last shown frame to draw under them, the
 * one quit path, and a four-line notice loop that waits for Down.
 */
#include "stage/modal.h"

#include "engine/draw.h"
#include "engine/input.h"
#include "platform/platform.h"

namespace {

constexpr int SCREEN_W = 640;
constexpr int SCREEN_H = 480;

}  // namespace

int captureShownScreen() {
    const int capture = gfxMakeImage(SCREEN_W, SCREEN_H);
    // The capture reads the front buffer, the frame now on screen; drawing then returns to the
    // back buffer so the modal loop's clear and flip work as in the main loop.
    gfxSetDrawTarget(GFX_SCREEN_FRONT);
    gfxCaptureScreen(0, 0, SCREEN_W, SCREEN_H, capture, 1);
    gfxSetDrawTarget(GFX_SCREEN_BACK);
    return capture;
}

bool modalWindowClosed() { return sysPumpMessages() != 0; }

void quitFromModal(int& capture) {
    sysRequestQuit();
    gfxDeleteImage(capture);
    capture = -1;
}

void drawNoticeFrame(int capture, const std::string* lines, int lineCount) {
    const unsigned white = gfxGetColor(255, 255, 255);
    gfxClear();
    gfxDrawImage(0, 0, capture, 0);
    drawWindowBox(40, 40, 600, 200, gfxGetColor(100, 100, 255), 190);
    for (int i = 0; i < lineCount; ++i) fntDrawFormatted(60, 50 + 40 * i, white, "%s", lines[i].c_str());
    fntDrawFormatted(570, 170, white, "%s", "↓");
    gfxFlip();
}

bool showNoticeUntilDown(int& capture, const std::string* lines, int lineCount) {
    for (;;) {
        // The quit check comes before input.update, so a closed window or Escape ends the loop
        // without reading keys or drawing again.
        if (modalWindowClosed() || inpCheckKey(SCAN_CODE_ESCAPE)) {
            quitFromModal(capture);
            return false;
        }
        input.update();
        if (input.pressed[KEY_DOWN]) return true;
        drawNoticeFrame(capture, lines, lineCount);
    }
}
