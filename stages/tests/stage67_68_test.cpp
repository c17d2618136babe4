// Stage 67, Mari's third duel through her sword dance, and stage 68, the
// teacher against Death; hits through the real hit path, rewards booked on
// the field map.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/frame_counter.h"
#include "engine/resources.h"
#include "stages/kit.h"
#include "stages/stage67.h"
#include "stages/stage68.h"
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

// ---- Stage 68 ---------------------------------------------------------------------

// Death hovers at its place over the invisible floor: 14 platforms, every
// one the list could hold drawn blank, solid at y 425 and never hit.
TEST_F(Stage6768, Stage68DeathOverAnInvisibleFloor) {
    start(68);
    stage68& s = stageAs<stage68>();
    EXPECT_EQ(s.backgroundNumber, 13);
    EXPECT_EQ(s.unitCount, 15);
    EXPECT_EQ(s.deathPool[0].alive, 1);
    EXPECT_EQ(s.deathPool[0].maxHp, 5000);
    EXPECT_EQ(alive(s.deathPool), 1);
    EXPECT_EQ(alive(s.stepPool), 14);
    for (size_t i = 0; i < s.stepPool.size(); ++i) EXPECT_EQ(s.stepPool[i].aiA, 1) << i;
    for (size_t i = 0; i < 14; ++i) {
        EXPECT_EQ(s.stepPool[i].x, 50 * static_cast<int>(i)) << i;
        EXPECT_EQ(s.stepPool[i].y, 425) << i;
        EXPECT_EQ(s.stepPool[i].image, imgBlank) << i;
    }
    shield();
    ASSERT_TRUE(stepUntil([&] { shield(); return player.state == STATE_GROUNDED; }, 120));
    EXPECT_EQ(player.y + player.height, 425);
    hit(s.stepPool[3], 99999, ATTR_STRIKE);
    EXPECT_EQ(s.stepPool[3].alive, 1);
    EXPECT_EQ(s.killCount, 0);
}

// The background's rule, one update at a time: the frame the script sees,
// Death's hp, the style before and after.
TEST_F(Stage6768, Stage68BackgroundFollowsDeathOnScrollPeriods) {
    struct Row {
        int frame, hp, before, after;
    };
    const Row rows[] = {
        {960, 2499, 13, 14},  {960, 2500, 13, 13},  {961, 2499, 13, 13}, {1439, 1, 13, 13},
        {1440, 4999, 14, 15}, {1440, 10, 14, 15},   {1441, 10, 14, 14},  {480, 10, 15, 15},
        {0, 2499, 13, 14},
    };
    start(68);
    stage68& s = stageAs<stage68>();
    stepsShielded(3);
    ASSERT_TRUE(kit::done(s.introMessenger));
    death& boss = s.deathPool[0];
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.frame) + " hp " + std::to_string(r.hp));
        s.backgroundNumber = r.before;
        boss.hp = r.hp;
        frameCounter = r.frame == 0 ? GAME_COUNTER_WRAP : r.frame - 1;
        shield();
        step();
        EXPECT_EQ(frameCounter, r.frame);
        EXPECT_EQ(s.backgroundNumber, r.after);
    }
}

// Played through: Death brought below half by a hit, the scroll gives way
// on the next multiple of 480 and the still picture follows 480 frames
// later; then the kill, the closing talk on the next update before the
// clear, and the booking's stars.
TEST_F(Stage6768, Stage68BackgroundThenFallClosingTalkAndStars) {
    struct Row {
        const char* name;
        bool hurt;
    };
    for (const Row& r : {Row{"unhurt", false}, Row{"hurt once", true}}) {
        SCOPED_TRACE(r.name);
        talks.clear();
        player.cellState[68] = CELL_OPEN;
        start(68);
        stage68& s = stageAs<stage68>();
        death& boss = s.deathPool[0];
        EXPECT_FALSE(headless::musicPlaying()) << "no music before the talk";
        stepsShielded(2);
        ASSERT_EQ(talks.size(), 1u);
        EXPECT_EQ(talks[0].box, &s.introMessenger);
        EXPECT_EQ(talks[0].pages, 2);
        EXPECT_EQ(music(), 20);
        EXPECT_EQ(s.bgmNumber, 20);

        shield();
        hit(boss, 2501, ATTR_STRIKE);
        ASSERT_EQ(boss.hp, 2499);
        ASSERT_TRUE(stepUntil([&] { shield(); return s.backgroundNumber != 13; }, 480));
        EXPECT_EQ(s.backgroundNumber, 14);
        EXPECT_EQ(frameCounter % 480, 0);
        const int slideStart = frameCounter;
        ASSERT_TRUE(stepUntil([&] { shield(); return s.backgroundNumber != 14; }, 600));
        EXPECT_EQ(s.backgroundNumber, 15);
        EXPECT_EQ(frameCounter - slideStart, 480);

        if (r.hurt) {
            player.blinkTimer = 0;
            hitPlayer(boss, 1);
            ASSERT_GT(s.damageTaken, 0);
        }
        int clearAtOutro = -1;
        const auto watch = Messenger::watch;
        Messenger::watch = [&](const Messenger& box) {
            if (&box == &s.outroMessenger) clearAtOutro = s.clearState;
            watch(box);
        };
        kill(boss);
        EXPECT_EQ(s.killCount, 1);
        EXPECT_EQ(s.clearState, 0);
        EXPECT_EQ(talks.size(), 1u);
        shield();
        step();
        ASSERT_EQ(talks.size(), 2u);
        EXPECT_EQ(talks[1].box, &s.outroMessenger);
        EXPECT_EQ(clearAtOutro, 0) << "the closing talk comes before the clear";
        Messenger::watch = watch;
        EXPECT_EQ(s.clearState, 1);
        EXPECT_EQ(s.greatAchieved, r.hurt ? 0 : 1);
        EXPECT_EQ(boss.alive, 1) << "the clear does not wait for Death's fall to end";
        EXPECT_EQ(s.backgroundNumber, 15);
        ASSERT_TRUE(stepUntil([&] { return stage().clearState == 2; }));

        const int stars = player.stars;
        const std::vector<std::string> lines = bookedLines(68);
        std::vector<std::string> expected = {"☆×5をゲット！"};
        if (!r.hurt) {
            expected.push_back("グレート得点！");
            expected.push_back("☆×5をゲット！");
        }
        EXPECT_EQ(lines, expected);
        EXPECT_EQ(player.stars, stars + (r.hurt ? 5 : 10));
    }
    EXPECT_FALSE(ranAway());
}

}  // namespace
