// Stage 47: the village-eater giant in an open hall with two rows of small
// platforms. His talk runs by itself and changes the music; his fall runs
// the closing talk and clears, teaching the economy; without any damage it
// is great.
#pragma once

#include <array>

#include "bosses/matosu.h"
#include "enemies/platforms.h"
#include "stage/messenger.h"
#include "stage/stage.h"

class stage47 : public STAGE {
public:
    Messenger introMessenger;  // parked: run by the script
    Messenger outroMessenger;  // run by the script at the boss's fall
    std::array<matosu, 20> bossPool;  // the list points at it
    std::array<step, 20> stepPool;

    stage47() { build(); }

    void script(deer& player) override;
    void drawExtras() override;
    void giveClearReward(deer& player) override;
    void giveGreatReward(deer& player) override;
    void placeEnemies() override;
    void build() override;
};
