// Stage 85, the capital of the other world, and room 85B: hints, a board on
// Mari's weapons, her parents, the shop and the goal below the stepped block,
// and Ai on its top, whose talk leads to the rematch in room 85B.
#pragma once

#include <array>

#include "bosses/duels.h"
#include "enemies/spikes.h"
#include "stage/messenger.h"
#include "stage/skillshop.h"
#include "stage/stage.h"

class stage85 : public STAGE {
public:
    std::array<Messenger, 5> boxes;   // objects 0-4
    Messenger aiMessenger;            // run by the script, drawn by drawExtras
    std::array<goalkun, 5> goalPool;  // the list points at this pool
    skillshop shop;                   // objects 5

    stage85() { build(); }

    void script(deer& player) override;
    void drawExtras() override;
    void giveClearReward(deer& player) override;
    void placeEnemies() override;
    void build() override;
};

// Room 85B (id 139): the rematch with ai2, in the arena of room 81B.
class stage85B : public STAGE {
public:
    Messenger closingMessenger;  // off the map, run by the script
    std::array<ai2, 1> aiPool;

    stage85B() { build(); }

    void script(deer& player) override;
    void giveGreatReward(deer& player) override;
    void placeEnemies() override;
    void build() override;
};
