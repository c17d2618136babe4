// Stage 22: the first fight with the sorcerer Gorozo in a closed arena with
// two low platforms. The stage opens in silence; the talk on the third
// update starts the battle music. The kill (the boss is the only enemy that
// can be hit) brings his parting words and the clear on the next update.
#pragma once

#include <array>

#include "bosses/gorozo.h"
#include "enemies/platforms.h"
#include "stage/messenger.h"
#include "stage/stage.h"

class stage22 : public STAGE {
public:
    std::array<gorozo1, 3> bossPool;  // only member 0 is placed
    std::array<step, 3> stepPool;
    Messenger introMessenger;  // parked: run on the third update
    Messenger outroMessenger;  // parked: run with the clear

    stage22() { build(); }

    void script(deer& player) override;
    void giveClearReward(deer& player) override;
    void placeEnemies() override;
    void build() override;
};
