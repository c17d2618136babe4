// Stage 87, the god's domain: five rooms in a row, each left through a door
// and none leading back. The door of room 87D waits for its guard to fall;
// the goal stands on the top ledge of room 87E, and the great wants no damage
// taken in all five.
#pragma once

#include <array>

#include "enemies/birds.h"
#include "enemies/fliers.h"
#include "enemies/jumpers.h"
#include "enemies/monban.h"
#include "enemies/spikes.h"
#include "enemies/spirits.h"
#include "enemies/turning_walkers.h"
#include "enemies/volley.h"
#include "stage/messenger.h"
#include "stage/stage.h"

class stage87 : public STAGE {
public:
    std::array<hono1, 40> hono1Pool;  // the list points at this pool
    std::array<wind1, 40> wind1Pool;
    std::array<uranochi, 40> uranochiPool;
    Messenger openingMessenger;  // parked: its x counts the first updates
    std::array<sanmeura, 40> sanmeuraPool;

    stage87() { build(); }

    void script(deer& player) override;
    void placeEnemies() override;
    void build() override;
};

// Room 87B (id 132): ledges climbing leftwards to the door on the top shelf.
class stage87B : public STAGE {
public:
    std::array<uranochi, 40> uranochiPool;  // the list points at this pool
    std::array<sanmeura, 40> sanmeuraPool;
    std::array<ganura, 40> ganuraPool;
    std::array<paperura, 40> paperuraPool;

    stage87B() { build(); }

    void script(deer&) override {}
    void placeEnemies() override;
    void build() override;
};

// Room 87C (id 133): a shaft of scattered ledges up to the door at its top.
class stage87C : public STAGE {
public:
    std::array<torisu2, 40> torisu2Pool;
    std::array<torisu3, 40> torisu3Pool;  // the list points at this pool
    std::array<banuan2, 40> banuan2Pool;

    stage87C() { build(); }

    void script(deer&) override {}
    void placeEnemies() override;
    void build() override;
};

// Room 87D (id 134): the guard's arena; its door appears once the guard is
// gone, the walkers beside it need not be beaten.
class stage87D : public STAGE {
public:
    std::array<uranochi, 40> uranochiPool;
    std::array<barumu, 40> barumuPool;  // the list points at this pool; member 0 is the guard

    stage87D() { build(); }

    void script(deer& player) override;
    void placeEnemies() override;
    void build() override;
};

// Room 87E (id 135): three ledges up to the goal.
class stage87E : public STAGE {
public:
    std::array<goalkun, 6> goalPool;
    std::array<meka1, 6> meka1Pool;  // the list points at this pool

    stage87E() { build(); }

    void script(deer& player) override;
    void giveClearReward(deer& player) override;
    void giveGreatReward(deer& player) override;
    void placeEnemies() override;
    void build() override;
};
