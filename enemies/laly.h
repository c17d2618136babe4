// The laly family: balls that roll along floors (laly), bounce around the
// room faster the more they are hurt (laly2), spin in place (laly4), or hover
// and fire fans at the player between sideways drifts (laly3, laly5).
#pragma once

#include "enemies/enemy.h"

// What the balls share; it adds no data, like every enemy class.
class LalyBall : public ENEMY {
protected:
    void setUpBall(int hp, int power, int bodyBox, int shots, int floats);
    // The family's dying: the sheet's two frames in turn, then blinking on
    // frame 0, gone after 30 frames.
    void lalyDying(const int (&sheet)[2]);
    // Turned by the roll angle (animCounter, one turn per 100), without
    // trail or blinking.
    void drawRolled();
    // laly3 and laly5: aim for 61 frames, fire the fan (offsets from the
    // aimed angle), drift sideways for a random time.
    void hoverThink(deer& player, const int (&sheet)[2], const double* offsets, int count);
};

class laly : public LalyBall {
public:
    laly();
    void think(deer& player) override;
    void draw() override;
};

class laly2 : public LalyBall {
public:
    laly2();
    void think(deer& player) override;
    void draw() override;
};

class laly3 : public LalyBall {
public:
    laly3();
    void think(deer& player) override;
};

class laly4 : public LalyBall {
public:
    laly4();
    void think(deer& player) override;
    void draw() override;
};

class laly5 : public LalyBall {
public:
    laly5();
    void think(deer& player) override;
};
