// Stage 78, the extra final battle: the floor of hidden steps, the two waves
// of hands by the head's life, and the end after the head's death with the
// scream, the teacher's epilogue and the credits, then the booking.
#include <gtest/gtest.h>

#include <vector>

#include "stage/ending.h"
#include "stage/tests/stage_play.h"
#include "stages/stage78.h"

namespace {

class Stage78 : public StagePlayTest {
protected:
    void SetUp() override {
        StagePlayTest::SetUp();
        UNIT::cutInWatch = [this](const UNIT& unit, int, int index) {
            if (index == 15) handsCutIns.push_back(&unit);
        };
    }
    void TearDown() override {
        UNIT::cutInWatch = nullptr;
        StagePlayTest::TearDown();
    }
    void shield() {
        player.blinkTimer = 1000;
        player.hp = player.maxHp;
    }
    void stepsShielded(int n) {
        for (int i = 0; i < n; ++i) {
            shield();
            step();
        }
    }
    // A blow on the head that leaves it at `hp`, past its blink first.
    void bringHeadTo(dshika2& head, int hp) {
        stepsShielded(12);
        shield();
        hit(head, head.hp - hp, ATTR_SLASH, 10);
        ASSERT_EQ(head.hp, hp);
    }
    static int handsIn(const stage78& s) {
        int n = 0;
        for (const dshika_r& e : s.rightPool) n += e.alive;
        for (const dshika_l& e : s.leftPool) n += e.alive;
        return n;
    }
    std::vector<const UNIT*> handsCutIns;
};

TEST_F(Stage78, OneScreenOverHiddenSteps) {
    start(78);
    stage78& s = stageAs<stage78>();
    EXPECT_EQ(s.spawnCount, 15);
    EXPECT_EQ(s.headPool[0].x, 220);
    for (const ENEMY& floor : s.floorPool) EXPECT_EQ(floor.aiA, 1);
    stepsShielded(60);
    EXPECT_EQ(player.y, 395) << "the teacher stands on the steps' tops at y 425";
}

TEST_F(Stage78, HandsComeInTwoWavesByTheHeadsLife) {
    start(78);
    stage78& s = stageAs<stage78>();
    dshika2& head = s.headPool[0];
    stepsShielded(3);  // past the opening talk
    headless::clearLogs();
    bringHeadTo(head, 6000);
    stepsShielded(1);
    EXPECT_EQ(s.spawnCount, 15) << "6000 is not below 6000";
    bringHeadTo(head, 5999);
    EXPECT_EQ(s.spawnCount, 15);
    shield();
    step();
    EXPECT_EQ(s.spawnCount, 17);
    ASSERT_EQ(handsCutIns.size(), 1u);
    EXPECT_EQ(handsCutIns[0], &head);
    EXPECT_EQ(sounds(sndEBan), 1);
    // Set to 60, each has thought once since.
    EXPECT_EQ(s.rightPool[0].aiA, 59);
    EXPECT_EQ(s.leftPool[0].aiA, 59);
    EXPECT_EQ(s.rightPool[0].x, 0);
    EXPECT_EQ(s.leftPool[0].x, 540);
    stepsShielded(20);
    EXPECT_EQ(s.spawnCount, 17) << "the first wave came once";

    bringHeadTo(head, 3999);
    shield();
    step();
    EXPECT_EQ(s.spawnCount, 19);
    EXPECT_EQ(handsCutIns.size(), 2u);
    EXPECT_EQ(sounds(sndEBan), 2);
    EXPECT_EQ(s.rightPool[1].x, 540);
    EXPECT_EQ(s.rightPool[1].facing, 0);
    EXPECT_EQ(s.leftPool[1].y, 100);
    stepsShielded(20);
    EXPECT_EQ(s.spawnCount, 19) << "neither wave twice";
    EXPECT_EQ(handsIn(s), 4);

    // One blow from full life to 3999: the waves in two successive updates.
    start(78);
    stage78& again = stageAs<stage78>();
    stepsShielded(3);
    bringHeadTo(again.headPool[0], 3999);
    shield();
    step();
    EXPECT_EQ(again.spawnCount, 17);
    shield();
    step();
    EXPECT_EQ(again.spawnCount, 19);
}

// From the start through both waves and the head's death: the end waits for
// its alive flag, runs the scream, the ending once and the clear; booked,
// five stars a goal, and the cell beyond opens.
TEST_F(Stage78, EndAfterTheHeadsDeathThenBooking) {
    struct Row { const char* name; bool hurt; };
    for (const Row& r : {Row{"unhurt", false}, Row{"hurt before the talk", true}}) {
        SCOPED_TRACE(r.name);
        talks.clear();
        player.cellState[78] = CELL_OPEN;
        player.cellState[88] = CELL_OPEN;
        start(78);
        stage78& s = stageAs<stage78>();
        dshika2& head = s.headPool[0];
        if (r.hurt) {
            player.blinkTimer = 0;
            hitPlayer(head, 1);  // update 2
            ASSERT_GT(s.damageTaken, 0);
        }
        stepsShielded(3);
        ASSERT_EQ(talks.size(), 1u);
        bringHeadTo(head, 5000);
        bringHeadTo(head, 2000);
        stepsShielded(2);
        EXPECT_EQ(s.spawnCount, 19);
        stepsShielded(12);  // past the last blow's blink
        hit(head, 99999);
        EXPECT_EQ(s.killCount, 1);
        int frames = 0;
        while (head.alive == 1 && frames < 100) {
            EXPECT_EQ(s.clearState, 0);
            stepsShielded(1);
            ++frames;
        }
        ASSERT_EQ(head.alive, 0);
        EXPECT_EQ(s.clearState, 0) << "the end comes on the next update";
        EXPECT_EQ(talks.size(), 1u);
        const int flips = headless::flipCount();
        shield();
        step();
        EXPECT_EQ(s.clearState, 1);
        EXPECT_EQ(s.greatAchieved, r.hurt ? 0 : 1);
        ASSERT_EQ(talks.size(), 2u);
        EXPECT_EQ(talks[1].firstLine, "ぐおおおおおおっ……！！");
        EXPECT_EQ(music(), 0);
        EXPECT_EQ(s.bgmNumber, 0);
        EXPECT_GE(headless::flipCount() - flips, s.ending.scrollFrames() + s.ending.creditFrames())
            << "the whole ending ran inside the update";
        Ending teachers;
        teachers.setText(Ending::TEXT_TEACHER);
        EXPECT_EQ(s.ending.lineCount, teachers.lineCount);
        EXPECT_EQ(s.ending.lines[0], teachers.lines[0]);
        EXPECT_GE(handsIn(s), 1) << "the hands need not fall";
        EXPECT_FALSE(ranAway());
        ASSERT_TRUE(stepUntil([&] { return stage().clearState == 2; }));

        const int stars = player.stars;
        talks.clear();
        book(78);
        ASSERT_GE(talks.size(), 1u);
        EXPECT_EQ(talks[0].firstLine, "☆×5をゲット！");
        if (r.hurt) {
            EXPECT_EQ(player.stars, stars + 5);
        } else {
            ASSERT_EQ(talks.size(), 2u);
            EXPECT_EQ(talks[1].firstLine, "グレート得点！");
            EXPECT_EQ(player.stars, stars + 10);
        }
        EXPECT_EQ(fieldMap.canEnter(8, 8, player), 1);
    }
}

}  // namespace
