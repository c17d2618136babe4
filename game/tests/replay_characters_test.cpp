// Replays of the two roads played in another body than the deer hero's: the
// teacher's fight against Zanasaru (cell 56) and Mari's against Siramu
// (cell 55), each from the save of a player who has just opened that cell.
#include <gtest/gtest.h>

#include <initializer_list>

#include "game/tests/replay_rig.h"
#include "player/deer.h"
#include "stage/stage.h"

namespace {

using replay::play;
using replay::readSave;

struct Cleared {
    int cell;
    int frames;  // best clear time
};

// The shortest road through the first town's country, over the tribal
// warrior's cells and the Matos castle to the town of Maro: the cells on it
// cleared at a steady pace without great goals, the neighbours their clears
// revealed open, the skills of those clears and the stars of the others
// unspent. The cursor stands on the town (5, 7), whose clear opened cell 56.
SaveFile roadToZanasaru()
{
    SaveFile save;
    for (int& t : save.clearTime) t = TIME_LIMIT_FRAMES;
    for (int& t : save.greatTime) t = TIME_LIMIT_FRAMES;
    for (int& s : save.deerSet) s = -1;
    for (int& s : save.mariSet) s = -1;
    for (int& s : save.senseiSet) s = -1;
    save.progressFlags[0] = 1;  // the opening seen

    const std::initializer_list<Cleared> road = {
        {0, 1320},  {1, 960},   {2, 2410},  {3, 3150},  {13, 2730}, {23, 4260}, {33, 3940},
        {43, 2550}, {44, 3310}, {45, 4870}, {46, 6120}, {47, 5230}, {57, 2890},
    };
    for (const Cleared& c : road) {
        save.cellState[c.cell] = CELL_CLEARED;
        save.clearTime[c.cell] = c.frames;
    }
    for (int cell : {4, 10, 11, 12, 14, 22, 24, 32, 34, 35, 36, 37, 42, 53, 54, 56}) save.cellState[cell] = CELL_OPEN;

    save.skills[SKILL_RESEARCH] = 1;  // stage 01
    save.skills[SKILL_DASH] = 1;      // stage 03's room
    save.skills[SKILL_ECONOMY] = 1;   // stage 47
    save.stars = 13;                  // one a clear, three from 46, two from the town of Maro
    save.mapColumn = 5;
    save.mapRow = 7;
    return save;
}

// The same player after the teacher's fight: cell 56 cleared without the
// great goal, its fifth HP raise learned, cell 55 revealed above it.
SaveFile roadToSiramu()
{
    SaveFile save = roadToZanasaru();
    save.cellState[56] = CELL_CLEARED;
    save.clearTime[56] = 3600;
    save.cellState[55] = CELL_OPEN;
    save.skills[SKILL_HP_UP + 4] = 1;
    save.mapRow = 6;
    return save;
}

TEST(ReplayCharacters, TheTeacherBeatsZanasaruAndCell56IsBooked)
{
    GameFolder folder;
    ASSERT_TRUE(replay::writeSave(roadToZanasaru()));
    const auto summary = play("teacher_against_zanasaru.txt", 4100);
    EXPECT_EQ(summary.at("exit"), 0);
    EXPECT_EQ(summary.at("flips"), 4000);  // ended by Escape on the map
    EXPECT_EQ(summary.at("stage"), 56);    // a teacher's cell: he was the one flying
    EXPECT_EQ(summary.at("clear"), 2);
    EXPECT_EQ(summary.at("great"), 0);  // one orb got through
    EXPECT_EQ(summary.at("kills"), 1);
    EXPECT_EQ(summary.at("hp"), 60);     // 120 without a raise, one orb of 60
    EXPECT_EQ(summary.at("stars"), 13);  // the clear pays a skill, no star

    SaveFile save;
    ASSERT_TRUE(readSave(save));
    EXPECT_EQ(save.cellState[56], CELL_CLEARED);
    EXPECT_GT(save.clearTime[56], 0);
    EXPECT_LT(save.clearTime[56], TIME_LIMIT_FRAMES);
    EXPECT_EQ(save.greatTime[56], TIME_LIMIT_FRAMES);
    EXPECT_EQ(save.skills[SKILL_HP_UP + 4], 1);  // "HPアップ5"
    EXPECT_EQ(save.cellState[55], CELL_OPEN);    // revealed above it, Mari's cell
    EXPECT_EQ(save.cellState[57], CELL_CLEARED);
    EXPECT_EQ(save.clearTime[57], 2890);  // the road before is kept as it was
    EXPECT_EQ(save.mapColumn, 5);
    EXPECT_EQ(save.mapRow, 6);
    EXPECT_EQ(save.stars, 13);
}

TEST(ReplayCharacters, MariBeatsSiramuAndCell55IsBooked)
{
    GameFolder folder;
    ASSERT_TRUE(replay::writeSave(roadToSiramu()));
    const auto summary = play("mari_against_siramu.txt", 4900);
    EXPECT_EQ(summary.at("exit"), 0);
    EXPECT_EQ(summary.at("flips"), 4760);  // ended by Escape on the map
    EXPECT_EQ(summary.at("stage"), 55);    // Mari's cell
    EXPECT_EQ(summary.at("clear"), 2);
    EXPECT_EQ(summary.at("great"), 0);  // one fan of blades got through
    EXPECT_EQ(summary.at("kills"), 1);
    EXPECT_EQ(summary.at("hp"), 105);    // 150 with the fifth raise, one blade of 45
    EXPECT_EQ(summary.at("stars"), 13);  // the clear pays a skill, no star

    SaveFile save;
    ASSERT_TRUE(readSave(save));
    EXPECT_EQ(save.cellState[55], CELL_CLEARED);
    EXPECT_GT(save.clearTime[55], 0);
    EXPECT_LT(save.clearTime[55], TIME_LIMIT_FRAMES);
    EXPECT_EQ(save.greatTime[55], TIME_LIMIT_FRAMES);
    EXPECT_EQ(save.skills[SKILL_DIVE], 1);       // "急降下"
    EXPECT_EQ(save.cellState[65], CELL_OPEN);    // revealed to the right
    EXPECT_EQ(save.cellState[56], CELL_CLEARED);
    EXPECT_EQ(save.clearTime[56], 3600);
    EXPECT_EQ(save.mapColumn, 5);
    EXPECT_EQ(save.mapRow, 5);
    EXPECT_EQ(save.stars, 13);
}

}  // namespace
