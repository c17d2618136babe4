// Stage 54: two halls over spiked floors, crossed riding walkers that head
// for the rider's centre, past moving and fixed spikes and two worms, to the
// goal marker at the left end of the lower hall. The touch clears; without
// any damage it is great.
#pragma once

#include <array>

#include "enemies/mimizu.h"
#include "enemies/platforms.h"
#include "enemies/spikes.h"
#include "stage/stage.h"

class stage54 : public STAGE {
public:
    std::array<goalkun, 140> goalPool;
    std::array<stepnochi, 140> stepnochiPool;  // the list points at it
    std::array<mimizu2, 140> mimizuPool;
    std::array<hari, 140> hariPool;
    std::array<hari6, 140> hari6Pool;
    std::array<hari7, 140> hari7Pool;

    stage54() { build(); }

    void script(deer& player) override;
    void placeEnemies() override;
    void build() override;
};
