// Stage 07, the second fight with Mari: the intro on the seventh update, the
// warning once on the update after her dance begins, silence and darkness
// from then on, and the goal only once she is gone, with the closing talk
// after the clear is set. Played from the start to the booking.
#include <gtest/gtest.h>

#include <vector>

#include "stage/tests/stage_play.h"
#include "stages/stage07.h"

namespace {

class Stage07 : public StagePlayTest {
protected:
    stage07& room() { return stageAs<stage07>(); }
    void untouchable() { player.blinkTimer = 1000000; }
    int talksOf(const Messenger& box) const {
        int n = 0;
        for (const TalkRun& t : talks) n += t.box == &box ? 1 : 0;
        return n;
    }
};

TEST_F(Stage07, MapAndPlacement) {
    start(7);
    stage07& s = room();
    EXPECT_EQ(s.bgmNumber, 16);
    EXPECT_EQ(s.backgroundNumber, 3);
    EXPECT_EQ(s.gateCount, 0);
    EXPECT_EQ(s.unitCount, 1);
    EXPECT_EQ(s.tileMap.widthPx, 650);
    EXPECT_EQ(s.tileMap.heightPx, 1000);
    for (int column = 0; column < 13; ++column) {
        EXPECT_EQ(cell(column, 8), 0) << column;
        EXPECT_EQ(cell(column, 9), 2) << column;
        EXPECT_EQ(cell(column, 19), 2) << column;
    }
    const mari2& mari = s.mariPool[0];
    EXPECT_EQ(mari.alive, 1);
    EXPECT_EQ(mari.x, 600 - 4);  // placed at 600; in the air she moves 4 px forward
    EXPECT_EQ(mari.y, 420);
    EXPECT_EQ(mari.facing, 0);
    EXPECT_EQ(s.introMessenger.active, 0);
    EXPECT_EQ(s.warningMessenger.active, 1);
    EXPECT_EQ(s.outroMessenger.active, 1);
    EXPECT_EQ(s.warningMessenger.pageCount, 3);
    EXPECT_EQ(s.outroMessenger.pageCount, 2);
    EXPECT_FALSE(headless::musicPlaying());
}

// She is gone before the intro has run: the goal waits for it, then the
// intro and the closing talk run in the same update.
TEST_F(Stage07, GoalWaitsForTheIntro) {
    start(7);
    stage07& s = room();
    untouchable();
    s.mariPool[0].alive = 0;
    std::vector<int> drawn;
    for (int update = 2; update <= 6; ++update) {
        step();
        drawn.push_back(s.noFrameSkip);
        EXPECT_EQ(s.clearState, 0) << update;
    }
    EXPECT_EQ(drawn, (std::vector<int>{1, 1, 1, 1, 0})) << "counting updates, then arming";
    EXPECT_TRUE(talks.empty());
    step();  // update 7
    ASSERT_EQ(talks.size(), 2u);
    EXPECT_EQ(talks[0].box, &s.introMessenger);
    EXPECT_EQ(talks[0].pages, 5);
    EXPECT_EQ(talks[1].box, &s.outroMessenger);
    EXPECT_EQ(s.clearState, 1);
    EXPECT_EQ(s.greatAchieved, 1);
}

// From the start through the warning to the clear and the booking, with and
// without a hit taken.
TEST_F(Stage07, PlayedThroughTheDanceToItsClear) {
    for (const bool hurt : {false, true}) {
        SCOPED_TRACE(hurt ? "hit taken" : "no damage");
        talks.clear();
        start(7);
        stage07& s = room();
        mari2& mari = s.mariPool[0];
        untouchable();
        ASSERT_TRUE(stepUntil([&] { return !talks.empty(); }, 10));
        EXPECT_EQ(talks[0].box, &s.introMessenger);
        EXPECT_EQ(music(), 1);
        EXPECT_TRUE(headless::musicPlaying());
        if (hurt) {
            player.blinkTimer = 0;
            hitPlayer(mari, 20);
            ASSERT_GT(s.damageTaken, 0);
            untouchable();
        }

        // Hits down to 140: she enters the dance on the next update, the
        // warning follows on the one after.
        ASSERT_TRUE(stepUntil([&] { return mari.blinkTimer == 0 && mari.stunTimer == 0; }, 100));
        hit(mari, mari.hp - 140);
        EXPECT_EQ(mari.hp, 140);
        EXPECT_EQ(s.killCount, 0);
        step();
        EXPECT_EQ(mari.state, STATE_SWORD_DANCE);
        EXPECT_EQ(talksOf(s.warningMessenger), 0);
        EXPECT_TRUE(headless::musicPlaying());
        step();
        EXPECT_EQ(talksOf(s.warningMessenger), 1);
        EXPECT_EQ(talks.back().pages, 3);
        EXPECT_FALSE(headless::musicPlaying());
        EXPECT_EQ(s.darkenRequest, 1);

        std::vector<int> clearAtOutro;
        const auto watch = Messenger::watch;
        Messenger::watch = [&](const Messenger& box) {
            if (&box == &s.outroMessenger) clearAtOutro.push_back(s.clearState * 10 + s.greatAchieved);
            watch(box);
        };
        bool darkHeld = true, silent = true, goalEarly = false;
        int frames = 0;
        bool darkened = false;
        while (s.clearState != 1 && frames < 3000) {
            untouchable();
            step();
            ++frames;
            darkened = darkened || s.darkenAlpha == 200;
            if (darkened && s.darkenAlpha != 200) darkHeld = false;
            if (headless::musicPlaying()) silent = false;
            if (s.clearState == 1 && mari.alive == 1) goalEarly = true;
        }
        Messenger::watch = watch;
        EXPECT_TRUE(darkened);
        EXPECT_TRUE(darkHeld);
        EXPECT_TRUE(silent);
        EXPECT_FALSE(goalEarly);
        EXPECT_EQ(mari.alive, 0);
        EXPECT_EQ(talksOf(s.warningMessenger), 1);
        EXPECT_EQ(clearAtOutro, std::vector<int>{hurt ? 10 : 11});
        EXPECT_EQ(s.killCount, 0) << "her death after the dance is no kill";

        ASSERT_TRUE(stepUntil([&] { return s.clearState == 2; }, 3000));
        EXPECT_FALSE(ranAway());
        player.skills[SKILL_MANA_DRAIN] = 0;
        player.stars = 10;
        player.cellState[7] = CELL_OPEN;
        talks.clear();
        book(7);
        EXPECT_EQ(player.skills[SKILL_MANA_DRAIN], 1);
        EXPECT_EQ(player.stars, hurt ? 10 : 13);
        ASSERT_GE(talks.size(), 1u);
        EXPECT_EQ(talks[0].firstLine, "スキル「マナドレイン」を会得した！");
    }
}

}  // namespace
