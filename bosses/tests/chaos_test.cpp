// chaos, the ten-hit-point walker, in the boss rig: its walk between the
// walls, its rates and its death.
#include <gtest/gtest.h>

#include <string>

#include "bosses/chaos.h"
#include "bosses/tests/boss_rig.h"
#include "bosses/tests/unplaced_marks.h"
#include "engine/resources.h"

namespace {

constexpr int FLOOR_TOP = ARENA_FLOOR_Y - 50;

class Chaos : public BossRig<chaos> {
protected:
    unplaced::Marks marks;
};

// 1 px a frame, C0 and C1 ten frames each; at the right wall it turns and
// steps left in the same frame, at the left wall it steps right on the next.
TEST_F(Chaos, WalksBetweenTheWalls) {
    place(700 - 3, FLOOR_TOP - 40, 1);
    step();  // in the air
    EXPECT_EQ(boss().image, unplaced::MARK_CHAOS + 0);
    place(700 - 3, FLOOR_TOP, 1);
    step();  // lands
    const int x0 = boss().x;
    ASSERT_EQ(boss().state, 1);
    boss().animCounter = 0;
    steps(3);
    EXPECT_EQ(boss().x, 700);
    EXPECT_EQ(boss().facing, 1);
    step();
    EXPECT_EQ(boss().facing, 0);
    EXPECT_EQ(boss().x, 699) << "turned and stepped left in one frame";
    EXPECT_EQ(x0, 697);
    EXPECT_EQ(boss().image, unplaced::MARK_CHAOS);
    steps(7);
    EXPECT_EQ(boss().image, unplaced::MARK_CHAOS + 1);

    boss().x = 51;
    step();
    EXPECT_EQ(boss().x, 50);
    step();
    EXPECT_EQ(boss().facing, 1);
    EXPECT_EQ(boss().x, 50) << "turned only";
    step();
    EXPECT_EQ(boss().x, 51);
}

// Ten hit points, weak to light and resisting dark: one hit of 10 kills,
// 7 of light does too (half again, rounded up: 11), 10 of dark leaves 5.
TEST_F(Chaos, RatesAndOneHitKills) {
    struct Row {
        int attribute, damage, hpAfter;
    };
    const Row rows[] = {{ATTR_SLASH, 10, 0}, {ATTR_SLASH, 9, 1}, {ATTR_LIGHT, 7, 0}, {ATTR_DARK, 10, 5}, {ATTR_DARK, 19, 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.attribute) + " " + std::to_string(row.damage));
        place(300, FLOOR_TOP, 1);
        step();
        hit(row.damage, row.attribute);
        EXPECT_EQ(boss().hp, row.hpAfter);
        EXPECT_EQ(kills(), row.hpAfter < 1 ? 1 : 0);
    }
}

// Killed: the body box stops hurting at t 0, C2 to C4 by five frames, then
// blinking out, gone at t 30, one kill.
TEST_F(Chaos, DyingPicturesAndTheFrameItGoes) {
    place(300, FLOOR_TOP, 1);
    steps(5);
    hit(10);
    ASSERT_EQ(kills(), 1);
    for (int t = 0; t < 30; ++t) {
        step();
        ASSERT_EQ(boss().alive, 1);
        ASSERT_EQ(boss().state, STATE_DYING);
        if (t == 0) {
            EXPECT_EQ(boss().shots[0].hitActive, 0.0);
        }
        const int want = t <= 14 ? unplaced::MARK_CHAOS + 2 + t / 5 : t % 2 == 1 ? imgBlank : unplaced::MARK_CHAOS + 4;
        EXPECT_EQ(boss().image, want) << "t " << t;
    }
    step();
    EXPECT_EQ(boss().alive, 0);
    EXPECT_EQ(kills(), 1);
}

}  // namespace
