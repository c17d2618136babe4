// Replays of the ends of the three roads: the last battle (77), the teacher's
// last fight (78) and Mari's (88), each played with --refill from a save that
// morvela-save writes for the moment its cell has been opened, and checked by
// the runner's summary and the save the road leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

#include "game/tests/replay_rig.h"
#include "player/deer.h"
#include "stage/stage.h"

namespace {

using replay::encodeSave;
using replay::play;
using replay::readSave;

constexpr int LAST_BATTLE = 77;
constexpr int SEAT_OF_GOD = 78;   // the teacher's last fight
constexpr int FIERCE_GOD = 88;    // Mari's
constexpr int MARIS_FIRST = 80;
constexpr int TEACHERS_FIRST = 8;
constexpr int MP_UP5 = SKILL_MP_UP + 4;

// Every cell but those named kept the state `before` gave it.
void expectOtherCellsKept(const SaveFile& before, const SaveFile& after, std::initializer_list<int> changed)
{
    for (int id = 0; id < deer::STAGE_ENTRIES; ++id) {
        if (std::find(changed.begin(), changed.end(), id) != changed.end()) continue;
        EXPECT_EQ(after.cellState[id], before.cellState[id]) << "cell " << id;
        EXPECT_EQ(after.clearTime[id], before.clearTime[id]) << "cell " << id;
    }
}

void expectClearedOnce(const SaveFile& save, int id, int state)
{
    EXPECT_EQ(save.cellState[id], state) << "cell " << id;
    EXPECT_GT(save.clearTime[id], 0) << "cell " << id;
    EXPECT_LT(save.clearTime[id], TIME_LIMIT_FRAMES) << "cell " << id;
    EXPECT_EQ(save.greatTime[id], state == CELL_GREAT ? save.clearTime[id] : TIME_LIMIT_FRAMES) << "cell " << id;
}

TEST(ReplayRoadEnds, TheLastBattleEndsTheStoryAndOpensTheRoadsOfMariAndTheTeacher)
{
    GameFolder folder;
    ASSERT_TRUE(encodeSave({"main_road_cleared.txt", "last_battle_opened.txt"}));
    SaveFile before;
    ASSERT_TRUE(readSave(before));

    // The three forms of the king, the closing talk and the main ending, the
    // clear and its booking; then Mari's first cell entered from the grown map.
    const auto summary = play("last_battle_to_the_wider_map.txt", 9000, "--refill");
    EXPECT_EQ(summary.at("exit"), 0);
    EXPECT_EQ(summary.at("refill"), 1);
    EXPECT_EQ(summary.at("flips"), 8810);  // ended by Escape in her first talk
    EXPECT_EQ(summary.at("stage"), MARIS_FIRST);
    EXPECT_EQ(summary.at("stars"), before.stars);  // the clear pays a skill

    SaveFile save;
    ASSERT_TRUE(readSave(save));
    expectClearedOnce(save, LAST_BATTLE, CELL_CLEARED);
    EXPECT_EQ(save.skills[MP_UP5], 1);  // "MSアップ5"
    // The booking reveals the first cells of the ninth column and row; the
    // save is the one written on entering 80.
    EXPECT_EQ(save.cellState[MARIS_FIRST], CELL_OPEN);
    EXPECT_EQ(save.cellState[TEACHERS_FIRST], CELL_OPEN);
    EXPECT_EQ(save.mapColumn, 8);
    EXPECT_EQ(save.mapRow, 0);
    expectOtherCellsKept(before, save, {LAST_BATTLE, MARIS_FIRST, TEACHERS_FIRST});

    // From that save, down the grown map to the teacher's first cell.
    const auto teacher = play("teachers_road_entered.txt", 1000);
    EXPECT_EQ(teacher.at("exit"), 0);
    EXPECT_EQ(teacher.at("flips"), 620);  // ended by Escape in his first talk
    EXPECT_EQ(teacher.at("stage"), TEACHERS_FIRST);
    SaveFile entered;
    ASSERT_TRUE(readSave(entered));
    EXPECT_EQ(entered.mapColumn, 0);
    EXPECT_EQ(entered.mapRow, 8);
    expectOtherCellsKept(save, entered, {});
}

TEST(ReplayRoadEnds, TheTeacherWinsTheSeatOfGodUnhurtAndItIsBooked)
{
    GameFolder folder;
    ASSERT_TRUE(encodeSave({"main_road_cleared.txt", "seat_of_god_opened.txt"}));
    SaveFile before;
    ASSERT_TRUE(readSave(before));

    // The head of Chaos and the hands of both waves, the closing talk, the
    // teacher's epilogue and the credits, the clear and its booking.
    const auto summary = play("teacher_at_the_seat_of_god.txt", 6000, "--refill");
    EXPECT_EQ(summary.at("exit"), 0);
    EXPECT_EQ(summary.at("refill"), 1);
    EXPECT_EQ(summary.at("flips"), 5850);  // ended by Escape on the map
    EXPECT_EQ(summary.at("stage"), SEAT_OF_GOD);
    EXPECT_EQ(summary.at("clear"), 2);
    EXPECT_EQ(summary.at("great"), 1);  // the S-force's shelter kept every blow off
    EXPECT_EQ(summary.at("kills"), 5);  // the head and the four hands
    EXPECT_EQ(summary.at("stars"), before.stars + 10);

    SaveFile save;
    ASSERT_TRUE(readSave(save));
    expectClearedOnce(save, SEAT_OF_GOD, CELL_GREAT);
    EXPECT_EQ(save.stars, before.stars + 10);  // five for the clear, five for the great
    EXPECT_EQ(save.mapColumn, 7);
    EXPECT_EQ(save.mapRow, 8);
    // Nothing to reveal: Mari's last cell waits for her road.
    expectOtherCellsKept(before, save, {SEAT_OF_GOD});
    EXPECT_EQ(save.cellState[FIERCE_GOD], CELL_HIDDEN);
}

TEST(ReplayRoadEnds, MariWinsAgainstTheFierceGodAndItIsBooked)
{
    GameFolder folder;
    ASSERT_TRUE(encodeSave({"main_road_cleared.txt", "fierce_god_opened.txt"}));
    SaveFile before;
    ASSERT_TRUE(readSave(before));

    // The teacher's likeness behind its barrier, the god in its true form,
    // the last talk, Mari's epilogue and the credits, the clear and its booking.
    const auto summary = play("mari_against_the_fierce_god.txt", 8400, "--refill");
    EXPECT_EQ(summary.at("exit"), 0);
    EXPECT_EQ(summary.at("refill"), 1);
    EXPECT_EQ(summary.at("flips"), 8335);  // ended by Escape on the map
    EXPECT_EQ(summary.at("stage"), FIERCE_GOD);
    EXPECT_EQ(summary.at("clear"), 2);
    EXPECT_EQ(summary.at("great"), 0);
    EXPECT_EQ(summary.at("kills"), 2);
    EXPECT_EQ(summary.at("stars"), before.stars + 5);

    SaveFile save;
    ASSERT_TRUE(readSave(save));
    expectClearedOnce(save, FIERCE_GOD, CELL_CLEARED);
    EXPECT_EQ(save.stars, before.stars + 5);
    EXPECT_EQ(save.mapColumn, 8);
    EXPECT_EQ(save.mapRow, 8);
    expectOtherCellsKept(before, save, {FIERCE_GOD});
}

}  // namespace
