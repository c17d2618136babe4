// The shot record: reset, placement, hits, dispatch and tile collision.
#include <gtest/gtest.h>

#include "engine/resources.h"
#include "shots/shot.h"
#include "units/tests/units_fixture.h"

namespace {

Shot box(double x, double y, double w, double h) {
    Shot s;
    s.kind = 3;
    s.x = x;
    s.y = y;
    s.width = w;
    s.height = h;
    return s;
}

}  // namespace

TEST(ShotRecord, ResetRestoresEveryDefault) {
    const int savedBlank = imgBlank;
    imgBlank = 4242;
    Shot s;
    EXPECT_EQ(s.image, 4242);
    s.counter = 5;
    s.hurtsEnemies = 1;
    s.angle = 2.0;
    s.attribute = 7;
    s.x = 1.5;
    s.y = 2.5;
    s.hitActive = 1.0;
    s.width = 10;
    s.height = 11;
    s.stunFrames = 4;
    s.blinkFrames = 3;
    s.damage = 9;
    s.kind = 12;
    s.image = 17;
    s.extra = 6;
    s.reset();
    EXPECT_EQ(s.counter, 0);
    EXPECT_EQ(s.hurtsEnemies, 0);
    EXPECT_EQ(s.angle, 0.0);
    EXPECT_EQ(s.attribute, 0);
    EXPECT_EQ(s.x, 0.0);
    EXPECT_EQ(s.y, 0.0);
    EXPECT_EQ(s.hitActive, 0.0);
    EXPECT_EQ(s.width, 0.0);
    EXPECT_EQ(s.height, 0.0);
    EXPECT_EQ(s.stunFrames, 0);
    EXPECT_EQ(s.blinkFrames, 30);
    EXPECT_EQ(s.damage, 0);
    EXPECT_EQ(s.kind, 0);
    EXPECT_EQ(s.image, 4242);
    EXPECT_EQ(s.extra, 0);
    imgBlank = savedBlank;

    s.setHurtsEnemies();
    EXPECT_EQ(s.getHurtsEnemies(), 1);
    s.setCounter(240);
    EXPECT_EQ(s.getCounter(), 240);
}

TEST(ShotRecord, OnHitVanishesOnlyTheListedKinds) {
    const int vanishing[] = {3, 5, 20, 26, 31, 34, 56, 61, 69, 76, 80, 83, 84, 101, 102, 103, 104};
    for (int kind : vanishing) {
        Shot s = box(10, 20, 30, 30);
        s.kind = kind;
        s.counter = 7;
        s.onHit();
        EXPECT_EQ(s.kind, 0) << "kind " << kind;
        EXPECT_EQ(s.counter, 0) << "kind " << kind;
    }
    for (int kind : {1, 2, 4, 30, 92, 94, 99, 100, 105}) {
        Shot s = box(10, 20, 30, 30);
        s.kind = kind;
        s.counter = 7;
        s.onHit();
        EXPECT_EQ(s.kind, kind);
        EXPECT_EQ(s.counter, 7);
        EXPECT_EQ(s.extra, 0);
        EXPECT_EQ(s.x, 10.0);
    }
    Shot burst = box(10, 20, 30, 30);
    burst.kind = 93;
    burst.counter = 12;
    burst.onHit();
    EXPECT_EQ(burst.kind, 93);
    EXPECT_EQ(burst.extra, 1);
    EXPECT_EQ(burst.counter, 240);
}

TEST(ShotRecord, SetPositionFollowsTheOwner) {
    struct Case { int kind, counter; double angle; double x, y; };
    // Owner at (100, 200); the box is 40 wide.
    const Case cases[] = {
        {3, 0, 0.0, 100, 200},
        {3, 600, 2.0, 100, 200},
        {30, 0, 0.0, 60, 200},     // swing to the left: box ends at the owner
        {30, 499, 1.0, 100, 200},
        {30, 10, 2.0, -1, -1},     // other angles leave it where it was
        {30, 500, 1.0, 100, 200},  // the lunge: c = 0
        {30, 505, 1.0, 150, 150},  // c = 5, forward and up
        {30, 505, 0.0, 10, 150},   // c = 5 to the left, minus the width
        {30, 515, 1.0, 250, 50},   // c = 15, the farthest point
        {30, 516, 1.0, 240, 60},   // c = 14 on the way back
        {30, 530, 0.0, 60, 200},   // c = 0 again
    };
    for (const Case& c : cases) {
        Shot s = box(-1, -1, 40, 20);
        s.kind = c.kind;
        s.counter = c.counter;
        s.angle = c.angle;
        s.setPosition(100, 200);
        EXPECT_DOUBLE_EQ(s.x, c.x) << "kind " << c.kind << " counter " << c.counter << " angle " << c.angle;
        EXPECT_DOUBLE_EQ(s.y, c.y) << "kind " << c.kind << " counter " << c.counter << " angle " << c.angle;
    }
}

TEST(ShotRecord, KindsWithoutBehaviourStandStill) {
    for (int kind : {0, 99, 116, 500, -3}) {
        Shot s = box(10.5, 20.5, 30, 30);
        s.kind = kind;
        s.counter = 4;
        s.update();
        EXPECT_EQ(s.kind, kind);
        EXPECT_EQ(s.counter, 4);
        EXPECT_EQ(s.x, 10.5);
        EXPECT_EQ(s.y, 20.5);
    }
    EXPECT_EQ(shotKindOps(99).step, nullptr);
    EXPECT_EQ(shotKindOps(99).draw, nullptr);
    EXPECT_EQ(shotKindOps(0).step, nullptr);
    EXPECT_EQ(shotKindOps(116).step, nullptr);
    EXPECT_EQ(shotKindOps(-1).draw, nullptr);
}

// ---- Tile collision ------------------------------------------------------------

TEST(ShotCollision, StepCountsAndFractions) {
    StageScope scope({
        "....",
        "....",
        "1111",
    });
    struct Case { int mode; double dx, dy; double x, y; };
    const Case cases[] = {
        {0, 2.5, 0, 23, 20},      // rounded up to whole steps
        {1, 2.5, 0, 23, 20},
        {2, 2.5, 0, 22.5, 20},    // exact
        {0, -2.5, 0, 17, 20},
        {2, -2.5, 0, 17.5, 20},
        {0, 0, 1.2, 20, 22},
        {2, 0.4, -0.3, 20.4, 19.7},
        {0, 0, 0, 20, 20},
        {1, 0, 0, 20, 20},
        {2, 0, 0, 20, 20},
    };
    for (const Case& c : cases) {
        Shot s = box(20, 20, 10, 10);
        EXPECT_EQ(s.moveWithCollision(c.dx, c.dy, c.mode), 0) << "mode " << c.mode << " " << c.dx << "," << c.dy;
        EXPECT_DOUBLE_EQ(s.x, c.x) << "mode " << c.mode << " " << c.dx << "," << c.dy;
        EXPECT_DOUBLE_EQ(s.y, c.y) << "mode " << c.mode << " " << c.dx << "," << c.dy;
    }
}

TEST(ShotCollision, RefusedStepStopsTheWholeMove) {
    StageScope scope({
        ".1..",
        ".1..",
        "1111",
    });
    // A wall at x 50..99. Mode 0 probes the front edge, mode 2 the centre.
    Shot edge = box(30, 20, 10, 10);
    EXPECT_EQ(edge.moveWithCollision(20, 5, 0), 1);
    EXPECT_EQ(edge.x, 40);  // right edge against the wall
    EXPECT_EQ(edge.y, 20);  // the vertical part is dropped

    Shot centre = box(30, 20, 10, 10);
    EXPECT_EQ(centre.moveWithCollision(20.5, 5, 2), 1);
    EXPECT_EQ(centre.x, 44);  // centre probe at x + 6 reaches 49
    EXPECT_EQ(centre.y, 20);

    Shot bottom = box(30, 20, 10, 10);
    EXPECT_EQ(bottom.moveWithCollision(20, 0, 1), 1);
    EXPECT_EQ(bottom.x, 44);

    // Falling onto the ground row at y = 100.
    Shot fall = box(120, 80, 10, 10);
    EXPECT_EQ(fall.moveWithCollision(0, 30, 0), 1);
    EXPECT_EQ(fall.y, 90);
    Shot fall2 = box(120, 80, 10, 10);
    EXPECT_EQ(fall2.moveWithCollision(0, 30, 2), 1);
    EXPECT_EQ(fall2.y, 94);  // centre probe at y + 6
}

TEST(ShotCollision, EdgeModeWaterCornerRules) {
    StageScope scope({
        "..5.",
        "....",
        "..5.",
        "....",
    });
    // Water at x 100..149 in rows 0 (y 0..49) and 2 (y 100..149).
    struct Case { double x, y; int result; const char* what; };
    const Case sideways[] = {
        {90, 45, 1, "upper corner into water, lower into air: refused"},
        {90, 40, 0, "both corners into water"},
        {90, 95, 0, "lower corner into water, upper in air"},
        {90, 60, 0, "open air"},
    };
    for (const Case& c : sideways) {
        Shot s = box(c.x, c.y, 10, 10);
        EXPECT_EQ(s.moveWithCollision(1, 0, 0), c.result) << c.what;
    }
    const Case downward[] = {
        {95, 80, 1, "one corner onto water, one onto air: refused"},
        {110, 80, 0, "both onto water"},
        {60, 80, 0, "both onto air"},
    };
    for (const Case& c : downward) {
        Shot s = box(c.x, c.y, 10, 10);  // bottom edge reaches y = 100 after 10 steps
        EXPECT_EQ(s.moveWithCollision(0, 15, 0), c.result) << c.what;
    }
}

TEST(ShotCollision, EdgeModeMapBounds) {
    StageScope scope({
        "....",
        "....",
    });  // 200 x 100
    Shot atZero = box(0, 20, 10, 10);
    EXPECT_EQ(atZero.moveWithCollision(-1, 0, 0), 1);
    EXPECT_EQ(atZero.x, 0);

    Shot half = box(0.5, 20, 10, 10);
    EXPECT_EQ(half.moveWithCollision(-1, 0, 0), 0);
    EXPECT_DOUBLE_EQ(half.x, -0.5);
    EXPECT_EQ(half.moveWithCollision(-1, 0, 0), 1);

    Shot right = box(189, 20, 10, 10);
    EXPECT_EQ(right.moveWithCollision(3, 0, 0), 1);
    EXPECT_EQ(right.x, 190);

    Shot down = box(20, 85, 10, 10);
    EXPECT_EQ(down.moveWithCollision(0, 10, 0), 1);
    EXPECT_EQ(down.y, 90);

    Shot up = box(20, 5, 10, 10);
    EXPECT_EQ(up.moveWithCollision(0, -30, 0), 0);
    EXPECT_EQ(up.y, -25);

    // The other modes have no map-edge test.
    Shot free1 = box(0, 20, 10, 10);
    EXPECT_EQ(free1.moveWithCollision(-3, 0, 1), 0);
    EXPECT_EQ(free1.x, -3);
    Shot free2 = box(195, 20, 10, 10);
    EXPECT_EQ(free2.moveWithCollision(10, 0, 2), 0);
    EXPECT_EQ(free2.x, 205);
}

TEST(ShotCollision, BottomModeProbesUnderTheBoxAndPassesWater) {
    StageScope scope({
        "....",
        ".55.",
        "1111",
    });
    // Resting on the ground: neither down nor up is possible, since both
    // probe the cell under the bottom centre.
    Shot resting = box(20, 90, 10, 10);
    EXPECT_EQ(resting.moveWithCollision(0, 1, 1), 1);
    EXPECT_EQ(resting.moveWithCollision(0, -1, 1), 1);
    EXPECT_EQ(resting.y, 90);

    // Water is no obstacle.
    Shot wet = box(20, 60, 10, 10);
    EXPECT_EQ(wet.moveWithCollision(60, 0, 1), 0);
    EXPECT_EQ(wet.x, 80);
    Shot sinking = box(60, 20, 10, 10);
    EXPECT_EQ(sinking.moveWithCollision(0, 80, 1), 1);
    EXPECT_EQ(sinking.y, 90);  // through the water down to the ground
}

TEST(ShotCollision, ProbesTruncateTowardZero) {
    StageScope scope({
        "1...",
        "....",
    });
    // At x = 0.5 the left probe is x - 1 = -0.5, read as column 0: solid.
    Shot s = box(0.5, 60, 10, 10);
    EXPECT_EQ(s.moveWithCollision(-1, 0, 0), 0);  // row 1 is open
    Shot t = box(0.5, 20, 10, 10);
    EXPECT_EQ(t.moveWithCollision(-1, 0, 0), 1);  // row 0 is the solid cell
    EXPECT_DOUBLE_EQ(t.x, 0.5);
}
