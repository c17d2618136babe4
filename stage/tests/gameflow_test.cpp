// The game flow: camera placement, starting a stage chosen on the map, and
// the controller's life.
#include "stage/gameflow.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/draw.h"
#include "engine/frame_counter.h"
#include "engine/tests/scoped_workdir.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "player/deer.h"
#include "stage/stage.h"
#include "stages/stage87.h"

namespace {

// A stage whose build leaves values the start must override.
struct BusyStage : STAGE {
    // Each value here differs from what a start leaves behind: the test expects the player at
    // (700, 300), music 7 played and elapsedBlocks put back to 0, so a start that skipped any one
    // of these shows up.
    BusyStage()
    {
        // With the player at (700, 300) and the camera at (0, 0), a 2000 by 1000 map lets the
        // camera move to (260, 20) without clamping, as checked after the start.
        tileMap.widthPx = 2000;
        tileMap.heightPx = 1000;
        startX = 700;
        startY = 300;
        bgmNumber = 7;
        elapsedBlocks = 3;
    }
};

class GameFlowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Links the game's Sound folder into the current directory made by the workdir member, so
        // the music the stages ask for is found by relative path.
        std::filesystem::create_directory_symlink(std::filesystem::path(MORVELA_GAME_DIR) / "Sound", "Sound");
        headless::use();
        ASSERT_EQ(sysInit(), 0);
        // The camera is global and keeps its place between tests; starting from (0, 0) makes the
        // expected camera numbers reproducible.
        cameraX = cameraY = 0;
        player.setStageId(0);
    }
    void TearDown() override
    {
        // Deleting nullptr does nothing, so this is harmless after a GameFlow's destructor has
        // already cleared the stage; resetting the pointer keeps the next test from seeing a freed
        // stage.
        delete currentStage;
        currentStage = nullptr;
        sysEnd();
    }

    // Declared before the player, so it is destroyed after it.
    ScopedWorkdir workdir;  // with the music the stages play
    deer player;
};

}  // namespace

// The cases fit a 640 by 480 view with the player kept between 200 and 440 across and 200 and 280
// down; e.g. x 950 with camera 0 gives 950 - 440 = 510, then clamped to 1000 - 640 = 360 on a 1000
// wide map.
TEST(CameraPlacement, KeepsThePlayerInTheMiddleBandAndTheViewOnTheMap)
{
    struct Case {
        const char* name;
        int cameraX, cameraY;  // before
        int px, py;
        int mapW, mapH;
        int wantX, wantY;
    };
    const Case cases[] = {
        {"inside the band: no move", 100, 100, 400, 300, 2000, 2000, 100, 100},
        {"band edges are inside", 100, 100, 300, 300, 2000, 2000, 100, 100},
        {"right of the band", 0, 0, 950, 200, 2000, 2000, 510, 0},
        {"left of the band", 500, 0, 600, 200, 2000, 2000, 400, 0},
        {"below the band", 0, 0, 300, 800, 2000, 2000, 0, 520},
        {"above the band", 0, 600, 300, 700, 2000, 2000, 0, 500},
        {"pulled back from the left edge", 300, 0, 50, 200, 2000, 2000, 0, 0},
        {"pulled back from the right edge", 0, 0, 950, 420, 1000, 500, 360, 20},
        {"start of a placeholder", 0, 0, 50, 420, 1000, 500, 0, 20},
        {"map narrower and lower than the screen", 0, 0, 300, 100, 500, 400, -140, -80},
    };
    // The camera's starting place is part of each case, since a player inside the band leaves it
    // where it was.
    for (const Case& c : cases) {
        cameraX = c.cameraX;
        cameraY = c.cameraY;
        placeCamera(c.px, c.py, c.mapW, c.mapH);
        EXPECT_EQ(cameraX, c.wantX) << c.name;
        EXPECT_EQ(cameraY, c.wantY) << c.name;
    }
}

TEST_F(GameFlowTest, TheControllerBuildsTheSavedStageAndDestroysTheCurrentOne)
{
    player.setStageId(135);
    {
        GameFlow flow(player);
        ASSERT_NE(currentStage, nullptr);
        EXPECT_NE(dynamic_cast<stage87E*>(currentStage), nullptr) << "the room of the saved id";
        // A freshly built controller reports the stage as just changed.
        EXPECT_EQ(flow.getStageChanged(), 1);
    }
    EXPECT_EQ(currentStage, nullptr);
}

TEST_F(GameFlowTest, StartingAStagePutsAFreshPlayerAtItsStartWithItsMusic)
{
    ScopedStageMaker busy(42, [] { return new BusyStage(); });
    GameFlow flow(player);
    player.setShotCount(4);
    for (int i = 0; i < 3; ++i) player.spawnShot(1, 0, 0, 0, 3);
    player.state = 5;
    player.vy = -7;
    frameCounter = 777;
    // Cleared so the value of 1 checked below can only come from startStage.
    flow.stageChanged = 0;

    flow.startStage(player, 42);
    ASSERT_NE(dynamic_cast<BusyStage*>(currentStage), nullptr);
    EXPECT_EQ(player.getStageId(), 42);
    EXPECT_EQ(player.x, 700);
    EXPECT_EQ(player.y, 300);
    EXPECT_EQ(player.state, STATE_AIRBORNE);
    EXPECT_EQ(player.vy, 0);
    for (const Shot& shot : player.shots) EXPECT_EQ(shot.kind, 0);
    EXPECT_EQ(frameCounter, 0);
    EXPECT_EQ(currentStage->elapsedBlocks, 0);
    EXPECT_EQ(currentStage->name, "リンチ・トラップ");
    EXPECT_EQ(headless::lastMusicNumber(), 7);
    // 700 - 440 = 260 and 300 - 280 = 20: the band pushes the view from (0, 0).
    EXPECT_EQ(cameraX, 260);
    EXPECT_EQ(cameraY, 20);
    EXPECT_EQ(flow.getStageChanged(), 1);

    // A room has no title of its own when started directly.
    flow.startStage(player, 125);
    EXPECT_EQ(currentStage->name, "");
}
