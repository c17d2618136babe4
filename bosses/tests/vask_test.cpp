// vask in the boss rig: its chooser and wind-up, the jump and the flying
// dash with their pictures over a long flight, the ground dash, a fight with
// no shot but its body box, and its death.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bosses/tests/boss_rig.h"
#include "bosses/tests/unplaced_marks.h"
#include "bosses/vask.h"
#include "engine/resources.h"

namespace {

using unplaced::MARK_VASK;

constexpr int FLOOR_TOP = ARENA_FLOOR_Y - 50;

class Vask : public BossRig<vask> {
protected:
    unplaced::Marks marks;

    void standAt(int x, int facing, int state, int t = 0) {
        vask& e = boss();
        e.x = x;
        e.y = FLOOR_TOP;
        e.vy = 0;
        e.landed = 1;
        e.facing = facing;
        e.state = state;
        e.stateTimer = t;
        e.animCounter = 0;
    }
    int picture() { return boss().image - MARK_VASK; }
};

TEST_F(Vask, ChooserBandsAndWindUpOutcomes) {
    place();
    struct Row {
        int r, state, vy;
    };
    for (const Row row : {Row{0, 1, 0}, Row{29, 1, 0}, Row{30, 2, 0}, Row{59, 2, 0}, Row{60, 3, 0}, Row{100, 3, 0}}) {
        SCOPED_TRACE("r " + std::to_string(row.r));
        standAt(300, 1, 2, 5);
        player.x = 100;
        headless::scriptRand({row.r});
        boss().think(player);
        EXPECT_EQ(boss().state, row.state);
        EXPECT_EQ(boss().vy, row.vy);
        EXPECT_EQ(boss().stateTimer, 0);
        EXPECT_EQ(boss().facing, 0);
        EXPECT_EQ(picture(), 0);
    }
    // The wind-up's draw of 0 to 2: a jump, the ground dash, the flying dash.
    for (const Row row : {Row{0, 0, 20}, Row{1, 5, 0}, Row{2, 4, 20}}) {
        SCOPED_TRACE("wind-up r " + std::to_string(row.r));
        standAt(300, 1, 3, 19);
        headless::scriptRand({row.r});
        const size_t before = headless::randLog().size();
        boss().think(player);
        ASSERT_EQ(headless::randLog().size(), before + 1);
        EXPECT_EQ(headless::randLog()[before].n, 2) << "a draw of 0 to 2";
        EXPECT_EQ(picture(), 1);
        EXPECT_EQ(boss().state, row.state);
        EXPECT_EQ(boss().vy, row.vy);
        EXPECT_EQ(boss().stateTimer, 0);
    }
}

// A jump shows V3 to V6 by five frames of its count of 20 and drifts 4 px a
// frame; the flying dash lasts past 20 frames and shows only those four
// pictures all the way, 10 px a frame, and chooses on landing.
TEST_F(Vask, JumpAndFlyingDashPicturesStayInTheirTable) {
    place();
    standAt(100, 1, 3, 19);
    headless::scriptRand({0});
    step();
    ASSERT_EQ(boss().state, 0);
    for (int t = 0; boss().state == 0 && t < 100; ++t) {
        const int x = boss().x;
        step();
        EXPECT_EQ(boss().x, x + 4);
        EXPECT_EQ(picture(), 3 + (t % 20) / 5) << "t " << t;
    }
    EXPECT_EQ(boss().state, 1);

    standAt(100, 1, 3, 19);
    headless::scriptRand({2});
    step();
    ASSERT_EQ(boss().state, 4);
    int frames = 0;
    std::vector<int> seen(8, 0);
    while (boss().state == 4 && frames < 200) {
        const int x = boss().x;
        const int t = boss().stateTimer;
        step();
        ++frames;
        EXPECT_EQ(boss().x, x + 10);
        EXPECT_EQ(picture(), 3 + (t % 20) / 5) << "t " << t;  // by t as in the jump
        ASSERT_GE(picture(), 3);
        ASSERT_LE(picture(), 6);
        seen[static_cast<size_t>(picture())] += 1;
    }
    EXPECT_GT(frames, 40);
    EXPECT_EQ(boss().state, 2);
    EXPECT_EQ(boss().y, FLOOR_TOP);
    for (int p = 3; p <= 6; ++p) EXPECT_GT(seen[static_cast<size_t>(p)], 5) << "V" << p;
}

// The ground dash: 10 px a frame, turning at the wall, the trail, pictures by
// its own count, and the chooser at t 60.
TEST_F(Vask, GroundDashTurnsAtTheWall) {
    place();
    standAt(600, 1, 3, 19);
    headless::scriptRand({1});
    step();
    ASSERT_EQ(boss().state, 5);
    for (int i = 1; i <= 59; ++i) {
        step();
        ASSERT_EQ(boss().state, 5);
        EXPECT_EQ(picture(), 3 + (i % 20) / 5) << "frame " << i;
    }
    // 600 -> 700 in ten frames, one blocked step, then 48 frames back.
    EXPECT_EQ(boss().facing, 0);
    EXPECT_EQ(boss().x, 700 - 48 * 10);
    EXPECT_EQ(boss().count, 5);
    step();
    EXPECT_EQ(boss().state, 2);
    EXPECT_EQ(boss().stateTimer, 0);
    EXPECT_TRUE(allMade.empty());
}

// Left to its own draws for a long fight it never makes a shot; its body box
// follows it and hurts the player it runs into.
TEST_F(Vask, OnlyItsBodyHurts) {
    place(300, 150);
    steps(3000);
    EXPECT_TRUE(allMade.empty());
    EXPECT_EQ(boss().shotCount, 1);
    const Shot& box = boss().shots[0];
    EXPECT_EQ(box.kind, SHOT_KIND_BODY);
    EXPECT_EQ(box.damage, 300);
    EXPECT_EQ(static_cast<int>(box.x), boss().x);
    EXPECT_EQ(static_cast<int>(box.y), boss().y);

    playerUnhittable = false;
    player.blinkTimer = 0;
    standAt(380, 1, 5);
    boss().animCounter = 0;
    player.x = 500;
    const int before = arena->damageTaken;
    steps(8);
    EXPECT_EQ(arena->damageTaken, before + 300);
}

TEST_F(Vask, DiesToHits) {
    place();
    standAt(300, 1, 1);
    hit(9999);
    steps(10);  // the hit's blink
    EXPECT_EQ(kills(), 0);
    hit(1);
    EXPECT_EQ(kills(), 1);
    step();
    EXPECT_EQ(boss().state, STATE_DYING);
    EXPECT_EQ(picture(), 7);
    EXPECT_EQ(boss().shots[0].hitActive, 0.0) << "the body box stops hurting";
    steps(27);
    EXPECT_EQ(boss().alive, 1);
    EXPECT_EQ(boss().shots[0].hitActive, 0.0);
    step();
    EXPECT_EQ(boss().alive, 0);
    EXPECT_EQ(kills(), 1);
}

}  // namespace
