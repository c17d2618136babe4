#include "platform/letterbox.h"

#include <algorithm>

namespace platform {

Letterbox letterbox(int outputW, int outputH)
{
    if (outputW <= 0 || outputH <= 0) return {};
    double scale = std::min(double(outputW) / PICTURE_W, double(outputH) / PICTURE_H);
    const bool nearest = scale >= 1.0;
    if (nearest) scale = double(int(scale));
    const int w = int(PICTURE_W * scale), h = int(PICTURE_H * scale);
    return {(outputW - w) / 2, (outputH - h) / 2, w, h, nearest};
}

}  // namespace platform
