// The teacher, fights 4 and 5. sensei4 fights on through two phases gated by
// his hit points: the spirit phase at 1000 (aiA and aiB 100 or 101, the
// bounce flags of that phase) and the cycle at 500, which lasts until he
// dies. sensei5 raises a barrier that only universal attacks pass, wears a
// six-coloured aura while it stands, and once, below 1000 hit points, calls
// a blizzard that silences the music (aux 1 once it has run; animCounter is
// the aura's clock).
#pragma once

#include "enemies/enemy.h"

class sensei4 : public ENEMY {
public:
    sensei4();
    void think(deer& player) override;
    void draw() override;
};

class sensei5 : public ENEMY {
public:
    sensei5();
    void think(deer& player) override;
    void draw() override;
};

static_assert(sizeof(sensei4) == sizeof(ENEMY));
static_assert(sizeof(sensei5) == sizeof(ENEMY));
