// Stage 78, the extra final battle: on the seat of the gods the teacher
// faces the god of chaos behind the war. Its head fights alone until it has
// lost 1000 and then 3000 of its life; each time a pair of hands spins in.
// The head's end brings its dying scream, the teacher's epilogue and the
// credits, then the clear.
#pragma once

#include <array>

#include "bosses/dshika.h"
#include "enemies/platforms.h"
#include "stage/ending.h"
#include "stage/messenger.h"
#include "stage/stage.h"

class stage78 : public STAGE {
public:
    Ending ending;                        // the teacher's epilogue, run by the script
    Messenger closingMessenger;           // the head's scream, run at its end
    Messenger openingMessenger;           // parked: counts the first updates
    std::array<dshika2, 25> headPool;     // the list points at this pool
    std::array<dshika_r, 25> rightPool;
    std::array<dshika_l, 25> leftPool;
    std::array<step, 25> floorPool;       // the invisible floor

    stage78() { build(); }

    void script(deer& player) override;
    void giveClearReward(deer& player) override;
    void giveGreatReward(deer& player) override;
    void placeEnemies() override;
    void build() override;
};
