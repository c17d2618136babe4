/*
 * Keeps ten position and frame samples, newest at index 0. record pushes a new sample on every
 * n-th tick and sets how many samples count as shown, and draw paints those many blue-tinted at
 * the given alpha.
 */
#include "units/czanzou.h"

#include <algorithm>

#include "platform/platform.h"
#include "engine/draw.h"

Czanzou::Czanzou() : count(0), sampleX{}, sampleY{}, sampleFacing{}, sampleImage{} {}

int Czanzou::record(int every, int t, int max, int x, int y, int image, int facing) {
    // A step below 1 counts as 1, which also keeps t % every from dividing by zero.
    if (every < 1) every = 1;
    max = std::clamp(max, 0, SAMPLES);
    if (t % every == 0) {
        // Shifting toward the end drops the oldest sample at index SAMPLES - 1.
        for (int i = SAMPLES - 1; i > 0; --i) {
            sampleX[i] = sampleX[i - 1];
            sampleY[i] = sampleY[i - 1];
            sampleFacing[i] = sampleFacing[i - 1];
            sampleImage[i] = sampleImage[i - 1];
        }
        sampleX[0] = x;
        sampleY[0] = y;
        sampleFacing[0] = facing;
        sampleImage[0] = image;
    }
    int taken = t / every;
    // count follows the ticks taken but stops at max. For example, every 3, t 7 and max 5 give 2.
    count = std::clamp(taken, 0, max);
    return taken;
}

void Czanzou::draw(int alpha) {
    if (count < 1) return;
    gfxSetBright(100, 100, 255);
    for (int i = 0; i < count && i < SAMPLES; ++i) {
        drawCameraAlpha(sampleX[i], sampleY[i], sampleFacing[i], sampleImage[i], alpha);
    }
    // Restores full brightness so that later drawing is not tinted.
    gfxSetBright(255, 255, 255);
}
