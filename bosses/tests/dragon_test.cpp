// dragon in the boss rig: its chooser, which never breathes fire twice in a
// row; the hop; the 200 flames of the breath; the ball; the rampage's rise,
// spiral and return. Its death is played beside dandy's in unplaced_test.cpp.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bosses/dragon.h"
#include "bosses/tests/boss_rig.h"
#include "bosses/tests/unplaced_marks.h"
#include "engine/resources.h"

namespace {

using unplaced::MARK_DRAGON;

constexpr double PI = 3.1415926535;
constexpr int FLOOR_TOP = ARENA_FLOOR_Y - 250;

// 1200 px across: room for the dragon to back off and rampage.
std::vector<std::string> wideArena() {
    std::vector<std::string> rows(ARENA.size(), "1" + std::string(22, '.') + "1");
    rows.front() = rows.back() = std::string(24, '1');
    return rows;
}

class Dragon : public BossRig<dragon> {
protected:
    unplaced::Marks marks;

    void standAt(int x, int facing, int state, int t = 0, int ac = 0) {
        dragon& e = boss();
        e.x = x;
        e.y = FLOOR_TOP;
        e.vy = 0;
        e.landed = 1;
        e.facing = facing;
        e.state = state;
        e.stateTimer = t;
        e.animCounter = ac;
    }
};

// The chooser draws on its 40th frame, facing the player's centre; right
// after a breath (animCounter 1) its bands leave the breath out.
TEST_F(Dragon, ChooserNeverBreathesTwiceInARow) {
    place();
    step();
    EXPECT_EQ(boss().image, MARK_DRAGON + 0) << "falling in";
    struct Row {
        int afterBreath, r, state;
    };
    const Row rows[] = {
        {0, 0, 2},  {0, 24, 2},  {0, 25, 3},  {0, 49, 3},  {0, 50, 4},  {0, 74, 4}, {0, 75, 5}, {0, 100, 5},
        {1, 0, 2},  {1, 32, 2},  {1, 33, 4},  {1, 65, 4},  {1, 66, 5},  {1, 100, 5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("after breath " + std::to_string(row.afterBreath) + " r " + std::to_string(row.r));
        standAt(200, 0, 1, 38, row.afterBreath);
        player.x = 386;  // centre 401, right of the dragon's 400
        boss().think(player);
        EXPECT_EQ(boss().state, 1) << "no draw on the 39th frame";
        headless::scriptRand({row.r});
        boss().think(player);
        EXPECT_EQ(boss().state, row.state);
        EXPECT_EQ(boss().stateTimer, 0);
        EXPECT_EQ(boss().animCounter, 0);
        EXPECT_EQ(boss().facing, 1);
        EXPECT_EQ(boss().image, MARK_DRAGON);
    }
    standAt(200, 1, 1, 39);
    player.x = 385;  // centre 400: not right of it
    headless::scriptRand({0});
    boss().think(player);
    EXPECT_EQ(boss().facing, 0);
}

// The breath: a flame every frame for 200 frames, the draws of each in the
// order 100, 50, 60; then the chooser, whose next draw cannot breathe again.
TEST_F(Dragon, BreathOf200FlamesThenNoSecondBreath) {
    struct Row {
        int facing;
        int spread, dy, dx;  // the draws, in this order
        int x;               // where the flame starts
        double angle;
    };
    // The spread, in hundredths, opens a fan of pi/8 that points down and
    // forward: its middle is pi/4 facing right, 3pi/4 facing left.
    for (const Row row : {Row{1, 100, 50, 60, 600, 0.98174770421875}, Row{0, 0, 0, 0, 170, 2.15984494928125},
                          Row{1, 37, 12, 45, 585, 0.734347282755625}}) {
        SCOPED_TRACE("facing " + std::to_string(row.facing) + " spread " + std::to_string(row.spread));
        place();
        standAt(200, row.facing, 3);
        const size_t from = headless::randLog().size();
        headless::scriptRand({row.spread, row.dy, row.dx});
        step();
        ASSERT_EQ(made.size(), 1u);
        const auto& c = made[0];
        EXPECT_EQ(c.kind, 26);
        EXPECT_EQ(c.damage, 500);
        EXPECT_EQ(c.x, row.x);
        EXPECT_EQ(c.y, FLOOR_TOP + row.dy);
        EXPECT_DOUBLE_EQ(c.angle, row.angle);
        const auto& log = headless::randLog();
        ASSERT_GE(log.size(), from + 3);
        EXPECT_EQ(log[from].n, 100);
        EXPECT_EQ(log[from + 1].n, 50);
        EXPECT_EQ(log[from + 2].n, 60);

        int flames = 1;
        while (boss().state == 3 && flames < 300) {
            step();
            for (const auto& m : made) flames += m.kind == 26 ? 1 : 0;
        }
        EXPECT_EQ(flames, 200);
        EXPECT_EQ(boss().state, 1);
        EXPECT_EQ(boss().animCounter, 1);
        headless::scriptRand({30});  // a breath in the plain bands
        ASSERT_TRUE(stepUntil([&] { return boss().state != 1; }, 60));
        EXPECT_EQ(boss().state, 2) << "the hop instead";
        EXPECT_EQ(boss().animCounter, 0);
    }
}

// The hop: vy 30 at its first frame, 8 px a frame the way it faces, picture
// D1, back to choosing at t 60.
TEST_F(Dragon, Hops) {
    place(700, FLOOR_TOP, 1, wideArena());
    standAt(700, 0, 2);
    step();
    EXPECT_EQ(boss().x, 692);
    EXPECT_EQ(boss().vy, 29) << "a jump of 30, one frame of gravity";
    EXPECT_EQ(boss().image, MARK_DRAGON + 1);
    for (int t = 2; t <= 59; ++t) {
        step();
        EXPECT_EQ(boss().x, 700 - 8 * t);
        EXPECT_EQ(boss().state, 2);
    }
    step();
    EXPECT_NE(boss().state, 2);
    EXPECT_EQ(boss().stateTimer, 0);
    ASSERT_TRUE(stepUntil([&] { return boss().state == 1 && boss().landed == 1; }, 100));
    EXPECT_EQ(boss().x, 700 - 8 * 60);
}

// The ball: pictures D0 and D1 by turns, one kind-13 ball at t 30 from below
// the middle of the body, rolling the way it faces; the chooser at t 60.
TEST_F(Dragon, RollsABallAtThirty) {
    place();
    for (int f = 0; f <= 1; ++f) {
        standAt(200, f, 4);
        std::vector<UNIT::SpawnCall> balls;
        for (int t = 1; t <= 59; ++t) {
            step();
            EXPECT_EQ(boss().image, MARK_DRAGON + (t - 1) % 2);
            for (const auto& m : made) balls.push_back(m);
            if (t == 30) {
                EXPECT_EQ(made.size(), 1u);
            }
        }
        ASSERT_EQ(balls.size(), 1u);
        EXPECT_EQ(balls[0].kind, 13);
        EXPECT_EQ(balls[0].damage, 500);
        EXPECT_EQ(balls[0].x, 200 + 200 - 50);
        EXPECT_EQ(balls[0].y, FLOOR_TOP + 200);
        EXPECT_DOUBLE_EQ(balls[0].angle, f);
        step();
        EXPECT_EQ(boss().state, 1);
    }
}

// The rampage: backing off 5 px a frame and rising 5 for 39 frames; then
// hovering and sweeping, turning at the walls, with a wind shot every fifth
// frame on a spiral of pi / 8 steps around the body's centre (its y offset
// drawn first); then back and down for 39 frames to where it rose from.
TEST_F(Dragon, RampageRisesSpiralsAndReturns) {
    place(600, FLOOR_TOP, 1, wideArena());
    standAt(600, 1, 5);
    steps(39);
    EXPECT_EQ(boss().x, 600 - 39 * 5);
    EXPECT_EQ(boss().y, FLOOR_TOP - 39 * 5);
    EXPECT_TRUE(allMade.empty());

    const int high = boss().y;
    std::vector<int> turns;
    int facing = boss().facing;
    for (int t = 40; t <= 300; ++t) {
        if (t == 40) headless::scriptRand({10, 50});
        const int x = boss().x;
        step();
        EXPECT_EQ(boss().y, high) << "t " << t;
        if (boss().facing != facing) {
            turns.push_back(t);
            facing = boss().facing;
        } else {
            EXPECT_EQ(boss().x, x + 10 * facing - 5) << "t " << t;
        }
        if (t % 5 == 0) {
            ASSERT_EQ(made.size(), 1u) << "t " << t;
            EXPECT_EQ(made[0].kind, 20);
            EXPECT_EQ(made[0].damage, 500);
            EXPECT_DOUBLE_EQ(made[0].angle, (t / 5) * PI / 8);
            if (t == 40) {
                EXPECT_EQ(made[0].x, boss().x + 200 + 50 - 30);
                EXPECT_EQ(made[0].y, boss().y + 125 + 10 - 30);
            }
        } else {
            EXPECT_TRUE(made.empty()) << "t " << t;
        }
    }
    EXPECT_FALSE(turns.empty()) << "it sweeps from wall to wall";
    EXPECT_EQ(allMade.size(), 53u);

    const int x = boss().x;
    steps(39);
    EXPECT_EQ(boss().y, FLOOR_TOP);
    EXPECT_EQ(boss().x, x - 39 * (10 * facing - 5));
    EXPECT_EQ(boss().state, 5);
    step();
    EXPECT_EQ(boss().stateTimer, 0);
    step();
    EXPECT_EQ(boss().state, 1) << "choosing again on the floor";
    EXPECT_EQ(boss().y, FLOOR_TOP);
}

}  // namespace
