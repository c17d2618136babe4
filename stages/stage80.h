// Stage 80, where Mari's walk strays into the other world: two wide rooms of
// walkers crossed left to right to their doors (room 80B), then a tall shaft
// of ledges down to the goal (room 80C). The three maps and their
// placements are also the other world the deer hero is thrown into at the
// end of stage 36.
#pragma once

#include <array>

#include "enemies/jumpers.h"
#include "enemies/spikes.h"
#include "enemies/turning_walkers.h"
#include "stage/messenger.h"
#include "stage/stage.h"

// The other world's three rooms as both stages build them.
namespace otherworld {

void fillMap(TileMap& map);    // stage 80's meadow
void fillMapB(TileMap& map);   // room 80B's meadow with its lower right end
void fillMapC(TileMap& map);   // room 80C's shaft
void place(STAGE& stage, EnemyPool linekun);
void placeB(STAGE& stage, EnemyPool uranochi, EnemyPool linekun);
void placeC(STAGE& stage, EnemyPool linekun);  // the walkers; the goal is each stage's own

}  // namespace otherworld

class stage80 : public STAGE {
public:
    Messenger introMessenger;  // parked: Mari's arrival
    std::array<linekun1, 12> linekunPool;  // the list points at this pool

    stage80() { build(); }

    void script(deer& player) override;
    void placeEnemies() override;
    void build() override;
};

// Room 80B (id 125), behind stage 80's door.
class stage80B : public STAGE {
public:
    std::array<uranochi, 18> uranochiPool;  // the list points at this pool
    std::array<linekun1, 18> linekunPool;

    stage80B() { build(); }

    void placeEnemies() override;
    void build() override;
};

// Room 80C (id 126): the shaft with the goal; the stage's rewards are here.
class stage80C : public STAGE {
public:
    std::array<linekun1, 25> linekunPool;  // the list points at this pool
    std::array<goalkun, 25> goalPool;      // member 0 only

    stage80C() { build(); }

    void script(deer& player) override;
    void giveClearReward(deer& player) override;
    void giveGreatReward(deer& player) override;
    void placeEnemies() override;
    void build() override;
};
