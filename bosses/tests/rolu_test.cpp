// rolu, the shooter that hangs at the top of its jumps, in the boss rig: the
// stance's draws and the fan it shares with the shooting state, the walk,
// the jump, the hang and its large shot, and its death.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "bosses/rolu.h"
#include "bosses/tests/boss_rig.h"
#include "bosses/tests/unplaced_marks.h"

namespace {

constexpr int FLOOR_TOP = ARENA_FLOOR_Y - 50;
constexpr double QUARTER = 0.785398163375;

class Rolu : public BossRig<rolu> {
protected:
    void standAt(int x, int facing, int state, int t = 0) {
        rolu& r = boss();
        r.x = x;
        r.y = FLOOR_TOP;
        r.vy = 0;
        r.facing = facing;
        r.state = state;
        r.stateTimer = t;
    }
    unplaced::Marks marks;
};

// The stance draws sysRand(1000) every frame; whatever it draws, the
// shooting state's step runs in the same frame on the same timer, so a
// stance that stays fires its fan of three at t 40, 42 and 44 of every
// pass of 50 frames, aimed from corner to corner.
TEST_F(Rolu, StanceFiresItsFanOnEveryPass) {
    place();
    standAt(200, 0, 1);
    player.x = 400;
    const double a = std::atan2(static_cast<double>(player.y - FLOOR_TOP), 200.0);
    std::vector<int> fired;
    for (int frame = 1; frame <= 100; ++frame) {
        headless::scriptRand({500});
        step();
        ASSERT_EQ(boss().state, 1);
        if (made.empty()) continue;
        fired.push_back(frame);
        ASSERT_EQ(made.size(), 3u);
        const double angles[] = {a, a - QUARTER, a + QUARTER};
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(made[i].kind, 3);
            EXPECT_EQ(made[i].damage, 400);
            EXPECT_EQ(made[i].x, 200 - 30 + 130);
            EXPECT_EQ(made[i].y, FLOOR_TOP);
            EXPECT_DOUBLE_EQ(made[i].angle, angles[i]);
        }
    }
    EXPECT_EQ(fired, (std::vector<int>{40, 42, 44, 90, 92, 94}));
    EXPECT_EQ(draws(1000), 100);
    EXPECT_EQ(boss().facing, 1) << "turned to the player in the stance";
}

// The stance's bands; a chosen state starts on t 1, the shooting step
// having run on it in the same frame; a stance that stays goes on counting.
TEST_F(Rolu, StanceBands) {
    struct Row {
        int r, state, t;
    };
    const Row rows[] = {{0, 2, 1},  {14, 2, 1}, {15, 3, 1},   {49, 3, 1},
                        {50, 4, 1}, {69, 4, 1}, {70, 1, 11}, {1000, 1, 11}};
    place();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.r);
        standAt(400, 1, 1, 10);
        player.x = 100;
        headless::scriptRand({row.r});
        boss().think(player);
        EXPECT_EQ(boss().state, row.state);
        EXPECT_EQ(boss().stateTimer, row.t);
        EXPECT_EQ(boss().aux, row.r);
        EXPECT_EQ(boss().facing, 0);
        EXPECT_EQ(boss().image, unplaced::MARK_ROLU + 3);
    }
}

// The walk: 2 px a frame the way it faces, back to the stance at t 29.
TEST_F(Rolu, WalkBackToTheStance) {
    place();
    standAt(300, 0, 3, 1);
    // Frames R(t / 10) by the new t: 2 to 9, 10 to 19, 20 to 28.
    std::vector<int> pictures;
    for (int i = 0; i < 27; ++i) {
        step();
        pictures.push_back(boss().image - unplaced::MARK_ROLU);
    }
    EXPECT_EQ(pictures[0], 0);   // t 2
    EXPECT_EQ(pictures[7], 0);   // t 9
    EXPECT_EQ(pictures[8], 1);   // t 10
    EXPECT_EQ(pictures[18], 2);  // t 20
    EXPECT_EQ(pictures[26], 2);  // t 28
    EXPECT_EQ(boss().state, 3);
    step();
    EXPECT_EQ(boss().state, 1);
    EXPECT_EQ(boss().x, 300 - 2 * 28);
}

// The jump at t 20 of state 4, turned to the player; at the top it hangs
// (vy held at 1) for twenty frames, drifting 2 px a frame, fires the large
// shot from its front at the player's corner, falls and lands in the stance.
TEST_F(Rolu, JumpHangsAtTheTopAndFires) {
    place();
    standAt(200, 0, 4);
    player.x = 600;
    steps(19);
    EXPECT_EQ(boss().state, 4);
    step();
    EXPECT_EQ(boss().state, 0);
    EXPECT_EQ(boss().image, unplaced::MARK_ROLU + 0);
    EXPECT_EQ(boss().facing, 1);
    ASSERT_TRUE(stepUntil([&] { return boss().vy == 0; }, 40));
    const int x0 = boss().x, y0 = boss().y;
    EXPECT_LT(y0, FLOOR_TOP - 150);
    for (int i = 1; i <= 19; ++i) {
        step();
        ASSERT_EQ(boss().image, unplaced::MARK_ROLU + 0) << "in the air";
        ASSERT_EQ(boss().y, y0);
        ASSERT_EQ(boss().x, x0 + 2 * i);
        ASSERT_TRUE(made.empty());
    }
    step();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].kind, 10);
    EXPECT_EQ(made[0].damage, 800);
    EXPECT_EQ(made[0].x, x0 + 38 - 30 + 130);
    EXPECT_EQ(made[0].y, y0);
    EXPECT_DOUBLE_EQ(made[0].angle, std::atan2(static_cast<double>(player.y - y0), static_cast<double>(player.x - x0 - 38)));
    EXPECT_GT(boss().y, y0);
    EXPECT_EQ(boss().stateTimer, 0);
    ASSERT_TRUE(stepUntil([&] { return boss().state == 1; }, 100));
    EXPECT_EQ(boss().y, FLOOR_TOP);
}

// Placed, fought and killed by injected hits: the pictures R4 to R7 by
// seven frames, gone at t 28, one kill.
TEST_F(Rolu, KilledByHits) {
    place(300, FLOOR_TOP, 1);
    int frames = 0;
    while (boss().state != STATE_DYING && frames < 2000) {
        if (frames % 30 == 0) {
            hit(2500);
        } else {
            step();
        }
        ++frames;
    }
    ASSERT_EQ(boss().state, STATE_DYING);
    EXPECT_EQ(kills(), 1);
    EXPECT_EQ(boss().image, unplaced::MARK_ROLU + 4);
    for (int t = 1; t < 28; ++t) {
        step();
        ASSERT_EQ(boss().alive, 1);
        EXPECT_EQ(boss().image, unplaced::MARK_ROLU + 4 + t / 7);
    }
    step();
    EXPECT_EQ(boss().alive, 0);
    EXPECT_EQ(kills(), 1);
}

}  // namespace
