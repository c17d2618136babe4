// Room 11G, the room of Ares: a ghost speaks, one opponent is placed under a
// boss gauge, and its fall sends the player on to id 84 with an item. No id
// builds it: the opponent is a spike that nothing can hit, so as it stands
// the room ends only with the player's death.
#pragma once

#include <array>

#include "enemies/spikes.h"
#include "stage/messenger.h"
#include "stage/stage.h"

class stage11G : public STAGE {
public:
    Messenger outroMessenger;  // parked; the script appends its pages
    Messenger introMessenger;  // parked; run on the first update
    std::array<hari, 1> opponentPool;

    stage11G() { build(); }

    void build() override;
    void placeEnemies() override {}
    void script(deer& player) override;
    void drawExtras() override;
};
