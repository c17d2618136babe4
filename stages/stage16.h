// Stage 16: the boy Tower takes the hero for the thief and turns on him; a
// column of five turret blocks, placed one at a time as each falls, with birds
// flying out of the last. Its fall clears the stage and teaches "glide".
#pragma once

#include <array>

#include "enemies/birds.h"
#include "enemies/platforms.h"
#include "enemies/tower.h"
#include "stage/messenger.h"
#include "stage/stage.h"

class stage16 : public STAGE {
public:
    Messenger greetingMessenger;  // the boy, until the talk
    Messenger turnMessenger;      // run by the script only
    Messenger endMessenger;       // run by the script only
    std::array<tower1, 20> tower1Pool;
    std::array<tower2, 20> tower2Pool;
    std::array<tower3, 20> tower3Pool;
    std::array<tower4, 20> tower4Pool;
    std::array<tower5, 20> tower5Pool;
    std::array<step4, 20> stepPool;
    std::array<torisu1, 20> birdPool;

    stage16() { build(); }

    void script(deer& player) override;
    void drawExtras() override;
    void giveClearReward(deer& player) override;
    void placeEnemies() override;
    void build() override;
};
