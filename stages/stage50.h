// Stage 50: the village hub. Seven villagers, the shop "コンビニ", a board of
// three great times that teaches the gleam's heal once, and the teacher,
// whose talk leads into his training fight (room 50B). The goal marker
// clears the hub, never great.
#pragma once

#include <array>

#include "bosses/sensei.h"
#include "enemies/platforms.h"
#include "enemies/spikes.h"
#include "stage/messenger.h"
#include "stage/skillshop.h"
#include "stage/stage.h"

class stage50 : public STAGE {
public:
    std::array<Messenger, 7> villagers;  // object entries 0-6
    Messenger teacherTalk;               // driven by the script, drawn by drawExtras
    Messenger timeBoard;                 // set up by the script on the first update
    std::array<goalkun, 7> goalPool;     // member 0 is the marker
    skillshop shop;                      // object entry 7

    stage50() { build(); }

    void script(deer& player) override;
    void drawExtras() override;
    void placeEnemies() override;
    void build() override;
};

// Room 50B (id 107): the teacher's training fight among four platforms,
// reached only through his talk in the hub; his defeat is clear and great.
class stage50B : public STAGE {
public:
    Messenger outroMessenger;  // his word after his defeat, never drawn
    std::array<sensei3, 10> senseiPool;
    std::array<step, 10> stepPool;

    stage50B() { build(); }

    void script(deer& player) override;
    void giveGreatReward(deer& player) override;
    void placeEnemies() override;
    void build() override;
};
