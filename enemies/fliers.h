// Floating enemies that move by formula rather than by walking: the paper
// fliers that weave toward where the player was, the drifting ring shooter,
// the diagonal bouncer, and the stalker that circles the player and cannot be
// hit. The birds and himoq, which fly by states of their own, have files of
// their own.
#pragma once

#include "enemies/enemy.h"

class paperFlier : public ENEMY {
protected:
    void paperConstants(int hp, int pow, int shotSlots);
    // The dying of the fliers: frame `picture` on even t, blank on odd.
    void flutterDying(int picture);
    void paperThink(deer& player, const int (&sheet)[2]);
};

class paper : public paperFlier {
public:
    paper();
    void think(deer& player) override;
};

class paperura : public paperFlier {
public:
    paperura();
    void think(deer& player) override;
};

class paper2 : public paperFlier {
public:
    paper2();
    void think(deer& player) override;
};

class pei : public ENEMY {
public:
    pei();
    void think(deer& player) override;
};

class stalker : public ENEMY {
public:
    stalker();
    void think(deer& player) override;
    void draw() override;
};
