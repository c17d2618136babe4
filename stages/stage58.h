// Stage 58: the way into the sacred domain, one screen floored by invisible
// platforms, where twelve fliers come from above in seven waves, each when
// every earlier one has fallen or at its frame of the stage clock. The
// twelfth kill clears; without any damage it is great. Four stars each.
#pragma once

#include <array>

#include "enemies/majin.h"
#include "enemies/platforms.h"
#include "enemies/spirits.h"
#include "stage/messenger.h"
#include "stage/stage.h"

class stage58 : public STAGE {
public:
    std::array<step, 40> stepPool;
    Messenger introMessenger;  // parked: run by the script
    std::array<earth1, 40> earthPool;  // the list points at it
    std::array<majin2, 40> majin2Pool;
    std::array<majin3, 40> majin3Pool;

    stage58() { build(); }

    void script(deer& player) override;
    void giveClearReward(deer& player) override;
    void giveGreatReward(deer& player) override;
    void placeEnemies() override;
    void build() override;
};
