// Stages 61, 62 and 64: the hermit's fight with its talks, the giant in the
// same arena, and the fast crab; kills through the real hit path, rewards
// booked on the field map.
#include <gtest/gtest.h>

#include <string>

#include "stages/tests/late_play.h"
#include "stages/stage61.h"
#include "stages/stage62.h"
#include "stages/stage64.h"

namespace {

class Stage616264 : public LatePlayTest {};

// The hermit falls to hits of the attribute his phase takes; the closing talk
// and the clear come on the next update, the great judged after the talk;
// the booking pays the third weapon slot, then two stars.
TEST_F(Stage616264, HermitFallsClosingTalkThenClearAndBooking) {
    struct Row {
        const char* name;
        bool hurt;
    };
    for (const Row& r : {Row{"unhurt", false}, Row{"hurt once", true}}) {
        SCOPED_TRACE(r.name);
        talks.clear();
        player.skills[SKILL_TRIPLE_WEAPON] = 0;
        player.cellState[61] = CELL_OPEN;
        start(61);
        EXPECT_EQ(music(), 13);
        stepsShielded(6);  // the opening talk, and the fight's music with it
        ASSERT_EQ(talks.size(), 1u);
        EXPECT_EQ(talks[0].pages, 7);
        EXPECT_EQ(music(), 2);
        stage61& s = stageAs<stage61>();
        master& boss = s.masterPool[0];
        EXPECT_EQ(alive(s.stepPool), 2);
        hit(s.stepPool[0], 99999);  // platforms hold their blink: never hit
        EXPECT_EQ(s.killCount, 0);
        if (r.hurt) {
            player.blinkTimer = 0;
            hitPlayer(boss, 1);
            ASSERT_GT(s.damageTaken, 0);
        }
        // 150 a hit: the hermit passes from his shooting into his charging
        // phase, which turns strike from immune to taken and slash the other way.
        const int hits = bringDown(boss, 150);
        EXPECT_GE(hits, 7);
        EXPECT_EQ(s.killCount, 1);
        EXPECT_EQ(s.clearState, 0) << "cleared in the update of the killing hit";
        EXPECT_EQ(talks.size(), 1u);
        shield();
        step();
        ASSERT_EQ(talks.size(), 2u);
        EXPECT_EQ(talks[1].firstLine, "ぐおおっ……見事じゃ！");
        EXPECT_EQ(talks[1].pages, 2);
        EXPECT_EQ(s.clearState, 1);
        EXPECT_EQ(s.greatAchieved, r.hurt ? 0 : 1);
        EXPECT_EQ(boss.alive, 1) << "the talk comes while the hermit still plays his defeat";
        ASSERT_TRUE(stepUntil([&] { return stage().clearState == 2; }));

        const int stars = player.stars;
        talks.clear();
        book(61);
        EXPECT_EQ(player.skills[SKILL_TRIPLE_WEAPON], 1);
        ASSERT_GE(talks.size(), 1u);
        EXPECT_EQ(talks[0].firstLine, "スキル「トリプルウェポン」を会得した！");
        EXPECT_EQ(talks[0].pages, 1);
        if (r.hurt) {
            EXPECT_EQ(talks.size(), 1u);
            EXPECT_EQ(player.stars, stars);
            EXPECT_EQ(player.cellState[61], CELL_CLEARED);
        } else {
            ASSERT_EQ(talks.size(), 2u);
            EXPECT_EQ(talks[1].firstLine, "グレート得点！");
            EXPECT_EQ(s.rewardMessenger.pages[0][1], "☆×2をゲット！");
            EXPECT_EQ(player.stars, stars + 2);
            EXPECT_EQ(player.cellState[61], CELL_GREAT);
        }
    }
}

// The giant settles on the arena's floor against its right wall; slash and
// thrust leave it whole, a strike brings it down, and the clear follows on
// the next update; the base slots pay a star each.
TEST_F(Stage616264, GiantSettlesIgnoresBladesAndClearsAfterItsFall) {
    player.cellState[62] = CELL_OPEN;
    start(62);
    stage62& s = stageAs<stage62>();
    upeperobo& giant = s.giantPool[0];
    EXPECT_EQ(music(), 13);
    ASSERT_TRUE(stepUntil([&] { shield(); return giant.state == STATE_GROUNDED || giant.stateTimer > 0; }, 120));
    stepsShielded(30);
    EXPECT_EQ(giant.y + giant.height, 550);
    EXPECT_EQ(giant.x + giant.width, 600);

    for (int attribute : {ATTR_SLASH, ATTR_THRUST}) {
        shield();
        hit(giant, 99999, attribute);
        EXPECT_EQ(giant.hp, giant.maxHp) << attribute;
        stepsShielded(12);  // past the blink the hit gave
    }
    hit(s.stepPool[0], 99999, ATTR_STRIKE);  // the left step, clear of the giant
    EXPECT_EQ(s.killCount, 0);
    shield();
    hit(giant, 99999, ATTR_STRIKE);
    EXPECT_EQ(s.killCount, 1);
    EXPECT_EQ(s.clearState, 0);
    shield();
    step();
    EXPECT_EQ(s.clearState, 1);
    EXPECT_EQ(s.greatAchieved, 1);
    EXPECT_EQ(giant.alive, 1) << "the clear comes while the giant still plays its defeat";
    EXPECT_EQ(music(), 13);
    ASSERT_TRUE(stepUntil([&] { return stage().clearState == 2; }));

    const int stars = player.stars;
    talks.clear();
    book(62);
    EXPECT_EQ(player.stars, stars + 2);
    ASSERT_EQ(talks.size(), 2u);
    EXPECT_EQ(talks[0].firstLine, "クリア得点");
    EXPECT_EQ(talks[1].firstLine, "グレート得点！");
}

// The crab's clear waits for its alive to turn 0 at the end of its defeat,
// and never comes before the opening talk has run.
TEST_F(Stage616264, CrabClearsWhenItLeavesPlayNeverEarlier) {
    // Gone from the start: still no clear through update 7, the talk's;
    // the counting updates before it are all drawn.
    start(64);
    stage64& gone = stageAs<stage64>();
    gone.crabPool[0].alive = 0;
    for (int update = 2; update <= 7; ++update) {
        shield();
        step();
        EXPECT_EQ(gone.clearState, 0) << update;
        if (update <= 5) {
            EXPECT_EQ(gone.noFrameSkip, 1) << update;
        }
    }
    shield();
    step();
    EXPECT_EQ(gone.clearState, 1) << "update 8";

    talks.clear();
    player.skills[SKILL_ACCELERATE] = 0;
    player.cellState[64] = CELL_OPEN;
    start(64);
    stage64& s = stageAs<stage64>();
    speedkani& crab = s.crabPool[0];
    stepsShielded(10);
    ASSERT_EQ(talks.size(), 1u);
    bringDown(crab, 1000);
    EXPECT_EQ(s.killCount, 1);
    int frames = 0;
    while (crab.alive == 1 && frames < 300) {
        EXPECT_EQ(s.clearState, 0) << "cleared while the crab was still dying, frame " << frames;
        shield();
        step();
        ++frames;
    }
    ASSERT_EQ(crab.alive, 0);
    EXPECT_GT(frames, 1);
    EXPECT_EQ(s.clearState, 0);
    shield();
    step();
    EXPECT_EQ(s.clearState, 1);
    EXPECT_EQ(s.greatAchieved, 1);
    ASSERT_TRUE(stepUntil([&] { return stage().clearState == 2; }));

    const int stars = player.stars;
    talks.clear();
    book(64);
    EXPECT_EQ(player.skills[SKILL_ACCELERATE], 1);
    EXPECT_EQ(player.stars, stars + 5);
    ASSERT_EQ(talks.size(), 2u);
    EXPECT_EQ(talks[0].firstLine, "スキル「アクセラレート」を会得した！");
    EXPECT_EQ(talks[1].firstLine, "グレート得点！");
    EXPECT_EQ(s.rewardMessenger.pages[0][1], "☆×5をゲット！");
}

}  // namespace
