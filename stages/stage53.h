// Stage 53: the first fight with Mari on a flat field. Silent at first; the
// hero meets her in a talk a few updates in, and the fight's music starts as
// it closes. Her fall sets the clear (great without any damage) and then
// runs the closing talk; the clear teaches the slash, the great pays two
// stars.
#pragma once

#include <array>

#include "bosses/mari.h"
#include "stage/messenger.h"
#include "stage/stage.h"

class stage53 : public STAGE {
public:
    Messenger introMessenger;       // parked: run by the script
    Messenger outroMessenger;       // parked: run by the script at her fall
    std::array<mari1, 2> mariPool;  // the list points at this pool

    stage53() { build(); }

    void script(deer& player) override;
    void giveClearReward(deer& player) override;
    void giveGreatReward(deer& player) override;
    void placeEnemies() override;
    void build() override;
};
