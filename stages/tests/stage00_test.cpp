// The teacher's side fight (room 00B), started by id and played frame by
// frame.
#include <gtest/gtest.h>

#include "stage/tests/stage_play.h"
#include "stages/stage00B.h"

namespace {

constexpr int ROOM_00B = 102;
constexpr int SKILL_HP_UP = 20;

class Stage00 : public StagePlayTest {
protected:
    // Hits the teacher until one hit leaves him below 1 hit point; false when
    // he would not die. Returns after the killing hit's frame.
    bool killTeacher(ENEMY& teacher, int limit = 600) {
        for (int i = 0; i < limit && teacher.hp > 0; ++i) {
            if (teacher.blinkTimer == 0 && teacher.state != STATE_DYING) hit(teacher, 9999);
            else step();
        }
        return teacher.hp <= 0;
    }
    void untouchable() { player.blinkTimer = 1000000; }
};

TEST_F(Stage00, SideFightRoomMapAndBuild) {
    start(ROOM_00B);
    const STAGE& s = stage();
    EXPECT_EQ(s.tileMap.widthPx, 700);
    EXPECT_EQ(s.tileMap.heightPx, 1000);
    EXPECT_EQ(s.bgmNumber, 22);
    EXPECT_EQ(s.backgroundNumber, 1);
    EXPECT_EQ(s.startX, 50);
    EXPECT_EQ(s.startY, 50);
    EXPECT_EQ(s.gateCount, 0);
    EXPECT_EQ(s.unitCount, 1);
    struct Cell {
        int column, row, kind;
    };
    // The gaps in both walls at rows 7-8, the ledge below them, the steps
    // of columns 1 and 12 (surface 500) and the floor (surface 550).
    const Cell cells[] = {
        {0, 6, 1}, {0, 7, 0}, {0, 8, 0}, {0, 9, 1}, {13, 6, 1}, {13, 7, 0}, {13, 8, 0}, {13, 9, 1},
        {1, 9, 0}, {1, 10, 1}, {2, 10, 0}, {2, 11, 1}, {12, 10, 1}, {11, 10, 0}, {0, 10, 3}, {6, 12, 3},
    };
    for (const Cell& c : cells) EXPECT_EQ(cell(c.column, c.row), c.kind) << c.column << "," << c.row;

    // The teacher, placed once on the first update, facing right.
    EXPECT_EQ(s.spawnCount, 1);
    const ENEMY& teacher = *s.enemies[0];
    EXPECT_EQ(teacher.alive, 1);
    EXPECT_EQ(teacher.x, 200);
    EXPECT_EQ(teacher.y, 150);
    EXPECT_EQ(teacher.facing, 1);
    untouchable();
    steps(60);
    EXPECT_EQ(stage().spawnCount, 1);
}

// The closing line runs on the update after the killing hit, and the clear
// (great, whatever the damage) comes in that same update, before his dying
// sequence has played.
TEST_F(Stage00, SideFightClosingLineThenClearAndGreatOnTheNextUpdate) {
    start(ROOM_00B);
    untouchable();
    placePlayer(300, 550);
    stage().damageTaken = 5;  // carried from the town: great regardless
    ENEMY& teacher = *stage().enemies[0];
    ASSERT_TRUE(killTeacher(teacher));
    EXPECT_EQ(stage().killCount, 1);
    talks.clear();
    const int clearBefore = stage().clearState;
    step();
    ASSERT_EQ(talks.size(), 1u);
    EXPECT_EQ(talks[0].firstLine, "やるようになったのう！");
    EXPECT_EQ(talks[0].pages, 1);
    EXPECT_EQ(talks[0].box->faces[0], 3);
    EXPECT_EQ(talks[0].box->sides[0], FACE_RIGHT);
    EXPECT_EQ(clearBefore, 0);
    EXPECT_EQ(stage().clearState, 1);
    EXPECT_EQ(stage().greatAchieved, 1);
    EXPECT_EQ(teacher.alive, 1) << "his dying sequence is still playing";

    ASSERT_TRUE(stepUntil([&] { return stage().clearState == 2; }));
    EXPECT_EQ(talks.size(), 1u) << "the line runs once";
    EXPECT_FALSE(ranAway());
}

// Booking the side fight: a first clear pays the base star and the HP skill;
// after an earlier clear by the town's goal only the skill.
TEST_F(Stage00, SideFightBooking) {
    for (bool goalFirst : {false, true}) {
        SCOPED_TRACE(goalFirst);
        player.cellState[0] = goalFirst ? CELL_CLEARED : CELL_OPEN;
        player.skills[SKILL_HP_UP] = 0;
        start(ROOM_00B);
        untouchable();
        placePlayer(300, 550);
        ASSERT_TRUE(killTeacher(*stage().enemies[0]));
        ASSERT_TRUE(stepUntil([&] { return stage().clearState == 2; }));
        const int stars = player.stars;
        talks.clear();
        book(0);
        EXPECT_EQ(player.skills[SKILL_HP_UP], 1);
        EXPECT_EQ(player.stars, stars + (goalFirst ? 0 : 1));
        EXPECT_EQ(player.cellState[0], CELL_GREAT);
        ASSERT_EQ(talks.size(), goalFirst ? 1u : 2u);
        if (!goalFirst) {
            EXPECT_EQ(talks[0].firstLine, "クリア得点");
        }
        EXPECT_EQ(talks.back().firstLine, "スキル「HPアップ」を会得した！");
    }
    EXPECT_FALSE(ranAway());
}

}  // namespace
