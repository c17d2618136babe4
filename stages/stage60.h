// Stage 60: the hall of waves. Fliers and walking bombs come in waves, each
// as soon as everything placed before it has fallen; the third brings the
// boss, and after it a fresh bomb whenever none is left.
#pragma once

#include <array>

#include "enemies/himoq.h"
#include "enemies/platforms.h"
#include "enemies/walkers.h"
#include "stage/stage.h"

class stage60 : public STAGE {
public:
    std::array<kibaku, 22> kibakuPool;
    std::array<step, 22> stepPool;
    std::array<himoq2, 22> himoq2Pool;  // the boss: member 0 only
    std::array<himoq, 22> himoqPool;    // the list points at this pool

    stage60() { build(); }

    void script(deer& player) override;
    void placeEnemies() override;
    void build() override;
};
