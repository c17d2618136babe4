// Stage 81, the town on the cliff, and room 81B: townsfolk on the hillside, a
// shop of Mari's weapons on the hilltop, the goal at the right end of the
// ground, and Ai in the hollow under the ledge, whose talk leads to a duel in
// the closed arena of room 81B.
#pragma once

#include <array>

#include "bosses/duels.h"
#include "enemies/platforms.h"
#include "enemies/spikes.h"
#include "stage/messenger.h"
#include "stage/skillshop.h"
#include "stage/stage.h"

class TileMap;

class stage81 : public STAGE {
public:
    std::array<Messenger, 5> townsfolk;  // objects 0-4
    Messenger aiMessenger;               // run by the script, drawn by drawExtras
    std::array<goalkun, 5> goalPool;     // the list points at this pool
    skillshop shop;                      // objects 5
    std::array<step, 5> stepPool;

    stage81() { build(); }

    void script(deer& player) override;
    void drawExtras() override;
    void giveClearReward(deer& player) override;
    void placeEnemies() override;
    void build() override;
};

// Room 81B (id 127): the duel with ai1. Winning it is both goals at once.
class stage81B : public STAGE {
public:
    Messenger closingMessenger;  // off the map, run by the script
    std::array<ai1, 1> aiPool;

    stage81B() { build(); }

    void script(deer& player) override;
    void giveGreatReward(deer& player) override;
    void placeEnemies() override;
    void build() override;
};

// The closed arena of both of Ai's duels (rooms 81B and 85B): 700 x 1000,
// open between the ceiling of rows 0-1 and the floor whose top is at y 550.
void loadDuelArena(TileMap& map);
