// Stage 77, the final battle: the throne hall where the king of the humans,
// driven by a craving for war, fights in three forms one after the other.
// The third form's signal wakes the hero's hidden power (the super mode);
// after its fall the king, himself again, stands in the hall, and reading
// him runs the closing talk and the whole ending before the clear.
//
// The script's progress is the intro box's x, the phase register:
// 20000-20004 counting, 20005 armed, 20006 the first form, 20007 the second,
// 20008 the third, 20009 the super mode, 20010 the king to be read.
#pragma once

#include <array>

#include "bosses/king.h"
#include "enemies/platforms.h"
#include "stage/ending.h"
#include "stage/messenger.h"
#include "stage/stage.h"

class stage77 : public STAGE {
public:
    Ending ending;  // the main story's epilogue
    Messenger introBox;
    Messenger tauntBox;
    Messenger transformationBox;
    Messenger powerBox;
    Messenger resolveBox;
    Messenger closingBox;
    Messenger barrierNotice;
    std::array<ningenking, 3> firstFormPool;
    std::array<ningenking2, 3> secondFormPool;
    std::array<ningenking3, 3> thirdFormPool;
    std::array<step, 3> platformPool;  // never placed

    static constexpr int PHASE_FIGHT = 20006;
    static constexpr int PHASE_SECOND = 20007;
    static constexpr int PHASE_THIRD = 20008;
    static constexpr int PHASE_SUPER = 20009;
    static constexpr int PHASE_CLOSING = 20010;

    stage77() { build(); }

    void build() override;
    void placeEnemies() override;
    void script(deer& player) override;
    void drawExtras() override;
    void giveClearReward(deer& player) override;
    void giveGreatReward(deer& player) override;

    int phase() const { return introBox.x; }
};
