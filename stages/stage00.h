// Stage 00: the first town, built also for every id without a class of its
// own. Townspeople explain the game, the technique shop sells the first mana
// weapons, a board of three great times teaches a hidden technique once, and
// the teacher's talk leads into his side fight (room 00B). The goal marker
// clears the town, never great.
#pragma once

#include <array>

#include "enemies/spikes.h"
#include "stage/messenger.h"
#include "stage/skillshop.h"
#include "stage/stage.h"

class stage00 : public STAGE {
public:
    std::array<Messenger, 6> townspeople;  // all six in the object list
    Messenger teacherTalk;                 // driven by the script, drawn by drawExtras
    Messenger timeBoard;                   // set up by the script on the first update
    std::array<goalkun, 1> goalPool;
    skillshop shop;

    stage00() { build(); }

    void script(deer& player) override;
    void drawExtras() override;
    void placeEnemies() override;
    void build() override;
};
