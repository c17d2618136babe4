// Stage 76: the last fight with Gorozo, in two parts. In the closed hall on
// the humans' graveyard he fights in his third form while zombies rise from
// the floor at the start of his later phases and once in every cycle of his
// phase counter; the hall darkens when his last phase begins. When he falls
// his true form bursts out and the player is sent on to room 76B, where the
// giant form must be beaten; the clear happens there.
#pragma once

#include <array>

#include "bosses/gorozo.h"
#include "enemies/nukenuke.h"
#include "enemies/platforms.h"
#include "stage/messenger.h"
#include "stage/stage.h"

class stage76 : public STAGE {
public:
    std::array<gorozo3, 10> bossPool;  // member 0 is Gorozo
    std::array<nukezonbi, 10> zombiePool;
    std::array<step, 10> stepPool;
    // Parked: run on the third update; its x then latches the darkening
    // (20006 after the talk, 20007 once the hall has darkened).
    Messenger introMessenger;
    Messenger outroMessenger;  // run when he falls, before the gate

    stage76() { build(); }

    void script(deer& player) override;
    void placeEnemies() override;
    void build() override;
};

// Room 76B (id 120): the giant form in a tall hall; reached only through
// stage 76's scripted gate.
class stage76B : public STAGE {
public:
    std::array<gorozo4, 10> bossPool;  // member 0 is the giant form
    Messenger outroMessenger;          // inactive, run by the script all the same

    stage76B() { build(); }

    void script(deer& player) override;
    void giveClearReward(deer& player) override;
    void giveGreatReward(deer& player) override;
    void placeEnemies() override;
    void build() override;
};
