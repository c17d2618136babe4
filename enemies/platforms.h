// Platforms: thin planks whose top is a one-way floor that carries whoever
// stands on it (static, sliding, crumbling, sliding and crumbling), and the
// walker that carries a plank on its head.
#pragma once

#include "enemies/enemy.h"

// What every plank shares: the constants, and for the crumbling ones the
// hold-gone-back cycle and the spin while gone.
class stepBase : public ENEMY {
protected:
    void stepConstants(int w);
    // Sideways by v (sign by facing), turning at tiles; platformDx is the
    // distance really moved.
    void slide(int v);
    // States 0 (waiting), 2 (about to fall), 3 (gone) of a crumbling plank.
    void crumble(const deer& player);
    void drawCrumbling();
};

class step : public stepBase {
public:
    step();
    void think(deer& player) override;
};

class step2 : public stepBase {
public:
    step2();
    void think(deer& player) override;
};

class step3 : public stepBase {
public:
    step3();
    void think(deer& player) override;
};

class step4 : public stepBase {
public:
    step4();
    void think(deer& player) override;
    void draw() override;
};

class step5 : public stepBase {
public:
    step5();
    void think(deer& player) override;
    void draw() override;
};

class stepnochi : public ENEMY {
public:
    stepnochi();
    void think(deer& player) override;
    void draw() override;
};
