// Stages 40 to 43 with room 43B, started by id and played frame by frame:
// maps and first placements, the cannons' rhythm by their sounds, the kill
// rule of 42, the bomb rain of 43B on the global counter, the clears and
// what the field map books for them.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/frame_counter.h"
#include "stage/tests/stage_play.h"
#include "stages/stage40.h"
#include "stages/stage41.h"
#include "stages/stage42.h"
#include "stages/stage43.h"

namespace {

constexpr int ROOM_43B = 104;

class Stage4043 : public StagePlayTest {
protected:
    // Frames at the player's side survive anything a stage throws at it.
    void stepsUnhurt(int n) {
        for (int i = 0; i < n; ++i) {
            player.hp = 9999;
            step();
        }
    }
    // Through stage 43's door on the top-left ledge; the bomb placed beside
    // it is taken out of the way first.
    void takeTheDoor() {
        stageAs<stage43>().kibakuPool[9].alive = 0;
        placePlayer(0, 150);
        tap(PAD_UP);
    }
    // Cannon sounds of the next `frames` updates, by frame of the stage (the
    // start's update is frame 1).
    std::map<int, int> cannonSounds(int frames) {
        std::map<int, int> byFrame;
        for (int frame = 2; frame <= frames; ++frame) {
            const size_t before = headless::soundLog().size();
            stepsUnhurt(1);
            const auto& log = headless::soundLog();
            for (size_t i = before; i < log.size(); ++i)
                if (log[i].path.find("e_canon.wav") != std::string::npos) byFrame[frame] += 1;
        }
        return byFrame;
    }
    static int aliveBombs(const stage43B& room) {
        int n = 0;
        for (const auto& e : room.bombPool) n += e.alive == 1 ? 1 : 0;
        return n;
    }
};

// ---- Maps, build values and first placements ----------------------------------

TEST_F(Stage4043, MapsBuildValuesAndFirstPlacements) {
    struct Cell {
        int column, row, kind;
    };
    struct Case {
        int id;
        int width, height;
        int bgm, background;
        int startX, startY;
        int unitCount;
        int placed;  // spawnCount after the first update
        std::vector<Cell> cells;
    };
    const Case cases[] = {
        // Row 15's only opening at column 13, the top corridor of rows 1-2
        // closed at column 37, the floor of rows 37-39, the open right edge.
        {40, 2000, 2000, 3, 2, 0, 1700, 80, 79,
         {{12, 15, 1}, {13, 15, 0}, {14, 15, 1}, {0, 15, 1}, {39, 15, 1}, {1, 1, 0}, {36, 2, 0}, {37, 1, 1},
          {0, 1, 1}, {28, 3, 0}, {27, 3, 1}, {0, 0, 1}, {38, 0, 0}, {0, 36, 0}, {0, 37, 3}, {39, 39, 3}}},
        // Row 10's ceiling ends at column 36, row 5's starts at column 4, the
        // steps at (2, 3) and (3, 4).
        {41, 2000, 1000, 3, 2, 50, 650, 30, 14,
         {{36, 10, 3}, {37, 10, 0}, {3, 5, 0}, {4, 5, 3}, {2, 3, 3}, {3, 4, 3}, {2, 4, 0}, {0, 0, 3},
          {39, 14, 3}, {0, 13, 0}}},
        // The wall of column 0, the ceiling of row 2, column 15 never loaded.
        {42, 750, 1000, 2, 3, 350, 400, 4, 4,
         {{0, 3, 1}, {0, 8, 1}, {1, 3, 0}, {14, 2, 1}, {14, 1, 0}, {14, 8, 0}, {14, 9, 3}, {15, 3, 0},
          {15, 9, 0}}},
        // The start's dip, the hills, the ledges of rows 3, 5 and 7.
        {43, 1000, 1000, 3, 1, 0, 700, 20, 17,
         {{0, 14, 0}, {2, 14, 0}, {0, 15, 3}, {3, 14, 3}, {3, 13, 3}, {4, 12, 3}, {12, 10, 3}, {0, 3, 3},
          {4, 3, 3}, {5, 3, 0}, {8, 5, 3}, {11, 5, 3}, {12, 5, 0}, {18, 5, 3}, {17, 4, 3}, {17, 7, 3},
          {19, 7, 3}, {16, 7, 0}}},
        // The floor of row 14 and the ledges of row 10; started by id the
        // counter is 0, so a bomb joins the three.
        {ROOM_43B, 2000, 1000, 3, 1, 50, 50, 15, 4,
         {{0, 14, 3}, {39, 14, 3}, {0, 13, 0}, {0, 10, 3}, {2, 10, 3}, {3, 10, 0}, {6, 10, 3}, {12, 10, 3},
          {13, 10, 3}, {20, 10, 3}, {33, 10, 3}, {34, 10, 0}, {4, 11, 3}, {10, 11, 3}, {16, 11, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        start(c.id);
        const STAGE& s = stage();
        EXPECT_EQ(s.tileMap.widthPx, c.width);
        EXPECT_EQ(s.tileMap.heightPx, c.height);
        for (const Cell& at : c.cells) EXPECT_EQ(cell(at.column, at.row), at.kind) << at.column << "," << at.row;
        EXPECT_EQ(s.bgmNumber, c.bgm);
        EXPECT_EQ(music(), c.bgm);
        EXPECT_EQ(s.backgroundNumber, c.background);
        EXPECT_EQ(s.startX, c.startX);
        EXPECT_EQ(s.startY, c.startY);
        EXPECT_EQ(s.unitCount, c.unitCount);
        EXPECT_EQ(s.spawnCount, c.placed);
    }
}

TEST_F(Stage4043, ThePlacementsInSpawnOrder) {
    start(40);
    stage40& forty = stageAs<stage40>();
    EXPECT_EQ(forty.enemies[79], &forty.hariPool[79]) << "the unused entry keeps its spike";
    EXPECT_EQ(alive(forty.hariPool), 0);
    EXPECT_EQ(alive(forty.step5Pool), 0);
    EXPECT_EQ(alive(forty.hari5Pool), 40);
    EXPECT_EQ(forty.hari5Pool[39].x, 1950);
    EXPECT_EQ(alive(forty.stepPool), 21);
    EXPECT_EQ(forty.stepPool[19].x, 950);
    EXPECT_EQ(forty.stepPool[19].y, 100);
    EXPECT_EQ(forty.stepPool[20].y, 1750);
    EXPECT_EQ(alive(forty.step4Pool), 10);
    EXPECT_EQ(forty.step4Pool[9].x, 650);
    EXPECT_EQ(forty.step4Pool[9].y, 950);
    EXPECT_EQ(alive(forty.kibakuPool), 7);
    EXPECT_EQ(forty.kibakuPool[3].facing, 0);
    EXPECT_EQ(forty.kibakuPool[4].facing, 1);
    EXPECT_EQ(forty.goalPool[0].x, 50);
    EXPECT_EQ(forty.goalPool[0].y, 100);

    // The cannons in spawn order with their rhythms; the spikes between them.
    start(41);
    stage41& s41 = stageAs<stage41>();
    struct Cannon {
        int x, y, facing, aiA, aiB;
    };
    const Cannon cannons[] = {{1900, 550, 0, 0, 100}, {1900, 650, 0, 50, 150}, {0, 450, 1, 0, 100},
                              {0, 400, 1, 0, 100},    {1900, 50, 0, 0, 100},   {1900, 100, 0, 0, 100},
                              {1900, 150, 0, 50, 150}, {1900, 200, 0, 50, 150}};
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        const canon1& c = s41.canonPool[static_cast<size_t>(i)];
        EXPECT_EQ(c.x, cannons[i].x);
        EXPECT_EQ(c.y, cannons[i].y);
        EXPECT_EQ(c.facing, cannons[i].facing);
        EXPECT_EQ(c.aiA, cannons[i].aiA);
        EXPECT_EQ(c.aiB, cannons[i].aiB);
    }
    EXPECT_EQ(alive(s41.canonPool), 8);
    EXPECT_EQ(alive(s41.hariPool), 5);
    EXPECT_EQ(s41.hariPool[4].x, 1750);
    EXPECT_EQ(s41.goalPool[0].x, 1950);
    EXPECT_EQ(s41.goalPool[0].y, 200);
    EXPECT_EQ(s41.enemies[29], &s41.canonPool[29]);
    stepsUnhurt(60);
    EXPECT_EQ(s41.hariPool[0].y, 675) << "the spikes rest on the floor of row 14";

    // Both enemies strengthened (weakened from their class's 300) to 250.
    start(42);
    stage42& s42 = stageAs<stage42>();
    for (const ENEMY* e : {static_cast<const ENEMY*>(&s42.lalyPool[0]), static_cast<const ENEMY*>(&s42.akusanPool[0])}) {
        EXPECT_EQ(e->hp, 250);
        EXPECT_EQ(e->maxHp, 250);
        EXPECT_EQ(e->power, 40);
        EXPECT_EQ(e->facing, 1);
    }
    EXPECT_EQ(s42.lalyPool[0].y, 350 + 2) << "(330 - 250) / 30 px a frame down";
    EXPECT_EQ(s42.akusanPool[0].x, 650);
    EXPECT_EQ(s42.canonPool[0].aiA, 50);
    EXPECT_EQ(s42.canonPool[0].aiB, 350);
    EXPECT_EQ(s42.canonPool[1].aiA, 150);
    EXPECT_EQ(s42.canonPool[1].aiB, 450);
    EXPECT_EQ(s42.canonPool[1].facing, 0);

    start(43);
    stage43& s43 = stageAs<stage43>();
    EXPECT_EQ(alive(s43.kibakuPool), 17);
    EXPECT_EQ(s43.enemies[19], &s43.kibakuPool[19]);
    EXPECT_EQ(s43.kibakuPool[9].x, 0);
    EXPECT_EQ(s43.kibakuPool[9].y, 100);
    // The last six: two on each spot of the row-5 ledge, facing apart.
    for (int i = 11; i < 17; ++i) {
        SCOPED_TRACE(i);
        const kibaku& b = s43.kibakuPool[static_cast<size_t>(i)];
        EXPECT_EQ(b.x, 400 + 75 * ((i - 11) % 3));
        EXPECT_EQ(b.facing, i < 14 ? 0 : 1);
    }
    const StageGate& door = s43.gates[0];
    EXPECT_EQ(s43.gateCount, 1);
    EXPECT_EQ(door.x, 0);
    EXPECT_EQ(door.y, 100);
    EXPECT_EQ(door.arriveX, 0);
    EXPECT_EQ(door.arriveY, 650);
    EXPECT_EQ(door.destId, ROOM_43B);
    EXPECT_EQ(door.trigger, GATE_DOOR);

    start(ROOM_43B);
    stage43B& room = stageAs<stage43B>();
    EXPECT_EQ(room.gateCount, 0);
    EXPECT_EQ(alive(room.nochiPool), 2);
    EXPECT_EQ(room.nochiPool[0].x, 300);
    EXPECT_EQ(room.nochiPool[1].x, 500);
    EXPECT_EQ(room.goalPool[0].x, 1950);
    EXPECT_EQ(room.goalPool[0].y, 650);
    EXPECT_EQ(room.enemies[14], &room.bombPool[14]);
}

// ---- Stage 40 ------------------------------------------------------------------

// The door to stage 20 is written but never counted: standing in it and
// pressing Up does nothing; counted, the same press would take it.
TEST_F(Stage4043, Stage40DoorRecordIsNeverTaken) {
    start(40);
    const StageGate& door = stage().gates[0];
    EXPECT_EQ(stage().gateCount, 0);
    EXPECT_EQ(door.x, 0);
    EXPECT_EQ(door.y, 450);
    EXPECT_EQ(door.arriveX, 0);
    EXPECT_EQ(door.arriveY, 0);
    EXPECT_EQ(door.destId, 20);
    EXPECT_EQ(door.active, 1);
    EXPECT_EQ(door.trigger, GATE_DOOR);
    for (const int counted : {0, 1}) {
        SCOPED_TRACE(counted);
        if (counted == 1) start(40);
        stage().gateCount = counted;
        placePlayer(0, 500);
        tap(PAD_UP);
        EXPECT_EQ(player.getStageId(), counted == 1 ? 20 : 40);
    }
}

// The row of spikes follows the player's height, up and down, 1 px a frame.
TEST_F(Stage4043, Stage40SpikeRowFollowsThePlayer) {
    start(40);
    stage40& forty = stageAs<stage40>();
    auto rowAt = [&](int y) {
        for (const auto& h : forty.hari5Pool)
            if (h.alive == 1 && h.y != y) return false;
        return true;
    };
    ASSERT_TRUE(rowAt(1825 - 1)) << "placed on the floor, up by one in the first update " ;
    // On the lowest crumbling platform, above the row.
    for (int i = 0; i < 50; ++i) {
        placePlayer(0, 1750);
        player.hp = 9999;
        step();
    }
    EXPECT_TRUE(rowAt(1774));
    // Below it again (on the floor): it sinks back.
    for (int i = 0; i < 40; ++i) {
        placePlayer(0, 1850);
        player.hp = 9999;
        step();
    }
    EXPECT_TRUE(rowAt(1814));
}

// ---- The cannons' rhythm -------------------------------------------------------

// Counting the placement's update as frame 1, a cannon fires first in frame
// aiB + 1 and then every aiB - aiA + 1 frames.
TEST_F(Stage4043, CannonsFireOnTheirFrames) {
    // Stage 41: five (0, 100) cannons in 101, 202, ...; three (50, 150) ones
    // 50 frames after them.
    std::map<int, int> expected;
    for (int f = 101; f <= 1000; f += 101) expected[f] += 5;
    for (int f = 151; f <= 1000; f += 101) expected[f] += 3;
    start(41);
    EXPECT_EQ(cannonSounds(1000), expected);
    // Stage 42's left cannon in 351, 652, 953; the right one 100 frames later.
    start(42);
    EXPECT_EQ(cannonSounds(1000), (std::map<int, int>{{351, 1}, {451, 1}, {652, 1}, {752, 1}, {953, 1}}));
}

// ---- Stage 42's kill rule ------------------------------------------------------

// One kill leaves the room running; the second is seen in the next update.
TEST_F(Stage4043, Stage42ClearsOnTheSecondKill) {
    for (const bool hurt : {false, true}) {
        SCOPED_TRACE(hurt ? "hurt" : "unhurt");
        start(42);
        stage42& s = stageAs<stage42>();
        stepsUnhurt(5);
        if (hurt) {
            player.hp = 9999;
            hitPlayer(s.lalyPool[0], 20);
            ASSERT_GT(s.damageTaken, 0);
        }
        player.hp = 9999;
        hit(s.lalyPool[0], 9999);
        EXPECT_EQ(s.killCount, 1);
        stepsUnhurt(60);
        EXPECT_EQ(s.lalyPool[0].alive, 0);
        EXPECT_EQ(s.clearState, 0);
        player.hp = 9999;
        hit(s.akusanPool[0], 9999);
        EXPECT_EQ(s.killCount, 2);
        EXPECT_EQ(s.clearState, 0) << "the script ran before the hit";
        stepsUnhurt(1);
        EXPECT_EQ(s.clearState, 1);
        EXPECT_EQ(s.greatAchieved, hurt ? 0 : 1);
        EXPECT_EQ(alive(s.canonPool), 2) << "the cannons stay";
    }
}

// ---- Stage 43 to room 43B ------------------------------------------------------

TEST_F(Stage4043, Stage43DoorCarriesDamageKillsAndTime) {
    start(43);
    stage43& s = stageAs<stage43>();
    stepsUnhurt(7);
    player.hp = 9999;
    hitPlayer(s.kibakuPool[0], 20);
    const int damage = s.damageTaken;
    ASSERT_GT(damage, 0);
    s.killCount = 3;  // as if three bombs had gone off
    s.elapsedBlocks = 1;
    stepsUnhurt(24);
    EXPECT_EQ(s.clearState, 0) << "stage 43 decides nothing";
    const size_t musicEvents = headless::musicLog().size();
    const int frame = frameCounter;
    ASSERT_TRUE((frame + 1) % 15 != 0 && (frame + 2) % 15 != 0) << "the room's first updates fall between two bombs";

    takeTheDoor();
    ASSERT_EQ(player.getStageId(), ROOM_43B);
    stage43B& room = stageAs<stage43B>();
    EXPECT_EQ(room.damageTaken, damage);
    EXPECT_EQ(room.killCount, 3);
    EXPECT_EQ(room.elapsedBlocks, 1);
    EXPECT_EQ(std::string(room.name), "星の降る道");
    EXPECT_EQ(frameCounter, frame + 2);
    EXPECT_EQ(headless::musicLog().size(), musicEvents) << "music 3 goes on";
    EXPECT_EQ(player.x, 0);
    EXPECT_EQ(room.spawnCount, 3) << "no bomb: the counter ran on from stage 43";
    // The first bomb on the next multiple of 15 of the carried counter.
    ASSERT_TRUE(stepUntil([&] { return room.spawnCount == 4; }, 20));
    EXPECT_EQ(frameCounter % 15, 0);
    EXPECT_EQ(player.y, 700 - 30) << "landed at the left end of the floor";

    // Hurt before the door: an unhurt touch of the marker is no great.
    placePlayer(1960, 700);
    step();
    EXPECT_EQ(room.clearState, 1);
    EXPECT_EQ(room.greatAchieved, 0);
}

// Bombs on every multiple of 15 of the global counter (the wrap's 60000 and
// 0 both among them), facing drawn before x, none while the list is full and
// none queued for later.
TEST_F(Stage4043, Room43BBombRain) {
    headless::startRandLog();
    headless::scriptRand({1, 700});
    start(ROOM_43B);
    stage43B& room = stageAs<stage43B>();
    ASSERT_EQ(room.spawnCount, 4);
    ASSERT_EQ(room.enemies[3], &room.bombPool[0]);
    EXPECT_EQ(room.bombPool[0].x, 700 + 3) << "placed at 700, rolled one frame right";
    EXPECT_EQ(room.bombPool[0].facing, 1);
    ASSERT_GE(headless::randLog().size(), 2u);
    EXPECT_EQ(headless::randLog()[0].n, 1) << "the facing first";
    EXPECT_EQ(headless::randLog()[1].n, 1950);

    // Held in the air, the bombs never land and never leave.
    auto keepInAir = [&] {
        for (auto& b : room.bombPool)
            if (b.alive == 1) {
                b.y = 0;
                b.vy = 0;
            }
        player.hp = 9999;
    };
    headless::scriptRand({0, 1950});
    for (int i = 0; i < 15; ++i) {
        keepInAir();
        step();
        EXPECT_EQ(room.spawnCount, i == 14 ? 5 : 4) << "counter " << frameCounter;
    }
    EXPECT_EQ(room.bombPool[1].x, 1950 - 3) << "placed at 1950, rolled one frame left";
    EXPECT_EQ(room.bombPool[1].facing, 0);

    // The wrap: 60000 and then 0, two bombs in two frames.
    frameCounter = 59998;
    for (const int spawns : {5, 6, 7}) {
        keepInAir();
        step();
        EXPECT_EQ(room.spawnCount, spawns) << "counter " << frameCounter;
    }

    // Twelve bombs, the marker and both walkers fill the list: a spawn is
    // skipped, and the next comes only on the next multiple.
    ASSERT_TRUE(stepUntil([&] { keepInAir(); return aliveBombs(room) == 12; }, 200));
    const int spawned = room.spawnCount;
    ASSERT_TRUE(stepUntil([&] { keepInAir(); return frameCounter % 15 == 14; }, 20));
    keepInAir();
    step();
    EXPECT_EQ(frameCounter % 15, 0);
    EXPECT_EQ(room.spawnCount, spawned) << "the list is full";
    EXPECT_EQ(aliveBombs(room), 12);
    room.bombPool[0].alive = 0;  // one bomb gone: its entry is free
    for (int i = 0; i < 14; ++i) {
        keepInAir();
        step();
        EXPECT_EQ(room.spawnCount, spawned) << "not queued";
    }
    keepInAir();
    step();
    EXPECT_EQ(room.spawnCount, spawned + 1);
    EXPECT_EQ(aliveBombs(room), 12);
}

// Left to fall, hop and blow up, the bombs never number more than 12 while
// both walkers live.
TEST_F(Stage4043, Room43BNeverHoldsMoreThanTwelveBombsBesideBothWalkers) {
    start(ROOM_43B);
    stage43B& room = stageAs<stage43B>();
    int most = 0;
    for (int i = 0; i < 1500 && room.nochiPool[0].alive == 1 && room.nochiPool[1].alive == 1; ++i) {
        placePlayer(50, 500);  // on the first ledge, out of the walkers' way
        player.hp = 9999;
        step();
        most = std::max(most, aliveBombs(room));
        ASSERT_LE(most, 12) << "frame " << i;
    }
    EXPECT_GE(room.spawnCount, 10);
}

// ---- Clears and booking ----------------------------------------------------------

// Each cell's first clear, unhurt and hurt: 40 and 42 teach their skill in
// place of the clear's star, 41 and 43 (paid by room 43B) give the base
// star; the great goal one star each. A later unhurt clear pays the missed
// great only.
TEST_F(Stage4043, ClearsAndBookingOfCells40To43) {
    struct Case {
        int id;
        int skill;  // -1: none
        const char* clearLine;
    };
    const Case cases[] = {
        {40, SKILL_HIGH_JUMP, "スキル「ハイジャンプ」を会得した！"},
        {41, -1, "クリア得点"},
        {42, SKILL_LONG_RANGE, "スキル「ロングレンジ」を会得した！"},
        {43, -1, "クリア得点"},
    };
    struct Run {
        bool hurt;
        bool fresh;
    };
    for (const Case& c : cases) {
        for (const Run r : {Run{true, true}, Run{false, false}, Run{false, true}}) {
            SCOPED_TRACE(testing::Message() << c.id << (r.hurt ? " hurt" : " unhurt") << (r.fresh ? " fresh" : " again"));
            if (r.fresh) player.cellState[c.id] = CELL_OPEN;
            if (c.skill >= 0 && r.fresh) player.skills[static_cast<size_t>(c.skill)] = 0;
            start(c.id);
            stepsUnhurt(3);
            player.hp = 9999;
            switch (c.id) {
            case 40: {
                stage40& s = stageAs<stage40>();
                if (r.hurt) hitPlayer(s.kibakuPool[0], 20);
                placePlayer(60, 150);
                break;
            }
            case 41: {
                stage41& s = stageAs<stage41>();
                if (r.hurt) hitPlayer(s.canonPool[0], 20);
                placePlayer(1960, 250);
                break;
            }
            case 42: {
                stage42& s = stageAs<stage42>();
                if (r.hurt) hitPlayer(s.akusanPool[0], 20);
                player.hp = 9999;
                hit(s.lalyPool[0], 9999);
                hit(s.akusanPool[0], 9999);
                break;
            }
            case 43: {
                takeTheDoor();
                ASSERT_EQ(player.getStageId(), ROOM_43B);
                stage43B& room = stageAs<stage43B>();
                if (r.hurt) hitPlayer(room.nochiPool[0], 20);
                placePlayer(1960, 700);
                break;
            }
            }
            EXPECT_EQ(stage().damageTaken > 0, r.hurt);
            player.hp = 9999;
            step();
            ASSERT_EQ(stage().clearState, 1);
            EXPECT_EQ(stage().greatAchieved, r.hurt ? 0 : 1);
            if (c.id == 43) {
                EXPECT_EQ(player.getStageId(), ROOM_43B) << "the room clears";
            }

            const int stars = player.stars;
            talks.clear();
            book(c.id);
            std::vector<std::string> lines;
            for (const TalkRun& t : talks) lines.push_back(t.firstLine);
            std::vector<std::string> expected;
            int gained = 0;
            if (r.fresh) {
                expected.push_back(c.clearLine);
                gained += c.skill >= 0 ? 0 : 1;
            }
            if (!r.hurt) {
                expected.push_back("グレート得点！");
                gained += 1;
            }
            EXPECT_EQ(lines, expected);
            EXPECT_EQ(player.stars, stars + gained);
            if (c.skill >= 0) {
                EXPECT_EQ(player.skills[static_cast<size_t>(c.skill)], 1);
            }
            EXPECT_EQ(player.cellState[c.id], r.hurt ? CELL_CLEARED : CELL_GREAT);
        }
    }
    EXPECT_FALSE(ranAway());
}

}  // namespace
