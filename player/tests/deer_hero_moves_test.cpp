// The deer hero's movement: walking, the jumps, the double jump, dash, glide,
// air dash, dive, hover and back-hop, driven by scripted input.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "player/tests/deer_hero_fixture.h"
#include "engine/resources.h"
#include "player/deer_moves.h"

namespace {

using Moves = HeroTest;

// From x 100, ten frames of Right at 4 px reach 140 facing 1, and five of Left come back to 120
// facing 0. Slow walk halves the step while Down is held (5 × 2 = 10, to 110). Accelerate doubles
// it while Action is held (5 × 8 = 40, to 150), and y never leaves the ground.
TEST_F(Moves, WalkingMovesFourPixelsAFrameAndTurns) {
    settle();
    frames(10, {KEY_RIGHT});
    EXPECT_EQ(hero.x, 140);
    EXPECT_EQ(hero.facing, 1);
    frames(5, {KEY_LEFT});
    EXPECT_EQ(hero.x, 120);
    EXPECT_EQ(hero.facing, 0);

    learn({SKILL_SLOW_WALK});
    frames(5, {KEY_LEFT, KEY_DOWN});
    EXPECT_EQ(hero.x, 110);
    learn({SKILL_ACCELERATE});
    frames(5, {KEY_RIGHT, KEY_ACTION});
    EXPECT_EQ(hero.x, 150);
    EXPECT_EQ(hero.y, GROUND_Y);
}

// One row of the ground-jump table: the skills learned, the keys already held when Jump goes down,
// and the vy that the jump frame must leave.
struct JumpCase {
    std::vector<int> skills;
    std::vector<int> keys;
    int vy;
};

// The rows show the order of choice. Up without the high-jump skill gives the plain 17. Down with
// the low jump wins over Up when both are learned (13). Down without the low jump leaves Up's high
// jump at 19.
TEST_F(Moves, GroundJumpPrefersLowOverHigh) {
    const JumpCase cases[] = {
        {{}, {}, 17},
        {{}, {KEY_UP}, 17},  // no high jump without its skill
        {{SKILL_HIGH_JUMP}, {KEY_UP}, 19},
        {{SKILL_LOW_JUMP}, {KEY_DOWN}, 13},
        {{SKILL_LOW_JUMP, SKILL_HIGH_JUMP}, {KEY_DOWN, KEY_UP}, 13},
        {{SKILL_HIGH_JUMP}, {KEY_DOWN, KEY_UP}, 19},
    };
    for (const JumpCase& c : cases) {
        // Each case rebuilds the hero, so skills from the case before don't carry over. The order
        // (reset, startStage, resetForRoom, position) matches the fixture's SetUp.
        hero.reset();
        hero.startStage(CHARACTER_DEER);
        hero.resetForRoom();
        hero.x = 100;
        hero.y = GROUND_Y;
        for (int s : c.skills) hero.setSkill(s, 1);
        settle();
        // The direction keys are marked held but not pressed, so only Jump is a fresh press.
        // frameStep is called directly because frame() would turn these keys into presses.
        for (int k : c.keys) input.held[k] = 1;  // held before Jump is pressed
        for (int k : c.keys) input.pressed[k] = 0;
        input.pressed[KEY_JUMP] = 1;
        input.held[KEY_JUMP] = 1;
        hero.frameStep();
        EXPECT_EQ(hero.vy, c.vy) << "case with vy " << c.vy;
        EXPECT_EQ(hero.state, STATE_AIRBORNE);
        // Clears every key so the next case's settle() runs with nothing held.
        for (int k = 0; k < KEY_COUNT; ++k) input.held[k] = input.pressed[k] = 0;
    }
}

// y 20 puts him in the air without ground contact, as a room start does. After one frame of
// falling, the Jump press must leave vy negative. Once landed, he jumps (17) and double-jumps five
// frames later (17 again, doubleJumpUsed set). The third press is refused, and landing clears the
// flag.
TEST_F(Moves, OneDoubleJumpPerAirbornePhaseAndNoneAfterARoomStart) {
    learn({SKILL_DOUBLE_JUMP});
    // Placed in the air by a room start: the first jump is refused.
    hero.y = 20;
    frame();
    frame({KEY_JUMP});
    EXPECT_LT(hero.vy, 0) << "refused until the hero has touched the ground";
    settle();

    frame({KEY_JUMP});
    EXPECT_EQ(hero.vy, 17);
    frames(5);
    frame({KEY_JUMP});
    EXPECT_EQ(hero.vy, 17) << "the double jump";
    EXPECT_EQ(hero.doubleJumpUsed, 1);
    frames(5);
    const int vyBefore = hero.vy;
    frame({KEY_JUMP});
    // Gravity takes 1 from vy per frame, so a refused jump shows as exactly one unit less than
    // before.
    EXPECT_EQ(hero.vy, vyBefore - 1) << "a third jump is refused";
    settle();
    EXPECT_EQ(hero.doubleJumpUsed, 0);
}

// Down goes down a frame before Jump, so it is held rather than pressed when Jump comes. The
// double jump then takes the low jump's vy of 13.
TEST_F(Moves, LowDoubleJumpWithDownHeld) {
    learn({SKILL_DOUBLE_JUMP, SKILL_LOW_JUMP});
    settle();
    frame({KEY_JUMP});
    frames(3);
    frame({KEY_DOWN});
    frame({KEY_DOWN, KEY_JUMP});
    EXPECT_EQ(hero.vy, 13);
}

// The dash keeps its algorithm: 16 counted frames and an ending frame that
// still moves, so 17 moves of 7 (14 accelerated) pixels.
TEST_F(Moves, DashRunsSeventeenMovingFrames) {
    // One pass at walking speed and one with accelerate and Action held on every dash frame. Each
    // pass sets both skills, because the hero keeps the skills of the pass before.
    for (bool fast : {false, true}) {
        hero.resetForRoom();
        hero.x = 100;
        hero.y = GROUND_Y;
        hero.setSkill(SKILL_DASH, 1);
        hero.setSkill(SKILL_ACCELERATE, fast ? 1 : 0);
        settle();
        // COMMAND_RR starts the dash (state 4). The loop counts frames until the state changes,
        // capped at 40 so a dash that never ends fails instead of hanging. The final x is 100 + 17
        // × 7 = 219, or 100 + 17 × 14 = 338 when accelerated.
        frame({}, COMMAND_RR);
        EXPECT_EQ(hero.state, 4);
        int moving = 0;
        while (hero.state == 4 && moving < 40) {
            if (fast) {
                frame({KEY_ACTION});
            } else {
                frame();
            }
            ++moving;
        }
        EXPECT_EQ(moving, 17);
        EXPECT_EQ(hero.x, 100 + 17 * (fast ? 14 : 7));
    }
}

TEST_F(Moves, DashTurnsIntoAGlideWhileTheKeyIsHeld) {
    learn({SKILL_DASH, SKILL_GLIDE});
    hero.x = 50;
    settle();
    frame({}, COMMAND_RR);
    // Sixteen counted dash frames, so the next frame is the ending one.
    for (int i = 0; i < 16; ++i) frame();
    const int xAtEnd = hero.x;
    frame({KEY_RIGHT});  // the ending frame: the key held on the ground
    EXPECT_EQ(hero.state, 8);
    EXPECT_EQ(hero.actionValue, 1);
    EXPECT_EQ(hero.x, xAtEnd + 7);
    // Glide steps of 6 frames at 8 px; the step goes on with the key held.
    frames(6, {KEY_RIGHT});
    EXPECT_EQ(hero.state, 8);
    EXPECT_EQ(hero.actionValue, 2);
    EXPECT_EQ(hero.x, xAtEnd + 7 + 48);
    frames(5);
    EXPECT_EQ(hero.state, 8);
    frame();  // the step ends without the key
    EXPECT_NE(hero.state, 8);
    EXPECT_EQ(hero.actionValue, 0);
}

// Three frames into a rightward dash, Left alone is enough to put him back to standing.
TEST_F(Moves, OppositeKeyStopsTheDash) {
    learn({SKILL_DASH});
    settle();
    frame({}, COMMAND_RR);
    frames(3);
    frame({KEY_LEFT});
    EXPECT_EQ(hero.state, STATE_GROUNDED);
}

// He jumps, rises for eight frames, then air-dashes (state 9). The first dash frame still applies
// vy, so y0 is read after it, and y must then stay at y0 on every frame in state 9. That makes 21
// moves of 7 px, 147 px from x0. A second RR in the same airborne phase is refused. After landing,
// LL works again on the next jump.
TEST_F(Moves, AirDashHoldsHeightOncePerAirbornePhase) {
    learn({SKILL_AIR_DASH});
    settle();
    frame({KEY_JUMP});
    frames(8);
    frame({}, COMMAND_RR);
    ASSERT_EQ(hero.state, 9);
    const int x0 = hero.x;
    frame();  // gravity still moves him with the speed he had
    const int y0 = hero.y;
    int moving = 1;
    while (hero.state == 9 && moving < 40) {
        frame();
        ++moving;
        if (hero.state == 9) {
            EXPECT_EQ(hero.y, y0);
        }
    }
    EXPECT_EQ(moving, 21);  // 20 counted frames and the ending one
    EXPECT_EQ(hero.x, x0 + 21 * 7);
    frame({}, COMMAND_RR);
    EXPECT_NE(hero.state, 9) << "one air dash per airborne phase";
    settle();
    frame({KEY_JUMP});
    frames(3);
    frame({}, COMMAND_LL);
    EXPECT_EQ(hero.state, 9) << "the ground gives it back";
}

// From y 0 he is falling, and Jump with Down and Left starts the dive (state 13) with actionValue
// 1. Each dive frame moves him 18 px down and 10 px to the side. After landing, the state changes
// within the capped loop, and facing turns to 0, the left side.
TEST_F(Moves, DiveFallsFastAndTurnsToItsSideOnLanding) {
    learn({SKILL_DIVE});
    hero.y = 0;
    frame();
    frame({KEY_JUMP, KEY_DOWN, KEY_LEFT});
    ASSERT_EQ(hero.state, 13);
    EXPECT_EQ(hero.actionValue, 1);
    frame({KEY_DOWN});  // gravity still moves him with the speed he had
    const int y0 = hero.y;
    const int x0 = hero.x;
    frame({KEY_DOWN});
    EXPECT_EQ(hero.y, y0 + 18);
    EXPECT_EQ(hero.x, x0 - 10);
    int n = 0;
    while (hero.state == 13 && n < 30) {
        frame();
        ++n;
    }
    EXPECT_LT(n, 30) << "a landed dive ends on the next frame";
    EXPECT_EQ(hero.y, GROUND_Y);
    EXPECT_EQ(hero.facing, 0);
}

// y 40 and landed 0 put the dashing hero in the air. actionValue 2 is set by hand, and the DD
// command must keep it instead of taking a new direction.
TEST_F(Moves, DiveFromADashInTheAirKeepsItsOldDirection) {
    learn({SKILL_DASH, SKILL_DIVE});
    settle();
    frame({}, COMMAND_RR);
    hero.y = 40;  // the dash carried him over an edge
    hero.landed = 0;
    hero.actionValue = 2;
    frame({}, COMMAND_DD);
    EXPECT_EQ(hero.state, 13);
    EXPECT_EQ(hero.actionValue, 2);
}

// Five frames of falling first, then two with Jump held, so the hover is measured only once the
// fall is going. Ten frames with Jump sink at most 10 px. With Action added, ten frames drop more
// than 20 px.
TEST_F(Moves, HoverSinksOnlyWhileJumpIsHeldWithoutAction) {
    learn({SKILL_WING});
    hero.y = 0;
    frames(5);
    frames(2, {KEY_JUMP});  // the fall already under way
    int y0 = hero.y;
    frames(10, {KEY_JUMP});
    EXPECT_LE(hero.y - y0, 10) << "at most a pixel per frame";
    y0 = hero.y;
    frames(10, {KEY_JUMP, KEY_ACTION});
    EXPECT_GT(hero.y - y0, 20) << "Action lets him fall";
}

// For each press frame from 1 to 6, an attack (state 2) is forced with timer 0, and Down is
// pressed on that frame. Only frames 5 and 6 switch to the back-hop (state 3). frames(20) lets the
// attack or hop finish before the next round resets the position.
TEST_F(Moves, BackHopCancelsAnAttackFromTheFifthFrame) {
    learn({SKILL_BACK_CANCEL});
    for (int pressAt = 1; pressAt <= 6; ++pressAt) {
        hero.x = 300;
        hero.y = GROUND_Y;
        hero.state = 2;
        hero.stateTimer = 0;
        hero.facing = 1;
        for (int f = 1; f <= pressAt; ++f) {
            if (f == pressAt) {
                frame({KEY_DOWN});
            } else {
                frame();
            }
        }
        EXPECT_EQ(hero.state, pressAt >= 5 ? 3 : 2) << "Down pressed on attack frame " << pressAt;
        frames(20);
    }
}

// The back-hop state is forced with timer 0. Its first frame sets vy 8. Sixteen frames later he is
// airborne 16 × 6 = 96 px behind where he started, still facing right.
TEST_F(Moves, BackHopJumpsBackwardsSixteenFrames) {
    settle();
    hero.x = 300;
    hero.facing = 1;
    hero.state = 3;
    hero.stateTimer = 0;
    frame();
    EXPECT_EQ(hero.vy, 8);
    frames(15);
    EXPECT_EQ(hero.state, STATE_AIRBORNE);
    EXPECT_EQ(hero.x, 300 - 16 * 6);
    EXPECT_EQ(hero.facing, 1);
}

// State 8 with timer 1 is a glide just begun. After the weapon press, weaponInUse -1 means no
// weapon started, and animCounter 0 means no dash mark was left.
TEST_F(Moves, WeaponThatDoesNotStartFromAGlideLeavesNoDashMark) {
    learn({SKILL_DASH, SKILL_GLIDE});
    settle();
    hero.state = 8;
    hero.stateTimer = 1;
    hero.facing = 1;
    frame({KEY_RIGHT, KEY_MANA_WEAPON_USE});  // nothing equipped
    EXPECT_EQ(hero.weaponInUse, -1);
    EXPECT_EQ(hero.animCounter, 0);
}

TEST_F(Moves, AirPoseIsFrameThreeWhileRisingAndFrameZeroWhileFalling) {
    // Distinct stand-in handles, put back afterwards.
    struct Handles {
        int saved[4];
        Handles() {
            for (int i = 0; i < 4; ++i) {
                saved[i] = imgShika01[i];
                imgShika01[i] = 9100 + i;
            }
        }
        ~Handles() {
            for (int i = 0; i < 4; ++i) imgShika01[i] = saved[i];
        }
    } handles;
    settle();
    frame({KEY_JUMP});
    frame({KEY_JUMP});
    ASSERT_EQ(hero.state, STATE_AIRBORNE);
    ASSERT_GT(hero.vy, 0);
    EXPECT_EQ(hero.image, imgShika01[3]) << "rising";
    int n = 0;
    // Steps until vy is no longer positive (at most 40 frames). He must still be airborne at the
    // top of the arc and show entry 0.
    while (hero.vy > 0 && n < 40) {
        frame();
        ++n;
    }
    ASSERT_EQ(hero.state, STATE_AIRBORNE);
    EXPECT_EQ(hero.image, imgShika01[0]) << "falling";
}

// Reads the two move tables directly, with no hero. Mari has dashAttackSkill -1 and a null
// stepSound.
TEST(MoveTables, MariIsFasterAndHasNoDashAttack) {
    EXPECT_EQ(MARI_MOVES.walk, 5);
    EXPECT_EQ(MARI_MOVES.dash, 10);
    EXPECT_EQ(MARI_MOVES.glideFast, 20);
    EXPECT_EQ(MARI_MOVES.dashAttackSkill, -1);
    EXPECT_EQ(MARI_MOVES.stepSound, nullptr);
    EXPECT_EQ(DEER_MOVES.dashAttackState, 11);
    EXPECT_EQ(DEER_MOVES.superCost, 30);
    EXPECT_EQ(MARI_MOVES.superCost, 60);
}

// The jump sounds come from the stand-in pack.
class MoveSounds : public HeroTest {
protected:
    // loadSounds runs with the working directory switched to MORVELA_GAME_DIR. The old directory
    // is kept in previous, and TearDown restores it before the base teardown.
    void SetUp() override {
        HeroTest::SetUp();
        previous = std::filesystem::current_path();
        std::filesystem::current_path(MORVELA_GAME_DIR);
        loadSounds();
    }
    void TearDown() override {
        std::filesystem::current_path(previous);
        HeroTest::TearDown();
    }
    // Path of the newest event in the headless sound log, or an empty string when nothing has
    // played.
    std::string lastSound() const {
        const auto& log = headless::soundLog();
        return log.empty() ? std::string() : log.back().path;
    }
    std::filesystem::path previous;
};

// A low jump, then a high jump, then a double jump two frames into the high one. Each check reads
// only the newest sound, so each jump's sound must be the last played. "shika02.wav" tells the
// plain jump apart from the B and C files.
TEST_F(MoveSounds, EachJumpHasItsSound) {
    learn({SKILL_LOW_JUMP, SKILL_HIGH_JUMP, SKILL_DOUBLE_JUMP});
    settle();
    frame({KEY_DOWN});
    frame({KEY_DOWN, KEY_JUMP});
    EXPECT_NE(lastSound().find("shika02C"), std::string::npos) << lastSound();
    settle();
    frame({KEY_UP});
    frame({KEY_UP, KEY_JUMP});
    EXPECT_NE(lastSound().find("shika02B"), std::string::npos) << lastSound();
    frames(2);
    frame({KEY_JUMP});
    EXPECT_NE(lastSound().find("shika02.wav"), std::string::npos) << lastSound();
}

}  // namespace
