// Ground enemies that pace a floor and decide by the terrain where to turn:
// at ledges (uranochi, banuan2), where the cell below the leading foot is
// empty or water (mekani1, meka1, speedkani, daban), or at walls only (banuan).
#pragma once

#include "enemies/enemy.h"

// Walkers of this family turn by one of three rules, v px a step: at ledges
// (walkExclusive with the ledge test: platform tops hold them, water does
// not), at walls only (walkSequential), or by the cell rule below. No data
// members (one enemy layout).
class turningWalker : public ENEMY {
protected:
    // Steps the facing's way and turns when blocked, or when the tile under
    // the leading foot is empty or water (outside the map counts as empty).
    // Only tiles count: on a platform enemy over empty cells it turns every
    // frame.
    void walkCellRule(int v);
};

// The plain ledge-turning walker.
class uranochi : public turningWalker {
public:
    uranochi();
    void think(deer& player) override;
};

// Snaps claws to both sides on 10 of 501 walking frames.
class mekani1 : public turningWalker {
public:
    mekani1();
    void think(deer& player) override;
};

// Walks 61 frames, then stops 30 frames to face the player.
class meka1 : public turningWalker {
public:
    meka1();
    void think(deer& player) override;
};

// A boss-strength crab: claws, a burst of nine shots or a dash with
// afterimages, chosen by its remaining health.
class speedkani : public turningWalker {
public:
    speedkani();
    void think(deer& player) override;
};

// Surfaces, fires to both sides, burrows and walks hidden (unhittable) for a
// random time. aiA: the length of the hidden walk.
class daban : public turningWalker {
public:
    daban();
    void think(deer& player) override;
};

// A walker between two flames hanging 70 px above it at its sides. aiA/aiB:
// the flames' shot slots; stateTimer 1 once they are made.
class banuan : public turningWalker {
public:
    banuan();
    void think(deer& player) override;

protected:
    // Makes the two flames on the first think after a spawn.
    void makeFlames();
    // The flame in shot slot `slot` when that is one of the enemy's slots.
    Shot* flame(int slot);
    void flameDying(const int (&sheet)[2]);
};

// Like banuan, turning at ledges, its two flames circling it at radius 200.
class banuan2 : public banuan {
public:
    banuan2();
    void think(deer& player) override;
};
