// Shot kinds 56-115: set-up values, lives, hit windows, sounds and motion of
// every kind, and the phases of the kinds that steer, crawl, circle or strike.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "shots/tests/kinds_056_115_fixture.h"

using namespace kinds56test;

namespace {

// Also the hitUntil of kinds that stay alive for the whole run, and the 1300 / 20 = 65 plays
// expected of kind 67, which plays once per 20 updates.
constexpr int kLimit = 1300;  // updates a kind that never ends is run for
constexpr double kPi = 3.1415926535;

// One row per spawn: the values checked after the first update, then the update that frees the
// shot and the span of updates in which hitActive must be exactly 1.
struct Life {
    int kind;
    double angle;
    int extra;
    int attribute;
    double width, height;  // after the first update
    int blink, stun;
    int life;               // the update that frees it; 0: never
    // Inclusive at both ends: {84, ..., 61, 120} must hit from the 61st through the 120th update
    // and read 0 outside that span.
    int hitFrom, hitUntil;  // updates after which hitActive is 1 (0, 0: never)
    int* sound;
    int plays;              // of `sound`, over the whole run
};

// Rows of the same kind differ in angle or extra: kind 57 lives 100 updates at angle 0 and 50 at
// angle 1, and kind 82 lives 180 plain and 510 with extra 1. A life can run past hitUntil + 1, as
// kind 93 does, hitting up to 239 and freed on 250.
const Life kLives[] = {
    {56, 1, 0, ATTR_LIGHT, 10, 20, 5, 5, 400, 1, 399, nullptr, 0},
    {57, 0, 0, ATTR_WATER, 50, 50, 30, 25, 100, 1, 99, nullptr, 0},
    {57, 1, 0, ATTR_WATER, 50, 50, 30, 25, 50, 1, 49, nullptr, 0},
    {58, 1, 0, ATTR_SLASH, 30, 30, 30, 5, 300, 1, 299, nullptr, 0},
    {59, 0.5, 0, ATTR_WIND, 200, 200, 40, 5, 241, 1, 240, &sndESwing, 13},
    {59, 0, 0, ATTR_WIND, 200, 200, 40, 5, 241, 1, 240, &sndESwing, 13},
    {60, 0.3, 0, ATTR_LIGHT, 20, 20, 30, 5, 600, 1, 599, nullptr, 0},
    {61, 0.3, 2, ATTR_DARK, 20, 20, 30, 5, 600, 1, 599, nullptr, 0},
    {62, 1, 0, ATTR_STRIKE, 60, 60, 9, 3, 60, 1, 59, nullptr, 0},
    {63, 0.3, 0, ATTR_FIRE, 30, 30, 15, 2, 30, 1, 29, nullptr, 0},
    {64, 1, 0, ATTR_FIRE, 60, 120, 30, 5, 0, 1, kLimit, nullptr, 0},
    {65, 0.3, 0, ATTR_STRIKE, 34, 34, 30, 5, 400, 1, 399, nullptr, 0},
    {66, 0.3, 0, ATTR_EARTH, 80, 80, 50, 5, 80, 1, 79, nullptr, 0},
    {67, 0.3, 0, ATTR_STRIKE, 30, 30, 0, 0, 0, 0, 0, &sndETarget, kLimit / 20},
    {68, 0.3, 0, ATTR_WATER, 30, 30, 30, 5, 70, 1, 69, nullptr, 0},
    {69, 1, 0, ATTR_SLASH, 40, 40, 2, 0, 501, 1, 500, &sndEPazuso, 51},
    {70, 1, 0, ATTR_FIRE, 60, 120, 20, 5, 60, 1, 59, &sndEFwave, 1},
    {71, 0.3, 0, ATTR_STRIKE, 40, 40, 30, 30, 12, 1, 11, nullptr, 0},
    {72, 0.3, 0, ATTR_LIGHT, 30, 30, 30, 5, 90, 1, 89, nullptr, 0},
    {73, 0.3, 0, ATTR_STRIKE, 30, 30, 18, 8, 80, 1, 79, nullptr, 0},
    {74, 0.3, 0, ATTR_EARTH, 30, 30, 30, 5, 280, 1, 279, nullptr, 0},
    {75, 0.3, 0, ATTR_THRUST, 45, 45, 30, 5, 70, 1, 69, &sndEArrow, 1},
    {76, 0.3, 0, ATTR_WATER, 30, 30, 5, 5, 265, 1, 264, nullptr, 0},
    {77, 1, 0, ATTR_DARK, 100, 100, 30, 0, 121, 0, 0, &sndEWind, 1},
    {78, 0.3, 3, ATTR_DARK, 96, 96, 30, 5, 300, 1, 299, nullptr, 0},
    {79, 1, 0, ATTR_DARK, 60, 120, 20, 5, 80, 1, 79, nullptr, 0},
    {80, 0.3, 0, ATTR_STRIKE, 10, 10, 5, 5, 300, 1, 299, nullptr, 0},
    {81, 0.3, 0, ATTR_DARK, 20, 20, 30, 5, 600, 1, 599, nullptr, 0},
    {82, 2, 0, ATTR_DARK, 20, 20, 30, 5, 180, 1, 179, nullptr, 0},
    {82, 0.3, 1, ATTR_DARK, 20, 20, 30, 5, 510, 1, 509, nullptr, 0},
    {83, 0.3, 0, ATTR_SLASH, 30, 30, 3, 5, 0, 1, kLimit, nullptr, 0},
    {84, 0.5, 1000, ATTR_EARTH, 30, 30, 1, 0, 121, 61, 120, nullptr, 0},
    {85, 0.3, 0, ATTR_FIRE, 60, 60, 20, 5, 240, 1, 239, nullptr, 0},
    {86, 1, 0, ATTR_DARK, 20, 4, 30, 3, 50, 1, 49, nullptr, 0},
    {87, 0.3, 0, ATTR_DARK, 50, 50, 30, 3, 70, 1, 69, nullptr, 0},
    {88, 0.3, 0, ATTR_EARTH, 10, 10, 30, 3, 200, 1, 199, nullptr, 0},
    {89, 1, 0, ATTR_UNIVERSAL, 2000, 2000, 10, 3000, 450, 0, 0, &sndESoad, 1},
    {90, 1, 0, ATTR_LIGHT, 120, 120, 4, 1, 18, 1, 17, nullptr, 0},
    {90, 3, 0, ATTR_LIGHT, 120, 120, 4, 1, 18, 1, 17, nullptr, 0},
    {91, 1, 0, ATTR_SLASH, 287, 33, 25, 20, 24, 1, 23, nullptr, 0},
    {92, 1, 0, ATTR_STRIKE, 0, 0, 999, 0, 35, 0, 0, nullptr, 0},
    {93, 0.3, 0, ATTR_EARTH, 200, 200, 22, 8, 250, 1, 239, &sndShika07, 1},
    {94, 1, 0, ATTR_THRUST, 70, 25, 20, 12, 21, 6, 20, nullptr, 0},
    {94, 2, 0, ATTR_STRIKE, 0, 0, 30, 0, 20, 0, 0, nullptr, 0},
    {95, 0, 0, ATTR_STRIKE, 0, 0, 30, 0, 29, 0, 0, nullptr, 0},
    {98, 1, 0, ATTR_STRIKE, 0, 0, 30, 0, 29, 0, 0, nullptr, 0},
    {100, 1, 0, ATTR_THRUST, 240, 60, 15, 10, 25, 1, 24, nullptr, 0},
    {101, 0.3, 3, ATTR_FIRE, 20, 20, 30, 0, 500, 1, 499, nullptr, 0},
    {102, 0.3, 3, ATTR_WATER, 20, 20, 30, 0, 500, 1, 499, nullptr, 0},
    {103, 0.3, 3, ATTR_EARTH, 20, 20, 30, 0, 500, 1, 499, nullptr, 0},
    {104, 0.3, 3, ATTR_WIND, 20, 20, 30, 0, 300, 1, 299, nullptr, 0},
    {105, 0.3, 0, ATTR_SLASH, 50, 50, 30, 5, 120, 20, 119, nullptr, 0},
    {106, 1, 0, ATTR_LIGHT, 600, 240, 12, 12, 91, 21, 90, nullptr, 0},
    {107, 1, 0, ATTR_DARK, 100, 50, 50, 0, 300, 1, 299, nullptr, 0},
    {108, 0.3, 0, ATTR_DARK, 100, 50, 50, 0, 300, 1, 299, nullptr, 0},
    {109, 1, 0, ATTR_THRUST, 70, 300, 50, 50, 50, 5, 49, nullptr, 0},
    {110, 0.3, 0, ATTR_STRIKE, 20, 20, 30, 0, 1200, 1, 1199, nullptr, 0},
    {111, 0, 0, ATTR_EARTH, 200, 200, 30, 20, 28, 1, 27, nullptr, 0},
    {112, 0.3, 0, ATTR_LIGHT, 20, 20, 30, 0, 20, 0, 0, nullptr, 0},
    {113, 1, 0, ATTR_LIGHT, 40, 40, 30, 0, 25, 0, 0, nullptr, 0},
    {114, 1, 0, ATTR_LIGHT, 50, 50, 30, 0, 25, 0, 0, nullptr, 0},
    {115, 1, 0, ATTR_LIGHT, 20, 20, 15, 7, 100, 40, 99, &sndEStar, 1},
};

// Motion over a number of updates, away from walls.
struct Motion {
    int kind;
    double angle;
    int extra;
    int updates;
    // The expected offset from the spawn point (1000, 1000) after `updates` calls, checked to
    // within 1e-6.
    double dx, dy;
};

const Motion kMotions[] = {
    {56, 0, 0, 1, 2, -2},
    {58, 1, 0, 10, 40, 0},
    {58, 0, 0, 10, -40, 0},
    {60, 0, 0, 10, 10, 0},
    {61, 0, 2, 10, 20, 0},
    {63, 0, 0, 10, 100, 0},
    {65, kPi, 0, 10, -60, 0},
    {66, 0, 0, 10, 60, 0},
    {68, 0, 0, 40, 120, 140},  // falls c / 5 more each update, at most 9
    {68, 0, 0, 41, 123, 149},
    {71, 0, 0, 10, 50, 0},
    {72, 0, 0, 10, 60, 0},
    {73, 0, 0, 10, 40, 0},
    {74, 0, 0, 10, 40, 0},
    {75, 0, 0, 10, 100, 0},
    {76, 0, 0, 10, 30, 0},
    {78, 0, 3, 10, 30, 0},
    {79, 1, 0, 10, 0, 80},
    {70, 1, 0, 10, 0, 90},
    {80, 0, 0, 10, 40, 0},
    {81, 0, 0, 10, 15, 0},
    {85, 0, 0, 10, 60, 0},
    {86, 1, 0, 10, 200, -10},
    {86, 0, 0, 10, -200, -10},
    {87, 0, 0, 20, 142.5, 0},   // 3c / 4 while c is at most 19
    {87, 0, 0, 22, 172.5, 0},   // then 15
    {88, 0, 0, 199, 998.5, 0},  // 4, 2, 1, 0.5, rest, 7
    {89, 1, 0, 1, -1000, -1000},
    {89, 1, 0, 120, 0, 10},
    {89, 1, 0, 200, 0, 300},
    {90, 1, 0, 10, 40, 0},
    {90, 0, 0, 10, -160, 0},  // in front of a player facing left
    {90, 3, 0, 10, 80, 0},    // the long variant runs twice as fast
    {90, 2, 0, 10, -200, 0},
    {91, 1, 0, 23, 25, 0},
    {91, 0, 0, 23, -25, 0},
    {93, 0, 0, 10, 40, 0},
    {100, 1, 0, 10, 50, 0},
    {100, 0, 0, 10, -50, 0},
    {101, 0, 3, 10, 30, 0},
    {104, 0, 5, 10, 50, 0},
    {105, 0, 0, 119, 1005, 0},  // backs off 60, then runs
    {105, 0, 0, 14, -60, 0},
    {107, 1, 0, 30, 217.5, 0},
    {107, 0, 0, 31, -232.5, 0},
    {108, 0, 0, 100, 145, 0},
    {112, 0, 0, 19, 76, -47.5},
    {115, 1, 0, 29, 174, -217.5},
    {115, 0, 0, 29, -174, -217.5},
    {57, 1, 0, 10, 0, 0},
    {62, 1, 0, 10, 0, 0},
    {64, 1, 0, 10, 0, 0},
    {106, 1, 0, 10, 0, 0},
    {111, 1, 0, 10, 0, 0},
};

}  // namespace

// One shot per row: its set-up is checked after the first update, then the same shot runs on for
// up to kLimit updates.
TEST_F(ShotKinds, SetUpLifeHitWindowAndSoundsOfEveryKind) {
    for (const Life& row : kLives) {
        SCOPED_TRACE(testing::Message() << "kind " << row.kind << " angle " << row.angle << " extra " << row.extra);
        // Cleared for each row, so plays() counts only the sounds of this row's shot.
        headless::clearLogs();
        Shot s = spawned(row.kind, 1000, 1000, row.angle, row.extra);
        s.update();
        ASSERT_EQ(s.kind, row.kind);
        EXPECT_EQ(s.attribute, row.attribute);
        EXPECT_EQ(s.width, row.width);
        EXPECT_EQ(s.height, row.height);
        EXPECT_EQ(s.blinkFrames, row.blink);
        EXPECT_EQ(s.stunFrames, row.stun);
        EXPECT_EQ(s.damage, 10);

        int freedOn = 0;
        int wrongHits = 0;
        for (int update = 1; update <= kLimit; ++update) {
            // The first update was already made above; the loop still calls it update 1, so
            // freedOn and the hit window are numbered the same way as in the table.
            if (update > 1) s.update();
            if (s.kind == SHOT_KIND_FREE) {
                freedOn = update;
                break;
            }
            const bool expectHit = row.hitFrom != 0 && update >= row.hitFrom && update <= row.hitUntil;
            // The second test fails any value other than 0 or 1, even inside the window.
            if ((s.hitActive == 1.0) != expectHit || (s.hitActive != 0.0 && s.hitActive != 1.0)) {
                // Only a row's first wrong update is reported, so one bad row cannot add up to
                // 1300 failures.
                if (wrongHits++ == 0) ADD_FAILURE() << "hitActive " << s.hitActive << " after update " << update;
            }
        }
        // A shot still alive after kLimit updates leaves freedOn at 0, which matches a life of 0.
        EXPECT_EQ(freedOn, row.life);
        if (row.sound != nullptr) {
            EXPECT_EQ(plays(*row.sound), row.plays);
        }
    }
}

TEST_F(ShotKinds, MotionOfEveryMovingKind) {
    for (const Motion& m : kMotions) {
        SCOPED_TRACE(testing::Message() << "kind " << m.kind << " angle " << m.angle << " after " << m.updates);
        Shot s = spawned(m.kind, 1000, 1000, m.angle, m.extra);
        for (int i = 0; i < m.updates; ++i) s.update();
        // A shot that was freed or changed kind fails here instead of reporting a position that is
        // no longer updated.
        ASSERT_EQ(s.kind, m.kind);
        EXPECT_NEAR(s.x - 1000, m.dx, 1e-6);
        EXPECT_NEAR(s.y - 1000, m.dy, 1e-6);
    }
}

// Each case lists how long each frame is shown. The runs are expanded into one expected image per
// update, and the update after the last run is checked against endsAfter.
TEST_F(ShotKinds, FrameSequences) {
    // Frames as runs of (frame, updates), after updates 1, 2, ...
    using Runs = std::vector<std::pair<int, int>>;
    struct Case {
        int kind;
        double angle;
        int sheet;
        Runs runs;
        bool endsAfter;  // the next update frees it
    };
    // The run lengths pin down the formula. For the dash thrust the frame is update / 5, so update
    // 4 still shows frame 0 and update 5 shows frame 1; its runs cover 24 updates and the 25th
    // frees it. The number's frame 0 lasts one update, because 1 / 2 is 0 and 2 / 2 is 1.
    const Case cases[] = {
        // The rising column: 0, 1, 2, 1, ten updates each.
        {56, 0, 52, {{0, 10}, {1, 10}, {2, 10}, {1, 10}}, false},
        // The dash thrust: frame n / 5 of its 25-update life, never a sixth.
        {100, 1, 80, {{0, 4}, {1, 5}, {2, 5}, {3, 5}, {4, 5}}, true},
        // The converging ring: 0, 1, 2, 1, three updates each, twice.
        {84, 0, 40, {{0, 3}, {1, 3}, {2, 3}, {1, 3}, {0, 3}, {1, 3}, {2, 3}, {1, 3}}, false},
        // The number: frame n / 2 of its 29-update life.
        {95, 0, 84, {{0, 1}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 2}, {8, 2}, {9, 2}, {10, 2},
                     {11, 2}, {12, 2}, {13, 2}, {14, 1}}, true},
        // Mari's flash: frames 8 to 14, n / 5 + 8 of its 35-update life.
        {92, 3, 77, {{8, 4}, {9, 5}, {10, 5}, {11, 5}, {12, 5}, {13, 5}, {14, 5}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind);
        std::vector<int> want;
        for (const auto& [frame, updates] : c.runs)
            want.insert(want.end(), static_cast<size_t>(updates), frameId(c.sheet, frame));
        Shot s = spawned(c.kind, 1000, 1000, c.angle);
        std::vector<int> seen;
        for (size_t i = 0; i < want.size(); ++i) {
            s.update();
            seen.push_back(s.image);
        }
        EXPECT_EQ(seen, want);
        // This is the update after the last expected frame; when endsAfter is false it has to
        // leave the shot alive.
        s.update();
        EXPECT_EQ(s.kind == SHOT_KIND_FREE, c.endsAfter);
    }
}

// ---- Kinds 56-75 ---------------------------------------------------------------

TEST_F(ShotKinds, TeacherColumnsRiseFromTheStageFloor) {
    // Rows are 50 pixels high, so the floor of this empty stage is at y 200.
    StageScope scope({"....", "....", "....", "...."});  // 200 pixels high
    // Extra 14 lifts the column, so its y becomes the floor minus the extra: 200 - 14 = 186.
    Shot lifted = spawned(56, 50, 300, 0, 14);
    lifted.update();
    EXPECT_DOUBLE_EQ(lifted.y, 200 - 14);
    EXPECT_EQ(lifted.blinkFrames, 60);
    EXPECT_EQ(lifted.stunFrames, 5);
    EXPECT_DOUBLE_EQ(lifted.x, 54);  // 4 cos 0

    // With extra 0 it only moves up 2 from its spawn y, from 300 to 298, and keeps a blink of 5
    // instead of 60.
    Shot boss = spawned(56, 50, 300, 0, 0);  // a boss's column is not lifted
    boss.update();
    EXPECT_DOUBLE_EQ(boss.y, 298);
    EXPECT_EQ(boss.blinkFrames, 5);

    boss.onHit();
    EXPECT_EQ(boss.kind, SHOT_KIND_FREE);
}

TEST_F(ShotKinds, CirclingBladeRunsOneFullCircleEachWay) {
    for (double angle : {0.5, 0.0}) {
        SCOPED_TRACE(testing::Message() << "angle " << angle);
        Shot s = spawned(59, 1000, 1000, angle);
        s.update();
        // Right-bound counts from 1, left-bound from 501.
        EXPECT_EQ(s.counter, angle == 0.0 ? 501 : 1);
        EXPECT_NEAR(s.x - 1000, angle == 0.0 ? -7 : 7, 1e-9);
        const double side = angle == 0.0 ? -1 : 1;
        // Each update moves 7 pixels along a chord and 240 updates make one full turn, so each
        // step turns 2π / 240; a chord of 2r sin(π / 240) = 7 gives r of about 267.4.
        const double radius = 7 / (2 * std::sin(kPi / 240));  // about 267
        double maxY = s.y;
        // Updates 2 to 240 finish the circle; maxY records its lowest point on screen, which
        // should be 2r below the start.
        for (int update = 2; update <= 240; ++update) {
            s.update();
            maxY = std::max(maxY, s.y);
            if (update == 60) {
                // A quarter turn: level with the circle's centre, below the
                // start, on the side it set out to.
                EXPECT_NEAR((s.x - 1000) * side, radius, 4);
                EXPECT_NEAR(s.y - 1000, radius, 4);
            }
        }
        ASSERT_EQ(s.kind, 59);
        EXPECT_NEAR(s.x, 1000, 0.5);  // back where it started
        EXPECT_NEAR(s.y, 1000, 0.5);
        EXPECT_NEAR(maxY - 1000, 2 * radius, 1.0);
        // The 241st update frees it, which matches kind 59's life in kLives.
        s.update();
        EXPECT_EQ(s.kind, SHOT_KIND_FREE);
    }
}

TEST_F(ShotKinds, DarkOrbSpeedFollowsExtraOnEveryUpdate) {
    // Extra 0 means a speed of 0, so ten updates leave x at 500. Setting extra to 5 then moves it
    // 5 on the very next update, which shows extra is read on each update and not only at set-up.
    Shot s = spawned(61, 500, 500, 0, 0);
    for (int i = 0; i < 10; ++i) s.update();
    EXPECT_DOUBLE_EQ(s.x, 500);
    s.extra = 5;
    s.update();
    EXPECT_DOUBLE_EQ(s.x, 505);
    s.onHit();
    EXPECT_EQ(s.kind, SHOT_KIND_FREE);
}

TEST_F(ShotKinds, FlameAndTargetMarkerRepeatTheirSetUp) {
    Shot flame = spawned(64, 100, 100, 1);
    // After 400 updates the counter is back at 0. Both fields are then changed so the next update
    // can show whether the set-up ran again.
    for (int i = 0; i < 400; ++i) flame.update();
    EXPECT_EQ(flame.counter, 0);
    flame.hitActive = 0;
    flame.blinkFrames = 1;
    flame.update();  // the set-up runs again
    EXPECT_EQ(flame.hitActive, 1.0);
    EXPECT_EQ(flame.blinkFrames, 30);

    Shot marker = spawned(67, 100, 100, 0.5);
    // Kind 67's counter is also back at 0 after 20 updates, with one play so far: the rate behind
    // kLimit / 20 in its kLives row.
    for (int i = 0; i < 20; ++i) marker.update();
    EXPECT_EQ(marker.counter, 0);
    EXPECT_EQ(marker.kind, 67);
    EXPECT_EQ(plays(sndETarget), 1);
}

TEST_F(ShotKinds, SlashAndArrowStopAtWalls) {
    // Cells are 50 pixels, so the single wall cell spans x 250 to 299 and y 100 to 149.
    StageScope scope({"......", "......", ".....1", "......"});
    // Their centres stop one pixel short of the wall at x 250.
    Shot slash = spawned(58, 150, 110, 1);   // centre 165, 4 a frame: 249 after 21
    // The 22nd update would carry the centre from 249 to 253, into the wall, so that update frees
    // it.
    EXPECT_EQ(runToEnd(slash, 400), 22);
    Shot arrow = spawned(75, 160, 100, 0);   // centre 182.5, 10 a frame: blocked on the 7th
    EXPECT_EQ(runToEnd(arrow, 100), 7);
    EXPECT_EQ(plays(sndEArrow), 1);
    Shot block = spawned(73, 140, 110, 0);   // centre 155, 4 a frame: 247 after 23
    EXPECT_EQ(runToEnd(block, 100), 24);
    // With no wall in its way, kind 73 ends at its life of 80 updates.
    Shot open = spawned(73, 20, 20, kPi / 2);  // falls out of the map: nothing stops it
    EXPECT_EQ(runToEnd(open, 100), 80);
}

// The crawler falls, crawls, climbs a wall, crosses its top, drops off and
// leaves the map sideways.
TEST_F(ShotKinds, CrawlerFollowsTheGround) {
    // 50-pixel cells: a wall two cells tall at x 300 to 349 and y 100 to 199, standing on a floor
    // that starts at y 200.
    StageScope scope({
        "........",
        "........",
        "......1.",
        "......1.",
        "11111111",
    });
    Shot s = spawned(69, 60, 0, 1);
    // The angle field carries the crawler's state, and each change is recorded once; in the order
    // the heading describes, 1 is falling, 2 crawling, 3 climbing, then 2 over the top, 1 dropping
    // off and 2 crawling out.
    std::vector<double> states = {1};
    double topY = 1e9;
    int freedOn = 0;
    for (int update = 1; update <= 500; ++update) {
        s.update();
        if (s.kind == SHOT_KIND_FREE) {
            freedOn = update;
            break;
        }
        if (s.angle != states.back()) states.push_back(s.angle);
        // Recorded only while it crawls near the wall's column; a y below 100 means it was above
        // the wall's top cell.
        if (s.angle == 2 && s.x > 260 && s.x < 320) topY = std::min(topY, s.y);
    }
    EXPECT_EQ(states, (std::vector<double>{1, 2, 3, 2, 1, 2}));
    EXPECT_GT(freedOn, 0);
    EXPECT_LT(topY, 100);  // it crossed over the wall's top
    EXPECT_GT(plays(sndEPazuso), 0);
}

TEST_F(ShotKinds, CrawlerEndsAtACeilingAndAtTheMapEdge) {
    StageScope scope({
        "1111",
        "..1.",
        "..1.",
        "1111",
    });
    // Climbing the wall on its right (centre 1 pixel short of it) into the ceiling.
    Shot climber = spawned(69, 79, 100, 3);
    // Kind 69 is 40 wide, so x 79 puts its centre at 99, one pixel short of the wall cell at x
    // 100, and state 3 sets it climbing.
    int freedOn = runToEnd(climber, 20);
    EXPECT_EQ(freedOn, 9);  // centre y 120 rises 8 a frame; the ninth update meets row 0

    // Crawling left off the map's left edge.
    StageScope open({"....", "1111"});
    Shot crawler = spawned(69, 20, 29, -1);  // centre just above the floor
    EXPECT_EQ(runToEnd(crawler, 20), 3);  // x 20 -> 12 -> 4 -> -4
}

TEST_F(ShotKinds, FirePillarFallsUntilItLands) {
    StageScope scope({"....", "....", "....", "1111"});
    Shot s = spawned(70, 50, 0, 1);  // centre 60; the floor at 150
    EXPECT_EQ(runToEnd(s, 100), 10);  // 9 a frame: the centre would pass 149 on the tenth
    EXPECT_EQ(plays(sndEFwave), 1);
}

// ---- Kinds 76-94 ----------------------------------------------------------------

TEST_F(ShotKinds, CometDropsSlidesRestsAndRises) {
    // At angle -6 it drops 135 in 9 updates, 15 each. The next 30 updates move it 180 left, 6 a
    // frame. It then rests for 40 updates and rises 1500 in 100, 15 a frame, and the update after
    // those, the 180th, frees it.
    Shot s = spawned(82, 1000, 1000, -6, 0);
    for (int i = 0; i < 9; ++i) s.update();
    EXPECT_DOUBLE_EQ(s.y, 1135);
    for (int i = 0; i < 30; ++i) s.update();
    EXPECT_DOUBLE_EQ(s.x, 820);
    for (int i = 0; i < 40; ++i) s.update();
    EXPECT_DOUBLE_EQ(s.x, 820);
    EXPECT_DOUBLE_EQ(s.y, 1135);
    for (int i = 0; i < 100; ++i) s.update();
    EXPECT_DOUBLE_EQ(s.y, 1135 - 1500);
    ASSERT_EQ(s.kind, 82);
    s.update();
    EXPECT_EQ(s.kind, SHOT_KIND_FREE);
}

// The hunting comet asks its firer to re-aim it on every 60th update and keeps
// its direction when nobody does.
TEST_F(ShotKinds, HuntingCometFlagsEverySixtiethUpdate) {
    Shot s = spawned(82, 1000, 1000, 0, 1);
    std::vector<int> flagged;
    int moving = 0;
    for (int update = 1; update <= 510; ++update) {
        const double before = s.x;
        s.update();
        if (s.kind == SHOT_KIND_FREE) {
            EXPECT_EQ(update, 510);
            break;
        }
        if (s.extra == 2) flagged.push_back(update);
        if (s.x != before) {
            ++moving;
            // It moves only in the first 30 updates of each 60, 5 pixels each time: 1 to 29 in the
            // first window, because counting starts at update 1, then 60 to 89 and so on.
            EXPECT_LT(update % 60, 30) << "update " << update;
            EXPECT_DOUBLE_EQ(s.x - before, 5);
        }
    }
    EXPECT_EQ(flagged, (std::vector<int>{60, 120, 180, 240, 300, 360, 420, 480}));
    EXPECT_EQ(moving, 29 + 30 * 8);  // 1-29, then 60-89, ..., 480-509
    EXPECT_EQ(s.kind, SHOT_KIND_FREE);
}

TEST_F(ShotKinds, HoveringBladeWaitsForItsRelease) {
    // Angle π / 2 points straight down; until it is released it stays in place, even through 2000
    // updates.
    Shot s = spawned(83, 300, 300, kPi / 2);
    for (int i = 0; i < 2000; ++i) s.update();
    EXPECT_EQ(s.kind, 83);
    EXPECT_DOUBLE_EQ(s.x, 300);
    EXPECT_DOUBLE_EQ(s.y, 300);

    // Setting the counter to 90 releases it; the 120th update after that frees it.
    s.setCounter(90);  // released
    int freedOn = 0;
    double lastY = s.y;
    for (int update = 1; update <= 200 && s.kind != 0; ++update) {
        // Taken before each update, so when the loop ends lastY holds the y from before the
        // freeing update.
        lastY = s.y;
        s.update();
        if (s.kind == SHOT_KIND_FREE) freedOn = update;
    }
    EXPECT_EQ(freedOn, 120);
    EXPECT_NEAR(lastY - 300, 900, 1e-6);  // 90 updates at 10 pixels

    Shot hit = spawned(83, 0, 0, 0);
    hit.update();
    hit.onHit();
    EXPECT_EQ(hit.kind, SHOT_KIND_FREE);
}

TEST_F(ShotKinds, ConvergingRingApproachesHarmlesslyThenBursts) {
    for (double angle : {0.0, -6.283185307}) {
        SCOPED_TRACE(testing::Message() << "angle " << angle);
        // Heading straight down toward the player; the burst runs along x.
        Shot s = spawned(84, 1000, 1000, angle, 1571);
        for (int i = 0; i < 60; ++i) {
            s.update();
            EXPECT_EQ(s.hitActive, 0.0);
        }
        EXPECT_NEAR(s.y - 1000, 315 * std::sin(1.571), 1e-6);
        const double startX = s.x;
        double widest = 0;
        for (int i = 0; i < 60; ++i) {
            s.update();
            EXPECT_EQ(s.hitActive, 1.0);
            widest = std::max(widest, s.x - startX);
        }
        const double d = angle >= 0 ? 1 : 0.5;  // the inner ring covers half
        // During the burst the widest spread along x is 140 for the outer ring and 70 for the
        // inner one.
        EXPECT_NEAR(widest, 140 * d, 1e-6);
        ASSERT_EQ(s.kind, 84);
        s.update();  // the 121st update ends it
        EXPECT_EQ(s.kind, SHOT_KIND_FREE);
    }
    Shot end = spawned(84, 1000, 1000, 0, 0);
    for (int i = 0; i < 120; ++i) end.update();
    EXPECT_NEAR(end.x - 1000 - 315, 140 - 380.0 / 3 - 140, 1e-6);  // about 127 beyond, opposite
    EXPECT_EQ(end.image, frameId(2, 0));
}

TEST_F(ShotKinds, TurretFireballRaisesItsFlagAtAWall) {
    StageScope scope({"......", "......", ".....1", "......"});
    // Extra 7 checks that the first update resets the flag to 0.
    Shot s = spawned(85, 100, 100, 0, 7);  // the set-up clears the flag
    int stoppedOn = 0;
    for (int update = 1; update <= 239; ++update) {
        s.update();
        if (update == 1) {
            EXPECT_EQ(s.extra, 0);
        }
        if (s.extra == 1 && stoppedOn == 0) stoppedOn = update;
    }
    EXPECT_GT(stoppedOn, 0);
    EXPECT_EQ(s.kind, 85);
    EXPECT_EQ(s.hitActive, 1.0);  // keeps hitting where it stopped
    // Kind 85 is 60 wide, so a centre at 249 is one pixel short of the wall at x 250, with x at
    // 219.
    EXPECT_DOUBLE_EQ(s.x + s.width / 2, 249);
    // Its 240th update frees it, as in its kLives row.
    s.update();
    EXPECT_EQ(s.kind, SHOT_KIND_FREE);
}

TEST_F(ShotKinds, BoulderBurstsOnAHitOrAWall) {
    Shot hit = spawned(93, 1000, 1000, 0);
    // After onHit, the next update switches it to frame 1 of sheet 13 and stops it hitting; 9 more
    // updates then end it.
    hit.update();
    hit.onHit();
    hit.update();
    EXPECT_EQ(hit.image, frameId(13, 1));
    EXPECT_EQ(hit.hitActive, 0.0);
    EXPECT_EQ(runToEnd(hit, 20), 9);  // freed ten updates after the hit

    // The wall column spans x 400 to 449. Kind 93 is 200 wide, so spawning at x 0 puts its centre
    // at 100.
    StageScope scope({"........1.", "........1.", "........1.", "........1.", "........1."});
    headless::clearLogs();
    Shot wall = spawned(93, 0, 0, 0);  // centre 100, 4 a frame: 396 after 74, blocked on the 75th
    int burstOn = 0;
    int freedOn = 0;
    for (int update = 1; update <= 300; ++update) {
        wall.update();
        if (wall.kind == SHOT_KIND_FREE) {
            freedOn = update;
            break;
        }
        if (wall.extra == 1 && burstOn == 0) {
            burstOn = update;
            EXPECT_EQ(wall.image, frameId(13, 1));
            EXPECT_EQ(wall.hitActive, 0.0);
        }
    }
    EXPECT_EQ(burstOn, 75);
    // Freed on 84, 9 updates after bursting on the 75th, the same delay as after a hit.
    EXPECT_EQ(freedOn, 84);
    EXPECT_EQ(plays(sndShika07), 1);
}

TEST_F(ShotKinds, FieldStrikeWarnsThenFallsWithoutHitting) {
    Shot s = spawned(89, 500, 400, 1);
    // Up to update 119 it shows the warning frame, frame 0 of sheet 74, and has played no sound;
    // the strike sound comes on the 120th update, with x still 500.
    for (int i = 0; i < 119; ++i) s.update();
    EXPECT_EQ(s.image, frameId(74, 0));
    EXPECT_EQ(plays(sndESoad), 0);
    s.update();
    EXPECT_EQ(plays(sndESoad), 1);
    EXPECT_DOUBLE_EQ(s.x, 500);
}

// ---- Kinds 95-115 -------------------------------------------------------------------

TEST_F(ShotKinds, FinisherWaveHalvesItsDamageOnce) {
    // Spawned with damage 61, it keeps 61 through update 13. The 14th update halves it to 30 by
    // integer division, and later updates leave it at 30.
    Shot s = spawned(100, 1000, 1000, 1, 0, 61);
    std::vector<int> damage;
    for (int i = 0; i < 24; ++i) {
        s.update();
        damage.push_back(s.damage);
    }
    for (int i = 0; i < 13; ++i) EXPECT_EQ(damage[static_cast<size_t>(i)], 61) << "update " << i + 1;
    for (int i = 13; i < 24; ++i) EXPECT_EQ(damage[static_cast<size_t>(i)], 30) << "update " << i + 1;

    // A negative damage goes through the same single halving on the 14th update.
    Shot negative = spawned(100, 0, 0, 0, 0, -7);
    for (int i = 0; i < 14; ++i) negative.update();
    EXPECT_EQ(negative.damage, -3);  // toward zero
}

TEST_F(ShotKinds, MagicBoltsCycleTheirPairOfFrames) {
    // Kind k uses frames 2(k - 101) and 2(k - 101) + 1 of sheet 81. Kind 103, for example, shows
    // frame 4 on update 1, frame 5 on update 7 and frame 4 again on update 13.
    for (int kind = 101; kind <= 104; ++kind) {
        Shot s = spawned(kind, 0, 0, 0, 2);
        std::vector<int> frames;
        for (int i = 0; i < 13; ++i) {
            s.update();
            frames.push_back(s.image);
        }
        const int first = 2 * (kind - 101);
        EXPECT_EQ(frames.front(), frameId(81, first)) << kind;
        EXPECT_EQ(frames[6], frameId(81, first + 1)) << kind;
        EXPECT_EQ(frames[12], frameId(81, first)) << kind;
        s.onHit();
        EXPECT_EQ(s.kind, SHOT_KIND_FREE);
    }
}

TEST_F(ShotKinds, SpiralShotTurnsSlowerAndSlower) {
    // With extra 0 it turns by π / 25, about 0.1257, on the first update, and by half that on the
    // update where c is 46. Extra 1 turns the other way.
    Shot left = spawned(110, 0, 0, 0, 0);
    left.update();
    EXPECT_NEAR(left.angle, 0.12566370614, 1e-12);
    for (int i = 1; i < 46; ++i) left.update();
    const double before = left.angle;
    left.update();  // c = 46
    EXPECT_NEAR(left.angle - before, 0.12566370614 / 2, 1e-12);

    Shot right = spawned(110, 0, 0, 0, 1);
    right.update();
    EXPECT_NEAR(right.angle, -0.12566370614, 1e-12);
}

TEST_F(ShotKinds, LightArrowStrikesFourTimes) {
    // Strikes are found by watching the play count of sndEShot go up: one every 15 updates from 40
    // to 85. The 100th update frees it.
    Shot s = spawned(115, 1000, 1000, 1);
    std::vector<int> strikes;
    size_t heard = 0;
    double starY = 0;
    std::vector<double> strikeTops;
    int freedOn = 0;
    for (int update = 1; update <= 120; ++update) {
        s.update();
        if (s.kind == SHOT_KIND_FREE) {
            freedOn = update;
            break;
        }
        // The star's y is taken on the update just before the first strike.
        if (update == 39) starY = s.y;
        if (plays(sndEShot) != static_cast<int>(heard)) {
            heard = static_cast<size_t>(plays(sndEShot));
            strikes.push_back(update);
            strikeTops.push_back(s.y);
        }
    }
    EXPECT_EQ(strikes, (std::vector<int>{40, 55, 70, 85}));
    EXPECT_EQ(freedOn, 100);
    ASSERT_EQ(strikeTops.size(), 4u);
    // Every strike starts 20 pixels above the star's box and has fallen 25.
    for (double top : strikeTops) EXPECT_DOUBLE_EQ(top, starY - 20 + 25);
    EXPECT_EQ(plays(sndEStar), 1);

    // Blocked on its fifth update, it swirls at once and strikes ten updates later.
    StageScope ceiling({"1111111111", "1111111111", "..........", "..........", ".........."});
    headless::clearLogs();
    // Meeting the ceiling on update 5 sets the counter to 30, so everything after comes 25 updates
    // early: strikes from 15 instead of 40, and freed on 75 instead of 100.
    Shot blocked = spawned(115, 100, 150, 1);  // centre 160; the ceiling ends at 100
    std::vector<int> blockedStrikes;
    heard = 0;
    freedOn = 0;
    for (int update = 1; update <= 120; ++update) {
        blocked.update();
        if (update == 5) {
            EXPECT_EQ(blocked.counter, 30);
        }
        if (blocked.kind == SHOT_KIND_FREE) {
            freedOn = update;
            break;
        }
        if (plays(sndEShot) != static_cast<int>(heard)) {
            heard = static_cast<size_t>(plays(sndEShot));
            blockedStrikes.push_back(update);
        }
    }
    EXPECT_EQ(blockedStrikes, (std::vector<int>{15, 30, 45, 60}));
    EXPECT_EQ(freedOn, 75);
}

TEST_F(ShotKinds, RapierUpwardThrustNeverHits) {
    // Angle 2 is the upward thrust. Its kLives row has attribute STRIKE, zero size and no hit
    // window. Here the attribute is set to 3 first, and it is still 3 afterwards, so no set-up
    // overwrote it.
    Shot up = spawned(94, 10, 10, 2);
    up.attribute = 3;
    for (int i = 0; i < 19; ++i) {
        up.update();
        EXPECT_EQ(up.hitActive, 0.0);
        EXPECT_EQ(up.image, frameId(79, 0));
    }
    EXPECT_EQ(up.attribute, 3);  // no set-up for the upward thrust
    EXPECT_EQ(up.width, 0);
}
