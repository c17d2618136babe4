// The duelist, met three times: with a sword, with a spear, and with both and
// a last stand. He walks, jumps and hovers under gravity (vy = 1 holds him in
// the air), and moves his weapon beside his body on every frame of a strike.
#pragma once

#include "enemies/enemy.h"

// The pieces the three duels share. aiA counts the strikes of a round, aiB
// keeps the shot slot of the weapon being swung (0 when none).
class duelist : public ENEMY {
protected:
    // The sword stroke and the spear thrust: made on the strike's first frame,
    // then placed beside the body by the strike's timer t.
    void startSword();
    void placeSword(int t);
    void startSpear();
    void placeSpear(int t);
    // While striking in the air: close in at speed a beyond 70 px, back off at
    // b inside 65 px, stand between.
    void keepDistance(const deer& player, int a, int b);
    // Shots of a kind from the body centre at the aim plus each offset.
    void volley(const deer& player, int kind, const double* offsets, int count);

    // States the duels share, one frame each; sheet is the class's pictures.
    void fallIn(const int* sheet);
    void walk(const deer& player, const int* sheet);
    // The rise after the jump strikes, 10 px a frame for 20 frames.
    void rise(const int* sheet, int nextState);
    // Hover and rings of `ringCount` shots (5 or 7) at t 29, 59 and 89.
    void hoverRings(const deer& player, const int* sheet, int ringCount, int nextState);
    // The sword plunge; the sideways chase only when `chase`.
    void plunge(const deer& player, const int* sheet, bool chase, int nextState);
    // Spear lunges at 35 px a frame in the air (held there) or 13 on the ground.
    void lunge(const int* sheet, bool inAir);
    // The common dying sequence over `frames` frames.
    void dying(const int* sheet, int frames);
};

class hetoro : public duelist {
public:
    hetoro();
    void think(deer& player) override;
};

class hetoro2 : public duelist {
public:
    hetoro2();
    void think(deer& player) override;
};

// Below 1000 hp it makes its last stand and drains its own life.
class hetoro3 : public duelist {
public:
    hetoro3();
    void think(deer& player) override;
};
