// Mari, the swordswoman: a fighter of the player's size who falls under
// gravity, walks, dashes, hops, swings her sword, throws blades, rains earth
// from the air and conjures hovering swords. The walk ends in a chooser that
// picks her next move by her distance to the player and a draw of
// sysRand(100); each fight is the same behaviour with its own numbers.
// mari2 adds the drop pass, the dash spin and, at 140 hit points, the sword
// dance: unhittable, she drains her own hit points until she dies. mari3
// swings three times, rains faster, flies the drop pass there and back after
// a full walk, spins sooner, and from 180 hit points dances by dashing at
// the player with the spinning slash, 10 hit points a cycle.
//
// States: 0 in the air and 1 walking (switched by gravity), 2 the chooser,
// 3 dash, 4 back-hop, 5 single swing, 6 high jump, 7 double swing, 8 hover
// and earth rain, 9 blades, 11 sword circle, 12 sword drop pass, 13 dash
// spin, 14 the sword dance, 10 dying. She has no body box: only her shots
// hurt.
#pragma once

#include "enemies/enemy.h"

enum : int {
    STATE_SWORD_DANCE = 14,
};

class mari1 : public ENEMY {
public:
    mari1();
    void think(deer& player) override;
};

class mari2 : public ENEMY {
public:
    mari2();
    void think(deer& player) override;
    void draw() override;
};

// animCounter: the walk's count, and in the drop pass whether the way back
// has been flown; in the dance aiA and aiB hold where the player stood.
class mari3 : public ENEMY {
public:
    mari3();
    void think(deer& player) override;
    void draw() override;
};

static_assert(sizeof(mari1) == sizeof(ENEMY));
static_assert(sizeof(mari3) == sizeof(ENEMY));
static_assert(sizeof(mari2) == sizeof(ENEMY));
