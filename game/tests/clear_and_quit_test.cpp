// The main loop around the clear sequence and around a modal window that
// asked for the program's end.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/input.h"
#include "engine/settings.h"
#include "fieldmap/fieldmap.h"
#include "game/game.h"
#include "game/tests/game_fixture.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "player/deer.h"
#include "stage/messenger.h"
#include "stage/stage.h"

namespace {

// Each test starts inside a stage: start-up, then one main-loop step with the map set to stage
// chosen, which moves it to FM_MODE_IN_STAGE.
class MainLoopAround : public ::testing::Test {
protected:
    void SetUp() override {
        headless::use();
        input = InputState();
        fieldMap = FieldMap();
        ASSERT_EQ(game.startUp(), 0);
        settings.timeView = 0;
        fieldMap.setMode(FM_MODE_STAGE_CHOSEN);
        ASSERT_TRUE(game.mainLoopStep());
        ASSERT_EQ(fieldMap.getMode(), FM_MODE_IN_STAGE);
    }
    void TearDown() override { game.shutdown(); }

    GameFolder folder;
    Game game;
};

TEST_F(MainLoopAround, TheClearSequenceRunsOnlyWhileThePlayerLivesThenReturnsToTheMap) {
    // The stage is cleared but hp is 0, so the step must not advance the clear sequence.
    currentStage->clearState = 1;
    game.player->hp = 0;
    ASSERT_TRUE(game.mainLoopStep());
    EXPECT_EQ(currentStage->clearFrame, 0);

    game.player->hp = 50;
    // Once hp is back, each step advances clearFrame by exactly one. After 270 steps the state is
    // 2 but the map is still in the stage, and only the next step returns to the map.
    for (int step = 1; step <= 270; ++step) {
        ASSERT_TRUE(game.mainLoopStep());
        ASSERT_EQ(currentStage->clearFrame, step);
    }
    EXPECT_EQ(currentStage->clearState, 2);
    EXPECT_EQ(fieldMap.getMode(), FM_MODE_IN_STAGE);
    for (uint32_t pixel : headless::frontPixels()) ASSERT_EQ(pixel, 0u);  // the last frame is all black
    ASSERT_TRUE(game.mainLoopStep());
    EXPECT_EQ(fieldMap.getMode(), FM_MODE_MAP);
    EXPECT_EQ(fieldMap.state, FM_AFTER_CLEAR);
}

TEST_F(MainLoopAround, AWindowEndedByEscapeEndsTheLoopAtItsNextCheck) {
    Messenger box;
    box.init(0, 0, 0, "", "", "", "");
    // The scripted input lands three flips ahead, while the window runs its own flips inside
    // activate.
    headless::setInputScript({{headless::flipCount() + 3, 0, true, false}});
    const int before = headless::flipCount();
    box.activate(*game.player);
    EXPECT_EQ(headless::flipCount() - before, 5);  // the opening runs on; the first reading pass sees Escape
    EXPECT_EQ(sysQuitRequested(), 1);
    headless::setInputScript({});
    // With the quit request set, the next step returns false without a further flip.
    EXPECT_FALSE(game.mainLoopStep());
    EXPECT_EQ(headless::flipCount() - before, 5);
}

}  // namespace
