// Stages 22 to 25, started by id and played frame by frame: the rooms and
// their first placements, the intro talks and their music, the clears by
// kill count with and without damage, and the booking of each cell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stage/tests/stage_play.h"
#include "stages/stage22.h"
#include "stages/stage23.h"
#include "stages/stage24.h"
#include "stages/stage25.h"

namespace {

class Stage2225 : public StagePlayTest {
protected:
    void untouchable() { player.blinkTimer = 1000000; }
    // The enemy hittable (not blinking, not dying), then one killing hit.
    void kill(ENEMY& e) {
        ASSERT_TRUE(stepUntil([&] { return e.blinkTimer == 0; }, 600));
        hit(e, 99999);
        EXPECT_EQ(e.hp, 0);
    }
    static ENEMY& firstEnemy() { return *stage().enemies[0]; }
};

}  // namespace

TEST_F(Stage2225, RoomsBuildValuesAndFirstPlacements) {
    struct Cell {
        int column, row, kind;
    };
    struct Case {
        int id;
        int width;
        int bgm, background;
        int startX, startY;
        int unitCount, gateCount;
        int placed;  // spawnCount after the first update
        std::vector<Cell> cells;
    };
    const Case cases[] = {
        // The pocket between columns 0 and 13, the recess of row 4 over
        // columns 2-11, the floor row 11 and the rock below.
        {22, 700, 16, 16, 50, 520, 3, 0, 3,
         {{0, 4, 7}, {1, 4, 7}, {2, 4, 0}, {11, 4, 0}, {12, 4, 7}, {13, 4, 7}, {2, 3, 7}, {1, 5, 0}, {12, 10, 0},
          {0, 10, 7}, {13, 10, 7}, {6, 11, 7}, {6, 12, 3}}},
        // The block on the ground.
        {23, 650, 20, 3, 50, 420, 1, 0, 1, {{6, 8, 3}, {5, 8, 0}, {7, 8, 0}, {6, 7, 0}, {0, 9, 3}, {12, 9, 3}, {12, 19, 3}}},
        // The floor and the sealed pocket.
        {24, 1000, 2, 3, 500, 400, 2, 1, 2,
         {{0, 9, 3}, {19, 9, 3}, {0, 8, 0}, {0, 16, 3}, {1, 16, 0}, {7, 16, 0}, {8, 16, 3}, {9, 16, 0}, {19, 16, 0},
          {6, 17, 3}, {7, 17, 0}, {9, 17, 0}, {10, 17, 3}, {8, 15, 3}, {8, 18, 3}}},
        // The surface row of kind 4 over kind 3.
        {25, 650, 3, 3, 50, 420, 1, 0, 1, {{0, 9, 4}, {12, 9, 4}, {0, 10, 3}, {0, 8, 0}, {12, 19, 3}}},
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
        EXPECT_EQ(s.gateCount, c.gateCount);
        EXPECT_EQ(s.spawnCount, c.placed);
    }

    start(22);
    stage22& s22 = stageAs<stage22>();
    EXPECT_EQ(s22.enemies[0], &s22.bossPool[0]);
    EXPECT_EQ(s22.enemies[2], &s22.stepPool[1]);
    EXPECT_EQ(s22.bossPool[0].x, 400);
    EXPECT_EQ(s22.bossPool[0].y, 400);
    EXPECT_EQ(s22.stepPool[0].x, 250);
    EXPECT_EQ(s22.stepPool[1].x, 400);
    EXPECT_EQ(s22.stepPool[1].y, 500);

    start(23);
    stage23& s23 = stageAs<stage23>();
    EXPECT_EQ(s23.enemies[0], &s23.bossPool[0]);
    EXPECT_EQ(s23.bossPool[0].x, 600);
    EXPECT_EQ(s23.bossPool[0].facing, 1);

    // The counted gate is left as constructed: inactive, a door, going
    // nowhere; Up at its corner moves no one.
    start(24);
    stage24& s24 = stageAs<stage24>();
    EXPECT_EQ(s24.gates[0].active, 0);
    EXPECT_EQ(s24.gates[0].trigger, GATE_DOOR);
    EXPECT_EQ(s24.tougherPool[0].alive, 1);
    EXPECT_EQ(s24.tougherPool[0].x, 700);
    EXPECT_EQ(s24.crawlerPool[0].alive, 1);
    EXPECT_EQ(s24.crawlerPool[0].x, 0);
    EXPECT_EQ(s24.tougherPool[0].facing, 0);
    EXPECT_EQ(s24.enemies[0], &s24.tougherPool[0]);
    EXPECT_EQ(s24.enemies[1], &s24.crawlerPool[0]);
    untouchable();
    placePlayer(s24.gates[0].x, 450);
    tap(PAD_UP);
    EXPECT_EQ(player.getStageId(), 24);
    EXPECT_EQ(currentStage, &s24);

    start(25);
    stage25& s25 = stageAs<stage25>();
    EXPECT_EQ(s25.bossPool[0].x, 600);
    EXPECT_EQ(s25.bossPool[0].facing, 0);
}

TEST_F(Stage2225, IntroTalksAndTheirMusic) {
    struct Case {
        int id;
        int opensOn;       // the update of the talk
        bool drawnWhileCounting;
        int musicBefore, musicAfter;
        int pages;
    };
    for (const Case& c : {Case{22, 3, true, 16, 9, 5}, Case{23, 7, false, 20, 20, 2}, Case{25, 7, false, 3, 5, 3}}) {
        SCOPED_TRACE(c.id);
        talks.clear();
        start(c.id);
        untouchable();
        for (int update = 1; update < c.opensOn; ++update) {
            if (update > 1) step();
            EXPECT_TRUE(talks.empty()) << update;
            EXPECT_EQ(stage().bgmNumber, c.musicBefore) << update;
            EXPECT_EQ(stage().noFrameSkip, c.drawnWhileCounting && update < 3 ? 1 : 0) << update;
        }
        step();
        ASSERT_EQ(talks.size(), 1u);
        EXPECT_EQ(talks[0].pages, c.pages);
        EXPECT_EQ(stage().bgmNumber, c.musicAfter);
        if (c.musicAfter != 16) {
            EXPECT_EQ(music(), c.musicAfter);
        }
        steps(600);
        EXPECT_EQ(talks.size(), 1u) << "the talk runs once";
    }
}

// Each stage's last kill clears it on the next update, great only without
// the hit taken on the second update; 22's parting words come first, once.
TEST_F(Stage2225, ClearsByTheirKillCounts) {
    for (const bool hurt : {false, true}) {
        for (const int id : {22, 23, 24, 25}) {
            SCOPED_TRACE(std::to_string(id) + (hurt ? " hurt" : " unhurt"));
            talks.clear();
            player.blinkTimer = 0;
            player.hp = player.maxHp;
            start(id);
            if (hurt) {
                hitPlayer(firstEnemy(), 20);
                ASSERT_GT(stage().damageTaken, 0);
            }
            untouchable();
            steps(10);
            const size_t talksBefore = talks.size();
            if (id == 24) {
                stage24& s = stageAs<stage24>();
                kill(hurt ? static_cast<ENEMY&>(s.crawlerPool[0]) : s.tougherPool[0]);
                steps(60);
                EXPECT_EQ(s.killCount, 1);
                EXPECT_EQ(s.clearState, 0) << "one of two";
                kill(hurt ? static_cast<ENEMY&>(s.tougherPool[0]) : s.crawlerPool[0]);
            } else {
                kill(firstEnemy());
            }
            EXPECT_EQ(stage().killCount, id == 24 ? 2 : 1);
            EXPECT_EQ(stage().clearState, 0);
            EXPECT_EQ(talks.size(), talksBefore);
            step();
            EXPECT_EQ(stage().clearState, 1);
            EXPECT_EQ(stage().greatAchieved, hurt ? 0 : 1);
            if (id == 22) {
                ASSERT_EQ(talks.size(), talksBefore + 1);
                EXPECT_EQ(talks.back().box, &stageAs<stage22>().outroMessenger);
                EXPECT_EQ(talks.back().pages, 3);
                EXPECT_EQ(firstEnemy().alive, 1) << "before the dying sequence has played";
            } else {
                EXPECT_EQ(talks.size(), talksBefore);
            }
            ASSERT_TRUE(stepUntil([&] { return stage().clearState == 2; }, 2000));
            EXPECT_EQ(talks.size(), talksBefore + (id == 22 ? 1 : 0));
        }
    }
}

// First clears booked on each cell, with and without the great goal.
TEST_F(Stage2225, BookedOnTheirCells) {
    struct Case {
        int id;
        int skill;   // learned by the clear, or -1
        int weapon;  // owned by the clear, or -1
        int starsGreat, starsPlain;
    };
    const Case cases[] = {
        {22, SKILL_MP_UP, -1, 1, 0},
        {23, -1, -1, 2, 1},
        {24, -1, -1, 2, 1},
        {25, -1, 11, 1, 0},
    };
    for (const bool great : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.id) + (great ? " great" : " plain"));
            talks.clear();
            player.blinkTimer = 0;
            start(c.id);
            if (!great) hitPlayer(firstEnemy(), 20);
            untouchable();
            steps(10);
            if (c.id == 24) {
                kill(stageAs<stage24>().tougherPool[0]);
                kill(stageAs<stage24>().crawlerPool[0]);
            } else {
                kill(firstEnemy());
            }
            ASSERT_TRUE(stepUntil([&] { return stage().clearState == 2; }, 2000));
            player.stars = 10;
            player.cellState[c.id] = CELL_OPEN;
            player.skills[SKILL_MP_UP] = 0;
            player.deerWeaponsOwned[11] = 0;
            book(c.id);
            EXPECT_EQ(player.stars, 10 + (great ? c.starsGreat : c.starsPlain));
            EXPECT_EQ(player.skills[SKILL_MP_UP], c.skill == SKILL_MP_UP ? 1 : 0);
            EXPECT_EQ(player.deerWeaponsOwned[11], c.weapon == 11 ? 1 : 0);
        }
    }
    // The reward lines as they stand.
    EXPECT_EQ(talks.back().firstLine, "マナウェポン「ソニックスピア」を会得した！");
}
