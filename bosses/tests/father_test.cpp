// The swordsman in the boss rig, standing on the arena's floor where his
// room places him: the chooser, the approach, the frames on which his body
// strikes, the faster forms at half his life, the volleys and rings, the
// sword's size, and his death.
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <vector>

#include "bosses/father.h"
#include "bosses/kit.h"
#include "bosses/tests/boss_rig.h"
#include "stage/tests/draw_fixture.h"

namespace {

// Drives the swordsman one frame at a time through the boss rig and checks each behaviour against
// fixed numbers: the chooser's random bands, the walk or back-jump, the timer windows in which
// shot 0 strikes, the switch to states 8 and 9 at hp 500 or below, the volleys and rings, the
// sword's drawn scale and his death. Each case re-places him with placeStanding, sets state and
// stateTimer directly, and scripts every random draw with headless::scriptRand. It then steps and
// reads boss(), made, sounds and the draw log. aimHigh and sameDirection turn positions into the
// expected shot angles.
constexpr double PI_F = 3.1415926535;
// Tests tell standing from airborne by comparing e.y with this: below it (a smaller y) means he
// has left the floor.
constexpr int FLOOR_Y = ARENA_FLOOR_Y - 100;  // his top on the floor

class Father : public BossRig<father> {
protected:
    // As stage72 places him: at x 400 on the floor, facing left.
    void placeStanding(int x = 400, int facing = 0) { place(x, FLOOR_Y, facing); }
    // Only shot 0 is read, and only the exact value 1.0 counts as a strike.
    bool striking() { return boss().shots[0].hitActive == 1.0; }
    // The aim from the middle of his upper quarter to the player's centre.
    double aimHigh() {
        const father& e = boss();
        // atan2 of the vertical, then the horizontal, gap. A player centre straight left of that
        // point at the same height gives PI.
        return std::atan2(static_cast<double>(player.y + player.height / 2 - (e.y + e.height / 4)),
                          static_cast<double>(player.x + player.width / 2 - (e.x + e.width / 2)));
    }
};

// The same angle, whole turns aside.
::testing::AssertionResult sameDirection(double a, double b) {
    // std::remainder folds the difference into about -PI_F..PI_F, so g and g - 2*PI_F compare
    // equal while anything more than 1e-6 apart fails.
    const double d = std::remainder(a - b, 2 * PI_F);
    if (std::abs(d) < 1e-6) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a << " and " << b << " differ by " << d;
}

TEST_F(Father, ChooserBands) {
    struct Row { int r, state; };
    // Both ends of each band are listed: 0..100 gives 2, 101..300 gives 3, 301..500 gives 4,
    // 501..600 gives 5, 601..700 gives 6, and 701..1100 gives 7.
    const Row rows[] = {{0, 1},   {100, 1}, {101, 2}, {300, 2}, {301, 3}, {500, 3},   {501, 4},
                        {600, 4}, {601, 5}, {700, 5}, {701, 6}, {900, 6}, {901, 7}, {1100, 7}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.r);
        placeStanding();
        father& e = boss();
        e.state = 1;
        // Timer 29 in state 1 is the frame the chooser runs, as the approach test reaches by
        // landing at 1 and then stepping 28 frames.
        e.stateTimer = 29;
        e.aiA = 1;
        headless::scriptRand({row.r});
        const size_t before = headless::randLog().size();
        step();
        EXPECT_EQ(e.state, row.state);
        EXPECT_EQ(e.stateTimer, 0);
        // The choice costs exactly one logged draw of 1100, counted from the log size taken before
        // the step.
        EXPECT_EQ(draws(1100, before), 1);
    }
}

TEST_F(Father, ApproachWalksInOrJumpsBackWithItsTimerKept) {
    playerX = 150;
    placeStanding(300);
    father& e = boss();
    // He is placed facing left with the player at 150, so "away" is rightwards: 300 + 9 = 309.
    step();  // the back-step after placement: 9 px away from the side he faces, then he lands
    EXPECT_EQ(e.x, 309);
    EXPECT_EQ(e.state, 1);
    EXPECT_EQ(e.stateTimer, 0);

    // A scripted 0 picks the jump back. The walk test below scripts 1 at the same point.
    headless::scriptRand({0});  // jump back
    step();
    EXPECT_EQ(e.facing, 0);  // faces the player on the left
    EXPECT_EQ(e.state, 0);   // in the air
    EXPECT_EQ(e.stateTimer, 1);
    EXPECT_LT(e.y, FLOOR_Y);
    int airborne = 1;
    int x = e.x;
    // The cap of 100 frames stops the loop if he never lands. Each airborne frame must carry him
    // exactly 9 px further right.
    while (e.state == 0 && airborne < 100) {
        step();
        EXPECT_EQ(e.x, x + 9);
        x = e.x;
        airborne += 1;
    }
    EXPECT_EQ(e.state, 1);
    EXPECT_EQ(e.y, FLOOR_Y);
    // Landing does not reset the timer, so the 28 steps below bring it from 1 to 29, the chooser
    // frame, where 1100 picks state 7.
    EXPECT_EQ(e.stateTimer, 1);  // kept through the jump
    steps(28);
    EXPECT_EQ(e.state, 1);
    EXPECT_EQ(e.x, x);  // standing: only a walker moves
    headless::scriptRand({1100});
    step();
    EXPECT_EQ(e.state, 7);

    // Walking in: 5 px a frame towards the player.
    placeStanding();
    // The same back-step after placement, before the walk draw is consumed.
    step();
    headless::scriptRand({1});
    x = boss().x;
    // Frames 0 and 1 by turns, three frames each, by the new t.
    std::vector<int> pictures;
    for (int i = 0; i < 7; ++i) {
        step();
        pictures.push_back(boss().image);
    }
    // Seven frames at 5 px towards the player at 150: 400 + 9 - 35.
    EXPECT_EQ(boss().x, x - 35);
    EXPECT_EQ(boss().state, 1);
    const int a = imgFather[0], b = imgFather[1];
    // The picture follows t / 3 being even or odd: t 1 and 2 give 0, t 3 to 5 give 1, t 6 and 7
    // give 2, back to frame a.
    EXPECT_EQ(pictures, (std::vector<int>{a, a, b, b, b, a, a}));  // t 1 to 7
}

TEST_F(Father, BodyStrikesOnlyOnTheRunAndDiveFrames) {
    struct Row { int state, hp, from, to; };  // strike on for from <= t < to
    const Row rows[] = {{2, 1000, 130, 190}, {3, 1000, 80, 110}, {4, 1000, 200, 350}, {5, 1000, 200, 350},
                        {8, 500, 180, 300},  {9, 500, 180, 300}, {6, 1000, 0, 0},     {7, 1000, 0, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.state);
        placeStanding();
        father& e = boss();
        e.hp = row.hp;
        e.state = row.state;
        e.stateTimer = 0;
        std::vector<int> on;
        // t is read before the step, so each window is stated in the timer value the frame starts
        // with. 600 frames bounds a state that never ends.
        for (int n = 0; e.state == row.state && n < 600; ++n) {
            const int t = e.stateTimer;
            step();
            if (striking()) on.push_back(t);
        }
        std::vector<int> expected;
        // States 6 and 7 have from == to, so they must never strike at all.
        for (int t = row.from; t < row.to; ++t) expected.push_back(t);
        EXPECT_EQ(on, expected);
    }
}

TEST_F(Father, TouchingHurtsOnlyWhileHeStrikes) {
    struct Row { int state, t; bool hurts; };
    const Row rows[] = {{2, 120, false}, {2, 130, true}, {3, 79, false}, {3, 80, true}, {6, 10, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "state " << row.state << " t " << row.t);
        placeStanding();
        father& e = boss();
        e.state = row.state;
        e.stateTimer = row.t;
        // Invulnerability and blinking are cleared and hp is refilled, so only the strike window
        // decides whether he hurts.
        playerUnhittable = false;
        player.blinkTimer = 0;
        // At +35 on both axes the player overlaps his body. State 2 at 120 and state 3 at 79 fall
        // just before their windows open.
        player.x = e.x + 35;
        player.y = e.y + 35;
        player.hp = player.maxHp;
        const int hp = player.hp;
        step();
        EXPECT_EQ(player.hp < hp, row.hurts);
    }
    // Shot 0 is left as the last row set it. The slash attribute and 60 damage are its fixed
    // values.
    EXPECT_EQ(boss().shots[0].attribute, ATTR_SLASH);
    EXPECT_EQ(boss().shots[0].damage, 60);
}

// The dash and sword run by t before it counts: frame 4 below 130 (the
// trail shows frame 2), frame 3 while he runs; the leap, frame 2 below 20,
// then nothing new while he rises; the fan volleys frame 4 below 60, then 2.
TEST_F(Father, DashAndRunFrames) {
    placeStanding();
    father& e = boss();
    // A sentinel image shows the frames where think sets no picture, marked -1 in the table (state
    // 3 at t 22).
    const int kept = -777;
    for (auto [state, t, frame] :
         {std::tuple{2, 50, 4}, {2, 129, 4}, {2, 130, 3}, {2, 189, 3}, {3, 0, 2}, {3, 19, 2}, {3, 22, -1}, {3, 70, 4}, {3, 90, 4}, {6, 39, 4},
          {6, 59, 4}, {6, 60, 2}, {4, 150, 4}, {4, 199, 4}, {4, 200, 3}, {0, 5, 0}, {7, 39, 4}, {7, 45, 2}}) {
        e.state = state;
        e.stateTimer = t;
        e.image = kept;
        // think is called alone, without the rig's step, so only the picture choice is observed.
        e.think(player);
        EXPECT_EQ(e.image, frame < 0 ? kept : imgFather[frame]) << "state " << state << " t " << t;
    }
}

TEST_F(Father, DashIntoAWallTurnsOnTheNextFrame) {
    // Facing right with the player at 690, the dash first moves 30 px to 630, then stops at 650
    // against the wall.
    playerX = 690;
    placeStanding(600, 1);
    father& e = boss();
    e.state = 2;
    e.stateTimer = 0;
    step();
    EXPECT_EQ(e.x, 630);
    headless::clearLogs();
    step();  // stopped at the wall: the dash ends
    EXPECT_EQ(e.x, 650);
    EXPECT_EQ(e.facing, 1);
    // Hitting the wall jumps the timer to 100 at once. The turn and its sound come only on the
    // following frame.
    EXPECT_EQ(e.stateTimer, 100);
    EXPECT_EQ(sounds(sndEFathersoad), 0);
    step();
    EXPECT_EQ(e.facing, 0);
    EXPECT_EQ(sounds(sndEFathersoad), 1);
}

// At hp 500 or below, run 4 becomes 8 and 5 becomes 9 on the first frame without moving. The
// wind-up drops from 200 to 180 and the speed rises from 16 to 20 px a frame, while 501 keeps the
// slow run.
TEST_F(Father, AtHalfTheRunsTurnFaster) {
    struct Row { int state, hp, becomes, windUp, speed; };
    const Row rows[] = {{4, 1000, 4, 200, 16}, {4, 501, 4, 200, 16}, {4, 500, 8, 180, 20},
                        {5, 1000, 5, 200, 16}, {5, 500, 9, 180, 20}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "state " << row.state << " hp " << row.hp);
        placeStanding();
        father& e = boss();
        e.hp = row.hp;
        e.state = row.state;
        e.stateTimer = 0;
        const int x = e.x;
        step();
        EXPECT_EQ(e.state, row.becomes);
        if (row.becomes != row.state) {
            EXPECT_EQ(e.stateTimer, 0);  // nothing else this frame
            EXPECT_EQ(e.x, x);
        }
        // Five frames past the wind-up he is surely running, so one step shows the per-frame
        // speed.
        ASSERT_TRUE(stepToTimer(row.becomes, row.windUp + 5));
        const int before = e.x;
        step();
        EXPECT_EQ(std::abs(e.x - before), row.speed);
    }
}

TEST_F(Father, FanVolleys) {
    struct Row { int facing, hp; };
    for (const Row& row : {Row{1, 1000}, Row{0, 1000}, Row{1, 500}, Row{0, 500}}) {
        SCOPED_TRACE(testing::Message() << "facing " << row.facing << " hp " << row.hp);
        placeStanding();
        father& e = boss();
        e.hp = row.hp;
        e.facing = row.facing;
        e.state = 6;
        e.stateTimer = 0;
        // Two 1s keep him on the ground, matching the two draws state 6 makes at t 20.
        headless::scriptRand({1, 1});  // he stays on the ground
        int frames = 0;
        std::vector<int> volleyAt;
        while (e.state == 6 && frames < 200) {
            const int t = e.stateTimer;
            // The muzzle is taken before the step, since every shot must start at his position
            // from the frame it was fired in.
            const ::boss::Point muzzle{e.x + 45, e.y + 20};
            step();
            frames += 1;
            if (made.empty()) continue;
            volleyAt.push_back(t);
            // Each volley is 10 groups of 5 shots.
            ASSERT_EQ(made.size(), 50u);
            const int first = t == 40 ? 0 : 5;
            for (size_t k = 0; k < 10; ++k) {
                // The first group's lead is shot at g = (first + 10k) * 2 * PI_F / 100. For
                // example, k 2 at t 40 gives 20 * 2 * PI_F / 100, about 1.2566.
                const double g = (first + 10 * static_cast<int>(k)) * 2 * PI_F / 100;
                const UNIT::SpawnCall& lead = made[5 * k];
                // Facing right the first shot leads its four; facing left it is mirrored.
                EXPECT_TRUE(sameDirection(lead.angle, row.facing == 1 ? g : PI_F - g));
                for (size_t j = 1; j < 5; ++j) {
                    EXPECT_LT(std::abs(made[5 * k + j].angle - g), 0.11);
                    EXPECT_NE(made[5 * k + j].angle, g);
                }
            }
            for (const UNIT::SpawnCall& c : made) {
                EXPECT_EQ(c.kind, 80);
                EXPECT_EQ(c.damage, 20);
                EXPECT_EQ(c.x, muzzle.x);
                EXPECT_EQ(c.y, muzzle.y);
            }
        }
        // The second volley at t 70, offset by 5 hundredths of a turn, comes only at half life,
        // which stretches the state from 81 to 101 frames.
        EXPECT_EQ(volleyAt, (row.hp == 500 ? std::vector<int>{40, 70} : std::vector<int>{40}));
        EXPECT_EQ(frames, row.hp == 500 ? 101 : 81);
    }
}

TEST_F(Father, WindUpJumpDraws) {
    // State 6 draws twice and jumps when either is 0; state 7 draws once.
    struct Row { int state; std::vector<int> draws; bool jumps; };
    // A 0 on either draw of state 6, or on the single draw of state 7, makes him jump at t 20.
    const Row rows[] = {{6, {1, 1}, false}, {6, {0, 1}, true}, {6, {1, 0}, true}, {7, {1}, false}, {7, {0}, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.state);
        placeStanding();
        father& e = boss();
        e.state = row.state;
        e.stateTimer = 20;
        headless::scriptRand(row.draws);
        const size_t before = headless::randLog().size();
        step();
        EXPECT_EQ(draws(1, before), static_cast<int>(row.draws.size()));
        EXPECT_EQ(e.y < FLOOR_Y, row.jumps);
    }
}

TEST_F(Father, AimedFans) {
    playerX = 150;
    for (int hp : {1000, 500}) {
        SCOPED_TRACE(hp);
        placeStanding();
        father& e = boss();
        e.hp = hp;
        e.state = 7;
        e.stateTimer = 0;
        headless::scriptRand({1});
        std::vector<int> volleyAt;
        for (int n = 0; e.state == 7 && n < 200; ++n) {
            const int t = e.stateTimer;
            // The aim is taken before the step, from where he and the player stood when the frame
            // began.
            const double a = aimHigh();
            step();
            if (made.size() == 5) {
                volleyAt.push_back(t);
                // The five shots are centred on the aim, spread by plus and minus PI/40 and PI/20.
                const double offsets[] = {0, 0.0785398163375, 0.157079632675, -0.0785398163375, -0.157079632675};
                for (size_t i = 0; i < 5; ++i) {
                    EXPECT_DOUBLE_EQ(made[i].angle, a + offsets[i]);
                    EXPECT_EQ(made[i].damage, 20);
                }
            } else if (!made.empty()) {
                EXPECT_EQ(t, 65);
                EXPECT_EQ(made.size(), 11u);
                EXPECT_EQ(hp, 500);
            }
        }
        // Eight five-shot fans, every 3 frames from t 42 to 63, at either hp. The 11-shot ring at
        // t 65 comes only at 500.
        EXPECT_EQ(volleyAt, (std::vector<int>{42, 45, 48, 51, 54, 57, 60, 63}));
    }
}

TEST_F(Father, ElevenRingAtHalf) {
    playerX = 150;
    struct Row { int state, t, hp; size_t shots; };
    // The ring fires on the last frame of the dash (190), the leap (110) and the aimed fans (65),
    // and only at hp 500 or below.
    const Row rows[] = {{2, 190, 500, 11}, {2, 190, 501, 0}, {3, 110, 500, 11}, {3, 110, 1000, 0},
                        {7, 65, 500, 11},  {7, 65, 1000, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "state " << row.state << " hp " << row.hp);
        placeStanding();
        father& e = boss();
        e.hp = row.hp;
        e.state = row.state;
        e.stateTimer = row.t;
        const ::boss::Point muzzle{e.x + 45, e.y + 20};
        const double a = aimHigh();
        headless::clearLogs();
        step();
        ASSERT_EQ(made.size(), row.shots);
        EXPECT_EQ(sounds(sndShika09), row.shots > 0 ? 1 : 0);
        for (size_t i = 0; i < made.size(); ++i) {
            EXPECT_EQ(made[i].x, muzzle.x);
            EXPECT_EQ(made[i].y, muzzle.y);
            EXPECT_EQ(made[i].kind, 80);
            EXPECT_EQ(made[i].damage, 20);
            // Shots are spaced a whole turn over 11 from the aim: shot 1 is a + 0.5712, and shot
            // 10 sits one step short of a again.
            EXPECT_DOUBLE_EQ(made[i].angle, a + static_cast<double>(i) * 6.283185307 / 11);
        }
    }
}

TEST_F(Father, SwordScale) {
    // 0: not drawn. The sword drawn as a solid square shows its scale in its area.
    struct Row { int state, t; bool strike; double scale; };
    const Row rows[] = {
        {2, 115, false, 0.5},  {2, 100, false, 0},    {2, 130, false, 0},   {2, 150, true, 1.0},
        {3, 75, false, 0.5},   {3, 60, false, 0},     {3, 90, true, 1.0},   {4, 150, false, 0.5},
        {5, 180, false, 0.8},  {4, 200, false, 0},    {8, 140, false, 0.5}, {9, 180, false, 0},
        {9, 150, false, 0.625}, {6, 50, false, 0},    {1, 10, false, 0},
    };
    const int savedSword = imgFather[5];
    // A 100 by 100 white sword and a 1 by 1 black body make the lit pixel count equal to 10000 *
    // scale². Scale 0.625, for example, gives about 3906.
    imgFather[5] = solidImage(100, 100, 255, 255, 255);
    const int dark = solidImage(1, 1, 0, 0, 0);
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "state " << row.state << " t " << row.t);
        placeStanding(270);
        father& e = boss();
        e.y = 190;  // centred on the screen
        e.image = dark;
        e.state = row.state;
        e.stateTimer = row.t;
        e.shots[0].hitActive = row.strike ? 1.0 : 0.0;
        e.clear();
        cameraX = 0;
        cameraY = 0;
        fillScreen(0, 0, 0);
        e.draw();
        const double area = 10000 * row.scale * row.scale;
        // The tolerance is 6% of the expected area plus 50 pixels, which allows for the scaled
        // square's rounded edges.
        EXPECT_NEAR(litPixelsIn(0, 0, 640, 480), area, 0.06 * area + 50);
        // A white sword drawn over black at alpha 190 peaks near 190, which checks the blend as
        // well as the size.
        if (row.scale > 0) { EXPECT_NEAR(brightestIn(0, 0, 640, 480), 190, 2) << "alpha 190"; }
    }
    // The sword image is restored so later tests draw the real one.
    imgFather[5] = savedSword;
}

TEST_F(Father, DiesInTwentyNineFramesOnceCounted) {
    placeStanding();
    father& e = boss();
    e.state = 2;
    e.stateTimer = 140;  // mid-run, striking
    e.hp = 30;
    headless::clearLogs();
    // 100 damage against 30 hp kills him mid-strike. The loop then checks that the strike is off
    // on every dying frame.
    hit(100);
    int frames = 0;
    while (e.alive == 1 && frames < 100) {
        step();
        frames += 1;
        EXPECT_FALSE(striking());
    }
    // Death lasts 29 frames, plays one sound, and counts one kill.
    EXPECT_EQ(frames, 29);
    EXPECT_EQ(sounds(sndNochi00), 1);
    EXPECT_EQ(kills(), 1);
}

TEST_F(Father, FoughtFromPlacementToTheEnd) {
    placeStanding();
    EXPECT_TRUE(foughtToTheEnd(100, 100));
}

}  // namespace
