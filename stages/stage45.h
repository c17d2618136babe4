// Stage 45: the bomb-throwing creature met again, bigger this time, in a
// flat arena. A short talk runs by itself first; the kill clears, without
// any damage it is great.
#pragma once

#include <array>

#include "bosses/purutin.h"
#include "stage/messenger.h"
#include "stage/stage.h"

class stage45 : public STAGE {
public:
    Messenger introMessenger;  // parked: run by the script
    std::array<purutin2, 2> bossPool;  // the unit count of 1 places only member 0

    stage45() { build(); }

    void script(deer& player) override;
    void placeEnemies() override;
    void build() override;
};
