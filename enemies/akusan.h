// The akusan: walking shooters that keep about 200 px from the player,
// walking away when he comes close and toward him when he is far, and stop
// now and then to fire. akusan3 shortens its pace as it is hurt and, when
// badly hurt, jumps and fires in the air; akusan4 turns at random.
#pragma once

#include "enemies/enemy.h"

// What the four share; it adds no data, like every enemy class.
class Akusan : public ENEMY {
protected:
    void setUpAkusan(int hp);
    // The walking state: decide the direction every 30 frames (flip: turn
    // about at random, 10 chances in 101), walk 20 of each 30 frames, stand
    // the other 10. Returns 1 when the state's length is over.
    int keepAway(deer& player, int length, int flip, const int (&sheet)[3]);
    // One shot of the given kind from the muzzle, the facing as its angle.
    void fireFacing(int kind);
    // Returns 1 when t has reached length (t back to 0), else counts t up.
    int countTo(int length);
    void akusanDying(const int (&sheet)[3]);
    // akusan and akusan2: walk 60 frames, then stand and fire one shot.
    void plainThink(deer& player, const int (&sheet)[3], int kind);
};

class akusan : public Akusan {
public:
    akusan();
    void think(deer& player) override;
};

class akusan2 : public Akusan {
public:
    akusan2();
    void think(deer& player) override;
};

class akusan3 : public Akusan {
public:
    akusan3();
    void think(deer& player) override;
};

class akusan4 : public Akusan {
public:
    akusan4();
    void think(deer& player) override;
};
