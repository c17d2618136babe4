// Room 11A, the hub of the trials that were never finished: a tall map of
// shelves greeted by a sign, talkers and signs about four trials, an arena
// and two challengers, and three doors. Only its build has content: no
// enemies, no rule, never cleared; the question boxes are drawn but nothing
// ever asks them. No id builds it.
#pragma once

#include <array>

#include "stage/messenger.h"
#include "stage/stage.h"
#include "stage/yn_messenger.h"

class stage11A : public STAGE {
public:
    std::array<YNMessenger, 2> extras;       // the arena extra and the survival extra
    std::array<Messenger, 11> talkBoxes;     // in the object list
    std::array<YNMessenger, 5> questions;    // return, fire, water, wind, earth
    std::array<YNMessenger, 5> offers;       // the trial keepers' games; [0] left as constructed
    std::array<Messenger, 5> noMoneyReplies; // [0] and [4] left as constructed
    YNMessenger arenaKeeper;
    Messenger refusalB;
    Messenger refusalA;
    YNMessenger questionB;
    YNMessenger questionA;

    enum Question : int { RETURN = 0, FIRE = 1, WATER = 2, WIND = 3, EARTH = 4 };

    stage11A() { build(); }

    void build() override;
    void script(deer&) override {}
    void placeEnemies() override {}
    void drawExtras() override;
};
