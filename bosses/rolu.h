// rolu, a shooter no stage places: from a stance it fires fans of earth
// shots at the player, walks a little or jumps, and at the top of every
// jump hangs for twenty frames to drop a large earth shot on the player.
#pragma once

#include "enemies/enemy.h"

// aux: the stance's last draw.
class rolu : public ENEMY {
public:
    rolu();
    void think(deer& player) override;
};

static_assert(sizeof(rolu) == sizeof(ENEMY));
