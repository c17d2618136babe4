// Stage 75: the third duel with the warrior, who now claims to serve Gorozo
// and fights to kill. Brought down to his last stand he fires a technique
// paid for with his own life and dies of it; the closing talk tells why.
#pragma once

#include <array>

#include "bosses/hetoro.h"
#include "stage/messenger.h"
#include "stage/stage.h"

class stage75 : public STAGE {
public:
    Messenger openingMessenger;             // parked: counts the first updates
    Messenger closingMessenger;             // run by the script at his death
    std::array<hetoro3, 2> warriorPool;     // the list points at this pool

    stage75() { build(); }

    void script(deer& player) override;
    void giveClearReward(deer& player) override;
    void giveGreatReward(deer& player) override;
    void placeEnemies() override;
    void build() override;
};
