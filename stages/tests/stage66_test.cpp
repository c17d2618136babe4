// Stage 66 and its rooms: the gatekeeper's door, the closed zigzag whose
// barriers open as its guards fall, and the whole castle walked room by room
// to the boss, great only when every one of its enemies has fallen. Kills
// through the real hit path; rewards booked on the field map.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "stage/tests/draw_fixture.h"
#include "stages/stage66.h"
#include "stages/tests/late_play.h"

namespace {

struct Cell {
    int column, row;
};

class Stage66 : public LatePlayTest {
protected:
    // The player in the door of gate 0 presses Up; he arrives in destId.
    void enterDoor(int destId) {
        const StageGate& door = stage().gates[0];
        placePlayer(door.x + 10, door.y + 50);
        shield();
        hold(PAD_UP);
        step();
        hold(0);
        ASSERT_EQ(player.getStageId(), destId);
    }
    // The cells of the current map drawn from a fixed camera, as a picture.
    static std::vector<uint32_t> drawnMap(int cameraAtX, int cameraAtY) {
        cameraX = cameraAtX;
        cameraY = cameraAtY;
        gfxClear();
        stage().tileMap.draw();
        return headless::backPixels();
    }
    // The pixels of world cell (column, row) in a picture drawn by drawnMap.
    static std::vector<uint32_t> cellPixels(const std::vector<uint32_t>& picture, Cell at, int cameraAtX,
                                            int cameraAtY) {
        std::vector<uint32_t> out;
        for (int y = 0; y < TileMap::CELL; ++y)
            for (int x = 0; x < TileMap::CELL; ++x) {
                const int sx = at.column * TileMap::CELL - cameraAtX + x;
                const int sy = at.row * TileMap::CELL - cameraAtY + y;
                out.push_back(picture[static_cast<size_t>(sy * 640 + sx)]);
            }
        return out;
    }
    // Walks the player from (x, standing on groundY) with the pad held for
    // `frames` updates; his position at the end.
    std::pair<int, int> walk(int x, int groundY, unsigned pad, int frames) {
        placePlayer(x, groundY);
        hold(pad);
        stepsShielded(frames);
        hold(0);
        return {player.x, player.y};
    }
};

// Room 122: each guard's fall opens its barrier on the next update and lets
// the player through; the other barriers stay.
TEST_F(Stage66, ClosedZigzagOpensABarrierPerGuard) {
    struct Row {
        const char* guard;
        std::function<ENEMY&(stage66C&)> member;
        std::vector<Cell> barrier;
        // The walk that the barrier stops and its opening lets through.
        int x, groundY;
        unsigned pad;
        std::function<bool(int x, int y)> through;
    };
    const std::vector<Cell> all = {{11, 8}, {18, 9}, {11, 12}, {11, 13}, {11, 14}, {11, 15}, {11, 16}};
    const Row rows[] = {
        {"seikisi", [](stage66C& r) -> ENEMY& { return r.seikisiPool[0]; }, {{11, 8}}, 480, 450, PAD_RIGHT,
         [](int x, int) { return x >= 600; }},
        {"monban", [](stage66C& r) -> ENEMY& { return r.monbanPool[0]; }, {{18, 9}}, 910, 450, 0,
         [](int, int y) { return y >= 500; }},
        {"akusan3", [](stage66C& r) -> ENEMY& { return r.akusan3Pool[0]; },
         {{11, 12}, {11, 13}, {11, 14}, {11, 15}, {11, 16}}, 480, 850, PAD_RIGHT,
         [](int x, int) { return x >= 600; }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.guard);
        start(122);
        stage66C& room = stageAs<stage66C>();
        ASSERT_EQ(room.spawnCount, 8);
        ENEMY& guard = r.member(room);
        EXPECT_EQ(guard.alive, 1);
        auto [x0, y0] = walk(r.x, r.groundY, r.pad, 60);
        EXPECT_FALSE(r.through(x0, y0)) << "passed the closed barrier";

        kill(guard);
        EXPECT_GE(room.killCount, 1);
        for (const Cell& c : all) EXPECT_NE(cell(c.column, c.row), 0) << c.column << "," << c.row;
        ASSERT_TRUE(stepUntil([&] { shield(); return guard.alive == 0; }, 300));
        stepsShielded(1);
        for (const Cell& c : all) {
            bool opened = false;
            for (const Cell& b : r.barrier) opened = opened || (b.column == c.column && b.row == c.row);
            EXPECT_EQ(cell(c.column, c.row) == 0, opened) << c.column << "," << c.row;
        }
        auto [x1, y1] = walk(r.x, r.groundY, r.pad, 60);
        EXPECT_TRUE(r.through(x1, y1)) << "the opening does not let the player through";
        EXPECT_EQ(room.gateCount, 0);
    }
}

// The opened wall foot changes the auto-tiled wall cell above it in the next
// drawing; a cell away from it is drawn as before.
TEST_F(Stage66, AnOpenedBarrierRedrawsItsNeighbours) {
    start(122);
    stage66C& room = stageAs<stage66C>();
    constexpr int CX = 300, CY = 150;
    const std::vector<uint32_t> before = drawnMap(CX, CY);
    ENEMY& guard = room.seikisiPool[0];
    kill(guard);
    ASSERT_TRUE(stepUntil([&] { shield(); return guard.alive == 0; }, 300));
    stepsShielded(1);
    ASSERT_EQ(cell(11, 8), 0);
    const std::vector<uint32_t> after = drawnMap(CX, CY);
    EXPECT_NE(cellPixels(before, {11, 7}, CX, CY), cellPixels(after, {11, 7}, CX, CY));
    EXPECT_NE(cellPixels(before, {11, 9}, CX, CY), cellPixels(after, {11, 9}, CX, CY));
    EXPECT_NE(cellPixels(before, {11, 8}, CX, CY), cellPixels(after, {11, 8}, CX, CY));
    EXPECT_EQ(cellPixels(before, {11, 5}, CX, CY), cellPixels(after, {11, 5}, CX, CY));
    EXPECT_EQ(cellPixels(before, {15, 9}, CX, CY), cellPixels(after, {15, 9}, CX, CY));
}

// The door of room 122 needs both balls gone; the door of room 66 the
// gatekeeper, whatever else has fallen.
TEST_F(Stage66, DoorsWaitForTheirGuards) {
    start(66);
    stage66& first = stageAs<stage66>();
    first.laly3Pool[2].x = 100;  // off the gatekeeper, so its hit spares him
    killAllBut(&first.monbanPool[0], first.laly3Pool);
    EXPECT_EQ(first.killCount, 3);
    stepsShielded(60);
    EXPECT_EQ(first.gateCount, 0) << "the shooters opened the door";
    kill(first.monbanPool[0]);
    ASSERT_TRUE(stepUntil([&] { shield(); return first.monbanPool[0].alive == 0; }, 300));
    EXPECT_EQ(first.gateCount, 0);
    stepsShielded(1);
    ASSERT_EQ(first.gateCount, 1);
    EXPECT_EQ(first.gates[0].x, 900);
    EXPECT_EQ(first.gates[0].y, 350);
    EXPECT_EQ(first.gates[0].destId, 121);

    start(122);
    stage66C& room = stageAs<stage66C>();
    kill(room.laly2Pool[0]);
    ASSERT_EQ(room.killCount, 1);
    stepsShielded(120);
    EXPECT_EQ(room.laly2Pool[0].alive, 0);
    EXPECT_EQ(room.gateCount, 0) << "one ball opened the door";
    kill(room.laly2Pool[1]);
    ASSERT_TRUE(stepUntil([&] { shield(); return room.laly2Pool[1].alive == 0; }, 300));
    EXPECT_EQ(room.gateCount, 0);
    stepsShielded(1);
    ASSERT_EQ(room.gateCount, 1);
    EXPECT_EQ(room.gates[0].x, 950);
    EXPECT_EQ(room.gates[0].y, 800);
    EXPECT_EQ(room.gates[0].destId, 123);
}

// The castle walked room by room to the boss: the music, the kills and the
// damage carried; great only with all 27 fallen, the boss last.
TEST_F(Stage66, ThroughTheCastleToTheBoss) {
    struct Row {
        const char* name;
        bool leaveOneIn121;
        bool hurt;
        int great;
    };
    const Row rows[] = {
        {"all 27, unhurt", false, false, 1},
        {"all 27, hurt", false, true, 1},
        {"one left in room 121", true, false, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        player.cellState[66] = CELL_OPEN;
        player.hp = player.maxHp;
        headless::clearLogs();
        start(66);
        EXPECT_EQ(music(), 3);
        {
            stage66& s = stageAs<stage66>();
            if (r.hurt) {
                player.blinkTimer = 0;
                hitPlayer(s.monbanPool[0], 1);
                ASSERT_GT(s.damageTaken, 0);
            }
            killAllBut(nullptr, s.monbanPool, s.laly3Pool);
            ASSERT_TRUE(stepUntil([&] { shield(); return s.gateCount == 1; }, 300));
        }
        const int damage = stage().damageTaken;
        enterDoor(121);
        EXPECT_EQ(music(), 4);
        const int starts = musicStarts();
        {
            stage66B& s = stageAs<stage66B>();
            EXPECT_EQ(s.killCount, 4);
            EXPECT_EQ(s.damageTaken, damage);
            ASSERT_EQ(s.gateCount, 1) << "open from the start";
            killAllBut(r.leaveOneIn121 ? &s.peiPool[0] : nullptr, s.peiPool, s.seikisiPool);
            stepsShielded(1);
        }
        enterDoor(122);
        {
            stage66C& s = stageAs<stage66C>();
            EXPECT_EQ(s.killCount, r.leaveOneIn121 ? 9 : 10);
            killAllBut(nullptr, s.akusan3Pool, s.monbanPool, s.peiPool, s.seikisiPool, s.laly2Pool);
            ASSERT_TRUE(stepUntil([&] { shield(); return s.gateCount == 1; }, 300));
        }
        enterDoor(123);
        {
            stage66D& s = stageAs<stage66D>();
            EXPECT_EQ(s.killCount, r.leaveOneIn121 ? 17 : 18);
            ASSERT_EQ(s.gateCount, 1);
            killAllBut(nullptr, s.seikisiPool, s.lalyPool, s.laly3Pool);
            stepsShielded(1);
        }
        EXPECT_EQ(musicStarts(), starts) << "music 4 started again in rooms 122 or 123";
        enterDoor(124);
        EXPECT_EQ(music(), 2);
        stage66E& s = stageAs<stage66E>();
        EXPECT_EQ(s.killCount, r.leaveOneIn121 ? 25 : 26);
        EXPECT_EQ(s.damageTaken, damage);
        EXPECT_EQ(s.gateCount, 0);
        stepsShielded(20);
        kill(s.bossPool[0]);
        EXPECT_EQ(s.killCount, r.leaveOneIn121 ? 26 : 27);
        ASSERT_TRUE(stepUntil([&] { shield(); return s.bossPool[0].alive == 0; }, 300));
        EXPECT_EQ(s.clearState, 0);
        shield();
        step();
        EXPECT_EQ(s.clearState, 1);
        EXPECT_EQ(s.greatAchieved, r.great);
        ASSERT_TRUE(stepUntil([&] { return stage().clearState == 2; }));

        const int stars = player.stars;
        talks.clear();
        book(66);
        ASSERT_EQ(talks.size(), r.great ? 2u : 1u);
        EXPECT_EQ(talks[0].firstLine, "クリア得点！");
        EXPECT_EQ(player.stars, stars + (r.great ? 10 : 5));
        if (r.great) {
            EXPECT_EQ(talks[1].firstLine, "グレート得点！");
            EXPECT_EQ(s.rewardMessenger.pages[0][1], "☆×5をゲット！");
        }
    }
}

}  // namespace
