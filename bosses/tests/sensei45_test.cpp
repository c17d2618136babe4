// The teacher's fourth and fifth fights in the boss rig.
#include <gtest/gtest.h>

#include <cmath>

#include "bosses/kit.h"
#include "bosses/sensei45.h"
#include "bosses/tests/boss_rig.h"
#include "engine/settings.h"
#include "stage/tests/draw_fixture.h"

namespace {

class Sensei4 : public BossRig<sensei4> {
protected:
    // Into a move at timer t (the next step sees t + 1).
    void at(int state, int t) {
        boss().state = state;
        boss().stateTimer = t;
    }
};
class Sensei5 : public BossRig<sensei5> {
protected:
    // Past the barrier (its cut-in on the 7th frame).
    void raiseBarrier() {
        place(300, 350);
        steps(7);
        ASSERT_EQ(boss().attributeRate[ATTR_STRIKE], RATE_IMMUNE);
    }
};

constexpr double PI_ = 3.1415926535;

}  // namespace

TEST_F(Sensei4, VolleysOfEachMove) {
    place();
    sensei4& e = boss();
    // The wall stream: one shot a frame at a drawn height, damage p / 2.
    at(1, 150);
    headless::scriptRand({120});
    step();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].kind, 5);
    EXPECT_EQ(made[0].damage, 10);
    EXPECT_EQ(made[0].x, e.x - 50);
    EXPECT_EQ(made[0].y, e.y + 200 - 25 - 120);
    EXPECT_EQ(made[0].angle, 0.0);
    // The right-wall columns at t 63, 99, 135, 171, 207.
    at(2, 50);
    std::vector<int> columns;
    for (int f = 0; f < 250 && e.state == 2; ++f) {
        step();
        if (!made.empty()) {
            columns.push_back(e.stateTimer);
            ASSERT_EQ(made.size(), 6u);
            EXPECT_EQ(made[0].kind, 76);
            EXPECT_EQ(made[0].damage, 20);
            EXPECT_EQ(made[1].y, e.y + 200 - 140);
            EXPECT_EQ(made[5].angle, PI_);
        }
    }
    EXPECT_EQ(columns, (std::vector<int>{63, 99, 135, 171, 207}));
    // The drifting rings, turned by a drawn r.
    at(3, 114);
    headless::scriptRand({100});
    step();
    ASSERT_EQ(made.size(), 12u);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(made[static_cast<size_t>(i)].kind, 3);
        EXPECT_DOUBLE_EQ(made[static_cast<size_t>(i)].angle, i * PI_ / 6 + 100 * PI_ / 250);
    }
    EXPECT_EQ(made[0].x, e.x + 100 - 13);
    // The cross and the two fans beside the gap around the aim.
    at(4, 89);
    step();
    const double a = e.aimFromCenter(player);
    ASSERT_EQ(made.size(), 15u);
    const int dx[] = {0, -25, 25, 0, 0}, dy[] = {0, 0, 0, -25, 25};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(made[static_cast<size_t>(i)].kind, 3);
        EXPECT_EQ(made[static_cast<size_t>(i)].angle, a);
        EXPECT_EQ(made[static_cast<size_t>(i)].x, e.x + 87 + dx[i]);
        EXPECT_EQ(made[static_cast<size_t>(i)].y, e.y + 87 + dy[i]);
    }
    const int ks[] = {2, 3, 4, 5, 6, 28, 29, 30, 31, 32};
    for (int i = 0; i < 10; ++i) EXPECT_DOUBLE_EQ(made[static_cast<size_t>(5 + i)].angle, a + ks[i] * PI_ / 17);
    step();
    EXPECT_TRUE(made.empty());
    steps(19);
    EXPECT_EQ(made.size(), 10u);  // t 110: the fans without the cross
}

TEST_F(Sensei4, TheCycleSpiralsTurnOppositeWaysForEver) {
    place();
    sensei4& e = boss();
    e.hp = 500;
    at(6, 0);
    std::vector<int> volleys;
    for (int f = 0; f < 700; ++f) {
        step();
        if (!made.empty()) {
            const int t = e.stateTimer;
            volleys.push_back(t);
            ASSERT_EQ(made.size(), 10u);
            for (int k = 0; k < 5; ++k) {
                EXPECT_EQ(made[static_cast<size_t>(k)].kind, 26);
                EXPECT_DOUBLE_EQ(made[static_cast<size_t>(k)].angle, t * PI_ / 500 + k * 1.2566370614);
                EXPECT_EQ(made[static_cast<size_t>(5 + k)].kind, 76);
                EXPECT_DOUBLE_EQ(made[static_cast<size_t>(5 + k)].angle,
                                 6.283185307 - t * PI_ / 500 + k * 1.2566370614);
            }
        }
    }
    ASSERT_GE(volleys.size(), 25u);
    EXPECT_EQ(volleys.front(), 50);
    EXPECT_EQ(volleys[23], 510);
    EXPECT_EQ(volleys[24], 50);  // the round repeats from t 31
}

TEST_F(Sensei4, GatesClampHitPointsAndOnlyAKillSkipsThem) {
    place();
    sensei4& e = boss();
    e.hp = 1200;
    hit(800);
    step();
    EXPECT_EQ(e.hp, 1000);
    EXPECT_EQ(e.state, 5);
    EXPECT_TRUE(cutIns.empty());
    step();
    ASSERT_EQ(cutIns.size(), 1u);
    EXPECT_EQ(cutIns[0].index, 9);
    // Unhittable in the first part of the phase.
    hit(600);
    EXPECT_EQ(e.hp, 1000);
    // In the hittable part: 520 hit for 100 goes to the cycle at 500.
    e.stateTimer = 1300;
    e.hp = 520;
    hit(100);
    step();
    EXPECT_EQ(e.hp, 500);
    EXPECT_EQ(e.state, 6);
    ASSERT_TRUE(stepToTimer(6, 30));
    EXPECT_EQ(e.x, 50 + 200);  // 200 px right of the arena's left wall
    ASSERT_EQ(cutIns.size(), 2u);
    EXPECT_EQ(cutIns[1].index, 10);
    // A kill from above 1000 dies without either phase.
    place();
    boss().hp = 1500;
    hit(1500);
    step();
    EXPECT_EQ(boss().state, STATE_DYING);
    EXPECT_EQ(cutIns.size(), 2u);
    EXPECT_EQ(kills(), 1);
}

TEST_F(Sensei4, FoughtFromPlacementToTheEnd) {
    place();
    EXPECT_TRUE(foughtToTheEnd(100, 400));
}

TEST_F(Sensei5, BarrierLetsOnlyUniversalHitsThrough) {
    place(300, 350);
    steps(6);
    EXPECT_EQ(boss().attributeRate[ATTR_STRIKE], RATE_NORMAL);
    EXPECT_TRUE(cutIns.empty());
    step();
    ASSERT_EQ(cutIns.size(), 1u);
    EXPECT_EQ(cutIns[0].index, 0);
    headless::clearLogs();
    hit(100, ATTR_FIRE);
    EXPECT_EQ(boss().hp, 1250);
    EXPECT_EQ(sounds(sndEShield), 1);
    steps(10);  // the guarded hit still gave its blink frames
    hit(100, ATTR_UNIVERSAL);
    EXPECT_EQ(boss().hp, 1150);
}

// The wall rush leaves the trail of the move's timer: a sample every third
// frame, at most five.
TEST_F(Sensei5, WallRushTrail) {
    place(300, 350);
    for (auto [t, count] : {std::pair{1, 0}, {3, 1}, {14, 4}, {15, 5}, {40, 5}}) {
        boss().state = 1;
        boss().stateTimer = t - 1;
        boss().clear();
        boss().think(player);
        EXPECT_EQ(boss().count, count) << "t " << t;
    }
}


// from a = animCounter / 200 of a turn, each in its own colour, at alpha 150.
// Frame 3 is here a bar from the middle to the right edge, so each copy
// shows alone 70 px out along its own angle. The aura stands while the body
// blinks and goes with the barrier.
TEST_F(Sensei5, AuraOfSixColoursTurningWithTheCounter) {
    const int saved = imgSensei[3];
    const int bar = gfxMakeImage(200, 8);
    gfxSetDrawTarget(bar);
    gfxDrawBox(100, 0, 200, 8, gfxGetColor(255, 255, 255), 1);
    gfxSetDrawTarget(GFX_SCREEN_BACK);
    imgSensei[3] = bar;
    place(300, 350);
    sensei5& e = boss();
    e.image = gfxMakeImage(1, 1);  // a body that draws nothing
    e.animCounter = 20;            // a = 0.6283185307: s = 58 + 155, k = 80 + 155
    const int s = 213, k = 235;
    const int tints[6][3] = {{255, s, 55}, {k, 255, 55}, {55, 255, s}, {55, k, 255}, {s, 55, 255}, {255, 55, k}};
    struct Row { int rate, blink; bool aura; };
    for (const Row& row : {Row{RATE_IMMUNE, 0, true}, Row{RATE_IMMUNE, 2, true}, Row{RATE_NORMAL, 0, false}}) {
        SCOPED_TRACE(testing::Message() << "rate " << row.rate << " blink " << row.blink);
        e.attributeRate[ATTR_SLASH] = row.rate;
        e.blinkTimer = row.blink;
        cameraX = e.centerX() - 320;
        cameraY = e.centerY() - 240;
        fillScreen(0, 0, 0);
        e.draw();
        for (int n = 0; n < 6; ++n) {
            SCOPED_TRACE(n);
            const double a = 0.6283185307 + n * 1.0471975511666667;
            const uint32_t p = headless::backPixel(320 + static_cast<int>(std::lround(70 * std::cos(a))),
                                                   240 + static_cast<int>(std::lround(70 * std::sin(a))));
            for (int c = 0; c < 3; ++c) {
                const int got = c == 0 ? red(p) : c == 1 ? green(p) : blue(p);
                EXPECT_NEAR(got, row.aura ? tints[n][c] * 150 / 255 : 0, 4) << "channel " << c;
            }
        }
    }
    imgSensei[3] = saved;
}

TEST_F(Sensei5, DesperationOnceAfterTheMoveWithTheMusicSilencedAndBack) {
    settings.bgmVol = 180;
    raiseBarrier();
    sensei5& e = boss();
    headless::scriptRand({0});  // the dash to the left wall
    step();
    ASSERT_EQ(e.state, 1);
    hit(300, ATTR_UNIVERSAL);
    EXPECT_EQ(e.hp, 950);
    EXPECT_EQ(e.state, 1);  // the move finishes first
    ASSERT_TRUE(stepUntil([&] { return e.state != 1; }));
    step();
    EXPECT_EQ(e.state, 5);
    EXPECT_EQ(e.aux, 1);
    sndSetMusicVolume(200);
    ASSERT_TRUE(stepToTimer(5, 89));
    EXPECT_EQ(headless::musicVolume(), 200);
    step();
    EXPECT_EQ(headless::musicVolume(), 0);
    ASSERT_EQ(cutIns.back().index, 26);
    ASSERT_TRUE(stepToTimer(5, 129));
    step();
    ASSERT_EQ(made.size(), 196u);
    EXPECT_EQ(made[0].kind, 57);
    EXPECT_EQ(made[0].damage, 600);
    EXPECT_EQ(made[0].x, e.x + 100);
    EXPECT_EQ(made[0].y, e.y + 150);
    EXPECT_EQ(made[107].x, e.x + 100 - 550);
    EXPECT_EQ(made[107].y, e.y + 150 - 400);
    EXPECT_EQ(made[108].x, e.x + 75);
    EXPECT_EQ(made[195].x, e.x + 75 - 500);
    EXPECT_EQ(made[195].y, e.y + 125 - 350);
    EXPECT_EQ(liveShots(57), 196);
    ASSERT_TRUE(stepToTimer(5, 249));
    EXPECT_EQ(headless::musicVolume(), 0);
    step();
    EXPECT_EQ(headless::musicVolume(), 180);
    EXPECT_EQ(e.state, 0);
    // Never again.
    for (int f = 0; f < 1200; ++f) {
        step();
        ASSERT_NE(e.state, 5);
    }
    settings.bgmVol = 255;
}

TEST_F(Sensei5, DoubledTimersOfTheWallVolleysAndTheRain) {
    raiseBarrier();
    sensei5& e = boss();
    e.aiB = 0;
    headless::scriptRand({300});  // state 2
    step();
    ASSERT_EQ(e.state, 2);
    int frames = 0;
    std::vector<int> volleys;
    while (e.state == 2 && frames < 1000) {
        step();
        frames += 1;
        if (!made.empty()) {
            volleys.push_back(e.stateTimer);
            EXPECT_EQ(made.size(), 6u);
            EXPECT_EQ(made[0].damage, 10);
        }
    }
    EXPECT_EQ(frames, 374);
    EXPECT_EQ(volleys, (std::vector<int>{59, 91, 123, 155, 187, 219, 251, 283, 379, 411, 443, 475, 507, 539, 571}));
    headless::scriptRand({600});  // state 3
    step();
    ASSERT_EQ(e.state, 3);
    volleys.clear();
    while (e.state == 3) {
        step();
        if (!made.empty()) {
            volleys.push_back(e.stateTimer);
            ASSERT_EQ(made.size(), 6u);
            EXPECT_EQ(made[0].x, e.x);
            EXPECT_EQ(made[3].x, e.x + 175);
            EXPECT_EQ(made[5].angle, 1.2566370614);
        }
    }
    ASSERT_EQ(volleys.size(), 20u);
    for (size_t i = 0; i < volleys.size(); ++i) EXPECT_EQ(volleys[i], 101 + 10 * static_cast<int>(i));
}

TEST_F(Sensei5, FoughtWithUniversalHitsThroughHisDesperation) {
    place(300, 350);
    bool desperate = false;
    for (int round = 0; round < 600 && boss().alive == 1; ++round) {
        // Down to 990, then no more hits until the blizzard has come.
        if (boss().hp > 990 || desperate) hit(60, ATTR_UNIVERSAL, 0);
        steps(9);
        desperate = desperate || boss().state == 5;
    }
    EXPECT_TRUE(desperate);
    EXPECT_EQ(boss().alive, 0);
    EXPECT_EQ(kills(), 1);
}
