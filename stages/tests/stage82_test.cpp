// Stage 82: the three caves crossed door by door and the monster's chamber,
// started by id and played frame by frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "stage/tests/stage_play.h"
#include "stages/stage82.h"

namespace {

constexpr int ROOM_82B = 128;
constexpr int ROOM_82C = 129;
constexpr int ROOM_82D = 130;

class Stage82 : public StagePlayTest {
protected:
    void untouchable() { player.blinkTimer = 1000000; }
    // Stands in the door whose top-left is (x, y) and presses Up; the next
    // update passes it.
    void takeTheDoor(int x, int y) {
        placePlayer(x + 5, y + 50);
        hold(PAD_UP);
        step();
        hold(0);
        step();
    }
    // Whether any cell under the enemy's box is solid.
    static bool inRock(const ENEMY& e) {
        for (int y = e.y; y < e.y + e.height; y += TileMap::CELL / 2)
            for (int x = e.x; x < e.x + e.width; x += TileMap::CELL / 2)
                if (stage().tileMap.cellAt(x, y) != 0) return true;
        return stage().tileMap.cellAt(e.x + e.width - 1, e.y + e.height - 1) != 0;
    }
};

// Door by door through the caves: the arrival points, the kills, damage and
// time carried, music 10, then 4 from room 128 on (not restarted in 129), then
// 2 in the chamber.
TEST_F(Stage82, TheCavesWalkedDoorByDoor) {
    struct Leg {
        int doorX, doorY;
        int nextId;
        int arriveX, arriveY;
        int music;
        int musicStarted;  // music files started by the move
    };
    const Leg legs[] = {
        {2950, 450, ROOM_82B, 0, 400, 4, 1},
        {0, 750, ROOM_82C, 2950, 300, 4, 0},
        {2950, 850, ROOM_82D, 50, 500, 2, 1},
    };
    start(82);
    EXPECT_EQ(music(), 10);
    EXPECT_EQ(stage().gateCount, 1);
    stage().killCount = 5;
    stage().damageTaken = 7;
    for (const Leg& leg : legs) {
        SCOPED_TRACE(leg.nextId);
        untouchable();
        const int starts = musicStarts();
        const int kills = stage().killCount;
        const int frames = stage().elapsedFrames;
        takeTheDoor(leg.doorX, leg.doorY);
        ASSERT_EQ(player.stageId, leg.nextId);
        EXPECT_EQ(player.x, leg.arriveX);
        EXPECT_NEAR(player.y, leg.arriveY, 15);
        EXPECT_EQ(stage().killCount, kills);
        EXPECT_EQ(stage().damageTaken, 7);
        EXPECT_GT(stage().elapsedFrames, frames);
        EXPECT_EQ(stage().bgmNumber, leg.music);
        EXPECT_EQ(music(), leg.music);
        EXPECT_EQ(musicStarts() - starts, leg.musicStarted);
        stage().killCount += 1;
    }
    EXPECT_EQ(stage().gateCount, 0) << "the chamber has no way out";
}

// The enemies started inside rock in room 129 leave it within a few seconds.
TEST_F(Stage82, EnemiesStartedInRockLeaveIt) {
    start(ROOM_82C);
    stage82C& room = stageAs<stage82C>();
    untouchable();
    placePlayer(2950, 400);
    const ENEMY* stuck[] = {&room.linekunPool[0], &room.uranochiPool[3], &room.altPool[1]};
    EXPECT_EQ(room.linekunPool[0].x, 1950);
    EXPECT_EQ(room.uranochiPool[3].x, 2250);
    EXPECT_EQ(room.altPool[1].x, 2500);
    for (const ENEMY* e : stuck) EXPECT_TRUE(inRock(*e)) << e->x;
    for (int i = 0; i < 300; ++i) {
        untouchable();
        step();
    }
    for (const ENEMY* e : stuck) {
        EXPECT_EQ(e->alive, 1);
        EXPECT_FALSE(inRock(*e)) << e->x << "," << e->y;
    }
}

// The monster's defeat: nothing while it plays, then the talk and the clear
// on the update after its alive turns 0; great only when every enemy of the
// four rooms has fallen; both rewards booked from the chamber.
TEST_F(Stage82, TheChamberClearsAfterTheMonstersFall) {
    struct Case {
        int killsBefore;  // carried in before the monster's kill
        int great;
        int stars;        // paid at booking
    };
    const Case cases[] = {{36, 0, 4}, {37, 1, 8}, {50, 1, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.killsBefore);
        talks.clear();
        start(ROOM_82D);
        stage82D& room = stageAs<stage82D>();
        alt2& boss = room.bossPool[0];
        untouchable();
        steps(60);
        EXPECT_EQ(boss.y, 350) << "landed on the chamber floor";
        room.killCount = c.killsBefore;
        room.damageTaken = 99;  // damage plays no part
        while (boss.hp > 0) {
            untouchable();
            if (boss.blinkTimer == 0) hit(boss, 99999, ATTR_SLASH, 0);
            else step();
        }
        EXPECT_EQ(room.killCount, c.killsBefore + 1);
        int dying = 0;
        while (boss.alive == 1 && dying < 100) {
            EXPECT_TRUE(talks.empty());
            EXPECT_EQ(room.clearState, 0);
            untouchable();
            step();
            ++dying;
        }
        EXPECT_GE(dying, 28) << "its defeat plays in the room";
        EXPECT_LT(dying, 100);
        EXPECT_EQ(room.clearState, 0);
        std::vector<int> clearAtTalk;
        const auto watch = Messenger::watch;
        Messenger::watch = [&](const Messenger& box) {
            clearAtTalk.push_back(stage().clearState);
            watch(box);
        };
        step();
        Messenger::watch = watch;
        ASSERT_EQ(talks.size(), 1u);
        EXPECT_EQ(talks[0].box, &room.defeatMessenger);
        EXPECT_EQ(talks[0].pages, 3);
        EXPECT_EQ(clearAtTalk, std::vector<int>{0});
        EXPECT_EQ(room.clearState, 1);
        EXPECT_EQ(room.greatAchieved, c.great);
        ASSERT_TRUE(stepUntil([&] { return stage().clearState == 2; }));

        player.cellState[82] = CELL_OPEN;
        player.stars = 0;
        talks.clear();
        book(82);
        EXPECT_EQ(player.stars, c.stars);
        ASSERT_EQ(talks.size(), c.great ? 2u : 1u);
        EXPECT_EQ(talks[0].firstLine, "クリア得点！");
        EXPECT_EQ(talks[0].box->pages[0][1], "☆×4をゲット！");
        if (c.great) {
            EXPECT_EQ(talks[1].firstLine, "グレート得点！");
        }
        EXPECT_EQ(player.cellState[82], c.great ? CELL_GREAT : CELL_CLEARED);
        EXPECT_FALSE(ranAway());
    }
}

}  // namespace
