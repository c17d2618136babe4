// Ground enemies whose main movement is the jump: the standing jumpers that
// walk or leap by a draw each frame (the larger two fire rings from their
// walk), the hoppers that leap at the player without end, and the leaper that
// hangs at the top, dashes through the air and lands.
#pragma once

#include "enemies/enemy.h"

// The three standing jumpers share their dying: the body flickers between
// frames 0 and 1 and is gone at t 28.
class standingJumper : public ENEMY {
protected:
    void flickerDying(const int (&sheet)[3]);
    // The ring jumpers' think; ringsThink holds what differs.
    struct RingForm {
        int airStep;    // px per frame in the air
        int hopStep;    // px per frame of the walk and hop
        int hopSpeed;   // vy of a hop over an obstacle
        bool fourRings; // two pairs of rings, turned 22.5 degrees each way of the aim
    };
    void ringJumperThink(deer& player, const RingForm& form, const int (&sheet)[3]);
};

class linekun1 : public standingJumper {
public:
    linekun1();
    void think(deer& player) override;
};

class alt : public standingJumper {
public:
    alt();
    void think(deer& player) override;
};

class alt2 : public standingJumper {
public:
    alt2();
    void think(deer& player) override;
};

// gan and ganura: the same code with their own picture and hp.
class ganHopper : public ENEMY {
protected:
    void ganConstants(int hp);
    void ganThink(deer& player, const int (&sheet)[2]);
};

class gan : public ganHopper {
public:
    gan();
    void think(deer& player) override;
};

class ganura : public ganHopper {
public:
    ganura();
    void think(deer& player) override;
};

class tantan : public ENEMY {
public:
    tantan();
    void think(deer& player) override;
};
