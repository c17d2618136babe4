// Movement of units against the tile map and platform tops.
#include <gtest/gtest.h>

#include "enemies/enemy.h"
#include "units/unit.h"
#include "units/tests/units_fixture.h"

namespace {

UNIT body(int x, int y, int width, int height) {
    UNIT u;
    u.x = x;
    u.y = y;
    u.width = width;
    u.height = height;
    return u;
}

}  // namespace

TEST(UnitMove, ProbesAreEveryTenPixelsAndTheLastRowOrColumn) {
    StageScope scope({
        "....",
        ".1..",
        "....",
    });
    // The solid cell covers x 50..99, y 50..99. A body 10 px thick that
    // touches it is stopped only if one of its probes across the move
    // reaches the cell: rows for a move sideways, columns for one up or down.
    struct Case {
        bool vertical;
        int size, at;  // the body's extent across the move and where it starts
        int blocked;
    };
    const Case cases[] = {
        {false, 30, 21, 1},   // probe rows 21, 31, 41 and 50
        {false, 29, 21, 0},   // 21, 31, 41 and 49
        {false, 25, 26, 1},   // 26, 36, 46 and 50
        {false, 25, 25, 0},   // 25, 35, 45 and 49
        {false, 30, 100, 0},  // entirely below the cell
        {true, 30, 21, 1},    // probe columns 21, 31, 41 and 50
        {true, 29, 21, 0},
        {true, 25, 26, 1},
        {true, 25, 25, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.vertical ? "vertical" : "sideways") << " size " << c.size << " at "
                                        << c.at);
        for (const int dir : {1, -1}) {
            // From the near side of the cell: right edge or feet at 50, or
            // left edge or head at 100.
            const int from = dir > 0 ? 40 : 100;
            UNIT u = c.vertical ? body(c.at, dir > 0 ? 20 : 100, c.size, 30) : body(from, c.at, 10, c.size);
            const int start = c.vertical ? u.y : u.x;
            EXPECT_EQ(c.vertical ? u.move(0, dir) : u.move(dir, 0), c.blocked) << "dir " << dir;
            EXPECT_EQ((c.vertical ? u.y : u.x) - start, c.blocked ? 0 : dir) << "dir " << dir;
        }
    }
}

TEST(UnitMove, MapEdgesHoldLeftRightAndBottomButNotTop) {
    StageScope scope({
        "...",
        "...",
    });  // 150 x 100
    struct Case { int x, y, dx, dy; int result, endX, endY; };
    const Case cases[] = {
        {0, 10, -1, 0, 1, 0, 10},     // at the left edge
        {1, 10, -1, 0, 0, 0, 10},
        {1, 10, -5, 0, 1, 0, 10},     // reaches 0, then refused
        {119, 10, 1, 0, 0, 120, 10},  // right edge exactly at the map's width
        {115, 10, 10, 0, 1, 120, 10},
        {10, 65, 0, 10, 1, 10, 70},   // bottom edge exactly at the map's height
        {10, 5, 0, -20, 0, 10, -15},  // nothing above the map stops a unit
        {10, -40, 0, 5, 0, 10, -35},  // and it falls back in
    };
    for (const Case& c : cases) {
        UNIT u = body(c.x, c.y, 30, 30);
        EXPECT_EQ(u.move(c.dx, c.dy), c.result) << "from " << c.x << "," << c.y;
        EXPECT_EQ(u.x, c.endX);
        EXPECT_EQ(u.y, c.endY);
    }
}

TEST(UnitMove, ARefusedSidewaysStepSkipsTheVerticalPart) {
    StageScope scope({
        "..1",
        "...",
    });
    UNIT u = body(68, 10, 30, 30);
    EXPECT_EQ(u.move(5, 3), 1);
    EXPECT_EQ(u.x, 70);  // two pixels, then the wall at x = 100
    EXPECT_EQ(u.y, 10);

    // A completed sideways part goes on with the vertical one, which alone
    // decides the result.
    UNIT v = body(10, 60, 30, 30);
    EXPECT_EQ(v.move(3, 20), 1);  // feet reach the map's bottom at 100
    EXPECT_EQ(v.x, 13);
    EXPECT_EQ(v.y, 70);
}

TEST(UnitMove, WaterSlowsSidewaysAndDownwardStepsButNotRising) {
    StageScope scope({
        "5555",
        "5555",
        "5555",
        "1111",
    });
    struct Case { int dx, dy; int endX, endY; };
    const Case cases[] = {
        {4, 0, 62, 60},   // two pixels for four
        {5, 0, 63, 60},   // ceil(5 / 2)
        {1, 0, 61, 60},
        {-4, 0, 58, 60},
        {0, 4, 60, 61},   // one pixel for four
        {0, 5, 60, 62},   // ceil(5 / 4)
        {0, -4, 60, 56},  // rising costs nothing extra
    };
    for (const Case& c : cases) {
        UNIT u = body(60, 60, 30, 30);
        EXPECT_EQ(u.move(c.dx, c.dy), 0) << c.dx << "," << c.dy;
        EXPECT_EQ(u.x, c.endX) << c.dx << "," << c.dy;
        EXPECT_EQ(u.y, c.endY) << c.dx << "," << c.dy;
    }
}

TEST(UnitMove, OneWaterProbeMakesAWaterStep) {
    StageScope scope({
        "..5.",
        "....",
    });
    // The leading edge at x = 100 spans rows 0 (water) and 1 (empty).
    UNIT u = body(70, 20, 30, 60);
    EXPECT_EQ(u.move(4, 0), 0);
    EXPECT_EQ(u.x, 72);
    // A step out of the water into the open is not a water step.
    UNIT out = body(120, 20, 30, 60);
    EXPECT_EQ(out.move(4, 0), 0);
    EXPECT_EQ(out.x, 124);
}

TEST(UnitMove, PlatformTopsStopUnitsUnlessAnEnemyDropsThrough) {
    StageScope scope({
        "....",
        "....",
        "....",
        "....",
    });
    ENEMY platform;
    platform.x = 0;
    platform.y = 100;
    platform.width = 100;
    platform.height = 20;
    platform.alive = 1;
    platform.isPlatform = 1;
    scope.stage.setUnitCount(1);
    scope.stage.enemies[0] = &platform;

    UNIT u = body(20, 60, 30, 30);
    EXPECT_EQ(u.move(0, 20), 1);
    EXPECT_EQ(u.y, 70);  // feet on the platform's top

    ENEMY walker;
    walker.width = 30;
    walker.height = 30;
    walker.x = 20;
    walker.y = 60;
    EXPECT_EQ(walker.move(0, 20, true), 1);
    EXPECT_EQ(walker.y, 70);
    EXPECT_EQ(walker.move(0, 20, false), 0);
    EXPECT_EQ(walker.y, 90);
    EXPECT_EQ(walker.move(0, 5), 0);  // the two-argument form is the unit's
    EXPECT_EQ(walker.y, 95);

    // Rising through a platform is free.
    UNIT below = body(20, 110, 30, 30);
    EXPECT_EQ(below.move(0, -30), 0);
    EXPECT_EQ(below.y, 80);

    // The top spans x .. x + width - 1; any probe point on it holds the unit.
    struct Case { int x; int lands; };
    for (Case c : {Case{99, 1}, Case{100, 0}, Case{-29, 1}, Case{-30, 0}}) {
        UNIT v = body(c.x, 60, 30, 30);
        EXPECT_EQ(v.move(0, 20), c.lands) << "x " << c.x;
    }

    platform.alive = 0;
    UNIT w = body(20, 60, 30, 30);
    EXPECT_EQ(w.move(0, 20), 0);  // a dead platform carries nothing
    platform.alive = 1;
    platform.isPlatform = 0;
    UNIT z = body(20, 60, 30, 30);
    EXPECT_EQ(z.move(0, 20), 0);
}

TEST(UnitMove, WithoutAStageNothingMovesSidewaysOrDown) {
    ASSERT_EQ(currentStage, nullptr);
    UNIT u = body(10, 10, 30, 30);
    EXPECT_EQ(u.move(5, 0), 1);
    EXPECT_EQ(u.move(0, 5), 1);
    EXPECT_EQ(u.x, 10);
    EXPECT_EQ(u.y, 10);
}
