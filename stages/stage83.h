// Stage 83, Mari's memory: a silent square with a sign on a raised block;
// reading it takes her two years back, to room 83B, where she faces the man
// who killed her parents.
#pragma once

#include <array>

#include "bosses/duels.h"
#include "stage/messenger.h"
#include "stage/stage.h"

class stage83 : public STAGE {
public:
    Messenger sign;  // run by the script, drawn by drawExtras

    stage83() { build(); }

    void script(deer& player) override;
    void drawExtras() override;
    void placeEnemies() override {}
    void build() override;
};

// Room 83B (id 131): the flashback. The opening box's x counts the room's
// first updates.
class stage83B : public STAGE {
public:
    Messenger openingMessenger;  // off the map; its x is the counter
    Messenger closingMessenger;  // off the map, run by the script
    std::array<ban, 1> banPool;

    stage83B() { build(); }

    void script(deer& player) override;
    void giveClearReward(deer& player) override;
    void giveGreatReward(deer& player) override;
    void placeEnemies() override;
    void build() override;
};
