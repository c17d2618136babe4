// Stage 84, the deer of light: a flat arena where Mari meets the deer hero
// and they fight a friendly duel with his double.
#pragma once

#include <array>

#include "bosses/ererere.h"
#include "stage/messenger.h"
#include "stage/stage.h"

class stage84 : public STAGE {
public:
    Messenger openingMessenger;  // parked: its x counts the first updates
    Messenger closingMessenger;  // off the map, run by the script
    std::array<ererere, 1> doublePool;  // the list points at this member

    stage84() { build(); }

    void script(deer& player) override;
    void giveClearReward(deer& player) override;
    void giveGreatReward(deer& player) override;
    void placeEnemies() override;
    void build() override;
};
