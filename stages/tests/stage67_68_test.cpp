// Stage 67, Mari's third duel through her sword dance, and stage 68, the
// teacher against Death; hits through the real hit path, rewards booked on
// the field map.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stages/kit.h"
#include "stages/stage67.h"
#include "stages/tests/late_play.h"

namespace {

constexpr int SKILL_MP_UP4 = SKILL_MP_UP + 3;
constexpr int DARKEST = 200;

class Stage6768 : public LatePlayTest {
protected:
    // The lines of every reward box the booking shows, in order (the boxes
    // share one Messenger, so they are read as each one opens).
    std::vector<std::string> bookedLines(int cell) {
        std::vector<std::string> lines;
        const auto watch = Messenger::watch;
        Messenger::watch = [&](const Messenger& box) {
            for (int page = 0; page < box.pageCount; ++page)
                for (const std::string& line : box.pages[page])
                    if (!line.empty()) lines.push_back(line);
            watch(box);
        };
        book(cell);
        Messenger::watch = watch;
        return lines;
    }
};

// ---- Stage 67 ---------------------------------------------------------------------

// A hit that takes her from 1500 far below 0 counts a kill, yet the dance's
// gate keeps her fighting: the warning runs once on the update after she
// starts dancing, the music stops with the battle's number kept, the screen
// darkens fully and stays so. She drains herself away unhittable; the clear
// comes on the first update after she has left play, the closing talk after
// the clear and the great are set. Damage taken in the dance loses the great.
TEST_F(Stage6768, Stage67SwordDanceWarningDarknessThenClear) {
    struct Row {
        const char* name;
        bool hurtInDance;
    };
    for (const Row& r : {Row{"unhurt", false}, Row{"hurt in the dance", true}}) {
        SCOPED_TRACE(r.name);
        talks.clear();
        player.skills[SKILL_MP_UP4] = 0;
        player.cellState[67] = CELL_OPEN;
        start(67);
        stage67& s = stageAs<stage67>();
        mari3& mari = s.mariPool[0];
        EXPECT_NEAR(mari.x, 600, 10);  // placed at 600, walking since
        EXPECT_EQ(mari.facing, 0);
        EXPECT_FALSE(headless::musicPlaying()) << "no music before the talk";
        stepsShielded(6);
        ASSERT_EQ(talks.size(), 1u);
        EXPECT_EQ(talks[0].box, &s.introMessenger);
        EXPECT_EQ(music(), 1);
        EXPECT_EQ(s.bgmNumber, 1);

        shield();
        hit(mari, 99999);
        EXPECT_EQ(s.killCount, 1);
        EXPECT_LE(mari.hp, 0);
        shield();
        step();  // her gate: the dance, hp clamped
        ASSERT_EQ(mari.state, STATE_SWORD_DANCE);
        EXPECT_EQ(mari.hp, 180);
        EXPECT_EQ(talks.size(), 1u);
        EXPECT_TRUE(headless::musicPlaying());

        shield();
        step();
        ASSERT_EQ(talks.size(), 2u);
        EXPECT_EQ(talks[1].box, &s.warningMessenger);
        EXPECT_EQ(talks[1].pages, 3);
        EXPECT_EQ(s.warningMessenger.active, 0);
        EXPECT_FALSE(headless::musicPlaying());
        EXPECT_EQ(headless::musicLog().back().rfind("play", 0), std::string::npos);
        EXPECT_EQ(s.bgmNumber, 1);
        EXPECT_EQ(s.darkenRequest, 1);

        if (r.hurtInDance) {
            player.blinkTimer = 0;
            hitPlayer(mari, 1);
            ASSERT_GT(s.damageTaken, 0);
        }
        // The closing talk is read as it opens.
        int clearAtOutro = -1, greatAtOutro = -1;
        const auto watch = Messenger::watch;
        Messenger::watch = [&](const Messenger& box) {
            if (&box == &s.outroMessenger) {
                clearAtOutro = s.clearState;
                greatAtOutro = s.greatAchieved;
            }
            watch(box);
        };
        int frames = 0;
        bool darkened = false, darkHeld = true;
        while (mari.alive == 1 && frames < 3000) {
            EXPECT_EQ(s.clearState, 0) << "frame " << frames;
            shield();
            step();
            ++frames;
            darkened = darkened || s.darkenAlpha == DARKEST;
            if (darkened && s.darkenAlpha != DARKEST) darkHeld = false;
            if (frames % 200 == 0) hit(mari, 99999);  // nothing gets through the dance
        }
        ASSERT_EQ(mari.alive, 0);
        EXPECT_TRUE(darkened);
        EXPECT_TRUE(darkHeld);
        EXPECT_EQ(talks.size(), 2u) << "the warning runs once";
        EXPECT_EQ(s.killCount, 1);
        EXPECT_FALSE(headless::musicPlaying());
        EXPECT_EQ(s.clearState, 0);
        shield();
        step();
        EXPECT_EQ(s.clearState, 1);
        EXPECT_EQ(s.greatAchieved, r.hurtInDance ? 0 : 1);
        ASSERT_EQ(talks.size(), 3u);
        EXPECT_EQ(talks[2].box, &s.outroMessenger);
        EXPECT_EQ(talks[2].pages, 3);
        EXPECT_EQ(clearAtOutro, 1);
        EXPECT_EQ(greatAtOutro, r.hurtInDance ? 0 : 1);
        Messenger::watch = watch;
        EXPECT_FALSE(headless::musicPlaying());
        EXPECT_EQ(s.darkenAlpha, DARKEST);
        ASSERT_TRUE(stepUntil([&] { return stage().clearState == 2; }));

        const int stars = player.stars;
        const std::vector<std::string> lines = bookedLines(67);
        EXPECT_EQ(player.skills[SKILL_MP_UP4], 1);
        std::vector<std::string> expected = {"スキル「MSアップ4」を会得した！"};
        if (!r.hurtInDance) {
            expected.push_back("グレート得点！");
            expected.push_back("☆×5をゲット！");
        }
        EXPECT_EQ(lines, expected);
        EXPECT_EQ(player.stars, stars + (r.hurtInDance ? 0 : 5));
    }
    EXPECT_FALSE(ranAway());
}

// Gone from the start, she still clears nothing before the opening talk has
// run: on its update the talk runs, then the clear and the closing talk.
TEST_F(Stage6768, Stage67NoClearBeforeTheOpeningTalk) {
    start(67);
    stage67& s = stageAs<stage67>();
    s.mariPool[0].alive = 0;
    for (int update = 2; update <= 6; ++update) {
        shield();
        step();
        EXPECT_EQ(s.clearState, 0) << update;
    }
    EXPECT_TRUE(talks.empty());
    shield();
    step();
    EXPECT_EQ(s.clearState, 1);
    ASSERT_EQ(talks.size(), 2u);
    EXPECT_EQ(talks[0].box, &s.introMessenger);
    EXPECT_EQ(talks[1].box, &s.outroMessenger);
    EXPECT_EQ(s.warningMessenger.active, 1);
}

}  // namespace
