#include "platform/letterbox.h"

#include <algorithm>
#include <cstdint>

namespace platform {

Letterbox letterbox(int outputW, int outputH)
{
    if (outputW <= 0 || outputH <= 0) return {};
    // In whole numbers, so that a rectangle that fills a side fills it to
    // the last pixel.
    int w = outputW, h = outputH;
    if (int64_t(outputW) * PICTURE_H > int64_t(outputH) * PICTURE_W)
        w = int(int64_t(outputH) * PICTURE_W / PICTURE_H);
    else
        h = int(int64_t(outputW) * PICTURE_H / PICTURE_W);
    // Enlarging past the rectangle and smoothing down blurs an edge over less
    // than a pixel; smoothing up from a smaller multiple would blur it over
    // more.
    const int multiple =
        std::max({1, (w + PICTURE_W - 1) / PICTURE_W, (h + PICTURE_H - 1) / PICTURE_H});
    return {(outputW - w) / 2, (outputH - h) / 2, w, h, multiple};
}

}  // namespace platform
