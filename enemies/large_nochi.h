// Stronger relatives of the walkers, each the main opponent of one room: the
// 1000-hp walker that answers hits with rings, stands up to shoot and runs
// once badly hurt, and the two 200 x 200 hoppers.
#pragma once

#include "enemies/enemy.h"

class nochi00 : public ENEMY {
public:
    nochi00();
    void think(deer& player) override;
    void onDamaged() override;
};

// The big hoppers share one think: in the air they drift (nochi3 fires a ring
// at the top of each jump), on the ground they walk, stand or jump by a draw.
class bigHopper : public ENEMY {
protected:
    struct Form {
        int airStep;       // px per frame in the air
        bool airRings;     // a ring at the top of each jump
        int groundStep;    // px per walking frame
        int standBelow;    // draws below this (and 60 or more) stand; the rest jump
        int jumpSpeed;
    };
    // sheet: four frames, walk 0-1, death 2-3.
    void hopperThink(deer& player, const Form& form, const int (&sheet)[4]);
};

class nochi3 : public bigHopper {
public:
    nochi3();
    void think(deer& player) override;
};

class rnochi2 : public bigHopper {
public:
    rnochi2();
    void think(deer& player) override;
};
