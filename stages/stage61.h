// Stage 61: the hermit who leads the Upepe tribe hears the hero out in his
// closed arena, agrees to help only if beaten, and fights; his fall brings
// the closing talk and the clear.
#pragma once

#include <array>

#include "bosses/tribal.h"
#include "enemies/platforms.h"
#include "stage/messenger.h"
#include "stage/stage.h"
#include "units/tilemap.h"

// The tribe's closed arena, shared by stages 61 and 62: a box of kind-6
// cells whose inside spans x 50-599 and y 50-549.
void fillUpepeArena(TileMap& map);

class stage61 : public STAGE {
public:
    std::array<step, 6> stepPool;
    std::array<master, 6> masterPool;  // the list points at this pool
    Messenger openingMessenger;        // parked: the hero's request
    Messenger closingMessenger;        // run by the script after the fall

    stage61() { build(); }

    void script(deer& player) override;
    void giveClearReward(deer& player) override;
    void giveGreatReward(deer& player) override;
    void placeEnemies() override;
    void build() override;
};
