// Stage 05: the second fight with the sorcerer Gorozo in a closed hall. The
// stage opens in silence; the talk on the sixth update starts the battle
// music. When he is gone (his dying sequence over, his one kill counted) his
// last words run and the stage is cleared, great without any damage.
#pragma once

#include <array>

#include "bosses/gorozo.h"
#include "enemies/platforms.h"
#include "stage/messenger.h"
#include "stage/stage.h"

class stage05 : public STAGE {
public:
    std::array<gorozo2, 3> bossPool;  // only member 0 is placed
    std::array<step, 3> stepPool;     // never placed
    Messenger introMessenger;         // parked: run on the sixth update
    Messenger outroMessenger;         // parked: active until it has run

    stage05() { build(); }

    void script(deer& player) override;
    void giveClearReward(deer& player) override;
    void placeEnemies() override;
    void build() override;
};
