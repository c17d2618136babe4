// Stage 28, the elements: one screen over an invisible floor where seven
// waves of fire, water and wind spirits drop in, each when every earlier
// one is killed or at its own frame, whichever comes first. The teacher
// holds the wind shot while he plays here; the sixteenth kill clears.
#pragma once

#include <array>

#include "enemies/platforms.h"
#include "enemies/spirits.h"
#include "stage/messenger.h"
#include "stage/stage.h"

class stage28 : public STAGE {
public:
    std::array<step, 40> stepPool;     // the invisible floor (14 used)
    Messenger unusedMessenger;         // kept inactive: no talk in this stage
    std::array<hono1, 40> firePool;    // the list points at this pool
    std::array<wota1, 40> waterPool;
    std::array<wind1, 40> windPool;

    stage28() { build(); }

    void script(deer& player) override;
    void giveClearReward(deer& player) override;
    void giveGreatReward(deer& player) override;
    void placeEnemies() override;
    void build() override;
};
