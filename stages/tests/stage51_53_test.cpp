// Stages 51-53: the curse in its ring, the obstacle course, the first fight
// with Mari; kills through the real hit path, rewards booked on the field map.
#include <gtest/gtest.h>

#include <vector>

#include "stages/stage51.h"
#include "stages/tests/late_play.h"

namespace {

class Stage5153 : public LatePlayTest {};

// The spiked block goes once around the ring clockwise, turning only at the
// walls: it passes up the left side through both platforms to the top wall.
// The platforms and the block take no hit; the opening word ran once.
TEST_F(Stage5153, CurseRingSpikeCirclesThroughThePlatforms) {
    start(51);
    stage51& s = stageAs<stage51>();
    hari8& spike = s.spikePool[0];
    EXPECT_EQ(alive(s.stepPool), 4);
    EXPECT_EQ(alive(s.cursePool), 1);
    EXPECT_EQ(s.cursePool[0].x, 200);
    EXPECT_EQ(s.cursePool[0].y, 200);
    struct Turn {
        int aiA, x, y;
    };
    // Placed at (50, 50), it has made its first step in the opening update.
    EXPECT_EQ(spike.x, 53);
    std::vector<Turn> turns = {{spike.aiA, 50, 50}};
    for (int i = 0; i < 700 && turns.size() < 5; ++i) {
        shield();
        step();
        if (spike.aiA != turns.back().aiA) turns.push_back({spike.aiA, spike.x, spike.y});
    }
    ASSERT_EQ(turns.size(), 5u);
    const Turn expected[] = {{0, 50, 50}, {1, 500, 50}, {2, 500, 450}, {3, 50, 450}, {0, 50, 50}};
    for (size_t i = 0; i < turns.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(turns[i].aiA, expected[i].aiA);
        // Each turn comes within one 3-px step of the corner.
        EXPECT_NEAR(turns[i].x, expected[i].x, 2);
        EXPECT_NEAR(turns[i].y, expected[i].y, 2);
    }

    for (ENEMY* e : std::initializer_list<ENEMY*>{&s.stepPool[0], &s.stepPool[3], &spike}) {
        shield();
        hit(*e, 99999);
    }
    EXPECT_EQ(s.killCount, 0);
    EXPECT_EQ(alive(s.stepPool), 4);
    EXPECT_EQ(spike.alive, 1);
    EXPECT_EQ(s.clearState, 0);
    EXPECT_EQ(talks.size(), 1u) << "the opening word runs once";
}

// The curse's fall clears in the next update, great only without damage;
// the base slots pay a star each.
TEST_F(Stage5153, CurseFallClearsNextUpdateAndBooksBaseStars) {
    for (const bool hurt : {false, true}) {
        SCOPED_TRACE(hurt ? "hurt" : "unhurt");
        talks.clear();
        player.cellState[51] = CELL_OPEN;
        start(51);
        stage51& s = stageAs<stage51>();
        noroi& curse = s.cursePool[0];
        stepsShielded(3);
        ASSERT_EQ(talks.size(), 1u);
        EXPECT_EQ(talks[0].pages, 1);
        if (hurt) {
            player.blinkTimer = 0;
            player.hp = player.maxHp;
            hitPlayer(curse, 1);
            ASSERT_GT(s.damageTaken, 0);
        }
        shield();
        hit(curse, 99999);
        EXPECT_EQ(s.killCount, 1);
        EXPECT_EQ(s.clearState, 0);
        shield();
        step();
        EXPECT_EQ(s.clearState, 1);
        EXPECT_EQ(s.greatAchieved, hurt ? 0 : 1);
        EXPECT_EQ(music(), 13) << "no music change";
        ASSERT_TRUE(stepUntil([&] { return stage().clearState == 2; }));
        EXPECT_EQ(talks.size(), 1u) << "no closing talk";

        const int stars = player.stars;
        talks.clear();
        book(51);
        EXPECT_EQ(player.stars, stars + (hurt ? 1 : 2));
        ASSERT_FALSE(talks.empty());
        EXPECT_EQ(talks[0].firstLine, "クリア得点");
        EXPECT_EQ(player.cellState[51], hurt ? CELL_CLEARED : CELL_GREAT);
    }
    EXPECT_FALSE(ranAway());
}

}  // namespace
