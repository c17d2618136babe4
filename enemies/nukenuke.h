// The tall walkers: nukenuke and nukenuke2 pace the floor, pause at walls and
// answer every hit with an aimed shot (one, or a cross of five); nukezonbi
// rises out of the ground, harmless and unhittable, then walks and pauses,
// turning toward the player.
#pragma once

#include "enemies/enemy.h"

// What the three share; it adds no data, like every enemy class.
class TallWalker : public ENEMY {
protected:
    void setUpTall(int hp, int shotSlots);
    // One step of v px the way it faces, without turning; 1 when blocked.
    int stepAhead(int v);
    // The nukenuke pair: aimed answers to hits, then walk 7 px a frame and
    // pause 59 frames at a wall before turning.
    void pacerThink(deer& player, const int (&sheet)[3], const int (*muzzles)[2], int count);
};

class nukenuke : public TallWalker {
public:
    nukenuke();
    void think(deer& player) override;
    void onDamaged() override { aiB = 1; }  // answered by the next think, in any state
};

class nukenuke2 : public TallWalker {
public:
    nukenuke2();
    void think(deer& player) override;
    void onDamaged() override { aiB = 1; }
};

class nukezonbi : public TallWalker {
public:
    nukezonbi();
    void think(deer& player) override;
};
