// Stages 03, 04 and 06 with rooms 03B and 04B, started by id and played
// frame by frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "stage/tests/stage_play.h"
#include "stages/stage03.h"
#include "stages/stage04.h"
#include "stages/stage06.h"

namespace {

constexpr int ROOM_03B = 100;
constexpr int ROOM_04B = 105;

class Stage030406 : public StagePlayTest {
protected:
    // Kills every member of the pool that is alive and not dying, one hit each.
    template <class Pool>
    void killAll(Pool& pool) {
        for (auto& e : pool)
            if (e.alive == 1 && e.state != STATE_DYING) hit(e, 9999);
    }
    // Stands in front of the door at (x, y) and presses Up.
    void enterDoor(int x, int y) {
        placePlayer(x, y + 50);
        tap(PAD_UP);
    }
};

// ---- Maps, build values and first placements ----------------------------------

TEST_F(Stage030406, MapsBuildValuesAndFirstPlacements) {
    struct Cell {
        int column, row, kind;
    };
    struct Case {
        int id;
        int width;
        int bgm, background;
        int startX, startY;
        int unitCount;
        int placed;  // spawnCount after the first update
        std::vector<Cell> cells;
    };
    const Case cases[] = {
        // The two single blocks and the ledges of rows 6 and 3.
        {3, 1000, 3, 1, 50, 420, 6, 6,
         {{8, 7, 3}, {7, 7, 0}, {9, 7, 0}, {12, 4, 3}, {11, 4, 0}, {13, 4, 0}, {11, 6, 3}, {19, 6, 3},
          {10, 6, 0}, {14, 3, 3}, {19, 3, 3}, {13, 3, 0}, {0, 9, 3}, {0, 8, 0}}},
        {ROOM_03B, 1000, 3, 1, 50, 50, 1, 1, {{0, 9, 3}, {19, 9, 3}, {10, 8, 0}}},
        // The door's block, the enclosure's walls and floor, the bottom floor.
        {4, 1000, 3, 1, 950, 150, 10, 9,
         {{19, 8, 3}, {18, 8, 0}, {19, 7, 0}, {19, 9, 0}, {1, 4, 3}, {1, 11, 3}, {0, 11, 0}, {15, 4, 3},
          {15, 10, 3}, {14, 9, 3}, {16, 11, 3}, {17, 11, 0}, {19, 14, 3}, {0, 17, 3}, {0, 16, 0}}},
        // The shaft, the corridor's open end, the pit and its pillar.
        {ROOM_04B, 1000, 3, 1, 50, 50, 10, 6,
         {{0, 0, 1}, {1, 0, 1}, {1, 4, 1}, {0, 1, 0}, {0, 4, 0}, {0, 8, 0}, {0, 9, 3}, {10, 8, 3},
          {18, 8, 3}, {18, 9, 3}, {19, 9, 0}, {19, 10, 0}, {19, 8, 0}, {6, 17, 3}, {7, 17, 0}, {8, 17, 0},
          {9, 17, 0}, {10, 17, 3}, {8, 16, 3}, {8, 18, 3}, {0, 16, 3}}},
        {6, 650, 2, 3, 50, 420, 1, 1, {{0, 9, 3}, {12, 9, 3}, {12, 8, 0}, {13, 9, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        start(c.id);
        const STAGE& s = stage();
        EXPECT_EQ(s.tileMap.widthPx, c.width);
        EXPECT_EQ(s.tileMap.heightPx, 1000);
        for (const Cell& at : c.cells) EXPECT_EQ(cell(at.column, at.row), at.kind) << at.column << "," << at.row;
        EXPECT_EQ(s.bgmNumber, c.bgm);
        EXPECT_EQ(s.backgroundNumber, c.background);
        EXPECT_EQ(s.startX, c.startX);
        EXPECT_EQ(s.startY, c.startY);
        EXPECT_EQ(s.unitCount, c.unitCount);
        EXPECT_EQ(s.spawnCount, c.placed);
        EXPECT_EQ(s.killCount, 0);
        EXPECT_EQ(s.clearState, 0);
    }
}

TEST_F(Stage030406, DoorsAndListPools) {
    struct Case {
        int id;
        StageGate door;
    };
    StageGate to03B, to04B, back04;
    to03B.set(950, 100, 0, 400, ROOM_03B);
    to04B.set(950, 350, 0, 50, ROOM_04B);
    back04.set(0, 50, 950, 350, 4);
    for (const Case& c : {Case{3, to03B}, Case{4, to04B}, Case{ROOM_04B, back04}}) {
        SCOPED_TRACE(c.id);
        start(c.id);
        ASSERT_EQ(stage().gateCount, 1);
        const StageGate& g = stage().gates[0];
        EXPECT_EQ(g.x, c.door.x);
        EXPECT_EQ(g.y, c.door.y);
        EXPECT_EQ(g.arriveX, c.door.arriveX);
        EXPECT_EQ(g.arriveY, c.door.arriveY);
        EXPECT_EQ(g.destId, c.door.destId);
        EXPECT_EQ(g.trigger, GATE_DOOR);
        EXPECT_EQ(g.active, 1);
    }
    start(ROOM_03B);
    EXPECT_EQ(stage().gateCount, 0);
    start(6);
    EXPECT_EQ(stage().gateCount, 0);

    // The lists point at the pools the enemies of the kill rules come from.
    start(3);
    stage03& three = stageAs<stage03>();
    EXPECT_EQ(three.enemies[0], &three.nochiPool[0]);
    EXPECT_EQ(alive(three.nochiPool), 6);
    EXPECT_EQ(alive(three.nochi1Pool), 0);
    EXPECT_EQ(three.nochiPool[5].x, 950);
    EXPECT_EQ(three.nochiPool[5].facing, 1);

    start(4);
    stage04& four = stageAs<stage04>();
    EXPECT_EQ(four.enemies[9], &four.nochiPool[9]);
    EXPECT_EQ(alive(four.tintaraPool), 3);
    EXPECT_EQ(alive(four.mimizuPool), 3);
    EXPECT_EQ(alive(four.nochiPool), 2);
    EXPECT_EQ(alive(four.hariPool), 1);
    EXPECT_EQ(four.tintaraPool[0].facing, 0);
    EXPECT_EQ(four.tintaraPool[1].facing, 1);

    start(ROOM_04B);
    stage04B& room = stageAs<stage04B>();
    EXPECT_EQ(room.enemies[0], &room.gaburaPool[0]);
    EXPECT_EQ(alive(room.gaburaPool), 4);
    EXPECT_EQ(alive(room.mimizuPool), 1);
    EXPECT_EQ(room.goalPool[0].alive, 1);
    EXPECT_EQ(room.goalPool[0].x, 50);
    EXPECT_EQ(room.goalPool[0].y, 800);
    EXPECT_EQ(room.gaburaPool[3].facing, 0);
}

// ---- Stage 03 and room 03B --------------------------------------------------------

// Through the door with some or all of the walkers dead: the boss's fall
// clears the stage, greatly only with seven kills.
TEST_F(Stage030406, Stage03ThroughTheDoorToTheBoss) {
    for (const bool killEveryWalker : {false, true}) {
        SCOPED_TRACE(killEveryWalker ? "every walker dead" : "walkers left");
        start(3);
        steps(20);
        stage03& three = stageAs<stage03>();
        if (killEveryWalker) killAll(three.nochiPool);
        else hit(three.nochiPool[0], 9999);
        steps(40);  // the dying sequences end
        EXPECT_EQ(three.killCount, killEveryWalker ? 6 : 1);
        EXPECT_EQ(three.clearState, 0) << "stage 03 has no goal of its own";
        enterDoor(950, 100);
        ASSERT_EQ(player.getStageId(), ROOM_03B);
        stage03B& room = stageAs<stage03B>();
        EXPECT_EQ(room.killCount, killEveryWalker ? 6 : 1);
        EXPECT_EQ(room.bossPlaced, 1);
        EXPECT_EQ(player.x, 0);

        nochi3& boss = room.bossPool[0];
        hit(boss, 9999);
        EXPECT_EQ(room.killCount, killEveryWalker ? 7 : 2);
        EXPECT_EQ(boss.alive, 1) << "still dying";
        ASSERT_TRUE(stepUntil([&] { return boss.alive == 0 || room.clearState != 0; }, 200));
        EXPECT_EQ(room.clearState, 0) << "the script ran before the boss went";
        step();
        EXPECT_EQ(room.clearState, 1);
        EXPECT_EQ(room.greatAchieved, killEveryWalker ? 1 : 0);

        // The room pays the dash skill, and the great star with seven kills.
        player.stars = 10;
        player.skills[SKILL_DASH] = 0;
        player.cellState[3] = CELL_OPEN;
        book(3);
        EXPECT_EQ(player.skills[SKILL_DASH], 1);
        EXPECT_EQ(player.stars, killEveryWalker ? 11 : 10);
    }
}

TEST_F(Stage030406, Stage03BNeedsThePlacedBoss) {
    start(ROOM_03B);
    stage03B& room = stageAs<stage03B>();
    // Nothing is placed again once the boss has gone: the rule holds for good.
    room.bossPlaced = 0;
    room.bossPool[0].alive = 0;
    steps(3);
    EXPECT_EQ(room.clearState, 0);
    room.bossPlaced = 1;
    step();
    EXPECT_EQ(room.clearState, 1);
    EXPECT_EQ(room.greatAchieved, 0);
}

// ---- Stage 04 and room 04B --------------------------------------------------------

// Kills and damage cross the door without a restart of the music; a hit in
// the forest spoils the great goal of the room.
TEST_F(Stage030406, Stage04ThroughTheDoorToTheMarker) {
    for (const bool hurt : {false, true}) {
        SCOPED_TRACE(hurt ? "hit in the forest" : "no damage");
        start(4);
        steps(10);
        stage04& four = stageAs<stage04>();
        hit(four.nochiPool[0], 9999);
        if (hurt) {
            hitPlayer(four.nochiPool[1], 20);
            ASSERT_GT(four.damageTaken, 0);
        }
        const int damage = four.damageTaken;
        const int starts = musicStarts();
        enterDoor(950, 350);
        ASSERT_EQ(player.getStageId(), ROOM_04B);
        stage04B& room = stageAs<stage04B>();
        EXPECT_EQ(room.killCount, 1);
        EXPECT_EQ(room.damageTaken, damage);
        EXPECT_EQ(musicStarts(), starts) << "music 3 goes on";
        EXPECT_EQ(music(), 3);

        placePlayer(60, 850);
        step();
        EXPECT_EQ(room.clearState, 1);
        EXPECT_EQ(room.greatAchieved, hurt ? 0 : 1);

        player.stars = 10;
        player.cellState[4] = CELL_OPEN;
        book(4);
        EXPECT_EQ(player.stars, hurt ? 11 : 12);
    }
}

// Arriving in the shaft the player falls past the door back, Up held all the
// way, to the corridor's floor.
TEST_F(Stage030406, Stage04BDoorBackCanNeverBeEntered) {
    start(4);
    enterDoor(950, 350);
    ASSERT_EQ(player.getStageId(), ROOM_04B);
    EXPECT_EQ(player.x, 0);
    hold(PAD_UP);
    bool passedTheDoor = false;
    for (int i = 0; i < 60; ++i) {
        step();
        const bool inDoor = player.y < 100 && player.y + player.height > 50;
        if (inDoor) {
            EXPECT_NE(player.state, STATE_GROUNDED) << "standing in the door at frame " << i;
        }
        passedTheDoor = passedTheDoor || player.y > 100;
    }
    EXPECT_TRUE(passedTheDoor);
    EXPECT_EQ(player.getStageId(), ROOM_04B);
    EXPECT_EQ(player.y, 450 - player.height) << "on the corridor's floor";
}

TEST_F(Stage030406, Stage04BMarkerIsTouchedByItsEllipse) {
    start(ROOM_04B);
    stage04B& room = stageAs<stage04B>();
    // The boxes overlap by two pixels at the marker's top-right corner.
    player.x = 50 + 50 - 2;
    player.y = 800 - player.height + 2;
    player.vy = 0;
    step();
    EXPECT_EQ(room.clearState, 0);
    placePlayer(60, 850);
    step();
    EXPECT_EQ(room.clearState, 1);
}

// ---- Stage 06 ---------------------------------------------------------------------

TEST_F(Stage030406, Stage06ClearsOnTheUpdateAfterTheKillingHit) {
    start(6);
    steps(5);
    stage06& six = stageAs<stage06>();
    ASSERT_EQ(six.bossPool[0].alive, 1);
    hit(six.bossPool[0], 9999);
    EXPECT_EQ(six.killCount, 1);
    EXPECT_EQ(six.clearState, 0);
    step();
    EXPECT_EQ(six.clearState, 1);
    EXPECT_EQ(six.damageTaken, 0);
    EXPECT_EQ(six.greatAchieved, 1);
    player.stars = 10;
    book(6);
    EXPECT_EQ(player.stars, 13) << "one star, then two";
}

TEST_F(Stage030406, Stage06HitTakenSpoilsTheGreat) {
    start(6);
    steps(5);
    stage06& six = stageAs<stage06>();
    hitPlayer(six.bossPool[0], 20);
    ASSERT_GT(six.damageTaken, 0);
    hit(six.bossPool[0], 9999);
    step();
    EXPECT_EQ(six.clearState, 1);
    EXPECT_EQ(six.greatAchieved, 0);
    player.stars = 10;
    book(6);
    EXPECT_EQ(player.stars, 11);
}

// ---- Rewards -----------------------------------------------------------------------

// A first clear that is also great, booked on the stage's cell: the boxes
// and rewards of the room in which the goal was met, the clear's first.
TEST_F(Stage030406, RewardsOfTheRoomsWhereTheGoalsAreMet) {
    struct Case {
        int id, cell;
        int stars;
        bool dash;
        std::vector<std::string> lines;  // first and second line of each box
    };
    const Case cases[] = {
        {ROOM_03B, 3, 1, true, {"スキル「ダッシュ」を会得した！", "", "グレート得点！", "☆×1をゲット！"}},
        {ROOM_04B, 4, 2, false, {"クリア得点", "☆1をゲット！", "グレート得点！", "☆×1をゲット！"}},
        {6, 6, 3, false, {"クリア得点", "☆1をゲット！", "グレート得点！", "☆×2をゲット！"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        start(c.id);
        player.stars = 10;
        player.skills[SKILL_DASH] = 0;
        std::vector<std::string> lines;
        const auto watch = Messenger::watch;
        Messenger::watch = [&](const Messenger& box) {
            lines.push_back(box.pages[0][0]);
            lines.push_back(box.pages[0][1]);
            EXPECT_EQ(box.pageCount, 1);
            EXPECT_EQ(&box, &stage().rewardMessenger);
            watch(box);
        };
        stage().greatAchieved = 1;
        book(c.cell);
        Messenger::watch = watch;
        EXPECT_EQ(player.stars, 10 + c.stars);
        EXPECT_EQ(player.skills[SKILL_DASH], c.dash ? 1 : 0);
        EXPECT_EQ(lines, c.lines);
    }
    EXPECT_FALSE(ranAway());
}

}  // namespace
