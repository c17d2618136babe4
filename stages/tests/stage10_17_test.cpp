// Stages 10 to 14 and 17 with room 10B, started by id and played frame by
// frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "stage/tests/stage_play.h"
#include "stages/kit.h"
#include "stages/stage10.h"
#include "stages/stage11.h"
#include "stages/stage12.h"
#include "stages/stage13.h"
#include "stages/stage14.h"
#include "stages/stage17.h"

namespace {

constexpr int ROOM_10B = 138;

class Stage1017 : public StagePlayTest {
protected:
    template <class Pool>
    static void collect(std::vector<ENEMY*>& into, Pool& pool) {
        for (auto& e : pool)
            if (e.alive == 1) into.push_back(&e);
    }
};

// ---- Maps, build values and first placements ----------------------------------

TEST_F(Stage1017, MapsBuildValuesAndFirstPlacements) {
    struct Cell {
        int column, row, kind;
    };
    struct Case {
        int id;
        int width, height;
        int background;
        int startX, startY;
        int unitCount;
        int placed;  // spawnCount after the first update
        std::vector<Cell> cells;
    };
    const Case cases[] = {
        // The ledge of row 11 with its raised end, the ground of row 13.
        {10, 1000, 1000, 1, 0, 520, 50, 35,
         {{0, 11, 3}, {3, 11, 3}, {4, 11, 0}, {3, 10, 3}, {2, 10, 0}, {0, 12, 0}, {0, 13, 3}, {19, 19, 3}}},
        // The ledge of row 13 under the arrival.
        {ROOM_10B, 2000, 1000, 1, 0, 0, 100, 55,
         {{0, 13, 3}, {2, 13, 3}, {3, 13, 0}, {0, 12, 0}, {0, 14, 0}, {0, 15, 3}, {39, 15, 3}, {39, 14, 0}}},
        // The starting ledge and the blocks of rows 5, 9, 15 and 19, loaded 40 rows deep.
        {11, 1000, 2000, 1, 0, 1470, 60, 42,
         {{0, 30, 3}, {2, 30, 3}, {3, 30, 0}, {3, 29, 3}, {3, 5, 3}, {15, 5, 3}, {4, 5, 0}, {9, 9, 3},
          {8, 9, 0}, {10, 9, 0}, {5, 15, 3}, {14, 19, 3}, {0, 34, 0}, {0, 35, 3}, {19, 39, 3}}},
        // The pit of column 0.
        {12, 2000, 1000, 1, 50, 400, 20, 20,
         {{0, 8, 0}, {0, 9, 0}, {0, 16, 0}, {0, 17, 3}, {1, 9, 3}, {39, 9, 3}, {39, 8, 0}}},
        // The ceiling's gap under its roof, the corridor, the end pits.
        {13, 2000, 1000, 2, 975, 300, 60, 43,
         {{18, 6, 3}, {19, 6, 0}, {20, 6, 0}, {21, 6, 3}, {18, 5, 3}, {21, 5, 3}, {17, 5, 0}, {22, 5, 0},
          {0, 6, 3}, {0, 7, 0}, {0, 8, 0}, {1, 9, 3}, {0, 9, 0}, {0, 16, 0}, {0, 17, 3}, {39, 9, 0},
          {39, 16, 0}, {38, 9, 3}, {39, 17, 3}}},
        // The ceiling of kind 1 over the hall, the ground, the closed hollow.
        {14, 1000, 1000, 1, 500, 400, 4, 4,
         {{0, 4, 1}, {19, 4, 1}, {0, 3, 0}, {0, 5, 0}, {0, 8, 0}, {0, 9, 3}, {1, 14, 0}, {0, 14, 3}, {8, 16, 3}}},
        // The roof over x 750-1899, the gap of row 6 at columns 18-21, the pits.
        {17, 2000, 1000, 2, 975, 300, 60, 44,
         {{14, 1, 0}, {15, 1, 3}, {37, 1, 3}, {38, 1, 0}, {17, 6, 3}, {18, 6, 0}, {21, 6, 0}, {22, 6, 3},
          {0, 6, 3}, {0, 7, 0}, {0, 9, 0}, {0, 16, 0}, {0, 17, 3}, {1, 9, 3}, {39, 9, 0}, {39, 16, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        start(c.id);
        const STAGE& s = stage();
        EXPECT_EQ(s.tileMap.widthPx, c.width);
        EXPECT_EQ(s.tileMap.heightPx, c.height);
        for (const Cell& at : c.cells) EXPECT_EQ(cell(at.column, at.row), at.kind) << at.column << "," << at.row;
        EXPECT_EQ(s.bgmNumber, 3);
        EXPECT_EQ(s.backgroundNumber, c.background);
        if (c.id != ROOM_10B) {
            EXPECT_EQ(s.startX, c.startX);
            EXPECT_EQ(s.startY, c.startY);
        }
        EXPECT_EQ(s.gateCount, c.id == 10 ? 1 : 0);
        EXPECT_EQ(s.unitCount, c.unitCount);
        EXPECT_EQ(s.spawnCount, c.placed);
        steps(2);
        EXPECT_EQ(s.spawnCount, c.placed) << "placed on the first update only";
        EXPECT_EQ(s.killCount, 0);
    }
}

// Where the rows given by formulas put their last units, and which pool each
// list points at.
TEST_F(Stage1017, PlacementRowsAndListPools) {
    start(10);
    stage10& ten = stageAs<stage10>();
    EXPECT_EQ(ten.enemies[0], &ten.hariPool[0]);
    EXPECT_EQ(alive(ten.hariPool), 20);
    EXPECT_EQ(ten.hariPool[19].x, 950);
    EXPECT_EQ(ten.hariPool[19].y, 625);
    EXPECT_EQ(alive(ten.stepPool), 14);
    EXPECT_EQ(ten.stepPool[13].x, 300);
    EXPECT_EQ(ten.stepPool[13].y, 140);
    EXPECT_EQ(ten.goalPool[0].x, 450);
    EXPECT_EQ(ten.goalPool[0].y, 100);

    start(ROOM_10B);
    stage10B& room = stageAs<stage10B>();
    EXPECT_EQ(alive(room.hariPool), 40);
    EXPECT_EQ(room.hariPool[39].x, 1950);
    EXPECT_EQ(room.hariPool[39].y, 725);
    EXPECT_EQ(alive(room.stepPool), 14);
    const int risingX[] = {400, 1800}, risingY[] = {500, 360};
    EXPECT_EQ(room.stepPool[3].x, risingX[0]);
    EXPECT_EQ(room.stepPool[3].y, risingY[0]);
    EXPECT_EQ(room.stepPool[10].x, risingX[1]);
    EXPECT_EQ(room.stepPool[10].y, risingY[1]);
    EXPECT_EQ(room.stepPool[13].x, 1500);
    EXPECT_EQ(room.stepPool[13].y, 60);
    EXPECT_EQ(room.goalPool[0].x, 1500);
    EXPECT_EQ(room.goalPool[0].y, 0);

    start(11);
    stage11& eleven = stageAs<stage11>();
    EXPECT_EQ(eleven.enemies[0], &eleven.hariPool[0]);
    EXPECT_EQ(alive(eleven.hariPool), 20);
    EXPECT_EQ(alive(eleven.narrowPool), 6);
    EXPECT_EQ(alive(eleven.widePool), 8);
    EXPECT_EQ(alive(eleven.nochiPool), 8);
    // Every walker stands on its wide platform.
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(eleven.nochiPool[static_cast<size_t>(i)].y + 50, eleven.widePool[static_cast<size_t>(i)].y);
    }

    start(12);
    stage12& twelve = stageAs<stage12>();
    // The spike took the first entry, the marker the last.
    EXPECT_EQ(twelve.enemies[0], &twelve.hariPool[0]);
    EXPECT_EQ(twelve.enemies[19], &twelve.goalPool[0]);
    EXPECT_EQ(alive(twelve.nochiPool), 18);
    EXPECT_EQ(twelve.nochiPool[11].x, 1900);
    EXPECT_EQ(twelve.nochiPool[12].x, 1900);
    EXPECT_EQ(twelve.nochiPool[10].facing, 0);
    EXPECT_EQ(twelve.nochiPool[11].facing, 1);
    EXPECT_EQ(kit::place(twelve, {twelve.nochiPool, 100, 400, 1}), -1) << "the list is full";

    start(13);
    stage13& thirteen = stageAs<stage13>();
    EXPECT_EQ(thirteen.enemies[0], &thirteen.hariPool[0]);
    EXPECT_EQ(alive(thirteen.hariPool), 36);
    EXPECT_EQ(thirteen.hariPool[18].x, 850);
    EXPECT_EQ(thirteen.hariPool[19].x, 1100);
    EXPECT_EQ(thirteen.hariPool[35].x, 1900);
    EXPECT_EQ(alive(thirteen.tintaraPool), 7);

    start(14);
    stage14& fourteen = stageAs<stage14>();
    EXPECT_EQ(alive(fourteen.gaburaPool), 4);
    EXPECT_EQ(kit::place(fourteen, {fourteen.gaburaPool, 400, 400, 1}), -1) << "four entries, all in use";

    start(17);
    stage17& seventeen = stageAs<stage17>();
    EXPECT_EQ(seventeen.enemies[0], &seventeen.hariPool[0]);
    EXPECT_EQ(alive(seventeen.hariPool), 34);
    EXPECT_EQ(seventeen.hariPool[17].x, 800);
    EXPECT_EQ(seventeen.hariPool[18].x, 1150);
    EXPECT_EQ(seventeen.hariPool[33].x, 1900);
    EXPECT_EQ(alive(seventeen.nochiPool), 6);
    EXPECT_EQ(alive(seventeen.rnochiPool), 4);
}

// ---- Stage 10 and room 10B ------------------------------------------------------

TEST_F(Stage1017, Stage10NearGoalIsNeverGreat) {
    start(10);
    stage10& ten = stageAs<stage10>();
    ASSERT_EQ(ten.damageTaken, 0);
    placePlayer(460, 140);
    step();
    EXPECT_EQ(ten.clearState, 1);
    EXPECT_EQ(ten.greatAchieved, 0);
    player.stars = 10;
    book(10);
    EXPECT_EQ(player.stars, 11);
}

// Through the door from the top row of platforms: the room is entered on its
// ledge with the music running on; its far goal meets both goals even after
// damage.
TEST_F(Stage1017, Stage10ThroughTheDoorToTheFarGoal) {
    start(10);
    const int starts = musicStarts();
    steps(3);
    placePlayer(300, 140);
    tap(PAD_UP);
    ASSERT_EQ(player.getStageId(), ROOM_10B);
    stage10B& room = stageAs<stage10B>();
    EXPECT_EQ(musicStarts(), starts);
    EXPECT_EQ(music(), 3);
    EXPECT_EQ(player.x, 0);
    steps(10);
    EXPECT_EQ(player.y, 620) << "standing on the ledge";
    EXPECT_EQ(player.state, STATE_GROUNDED);
    EXPECT_EQ(room.clearState, 0);

    room.damageTaken = 100;
    placePlayer(1510, 50);
    step();
    EXPECT_EQ(room.clearState, 1);
    EXPECT_EQ(room.greatAchieved, 1);
    EXPECT_EQ(room.killCount, 0);
    // Both base slots, paid by the room.
    player.stars = 10;
    talks.clear();
    book(10);
    EXPECT_EQ(player.stars, 12);
    ASSERT_EQ(talks.size(), 2u);
    EXPECT_EQ(talks[0].box, &room.rewardMessenger);
}

// ---- Stage 11 --------------------------------------------------------------------

TEST_F(Stage1017, Stage11WidePlatformCarriesThePlayer) {
    start(11);
    stage11& s = stageAs<stage11>();
    hit(s.nochiPool[0], 9999);  // its rider
    steps(40);
    const step3& plank = s.widePool[0];
    placePlayer(plank.x + 100, plank.y);
    const int offset = player.x - plank.x;
    const int from = plank.x;
    steps(30);
    EXPECT_NE(plank.x, from);
    EXPECT_EQ(player.x - plank.x, offset);
    EXPECT_EQ(player.y + player.height, plank.y);
}

// A narrow platform turns at the map's right edge; the wide one placed across
// the block of row 9 passes it once, then turns at its right side for good.
TEST_F(Stage1017, Stage11PlatformsTurnAtTheEdgeAndAtTheBlock) {
    start(11);
    stage11& s = stageAs<stage11>();
    player.blinkTimer = 100000;  // the walkers' touches play no part here
    const step2& narrow = s.narrowPool[5];  // from (600, 650)
    int rightmost = narrow.x;
    ASSERT_TRUE(stepUntil([&] {
        rightmost = std::max(rightmost, narrow.x);
        return narrow.facing == 0;
    }, 400));
    EXPECT_EQ(rightmost, 1000 - narrow.width);

    const step3& wide = s.widePool[6];  // from (220, 450), across the block at x 450-499
    ASSERT_EQ(wide.y, 450);
    bool turnedAtEdge = false;
    int leftmostAfter = 10000, turnsAtBlock = 0, lastFacing = wide.facing;
    for (int i = 0; i < 1400; ++i) {
        step();
        if (wide.facing != lastFacing) {
            if (lastFacing == 1) turnedAtEdge = true;
            else if (turnedAtEdge) ++turnsAtBlock;
            lastFacing = wide.facing;
        }
        if (turnedAtEdge) leftmostAfter = std::min(leftmostAfter, wide.x);
    }
    EXPECT_TRUE(turnedAtEdge);
    EXPECT_EQ(leftmostAfter, 500) << "turns at the block's right side";
    EXPECT_GE(turnsAtBlock, 2);
}

TEST_F(Stage1017, Stage11ClearsOnTheEighthKill) {
    for (const bool hurt : {false, true}) {
        SCOPED_TRACE(hurt ? "hurt" : "no damage");
        start(11);
        stage11& s = stageAs<stage11>();
        if (hurt) s.damageTaken = 20;
        for (int i = 0; i < 7; ++i) hit(s.nochiPool[static_cast<size_t>(i)], 9999);
        steps(5);
        EXPECT_EQ(s.killCount, 7);
        EXPECT_EQ(s.clearState, 0);
        hit(s.nochiPool[7], 9999);
        EXPECT_EQ(s.clearState, 0);
        step();
        EXPECT_EQ(s.clearState, 1);
        EXPECT_EQ(s.greatAchieved, hurt ? 0 : 1);
    }
}

// ---- Stage 12 --------------------------------------------------------------------

TEST_F(Stage1017, Stage12GoalAtAnyKillCount) {
    struct Case {
        int kills;
        bool hurt;
    };
    for (const Case c : {Case{0, false}, Case{3, false}, Case{0, true}}) {
        SCOPED_TRACE(testing::Message() << c.kills << (c.hurt ? " hurt" : ""));
        start(12);
        stage12& s = stageAs<stage12>();
        for (int i = 0; i < c.kills; ++i) hit(s.nochiPool[static_cast<size_t>(i)], 9999);
        if (c.hurt) s.damageTaken = 20;
        EXPECT_EQ(s.clearState, 0);
        placePlayer(1960, 450);
        step();
        EXPECT_EQ(s.clearState, 1);
        EXPECT_EQ(s.greatAchieved, c.hurt ? 0 : 1);
        EXPECT_EQ(s.killCount, c.kills);
    }
}

// ---- Stages 13, 14 and 17 ---------------------------------------------------------

// The last of the placed enemies falls: the clear on the next update, great
// only without damage.
TEST_F(Stage1017, KillStagesClearOnTheLastKill) {
    struct Case {
        int id;
        std::function<std::vector<ENEMY*>()> killable;
    };
    const Case cases[] = {
        {13, [] {
             std::vector<ENEMY*> v;
             collect(v, stageAs<stage13>().tintaraPool);
             return v;
         }},
        {14, [] {
             std::vector<ENEMY*> v;
             collect(v, stageAs<stage14>().gaburaPool);
             return v;
         }},
        {17, [] {
             std::vector<ENEMY*> v;
             collect(v, stageAs<stage17>().nochiPool);
             collect(v, stageAs<stage17>().rnochiPool);
             return v;
         }},
    };
    const int expected[] = {7, 4, 10};
    for (size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        for (const bool hurt : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.id << (hurt ? " hurt" : ""));
            start(c.id);
            STAGE& s = stage();
            const std::vector<ENEMY*> targets = c.killable();
            ASSERT_EQ(static_cast<int>(targets.size()), expected[k]);
            if (hurt) {
                hitPlayer(*targets.back(), 20);
                ASSERT_GT(s.damageTaken, 0);
            }
            for (size_t i = 0; i + 1 < targets.size(); ++i) hit(*targets[i], 9999);
            steps(2);
            EXPECT_EQ(s.clearState, 0);
            hit(*targets.back(), 9999);
            EXPECT_EQ(s.killCount, expected[k]);
            EXPECT_EQ(s.clearState, 0);
            step();
            EXPECT_EQ(s.clearState, 1);
            EXPECT_EQ(s.greatAchieved, hurt ? 0 : 1);

            const int starsPerGoal = c.id == 17 ? 2 : 1;
            player.stars = 10;
            player.cellState[c.id] = CELL_OPEN;
            book(c.id);
            EXPECT_EQ(player.stars, 10 + starsPerGoal * (hurt ? 1 : 2));
        }
    }
}

// ---- Rewards -----------------------------------------------------------------------

// A first clear that is also great, booked on the stage's cell: room 10B
// pays the base slots, stage 17 two stars for each goal, 13 keeps the base.
TEST_F(Stage1017, RewardsPaidByTheSlots) {
    struct Case {
        int id, cell;
        int stars;
        std::vector<std::string> lines;  // first and second line of each box
    };
    const Case cases[] = {
        {ROOM_10B, 10, 2, {"クリア得点", "☆1をゲット！", "グレート得点！", "☆×1をゲット！"}},
        {17, 17, 4, {"クリア得点！", "☆×2をゲット！", "グレート得点！", "☆×2をゲット！"}},
        {13, 13, 2, {"クリア得点", "☆1をゲット！", "グレート得点！", "☆×1をゲット！"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        start(c.id);
        player.stars = 10;
        std::vector<std::string> lines;
        const auto watch = Messenger::watch;
        Messenger::watch = [&](const Messenger& box) {
            lines.push_back(box.pages[0][0]);
            lines.push_back(box.pages[0][1]);
            EXPECT_EQ(box.pageCount, 1);
            watch(box);
        };
        stage().greatAchieved = 1;
        book(c.cell);
        Messenger::watch = watch;
        EXPECT_EQ(player.stars, 10 + c.stars);
        EXPECT_EQ(lines, c.lines);
    }
    EXPECT_FALSE(ranAway());
}

}  // namespace
