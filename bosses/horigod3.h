// horigod3, the last boss of the other world: a floating figure that drifts
// and decides every 31 frames among eight attacks, narrows by a pixel and
// darkens with each decision until the eighth brings its ultimate, and
// changes phase twice, starting a rain of light and then of dark drops.
#pragma once

#include "enemies/enemy.h"

// width: the decision countdown (200 down to 193); aux: the phase (0, 1 and
// 3 while a change runs, 2 and 4 after them); aiA, aiB: the drift factors,
// the charge's velocity, the ultimate's bounce; animCounter: the rain's clock.
class horigod3 : public ENEMY {
public:
    horigod3();
    void think(deer& player) override;
    void draw() override;
};
