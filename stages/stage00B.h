// Room 00B: the teacher's side fight, reached only through his talk in the
// first town. His defeat meets both goals of the town's cell at once.
#pragma once

#include <array>

#include "bosses/sensei.h"
#include "stage/messenger.h"
#include "stage/stage.h"

class stage00B : public STAGE {
public:
    Messenger outroMessenger;  // his closing line, never drawn
    std::array<sensei, 1> senseiPool;

    stage00B() { build(); }

    void script(deer& player) override;
    void giveGreatReward(deer& player) override;
    void placeEnemies() override;
    void build() override;
};
