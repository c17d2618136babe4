// Reading a boss's drawing back: the boss alone drawn over black with the
// camera on its centre, and the pixel there.
#pragma once

#include <cstdint>

#include "enemies/enemy.h"
#include "engine/draw.h"
#include "platform/headless.h"
#include "stage/tests/draw_fixture.h"

inline uint32_t pixelAtCentre(ENEMY& e, int dx = 0, int dy = 0) {
    cameraX = e.centerX() - 320;
    cameraY = e.centerY() - 240;
    fillScreen(0, 0, 0);
    e.draw();
    return headless::backPixel(320 + dx, 240 + dy);
}

// A square picture of `size` pixels, its left half `left`, its right half
// `right` (platform colours): a drawing shows which way it was turned.
inline int halvesPicture(int size, unsigned left, unsigned right) {
    const int picture = gfxMakeImage(size, size);
    gfxSetDrawTarget(picture);
    gfxDrawBox(0, 0, size, size, right, 1);
    gfxDrawBox(0, 0, size / 2, size, left, 1);
    gfxSetDrawTarget(GFX_SCREEN_BACK);
    return picture;
}
