// Stage 63, cleared at its eighth kill, and stage 65 walked through its
// three rooms: each door appears on the update after the room's last kill,
// the last room clears when every enemy of the stage has fallen. Kills
// through the real hit path; rewards booked on the field map.
#include <gtest/gtest.h>

#include <string>

#include "stage/tests/draw_fixture.h"
#include "stages/stage63.h"
#include "stages/stage65.h"
#include "stages/tests/late_play.h"

namespace {

class Stage6365 : public LatePlayTest {
protected:
    void SetUp() override {
        LatePlayTest::SetUp();
        imgDoor = solidImage(50, 50, 255, 0, 255);
    }
    // Whether the door picture shows at world (x, y): its top-left corner,
    // which the player standing in the door leaves uncovered.
    static bool doorShownAt(int x, int y) {
        return headless::frontPixel(x - cameraX + 3, y - cameraY + 3) == rgbOf(255, 0, 255);
    }
    // The player in the door at (doorX, doorY) presses Up.
    void enterDoor(int doorX, int doorY) {
        placePlayer(doorX + 10, doorY + 50);
        shield();
        hold(PAD_UP);
        step();
        hold(0);
    }
    // The room's last enemy: the door is not there until the update after
    // its fall, and cannot be entered before.
    void doorOnlyAfterTheLastKill(ENEMY& last, int doorX, int doorY, int destId, int killsBefore) {
        EXPECT_EQ(stage().killCount, killsBefore);
        stepsShielded(30);
        EXPECT_EQ(stage().gateCount, 0);
        const int here = player.getStageId();
        enterDoor(doorX, doorY);
        EXPECT_EQ(player.getStageId(), here) << "entered a door that is not there";
        EXPECT_FALSE(doorShownAt(doorX, doorY));
        stepsShielded(1);
        hit(last, 99999, takenAttribute(last));
        EXPECT_EQ(stage().killCount, killsBefore + 1);
        EXPECT_EQ(stage().gateCount, 0) << "the door came in the update of the killing hit";
        placePlayer(doorX + 10, doorY + 50);
        stepsShielded(1);
        ASSERT_EQ(stage().gateCount, 1);
        const StageGate& door = stage().gates[0];
        EXPECT_EQ(door.x, doorX);
        EXPECT_EQ(door.y, doorY);
        EXPECT_EQ(door.destId, destId);
        EXPECT_EQ(door.trigger, GATE_DOOR);
        EXPECT_TRUE(doorShownAt(doorX, doorY));
        stepsShielded(30);
        EXPECT_EQ(stage().gateCount, 1) << "the door stays, written once";
    }
    // Through the door: the next room with the player at (0, 400), the kills,
    // damage and time carried, the music not started again.
    void passDoor(int doorX, int doorY, int destId) {
        const int kills = stage().killCount;
        const int damage = stage().damageTaken;
        const int blocks = stage().elapsedBlocks;
        const int starts = musicStarts();
        enterDoor(doorX, doorY);
        ASSERT_EQ(player.getStageId(), destId) << "the door did not lead on";
        EXPECT_EQ(player.x, 0);
        EXPECT_LE(player.y, 420);
        EXPECT_EQ(stage().killCount, kills);
        EXPECT_EQ(stage().damageTaken, damage);
        EXPECT_GE(stage().elapsedBlocks, blocks);
        EXPECT_EQ(musicStarts(), starts);
        EXPECT_EQ(music(), 3);
    }
};

// Seven kills give nothing; the eighth clears on the next update, also when
// it falls together with the seventh; the clear box is one line.
TEST_F(Stage6365, Stage63ClearsOnTheUpdateAfterTheEighthKill) {
    player.cellState[63] = CELL_OPEN;
    start(63);
    stage63& s = stageAs<stage63>();
    EXPECT_EQ(music(), 3);
    EXPECT_EQ(alive(s.laly3Pool), 4);
    EXPECT_EQ(alive(s.akusan4Pool), 4);
    EXPECT_EQ(alive(s.stepPool), 0);
    stepsShielded(20);
    EXPECT_EQ(s.akusan4Pool[3].y + s.akusan4Pool[3].height, 500) << "the shooter on the middle ledge";

    // Two of the floating shooters brought together fall to one hit.
    s.laly3Pool[1].x = s.laly3Pool[0].x;
    s.laly3Pool[1].y = s.laly3Pool[0].y;
    shield();
    hit(s.laly3Pool[0], 99999, takenAttribute(s.laly3Pool[0]));
    EXPECT_EQ(s.killCount, 2);
    killAllBut(&s.akusan4Pool[2], s.laly3Pool, s.akusan4Pool);
    EXPECT_EQ(s.killCount, 7);
    stepsShielded(100);
    EXPECT_EQ(s.clearState, 0) << "seven kills cleared";

    shield();
    hit(s.akusan4Pool[2], 99999, takenAttribute(s.akusan4Pool[2]));
    EXPECT_EQ(s.killCount, 8);
    EXPECT_EQ(s.clearState, 0);
    shield();
    step();
    EXPECT_EQ(s.clearState, 1);
    EXPECT_EQ(s.greatAchieved, 1);
    ASSERT_TRUE(stepUntil([&] { return stage().clearState == 2; }));

    const int stars = player.stars;
    talks.clear();
    book(63);
    EXPECT_EQ(player.stars, stars + 4);
    ASSERT_EQ(talks.size(), 2u);
    EXPECT_EQ(talks[0].firstLine, "☆×2をゲット！");
    EXPECT_EQ(talks[1].firstLine, "グレート得点！");
    EXPECT_EQ(s.rewardMessenger.pages[0][1], "☆×2をゲット！");
}

// The three rooms in a row, unhurt (great, 4 + 4 stars) and hurt once in the
// middle room (the damage carried into the last: the clear's 4 stars only).
TEST_F(Stage6365, Stage65ThroughItsRoomsToTheClear) {
    struct Row {
        const char* name;
        bool hurtIn118;
    };
    for (const Row& r : {Row{"unhurt", false}, Row{"hurt in room 118", true}}) {
        SCOPED_TRACE(r.name);
        player.cellState[65] = CELL_OPEN;
        player.hp = player.maxHp;
        start(65);
        {
            stage65& s = stageAs<stage65>();
            EXPECT_EQ(s.spawnCount, 10);
            EXPECT_EQ(alive(s.bnochiPool), 6);
            EXPECT_EQ(alive(s.laly3Pool), 3);
            EXPECT_EQ(alive(s.tantanPool), 1);
            ENEMY& last = s.bnochiPool[1];
            killAllBut(&last, s.tantanPool, s.bnochiPool, s.laly3Pool);
            doorOnlyAfterTheLastKill(last, 1950, 350, 118, 9);
        }
        passDoor(1950, 350, 118);
        {
            stage65B& s = stageAs<stage65B>();
            EXPECT_EQ(s.spawnCount, 8);
            EXPECT_EQ(alive(s.paperPool), 1);
            EXPECT_EQ(alive(s.bnochiPool), 5);
            EXPECT_EQ(alive(s.laly3Pool), 2);
            EXPECT_EQ(s.gateCount, 0);
            if (r.hurtIn118) {
                player.blinkTimer = 0;
                hitPlayer(s.paperPool[0], 1);
                ASSERT_GT(s.damageTaken, 0);
            }
            ENEMY& last = s.bnochiPool[4];
            killAllBut(&last, s.paperPool, s.bnochiPool, s.laly3Pool);
            doorOnlyAfterTheLastKill(last, 1950, 650, 119, 17);
        }
        const int damage = stage().damageTaken;
        passDoor(1950, 650, 119);
        stage65C& s = stageAs<stage65C>();
        EXPECT_EQ(s.spawnCount, 5);
        EXPECT_EQ(s.damageTaken, damage);
        EXPECT_EQ(s.gateCount, 0);
        ENEMY& last = s.akusan4Pool[2];
        killAllBut(&last, s.paperPool, s.tantanPool, s.akusan4Pool);
        EXPECT_EQ(s.killCount, 22);
        stepsShielded(60);
        EXPECT_EQ(s.clearState, 0);
        shield();
        hit(last, 99999, takenAttribute(last));
        EXPECT_EQ(s.killCount, 23);
        EXPECT_EQ(s.clearState, 0);
        shield();
        step();
        EXPECT_EQ(s.clearState, 1);
        EXPECT_EQ(s.greatAchieved, r.hurtIn118 ? 0 : 1);
        ASSERT_TRUE(stepUntil([&] { return stage().clearState == 2; }));

        const int stars = player.stars;
        talks.clear();
        book(65);
        ASSERT_EQ(talks.size(), r.hurtIn118 ? 1u : 2u);
        EXPECT_EQ(talks[0].firstLine, "クリア得点！");
        EXPECT_EQ(player.stars, stars + (r.hurtIn118 ? 4 : 8));
        if (!r.hurtIn118) {
            EXPECT_EQ(talks[1].firstLine, "グレート得点！");
        }
        player.cellState[65] = CELL_OPEN;  // the next row's first clear
    }
}

}  // namespace
