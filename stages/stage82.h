// Stage 82, the monster's caves: three long caves of common enemies crossed
// by one door each, none leading back, and the closed chamber of room 82D
// where the monster waits. Every kill of the four rooms counts for the great.
#pragma once

#include <array>

#include "enemies/jumpers.h"
#include "enemies/turning_walkers.h"
#include "enemies/volley.h"
#include "stage/messenger.h"
#include "stage/stage.h"

class stage82 : public STAGE {
public:
    std::array<alt, 12> altPool;  // the list points at this pool; never placed
    std::array<uranochi, 12> uranochiPool;
    std::array<linekun1, 12> linekunPool;

    stage82() { build(); }

    void script(deer&) override {}
    void placeEnemies() override;
    void build() override;
};

// Room 82B (id 128): the upper floor to the right, the shaft down and the
// lower corridor back to the door at its left end.
class stage82B : public STAGE {
public:
    std::array<alt, 17> altPool;  // the list points at this pool
    std::array<uranochi, 17> uranochiPool;
    std::array<linekun1, 17> linekunPool;

    stage82B() { build(); }

    void script(deer&) override {}
    void placeEnemies() override;
    void build() override;
};

// Room 82C (id 129): ledges falling leftwards to the bottom corridor and the
// door at its right end.
class stage82C : public STAGE {
public:
    std::array<alt, 17> altPool;  // the list points at this pool
    std::array<uranochi, 17> uranochiPool;
    std::array<linekun1, 17> linekunPool;
    std::array<sanmeura, 17> sanmeuraPool;

    stage82C() { build(); }

    void script(deer&) override {}
    void placeEnemies() override;
    void build() override;
};

// Room 82D (id 130): the monster's chamber; its fall, after the talk, clears.
class stage82D : public STAGE {
public:
    std::array<alt2, 1> bossPool;  // the list points at this pool
    Messenger defeatMessenger;     // off the map, run by the script

    stage82D() { build(); }

    void script(deer& player) override;
    void giveClearReward(deer& player) override;
    void giveGreatReward(deer& player) override;
    void placeEnemies() override;
    void build() override;
};
