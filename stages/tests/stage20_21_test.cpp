// Stages 20 and 21 with room 20B, started by id and played frame by frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/frame_counter.h"
#include "stage/tests/stage_play.h"
#include "stages/stage20.h"
#include "stages/stage21.h"

namespace {

constexpr int ROOM_20B = 101;

class Stage2021 : public StagePlayTest {
protected:
    // Through the door on the ledge at the top-left corner of stage 20.
    void takeTheDoor() {
        placePlayer(0, 50);
        tap(PAD_UP);
    }
    // A spike's touch the player survives: it costs its full power, the hp
    // is given back and the player set down at (x, groundY), so only
    // damageTaken remembers it.
    void hurtOnASpike(ENEMY& spike, int x, int groundY) {
        player.hp = 9999;
        hitPlayer(spike, 0);
        player.hp = player.maxHp;
        placePlayer(x, groundY);
    }
};

// ---- Maps, build values and first placements ----------------------------------

TEST_F(Stage2021, MapsBuildValuesAndFirstPlacements) {
    struct Cell {
        int column, row, kind;
    };
    struct Case {
        int id;
        int width;
        int startX, startY;
        int unitCount;
        int gateCount;
        int placed;  // spawnCount after the first update
        std::vector<Cell> cells;
    };
    const Case cases[] = {
        // The floor, the start block, the door's ledge; 13 columns only.
        {20, 650, 300, 750, 30, 1, 22,
         {{0, 17, 3}, {12, 19, 3}, {5, 17, 3}, {6, 16, 3}, {5, 16, 0}, {7, 16, 0}, {0, 1, 3}, {0, 0, 0},
          {1, 1, 0}, {0, 2, 0}, {13, 17, 0}}},
        // The goal's block, the arrival block, the stepping stones, the climb.
        {ROOM_20B, 2000, 0, 600, 60, 0, 54,
         {{0, 13, 3}, {12, 12, 3}, {20, 12, 3}, {25, 12, 3}, {29, 12, 3}, {12, 13, 3}, {33, 13, 3},
          {37, 3, 3}, {37, 4, 3}, {0, 3, 3}, {1, 3, 0}, {27, 12, 0}, {37, 5, 0}, {0, 14, 0}, {39, 17, 3},
          {39, 16, 0}}},
        // The walls of columns 15 (rows 3-16) and 23 (rows 2-16), the shelf of
        // row 14 stopping one column short of the right edge.
        {21, 2000, 0, 750, 60, 0, 58,
         {{15, 2, 0}, {15, 3, 3}, {15, 16, 3}, {23, 1, 0}, {23, 2, 3}, {23, 16, 3}, {16, 10, 0},
          {22, 10, 0}, {23, 14, 3}, {38, 14, 3}, {39, 14, 0}, {0, 16, 3}, {1, 16, 0}, {0, 17, 3},
          {7, 2, 3}, {2, 3, 3}, {1, 3, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        start(c.id);
        const STAGE& s = stage();
        EXPECT_EQ(s.tileMap.widthPx, c.width);
        EXPECT_EQ(s.tileMap.heightPx, 1000);
        for (const Cell& at : c.cells) EXPECT_EQ(cell(at.column, at.row), at.kind) << at.column << "," << at.row;
        EXPECT_EQ(s.bgmNumber, 3);
        EXPECT_EQ(music(), 3);
        EXPECT_EQ(s.backgroundNumber, 2);
        EXPECT_EQ(s.startX, c.startX);
        EXPECT_EQ(s.startY, c.startY);
        EXPECT_EQ(s.unitCount, c.unitCount);
        EXPECT_EQ(s.gateCount, c.gateCount);
        EXPECT_EQ(s.spawnCount, c.placed);
        steps(5);
        EXPECT_EQ(s.spawnCount, c.placed) << "placed once";
    }
}

TEST_F(Stage2021, ThePlacementsInSpawnOrder) {
    start(20);
    stage20& twenty = stageAs<stage20>();
    const StageGate& door = twenty.gates[0];
    EXPECT_EQ(door.x, 0);
    EXPECT_EQ(door.y, 0);
    EXPECT_EQ(door.arriveX, 0);
    EXPECT_EQ(door.arriveY, 600);
    EXPECT_EQ(door.destId, ROOM_20B);
    EXPECT_EQ(door.trigger, GATE_DOOR);
    EXPECT_EQ(door.active, 1);
    EXPECT_EQ(twenty.enemies[0], &twenty.hariPool[0]);
    EXPECT_EQ(alive(twenty.hariPool), 12);
    EXPECT_EQ(twenty.hariPool[5].x, 250);
    EXPECT_EQ(twenty.hariPool[6].x, 350) << "x 300 left free";
    EXPECT_EQ(alive(twenty.step4Pool), 9);
    EXPECT_EQ(twenty.step4Pool[2].x, 600);
    EXPECT_EQ(twenty.step4Pool[2].y, 500);
    // The stair: 100 px left and 50 px up a step, up to the door's ledge.
    EXPECT_EQ(twenty.step4Pool[3].x, 550);
    EXPECT_EQ(twenty.step4Pool[3].y, 300);
    EXPECT_EQ(twenty.step4Pool[8].x, 50);
    EXPECT_EQ(twenty.step4Pool[8].y, 50);
    EXPECT_EQ(alive(twenty.step2Pool), 1);
    EXPECT_EQ(twenty.step2Pool[0].facing, 1);

    start(ROOM_20B);
    stage20B& room = stageAs<stage20B>();
    EXPECT_EQ(alive(room.hariPool), 43);
    EXPECT_EQ(room.hariPool[39].x, 1950);
    EXPECT_EQ(alive(room.step5Pool), 3);
    EXPECT_EQ(room.step5Pool[2].y, 200);
    EXPECT_EQ(room.step5Pool[2].facing, 0);
    EXPECT_EQ(alive(room.step4Pool), 7);
    EXPECT_EQ(room.step4Pool[6].x, 1950);
    EXPECT_EQ(room.step4Pool[6].y, 200);
    EXPECT_EQ(room.goalPool[0].x, 0);
    EXPECT_EQ(room.goalPool[0].y, 100);
    EXPECT_EQ(alive(room.goalPool), 1);

    start(21);
    stage21& s21 = stageAs<stage21>();
    EXPECT_EQ(alive(s21.lalyPool), 12);
    EXPECT_EQ(alive(s21.akusanPool), 4);
    EXPECT_EQ(s21.akusanPool[3].x, 500);
    EXPECT_EQ(s21.lalyPool[6].x, 1150);
    EXPECT_EQ(s21.lalyPool[6].y, 50);
    EXPECT_EQ(s21.step2Pool[0].y, 150);
    EXPECT_EQ(s21.goalPool[0].x, 1200);
    EXPECT_EQ(s21.goalPool[0].y, 650);
}

// The player comes to rest 20 px below the start and arrival points.
TEST_F(Stage2021, StartAndArrivalDropOntoTheirBlocks) {
    struct Case {
        int id;
        int restY;
    };
    for (const Case& c : {Case{20, 800 - 30}, Case{ROOM_20B, 650 - 30}, Case{21, 800 - 30}}) {
        SCOPED_TRACE(c.id);
        start(c.id);
        steps(20);
        EXPECT_EQ(player.x, stage().startX);
        EXPECT_EQ(player.y, c.restY);
        EXPECT_EQ(player.state, STATE_GROUNDED);
        EXPECT_EQ(player.hp, player.maxHp);
    }
}

TEST_F(Stage2021, Room20BSpikeWithoutABlockFallsToTheFloor) {
    start(ROOM_20B);
    stage20B& room = stageAs<stage20B>();
    hari& loose = room.hariPool[41];
    EXPECT_EQ(loose.x, 1350);
    EXPECT_GT(loose.y, 575) << "falling from the first update";
    steps(120);
    EXPECT_EQ(loose.x, 1350);
    EXPECT_EQ(loose.y, 825);
    // Its neighbours stand on their blocks of row 12.
    EXPECT_EQ(room.hariPool[40].y, 575);
    EXPECT_EQ(room.hariPool[42].y, 575);
}

// ---- Stage 20 to room 20B ------------------------------------------------------

TEST_F(Stage2021, Stage20DoorCarriesTitleKillsDamageAndTime) {
    start(20);
    steps(10);
    stage20& twenty = stageAs<stage20>();
    hurtOnASpike(twenty.hariPool[0], 300, 800);
    const int damage = twenty.damageTaken;
    ASSERT_GT(damage, 0);
    twenty.killCount = 3;  // nothing here can be killed: a count as if carried in
    twenty.elapsedBlocks = 2;
    steps(30);
    EXPECT_EQ(twenty.clearState, 0) << "stage 20 decides nothing";
    const size_t musicEvents = headless::musicLog().size();
    const int frame = frameCounter;

    takeTheDoor();
    ASSERT_EQ(player.getStageId(), ROOM_20B);
    stage20B& room = stageAs<stage20B>();
    EXPECT_EQ(std::string(room.name), "アスレチックロマンス");
    EXPECT_EQ(room.killCount, 3);
    EXPECT_EQ(room.damageTaken, damage);
    EXPECT_EQ(room.elapsedBlocks, 2);
    EXPECT_EQ(frameCounter, frame + 2);
    EXPECT_EQ(headless::musicLog().size(), musicEvents) << "music 3 goes on";
    EXPECT_EQ(music(), 3);
    EXPECT_EQ(player.x, 0);
    EXPECT_EQ(room.gateCount, 0) << "no way back";
    steps(30);
    EXPECT_EQ(player.y, 650 - 30);
    EXPECT_EQ(player.getStageId(), ROOM_20B);
}

// ---- Clear, great and booking ----------------------------------------------------

// The goal's touch clears in its own frame; the great goal needs no damage in
// the whole stage, stage 20's included. A later unhurt clear pays the great
// star it missed.
TEST_F(Stage2021, ClearGreatAndBookingOfBothCells) {
    enum Hurt { NONE, BEFORE_DOOR, IN_ROOM };
    struct Run {
        Hurt hurt;
        bool fresh;  // the cell only open before the run
        int great;
        int stars;
        int cellState;
    };
    struct Case {
        int id;
        int cellId;
        std::vector<Run> runs;
    };
    const Case cases[] = {
        {20, 20,
         {{NONE, true, 1, 2, CELL_GREAT},
          {BEFORE_DOOR, true, 0, 1, CELL_CLEARED},
          {IN_ROOM, true, 0, 1, CELL_CLEARED},
          {NONE, false, 1, 1, CELL_GREAT}}},
        {21, 21,
         {{NONE, true, 1, 2, CELL_GREAT}, {IN_ROOM, true, 0, 1, CELL_CLEARED}, {NONE, false, 1, 1, CELL_GREAT}}},
    };
    for (const Case& c : cases) {
        for (const Run& r : c.runs) {
            SCOPED_TRACE(testing::Message() << c.id << " hurt " << r.hurt << (r.fresh ? " fresh" : " again"));
            if (r.fresh) player.cellState[c.cellId] = CELL_OPEN;
            start(c.id);
            steps(5);
            int goalX = 1200, goalTop = 650;
            if (c.id == 20) {
                if (r.hurt == BEFORE_DOOR) hurtOnASpike(stageAs<stage20>().hariPool[0], 300, 800);
                takeTheDoor();
                ASSERT_EQ(player.getStageId(), ROOM_20B);
                goalX = 0;
                goalTop = 100;
            }
            if (r.hurt == IN_ROOM) {
                if (c.id == 20) hurtOnASpike(stageAs<stage20B>().hariPool[5], 0, 650);
                else hitPlayer(stageAs<stage21>().akusanPool[0], 20);
                player.hp = player.maxHp;
            }
            EXPECT_EQ(stage().damageTaken > 0, r.hurt != NONE);

            // Beside the marker, boxes touching: its ellipse is not reached.
            placePlayer(goalX + 50, goalTop + 50);
            player.blinkTimer = 0;
            step();
            EXPECT_EQ(stage().clearState, 0);
            placePlayer(goalX + 10, goalTop + 50);
            step();
            EXPECT_EQ(stage().clearState, 1);
            EXPECT_EQ(stage().greatAchieved, r.great);
            // The clear sequence, played out once per stage.
            if (&r == &c.runs.front()) {
                ASSERT_TRUE(stepUntil([&] { return stage().clearState == 2; }));
            }

            const int stars = player.stars;
            talks.clear();
            book(c.cellId);
            EXPECT_EQ(player.stars, stars + r.stars);
            EXPECT_EQ(player.cellState[c.cellId], r.cellState);
            ASSERT_FALSE(talks.empty());
            EXPECT_EQ(talks.back().firstLine, r.great == 1 ? "グレート得点！" : "クリア得点");
        }
    }
    EXPECT_FALSE(ranAway());
}

}  // namespace
