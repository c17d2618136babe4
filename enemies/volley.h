// The pacing volley shooters: walk (or stand guard) for 120 frames, turn to
// the player, wind up for 39 frames and fire a volley aimed at him. No body
// box: touching them does not hurt.
#pragma once

#include <span>

#include "enemies/enemy.h"

class volleyShooter : public ENEMY {
protected:
    void volleyConstants(int hp, int pow);
    // One frame of the cycle all three run: the drift in the air, the
    // landing, the 120-frame pace, the turn to the player (body centres) and
    // the 39-frame wind-up facing him by left edges, then the air again; and
    // the dying, standing on frame 0 of `sheet`. Frames 0 and 1 show the
    // wind-up. Returns the wind-up frame counted in this think, 0 in every
    // other state: each shooter fires its own volley on the frames it wants.
    int volleyCycle(deer& player, std::span<const int> sheet);
    // One frame of the pace, which counts stateTimer: a walk for sanme and
    // sanmeura, a guard for seikisi.
    virtual void pace() = 0;
    // The walk: 2 px a frame the way it faces, turning neither at walls nor
    // at ledges.
    void walk(const int (&sheet)[2]);

private:
    void standDying(int picture);
};

class sanme : public volleyShooter {
public:
    sanme();
    void think(deer& player) override;

protected:
    void pace() override;
};

class sanmeura : public volleyShooter {
public:
    sanmeura();
    void think(deer& player) override;

protected:
    void pace() override;
};

class seikisi : public volleyShooter {
public:
    seikisi();
    void think(deer& player) override;

protected:
    void pace() override;
};
