// The element spirits: floating enemies whose touch carries their element.
// hono1 (fire) homes in on the player, wota1 (water) drifts and fires
// seven-way rings, wind1 (wind) shuttles up and down firing fans at each end,
// earth1 (earth) drifts in, then alternates spinning dashes at the player
// with hovering three-way shots.
#pragma once

#include "enemies/enemy.h"

class Spirit : public ENEMY {
protected:
    void setUpSpirit(int hp, int power, int element, int shotSlots, int resists, int weakTo);
    // The dying of the spirits and casters: the two first frames in turn,
    // gone after 28 frames.
    void spiritDying(int frame0, int frame1);
};

class hono1 : public Spirit {
public:
    hono1();
    void think(deer& player) override;
};

class wota1 : public Spirit {
public:
    wota1();
    void think(deer& player) override;
};

class wind1 : public Spirit {
public:
    wind1();
    void think(deer& player) override;
    void draw() override;  // its spinning overlay shows also while blinking
};

class earth1 : public Spirit {
public:
    earth1();
    void think(deer& player) override;
    void draw() override;  // turned by its spin angle, never mirrored
};
