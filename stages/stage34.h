// Stage 34: the worm warren, six worms and then six more at the same places.
#pragma once

#include <array>

#include "enemies/mimizu.h"
#include "stage/stage.h"

class stage34 : public STAGE {
public:
    std::array<mimizu1, 12> wormPool;  // the list points at this pool

    stage34() { build(); }

    void script(deer& player) override;
    void placeEnemies() override;
    void build() override;
};
