// The birds: three strengths of one flight.
#pragma once

#include "enemies/enemy.h"

// The birds: hover until the player is within 600 px, then climb, aim with a
// random spread and dive, again and again. aiA/aiB hold the dive step.
class torisuBase : public ENEMY {
protected:
    struct Flight {
        const int (*sheet)[3];  // 3 frames: 0-1 wings, 2 dying
        int diveEnd;       // the dive runs while t < diveEnd
        int aimAt;         // t of the aim that ends the climb
        int speed;         // dive speed, px a frame
        int climb;         // px a frame
        bool trail;        // afterimages during the dive
    };
    void fly(deer& player, const Flight& flight);
};

class torisu1 : public torisuBase {
public:
    torisu1();
    void think(deer& player) override;
};

class torisu2 : public torisuBase {
public:
    torisu2();
    void think(deer& player) override;
};

class torisu3 : public torisuBase {
public:
    torisu3();
    void think(deer& player) override;
};
