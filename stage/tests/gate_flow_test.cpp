// Moving through gates with the game flow: doors and scripted warps between
// two test stages, what the stage carries from room to room, the music, the
// fade and the frames on which a stage counts as just built.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/tests/scoped_workdir.h"
#include "stage/stage_factory.h"
#include "stage/tests/frame_stepper.h"
#include "stage/tests/stage_rig.h"

namespace {

constexpr int ROOM_A = 500, ROOM_B = 501;
constexpr int DOOR_X = 300;

struct RoomSpec {
    int bgm = 3;
    int door = 0;  // 1: a door at DOOR_X to room B
};

STAGE* makeRoom(const RoomSpec& spec)
{
    auto* s = new TestStage<>(0);
    s->bgmNumber = spec.bgm;
    s->startX = 100;
    s->startY = RIG_FLOOR_Y - 30;
    if (spec.door) {
        s->gates[0].set(DOOR_X, RIG_FLOOR_Y - 50, 600, 200, ROOM_B);
        s->gateCount = 1;
    }
    return s;
}

class GateFlowTest : public StageRigTest {
protected:
    void SetUp() override
    {
        std::filesystem::create_directory_symlink(std::filesystem::path(MORVELA_GAME_DIR) / "Sound", "Sound");
        StageRigTest::SetUp();
    }
    void TearDown() override
    {
        stepper.reset();
        StageRigTest::TearDown();
    }

    // Room A (music 3, a door to B) and room B (music `bgmB`), and the stage
    // started in A with the player standing at x.
    void startInA(int bgmB, int x = DOOR_X + 5)
    {
        roomA.emplace(ROOM_A, [] { return makeRoom({3, 1}); });
        roomB.emplace(ROOM_B, [bgmB] { return makeRoom({bgmB, 0}); });
        stepper = std::make_unique<FrameStepper>(player);
        stepper->start(ROOM_A);
        player.x = x;
        player.y = RIG_FLOOR_Y - player.height;
        player.state = STATE_GROUNDED;
        player.landed = 1;
        a = currentStage;
        a->setName("テストの間");
        a->killCount = 7;
        a->damageTaken = 40;
        a->elapsedBlocks = 2;
        a->greatAchieved = 1;
        a->spawnCount = 3;
        a->clearState = 0;
    }
    // Flips of one stepped frame.
    int stepFlips()
    {
        const int before = headless::flipCount();
        stepper->step();
        return headless::flipCount() - before;
    }
    int musicStarts() const
    {
        int n = 0;
        for (const std::string& line : headless::musicLog()) n += line.rfind("play ", 0) == 0 ? 1 : 0;
        return n;
    }
    void expectInRoomB(const char* how)
    {
        ASSERT_NE(currentStage, nullptr) << how;
        EXPECT_EQ(player.getStageId(), ROOM_B) << how;
        EXPECT_EQ(player.x, 600) << how;
        EXPECT_EQ(currentStage->name, "テストの間") << how;
        EXPECT_EQ(currentStage->killCount, 7) << how;
        EXPECT_EQ(currentStage->damageTaken, 40) << how;
        EXPECT_EQ(currentStage->elapsedBlocks, 2) << how;
        EXPECT_EQ(currentStage->greatAchieved, 0) << how;
        EXPECT_EQ(currentStage->spawnCount, 0) << how;
        EXPECT_EQ(stepper->flow.getStageChanged(), 1) << how;
    }

    ScopedWorkdir workdir;  // with the music the rooms play
    std::optional<ScopedStageMaker> roomA, roomB;
    std::unique_ptr<FrameStepper> stepper;
    STAGE* a = nullptr;
};

}  // namespace

TEST_F(GateFlowTest, ADoorEnteredWithUpMovesThePlayerAfterTheFade)
{
    startInA(3);
    EXPECT_EQ(stepper->flow.getStageChanged(), 1);
    EXPECT_EQ(stepFlips(), 1);  // standing there without Up: nothing
    EXPECT_EQ(stepper->flow.getStageChanged(), 0);
    EXPECT_EQ(player.getStageId(), ROOM_A);

    player.setShotCount(3);
    player.spawnShot(1, 0, 0, 0, 3);
    const int starts = musicStarts();
    const int counter = frameCounter;
    keys({KEY_UP});
    EXPECT_EQ(stepFlips(), 30 + 1);  // the fade, then the frame itself
    expectInRoomB("door");
    EXPECT_EQ(player.shots[0].kind, 0);
    EXPECT_EQ(musicStarts(), starts);  // the same number keeps playing
    EXPECT_EQ(frameCounter, counter + 1);  // the time runs on

    releaseKeys();
    stepper->step();
    EXPECT_EQ(stepper->flow.getStageChanged(), 0);
    EXPECT_EQ(player.getStageId(), ROOM_B);
}

TEST_F(GateFlowTest, ScriptedWarpsMoveOnTheNextFrameWithOrWithoutTheFade)
{
    struct Case {
        int trigger;
        int flips;
    };
    for (const Case c : {Case{GATE_WARP_FADE, 31}, Case{GATE_WARP_NO_FADE, 1}}) {
        startInA(5, 50);  // far from the door
        // What a script does during an update: park a warp outside the map.
        StageGate& warp = a->gates[0];
        warp.set(StageGate::OUTSIDE, StageGate::OUTSIDE, 600, 200, ROOM_B);
        warp.trigger = c.trigger;
        warp.active = 0;  // taken whether active or not
        const int starts = musicStarts();
        EXPECT_EQ(stepFlips(), c.flips) << c.trigger;
        expectInRoomB("warp");
        EXPECT_EQ(musicStarts(), starts + 1) << c.trigger;  // another number starts
        EXPECT_EQ(headless::lastMusicNumber(), 5) << c.trigger;
    }
}

TEST_F(GateFlowTest, AWarpTheScriptFiresMovesInTheNextFramesGateStep)
{
    startInA(3, 50);
    auto& stage = static_cast<TestStage<>&>(*a);
    int scriptRuns = 0;
    stage.scriptHook = [&scriptRuns](TestStage<>& s, deer&) {
        if (++scriptRuns != 1) return;
        s.gates[0].set(StageGate::OUTSIDE, StageGate::OUTSIDE, 600, 200, ROOM_B);
        s.gates[0].trigger = GATE_WARP_FADE;
        s.gateCount = 1;
    };
    stepper->step();  // the script fires the warp in this frame's update
    EXPECT_EQ(scriptRuns, 1);
    EXPECT_EQ(currentStage, a);
    EXPECT_EQ(player.getStageId(), ROOM_A);
    EXPECT_EQ(stepFlips(), 31);
    expectInRoomB("scripted warp");
}

TEST_F(GateFlowTest, DoorsThatDoNotCount)
{
    struct Case {
        const char* name;
        void (*arrange)(STAGE&, deer&);
    };
    const Case cases[] = {
        {"in mid-air", [](STAGE&, deer& p) { p.state = STATE_AIRBORNE; }},
        {"one pixel higher", [](STAGE&, deer& p) { p.y -= 1; }},
        {"too far left", [](STAGE&, deer& p) { p.x = DOOR_X - 20; }},
        {"too far right", [](STAGE&, deer& p) { p.x = DOOR_X + 40; }},
        {"beyond gateCount", [](STAGE& s, deer&) { s.gateCount = 0; }},
        {"inactive", [](STAGE& s, deer&) { s.gates[0].active = 0; }},
    };
    for (const Case& c : cases) {
        startInA(3);
        c.arrange(*a, player);
        keys({KEY_UP});
        stepper->step();
        EXPECT_EQ(player.getStageId(), ROOM_A) << c.name;
        EXPECT_EQ(currentStage, a) << c.name;
        releaseKeys();
    }
}

TEST_F(GateFlowTest, TheLowerOfTwoOverlappingGatesIsTaken)
{
    startInA(3);
    a->gates[1].set(DOOR_X, RIG_FLOOR_Y - 50, 10, 20, ROOM_A);
    a->gateCount = 2;
    keys({KEY_UP});
    stepper->step();
    EXPECT_EQ(player.getStageId(), ROOM_B);
}
