// Stage 67: the third duel with Mari on a flat floor. An opening talk before
// the music; when she starts her sword dance a voice warns the hero, the
// music stops and the screen darkens for the rest of the fight; she is gone
// at the end of her dance, and the clear comes with a closing talk.
#pragma once

#include <array>

#include "bosses/mari.h"
#include "stage/messenger.h"
#include "stage/stage.h"

class stage67 : public STAGE {
public:
    Messenger introMessenger;    // parked: its x counts the opening updates
    Messenger outroMessenger;    // run by the script at the clear
    Messenger warningMessenger;  // run by the script at the dance; active until then
    std::array<mari3, 1> mariPool;  // the list points at this pool

    stage67() { build(); }

    void script(deer& player) override;
    void giveClearReward(deer& player) override;
    void giveGreatReward(deer& player) override;
    void placeEnemies() override;
    void build() override;
};
