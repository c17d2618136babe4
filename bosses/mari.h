// Mari, the swordswoman: a fighter of the player's size who falls under
// gravity, walks, dashes, hops, swings her sword, throws blades, rains earth
// from the air and conjures hovering swords. The walk ends in a chooser that
// picks her next move by her distance to the player and a draw of
// sysRand(100); each fight is the same behaviour with its own numbers.
// mari2 adds the drop pass, the dash spin and, at 140 hit points, the sword
// dance: unhittable, she drains her own hit points until she dies.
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

static_assert(sizeof(mari1) == sizeof(ENEMY));
static_assert(sizeof(mari2) == sizeof(ENEMY));
