// Stage 68: the teacher against Death in a one-screen arena floored by
// invisible platforms. The background follows Death's health: its scrolling
// picture gives way once Death is below half, slides off over the still one
// and is gone one scroll period later. Death's fall brings a closing talk
// and the clear.
#pragma once

#include <array>

#include "bosses/reaper.h"
#include "enemies/platforms.h"
#include "stage/messenger.h"
#include "stage/stage.h"

class stage68 : public STAGE {
public:
    Messenger introMessenger;  // parked: its x counts the opening updates
    Messenger outroMessenger;  // run by the script at the kill
    std::array<death, 15> deathPool;  // the list points at this pool; member 0 fights
    std::array<step, 15> stepPool;    // the invisible floor

    stage68() { build(); }

    void script(deer& player) override;
    void giveClearReward(deer& player) override;
    void giveGreatReward(deer& player) override;
    void placeEnemies() override;
    void build() override;
};
