// What the modal windows share: they run their own clear, draw and flip loop
// inside one frame of the main loop, over a picture of the frame last shown.
//
// On Escape or a closed window a modal loop only asks for the program's end
// (sysRequestQuit): it drops its capture and returns without drawing,
// flipping or playing anything more, and the loops around it end at their
// next check. A modal loop that begins while that request stands returns at
// once, before it captures anything.
#pragma once

#include <string>

inline constexpr int SCAN_CODE_ESCAPE = 1;

// The front screen (the frame last shown) copied into a new 640 x 480 image.
int captureShownScreen();

// True when a modal loop must not start or go on: the window was closed or
// the program's end was asked for.
bool modalWindowClosed();

// Asks for the program's end and deletes the capture (set to -1).
void quitFromModal(int& capture);

// The framed blue box of the question and notice windows, (40, 40)-(600, 200),
// with its four lines in white and the "↓" mark, over the capture. Draws and
// flips one frame.
void drawNoticeFrame(int capture, const std::string* lines, int lineCount);

// Shows drawNoticeFrame until Down is pressed. False when the loop ended on
// Escape or a closed window (the quit was then requested and the capture
// deleted).
bool showNoticeUntilDown(int& capture, const std::string* lines, int lineCount);
