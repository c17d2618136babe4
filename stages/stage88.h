// Stage 88, the fierce god: the teacher's likeness behind its barrier, then
// the god in its true form where the first fell, and after both the talk that
// leads into the second ending.
#pragma once

#include <array>

#include "bosses/horigod3.h"
#include "bosses/sensei45.h"
#include "enemies/platforms.h"
#include "stage/ending.h"
#include "stage/messenger.h"
#include "stage/stage.h"

class stage88 : public STAGE {
public:
    Messenger openingMessenger;  // parked: its x counts the first updates
    Messenger barrierMessenger;  // off the map; active until it has been shown
    Messenger finalMessenger;    // off the map, run by the script
    std::array<sensei5, 5> senseiPool;  // the list points at this pool; member 0 only
    std::array<step, 5> stepPool;
    std::array<horigod3, 5> godPool;  // member 0 only, placed by the script
    Ending ending;                    // run by the script alone

    stage88() { build(); }

    void script(deer& player) override;
    void giveClearReward(deer& player) override;
    void giveGreatReward(deer& player) override;
    void placeEnemies() override;
    void build() override;
};
