// The field map through the real main loop: a rig stage behind a cell id is
// chosen with the cursor and Attack, played, cleared and booked on return.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/frame_counter.h"
#include "engine/input.h"
#include "engine/settings.h"
#include "fieldmap/fieldmap.h"
#include "game/game.h"
#include "game/tests/game_fixture.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "player/deer.h"
#include "stage/gameflow.h"
#include "stage/stage.h"
#include "stage/stage_factory.h"
#include "stage/tests/stage_rig.h"

namespace {

const unsigned ATTACK = padButton(0);

using Rig = TestStage<>;

// A rig stage whose goal is met on its `goalFrame`th frame, with or without
// the great goal.
StageMaker goalStage(int goalFrame, int great) {
    return [goalFrame, great] {
        Rig* stage = new Rig(0);
        stage->startX = 100;
        stage->startY = RIG_FLOOR_Y - 60;
        stage->scriptHook = [goalFrame, great](Rig& s, deer&) {
            if (s.clearState == 0 && static_cast<int>(s.calls.size()) / 2 >= goalFrame) {
                s.clearState = 1;
                s.greatAchieved = great;
            }
        };
        return stage;
    };
}

// Whether the shown frame carries the line that an autosave failed: the top
// edge of its box, a white line across the middle of the screen.
bool saveNoticeShown() {
    for (int x = 260; x < 380; ++x)
        if ((headless::frontPixel(x, 222) & 0xffffff) != 0xffffff) return false;
    return true;
}

class MapPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        headless::use();
        input = InputState();
        settings = Settings();
        std::destroy_at(&fieldMap);
        std::construct_at(&fieldMap);
        ASSERT_EQ(game.startUp(), 0);
        frameCounter = 0;
        deer& p = *game.player;
        p.progressFlags[0] = 1;
        p.cellState[0] = CELL_OPEN;
        p.cellState[33] = CELL_OPEN;
        p.mapColumn = 3;
        p.mapRow = 3;
        headless::clearLogs();
    }
    void TearDown() override { game.shutdown(); }

    bool step(unsigned pad = 0) {
        headless::setPad(pad);
        return game.mainLoopStep();
    }
    // Steps with nothing held until `done` (at most `limit` steps); false
    // when it still does not hold.
    bool stepUntil(const std::function<bool()>& done, int limit = 2000) {
        for (int n = 0; n < limit && !done(); ++n) step();
        return done();
    }
    static bool inStage() { return fieldMap.getMode() == FM_MODE_IN_STAGE; }
    static bool onMap() { return fieldMap.getMode() == FM_MODE_MAP; }
    // Chooses the cursor cell, plays it to its clear and comes back to the
    // map, just before the booking frame. Called through
    // ASSERT_NO_FATAL_FAILURE, so that a failed step ends the test.
    void playCursorCell() {
        step(ATTACK);
        ASSERT_EQ(fieldMap.state, FM_ZOOM);
        ASSERT_TRUE(stepUntil(inStage));
        ASSERT_TRUE(stepUntil(onMap));
        ASSERT_EQ(fieldMap.state, FM_AFTER_CLEAR);
        for (int i = 0; i < FM_BOOKING_DELAY; ++i) step();
        ASSERT_EQ(fieldMap.state, FM_AFTER_CLEAR);
    }
    // The booking frame, with Down pressed now and then for the reward boxes.
    void bookWithRewardBoxes() {
        const int f = headless::flipCount();
        std::vector<headless::InputLine> script;
        for (int k = 1; k <= 10; ++k) {
            script.push_back({f + 8 * k, PAD_DOWN});
            script.push_back({f + 8 * k + 1, 0});
        }
        headless::setInputScript(script);
        game.mainLoopStep();
        headless::setInputScript({});
        headless::setPad(0);
    }

    GameFolder folder;
    Game game;
};

TEST_F(MapPlayTest, AChosenStageIsPlayedBookedRewardedRevealedAndSaved) {
    ScopedStageMaker maker(33, goalStage(40, 1));
    ASSERT_NO_FATAL_FAILURE(playCursorCell());
    const int elapsed = currentStage->elapsedFrames;
    EXPECT_GE(elapsed, 39);
    EXPECT_EQ(game.player->getStars(), 0);

    bookWithRewardBoxes();
    deer& p = *game.player;
    EXPECT_EQ(p.clearTime[33], elapsed);
    EXPECT_EQ(p.greatTime[33], elapsed);
    EXPECT_EQ(p.cellState[33], CELL_GREAT);
    EXPECT_EQ(p.getStars(), 2);  // the base rewards: one star each
    EXPECT_EQ(currentStage->rewardMessenger.pages[0][0], "グレート得点！");  // the last of the two
    EXPECT_EQ(fieldMap.state, FM_REVEAL);
    for (int id : {23, 32, 34, 43}) EXPECT_EQ(p.cellState[id], CELL_REVEALING) << id;

    // The save after the reveal, read back.
    std::filesystem::remove("save.dat");
    for (int i = 0; i < FM_REVEAL_FRAMES - 1; ++i) step();
    EXPECT_FALSE(std::filesystem::exists("save.dat"));
    step();
    EXPECT_EQ(fieldMap.state, FM_CURSOR);
    deer saved;
    ASSERT_EQ(saved.load(), 0);
    EXPECT_EQ(saved.cellState[33], CELL_GREAT);
    EXPECT_EQ(saved.clearTime[33], elapsed);
    EXPECT_EQ(saved.greatTime[33], elapsed);
    for (int id : {23, 32, 34, 43}) EXPECT_EQ(saved.cellState[id], CELL_OPEN) << id;
    EXPECT_EQ(saved.getStars(), 2);

    // A slower plain clear: nothing changes, nothing is paid.
    ScopedStageMaker slower(33, goalStage(80, 0));
    ASSERT_NO_FATAL_FAILURE(playCursorCell());
    bookWithRewardBoxes();
    EXPECT_EQ(p.clearTime[33], elapsed);
    EXPECT_EQ(p.cellState[33], CELL_GREAT);
    EXPECT_EQ(p.getStars(), 2);
    EXPECT_EQ(fieldMap.state, FM_CURSOR);  // nothing left to reveal
}

TEST_F(MapPlayTest, AFailedAutosaveIsShownForTwoSecondsOncePerFailureAndPlayGoesOn) {
    ScopedStageMaker maker(33, goalStage(150, 0));  // met after the line has gone
    std::filesystem::create_directory("save.dat.tmp");  // the temporary file cannot be created
    const std::string line = "morvela: cannot write save.dat: save.dat.tmp: Is a directory\n";

    // The save before the zoom: told over the zoom and the stage that follows.
    testing::internal::CaptureStderr();
    step(ATTACK);
    std::vector<bool> shown = {saveNoticeShown()};
    for (int i = 0; i < FM_SAVE_NOTICE_FRAMES + 10; ++i) {
        step();
        shown.push_back(saveNoticeShown());
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), line);
    EXPECT_EQ(soundsPlayedSince(0, "error.wav"), 1);
    EXPECT_EQ(std::count(shown.begin(), shown.begin() + FM_SAVE_NOTICE_FRAMES, true), FM_SAVE_NOTICE_FRAMES);
    EXPECT_EQ(std::count(shown.begin() + FM_SAVE_NOTICE_FRAMES, shown.end(), true), 0);
    EXPECT_EQ(fieldMap.getMode(), FM_MODE_IN_STAGE);

    // The save at the end of the clear's reveal fails too: told again, once.
    stepUntil([] { return fieldMap.getMode() == FM_MODE_MAP; });
    for (int i = 0; i < FM_BOOKING_DELAY; ++i) step();
    testing::internal::CaptureStderr();
    bookWithRewardBoxes();
    ASSERT_EQ(fieldMap.state, FM_REVEAL);
    stepUntil([] { return fieldMap.state == FM_CURSOR; });
    EXPECT_TRUE(saveNoticeShown());
    for (int i = 0; i < FM_SAVE_NOTICE_FRAMES; ++i) step();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), line);
    EXPECT_EQ(soundsPlayedSince(0, "error.wav"), 2);
    EXPECT_FALSE(saveNoticeShown());
    EXPECT_EQ(game.player->cellState[23], CELL_OPEN);

    // With the obstacle gone the next autosave is written without a word.
    std::filesystem::remove("save.dat.tmp");
    testing::internal::CaptureStderr();
    step(ATTACK);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(soundsPlayedSince(0, "error.wav"), 2);
    EXPECT_FALSE(saveNoticeShown());
    deer saved;
    ASSERT_EQ(saved.load(), 0);
    EXPECT_EQ(saved.cellState[33], CELL_CLEARED);
}

TEST_F(MapPlayTest, AFirstPlainClearPaysTheClearRewardOnly) {
    ScopedStageMaker maker(33, goalStage(10, 0));
    ASSERT_NO_FATAL_FAILURE(playCursorCell());
    bookWithRewardBoxes();
    deer& p = *game.player;
    EXPECT_EQ(p.cellState[33], CELL_CLEARED);
    EXPECT_EQ(p.greatTime[33], TIME_LIMIT_FRAMES);
    EXPECT_EQ(p.getStars(), 1);
    EXPECT_EQ(currentStage->rewardMessenger.pages[0][0], "クリア得点");
}

TEST_F(MapPlayTest, AReturnByDeathBooksNothing) {
    bool killed = false;
    ScopedStageMaker maker(33, [&killed] {
        Rig* stage = new Rig(0);
        stage->startX = 100;
        stage->startY = RIG_FLOOR_Y - 60;
        stage->scriptHook = [&killed](Rig& s, deer& player) {
            if (s.calls.size() == 20) {
                player.hp = 0;
                killed = true;
            }
        };
        return stage;
    });
    step(ATTACK);
    ASSERT_TRUE(stepUntil(inStage));
    EXPECT_EQ(game.player->getStageId(), 33);
    // The stage never clears: only the death can bring the player back.
    ASSERT_TRUE(stepUntil(onMap));
    ASSERT_TRUE(killed);
    EXPECT_EQ(fieldMap.state, FM_CURSOR);
    for (int i = 0; i < 60; ++i) step();
    deer& p = *game.player;
    EXPECT_EQ(p.cellState[33], CELL_OPEN);
    EXPECT_EQ(p.clearTime[33], TIME_LIMIT_FRAMES);
    EXPECT_EQ(p.getStars(), 0);
    EXPECT_EQ(p.cellState[23], CELL_HIDDEN);
}

TEST_F(MapPlayTest, ANewGameGoesThroughTheOpeningToTheMap) {
    deer& p = *game.player;
    p.reset();
    ASSERT_EQ(p.progressFlags[0], 0);
    step();
    EXPECT_EQ(fieldMap.state, FM_ZOOM);
    EXPECT_EQ(fieldMap.stageToStart, FM_OPENING_STAGE);
    ASSERT_TRUE(stepUntil(inStage));
    EXPECT_EQ(p.getStageId(), FM_OPENING_STAGE);
    // The opening is walked to the king, whose talk ends it: Action and Down
    // held page every window at once, a jump with Up every 16 frames climbs
    // the steps.
    for (int n = 0; fieldMap.getMode() != FM_MODE_MAP && n < 3000; ++n)
        step(PAD_RIGHT | PAD_DOWN | padButton(2) | (n % 16 == 0 ? PAD_UP | padButton(1) : 0u));
    ASSERT_EQ(fieldMap.getMode(), FM_MODE_MAP);
    step();
    EXPECT_EQ(p.progressFlags[0], 1);
    EXPECT_EQ(fieldMap.state, FM_CURSOR);
    EXPECT_EQ(p.cellState[0], CELL_OPEN);
    EXPECT_EQ(p.cellState[1], CELL_HIDDEN);
    EXPECT_FALSE(std::filesystem::exists("save.dat"));

    // Attack on cell 00 now starts its stage.
    step(ATTACK);
    ASSERT_TRUE(stepUntil(inStage));
    EXPECT_EQ(p.getStageId(), 0);
}

}  // namespace
