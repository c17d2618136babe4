// Shared helpers of the stage drawing tests: a headless screen, solid test
// pictures put into the global image tables, and pixel read-back.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/draw.h"
#include "engine/frame_counter.h"
#include "engine/settings.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "units/tests/units_fixture.h"

// A w x h picture filled with one colour.
inline int solidImage(int w, int h, int r, int g, int b) {
    const int image = gfxMakeImage(w, h);
    gfxSetDrawTarget(image);
    gfxDrawBox(0, 0, w, h, gfxGetColor(r, g, b), 1);
    gfxSetDrawTarget(GFX_SCREEN_BACK);
    return image;
}

inline uint32_t rgbOf(int r, int g, int b) {
    return static_cast<uint32_t>(r) << 16 | static_cast<uint32_t>(g) << 8 | static_cast<uint32_t>(b);
}

// Fills the back screen with one colour, so that boxes drawn in black and
// pictures drawn opaque show against it.
inline void fillScreen(int r, int g, int b) { gfxDrawBox(0, 0, 640, 480, gfxGetColor(r, g, b), 1); }

// The brightest red, green or blue channel inside a screen rectangle.
inline int brightestIn(int x1, int y1, int x2, int y2) {
    const std::vector<uint32_t> screen = headless::backPixels();
    int best = 0;
    for (int y = y1; y < y2; ++y) {
        for (int x = x1; x < x2; ++x) {
            const uint32_t p = screen[static_cast<size_t>(y * 640 + x)];
            best = std::max({best, red(p), green(p), blue(p)});
        }
    }
    return best;
}

// The number of pixels inside a rectangle that are not black.
inline int litPixelsIn(int x1, int y1, int x2, int y2) {
    const std::vector<uint32_t> screen = headless::backPixels();
    int n = 0;
    for (int y = y1; y < y2; ++y) {
        for (int x = x1; x < x2; ++x) n += screen[static_cast<size_t>(y * 640 + x)] != 0 ? 1 : 0;
    }
    return n;
}

// A headless screen whose global settings and frame counter are put back
// after each test; tests reset the image handles they set themselves.
class DrawTest : public HeadlessScreen {
protected:
    void TearDown() override {
        settings.timeView = 0;
        frameCounter = 0;
        gfxSetBright(255, 255, 255);
        HeadlessScreen::TearDown();
    }
};
