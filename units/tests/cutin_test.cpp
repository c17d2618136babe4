// The cut-ins: their length in flips, the window closed midway, the zoom
// about the unit and where the portrait rests.
#include <gtest/gtest.h>

#include <vector>

#include "platform/headless.h"
#include "platform/platform.h"
#include "engine/draw.h"
#include "engine/resources.h"
#include "stage/stage.h"
#include "units/unit.h"
#include "units/tests/units_fixture.h"

namespace {

class CutIn : public ::testing::Test {
protected:
    void start(int flipLimit = -1) {
        headless::Config config;
        config.flipLimit = flipLimit;
        headless::use(config);
        ASSERT_EQ(sysInit(), 0);
        gfxSetDrawTarget(GFX_SCREEN_BACK);
        cameraX = cameraY = 0;
        currentStage = &stage;
        stage.noFrameSkip = 0;
        unit.width = unit.height = 30;
        unit.x = 300;
        unit.y = 200;
    }
    void TearDown() override {
        headless::setFlipHook(nullptr);
        currentStage = nullptr;
        cameraX = cameraY = 0;
        for (int& image : imgCutin) image = -1;
        sysEnd();
    }

    // The front screen after the given flip of the cut-in (1 = its first).
    uint32_t pixelAfterFlip(int flip, int x, int y, int index, bool centered = false) {
        const int first = headless::flipCount();
        uint32_t seen = 0;
        headless::setFlipHook([&](int count) {
            if (count - first == flip) seen = headless::frontPixel(x, y);
        });
        if (centered) {
            unit.cutInCentered(index);
        } else {
            unit.cutIn(index);
        }
        headless::setFlipHook(nullptr);
        return seen;
    }

    STAGE stage;
    UNIT unit;
};

TEST_F(CutIn, LastsEightyFlipsAndAsksForTheNextFrame) {
    start();
    for (bool centered : {false, true}) {
        stage.noFrameSkip = 0;
        const int before = headless::flipCount();
        if (centered) {
            unit.cutInCentered(1);
        } else {
            unit.cutIn(24);
        }
        EXPECT_EQ(headless::flipCount() - before, 80);
        EXPECT_EQ(stage.noFrameSkip, 1);
    }
}

TEST_F(CutIn, ClosingTheWindowSkipsToTheZoomOut) {
    start(20);  // the window counts as closed from the twentieth flip on
    unit.cutIn(0);
    EXPECT_EQ(headless::flipCount(), 5 + 15 + 5);
    EXPECT_EQ(stage.noFrameSkip, 1);
}

TEST_F(CutIn, UnknownIndexShowsNothing) {
    start();
    std::vector<std::pair<int, int>> watched;
    UNIT::cutInWatch = [&](const UNIT&, int style, int index) { watched.push_back({style, index}); };
    unit.cutIn(28);
    unit.cutIn(-1);
    unit.cutInCentered(2);
    EXPECT_EQ(headless::flipCount(), 0);
    EXPECT_TRUE(watched.empty());  // nothing ran, nothing is told
    unit.cutIn(9);
    unit.cutInCentered(0);
    UNIT::cutInWatch = nullptr;
    EXPECT_EQ(watched, (std::vector<std::pair<int, int>>{{CUT_IN_SLIDE, 9}, {CUT_IN_CENTERED, 0}}));
}

TEST_F(CutIn, ZoomKeepsTheScreenEdgeAtAUnitOnIt) {
    start();
    // A red column at the left edge of the last shown frame.
    gfxClear();
    gfxDrawBox(0, 0, 4, 480, gfxGetColor(255, 0, 0), 1);
    gfxFlip();
    unit.x = 0;  // left margin 0
    EXPECT_EQ(red(pixelAfterFlip(5, 0, 240, 3)), 255);
    unit.x = 300;  // the view zooms toward the middle: the column leaves
    EXPECT_EQ(red(pixelAfterFlip(5, 0, 240, 3)), 0);
}

TEST_F(CutIn, PortraitRestsOnTheSideTheUnitFaces) {
    start();
    for (int& image : imgCutin) image = markerImage(20, 10, 0, 0, 255, 0, 0);
    gfxClear();
    gfxFlip();
    // Animation frame 30 is the cut-in's flip 36.
    unit.facing = 1;
    EXPECT_GT(red(pixelAfterFlip(36, 120, 100, 3)), 200);
    unit.facing = 0;  // mirrored at x 70, its first column lands at 89
    EXPECT_GT(red(pixelAfterFlip(36, 89, 100, 3)), 200);
    EXPECT_EQ(red(pixelAfterFlip(36, 120, 100, 3)), 0);
    // Gliding in: at animation frame 10 the right-facing portrait is at 60.
    unit.facing = 1;
    EXPECT_GT(red(pixelAfterFlip(16, 60, 100, 3)), 100);
}

}  // namespace
