// Stage 38: the teacher against the guard of the hole, in an arena whose
// floor is a row of invisible platforms.
#pragma once

#include <array>

#include "bosses/purutin.h"
#include "enemies/platforms.h"
#include "stage/messenger.h"
#include "stage/stage.h"

class stage38 : public STAGE {
public:
    std::array<step, 40> stepPool;
    Messenger introMessenger;  // parked: the guard's warning
    std::array<purutin4, 40> purutinPool;  // the list points at this pool; member 0 fights

    stage38() { build(); }

    void script(deer& player) override;
    void giveClearReward(deer& player) override;
    void giveGreatReward(deer& player) override;
    void placeEnemies() override;
    void build() override;
};
