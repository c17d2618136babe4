// Stage 54, the riding course: its placements, the goal's touch with and
// without damage, a walker killed for good, and the base stars booked.
#include <gtest/gtest.h>

#include "stage/tests/stage_play.h"
#include "stages/stage54.h"

namespace {

class Stage54 : public StagePlayTest {};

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

// The touch clears in its own frame; any damage before it loses the great
// goal. The base slots pay a star each.
TEST_F(Stage54, GoalTouchAndBooking) {
    for (const bool hurt : {false, true}) {
        SCOPED_TRACE(hurt ? "hurt" : "unhurt");
        player.cellState[54] = CELL_OPEN;
        start(54);
        stage54& s = stageAs<stage54>();
        player.hp = 9999;
        if (hurt) hitPlayer(s.mimizuPool[0], 20);
        EXPECT_EQ(s.damageTaken > 0, hurt);
        player.hp = 9999;
        placePlayer(60, 800);
        step();
        ASSERT_EQ(s.clearState, 1);
        EXPECT_EQ(s.greatAchieved, hurt ? 0 : 1);
        const int stars = player.stars;
        talks.clear();
        book(54);
        EXPECT_EQ(player.stars, stars + (hurt ? 1 : 2));
        ASSERT_FALSE(talks.empty());
        EXPECT_EQ(talks.front().firstLine, "クリア得点");
    }
    EXPECT_FALSE(ranAway());
}

}  // namespace
