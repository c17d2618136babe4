// Where the 640 x 480 picture goes in the window's output.
#pragma once

namespace platform {

// The game's picture, in its own pixels.
inline constexpr int PICTURE_W = 640;
inline constexpr int PICTURE_H = 480;

struct Letterbox {
    int x = 0, y = 0, w = 0, h = 0;  // the picture's rectangle in output pixels
    bool nearest = false;            // whole-multiple scaling: no smoothing
};

// The picture kept whole at 4:3 and centred in an output of the given size
// (the size the window really has, not the desktop's): the largest whole
// multiple that fits, else (an output smaller than the picture) scaled down
// smoothly. An output without pixels gets an empty rectangle.
Letterbox letterbox(int outputW, int outputH);

}  // namespace platform
