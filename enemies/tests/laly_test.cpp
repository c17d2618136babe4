// The laly family on a small stage.
#include <cmath>

#include "enemies/laly.h"
#include "enemies/tests/field_fixture.h"
#include "units/angles.h"

using namespace fieldtest;

namespace {

// A closed room 8 x 6 cells (400 x 300 px).
class LalyRoom : public EnemyField {
protected:
    // Walls fill the border cells, so with 50 px cells the open space runs from x 50 to 350 and y
    // 50 to 250.
    LalyRoom()
        : EnemyField({"11111111", "1......1", "1......1", "1......1", "1......1", "11111111"}) {}
};

// A field with no grid of its own; a test that needs a floor loads one with loadGrid.
class LalyField : public EnemyField {};

}  // namespace

TEST_F(LalyRoom, Laly2SpeedGrowsWithDamageAndStartsRightAndDown) {
    // (hp, px per axis per frame)
    const int cases[][2] = {{300, 1}, {271, 1}, {270, 2}, {180, 5}, {31, 9}, {30, 10}, {1, 10}};
    laly2 pool[1];
    for (const auto& c : cases) {
        laly2& ball = spawn(pool, 150, 100, 1);
        ball.hp = c[0];
        frame();
        EXPECT_EQ(ball.x, 150 + c[1]) << "hp " << c[0];
        EXPECT_EQ(ball.y, 100 + c[1]) << "hp " << c[0];
        EXPECT_EQ(ball.animCounter, c[1]) << "roll grows by the speed";
        // The single slot is freed so that the next case spawns a fresh ball into it.
        ball.alive = 0;
    }
}

TEST_F(LalyRoom, Laly2StrengthenedByItsStageMoves2PxAtFullHealth) {
    laly2 pool[1];
    laly2& ball = spawn(pool, 150, 100, 1);
    // Full health is 250 here, under the 271 at which the table's speed first passes 1, so even
    // unhurt it steps 2 px per axis.
    ball.setLife(250, 40);  // as stage 42 places it
    frame();
    EXPECT_EQ(ball.x, 152);
    EXPECT_EQ(ball.y, 102);
}

TEST_F(LalyRoom, Laly2ReversesBothDirectionsInACorner) {
    laly2 pool[1];
    // At 10 px a frame it would overshoot, so it stops at (300, 200), and both directions flip to
    // -1.
    laly2& ball = spawn(pool, 298, 198, 1);  // 2 px from the bottom right corner
    ball.hp = 30;                            // 10 px a frame
    frame();
    EXPECT_EQ(ball.x, 300);
    EXPECT_EQ(ball.y, 200);
    EXPECT_EQ(ball.aiA, -1);
    EXPECT_EQ(ball.aiB, -1);
    frame();
    EXPECT_EQ(ball.x, 290);
    EXPECT_EQ(ball.y, 190);
}

// A life above 330 drives the roll counter negative within three frames, yet the picture shown
// stays frame 0 of sheet 11.
TEST_F(LalyRoom, Laly2GivenMoreThan330HpShowsAValidFrame) {
    laly2 pool[1];
    laly2& ball = spawn(pool, 150, 100, 1);
    ball.setLife(400, 40);
    frames(3);
    EXPECT_LT(ball.animCounter, 0);
    EXPECT_EQ(ball.image, frameId(11, 0));
}

// The floor is the bottom row's first eight cells, x 0 to 400.
TEST_F(LalyField, LalyRollsTurnsAtTheFloorEndAndSpinsBack) {
    // A floor that ends at x = 400.
    loadGrid(stage.tileMap, {"................", "................", "................", "................",
                             "................", "11111111........"});
    laly pool[1];
    laly& ball = spawn(pool, 340, 200, 1);
    frame();  // lands
    ASSERT_EQ(ball.state, STATE_GROUNDED);
    int before = ball.animCounter;
    frame();
    EXPECT_EQ(ball.x, 344);
    EXPECT_EQ(ball.animCounter, before + 1);
    int turnedAt = 0;
    // Stops at the first frame that faces it left, keeping its x then.
    for (int i = 0; i < 20 && turnedAt == 0; ++i) {
        frame();
        if (ball.facing == 0) turnedAt = ball.x;
    }
    // Once its whole body had left the floor (x 400) it stepped back and turned.
    EXPECT_EQ(turnedAt, 396);
    int after = ball.animCounter;
    frame();
    EXPECT_EQ(ball.x, 392);
    // Rolling back, the counter runs down by one a frame.
    EXPECT_EQ(ball.animCounter, after - 1);
}

TEST_F(LalyField, Laly3FiresItsFanAfter61FramesThenDrifts) {
    laly3 pool[1];
    laly3& ball = spawn(pool, 200, 100, 1);
    placePlayer(500, 300);
    sysSeedRand(7);
    // The length of drift that sysRand(200) will give from seed 7.
    int drift = peekRand({200}, 7)[0];
    frames(60);
    EXPECT_EQ(countShots(ball, 80), 0);
    frame();
    auto shots = shotsOf(ball, 80);
    ASSERT_EQ(shots.size(), 3u);
    EXPECT_EQ(ball.state, 1);
    EXPECT_EQ(ball.animCounter, drift);
    EXPECT_EQ(shots[0]->damage, 15);
    // From the ball's centre (225, 125) to the player's centre (515, 315).
    double aimed = std::atan2(300 + 15 - 125.0, 500 + 15 - 225.0);
    EXPECT_DOUBLE_EQ(shots[0]->angle, aimed);
    // The side shots are turned a twentieth of a turn either way.
    EXPECT_DOUBLE_EQ(shots[1]->angle, aimed + 0.157079632675);
    EXPECT_DOUBLE_EQ(shots[2]->angle, aimed - 0.157079632675);
}

TEST_F(LalyField, Laly3WithNoDriftAimsAgainAtOnce) {
    laly3 pool[1];
    laly3& ball = spawn(pool, 200, 100, 1);
    frames(61);
    ASSERT_EQ(ball.state, 1);
    // Drift 0 still takes one frame, then it aims again.
    ball.animCounter = 0;  // as if sysRand had drawn 0
    frame();
    EXPECT_EQ(ball.state, 0);
    EXPECT_EQ(ball.x, 204);  // the one drift step
    frames(60);
    EXPECT_EQ(countShots(ball, 80), 3);
    frame();
    // The second fan comes 61 frames after the first.
    EXPECT_EQ(countShots(ball, 80), 6);
}

TEST_F(LalyField, Laly3DriftsAsManyFramesAsItsDrawAndAtLeastOne) {
    for (int drift : {0, 1, 2, 5}) {
        laly3 pool[1];
        laly3& ball = spawn(pool, 200, 100, 1);
        frames(61);
        ASSERT_EQ(ball.state, 1);
        ball.animCounter = drift;  // as sysRand(200) draws it
        // A draw of 0 lasts one frame, like a draw of 1.
        const int lasts = drift < 1 ? 1 : drift;
        frames(lasts - 1);
        EXPECT_EQ(ball.state, 1) << "drift " << drift;
        frame();
        EXPECT_EQ(ball.state, 0) << "drift " << drift;
        forget(ball);
    }
}

TEST_F(LalyField, Laly5FiresFive) {
    laly5 pool[1];
    laly5& ball = spawn(pool, 200, 100, 1);
    placePlayer(200, 300);  // straight below: aimed angle a right angle
    frames(61);
    auto shots = shotsOf(ball, 80);
    ASSERT_EQ(shots.size(), 5u);
    // The aim, then a twentieth of a turn either way, then a tenth either way.
    const double offsets[5] = {0, 0.157079632675, -0.157079632675, 0.31415926535, -0.31415926535};
    double aimed = std::atan2(315 - 125.0, 215 - 225.0);
    for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(shots[i]->angle, aimed + offsets[i]);
    EXPECT_EQ(shots[0]->damage, 30);
}

TEST_F(LalyField, DyingClearsSlotZerosHitSwitchEvenForAHoverer) {
    laly3 pool[1];
    laly3& ball = spawn(pool, 200, 100, 1);
    frames(61);
    ASSERT_EQ(ball.shots[0].kind, 80);
    ASSERT_EQ(ball.shots[0].hitActive, 1.0);
    ball.hp = 0;
    frame();
    EXPECT_EQ(ball.state, STATE_DYING);
    // Only slot 0 is switched off; slot 1, a fan shot already flying, keeps hurting.
    EXPECT_EQ(ball.shots[0].hitActive, 0.0);  // its first shot no longer hurts
    EXPECT_EQ(ball.shots[1].hitActive, 1.0);
    EXPECT_EQ(plays(sndNochi00), 1);
}
