// Stage 70: the frontier village hub. Four villagers, the shop "木砂町技術店",
// a board of three times that teaches the knife rain once, and the hero's
// mother, whose talk leads into her fight (room 70B). The goal marker in the
// low pocket under the raised ground clears the hub, never great.
#pragma once

#include <array>

#include "bosses/agra.h"
#include "enemies/spikes.h"
#include "stage/messenger.h"
#include "stage/skillshop.h"
#include "stage/stage.h"

class stage70 : public STAGE {
public:
    // Object entries 0-6: members 0-3 the villagers, 4-6 never set up.
    std::array<Messenger, 7> villagers;
    Messenger motherTalk;  // driven by the script, drawn by drawExtras
    Messenger timeBoard;   // set up by the script on the first update
    std::array<goalkun, 1> goalPool;
    skillshop shop;        // object entry 7

    stage70() { build(); }

    void script(deer& player) override;
    void drawExtras() override;
    void placeEnemies() override;
    void build() override;
};

// Room 70B (id 109): the mother's fight, reached only through her talk in the
// frontier village; her defeat is clear and great together.
class stage70B : public STAGE {
public:
    Messenger closingMessenger;  // her word after the fight, never drawn
    std::array<agra, 1> agraPool;

    stage70B() { build(); }

    void script(deer& player) override;
    void giveGreatReward(deer& player) override;
    void placeEnemies() override;
    void build() override;
};
