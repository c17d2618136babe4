// Stage 72: the second part of the raid on the bandits' hideout. In a closed
// hall the hero finds the bandits already beaten by his father, who wants
// to see what his son is made of; the father's fall brings the closing talk
// and the clear.
#pragma once

#include <array>

#include "bosses/father.h"
#include "stage/messenger.h"
#include "stage/stage.h"

class stage72 : public STAGE {
public:
    std::array<father, 1> fatherPool;  // the list points at this pool
    Messenger openingMessenger;        // parked: counts the first updates
    Messenger closingMessenger;        // run by the script after the fall

    stage72() { build(); }

    void script(deer& player) override;
    void giveClearReward(deer& player) override;
    void giveGreatReward(deer& player) override;
    void placeEnemies() override;
    void build() override;
};
