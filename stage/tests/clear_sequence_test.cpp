// The clear sequence: its length with and without the great goal, the frozen
// picture, the music and fanfare, the blinking great picture and the wipe.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/resources.h"
#include "stage/tests/modal_fixture.h"

namespace {

class ClearSequence : public ModalTest {
protected:
    void start(int great) {
        stage.clearState = 1;
        stage.greatAchieved = great;
        stage.clearFrame = 0;
    }
    // The picture drawClearSequence makes after the steps run so far.
    void drawNow() {
        gfxClear();
        stage.drawClearSequence();
    }
    static bool allBlack() {
        for (uint32_t p : headless::backPixels())
            if (p != 0) return false;
        return true;
    }
};

TEST_F(ClearSequence, LastsTwoHundredSeventyStepsOrThreeHundredThirtyWithTheGreatGoal) {
    for (int great : {0, 1}) {
        SCOPED_TRACE(great);
        start(great);
        const int length = great == 1 ? 330 : 270;
        for (int step = 1; step < length; ++step) {
            stage.runClearSequence();
            ASSERT_EQ(stage.clearState, 1) << step;
        }
        stage.runClearSequence();
        EXPECT_EQ(stage.clearState, 2);
        EXPECT_EQ(stage.clearFrame, length);
        EXPECT_EQ(gfxImageIsValid(stage.clearCapture), 0);  // deleted
        // The frame drawn after the last step is all black.
        drawNow();
        EXPECT_TRUE(allBlack());
    }
}

TEST_F(ClearSequence, FreezesTheLastShownFrameStopsTheMusicAndPlaysTheFanfareOnce) {
    playBgm(3);
    ASSERT_TRUE(headless::musicPlaying());
    gfxClear();
    gfxDrawBox(0, 0, 320, 480, gfxGetColor(10, 120, 200), 1);
    gfxDrawBox(320, 0, 640, 480, gfxGetColor(230, 30, 60), 1);
    gfxFlip();
    const std::vector<uint32_t> shown = headless::frontPixels();
    gfxDrawBox(0, 0, 640, 480, gfxGetColor(0, 255, 0), 1);  // drawn, never shown
    const size_t mark = headless::soundLog().size();

    start(0);
    stage.runClearSequence();
    EXPECT_FALSE(headless::musicPlaying());
    gfxClear();
    gfxDrawImage(0, 0, stage.clearCapture, 0);
    EXPECT_EQ(headless::backPixels(), shown);
    for (int i = 0; i < 100; ++i) stage.runClearSequence();
    EXPECT_EQ(sounds(mark, "fanfa"), 1);
}

TEST_F(ClearSequence, TitlesFadeInTheGreatPictureBlinksAndTheWipeStartsLaterWithIt) {
    imgStageclear[0] = solid(300, 60, 255, 0, 0);
    imgStageclear[2] = solid(300, 60, 0, 255, 0);
    imgStageclear[3] = solid(300, 60, 0, 0, 255);
    showColour(0, 0, 0);
    start(1);
    auto runTo = [&](int f) {
        while (stage.clearFrame < f) stage.runClearSequence();
        drawNow();
    };
    // The veil over the black capture, then the first title fading in.
    runTo(65);
    EXPECT_EQ(headless::backPixel(10, 160), 0x3C3C3Cu);
    runTo(70);
    const uint32_t fading = headless::backPixel(10, 160);
    EXPECT_GT(fading >> 16 & 255, 0x3Cu);
    EXPECT_LT(fading >> 16 & 255, 255u);
    runTo(91);
    EXPECT_EQ(headless::backPixel(10, 160), 0xFF0000u);

    runTo(180);
    EXPECT_EQ(headless::backPixel(200, 240), 0x3C3C3Cu);  // not yet
    std::vector<uint32_t> great;
    for (int f = 181; f <= 186; ++f) {
        runTo(f);
        great.push_back(headless::backPixel(200, 240));
    }
    EXPECT_EQ(great, (std::vector<uint32_t>{0x00FF00, 0x0000FF, 0x0000FF, 0x00FF00, 0x00FF00, 0x0000FF}));
    // No wipe before frame 241 with the great goal; full cover 57 frames later.
    runTo(240);
    EXPECT_NE(headless::backPixel(5, 5), 0u);
    runTo(241);
    EXPECT_EQ(headless::backPixel(5, 5) >> 16 & 255, 0x3Cu * 230 / 255);  // one square at alpha 25
    runTo(296);
    EXPECT_FALSE(allBlack());
    runTo(297);
    EXPECT_TRUE(allBlack());
}

}  // namespace

namespace {

TEST_F(ClearSequence, BaseRewardsShowTheirLinesAndGiveOneStarEach) {
    struct Case {
        void (STAGE::*give)(deer&);
        const char* first;
        const char* second;
    };
    for (Case c : {Case{&STAGE::giveClearReward, "クリア得点", "☆1をゲット！"},
                   Case{&STAGE::giveGreatReward, "グレート得点！", "☆×1をゲット！"}}) {
        const int stars = player.getStars();
        const size_t mark = headless::soundLog().size();
        script({{0, 0}, {8, PAD_DOWN}, {9, 0}});
        const int before = headless::flipCount();
        (stage.*c.give)(player);
        EXPECT_EQ(headless::flipCount() - before, 5 + 4 + 1);  // shown until Down is pressed
        EXPECT_EQ(sounds(mark, "page"), 1);
        EXPECT_EQ(player.getStars(), stars + 1);
        EXPECT_EQ(stage.rewardMessenger.pageCount, 1);
        EXPECT_EQ(stage.rewardMessenger.pages[0][0], c.first);
        EXPECT_EQ(stage.rewardMessenger.pages[0][1], c.second);
        EXPECT_EQ(stage.rewardMessenger.pages[0][2], "");
        EXPECT_EQ(stage.rewardMessenger.x, -10000);
    }
}

}  // namespace
