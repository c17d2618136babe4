// The plain walkers that pace a floor and hurt by touch, and the two bombs
// whose death is a blast that also hurts the other enemies.
#pragma once

#include "enemies/enemy.h"

// What the four walkers share: one think with the speed, the turn at walls
// and the ledge test as parameters.
class nochiWalker : public ENEMY {
protected:
    enum TurnForm { EXCLUSIVE, SEQUENTIAL };
    void walkerThink(int speed, TurnForm form, bool ledgeTest, const int (&sheet)[5]);
};

class bnochi : public nochiWalker {
public:
    bnochi();
    void think(deer& player) override;
};

class nochi1 : public nochiWalker {
public:
    nochi1();
    void think(deer& player) override;
};

class nochi2 : public nochiWalker {
public:
    nochi2();
    void think(deer& player) override;
};

class rnochi : public nochiWalker {
public:
    rnochi();
    void think(deer& player) override;
};

class kibaku : public ENEMY {
public:
    kibaku();
    void think(deer& player) override;
};

class kibaku2 : public ENEMY {
public:
    kibaku2();
    void think(deer& player) override;
    void draw() override;
};
