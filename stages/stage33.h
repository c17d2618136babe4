// Stage 33, the central town: townspeople with hints, the weapon shop on the
// upper level, the teacher on the top ledge who offers a side fight (room
// 33B), a notice board of time targets, and the goal at the ground's right end.
#pragma once

#include <array>

#include "bosses/sensei.h"
#include "enemies/spikes.h"
#include "stage/messenger.h"
#include "stage/skillshop.h"
#include "stage/stage.h"

class deer;

class stage33 : public STAGE {
public:
    std::array<Messenger, 7> townspeople;  // object entries 0-6
    Messenger teacherTalk;                 // driven by the script, drawn by drawExtras
    Messenger timeBoard;                   // set up by the script on the first update
    std::array<goalkun, 1> goalPool;       // the list points at this pool
    skillshop shop;                        // object entry 7

    stage33() { build(); }

    void script(deer& player) override;
    void drawExtras() override;
    void placeEnemies() override;
    void build() override;
};

// Room 33B (id 103): the teacher's side fight, entered only through his talk
// in the town. His defeat meets both goals of the cell at once.
class stage33B : public STAGE {
public:
    Messenger outroMessenger;  // his closing line, never drawn
    std::array<sensei2, 1> senseiPool;

    stage33B() { build(); }

    void script(deer& player) override;
    void giveGreatReward(deer& player) override;
    void placeEnemies() override;
    void build() override;
};
