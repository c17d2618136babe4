// Gatekeepers that hold a place: monban stands still and answers every hit
// taken while standing with a 51-frame storm of rings and random shots;
// barumu drifts while it falls and fires five-way rings every 150 frames.
#pragma once

#include "enemies/enemy.h"

class monban : public ENEMY {
public:
    monban();
    void think(deer& player) override;
    void onDamaged() override { aiB = 1; }  // read and cleared by the next think
};

class barumu : public ENEMY {
public:
    barumu();
    void think(deer& player) override;
};
