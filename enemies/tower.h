// The turret chain: five turret classes, each one block of a five-block
// column. One at a time is alive and armed; its stage spawns the next when
// the last is destroyed. Each draws the whole column around its own block
// (segment k, counted from the bottom), its own block lit and the others
// dark, so the column looks the same whichever block is active.
#pragma once

#include "enemies/enemy.h"

class Tower : public ENEMY {
protected:
    void setUpTower(int hp);
    // The opening, the 101-frame rise and the dying shared by all five;
    // returns 1 when the frame is done, 0 when the class's state runs.
    int towerCommon();
    // Fires one shot of a kind from the centre less the kind's offset.
    void fire(int kind, double angle);
    // angle within 60 degrees on either side of the aimed one, at random.
    double scattered(double aimed);
    void drawColumn(int k);
};

class tower1 : public Tower {
public:
    static constexpr int SEGMENT = 0;
    tower1();
    void think(deer& player) override;
    void draw() override { drawColumn(SEGMENT); }
};

class tower2 : public Tower {
public:
    static constexpr int SEGMENT = 3;
    tower2();
    void think(deer& player) override;
    void draw() override { drawColumn(SEGMENT); }
};

class tower3 : public Tower {
public:
    static constexpr int SEGMENT = 1;
    tower3();
    void think(deer& player) override;
    void draw() override { drawColumn(SEGMENT); }
};

class tower4 : public Tower {
public:
    static constexpr int SEGMENT = 2;
    tower4();
    void think(deer& player) override;
    void draw() override { drawColumn(SEGMENT); }
};

class tower5 : public Tower {
public:
    static constexpr int SEGMENT = 4;
    tower5();
    void think(deer& player) override;
    void draw() override { drawColumn(SEGMENT); }
};
