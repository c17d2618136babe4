// Stage furniture on the enemy base: the goal marker, which can be neither hit
// nor touched harmfully, and the spikes, unkillable hazards whose touch costs
// more than any player's life.
#pragma once

#include "enemies/enemy.h"

class goalkun : public ENEMY {
public:
    goalkun();
    void think(deer& player) override;
    void draw() override;
};

// What every spike shares: the constants, and the think's opening that keeps
// the spike unhittable and lets its touch repeat after two frames.
class spikeBase : public ENEMY {
protected:
    void spikeConstants(int w, int h, int picture, bool floats);
    // Re-arms the touch and the guard; the guard runs in states 0 and 1.
    void spikeGuard();
};

class hari : public spikeBase {
public:
    hari();
    void think(deer& player) override;
};

class hari2 : public spikeBase {
public:
    hari2();
    void think(deer& player) override;
};

class hari5 : public spikeBase {
public:
    hari5();
    void think(deer& player) override;
};

class hari6 : public spikeBase {
public:
    hari6();
    void think(deer& player) override;
};

class hari7 : public spikeBase {
public:
    hari7();
    void think(deer& player) override;
};

class hari8 : public spikeBase {
public:
    hari8();
    void think(deer& player) override;
};

class hari9 : public spikeBase {
public:
    hari9();
    void think(deer& player) override;
};
