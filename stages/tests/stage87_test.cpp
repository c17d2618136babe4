// Stage 87: the five rooms of the god's domain walked door by door to the
// goal, the guard of room 87D and its door, started by id and played frame
// by frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "stages/stage87.h"
#include "stages/tests/late_play.h"

namespace {

constexpr int ROOM_87B = 132;
constexpr int ROOM_87C = 133;
constexpr int ROOM_87D = 134;
constexpr int ROOM_87E = 135;

class Stage87 : public LatePlayTest {
protected:
    void SetUp() override {
        LatePlayTest::SetUp();
        player.character = CHARACTER_MARI;
    }
    // Stands in the door whose top-left is (x, y) and presses Up for one
    // update, which passes it; then one more update in the next room.
    void takeTheDoor(int x, int y) {
        placePlayer(x + 5, y + 50);
        shield();
        hold(PAD_UP);
        step();
        hold(0);
        shield();
        step();
    }
    // The guard of room 87D brought down through the hit path, then updates
    // until it has left play; the updates of its defeat, the killing one
    // included. gateCount is watched on every one of them.
    int downTheGuard(int& gatesSeen) {
        barumu& guard = stageAs<stage87D>().barumuPool[0];
        EXPECT_EQ(guard.alive, 1);
        gatesSeen = 0;
        // The walkers beside it blink, so the hits reach the guard alone.
        for (uranochi& walker : stageAs<stage87D>().uranochiPool) walker.blinkTimer = 1000;
        kill(guard);
        int updates = 1;
        while (guard.alive == 1 && updates < 200) {
            gatesSeen = std::max(gatesSeen, stage().gateCount);
            stepsShielded(1);
            ++updates;
        }
        gatesSeen = std::max(gatesSeen, stage().gateCount);
        return updates;
    }
};

// The guard's door: none while the guard plays its defeat (the walkers left
// standing), written on the update after its alive turns 0, and passed at
// once to room 87E's arrival point.
TEST_F(Stage87, TheGuardsDoorAppearsAfterItsDefeatAndIsUsableAtOnce) {
    start(ROOM_87D);
    stage87D& room = stageAs<stage87D>();
    placePlayer(0, 550);
    stepsShielded(30);
    EXPECT_EQ(room.gateCount, 0);
    EXPECT_EQ(alive(room.uranochiPool), 3);
    EXPECT_EQ(room.enemies[3], &room.barumuPool[0]) << "the walkers took slots 0-2";
    EXPECT_EQ(room.barumuPool[0].y + room.barumuPool[0].height, 550) << "on the floor";

    room.killCount = 4;
    int gatesSeen = -1;
    const int defeat = downTheGuard(gatesSeen);
    EXPECT_EQ(room.killCount, 5);
    EXPECT_EQ(gatesSeen, 0) << "no door during the defeat";
    EXPECT_GE(defeat, 28) << "its defeat plays in the room";
    EXPECT_EQ(alive(room.uranochiPool), 3);

    stepsShielded(1);
    ASSERT_EQ(room.gateCount, 1);
    const StageGate& door = room.gates[0];
    EXPECT_EQ(door.x, 600);
    EXPECT_EQ(door.y, 500);
    EXPECT_EQ(door.arriveX, 0);
    EXPECT_EQ(door.arriveY, 620);
    EXPECT_EQ(door.destId, ROOM_87E);
    EXPECT_EQ(door.active, 1);
    EXPECT_EQ(door.trigger, GATE_DOOR);
    stepsShielded(5);
    EXPECT_EQ(room.gateCount, 1) << "rewritten with the same values";
    EXPECT_EQ(room.gates[0].x, 600);

    takeTheDoor(600, 500);
    EXPECT_EQ(player.stageId, ROOM_87E);
    EXPECT_EQ(stage().killCount, 5);
}

// The whole stage: five rooms door by door, the guard downed in room 87D, the
// goal touched on the top ledge of room 87E, the clear sequence, and the
// booking paid by room 87E. The arrival points, name, kills, damage and
// time carried; music 10, then 0 started once at room 87B. Damage taken in
// the first room loses the great at the goal four rooms later.
TEST_F(Stage87, FiveRoomsWalkedToTheGoalAndBooked) {
    struct Leg {
        int doorX, doorY;  // in the room being left
        int nextId;
        int arriveX, arriveY;
        int floorY;        // under the arrival point
        int musicStarted;  // music files started by the move
    };
    const Leg legs[] = {
        {1950, 100, ROOM_87B, 0, 670, 700, 1},
        {0, 50, ROOM_87C, 0, 1820, 1850, 0},
        {500, 50, ROOM_87D, 0, 520, 550, 0},
        {600, 500, ROOM_87E, 0, 620, 750, 0},
    };
    struct Case {
        bool hurtInTheFirstRoom;
        int great;
        int stars;
    };
    const Case cases[] = {{false, 1, 10}, {true, 0, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hurtInTheFirstRoom);
        talks.clear();
        start(87);
        EXPECT_EQ(music(), 10);
        stepsShielded(3);
        ASSERT_EQ(talks.size(), 1u) << "the opening talk";
        EXPECT_EQ(talks[0].box, &stageAs<stage87>().openingMessenger);
        if (c.hurtInTheFirstRoom) {
            placePlayer(100, 750);
            player.blinkTimer = 0;
            hitPlayer(stageAs<stage87>().hono1Pool[0], 10);
        }
        EXPECT_EQ(stage().damageTaken > 0, c.hurtInTheFirstRoom);
        const int damage = stage().damageTaken;
        stage().killCount = 2;
        EXPECT_EQ(stage().name, "神の領域");

        for (const Leg& leg : legs) {
            SCOPED_TRACE(leg.nextId);
            if (leg.nextId == ROOM_87E) {
                int gatesSeen = 0;
                downTheGuard(gatesSeen);
                stepsShielded(1);
                ASSERT_EQ(stage().gateCount, 1);
            }
            const int starts = musicStarts();
            const int kills = stage().killCount;
            const int frames = stage().elapsedFrames;
            takeTheDoor(leg.doorX, leg.doorY);
            ASSERT_EQ(player.stageId, leg.nextId);
            EXPECT_EQ(player.x, leg.arriveX);
            EXPECT_NEAR(player.y, leg.arriveY, 5) << "two updates of falling at most";
            if (leg.nextId != ROOM_87E) {
                EXPECT_EQ(player.y + player.height, leg.floorY) << "standing";
            }
            EXPECT_EQ(stage().name, "神の領域");
            EXPECT_EQ(stage().killCount, kills);
            EXPECT_EQ(stage().damageTaken, damage);
            EXPECT_GT(stage().elapsedFrames, frames);
            EXPECT_EQ(stage().bgmNumber, 0);
            EXPECT_EQ(music(), 0);
            EXPECT_EQ(musicStarts() - starts, leg.musicStarted);
        }
        stage87E& last = stageAs<stage87E>();
        EXPECT_EQ(last.gateCount, 0);
        ASSERT_TRUE(stepUntil([&] {
            shield();
            return player.state == STATE_GROUNDED;
        }));
        EXPECT_EQ(player.y + player.height, 750) << "fell 100 px to the floor";
        EXPECT_EQ(last.clearState, 0);

        EXPECT_EQ(last.goalPool[0].alive, 1);
        placePlayer(930, 200);
        shield();
        step();
        EXPECT_EQ(last.clearState, 1);
        EXPECT_EQ(last.greatAchieved, c.great);
        ASSERT_TRUE(stepUntil([&] { return stage().clearState == 2; }));

        player.cellState[87] = CELL_OPEN;
        player.stars = 0;
        talks.clear();
        book(87);
        EXPECT_EQ(player.stars, c.stars);
        ASSERT_EQ(talks.size(), c.great ? 2u : 1u);
        EXPECT_EQ(talks[0].firstLine, "クリア得点！");
        EXPECT_EQ(talks[0].box->pages[0][1], "☆×5をゲット！");
        if (c.great) {
            EXPECT_EQ(talks[1].firstLine, "グレート得点！");
            EXPECT_EQ(talks[1].box->pages[0][1], "☆×5をゲット！");
        }
        EXPECT_EQ(player.cellState[87], c.great ? CELL_GREAT : CELL_CLEARED);
        EXPECT_FALSE(ranAway());
    }
}

}  // namespace
