// Stage 36: a spiked slope to a door, a spiked tunnel to the magician
// Gorozo, whose transfer spell throws the hero into the other world of
// stage 80: its two meadows and its shaft, with the goal at a new place.
#pragma once

#include <array>

#include "enemies/jumpers.h"
#include "enemies/spikes.h"
#include "enemies/turning_walkers.h"
#include "stage/messenger.h"
#include "stage/stage.h"

class stage36 : public STAGE {
public:
    std::array<hari, 50> hariPool;  // the list points at this pool
    Messenger introMessenger;       // parked: the evil presence

    stage36() { build(); }

    void script(deer& player) override;
    void placeEnemies() override;
    void build() override;
};

// Room 36B (id 140): the spiked tunnel with Gorozo at its far end.
class stage36B : public STAGE {
public:
    Messenger gorozoMessenger;  // read by the script, drawn by drawExtras
    std::array<hari, 100> hariPool;  // the list points at this pool
    std::array<hari2, 100> hari2Pool;

    stage36B() { build(); }

    void script(deer& player) override;
    void drawExtras() override;
    void placeEnemies() override;
    void build() override;
};

// Room 36C (id 141): stage 80's meadow, where the hero lands.
class stage36C : public STAGE {
public:
    Messenger arrivalMessenger;  // parked
    std::array<linekun1, 12> linekunPool;  // the list points at this pool

    stage36C() { build(); }

    void script(deer& player) override;
    void placeEnemies() override;
    void build() override;
};

// Room 36D (id 142): room 80B's meadow.
class stage36D : public STAGE {
public:
    std::array<uranochi, 18> uranochiPool;  // the list points at this pool
    std::array<linekun1, 18> linekunPool;

    stage36D() { build(); }

    void placeEnemies() override;
    void build() override;
};

// Room 36E (id 143): room 80C's shaft with the goal on the low ledge; the
// stage's rewards are here.
class stage36E : public STAGE {
public:
    Messenger goalMessenger;  // run after the clear is set
    std::array<linekun1, 25> linekunPool;  // the list points at this pool
    std::array<goalkun, 25> goalPool;      // member 0 only

    stage36E() { build(); }

    void script(deer& player) override;
    void giveClearReward(deer& player) override;
    void giveGreatReward(deer& player) override;
    void placeEnemies() override;
    void build() override;
};
