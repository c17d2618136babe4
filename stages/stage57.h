// Stage 57: the castle-town hub. Seven townspeople, the shop "決戦屋", a board
// of three times that teaches the star bow's light arrows once, and the
// teacher on his high ledge, whose talk leads into his last training fight
// (room 57B). The goal marker at the street's right end clears the hub,
// never great; either room's clear pays two stars.
#pragma once

#include <array>

#include "bosses/sensei45.h"
#include "enemies/spikes.h"
#include "stage/messenger.h"
#include "stage/skillshop.h"
#include "stage/stage.h"

class stage57 : public STAGE {
public:
    std::array<Messenger, 7> townspeople;  // object entries 0-6
    Messenger teacherTalk;                 // driven by the script, drawn by drawExtras
    Messenger timeBoard;                   // set up by the script on the first update
    std::array<goalkun, 1> goalPool;
    skillshop shop;                        // object entry 7

    stage57() { build(); }

    void script(deer& player) override;
    void drawExtras() override;
    void giveClearReward(deer& player) override;
    void placeEnemies() override;
    void build() override;
};

// Room 57B (id 117): the teacher's last training fight; his defeat is clear
// and great together.
class stage57B : public STAGE {
public:
    Messenger outroMessenger;  // his closing line, never drawn
    std::array<sensei4, 1> senseiPool;

    stage57B() { build(); }

    void script(deer& player) override;
    void giveClearReward(deer& player) override;
    void giveGreatReward(deer& player) override;
    void placeEnemies() override;
    void build() override;
};
