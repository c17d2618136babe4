// Stage 54, the riding course: its placements, the goal's touch with and
// without damage, a walker killed for good, and the base stars booked.
#include <gtest/gtest.h>

#include "stages/stage54.h"
#include "stages/tests/late_play.h"

namespace {

class Stage54 : public LatePlayTest {};

TEST_F(Stage54, PlacementsAndWalkersKilledForGood) {
    start(54);
    stage54& s = stageAs<stage54>();
    EXPECT_EQ(alive(s.hariPool), 73);
    EXPECT_EQ(alive(s.hari6Pool), 11);
    EXPECT_EQ(alive(s.hari7Pool), 18);
    EXPECT_EQ(alive(s.mimizuPool), 2);
    EXPECT_EQ(alive(s.stepnochiPool), 3);
    EXPECT_EQ(alive(s.goalPool), 1);
    EXPECT_EQ(s.enemies[139], &s.stepnochiPool[139]) << "32 list slots stay free";
    // The moving spikes: facing 1 sets off down, facing 0 up.
    EXPECT_GT(s.hari6Pool[0].y, 300);
    EXPECT_LT(s.hari6Pool[1].y, 400);
    EXPECT_EQ(s.hari7Pool[17].x, 250);
    EXPECT_EQ(s.hari7Pool[17].y, 800);
    EXPECT_EQ(s.goalPool[0].x, 50);
    EXPECT_EQ(s.goalPool[0].y, 750);

    // A walker killed by the player is never placed again.
    player.hp = 9999;
    hit(s.stepnochiPool[1], 99999);
    EXPECT_EQ(s.killCount, 1);
    for (int i = 0; i < 60; ++i) {
        player.hp = 9999;
        step();
    }
    EXPECT_EQ(s.stepnochiPool[1].alive, 0);
    EXPECT_EQ(alive(s.stepnochiPool), 2);
    EXPECT_EQ(s.spawnCount, 108);
    EXPECT_EQ(s.clearState, 0) << "kills decide nothing";
}

TEST_F(Stage54, GoalTouchAndBooking) {
    touchGoalAndBook<stage54>(54, [](stage54& s) -> ENEMY& { return s.mimizuPool[0]; }, 60, 800);
}

}  // namespace
