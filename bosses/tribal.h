// The tribal hideout's bosses: the giant that runs one attack script over and
// over, the chief who shoots until he has taken enough and then rams with his
// body, and the curse that rains a curtain from the ceiling and, weakened,
// jumps from corner to corner whenever it is hit.
#pragma once

#include "enemies/enemy.h"

// aiA, aiB: the vector from the muzzle to the player, taken for each sweep.
class upeperobo : public ENEMY {
public:
    upeperobo();
    void think(deer& player) override;
};

// aux: hp when the current phase began (200 damage ends it). aiA, aiB: the
// drift's directions, the fans' remembered vector, or the charge's velocity.
class master : public ENEMY {
public:
    master();
    void think(deer& player) override;
    void draw() override;
    void onDamaged() override {}
};

// animCounter: the curtain clock 0..199. aiA: the corner it stands in (1..4,
// 0 before the first jump). aiB: a jump asked for by a hit this frame.
class noroi : public ENEMY {
public:
    noroi();
    void think(deer& player) override;
    void draw() override;
    void onDamaged() override;
};
