// Stages 51-53: the curse in its ring, the obstacle course, the first fight
// with Mari; kills through the real hit path, rewards booked on the field map.
#include <gtest/gtest.h>

#include <vector>

#include "stages/stage51.h"
#include "stages/stage52.h"
#include "stages/stage53.h"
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

// The course's placements: the circling spikes start along their loops and
// the cannons count to their first shots as the table sets them; nothing
// the player hits is killed.
TEST_F(Stage5153, CourseSetsItsSpikesAndCannonsAndNothingDies) {
    start(52);
    stage52& s = stageAs<stage52>();
    EXPECT_EQ(alive(s.stepPool), 29);
    EXPECT_EQ(alive(s.hari8Pool), 9);
    EXPECT_EQ(alive(s.canonPool), 10);
    EXPECT_EQ(alive(s.step4Pool), 3);
    EXPECT_EQ(s.enemies[79], &s.hariPool[79]);
    const int starts[] = {0, 0, 1, 2, 3, 0, 1, 2, 3};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(s.hari8Pool[static_cast<size_t>(i)].aiA, starts[i]) << i;
    struct Rhythm {
        int a, b, facing;
    };
    const Rhythm rhythms[] = {{0, 100, 0},   {50, 150, 0},  {100, 300, 1}, {100, 300, 1}, {100, 300, 1},
                              {100, 300, 1}, {0, 200, 1},   {0, 200, 1},   {0, 200, 1},   {0, 200, 1}};
    for (int i = 0; i < 10; ++i) {
        const canon1& c = s.canonPool[static_cast<size_t>(i)];
        EXPECT_EQ(c.aiA, rhythms[i].a) << i;
        EXPECT_EQ(c.aiB, rhythms[i].b) << i;
        EXPECT_EQ(c.facing, rhythms[i].facing) << i;
    }
    EXPECT_EQ(s.goalPool[0].x, 250);
    EXPECT_EQ(s.goalPool[0].y, 0);

    for (ENEMY* e : std::initializer_list<ENEMY*>{&s.hariPool[0], &s.hari7Pool[0], &s.hari8Pool[0], &s.hari9Pool[0],
                                                  &s.stepPool[0], &s.step4Pool[0], &s.canonPool[0], &s.goalPool[0]}) {
        shield();
        hit(*e, 99999);
        EXPECT_EQ(e->alive, 1);
    }
    EXPECT_EQ(s.killCount, 0);
    EXPECT_EQ(s.clearState, 0);
}

// The goal on the chimney's cap, over the marker.
TEST_F(Stage5153, CourseGoalTouchAndBaseStars) {
    touchGoalAndBook<stage52>(52, [](stage52& s) -> ENEMY& { return s.canonPool[0]; }, 250, 50);
}

// Mari's field is silent until the opening talk of update 7 closes and the
// fight's music starts. Her fall sets the clear, great only without damage
// (even damage taken in the first six updates counts), then runs the closing
// talk once; the clear teaches the slash and pays no star, the great two.
TEST_F(Stage5153, MariFightTalksFlagsBeforeTheOutroAndBooking) {
    for (const bool hurt : {false, true}) {
        SCOPED_TRACE(hurt ? "hurt early" : "unhurt");
        talks.clear();
        player.skills[SKILL_SLASH] = 0;
        player.cellState[53] = CELL_OPEN;
        start(53);
        stage53& s = stageAs<stage53>();
        mari1& mari = s.mariPool[0];
        EXPECT_EQ(mari.alive, 1);
        EXPECT_EQ(s.mariPool[1].alive, 0);
        EXPECT_NEAR(mari.x, 600, 10) << "placed at the right end, one update ago";
        int update = 1;
        if (hurt) {
            player.blinkTimer = 0;
            hitPlayer(mari, 1);
            ++update;
            ASSERT_GT(s.damageTaken, 0);
        }
        while (update < 6) {
            shield();
            step();
            ++update;
        }
        EXPECT_TRUE(talks.empty());
        EXPECT_FALSE(headless::musicPlaying()) << "silent before the talk";
        shield();
        step();  // update 7
        ASSERT_EQ(talks.size(), 1u);
        EXPECT_EQ(talks[0].pages, 9);
        EXPECT_EQ(music(), 1);

        // What the flags read when the closing talk opens.
        int clearAtOutro = -1, greatAtOutro = -1;
        auto logTalk = Messenger::watch;
        Messenger::watch = [&](const Messenger& box) {
            logTalk(box);
            if (&box == &s.outroMessenger) {
                clearAtOutro = s.clearState;
                greatAtOutro = s.greatAchieved;
            }
        };
        kill(mari);
        EXPECT_EQ(s.killCount, 1);
        EXPECT_EQ(s.clearState, 0);
        shield();
        step();
        Messenger::watch = logTalk;
        ASSERT_EQ(talks.size(), 2u);
        EXPECT_EQ(talks[1].box, &s.outroMessenger);
        EXPECT_EQ(talks[1].pages, 2);
        EXPECT_EQ(clearAtOutro, 1);
        EXPECT_EQ(greatAtOutro, hurt ? 0 : 1);
        EXPECT_EQ(s.greatAchieved, hurt ? 0 : 1);
        ASSERT_TRUE(stepUntil([&] { return stage().clearState == 2; }));
        EXPECT_EQ(talks.size(), 2u) << "the closing talk runs once";

        const int stars = player.stars;
        talks.clear();
        book(53);
        EXPECT_EQ(player.skills[SKILL_SLASH], 1);
        ASSERT_GE(talks.size(), 1u);
        EXPECT_EQ(talks[0].firstLine, "スキル「スラッシュ」を会得した！");
        if (hurt) {
            EXPECT_EQ(talks.size(), 1u);
            EXPECT_EQ(player.stars, stars);
            EXPECT_EQ(player.cellState[53], CELL_CLEARED);
        } else {
            ASSERT_EQ(talks.size(), 2u);
            EXPECT_EQ(talks[1].firstLine, "グレート得点！");
            EXPECT_EQ(s.rewardMessenger.pages[0][1], "☆×2をゲット！");
            EXPECT_EQ(player.stars, stars + 2);
            EXPECT_EQ(player.cellState[53], CELL_GREAT);
        }
    }
    EXPECT_FALSE(ranAway());
}

}  // namespace
