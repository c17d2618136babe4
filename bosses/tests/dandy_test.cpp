// dandy in the boss rig: walking its floor and turning at a ledge and at a
// wall, the shots of its pause by the draw, the run, the warp to the far wall
// (invisible, unhittable, its body box still hurting). Its death is played
// beside the dragon's in unplaced_test.cpp.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bosses/dandy.h"
#include "bosses/tests/boss_rig.h"
#include "bosses/tests/unplaced_marks.h"
#include "engine/resources.h"

namespace {

using unplaced::MARK_DANDY;

constexpr double PI = 3.1415926535;
constexpr int FLOOR_TOP = ARENA_FLOOR_Y - 100;  // y of dandy standing on the floor

// A ledge of five cells (x 150 to 399) with its top at y 400.
const std::vector<std::string> LEDGE = {
    "1111111111111111", "1..............1", "1..............1", "1..............1",
    "1..............1", "1..............1", "1..............1", "1..............1",
    "1..11111.......1", "1..............1", "1..............1", "1111111111111111",
};
constexpr int LEDGE_TOP = 400 - 100;

class Dandy : public BossRig<dandy> {
protected:
    unplaced::Marks marks;

    void standAt(int x, int y, int facing, int state, int ac = 0) {
        dandy& e = boss();
        e.x = x;
        e.y = y;
        e.vy = 0;
        e.landed = 1;
        e.facing = facing;
        e.state = state;
        e.stateTimer = 0;
        e.animCounter = ac;
    }
    int picture() { return boss().image - MARK_DANDY; }
};

// Facing 0 walks right. It turns, and pauses, where the cell under its front
// bottom corner is empty (both ends of a ledge) or where a wall stops it.
TEST_F(Dandy, FallsInWithItsFirstPicture) {
    place();
    step();
    ASSERT_EQ(boss().state, 0);
    EXPECT_EQ(picture(), 0);
}

TEST_F(Dandy, WalkTurnsAtLedgesAndWalls) {
    struct Row {
        const char* where;
        bool ledge;
        int x, facing;
        int steps;  // frames until it turns
        int turnX;
    };
    const Row rows[] = {
        {"right end of the ledge", true, 300, 0, 8, 356},
        {"left end of the ledge", true, 200, 1, 8, 144},
        {"right wall", false, 680, 0, 3, 700},
        {"left wall", false, 70, 1, 3, 50},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.where);
        if (row.ledge) {
            place(300, LEDGE_TOP, 1, LEDGE);
        } else {
            place();
        }
        standAt(row.x, row.ledge ? LEDGE_TOP : FLOOR_TOP, row.facing, 1);
        for (int i = 1; i < row.steps; ++i) {
            step();
            ASSERT_EQ(boss().state, 1) << "frame " << i;
            EXPECT_EQ(boss().x, row.x + (row.facing == 0 ? 7 : -7) * i);
            EXPECT_EQ(picture(), (i - 1) / 10);
        }
        step();
        EXPECT_EQ(boss().state, 2);
        EXPECT_EQ(boss().x, row.turnX);
        EXPECT_EQ(boss().facing, 1 - row.facing);
        EXPECT_EQ(boss().animCounter, 1) << "the walk's count goes on from 0 after the turn";
        EXPECT_EQ(boss().y, row.ledge ? LEDGE_TOP : FLOOR_TOP);
    }
    // The walk's picture P(ac / 10) by the count before it advances; the
    // count wraps at 20.
    place();
    for (auto [ac, frame] : {std::pair{0, 0}, {9, 0}, {10, 1}, {19, 1}}) {
        standAt(300, FLOOR_TOP, 0, 1, ac);
        step();
        EXPECT_EQ(picture(), frame) << "ac " << ac;
    }
    EXPECT_EQ(boss().animCounter, 0);
}

// The pause's draw on the frame its count reaches 30: shots by the band, each
// from its corner ahead of the body with angle facing x pi; or the run or
// the warp. The walk resumes at 60.
TEST_F(Dandy, PauseShotsByDraw) {
    struct Row {
        int r;
        int kind;  // 0: no shot
        int count, damage;
        int dx;  // corner's x from the body's, facing 0; facing 1 adds 80
        int state;
    };
    const Row rows[] = {
        {0, 10, 1, 900, -30, 2},  {19, 10, 1, 900, -30, 2}, {20, 4, 1, 675, 0, 2},  {39, 4, 1, 675, 0, 2},
        {40, 20, 3, 450, -30, 2}, {69, 20, 3, 450, -30, 2}, {70, 0, 0, 0, 0, 3},    {79, 0, 0, 0, 0, 3},
        {80, 0, 0, 0, 0, 4},      {100, 0, 0, 0, 0, 4},
    };
    place();
    for (const Row& row : rows) {
        for (int f = 0; f <= 1; ++f) {
            SCOPED_TRACE("r " + std::to_string(row.r) + " facing " + std::to_string(f));
            standAt(300, FLOOR_TOP, f, 2, 29);
            headless::scriptRand({row.r});
            made.clear();
            boss().think(player);
            EXPECT_EQ(boss().state, row.state);
            EXPECT_EQ(boss().animCounter, row.state == 2 ? 30 : 0);
            EXPECT_EQ(picture(), 0);
            ASSERT_EQ(static_cast<int>(made.size()), row.count);
            for (int i = 0; i < row.count; ++i) {
                const auto& c = made[static_cast<size_t>(i)];
                EXPECT_EQ(c.kind, row.kind);
                EXPECT_EQ(c.damage, row.damage);
                EXPECT_EQ(c.x, 300 + row.dx + 80 * f);
                EXPECT_EQ(c.y, row.count == 3 ? FLOOR_TOP - 60 - 30 * i : FLOOR_TOP);
                EXPECT_DOUBLE_EQ(c.angle, f * PI);
            }
        }
    }
    standAt(300, FLOOR_TOP, 0, 2, 58);
    boss().think(player);
    EXPECT_EQ(boss().state, 2);
    boss().think(player);
    EXPECT_EQ(boss().state, 1);
    EXPECT_EQ(boss().animCounter, 0);
    EXPECT_EQ(draws(100), 20);
}

// The run: 10 px a frame with two pictures by its count, a trail of up to
// three, and a pause at the wall.
TEST_F(Dandy, RunsToTheWall) {
    place();
    standAt(300, FLOOR_TOP, 0, 3);
    for (int i = 1; i <= 40; ++i) {
        step();
        ASSERT_EQ(boss().state, 3);
        EXPECT_EQ(boss().x, 300 + 10 * i);
        EXPECT_EQ(picture(), (i / 10) % 2);
        EXPECT_EQ(boss().count, std::min(i / 3, 3));
    }
    step();
    EXPECT_EQ(boss().state, 2);
    EXPECT_EQ(boss().x, 700);
    EXPECT_EQ(boss().facing, 1);
}

// The warp: one frame to the far wall under sndEWarp, invisible and
// unhittable, turned round into the pause; its body box hurts there.
TEST_F(Dandy, WarpsToTheFarWall) {
    place();
    standAt(690, FLOOR_TOP, 0, 4);
    hit(5000);  // over the body before and after its 10 px to the wall
    EXPECT_EQ(boss().hp, 20000) << "no hit lands during the warp";
    EXPECT_EQ(boss().x, 700);
    EXPECT_EQ(boss().image, imgBlank);
    EXPECT_EQ(boss().state, 2);
    EXPECT_EQ(boss().facing, 1);
    EXPECT_EQ(boss().animCounter, 0);
    hit(5000);
    EXPECT_EQ(boss().hp, 15000) << "hittable again in the pause";

    // From the far side: a hit on the player standing at the wall.
    standAt(60, FLOOR_TOP, 0, 4);
    player.x = 719;
    playerUnhittable = false;
    player.blinkTimer = 0;
    const int before = arena->damageTaken;
    size_t warps = 0;
    for (const auto& s : headless::soundLog()) warps += s.handle == sndEWarp ? 1 : 0;
    step();
    EXPECT_EQ(boss().x, 700);
    EXPECT_EQ(arena->damageTaken, before + 450);
    size_t after = 0;
    for (const auto& s : headless::soundLog()) after += s.handle == sndEWarp ? 1 : 0;
    EXPECT_EQ(after, warps + 1);
}

}  // namespace
