// The pacing volley shooters: walk (or stand guard) for 120 frames, turn to
// the player, wind up for 39 frames and fire a volley aimed at him. No body
// box: touching them does not hurt.
#pragma once

#include "enemies/enemy.h"

class volleyShooter : public ENEMY {
protected:
    void volleyConstants(int hp, int pow);
    // The air and landing states shared by all three; true when handled.
    bool airAndLanding(int airImage);
    // The turn to the player (body centres), then the wind-up.
    void turnToPlayer(deer& player, int turnImage);
    // One frame of the wind-up: facing by left edges, t + 1 and the
    // animation; returns the new t.
    int windUp(deer& player, const int (&sheet)[2]);
    void standDying(int picture);
};

class sanme : public volleyShooter {
public:
    sanme();
    void think(deer& player) override;
};

class sanmeura : public volleyShooter {
public:
    sanmeura();
    void think(deer& player) override;
};

class seikisi : public volleyShooter {
public:
    seikisi();
    void think(deer& player) override;
};
