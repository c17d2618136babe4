// Stage 05, the second fight with Gorozo, started by id and played frame by
// frame: the hall, the intro on the sixth update and the music after it, the
// fight through his last phase to his death, the closing talk and the clear
// only once he is gone, and the booking.
#include <gtest/gtest.h>

#include "stage/tests/stage_play.h"
#include "stages/stage05.h"

namespace {

class Stage05 : public StagePlayTest {
protected:
    void untouchable() { player.blinkTimer = 1000000; }
    // Hits him down to 300, waits for his last phase, then kills him.
    void bringDown(gorozo2& boss) {
        hit(boss, 450);
        ASSERT_EQ(boss.hp, 300);
        ASSERT_TRUE(stepUntil([&] { return boss.state == 7 && boss.stateTimer >= 6 && boss.blinkTimer == 0; }, 600));
        EXPECT_EQ(boss.x, 300);
        EXPECT_EQ(boss.y, 300);
        hit(boss, 300);
        EXPECT_EQ(stage().killCount, 1);
    }
};

}  // namespace

TEST_F(Stage05, TheHallAndTheFirstUpdate) {
    start(5);
    stage05& s = stageAs<stage05>();
    EXPECT_EQ(s.tileMap.widthPx, 700);
    EXPECT_EQ(s.tileMap.heightPx, 1000);
    struct Cell {
        int column, row, kind;
    };
    for (const Cell& c : {Cell{0, 0, 7}, Cell{13, 3, 7}, Cell{1, 4, 0}, Cell{12, 10, 0}, Cell{0, 10, 7},
                          Cell{13, 4, 7}, Cell{6, 11, 7}, Cell{6, 12, 3}, Cell{13, 19, 3}})
        EXPECT_EQ(cell(c.column, c.row), c.kind) << c.column << "," << c.row;
    EXPECT_EQ(s.bgmNumber, 16);
    EXPECT_EQ(s.backgroundNumber, 16);
    EXPECT_EQ(s.startX, 50);
    EXPECT_EQ(s.startY, 520);
    EXPECT_EQ(s.gateCount, 0);
    EXPECT_EQ(s.unitCount, 3);
    EXPECT_EQ(s.enemies[2], &s.bossPool[2]);
    // Gorozo in mid-air on the right, the platforms never placed.
    EXPECT_EQ(s.spawnCount, 1);
    EXPECT_EQ(s.bossPool[0].alive, 1);
    EXPECT_EQ(s.bossPool[0].x, 400);
    EXPECT_EQ(s.bossPool[0].y, 400);
    EXPECT_EQ(s.bossPool[0].facing, 1);
    EXPECT_EQ(alive(s.stepPool), 0);
    EXPECT_EQ(s.introMessenger.active, 0);
    EXPECT_EQ(s.introMessenger.x, 20001);
    EXPECT_EQ(s.outroMessenger.active, 1);
    EXPECT_EQ(s.outroMessenger.x, 20000);
}

TEST_F(Stage05, TheIntroRunsOnTheSixthUpdateThenTheBattleMusic) {
    start(5);
    untouchable();
    stage05& s = stageAs<stage05>();
    for (int update = 2; update <= 5; ++update) {
        step();
        EXPECT_TRUE(talks.empty()) << update;
        EXPECT_EQ(s.bgmNumber, 16);
    }
    EXPECT_EQ(s.introMessenger.active, 1) << "armed on the fifth";
    step();
    ASSERT_EQ(talks.size(), 1u);
    EXPECT_EQ(talks[0].box, &s.introMessenger);
    EXPECT_EQ(talks[0].pages, 6);
    EXPECT_EQ(s.bgmNumber, 9);
    EXPECT_EQ(music(), 9);
    EXPECT_EQ(s.introMessenger.x, 20006);
    EXPECT_EQ(s.introMessenger.active, 0);
    steps(600);
    EXPECT_EQ(talks.size(), 1u);
    EXPECT_EQ(s.clearState, 0);
}

// Through his last phase to his death: the closing talk and the clear wait
// for the end of his dying sequence; great only without damage.
TEST_F(Stage05, PlayedToItsClearAndBooked) {
    for (const bool hurt : {false, true}) {
        SCOPED_TRACE(hurt ? "one hit taken" : "no damage");
        talks.clear();
        player.blinkTimer = 0;
        start(5);
        stage05& s = stageAs<stage05>();
        gorozo2& boss = s.bossPool[0];
        if (hurt) {
            hitPlayer(boss, 20);
            ASSERT_GT(s.damageTaken, 0);
        }
        untouchable();
        steps(10);
        ASSERT_EQ(talks.size(), 1u);
        bringDown(boss);
        EXPECT_EQ(boss.hp, 0);
        for (int frames = 0; boss.alive == 1; ++frames) {
            ASSERT_LT(frames, 40) << "state " << boss.state << " hp " << boss.hp;
            EXPECT_EQ(talks.size(), 1u);
            EXPECT_EQ(s.clearState, 0);
            step();
        }
        EXPECT_EQ(s.clearState, 0) << "the script ran before he went";
        step();
        ASSERT_EQ(talks.size(), 2u);
        EXPECT_EQ(talks[1].box, &s.outroMessenger);
        EXPECT_EQ(talks[1].pages, 2);
        EXPECT_EQ(s.clearState, 1);
        EXPECT_EQ(s.greatAchieved, hurt ? 0 : 1);
        EXPECT_EQ(s.outroMessenger.active, 0);
        ASSERT_TRUE(stepUntil([&] { return stage().clearState == 2; }, 2000));
        EXPECT_EQ(talks.size(), 2u);

        player.stars = 10;
        player.skills[SKILL_MP_UP + 1] = 0;
        player.cellState[5] = CELL_OPEN;
        book(5);
        EXPECT_EQ(player.skills[SKILL_MP_UP + 1], 1);
        EXPECT_EQ(player.stars, hurt ? 10 : 11);
        EXPECT_EQ(talks.back().firstLine, hurt ? "スキル「MSアップ2」を会得した！" : "グレート得点！");
    }
}
