// The status bar drawn at the bottom of the screen while a stage is played.
#pragma once

class deer;
class STAGE;

class Hud {
public:
    int noFrameSkip = 0;   // never set; the frame-skip test does not depend on it
    int blinkCounter = 0;  // 0..60, times the blinking of the gauges

    void draw(const deer& player, const STAGE& stage);
};

extern Hud hud;
