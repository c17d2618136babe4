// The sorcerer Gorozo in his four fights. The first three are a 100 x 100
// floating figure that launches at an angle near the player (state 0),
// bounces about the room for 181 frames (state 1) and casts one of five
// attacks (states 2-6) before launching again; state 10 is dying. The three
// differ only in the details of those attacks, except that
//   - gorozo2 leaves the cycle from a bounce frame at 300 hit points or less
//     for its last phase (state 7): it glides to (300, 300) and rolls balls
//     and drops half rings from there until it dies;
//   - gorozo3 counts its phases in animCounter, which its room reads and
//     raises to time reinforcements: 0 in the first phase, 1..499 (cycling)
//     from 1000 hit points, 500..1000 (cycling) from 500 hit points, when
//     only light and universal hits still hurt it.
// gorozo4 is his true form: a 600 x 600 figure with its own attacks, whose
// box is 200 high between its thinks, so that only the top of it is hit.
#pragma once

#include "enemies/enemy.h"

class gorozo1 : public ENEMY {
public:
    gorozo1();
    void think(deer& player) override;
};

class gorozo2 : public ENEMY {
public:
    gorozo2();
    void think(deer& player) override;
};

class gorozo3 : public ENEMY {
public:
    gorozo3();
    void think(deer& player) override;
};

class gorozo4 : public ENEMY {
public:
    gorozo4();
    void think(deer& player) override;
};

static_assert(sizeof(gorozo1) == sizeof(ENEMY));
static_assert(sizeof(gorozo2) == sizeof(ENEMY));
static_assert(sizeof(gorozo3) == sizeof(ENEMY));
static_assert(sizeof(gorozo4) == sizeof(ENEMY));
