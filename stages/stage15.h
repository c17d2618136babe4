// Stage 15: shut in a pocket beside the boy Tower, the hero hears his request
// and the pocket's wall opens; the way leads round to a door on the pocket's
// roof and room 15B, where the worm that stole the keepsake is fought.
#pragma once

#include <array>

#include "enemies/mentai.h"
#include "enemies/mimizu.h"
#include "enemies/tintara.h"
#include "enemies/walkers.h"
#include "stage/messenger.h"
#include "stage/stage.h"

class stage15 : public STAGE {
public:
    Messenger requestMessenger;   // the boy's request; opens the wall
    Messenger reminderMessenger;  // what he says afterwards
    std::array<mentai1, 20> mentaiPool;
    std::array<rnochi, 20> rnochiPool;
    std::array<tintara1, 20> tintaraPool;

    stage15() { build(); }

    void script(deer& player) override;
    void drawExtras() override;
    void placeEnemies() override;
    void build() override;
};

// Room 15B (id 108), reached only through stage15's door.
class stage15B : public STAGE {
public:
    Messenger introMessenger;  // parked: the hero finds the thief
    Messenger outroMessenger;  // parked: run with the clear
    std::array<mentai1, 20> mentaiPool;
    std::array<mimizu3, 20> wormPool;

    stage15B() { build(); }

    void script(deer& player) override;
    void placeEnemies() override;
    void build() override;
};
