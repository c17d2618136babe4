// Death in a room as open as stage68's: walls at the sides, no ceiling.
#include <gtest/gtest.h>

#include "bosses/kit.h"
#include "bosses/reaper.h"
#include "bosses/tests/boss_rig.h"
#include "stage/tests/draw_fixture.h"

namespace {

const std::vector<std::string> OPEN_ROOM = {
    "1...........1", "1...........1", "1...........1", "1...........1", "1...........1",
    "1...........1", "1...........1", "1...........1", "1...........1", "1111111111111",
};

class Reaper : public BossRig<death> {
protected:
    void placeOpen(int x = 275, int y = 50) { place(x, y, 1, OPEN_ROOM, 450); }
    int kinds(int kind) const {
        int n = 0;
        for (const UNIT::SpawnCall& c : made) n += c.kind == kind ? 1 : 0;
        return n;
    }
};

constexpr double PI_R = 3.1415926205;

}  // namespace

TEST_F(Reaper, DriftBouncesOffWallsAndTheTop) {
    placeOpen(395, 100);  // 5 px from the right wall's inside (600)
    death& e = boss();
    e.facing = 1;
    e.aiB = 0;
    steps(3);
    EXPECT_EQ(e.facing, 0);  // turned at the wall
    // Upward: nothing stops it; at y <= 0 it turns down.
    e.y = 2;
    step();
    EXPECT_EQ(e.y, 0);
    EXPECT_EQ(e.aiB, 1);
    step();
    EXPECT_EQ(e.y, 2);
    // At t 60 the pause begins, the frame's drift still made.
    e.stateTimer = 59;
    const int x = e.x;
    step();
    EXPECT_EQ(e.state, 2);
    EXPECT_NE(e.x, x);
}

// Drifting it shows frames 0, 1 and 2 for ten frames each.
TEST_F(Reaper, PicturesByStateAndTimer) {
    placeOpen();
    death& e = boss();
    for (auto [t, frame] : {std::pair{1, 0}, {9, 0}, {10, 1}, {19, 1}, {20, 2}, {29, 2}, {30, 0}, {45, 1}}) {
        e.state = 0;
        e.stateTimer = t - 1;
        step();
        EXPECT_EQ(e.image, imgDeath[frame]) << "t " << t;
    }
    // Frame 1 while it bursts or spirals, frame 3 while it hunts and backs off.
    for (auto [state, frame] : {std::pair{3, 1}, {4, 1}, {5, 3}, {6, 3}}) {
        e.state = state;
        e.stateTimer = 5;
        e.image = imgDeath[0];
        e.think(player);
        EXPECT_EQ(e.image, imgDeath[frame]) << "state " << state;
    }
}

TEST_F(Reaper, PauseThenChoice) {
    // Draws in order: the vertical flag, the facing, then the move.
    struct Row { int aiB, facing, r, state; };
    const Row rows[] = {{1, 0, 0, 3}, {0, 1, 399, 3}, {1, 1, 400, 4}, {0, 0, 699, 4}, {1, 0, 700, 5}, {0, 1, 1000, 5}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.r);
        placeOpen();
        death& e = boss();
        e.state = 2;
        e.stateTimer = 59;
        const size_t before = headless::randLog().size();
        step();  // t 60: still pausing
        EXPECT_EQ(e.state, 2);
        EXPECT_EQ(draws(1000, before), 0);
        headless::scriptRand({row.aiB, row.facing, row.r});
        step();
        EXPECT_EQ(e.state, row.state);
        EXPECT_EQ(e.stateTimer, 0);
        EXPECT_EQ(e.aiB, row.aiB);
        EXPECT_EQ(e.facing, row.facing);
        EXPECT_EQ(e.aux, row.r);
    }
}

TEST_F(Reaper, ShotsGrowBelowHalfLife) {
    struct Row { int hp, state, orbs, bullets, orbSpeed; };
    const Row rows[] = {{2500, 3, 1, 12, 6}, {2499, 3, 8, 16, 6}, {2500, 4, 17, 0, 6}, {2499, 4, 17, 0, 8}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "hp " << row.hp << " state " << row.state);
        placeOpen();
        death& e = boss();
        e.hp = row.hp;
        e.state = row.state;
        e.stateTimer = 0;
        allMade.clear();
        const double a = e.aimFromCenter(player);
        steps(51);
        EXPECT_EQ(e.state, 0);
        int orbs = 0, bullets = 0;
        for (const UNIT::SpawnCall& c : allMade) {
            if (c.kind == 78) {
                EXPECT_EQ(c.extra, row.orbSpeed);
                EXPECT_EQ(c.x, e.x + 50);  // the body has not moved: the drift starts next frame
                orbs += 1;
            }
            if (c.kind == 61) {
                EXPECT_EQ(c.extra, 3);
                bullets += 1;
            }
            EXPECT_EQ(c.damage, 45);
        }
        EXPECT_EQ(orbs, row.orbs);
        EXPECT_EQ(bullets, row.bullets);
        if (row.state == 3) {
            EXPECT_EQ(allMade[0].angle, a);
            EXPECT_DOUBLE_EQ(allMade[static_cast<size_t>(row.orbs) + 1].angle, a + (row.orbs == 1 ? PI_R / 6 : PI_R / 8));
        } else {
            EXPECT_DOUBLE_EQ(allMade[5].angle, 15 * 37.699111446 / 50);
        }
    }
}

// After a burst or a spiral the draw of 0-50 turns the drift away from the
// player for 0-20 and toward him for 21-50; a player level with the boss's
// left edge counts as on its right.
TEST_F(Reaper, DriftsAwayTwentyOneTimesInFiftyOne) {
    struct Row { int state, playerDx, r, facing; };
    const Row rows[] = {{3, -1, 20, 1}, {3, -1, 21, 0}, {3, 0, 20, 0}, {3, 0, 21, 1},
                        {4, -1, 0, 1},  {4, -1, 50, 0}, {4, 1, 20, 0}, {4, 1, 21, 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "state " << row.state << " dx " << row.playerDx << " r " << row.r);
        placeOpen();
        death& e = boss();
        e.state = row.state;
        e.stateTimer = 50;  // the last frame of the move
        e.facing = 1 - row.facing;
        player.x = e.x + row.playerDx;
        const size_t before = headless::randLog().size();
        headless::scriptRand({row.r});
        step();
        EXPECT_EQ(e.state, 0);
        EXPECT_EQ(e.facing, row.facing);
        EXPECT_EQ(draws(50, before), 1);
    }
}

TEST_F(Reaper, HuntStepsTowardThePlayerKeepingInsideTheTop) {
    struct Row { int hp, step; };
    for (const Row& row : {Row{5000, 4}, Row{2499, 5}}) {
        SCOPED_TRACE(row.hp);
        placeOpen(300, 20);
        death& e = boss();
        e.hp = row.hp;
        e.state = 5;
        e.stateTimer = 15;  // retargets first: the player is left and below
        player.x = 100;
        const int x = e.x, y = e.y;
        step();
        EXPECT_EQ(e.facing, 0);
        EXPECT_EQ(e.aiB, 1);
        EXPECT_EQ(e.x, x - row.step);
        EXPECT_EQ(e.y, y + row.step);
        // Targeting upwards from near the top: held at y 0.
        player.y = -500;
        e.stateTimer = 30;
        e.y = 2;
        step();
        EXPECT_EQ(e.y, 0);
    }
    // At 121 the point-blank orb, then the back-off and a spiral.
    placeOpen();
    death& e = boss();
    e.state = 5;
    e.stateTimer = 120;
    step();
    EXPECT_EQ(kinds(78), 1);
    EXPECT_EQ(e.state, 6);
    ASSERT_TRUE(stepUntil([&] { return e.state != 6; }, 100));
    EXPECT_EQ(e.state, 4);
}

TEST_F(Reaper, BackOffAwayFromTheHuntWithItsTrail) {
    struct Row { int facing, aiB, dx, dy; };
    for (const Row& row : {Row{1, 0, -6, 6}, Row{0, 1, 6, -6}}) {
        placeOpen(200, 150);
        death& e = boss();
        e.state = 6;
        e.stateTimer = 0;
        e.facing = row.facing;
        e.aiB = row.aiB;
        headless::clearLogs();
        int x = e.x, y = e.y;
        step();
        EXPECT_EQ(sounds(sndShika09), 1);
        EXPECT_EQ(e.x - x, row.dx);
        EXPECT_EQ(e.y - y, row.dy);
        // The trail starts 15 frames late: its first sample shows at t 18.
        e.stateTimer = 17;
        step();
        EXPECT_EQ(e.count, 0);
        step();
        EXPECT_EQ(e.count, 1);
    }
}

TEST_F(Reaper, ContactBoxHurtsInEveryLivingState) {
    for (int state : {0, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE(state);
        placeOpen(200, 150);
        death& e = boss();
        e.state = state;
        e.stateTimer = 20;
        playerUnhittable = false;
        player.blinkTimer = 0;
        player.x = e.x + 85;
        player.y = e.y + 85;
        player.hp = player.maxHp;
        const int hp = player.hp;
        step();
        EXPECT_LT(player.hp, hp);
    }
}

TEST_F(Reaper, DrawnDarkerOnlyBelowHalf) {
    // The aura as a white square: tinted, it loses all its blue.
    const int savedAura[2] = {imgEfect64[0], imgEfect64[1]};
    imgEfect64[0] = imgEfect64[1] = solidImage(96, 96, 255, 255, 255);
    placeOpen(220, 140);  // centred on the screen
    death& e = boss();
    e.image = solidImage(1, 1, 0, 0, 0);
    for (int hp : {2500, 2499}) {
        SCOPED_TRACE(hp);
        e.hp = hp;
        cameraX = 0;
        cameraY = 0;
        fillScreen(0, 0, 0);
        e.draw();
        const uint32_t centre = headless::backPixel(320, 240);
        EXPECT_GT(red(centre), 0);
        EXPECT_EQ(blue(centre) > 0, hp == 2500);
    }
    imgEfect64[0] = savedAura[0];
    imgEfect64[1] = savedAura[1];
}

// The aura: per ring a pair turned by a fresh draw of 0-10 eighths of a
// sixteenth of a turn past the counter's turn less a sixteenth, then one
// copy at the counter's turn alone; the aura's frame changes every second
// count. Drawn here by hand and compared whole.
TEST_F(Reaper, AuraTiltedByTheDrawsAndTheCounter) {
    const int savedAura[2] = {imgEfect64[0], imgEfect64[1]};
    imgEfect64[0] = solidImage(96, 96, 255, 255, 255);
    imgEfect64[1] = solidImage(96, 96, 255, 0, 0);  // its frames told apart
    placeOpen(220, 140);
    death& e = boss();
    e.blinkTimer = 2;  // the body hidden: the aura alone
    for (int counter : {0, 30}) {
        SCOPED_TRACE(counter);
        e.animCounter = counter;
        const std::vector<int> draws = {0, 10, 3, 7, 5, 1, 9, 2};
        headless::scriptRand(draws);
        cameraX = 0;
        cameraY = 0;
        fillScreen(0, 0, 0);
        e.draw();
        const std::vector<uint32_t> got = headless::backPixels();
        fillScreen(0, 0, 0);
        const int cx = e.centerX(), cy = e.centerY();
        const double base = counter * PI_R / 60;
        const int aura = imgEfect64[(counter / 2) % 2];
        for (int i = 0; i < 4; ++i) {
            drawCameraRota(cx, cy, 2.4 - i * 0.1, draws[2 * i] * PI_R / 80 + (base - PI_R / 16), aura,
                           30 + 30 * i);
            drawCameraRota(cx, cy, 1.6 + i * 0.1, draws[2 * i + 1] * PI_R / 80 + (base - PI_R / 16), aura,
                           30 + 30 * i);
        }
        drawCameraRota(cx, cy, 2.0, base, aura, 150);
        EXPECT_TRUE(got == headless::backPixels());
    }
    imgEfect64[0] = savedAura[0];
    imgEfect64[1] = savedAura[1];
}

TEST_F(Reaper, ContactBoxAndRates) {
    placeOpen();
    death& e = boss();
    EXPECT_EQ(e.shots[0].kind, SHOT_KIND_BODY);
    EXPECT_EQ(e.shots[0].attribute, 0);
    hit(45, ATTR_LIGHT);
    EXPECT_EQ(e.hp, 5000 - 68);
    steps(10);
    hit(45, ATTR_DARK);
    EXPECT_EQ(e.hp, 5000 - 68 - 22);
    // The body hurts when touched while it lives.
    playerUnhittable = false;
    player.blinkTimer = 0;
    player.x = e.x + 50;
    player.y = e.y + 50;
    const int hp = player.hp;
    step();
    EXPECT_LT(player.hp, hp);
}

TEST_F(Reaper, DiesInTwentyNineFramesOnceCounted) {
    placeOpen();
    death& e = boss();
    e.hp = 30;
    headless::clearLogs();
    hit(100);
    int frames = 0;
    while (e.alive == 1 && frames < 100) {
        step();
        frames += 1;
        if (e.alive == 1) {
            EXPECT_EQ(e.shots[0].hitActive, 0);
        }
    }
    EXPECT_EQ(frames, 29);
    EXPECT_EQ(sounds(sndNochi00), 1);
    EXPECT_EQ(kills(), 1);
}

TEST_F(Reaper, FoughtFromPlacementToTheEnd) {
    placeOpen();
    EXPECT_TRUE(foughtToTheEnd(300, 200));
}
