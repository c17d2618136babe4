// The crawlers: they creep along the floor and lunge or jump at the player.
#pragma once

#include "enemies/enemy.h"

// What the two crawlers share: the crawl with its decision, the lunge, the
// dying blink and the squashing picture. No data members (one enemy layout).
class crawlerBase : public ENEMY {
public:
    void draw() override;

protected:
    // Creeps `step` px a frame, turning at walls; every 21 frames it faces
    // the player and lunges when he is level within lungeRange, or jumps when
    // he is close aside and 51..jumpAbove-1 px above.
    void crawl(deer& player, int step, int lungeRange, int jumpAbove);
    // Dying: blinks on frame 1 of the sheet, removed at t = 30.
    void crawlerDying(const int (&sheet)[2]);
};

class gaburahamu : public crawlerBase {
public:
    gaburahamu();
    void think(deer& player) override;
};

// The tougher crawler: twice the pace, wider ranges, and a leaping lunge that
// fires straight down.
class gaburahamu2 : public crawlerBase {
public:
    gaburahamu2();
    void think(deer& player) override;
    void draw() override;

private:
    void lunge(deer& player, bool leaping);
};
