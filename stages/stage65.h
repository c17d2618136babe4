// Stage 65: three battlefield rooms in a row. Each room's enemies are all
// placed on entry; in the first two a door to the next opens at the far
// right once every enemy so far has fallen, and the last room clears when
// the whole stage's enemies have.
#pragma once

#include <array>

#include "enemies/akusan.h"
#include "enemies/fliers.h"
#include "enemies/jumpers.h"
#include "enemies/laly.h"
#include "enemies/walkers.h"
#include "stage/stage.h"

class stage65 : public STAGE {
public:
    std::array<bnochi, 20> bnochiPool;  // the list points at this pool
    std::array<laly3, 20> laly3Pool;
    std::array<tantan, 20> tantanPool;

    stage65() { build(); }

    void script(deer& player) override;
    void placeEnemies() override;
    void build() override;
};

// Room 65B (id 118), behind room 65's door.
class stage65B : public STAGE {
public:
    std::array<paper, 20> paperPool;
    std::array<bnochi, 20> bnochiPool;  // the list points at this pool
    std::array<laly3, 20> laly3Pool;

    stage65B() { build(); }

    void script(deer& player) override;
    void placeEnemies() override;
    void build() override;
};

// Room 65C (id 119), behind room 65B's door: the stage's clear and rewards.
class stage65C : public STAGE {
public:
    std::array<akusan4, 20> akusan4Pool;
    std::array<paper, 20> paperPool;
    std::array<tantan, 20> tantanPool;  // the list points at this pool

    stage65C() { build(); }

    void script(deer& player) override;
    void giveClearReward(deer& player) override;
    void giveGreatReward(deer& player) override;
    void placeEnemies() override;
    void build() override;
};
