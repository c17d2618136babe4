// The boss arenas of stages 45, 47, 48, 55 and 56: the bomb thrower, the
// giant, the mage lieutenants and the spinning general, started by id:
// placements, the kill that clears in the next update with the closing talks
// run once, the teacher on the invisible floors, and what the map books.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "stage/tests/stage_play.h"
#include "stages/stage45.h"
#include "stages/stage47.h"
#include "stages/stage48.h"
#include "stages/stage55.h"
#include "stages/stage56.h"

namespace {

// Fixture over StagePlayTest adding a hp-kept stepping loop and a per-messenger talk count for the
// boss arenas below.
class Stage4548 : public StagePlayTest {
protected:
    // Resets hp to 9999 before every update, so the player survives long runs of steps and only
    // the stage's own rules decide how a test ends.
    void stepsKept(int n) {
        for (int i = 0; i < n; ++i) {
            player.hp = 9999;
            step();
        }
    }
    // Matches talk runs by the messenger's address rather than its contents, so only runs of that
    // very box are counted.
    static int talksOf(const std::vector<TalkRun>& runs, const Messenger& box) {
        return static_cast<int>(std::count_if(runs.begin(), runs.end(), [&](const TalkRun& t) { return t.box == &box; }));
    }
};

TEST_F(Stage4548, Placements) {
    start(45);
    stage45& s45 = stageAs<stage45>();
    EXPECT_EQ(s45.bossPool[0].alive, 1);
    EXPECT_EQ(s45.bossPool[0].x, 600);
    EXPECT_EQ(s45.bossPool[0].facing, 1);
    EXPECT_EQ(s45.bossPool[1].alive, 0) << "beyond the unit count";
    EXPECT_EQ(s45.gateCount, 0);

    start(47);
    stage47& s47 = stageAs<stage47>();
    EXPECT_EQ(music(), 4) << "before the opening talk";
    EXPECT_EQ(s47.bossPool[0].alive, 1);
    // The tolerance allows for the boss having moved during its own first update.
    EXPECT_NEAR(s47.bossPool[0].x, 600, 5) << "placed at 600, one update of its own since";
    EXPECT_EQ(s47.bossPool[0].facing, 0);
    EXPECT_EQ(alive(s47.stepPool), 14);
    // Two rows at y 600 and 450, every third column.
    std::vector<std::pair<int, int>> steps;
    for (const auto& p : s47.stepPool)
        if (p.alive == 1) steps.emplace_back(p.x, p.y);
    std::sort(steps.begin(), steps.end());
    std::vector<std::pair<int, int>> expected;
    // Seven columns (0, 150, …, 900) times two rows make the 14 floors counted above; pushing 450
    // before 600 keeps the list in the same (x, y) order that std::sort gives.
    for (int x = 0; x <= 900; x += 150)
        for (int y : {450, 600}) expected.emplace_back(x, y);
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(s47.outroMessenger.active, 1) << "left as filled";
    EXPECT_EQ(s47.outroMessenger.x, 900);
    EXPECT_EQ(s47.outroMessenger.y, 750);

    // Every member the list can reach is invisible before the first draw,
    // the one never placed too.
    player.character = CHARACTER_SENSEI;
    start(48);
    stage48& s48 = stageAs<stage48>();
    EXPECT_EQ(s48.bgmNumber, 16);
    EXPECT_FALSE(headless::musicPlaying()) << "silent before the opening talk";
    EXPECT_NEAR(s48.bossPool[0].x, 275, 5) << "placed at 275, one update of its own since";
    EXPECT_EQ(s48.bossPool[0].y, 50);
    EXPECT_EQ(alive(s48.stepPool), 14);
    EXPECT_EQ(s48.stepPool[13].x, 650);
    for (const auto& p : s48.stepPool) {
        EXPECT_EQ(p.aiA, 1);
        EXPECT_EQ(p.aiB, 1);
    }

    player.character = CHARACTER_MARI;
    start(55);
    stage55& s55 = stageAs<stage55>();
    EXPECT_EQ(s55.bossPool[0].alive, 1);
    EXPECT_EQ(s55.bossPool[1].alive + s55.bossPool[2].alive, 0) << "only the first is placed";
    // The enemy list points into the pool even at a slot that was never placed.
    EXPECT_EQ(s55.enemies[2], &s55.bossPool[2]);
    EXPECT_FALSE(headless::musicPlaying()) << "silent before the opening talk";

    player.character = CHARACTER_SENSEI;
    start(56);
    stage56& s56 = stageAs<stage56>();
    EXPECT_EQ(s56.bossPool[0].alive, 1);
    EXPECT_EQ(alive(s56.stepPool), 14);
    EXPECT_EQ(s56.stepPool[13].x, 650) << "wholly right of the room";
    for (const auto& p : s56.stepPool) EXPECT_EQ(p.aiA, 1);
    EXPECT_FALSE(headless::musicPlaying());
}

// The teacher flies down onto the invisible floor; the map's edges are the
// room's walls.
TEST_F(Stage4548, TeacherOnTheInvisibleFloors) {
    struct Case {
        int id, width;
    };
    // The second field is the room width, the right wall the player is driven into.
    for (const Case c : {Case{48, 640}, Case{56, 650}}) {
        SCOPED_TRACE(c.id);
        player.character = CHARACTER_SENSEI;
        start(c.id);
        // With alive set to 0 the boss neither strikes nor blocks the player during the walk.
        stage().enemies[0]->alive = 0;  // the boss out of the way
        hold(PAD_DOWN);
        stepsKept(200);
        EXPECT_EQ(player.y, 425 - 30);
        hold(PAD_LEFT);
        stepsKept(200);
        EXPECT_EQ(player.x, 0);
        hold(PAD_RIGHT);
        stepsKept(300);
        // x is the player's left edge, so against the right wall it stops at width minus its own
        // width; for stage 48 that is 640 - player.width.
        EXPECT_EQ(player.x, c.width - player.width);
        EXPECT_EQ(player.y, 425 - 30);
        hold(0);
    }
    EXPECT_FALSE(ranAway());
}

// The boss's kill clears in the next update, its closing talk first and
// once; a hit before the opening talk costs the great goal. Booking pays
// each stage's slots, the clear first.
TEST_F(Stage4548, KillClearsInTheNextUpdateAndBooks) {
    // One row per stage: who plays, which skill the booking must teach, the first lines and star
    // gains with and without damage, and accessors for the boss and its closing messenger.
    struct Case {
        int id;
        int character;
        int skill;  // -1: none
        std::vector<std::string> unhurtLines, hurtLines;
        int unhurtStars, hurtStars;
        // A lambda rather than a stored pointer, since each start builds a new stage and stageAs
        // must be called after it; std::ref lets the lambda's return convert to ENEMY&.
        std::function<ENEMY&()> boss;
        // Returns nullptr for stage 45, whose closing talk is not checked.
        std::function<const Messenger*()> outro;
    };
    const Case cases[] = {
        {45, CHARACTER_DEER, -1, {"クリア得点", "グレート得点！"}, {"クリア得点"}, 2, 1,
         [] { return std::ref<ENEMY>(stageAs<stage45>().bossPool[0]); }, [] { return nullptr; }},
        {47, CHARACTER_DEER, SKILL_ECONOMY, {"スキル「エコノミー」を会得した！", "グレート得点！"},
         {"スキル「エコノミー」を会得した！"}, 4, 0,
         [] { return std::ref<ENEMY>(stageAs<stage47>().bossPool[0]); },
         [] { return &stageAs<stage47>().outroMessenger; }},
        {48, CHARACTER_SENSEI, -1, {"☆×4をゲット！", "グレート得点！"}, {"☆×4をゲット！"}, 8, 4,
         [] { return std::ref<ENEMY>(stageAs<stage48>().bossPool[0]); },
         [] { return &stageAs<stage48>().outroMessenger; }},
        {55, CHARACTER_MARI, SKILL_DIVE, {"スキル「急降下」を会得した！", "グレート得点！"},
         {"スキル「急降下」を会得した！"}, 5, 0,
         [] { return std::ref<ENEMY>(stageAs<stage55>().bossPool[0]); },
         [] { return &stageAs<stage55>().outroMessenger; }},
        {56, CHARACTER_SENSEI, SKILL_HP_UP + 4, {"スキル「HPアップ5」を会得した！", "グレート得点！"},
         {"スキル「HPアップ5」を会得した！"}, 5, 0,
         [] { return std::ref<ENEMY>(stageAs<stage56>().bossPool[0]); },
         [] { return &stageAs<stage56>().outroMessenger; }},
    };
    for (const Case& c : cases) {
        for (const bool hurt : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.id << (hurt ? " hurt" : " unhurt"));
            // Each pass resets the cell, the taught skill and the talk log, so booking starts from
            // the same state and the skill check near the end proves the booking itself set it.
            player.cellState[c.id] = CELL_OPEN;
            if (c.skill >= 0) player.skills[static_cast<size_t>(c.skill)] = 0;
            player.character = c.character;
            talks.clear();
            start(c.id);
            if (hurt) {
                player.hp = 9999;
                // The hit comes right after start, before any talk, and still costs the great
                // goal.
                hitPlayer(c.boss(), 20);
                ASSERT_GT(stage().damageTaken, 0);
                EXPECT_TRUE(talks.empty()) << "hit before the opening talk";
            }
            // Ten kept updates are enough for the opening talk to have run, so exactly one talk is
            // logged before the kill.
            stepsKept(10);
            ASSERT_EQ(talks.size(), 1u) << "the opening talk";
            player.hp = 9999;
            hit(c.boss(), 99999);
            EXPECT_EQ(stage().killCount, 1);
            // The kill alone does not clear; the clear is set by the following update.
            EXPECT_EQ(stage().clearState, 0);
            player.hp = 9999;
            step();
            EXPECT_EQ(stage().clearState, 1) << "the next update";
            EXPECT_EQ(stage().greatAchieved, hurt ? 0 : 1);
            // The boss is still in its defeat, alive stays 1, when the clear is already set.
            EXPECT_EQ(c.boss().alive, 1) << "the clear does not wait for the dying";
            const Messenger* outro = c.outro();
            if (outro != nullptr) {
                EXPECT_EQ(talksOf(talks, *outro), 1);
                // The closing talk is the last run logged when clearState reads 1, so it ran in
                // the same update that set the clear.
                EXPECT_EQ(talks.back().box, outro) << "the closing talk runs before the clear";
            }
            ASSERT_TRUE(stepUntil([&] { return stage().clearState == 2; }));
            if (outro != nullptr) {
                EXPECT_EQ(talksOf(talks, *outro), 1) << "once";
            }

            // Stars are read before booking so only the booked gain is measured, e.g. stage 48
            // gives 8 unhurt and 4 hurt.
            const int stars = player.stars;
            talks.clear();
            book(c.id);
            std::vector<std::string> lines;
            for (const TalkRun& t : talks) lines.push_back(t.firstLine);
            EXPECT_EQ(lines, hurt ? c.hurtLines : c.unhurtLines);
            EXPECT_EQ(player.stars, stars + (hurt ? c.hurtStars : c.unhurtStars));
            if (c.skill >= 0) {
                EXPECT_EQ(player.skills[static_cast<size_t>(c.skill)], 1);
            }
        }
    }
    EXPECT_FALSE(ranAway());
}

}  // namespace
