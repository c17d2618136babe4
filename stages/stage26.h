// Stage 26, three weak points: four waves on one flat arena - two paper
// fliers, two hoppers, two burst shooters, then one of each - each kind weak
// to one physical attribute and resisting the other two. Every wave waits
// for the last one's kills; the ninth kill clears.
#pragma once

#include <array>

#include "enemies/fliers.h"
#include "enemies/jumpers.h"
#include "enemies/volley.h"
#include "stage/stage.h"

class stage26 : public STAGE {
public:
    std::array<paper, 6> paperPool;  // the list points at this pool
    std::array<gan, 6> ganPool;
    std::array<sanme, 6> sanmePool;

    stage26() { build(); }

    void script(deer& player) override;
    void giveClearReward(deer& player) override;
    void giveGreatReward(deer& player) override;
    void placeEnemies() override;
    void build() override;
};
