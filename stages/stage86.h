// Stage 86, the true afterimage: a closed arena where a hungry Mari meets the
// spinning mage again, on its way to test itself against the god.
#pragma once

#include <array>

#include "bosses/mages.h"
#include "stage/messenger.h"
#include "stage/stage.h"

class stage86 : public STAGE {
public:
    std::array<siramu2, 3> siramuPool;  // the list points at this pool; member 0 only is placed
    Messenger openingMessenger;         // parked: its x counts the first updates
    Messenger closingMessenger;         // off the map, run by the script

    stage86() { build(); }

    void script(deer& player) override;
    void giveClearReward(deer& player) override;
    void giveGreatReward(deer& player) override;
    void placeEnemies() override;
    void build() override;
};
