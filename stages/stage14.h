// Stage 14: four crawlers in a low hall; the fourth kill clears it.
#pragma once

#include <array>

#include "enemies/crawlers.h"
#include "stage/stage.h"

class stage14 : public STAGE {
public:
    std::array<gaburahamu, 10> gaburaPool;

    stage14() { build(); }

    void script(deer& player) override;
    void placeEnemies() override;
    void build() override;
};
