// Shot kinds 1-55, 96 and 97: set-up values, lives and hit windows, frame
// schedules, and the phases of the kinds that land, stick, circle or return.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "shots/tests/kinds_001_055_fixture.h"

using namespace kinds1test;

namespace {

struct SetUpCase {
    int kind;
    double angle;
    int extra;
    int attribute;
    double width, height;
    int blink, stun;
    double hitActive;
    int* sound;  // null: no sound at all
    int image;   // frame id
};

void checkSetUp(const SetUpCase& c) {
    SCOPED_TRACE("kind " + std::to_string(c.kind) + " angle " + std::to_string(c.angle) + " extra " +
                 std::to_string(c.extra));
    headless::clearLogs();
    Shot s = spawned(c.kind, 100, 100, c.angle, c.extra);
    const ShotKindOps& ops = shotKindOps(c.kind);
    ASSERT_NE(ops.setUp, nullptr);
    ASSERT_NE(ops.step, nullptr);
    ops.setUp(s);
    EXPECT_EQ(s.attribute, c.attribute);
    EXPECT_EQ(s.width, c.width);
    EXPECT_EQ(s.height, c.height);
    EXPECT_EQ(s.blinkFrames, c.blink);
    EXPECT_EQ(s.stunFrames, c.stun);
    EXPECT_EQ(s.hitActive, c.hitActive);
    EXPECT_EQ(s.image, c.image);
    EXPECT_EQ(s.damage, 10);  // the shooter's damage is left alone
    if (c.sound != nullptr) {
        EXPECT_EQ(plays(*c.sound), 1);
        EXPECT_EQ(headless::soundLog().size(), 1u);
    } else {
        EXPECT_TRUE(headless::soundLog().empty());
    }
}

// A white picture of 5 x 5 pixels, made on the platform.
int whiteSquare() {
    const int square = gfxMakeImage(5, 5);
    gfxSetDrawTarget(square);
    gfxDrawBox(0, 0, 5, 5, gfxGetColor(255, 255, 255), 1);
    gfxSetDrawTarget(GFX_SCREEN_BACK);
    return square;
}

}  // namespace

TEST_F(Kinds1to55, SetUpValuesOfKinds1To27And96And97) {
    const SetUpCase cases[] = {
        {1, 1, 0, ATTR_LIGHT, 60, 30, 18, 0, 1, nullptr, frameId(1, 0)},
        {2, 1, 0, ATTR_FIRE, 140, 80, 10, 2, 0, &sndShika04, frameId(3, 0)},
        {3, 1, 0, ATTR_EARTH, 30, 30, 15, 5, 1, nullptr, frameId(2, 0)},
        {4, 1, 0, ATTR_FIRE, 96, 96, 60, 5, 1, nullptr, frameId(4, 0)},
        {5, 1, 0, ATTR_FIRE, 25, 25, 1, 0, 1, nullptr, frameId(5, 0)},
        {6, 1, 0, ATTR_FIRE, 178, 123, 10, 5, 0, &sndShika06, frameId(6, 0)},
        {7, 1, 0, ATTR_THRUST, 30, 30, 10, 4, 1, &sndShika05, frameId(7, 0)},
        {8, 1, 0, ATTR_EARTH, 30, 30, 30, 5, 1, nullptr, frameId(8, 0)},
        {9, 1, 0, ATTR_EARTH, 30, 30, 30, 5, 1, nullptr, frameId(9, 0)},
        {10, 1, 0, ATTR_EARTH, 80, 80, 50, 5, 1, nullptr, frameId(10, 0)},
        {11, 1, 0, ATTR_STRIKE, 100, 95, 100, 0, 0, nullptr, frameId(11, 0)},
        {12, 1, 0, ATTR_LIGHT, 120, 60, 9, 0, 1, nullptr, frameId(12, 0)},
        {13, 1, 0, ATTR_EARTH, 50, 50, 22, 8, 1, &sndShika07, frameId(13, 0)},
        {14, 1, 0, ATTR_EARTH, 30, 30, 20, 10, 0, &sndEBall, frameId(15, 0)},
        {15, 1, 0, ATTR_WATER, 40, 50, 18, 0, 0, nullptr, frameId(16, 0)},
        {16, 1, 0, ATTR_WATER, 100, 100, 30, 20, 1, &sndShika09, frameId(17, 0)},
        {17, 1, 0, ATTR_WATER, 100, 100, 0, 0, 0, nullptr, frameId(18, 0)},
        {18, 1, 0, ATTR_LIGHT, 20, 20, 30, 5, 1, nullptr, frameId(19, 0)},
        {19, 1, 0, ATTR_SLASH, 100, 100, 30, 30, 0, nullptr, frameId(20, 0)},
        {20, 1, 0, ATTR_WIND, 30, 30, 5, 5, 1, nullptr, frameId(21, 0)},
        {21, 1, 0, ATTR_WIND, 300, 100, 30, 5, 1, &sndELaser, frameId(22, 0)},
        {22, 1, 0, ATTR_STRIKE, 40, 40, 12, 12, 1, nullptr, frameId(23, 0)},
        {23, 1, 0, ATTR_LIGHT, 40, 70, 18, 0, 0, nullptr, frameId(1, 0)},
        {24, 1, 0, ATTR_WATER, 200, 200, 60, 2, 0, &sndETarget, frameId(kTarget, 0)},
        {25, 1, 0, ATTR_FIRE, 100, 200, 50, 10, 0, &sndELeava, frameId(24, 0)},
        {26, 1, 0, ATTR_FIRE, 30, 30, 5, 5, 1, nullptr, frameId(25, 0)},
        {27, 1, 0, ATTR_FIRE, 60, 120, 20, 10, 0, &sndEBall, frameId(26, 0)},
        // 96 and 97 keep the record's defaults but for the hit switch (and 97's picture).
        {96, 1, 0, 0, 0, 0, 30, 0, 0, nullptr, kBlank},
        {97, 1, 0, 0, 0, 0, 30, 0, 0, nullptr, frameId(kStetusBarFrame, 0)},
    };
    openStage();
    for (const SetUpCase& c : cases) checkSetUp(c);
}

TEST_F(Kinds1to55, SetUpValuesOfKinds28To55) {
    const SetUpCase cases[] = {
        {28, 1, 0, ATTR_WATER, 30, 30, 30, 5, 1, nullptr, frameId(27, 0)},
        {29, 1, 0, ATTR_WIND, 40, 40, 40, 5, 1, &sndETumuji, frameId(28, 0)},
        {30, 1, 0, ATTR_THRUST, 0, 100, 30, 5, 1, &sndESwing, frameId(29, 0)},
        {30, 1, 1, ATTR_UNIVERSAL, 0, 100, 30, 5, 1, &sndESwing, frameId(29, 1)},  // charged swing
        {31, 1, 0, ATTR_SLASH, 30, 30, 10, 5, 1, &sndEShot, frameId(30, 0)},
        {32, 1, 0, ATTR_EARTH, 50, 200, 15, 5, 0, &sndENekko, frameId(31, 0)},
        {33, 1, 0, ATTR_THRUST, 150, 30, 30, 10, 0, nullptr, frameId(32, 0)},
        {34, 1, 0, ATTR_THRUST, 30, 30, 1, 5, 1, nullptr, frameId(33, 0)},
        {35, 1, 0, ATTR_STRIKE, 40, 40, 25, 5, 1, nullptr, frameId(34, 0)},
        {36, 1, 0, ATTR_FIRE, 300, 300, 50, 50, 1, &sndEBom2, frameId(35, 0)},
        {36, 1, 1, ATTR_FIRE, 300, 300, 50, 50, 0, &sndEBom2, frameId(35, 0)},  // a show only
        {37, 0, 0, ATTR_SLASH, 150, 150, 20, 0, 1, &sndESwing, frameId(36, 0)},
        {37, 1, 0, ATTR_SLASH, 150, 150, 20, 0, 1, &sndESwing, frameId(36, 1)},
        {37, 2, 0, ATTR_SLASH, 300, 300, 20, 0, 1, &sndESwing, frameId(36, 2)},
        {37, 3, 0, ATTR_SLASH, 300, 300, 20, 0, 1, &sndESwing, frameId(36, 3)},
        {38, 1, 0, ATTR_EARTH, 30, 30, 20, 10, 0, &sndEBall, frameId(15, 0)},
        {39, 1, 0, ATTR_EARTH, 30, 30, 15, 0, 1, nullptr, frameId(38, 0)},
        {40, 1, 0, ATTR_WATER, 100, 100, 30, 3, 0, nullptr, frameId(39, 0)},
        {41, 1, 0, ATTR_WIND, 100, 100, 0, 0, 0, nullptr, frameId(18, 0)},
        {42, 1, 0, ATTR_FIRE, 50, 50, 25, 10, 0, &sndEBall, frameId(40, 0)},
        {43, 1, 0, ATTR_STRIKE, 30, 30, 30, 5, 1, &sndEShot, frameId(41, 0)},
        {44, 1, 0, ATTR_LIGHT, 30, 30, 30, 5, 1, nullptr, frameId(42, 0)},
        {45, 1, 0, ATTR_LIGHT, 2000, 50, 10, 5, 1, nullptr, frameId(43, 0)},
        {46, 1, 0, ATTR_WIND, 50, 50, 30, 3, 1, nullptr, frameId(44, 0)},
        {47, 1, 0, ATTR_LIGHT, 100, 100, 0, 0, 0, nullptr, frameId(18, 1)},
        {48, 1, 0, ATTR_LIGHT, 50, 100, 30, 5, 1, nullptr, frameId(45, 0)},
        {49, 0, 0, ATTR_STRIKE, 150, 150, 20, 0, 0, nullptr, frameId(46, 0)},
        {49, 1, 0, ATTR_STRIKE, 150, 150, 20, 0, 0, nullptr, frameId(46, 1)},
        {50, 1, 0, ATTR_SLASH, 550, 550, 20, 15, 0, &sndESwing, frameId(46, 0)},
        {51, 1, 0, ATTR_SLASH, 20, 20, 30, 5, 1, nullptr, frameId(47, 0)},
        {52, 1, 0, ATTR_STRIKE, 34, 34, 30, 5, 1, nullptr, frameId(48, 0)},
        {53, 1, 0, ATTR_SLASH, 30, 30, 30, 5, 1, nullptr, frameId(49, 0)},
        {54, 0, 0, ATTR_LIGHT, 100, 100, 20, 0, 1, nullptr, frameId(50, 0)},
        {54, 1, 0, ATTR_LIGHT, 100, 100, 20, 0, 1, nullptr, frameId(50, 1)},
        {54, 2, 0, ATTR_LIGHT, 100, 100, 6, 0, 1, nullptr, frameId(50, 0)},
        {54, 3, 0, ATTR_LIGHT, 100, 100, 6, 0, 1, nullptr, frameId(50, 1)},
        {55, 1, 0, ATTR_STRIKE, 40, 40, 30, 5, 1, nullptr, 0},  // a sheet nothing loads
    };
    openStage();
    for (const SetUpCase& c : cases) checkSetUp(c);
}

TEST_F(Kinds1to55, SetUpOfKinds96And97LeavesTheOtherFieldsAlone) {
    for (int kind : {96, 97}) {
        Shot s = spawned(kind, 100, 100, 1);
        s.attribute = ATTR_DARK;
        s.width = 12;
        s.blinkFrames = 7;
        s.hitActive = 1;
        s.update();
        EXPECT_EQ(s.attribute, ATTR_DARK) << kind;
        EXPECT_EQ(s.width, 12) << kind;
        EXPECT_EQ(s.blinkFrames, 7) << kind;
        EXPECT_EQ(s.hitActive, 0) << kind;
    }
}

// Life (the update that frees the record) and the updates after which the hit
// switch is on (first..last, 0..0 for never), in open air.
TEST_F(Kinds1to55, LivesAndHitWindows) {
    struct Case {
        int kind;
        double angle;
        int extra;
        int life;
        int hitFirst, hitLast;
    };
    const Case cases[] = {
        {1, 1, 0, 18, 1, 17},      {1, 3, 0, 18, 1, 17},       {2, 1, 0, 40, 5, 39},     {3, 0.5, 0, 420, 1, 419},
        {4, 0.5, 0, 300, 1, 299},  {5, 0.5, 0, 100, 1, 99},    {6, 1, 0, 150, 5, 149},   {7, 0.5, 0, 10, 1, 9},
        {8, 0.5, 0, 400, 1, 399},  {9, 0.5, 0, 420, 1, 419},   {10, 0.5, 0, 420, 1, 419}, {11, 1, 0, 40, 0, 0},
        {12, 0, 0, 18, 1, 17},     {12, 2, 0, 18, 1, 17},      {13, 1, 0, 250, 1, 239},  {14, 1, 0, 240, 0, 0},
        {15, 1, 0, 18, 5, 17},     {16, 1, 0, 140, 1, 139},    {17, 1, 0, 80, 0, 0},     {18, 0.5, 0, 300, 1, 299},
        {19, 1, 0, 24, 7, 22},     {20, 0.5, 0, 220, 1, 219},  {20, 0.5, 5, 220, 1, 219}, {21, 1, 0, 420, 1, 419},
        {22, 1, 0, 12, 1, 11},     {23, 1, 0, 18, 5, 17},      {24, 1, 0, 75, 41, 74},   {25, 1, 0, 40, 2, 39},
        {26, 0.5, 0, 240, 1, 239}, {27, 1, 0, 240, 0, 0},      {96, 0.5, 0, 30, 0, 0},   {97, 1, 0, 51, 0, 0},
        {28, 0.5, 0, 180, 1, 179}, {29, 1, 0, 121, 1, 120},    {29, 0, 0, 121, 1, 120},  {30, 1, 0, 28, 1, 27},
        {30, 0, 1, 14, 1, 13},     {30, 1.5, 0, 31, 1, 30},    {30, 0.5, 1, 16, 1, 15},  {31, 0.5, 0, 240, 1, 239},
        {32, 1, 0, 53, 5, 44},     {33, 1, 0, 26, 11, 25},     {34, 0.5, 0, 40, 1, 39},  {35, 1, 0, 132, 1, 131},
        {36, 1, 0, 20, 1, 19},     {36, 1, 1, 20, 0, 0},       {37, 1, 0, 20, 1, 19},    {38, 1, 0, 240, 0, 0},
        {39, 0.5, 0, 180, 1, 179}, {40, 0.5, 0, 100, 51, 99},  {41, 1, 0, 30, 0, 0},     {42, 1, 0, 240, 0, 0},
        {43, 0, 0, 180, 1, 179},   {44, 0.5, 0, 300, 1, 299},  {45, 1, 0, 60, 1, 59},    {46, 0.5, 0, 70, 1, 69},
        {47, 1, 0, 80, 0, 0},      {48, 1, 0, 150, 1, 149},    {49, 1, 0, 21, 3, 20},    {50, 1, 0, 20, 10, 19},
        {51, 0.5, 0, 180, 1, 179}, {52, 1, 0, 90, 1, 89},      {53, 1, 0, 200, 1, 199},  {54, 3, 0, 20, 1, 19},
        {55, 0.5, 0, 180, 1, 179},
    };
    openStage();
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " angle " + std::to_string(c.angle) + " extra " +
                     std::to_string(c.extra));
        Shot s = spawned(c.kind, 1500, 300, c.angle, c.extra);
        int first = 0;
        int last = 0;
        int freedOn = 0;
        for (int update = 1; update <= 1000 && freedOn == 0; ++update) {
            s.update();
            if (s.kind == SHOT_KIND_FREE) {
                freedOn = update;
            } else if (s.hitActive != 0) {
                if (first == 0) first = update;
                last = update;
            }
        }
        EXPECT_EQ(freedOn, c.life);
        EXPECT_EQ(first, c.hitFirst);
        EXPECT_EQ(last, c.hitLast);
        // A freed record is a clean free slot.
        EXPECT_EQ(s.image, kBlank);
        EXPECT_EQ(s.counter, 0);
    }
}

// The picture after each update, for the kinds whose frames follow a schedule.
TEST_F(Kinds1to55, FrameSchedules) {
    struct Case {
        int kind;
        double angle;
        int sheet;
        std::vector<int> frames;  // after updates 1, 2, ...
    };
    const Case cases[] = {
        {1, 1, 1, {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2}},
        {3, 0.5, 2, {0, 0, 0, 1, 1, 1, 0, 0}},
        {11, 1, 11, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1,
                     2, 2, 2, 3, 3, 3, 2, 2, 2, 3, 3}},
        {19, 1, 20, {0, 0, 0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 7, 7, 7}},
        {25, 1, 24, {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2,
                     2, 2, 1, 1, 1, 1, 1, 0, 0, 0, 0}},
        {31, 0.5, 30, {0, 1, 1, 2, 2, 0, 0, 1}},
        {32, 1, 31, {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3,
                     3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 0, 0, 0, 0}},
        {45, 1, 43, {2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 1, 1, 1, 0}},
    };
    openStage();
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        Shot s = spawned(c.kind, 1500, 300, c.angle);
        std::vector<int> frames;
        for (size_t i = 0; i < c.frames.size(); ++i) {
            s.update();
            ASSERT_NE(s.kind, SHOT_KIND_FREE);
            frames.push_back(s.image - frameId(c.sheet, 0));
        }
        EXPECT_EQ(frames, c.frames);
    }
}

TEST_F(Kinds1to55, SlashFormsShiftAndSpeed) {
    struct Case {
        int kind;
        double angle;
        double shift;  // of the box at set-up
        double step;   // per update
    };
    const Case cases[] = {
        {1, 1, 0, 4}, {1, 0, -60, -4}, {1, 3, 0, 8}, {1, 2, -60, -8},
        {12, 1, 0, 4}, {12, 0, -120, -4}, {12, 3, 0, 8}, {12, 2, -120, -8},
    };
    openStage();
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " angle " + std::to_string(c.angle));
        Shot s = spawned(c.kind, 1000, 300, c.angle);
        for (int update = 1; update <= 17; ++update) {
            s.update();
            EXPECT_DOUBLE_EQ(s.x, 1000 + c.shift + c.step * update);
        }
        EXPECT_EQ(s.angle, c.angle >= 2 ? c.angle - 2 : c.angle);
        s.update();
        EXPECT_EQ(s.kind, SHOT_KIND_FREE);
    }
}

TEST_F(Kinds1to55, SpeedSchedulesOfAimedKinds) {
    struct Case {
        int kind;
        int extra;
        std::vector<double> steps;  // distance along the angle in updates 1, 2, ...
    };
    std::vector<double> kind20(40);
    for (int c = 0; c < 40; ++c) kind20[c] = c < 32 ? c / 4 : 8;
    std::vector<double> kind18;
    for (int c = 0; c < 150; ++c) kind18.push_back(c < 60 ? 0 : c < 90 ? 1 : c < 110 ? 3 : c < 140 ? 6 : 9);
    const Case cases[] = {
        {20, 0, kind20},
        {20, 5, std::vector<double>(10, 5)},
        {18, 0, kind18},
        // Drifts back 2 px, slowing to rest, then shoots at 13 px.
        {40, 0, {-2, -1.96, -1.92, -1.88}},
        {46, 0, {0, 0.75, 1.5, 2.25, 3, 15, 15}},
        {34, 0, std::vector<double>(39, 18)},  // the knife
    };
    openStage();
    const double angle = 0.6;
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " extra " + std::to_string(c.extra));
        Shot s = spawned(c.kind, 1500, 500, angle, c.extra);
        for (size_t i = 0; i < c.steps.size(); ++i) {
            const double x = s.x;
            const double y = s.y;
            s.update();
            EXPECT_NEAR(s.x - x, std::cos(angle) * c.steps[i], 1e-9) << "update " << i + 1;
            EXPECT_NEAR(s.y - y, std::sin(angle) * c.steps[i], 1e-9) << "update " << i + 1;
        }
    }
    // Kind 40 stays harmless while it gathers and shoots at 13 px from its 51st update.
    Shot s = spawned(40, 1500, 500, 0);
    for (int update = 1; update <= 50; ++update) {
        s.update();
        EXPECT_EQ(s.hitActive, 0) << update;
    }
    const double x = s.x;
    s.update();
    EXPECT_EQ(s.hitActive, 1);
    EXPECT_DOUBLE_EQ(s.x - x, 13);
}

TEST_F(Kinds1to55, LobbedBallBurstsAtAWallOrAfter239Frames) {
    // Column 4 (x 200-249) is a wall.
    stageOf({
        "....1.....",
        "....1.....",
        "....1.....",
        "....1.....",
    });
    Shot s = spawned(13, 174, 50, 1);  // centre probe at x 200 on its first step
    s.update();
    EXPECT_EQ(s.counter, 241);
    EXPECT_EQ(s.hitActive, 0);
    EXPECT_EQ(s.image, frameId(13, 1));
    EXPECT_DOUBLE_EQ(s.x, 174);
    for (int update = 2; update <= 9; ++update) {
        s.update();
        EXPECT_EQ(s.image, frameId(13, update <= 4 ? 1 : 2)) << update;
    }
    s.update();
    EXPECT_EQ(s.kind, SHOT_KIND_FREE);

    // In open air it flies 6 px per frame, first rising 2 px per frame and
    // falling 1 px per frame faster every 7 frames.
    openStage();
    Shot lob = spawned(13, 100, 500, 0);
    double y = lob.y;
    for (int c = 0; c < 30; ++c) {
        lob.update();
        EXPECT_DOUBLE_EQ(lob.x, 100 - 6 * (c + 1));
        EXPECT_DOUBLE_EQ(lob.y - y, c / 7 - 2) << c;
        y = lob.y;
    }
}

TEST_F(Kinds1to55, FallingBallLandsAndRunsOnAsAnEarthWave) {
    // Ground at row 4 (y 200) under columns 2-6 (x 100-349); a wall at column 8.
    stageOf({
        "..........",
        "..........",
        "........1.",
        "........1.",
        "..11111.1.",
        "..........",
    });
    Shot s = spawned(14, 200, 20, 1);
    int landedOn = 0;
    for (int update = 1; update < 240 && landedOn == 0; ++update) {
        s.update();
        if (s.counter == 300) landedOn = update;
    }
    ASSERT_GT(landedOn, 0);
    // The wave stands on the ball's bottom edge.
    EXPECT_DOUBLE_EQ(s.y + s.height, 200);
    EXPECT_DOUBLE_EQ(s.x, 200);
    EXPECT_EQ(s.width, 60);
    EXPECT_EQ(s.height, 120);
    EXPECT_EQ(s.image, kBlank);
    EXPECT_EQ(s.hitActive, 0);
    EXPECT_EQ(plays(sndEEwave), 0);

    // It runs right 5 px per frame while the cell under its bottom centre is solid.
    std::vector<double> xs;
    while (s.kind != SHOT_KIND_FREE) {
        s.update();
        if (s.kind == SHOT_KIND_FREE) break;
        EXPECT_EQ(s.hitActive, 1);
        EXPECT_EQ(s.attribute, ATTR_EARTH);
        EXPECT_EQ(s.image, frameId(14, (s.counter % 15) / 5));
        xs.push_back(s.x);
    }
    // Bottom centre x + 30: solid up to x = 319, so the last move is from 315 to 320.
    ASSERT_FALSE(xs.empty());
    EXPECT_DOUBLE_EQ(xs.front(), 205);
    EXPECT_DOUBLE_EQ(xs.back(), 320);
    EXPECT_EQ(xs.size(), 24u);
    EXPECT_EQ(plays(sndEEwave), 2);  // first wave frame and 20 frames later

    // A wave meeting a wall, or water under its centre, is freed.
    stageOf({
        "..........",
        "..........",
        "....1.....",
        "....1.....",
        "1111111555",
    });
    Shot toWall = spawned(14, 110, 50, 1);
    int freedOn = runToEnd(toWall, 600);
    ASSERT_GT(freedOn, 0);
    EXPECT_LT(freedOn, 240);
    Shot toWater = spawned(14, 300, 50, 1);
    freedOn = runToEnd(toWater, 600);
    ASSERT_GT(freedOn, 0);
    EXPECT_LT(freedOn, 240);
}

TEST_F(Kinds1to55, WaveOfAWideGroundEndsAfter300Frames) {
    std::vector<std::string> rows(6, std::string(60, '.'));
    rows[5] = std::string(60, '1');
    stageOf(rows);
    Shot s = spawned(14, 100, 220, 1);  // resting on the ground: lands on its first fall step
    for (int update = 1; update < 240 && s.counter != 300; ++update) s.update();
    ASSERT_EQ(s.counter, 300);
    int updates = 0;
    while (s.kind != SHOT_KIND_FREE && updates < 400) {
        s.update();
        updates += 1;
    }
    EXPECT_EQ(updates, 300);  // n = 301 .. 600
}

TEST_F(Kinds1to55, FallingBlockLandsWithItsBoxAndRunsOnAsAFireWave) {
    stageOf({
        "..........",
        "..........",
        "..........",
        "..........",
        "..11111...",
        "..........",
    });
    Shot s = spawned(27, 200, 20, 0);
    std::vector<double> ys;
    while (s.counter != 300) {
        s.update();
        ASSERT_NE(s.kind, SHOT_KIND_FREE);
        ys.push_back(s.y);
    }
    // 6 px per frame until the bottom (y + 120) meets the ground at 200; the box is not moved.
    EXPECT_DOUBLE_EQ(ys.front(), 26);
    EXPECT_DOUBLE_EQ(s.y, 80);
    EXPECT_EQ(s.width, 60);
    EXPECT_EQ(s.height, 120);
    EXPECT_EQ(s.image, kBlank);
    std::vector<int> frames;
    while (true) {
        const double x = s.x;
        s.update();
        if (s.kind == SHOT_KIND_FREE) break;
        EXPECT_DOUBLE_EQ(s.x, x - 5);
        EXPECT_EQ(s.attribute, ATTR_FIRE);
        EXPECT_EQ(s.hitActive, 1);
        frames.push_back(s.image - frameId(26, 0));
    }
    ASSERT_GE(frames.size(), 6u);
    EXPECT_EQ(frames[0], 1);  // n = 301: 301 % 15 = 1
    EXPECT_EQ(frames[4], 2);  // n = 305
    EXPECT_EQ(plays(sndEFwave), 2);  // n = 301 and 321
    EXPECT_EQ(plays(sndEEwave), 0);
}

TEST_F(Kinds1to55, TargetMarkStaysInsideTheMap) {
    openStage();  // 3000 x 1000
    struct Case {
        double x, y;
        double wantX, wantY;
    };
    const Case cases[] = {
        {2900, 500, 2800, 500},
        {-50, -10, 0, 0},
        {100, 950, 100, 800},
        {1000, 400, 1000, 400},
    };
    for (const Case& c : cases) {
        Shot s = spawned(24, c.x, c.y, 0);
        s.update();
        EXPECT_DOUBLE_EQ(s.x, c.wantX);
        EXPECT_DOUBLE_EQ(s.y, c.wantY);
    }
    headless::clearLogs();
    Shot s = spawned(24, 100, 100, 0);
    runToEnd(s, 100);
    EXPECT_EQ(plays(sndETarget), 2);  // at set-up and at counter 15
    EXPECT_EQ(plays(sndEWaterg), 1);
}

TEST_F(Kinds1to55, StatusFrameRisesFifteenPixels) {
    Shot s = spawned(97, 100, 100, 1);
    for (int update = 1; update <= 50; ++update) {
        s.update();
        EXPECT_DOUBLE_EQ(s.y, 100 - std::min(update, 15)) << update;
    }
    s.update();
    EXPECT_EQ(s.kind, SHOT_KIND_FREE);
}

TEST_F(Kinds1to55, WhirlwindCirclesEveryFortyFrames) {
    openStage();
    for (double angle : {1.0, 0.0}) {
        SCOPED_TRACE(angle);
        Shot s = spawned(29, 1500, 500, angle);
        s.update();
        // From straight up it turns left (counter-clockwise on screen), or right when fired with angle 0.
        EXPECT_LT(s.y, 500 - 24);
        if (angle == 1.0) {
            EXPECT_LT(s.x, 1500);
        } else {
            EXPECT_GT(s.x, 1500);
        }
        for (int update = 2; update <= 40; ++update) s.update();
        EXPECT_NEAR(s.x, 1500, 1e-6);
        EXPECT_NEAR(s.y, 500, 1e-6);
        // Halfway round it is one diameter away: 25 / sin(pi / 40).
        for (int update = 41; update <= 60; ++update) s.update();
        EXPECT_NEAR(std::hypot(s.x - 1500, s.y - 500), 25 / std::sin(3.1415926535 / 40), 1e-3);
    }
}

TEST_F(Kinds1to55, ScytheSweepGrowsAndShrinks) {
    for (int extra : {0, 1}) {
        for (double angle : {1.0, 0.0}) {
            SCOPED_TRACE("extra " + std::to_string(extra) + " angle " + std::to_string(angle));
            Shot s = spawned(30, 500, 300, angle, extra);
            const int perUpdate = extra == 1 ? 2 : 1;
            for (int update = 1; update * perUpdate < 28; ++update) {
                s.update();
                const int n = update * perUpdate;
                EXPECT_EQ(s.width, n <= 15 ? 14 * n : 420 - 14 * n) << n;
                if (angle == 1.0) {
                    EXPECT_DOUBLE_EQ(s.x, 500);
                } else {
                    EXPECT_DOUBLE_EQ(s.x + s.width, 500);  // the right edge stays
                }
                EXPECT_DOUBLE_EQ(s.y, 300);
            }
            s.update();
            EXPECT_EQ(s.kind, SHOT_KIND_FREE);
        }
    }
}

TEST_F(Kinds1to55, ScytheLungeGoesOutAndBack) {
    // Angle 0.5: the lunge to the left.
    Shot s = spawned(30, 500, 300, 0.5);
    s.update();
    EXPECT_EQ(s.angle, 0);
    EXPECT_EQ(s.counter, 500);
    EXPECT_EQ(s.width, 70);
    EXPECT_EQ(s.height, 70);
    EXPECT_DOUBLE_EQ(s.x, 500 - 70 - 10);
    EXPECT_DOUBLE_EQ(s.y, 290);
    for (int update = 2; update <= 16; ++update) s.update();
    EXPECT_DOUBLE_EQ(s.x, 500 - 70 - 160);
    EXPECT_DOUBLE_EQ(s.y, 300 - 160);
    for (int update = 17; update <= 30; ++update) s.update();
    EXPECT_DOUBLE_EQ(s.x, 500 - 70 - 20);
    EXPECT_DOUBLE_EQ(s.y, 300 - 20);
    s.update();
    EXPECT_EQ(s.kind, SHOT_KIND_FREE);

    // The owner re-places it every frame; the box keeps the lunge's offset.
    Shot r = spawned(30, 500, 300, 1.5);
    for (int update = 1; update <= 30; ++update) {
        r.update();
        r.setPosition(200, 400);
        const int n = r.counter;
        const int o = n <= 515 ? n - 500 : 530 - n;
        EXPECT_DOUBLE_EQ(r.x, 200 + 10 * o) << update;
        EXPECT_DOUBLE_EQ(r.y, 400 - 10 * o) << update;
    }
    // A sweep to the left sits left of the owner.
    Shot sweep = spawned(30, 500, 300, 0);
    for (int update = 1; update <= 5; ++update) sweep.update();
    sweep.setPosition(200, 400);
    EXPECT_DOUBLE_EQ(sweep.x, 200 - 70);
    EXPECT_DOUBLE_EQ(sweep.y, 400);
}

TEST_F(Kinds1to55, ThrownBladeSticksWhereItStrikes) {
    stageOf({
        "....1.....",
        "....1.....",
        "....1.....",
    });
    Shot s = spawned(31, 180, 50, 0);  // flying right
    s.update();
    EXPECT_EQ(s.counter, 300);
    EXPECT_DOUBLE_EQ(s.x, 184);  // its bottom-centre probe reached the wall
    EXPECT_EQ(s.hitActive, 1);
    EXPECT_EQ(plays(sndESyuri), 1);
    int updates = 1;
    while (s.kind != SHOT_KIND_FREE) {
        EXPECT_DOUBLE_EQ(s.x, 184);
        EXPECT_EQ(s.hitActive, 1);
        s.update();
        updates += 1;
    }
    EXPECT_EQ(updates, 301);  // freed on the update that brings the counter to 600
    EXPECT_EQ(plays(sndESyuri), 1);

    // It vanishes when it hits a unit, stuck or flying.
    Shot stuck = spawned(31, 180, 50, 0);
    stuck.update();
    stuck.onHit();
    EXPECT_EQ(stuck.kind, SHOT_KIND_FREE);
}

TEST_F(Kinds1to55, IronBallLobsThreePixelsAFrameForward) {
    openStage();
    for (double angle : {1.0, 0.0}) {
        SCOPED_TRACE(angle);
        Shot s = spawned(52, 1500, 500, angle);
        for (int c = 0; c < 40; ++c) {
            const double x = s.x;
            const double y = s.y;
            s.update();
            EXPECT_DOUBLE_EQ(s.x - x, angle == 1.0 ? 3 : -3) << c;
            EXPECT_DOUBLE_EQ(s.y - y, c / 5 - 6) << c;  // rising 6 px at first, falling from c 30 on
        }
    }
}

TEST_F(Kinds1to55, BoomerangReturnsAlongItsPath) {
    openStage();
    for (double angle : {1.0, 0.0}) {
        SCOPED_TRACE(angle);
        const double side = angle == 1.0 ? 1 : -1;
        Shot s = spawned(35, 1500, 300, angle);
        std::vector<double> steps;
        while (true) {
            const double x = s.x;
            s.update();
            if (s.kind == SHOT_KIND_FREE) break;
            steps.push_back((s.x - x) * side);
        }
        ASSERT_EQ(steps.size(), 131u);
        for (int i = 0; i < 20; ++i) EXPECT_EQ(steps[i], 8) << i + 1;
        EXPECT_EQ(steps[20], 8);
        EXPECT_EQ(steps[22], 7);
        EXPECT_EQ(steps[36], 0);  // its 37th and 38th updates
        EXPECT_EQ(steps[37], 0);
        EXPECT_EQ(steps[51], -7);
        for (size_t i = 52; i < steps.size(); ++i) EXPECT_EQ(steps[i], -8) << i + 1;
    }
}

TEST_F(Kinds1to55, ExplosionFramesStayOnItsSheet) {
    Shot s = spawned(36, 100, 100, 1);
    for (int update = 1; update <= 19; ++update) {
        s.update();
        EXPECT_EQ(s.image, frameId(35, update / 4)) << update;
    }
    s.update();  // the 20th update frees it instead of showing a sixth frame
    EXPECT_EQ(s.kind, SHOT_KIND_FREE);
    EXPECT_EQ(s.image, kBlank);
}

TEST_F(Kinds1to55, BombLandsBurnsItsFuseAndExplodes) {
    stageOf({
        "..........",
        "..........",
        "..........",
        "..........",
        "1111111111",
    });
    Shot s = spawned(42, 200, 20, 0.3);  // not horizontal: drops straight down
    int landedOn = 0;
    for (int update = 1; update < 240 && landedOn == 0; ++update) {
        s.update();
        ASSERT_NE(s.kind, SHOT_KIND_FREE);
        EXPECT_DOUBLE_EQ(s.x, 200);
        if (s.counter == 300) landedOn = update;
    }
    ASSERT_GT(landedOn, 0);
    EXPECT_DOUBLE_EQ(s.y + s.height, 200);
    EXPECT_EQ(s.image, kBlank);
    for (int after = 1; after < 180; ++after) {
        s.update();
        EXPECT_EQ(s.hitActive, 0) << after;
        EXPECT_EQ(s.width, 50);
    }
    EXPECT_EQ(plays(sndEBomtime), 3);  // n = 301, 361, 421
    EXPECT_EQ(plays(sndEBom2), 0);
    s.update();  // 180 updates after landing
    EXPECT_EQ(plays(sndEBom2), 1);
    EXPECT_EQ(s.hitActive, 1);
    EXPECT_EQ(s.width, 200);
    EXPECT_EQ(s.height, 200);
    EXPECT_DOUBLE_EQ(s.x, 125);
    EXPECT_DOUBLE_EQ(s.y, 150 - 75);
    EXPECT_EQ(s.image, frameId(35, 0));
    int updates = 0;
    while (s.kind != SHOT_KIND_FREE) {
        s.update();
        updates += 1;
    }
    EXPECT_EQ(updates, 20);  // freed at 500
}

TEST_F(Kinds1to55, BallRaisesAHarmlessPillarWhereItLands) {
    stageOf({
        "..........",
        "..........",
        "..........",
        "..........",
        "1111111111",
    });
    Shot s = spawned(38, 300, 20, 1);  // 3 px right per frame
    while (s.counter != 300) {
        s.update();
        ASSERT_NE(s.kind, SHOT_KIND_FREE);
    }
    const double x = s.x;
    EXPECT_DOUBLE_EQ(s.y, 170 - 270);
    EXPECT_EQ(s.width, 200);
    EXPECT_EQ(s.height, 300);
    int updates = 0;
    while (s.kind != SHOT_KIND_FREE) {
        s.update();
        updates += 1;
        if (s.kind == SHOT_KIND_FREE) break;
        EXPECT_EQ(s.hitActive, 0);
        EXPECT_EQ(s.attribute, ATTR_EARTH);
        EXPECT_DOUBLE_EQ(s.x, x);
        EXPECT_EQ(s.image, frameId(37, std::min((s.counter - 300) / 20, 7)));
    }
    EXPECT_EQ(updates, 600);  // n = 301 .. 900
    EXPECT_EQ(plays(sndEEwave), 8);   // n = 301, 321, ..., 441
    EXPECT_EQ(plays(sndESyuri), 45);  // n = 451, 461, ..., 891
}

TEST_F(Kinds1to55, PelletBouncesOffTheFloor) {
    stageOf({
        "..........",
        "..........",
        "..........",
        "..........",
        "1111111111",
    });
    const double angle = 0.7;  // down and right, 6 px per frame down
    Shot s = spawned(43, 100, 160, angle);
    s.update();
    EXPECT_DOUBLE_EQ(s.y, 166);
    EXPECT_EQ(plays(sndESyuri), 0);
    s.update();  // 6 more would pass the floor at 200
    EXPECT_DOUBLE_EQ(s.y, 170);
    EXPECT_DOUBLE_EQ(s.angle, 6.283185307 - angle);
    EXPECT_EQ(plays(sndESyuri), 1);
    s.update();
    EXPECT_DOUBLE_EQ(s.y, 164);
    EXPECT_NEAR(s.x, 100 + 30 * std::cos(angle), 1e-6);
}

TEST_F(Kinds1to55, WallBreakersAreFreedOnTheirFirstUpdate) {
    // Column 4 (x 200-249) is a wall; each box's probe touches it on the first step.
    stageOf({
        "....1.....",
        "....1.....",
        "....1.....",
        "....1.....",
    });
    struct Case {
        int kind;
        double x;
        double angle;
    };
    const Case cases[] = {
        {34, 184, 0},  // knife, centre probe
        {53, 184, 1},  // spinning blade
        {39, 184, 0},  // falling rock
        {38, 184, 1},  // ball, sideways probe
    };
    for (const Case& c : cases) {
        Shot s = spawned(c.kind, c.x, 60, c.angle);
        s.update();
        EXPECT_EQ(s.kind, SHOT_KIND_FREE) << c.kind;
    }
}

TEST_F(Kinds1to55, OnlyTheVanishingKindsDisappearOnAHit) {
    openStage();
    std::vector<int> kinds;
    for (int kind = 1; kind <= 55; ++kind) kinds.push_back(kind);
    kinds.push_back(96);
    kinds.push_back(97);
    for (int kind : kinds) {
        Shot s = spawned(kind, 1500, 300, 1);
        s.update();
        s.update();
        ASSERT_NE(s.kind, SHOT_KIND_FREE) << kind;
        s.onHit();
        const bool vanishes = kind == 3 || kind == 5 || kind == 20 || kind == 26 || kind == 31 || kind == 34;
        EXPECT_EQ(s.kind == SHOT_KIND_FREE, vanishes) << kind;
    }
}

TEST_F(Kinds1to55, HammerHeldAtZeroNeverHurts) {
    Shot s = spawned(49, 100, 100, 1);
    for (int frame = 0; frame < 60; ++frame) {
        s.update();
        EXPECT_EQ(s.hitActive, 0);
        EXPECT_EQ(s.image, frameId(46, 1));
        s.setCounter(0);  // the owner charges
    }
    s.setAngle(0);  // the picture follows the angle
    s.update();
    EXPECT_EQ(s.image, frameId(46, 0));
}

// ---- Drawing -----------------------------------------------------------------

TEST_F(Kinds1to55, EveryDrawingRunsWithoutFaultThroughEachKindsWholeLife) {
    // A check for the sanitizer build: every drawing formula at every counter
    // a kind goes through, in every variant, off screen and with frames that
    // are not live images, so that nothing is rasterised. What the drawings
    // show is read by the tests below.
    openStage();
    std::vector<int> kinds;
    for (int kind = 1; kind <= 55; ++kind) kinds.push_back(kind);
    kinds.push_back(96);
    kinds.push_back(97);
    for (int kind : kinds) {
        for (double angle : {0.0, 1.0, 2.0, 3.0, -1.0, -2.0, 0.5, 1.5}) {
            for (int extra : {0, 1}) {
                Shot s = spawned(kind, 1500, 300, angle, extra);
                s.draw();
                for (int update = 0; update < 1000 && s.kind != SHOT_KIND_FREE; ++update) {
                    s.update();
                    s.draw();
                }
                EXPECT_EQ(s.kind, SHOT_KIND_FREE) << "kind " << kind << " angle " << angle << " extra " << extra
                                                  << " still lives after 1000 updates";
            }
        }
    }
}

TEST_F(Kinds1to55, StuckBladeBlinksBeforeItGoes) {
    const int marker = markerImage(4, 4, 0, 0, 255, 255, 255);
    Shot s = spawned(31, 100, 100, 1);
    s.image = marker;
    std::vector<int> shown;
    for (int n : {300, 539, 540, 541, 542, 599}) {
        s.counter = n;
        gfxClear();
        s.draw();
        shown.push_back(headless::backPixel(100, 100) == 0xFFFFFFu ? 1 : 0);
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 1, 1, 0, 1, 0}));
}

TEST_F(Kinds1to55, PlainDrawingsFaceAndFade) {
    // A 10 x 10 marker with its one pixel at the left edge: mirrored it shows at the right.
    const int marker = markerImage(10, 10, 0, 0, 255, 255, 255);
    struct Case {
        int kind;
        double angle;
        int counter;
        int px;     // where the pixel shows, relative to the box
        int alpha;  // 0: nothing drawn
    };
    const Case cases[] = {
        {3, 1, 10, 9, 190},   // always mirrored
        {10, 0, 20, 0, 140},  // as drawn, fading in 7 per frame
        {10, 0, 50, 0, 250},
        {13, 0, 10, 9, 210},
        {13, 1, 10, 0, 210},
        {23, 0, 10, 9, 120},  // fading out 7 per frame
        {23, 1, 10, 0, 120},
        {23, 2, 10, 0, 0},    // other angles draw nothing
        {97, 0, 10, 0, 190},
        {2, 0, 10, 9, 190},   // default drawing: mirrored for angle 0
        {2, 1, 10, 0, 190},
        {19, 0, 10, 9, 190},  // the light sword's blade: the default drawing
        {19, 1, 10, 0, 190},
        {33, 0, 5, 9, 250},   // the spear: mirrored for angle 0, nearly opaque
        {33, 1, 5, 0, 250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " angle " + std::to_string(c.angle));
        Shot s = spawned(c.kind, 200, 100, c.angle);
        s.counter = c.counter;
        s.image = marker;
        gfxClear();
        s.draw();
        EXPECT_NEAR(red(headless::backPixel(200 + c.px, 100)), c.alpha, 2);
    }
}

TEST_F(Kinds1to55, DeathRingsAreThreeCirclesAroundThePoint) {
    Shot s = spawned(96, 300, 200, 0);
    s.counter = 10;
    s.draw();
    for (int r : {10, 11, 12}) EXPECT_EQ(headless::backPixel(300 + r, 200), 0x960000u) << r;
    EXPECT_EQ(headless::backPixel(300 + 9, 200), 0u);
    EXPECT_EQ(headless::backPixel(300 + 13, 200), 0u);
    EXPECT_EQ(headless::backPixel(300, 200), 0u);
}

TEST_F(Kinds1to55, SwingTrailsEndWithTheWeaponAtTheBox) {
    // Kind 54's image 0 is drawn at the box centre; kind 49's hammer too.
    const int marker = whiteSquare();
    for (int kind : {49, 54}) {
        Shot s = spawned(kind, 250, 150, 1);
        s.width = 100;
        s.height = 100;
        s.counter = 12;
        s.image = marker;
        gfxClear();
        s.draw();
        EXPECT_EQ(red(headless::backPixel(300, 200)), kind == 49 ? 255 : 190) << kind;
    }
}

TEST_F(Kinds1to55, RotatedDrawingsSitAtTheCentreOrTheCorner) {
    const int solid = whiteSquare();
    struct Case {
        int kind;
        int cx, cy;  // where the image is centred
    };
    const Case cases[] = {
        {5, 212, 112},   // 25 x 25 box at (200, 100): centre-rotated
        {26, 215, 115},  // 30 x 30
        {17, 200, 100},  // corner-rotated
        {41, 200, 100},
    };
    for (const Case& c : cases) {
        Shot s = spawned(c.kind, 200, 100, 0);
        shotKindOps(c.kind).setUp(s);
        s.image = solid;
        gfxClear();
        s.draw();
        EXPECT_NE(headless::backPixel(c.cx, c.cy), 0u) << c.kind;
        EXPECT_EQ(headless::backPixel(c.cx + 12, c.cy + 12), 0u) << c.kind;
        EXPECT_EQ(headless::backPixel(c.cx - 12, c.cy - 12), 0u) << c.kind;
    }
}

TEST_F(Kinds1to55, ThrownWeaponsAreDrawnAtTheirBoxCentre) {
    // The knife leaves four fading images behind it along its way: the one 12
    // px back shows alone at alpha 40 one pixel further out; nothing lies
    // ahead of it.
    const int solid = whiteSquare();
    struct Case {
        int kind;
        double angle;
        int cx, cy;  // the box centre
        int alpha;   // of the image at the centre
        int behind;  // pixels from the centre to a lone afterimage, 0: none checked
    };
    const Case cases[] = {
        {34, 0.0, 215, 115, 255, -13},          // knife, 30 x 30, thrown right
        {34, 3.1415926535, 215, 115, 255, 13},  // thrown left
        {52, 1.0, 217, 117, 180, 0},            // iron ball, 34 x 34
        {35, 1.0, 220, 120, 254, 0},            // boomerang, 40 x 40: seven images on one another
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " angle " + std::to_string(c.angle));
        Shot s = spawned(c.kind, 200, 100, c.angle);
        shotKindOps(c.kind).setUp(s);
        s.image = solid;
        gfxClear();
        s.draw();
        EXPECT_NEAR(red(headless::backPixel(c.cx, c.cy)), c.alpha, 3);
        EXPECT_EQ(headless::backPixel(c.cx + 12, c.cy + 12), 0u);
        if (c.behind != 0) {
            EXPECT_NEAR(red(headless::backPixel(c.cx + c.behind, c.cy)), 40, 3);
            EXPECT_EQ(headless::backPixel(c.cx - c.behind, c.cy), 0u) << "nothing ahead";
        }
    }
}

TEST_F(Kinds1to55, StaffSwingTrailsBehindItsTurn) {
    // On its first frame the staff points straight up (angle 1, -1) or down
    // (2, -2); its afterimages lie on the arc it came along, 15 px to one side
    // and 3 px towards the middle, and nothing lies on the other side.
    const int solid = whiteSquare();
    struct Case {
        double angle;
        int trailX, trailY;  // an afterimage
        int emptyX;          // the mirror point
    };
    const Case cases[] = {
        {1, 205, 123, 235},   // clockwise from up: it came from the left
        {-1, 235, 123, 205},  // the other way
        {2, 205, 117, 235},   // from down, turning back to the left
        {-2, 235, 117, 205},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("angle " + std::to_string(c.angle));
        Shot s = spawned(22, 200, 100, c.angle);  // a 40 x 40 box: centre (220, 120)
        shotKindOps(22).setUp(s);
        s.counter = 1;
        s.image = solid;
        gfxClear();
        s.draw();
        EXPECT_GT(red(headless::backPixel(220, 120)), 245);
        EXPECT_GT(red(headless::backPixel(c.trailX, c.trailY)), 0);
        EXPECT_EQ(headless::backPixel(c.emptyX, c.trailY), 0u);
    }
    Shot other = spawned(22, 200, 100, 0);
    shotKindOps(22).setUp(other);
    other.counter = 1;
    other.image = solid;
    gfxClear();
    other.draw();
    EXPECT_EQ(headless::backPixel(220, 120), 0u) << "other angles draw nothing";
}

TEST_F(Kinds1to55, SlashAfterimagesTrailBehindAndFade) {
    const int marker = markerImage(10, 10, 0, 0, 255, 255, 255);
    Shot s = spawned(1, 300, 100, 1);
    s.counter = 5;
    s.image = marker;
    s.draw();
    EXPECT_NEAR(red(headless::backPixel(300, 100)), 190, 2);
    for (int i = 1; i <= 11; ++i) EXPECT_NEAR(red(headless::backPixel(300 - 4 * i, 100)), 147 - 13 * (i - 1), 2) << i;
    EXPECT_EQ(headless::backPixel(300 - 48, 100), 0u);

    // The charged slash is drawn 60 px into its box when facing right, with 23 afterimages.
    gfxClear();
    Shot charged = spawned(12, 300, 100, 1);
    charged.counter = 5;
    charged.image = marker;
    charged.draw();
    EXPECT_NEAR(red(headless::backPixel(360, 100)), 190, 2);
    EXPECT_NEAR(red(headless::backPixel(360 - 4 * 23, 100)), 163 - 7 * 22, 2);
}
