// Stages 30 and 31: the spiked halls with a boss above the shelf, started by
// id and played frame by frame; kills through the real hit path.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "stage/tests/stage_play.h"
#include "stages/stage30.h"
#include "stages/stage31.h"

namespace {

// What the two halls differ in, reached through the built stage.
struct Hall {
    int id;
    std::function<ENEMY&()> boss;   // member 0 of the boss pool
    std::function<ENEMY&()> minor;  // a shooter or ball that need not die
    int skill;
    const char* rewardLine;
};

class Stage3031 : public StagePlayTest {
protected:
    static Hall hall30() {
        return {30, [] { return std::ref<ENEMY>(stageAs<stage30>().laly2Pool[0]); },
                [] { return std::ref<ENEMY>(stageAs<stage30>().lalyPool[0]); }, SKILL_BACK_CANCEL,
                "スキル「バックキャンセル」を会得した！"};
    }
    static Hall hall31() {
        return {31, [] { return std::ref<ENEMY>(stageAs<stage31>().akusan3Pool[0]); },
                [] { return std::ref<ENEMY>(stageAs<stage31>().akusanPool[0]); }, SKILL_LOW_JUMP,
                "スキル「ロージャンプ」を会得した！"};
    }
    // Keeps the player out of everyone's way on the landing block.
    void park() { placePlayer(0, 800); }

    // Brings the boss down with one hit and steps until its alive turns 0;
    // the clear must come on that very update, not before.
    void fellTheBoss(const Hall& h) {
        ENEMY& boss = h.boss();
        const int kills = stage().killCount;
        hit(boss, 99999);
        ASSERT_LE(boss.hp, 0);
        EXPECT_EQ(stage().killCount, kills + 1) << "the kill counts on the hit";
        int frames = 0;
        while (boss.alive == 1 && frames < 600) {
            EXPECT_EQ(stage().clearState, 0) << "cleared while the boss was still dying";
            park();
            step();
            ++frames;
        }
        ASSERT_EQ(boss.alive, 0);
        EXPECT_EQ(stage().clearState, 0) << "the script ran before the boss left play";
        step();
        EXPECT_EQ(stage().clearState, 1);
    }
};

TEST_F(Stage3031, BuildValuesOfBothHalls) {
    for (const Hall& h : {hall30(), hall31()}) {
        SCOPED_TRACE(h.id);
        start(h.id);
        const STAGE& s = stage();
        EXPECT_EQ(music(), 3);
        EXPECT_EQ(s.bgmNumber, 3);
        EXPECT_EQ(s.backgroundNumber, 2);
        EXPECT_EQ(s.startX, 0);
        EXPECT_EQ(s.startY, 750);
        EXPECT_EQ(s.gateCount, 0);
        EXPECT_EQ(s.unitCount, 30);
        EXPECT_EQ(h.boss().alive, 1);
        steps(120);
        EXPECT_EQ(s.spawnCount, h.id == 30 ? 29 : 28) << "the opening placement ran once";
    }
    start(30);
    stage30& thirty = stageAs<stage30>();
    EXPECT_EQ(alive(thirty.hariPool), 19);
    EXPECT_EQ(thirty.hariPool[18].x, 950);
    EXPECT_EQ(thirty.hariPool[18].y, 825);
    EXPECT_EQ(alive(thirty.lalyPool), 5);
    EXPECT_EQ(alive(thirty.stepPool), 4);
    EXPECT_EQ(thirty.stepPool[3].y, 250);
    start(31);
    stage31& one = stageAs<stage31>();
    EXPECT_EQ(alive(one.akusanPool), 3);
    EXPECT_EQ(alive(one.akusan2Pool), 1);
    EXPECT_EQ(one.akusan2Pool[0].x, 700);
    EXPECT_EQ(alive(one.akusan3Pool), 1);
}

// The boss's fall clears on the update its alive turns 0; with no damage the
// clear is great, and the booked first clear shows the skill, sets it and
// pays the base great star.
TEST_F(Stage3031, BossFallClearsGreatAndBooksTheSkill) {
    for (const Hall& h : {hall30(), hall31()}) {
        SCOPED_TRACE(h.id);
        talks.clear();
        player.skills[h.skill] = 0;
        player.cellState[h.id] = CELL_OPEN;
        start(h.id);
        park();
        fellTheBoss(h);
        EXPECT_EQ(stage().killCount, 1);
        EXPECT_EQ(stage().damageTaken, 0);
        EXPECT_EQ(stage().greatAchieved, 1);
        ASSERT_TRUE(stepUntil([&] { return stage().clearState == 2; }));

        const int stars = player.stars;
        talks.clear();
        book(h.id);
        EXPECT_EQ(player.skills[h.skill], 1);
        EXPECT_EQ(player.stars, stars + 1);
        EXPECT_EQ(player.cellState[h.id], CELL_GREAT);
        ASSERT_EQ(talks.size(), 2u);
        EXPECT_EQ(talks[0].firstLine, h.rewardLine);
        EXPECT_EQ(talks[0].pages, 1);
        EXPECT_EQ(talks[1].firstLine, "グレート得点！");
        EXPECT_FALSE(ranAway());
    }
}

// A lesser kill counts but does not clear while the boss lives; one point of
// damage before the fall loses the great goal.
TEST_F(Stage3031, LesserKillDoesNotClearAndDamageLosesTheGreat) {
    for (const Hall& h : {hall30(), hall31()}) {
        SCOPED_TRACE(h.id);
        start(h.id);
        park();
        hit(h.minor(), 99999);
        EXPECT_EQ(stage().killCount, 1);
        steps(200);
        EXPECT_EQ(h.minor().alive, 0);
        EXPECT_EQ(stage().clearState, 0);

        EXPECT_EQ(stage().damageTaken, 0);
        hitPlayer(h.boss(), 1);
        park();
        ASSERT_GT(stage().damageTaken, 0);
        ASSERT_GT(player.hp, 0);
        fellTheBoss(h);
        EXPECT_EQ(stage().killCount, 2);
        EXPECT_EQ(stage().greatAchieved, 0);
    }
}

}  // namespace
