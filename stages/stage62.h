// Stage 62: the tribe's giant in the same closed arena as stage 61, fought
// without a word; its fall clears.
#pragma once

#include <array>

#include "bosses/tribal.h"
#include "enemies/platforms.h"
#include "stage/stage.h"

class stage62 : public STAGE {
public:
    std::array<step, 6> stepPool;
    std::array<upeperobo, 6> giantPool;  // the list points at this pool

    stage62() { build(); }

    void script(deer& player) override;
    void placeEnemies() override;
    void build() override;
};
