// himoq and its big form himoq2: floating enemies that drift, fire at the
// player and spin in a dash at him.
#pragma once

#include "enemies/enemy.h"

// Drifts, fires a cross of four shots at the player, drifts again, then spins
// in a dash at him. aiB is the drift's vertical direction (1 down), and with
// aiA the dash step while dashing.
class himoq : public ENEMY {
public:
    himoq();
    void think(deer& player) override;
    void draw() override;

protected:
    // The shared cycle; the big form stands still, fires a broken ring and
    // dashes slowly through walls.
    void cycle(deer& player, bool big);
};

class himoq2 : public himoq {
public:
    himoq2();
    void think(deer& player) override;
    void draw() override;
};
