// Stage 46: a fort crossed in four rooms joined by one-way doors, three long
// switchbacks of walkers and turrets, then the big hopper's arena. Its end
// clears; with every enemy of the four rooms killed it is great.
#pragma once

#include <array>

#include "enemies/large_nochi.h"
#include "enemies/mentai.h"
#include "enemies/mimizu.h"
#include "enemies/platforms.h"
#include "enemies/turning_walkers.h"
#include "enemies/walkers.h"
#include "stage/messenger.h"
#include "stage/stage.h"

class stage46 : public STAGE {
public:
    Messenger introMessenger;  // parked: run by the script
    std::array<banuan, 30> banuanPool;  // the list points at it
    std::array<step, 30> stepPool;
    std::array<mentai1, 30> mentaiPool;

    stage46() { build(); }

    void script(deer& player) override;
    void placeEnemies() override;
    void build() override;
};

// Room 46B (id 114), reached only through stage46's door.
class stage46B : public STAGE {
public:
    std::array<mekani1, 30> mekaniPool;  // the list points at it
    std::array<step4, 30> step4Pool;
    std::array<mentai1, 30> mentaiPool;  // never placed
    std::array<mimizu3, 30> mimizuPool;
    std::array<rnochi, 30> rnochiPool;

    stage46B() { build(); }

    void script(deer& player) override;
    void placeEnemies() override;
    void build() override;
};

// Room 46C (id 115), reached only through room 46B's door.
class stage46C : public STAGE {
public:
    std::array<daban, 30> dabanPool;  // the list points at it
    std::array<step4, 30> step4Pool;
    std::array<mekani1, 30> mekaniPool;

    stage46C() { build(); }

    void script(deer& player) override;
    void placeEnemies() override;
    void build() override;
};

// Room 46D (id 116), the big hopper's arena, reached only through room 46C's
// door.
class stage46D : public STAGE {
public:
    std::array<rnochi2, 1> bossPool;
    int bossPlaced = 0;  // 1 once the boss is placed

    stage46D() { build(); }

    void script(deer& player) override;
    void giveClearReward(deer& player) override;
    void giveGreatReward(deer& player) override;
    void placeEnemies() override;
    void build() override;
};
