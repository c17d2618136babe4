// pelundor, the runner that flies, in the boss rig: its turns at the walls
// and the draws they make, the flight's climb that one refused step drops,
// and its death.
#include <gtest/gtest.h>

#include <string>

#include "bosses/pelundor.h"
#include "bosses/tests/boss_rig.h"
#include "bosses/tests/unplaced_marks.h"
#include "engine/resources.h"

namespace {

constexpr int FLOOR_TOP = ARENA_FLOOR_Y - 50;
constexpr int RIGHT_STOP = 750 - 50;  // x against the right wall
constexpr int LEFT_STOP = 50;         // x against the left wall

class Pelundor : public BossRig<pelundor> {
protected:
    void standAt(int x, int facing, int state, int t = 0, int y = FLOOR_TOP) {
        pelundor& p = boss();
        p.x = x;
        p.y = y;
        p.vy = 0;
        p.facing = facing;
        p.state = state;
        p.stateTimer = t;
    }
    unplaced::Marks marks;
};

// 11 px a frame; at the right wall it turns and takes its step left in the
// same frame, at the left wall only on the next. The draw of each wall is
// made only when the step there was refused: sysRand(1) not 0 at the right
// wall and sysRand(3) 0 at the left one take off.
TEST_F(Pelundor, RunTurnsAtTheWallsAndDrawsOnlyThere) {
    struct Row {
        const char* name;
        int x, facing, r;
        int xAfter, facingAfter, stateAfter;
        int drawN;  // the draw made, 0 for none
    };
    const Row rows[] = {
        {"open right", 300, 1, -1, 311, 1, 1, 0},
        {"open left", 300, 0, -1, 289, 0, 1, 0},
        {"right wall, runs on", RIGHT_STOP - 5, 1, 0, RIGHT_STOP - 11, 0, 1, 1},
        {"right wall, takes off", RIGHT_STOP - 5, 1, 1, RIGHT_STOP - 11, 0, 2, 1},
        {"left wall, takes off", LEFT_STOP + 5, 0, 0, LEFT_STOP, 1, 2, 3},
        {"left wall, runs on", LEFT_STOP + 5, 0, 3, LEFT_STOP, 1, 1, 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        place();
        standAt(row.x, row.facing, 1, 10);
        const size_t from = headless::randLog().size();
        if (row.r >= 0) headless::scriptRand({row.r});
        step();
        EXPECT_EQ(boss().x, row.xAfter);
        EXPECT_EQ(boss().facing, row.facingAfter);
        EXPECT_EQ(boss().state, row.stateAfter);
        ASSERT_EQ(headless::randLog().size() - from, row.drawN == 0 ? 0u : 1u);
        if (row.drawN != 0) {
            EXPECT_EQ(headless::randLog()[from].n, row.drawN);
        }
        if (row.stateAfter == 2) {
            EXPECT_EQ(boss().stateTimer, 0);
        }
    }
    // After the left wall's turn, the first step right comes on the next frame.
    place();
    standAt(LEFT_STOP + 5, 0, 1, 10);
    headless::scriptRand({3});
    step();
    step();
    EXPECT_EQ(boss().x, LEFT_STOP + 11);
}

// The run's timer counts to 180 and goes back to 50; the pictures walk Q0
// and Q1 ten frames each.
TEST_F(Pelundor, RunTimerAndPictures) {
    place();
    step();
    EXPECT_EQ(boss().image, unplaced::MARK_PELUNDOR + 0) << "falling in";
    standAt(300, 1, 1, 179);
    boss().animCounter = 9;
    step();
    EXPECT_EQ(boss().stateTimer, 180);
    EXPECT_EQ(boss().image, unplaced::MARK_PELUNDOR);
    step();
    EXPECT_EQ(boss().stateTimer, 50);
    EXPECT_EQ(boss().image, unplaced::MARK_PELUNDOR + 1);
}

// The flight: 19 frames on the spot, then 10 px a frame climbing 1 px,
// turning where the move is refused - a refused step sideways takes the
// climb with it, a refused climb turns it too; at t 170 back to the run,
// falling to the floor.
TEST_F(Pelundor, FlightClimbsAndTurns) {
    place();
    standAt(300, 1, 2);
    steps(19);
    EXPECT_EQ(boss().x, 300);
    EXPECT_EQ(boss().y, FLOOR_TOP);
    step();
    EXPECT_EQ(boss().x, 310);
    EXPECT_EQ(boss().y, FLOOR_TOP - 1);
    EXPECT_EQ(boss().image, unplaced::MARK_PELUNDOR + 0);  // t 20
    step();
    EXPECT_EQ(boss().image, unplaced::MARK_PELUNDOR + 1);  // t 21: Q(t mod 2)

    struct Row {
        const char* name;
        int x, y, facing;
        int xAfter, yAfter, facingAfter;
    };
    const Row rows[] = {
        {"open", 300, 300, 0, 290, 299, 0},
        {"right wall", RIGHT_STOP - 5, 300, 1, RIGHT_STOP, 300, 0},
        {"left wall", LEFT_STOP + 3, 300, 0, LEFT_STOP, 300, 1},
        {"ceiling", 300, 50, 1, 310, 50, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        standAt(row.x, row.facing, 2, 30, row.y);
        step();
        EXPECT_EQ(boss().x, row.xAfter);
        EXPECT_EQ(boss().y, row.yAfter);
        EXPECT_EQ(boss().facing, row.facingAfter);
        EXPECT_EQ(boss().state, 2);
    }

    standAt(300, 1, 2, 168, 300);
    step();
    EXPECT_EQ(boss().y, 299);
    step();
    EXPECT_EQ(boss().state, 0) << "the run, turned to falling by gravity";
    EXPECT_EQ(boss().stateTimer, 0);
    EXPECT_EQ(boss().x, 300 + 10);
    EXPECT_EQ(boss().image, unplaced::MARK_PELUNDOR);
    ASSERT_TRUE(stepUntil([&] { return boss().state == 1 && boss().y == FLOOR_TOP; }, 100));
}

// Placed, run and killed by injected hits: its body box stops hurting at
// the start of dying, the strip and the blinking, gone at t 30, one kill.
TEST_F(Pelundor, KilledByHits) {
    place(300, FLOOR_TOP, 1);
    steps(40);
    EXPECT_EQ(boss().shots[0].kind, SHOT_KIND_BODY);
    hit(10000);
    EXPECT_EQ(boss().hp, 5000);
    steps(20);
    hit(5000);
    EXPECT_EQ(kills(), 1);
    const int x = boss().x;
    step();
    EXPECT_EQ(boss().state, STATE_DYING);
    EXPECT_EQ(boss().shots[0].hitActive, 0.0);
    EXPECT_EQ(boss().image, unplaced::MARK_PELUNDOR + 2);
    for (int t = 1; t < 30; ++t) {
        step();
        ASSERT_EQ(boss().alive, 1);
        if (t == 15) {
            EXPECT_EQ(boss().image, imgBlank);
        }
        if (t == 16) {
            EXPECT_EQ(boss().image, unplaced::MARK_PELUNDOR + 4);
        }
    }
    EXPECT_EQ(boss().x, x) << "still while dying";
    step();
    EXPECT_EQ(boss().alive, 0);
    EXPECT_EQ(kills(), 1);
}

}  // namespace
