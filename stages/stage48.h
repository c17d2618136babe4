// Stage 48: the mage lieutenant, freed of his master's spell, fights the
// teacher at full strength on one screen whose floor is a row of invisible
// platforms. A talk starts the music; his fall runs the closing talk and
// clears; without any damage it is great. Four stars each.
#pragma once

#include <array>

#include "bosses/mages.h"
#include "enemies/platforms.h"
#include "stage/messenger.h"
#include "stage/stage.h"

class stage48 : public STAGE {
public:
    Messenger introMessenger;  // parked: run by the script
    Messenger outroMessenger;  // parked: run by the script at the boss's fall
    std::array<zanasaru2, 15> bossPool;  // the list points at it
    std::array<step, 15> stepPool;

    stage48() { build(); }

    void script(deer& player) override;
    void giveClearReward(deer& player) override;
    void giveGreatReward(deer& player) override;
    void placeEnemies() override;
    void build() override;
};
