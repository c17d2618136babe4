// Stage 24: two crawlers on a flat floor, the tougher one right of the start
// and the other at the left edge; the second kill clears.
#pragma once

#include <array>

#include "enemies/crawlers.h"
#include "stage/stage.h"

class stage24 : public STAGE {
public:
    std::array<gaburahamu2, 2> tougherPool;
    std::array<gaburahamu, 2> crawlerPool;  // the enemy list starts here

    stage24() { build(); }

    void script(deer& player) override;
    void placeEnemies() override;
    void build() override;
};
