// Stage 66: the storming of the human castle through five rooms in a line,
// each left by one door. The gatekeeper of the first room holds its door; the
// third is a zigzag whose barriers open as its guards fall; the fifth holds
// the boss, whose fall clears, great when every enemy of the five rooms has
// fallen.
#pragma once

#include <array>

#include "enemies/akusan.h"
#include "enemies/fliers.h"
#include "enemies/laly.h"
#include "enemies/monban.h"
#include "enemies/nukenuke.h"
#include "enemies/volley.h"
#include "stage/stage.h"

class stage66 : public STAGE {
public:
    std::array<monban, 20> monbanPool;  // the list points at this pool
    std::array<laly3, 20> laly3Pool;

    stage66() { build(); }

    void script(deer& player) override;
    void placeEnemies() override;
    void build() override;
};

// Room 66B (id 121): the open zigzag, its door open from the start.
class stage66B : public STAGE {
public:
    std::array<pei, 20> peiPool;  // the list points at this pool
    std::array<seikisi, 20> seikisiPool;

    stage66B() { build(); }

    void script(deer& player) override;
    void placeEnemies() override;
    void build() override;
};

// Room 66C (id 122): the closed zigzag; each guard's fall opens its barrier.
class stage66C : public STAGE {
public:
    std::array<akusan3, 20> akusan3Pool;
    std::array<monban, 20> monbanPool;
    std::array<pei, 20> peiPool;  // the list points at this pool
    std::array<seikisi, 20> seikisiPool;
    std::array<laly2, 20> laly2Pool;  // members 0 and 1 hold the door

    stage66C() { build(); }

    void script(deer& player) override;
    void placeEnemies() override;
    void build() override;
};

// Room 66D (id 123): the staircase, its door open from the start.
class stage66D : public STAGE {
public:
    std::array<seikisi, 20> seikisiPool;  // the list points at this pool
    std::array<laly, 20> lalyPool;
    std::array<laly3, 20> laly3Pool;

    stage66D() { build(); }

    void script(deer& player) override;
    void placeEnemies() override;
    void build() override;
};

// Room 66E (id 124): the boss; the stage's clear and rewards.
class stage66E : public STAGE {
public:
    std::array<nukenuke2, 20> bossPool;  // the list points at this pool

    stage66E() { build(); }

    void script(deer& player) override;
    void giveClearReward(deer& player) override;
    void giveGreatReward(deer& player) override;
    void placeEnemies() override;
    void build() override;
};
