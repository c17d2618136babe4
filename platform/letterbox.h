// Where the 640 x 480 picture goes in the window's output.
#pragma once

namespace platform {

// The game's picture, in its own pixels.
inline constexpr int PICTURE_W = 640;
inline constexpr int PICTURE_H = 480;

struct Letterbox {
    int x = 0, y = 0, w = 0, h = 0;  // the picture's rectangle in output pixels
    // The picture is first enlarged by this whole multiple with hard pixel
    // edges, and that is smoothed down to the rectangle: every pixel keeps
    // its width, and an edge blurs by at most one output pixel. 1 when the
    // rectangle is no larger than the picture.
    int multiple = 1;
};

// The largest 4:3 rectangle that fits in an output of the given size (the
// size the window really has, not the desktop's), centred, black outside.
// An output without pixels gets an empty rectangle.
Letterbox letterbox(int outputW, int outputH);

}  // namespace platform
