// Replays of the two roads played in another body than the deer hero's: the
// teacher's fight against Zanasaru (cell 56) and Mari's against Siramu
// (cell 55), each from the save of a player who has just opened that cell.
#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>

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

// One road's fight: the replay from its save, the summary it ends with and
// the save it leaves. Both clears pay a skill and no star, and both fights
// let one hit through, so the great goal is missed.
struct Road {
    const char* name;
    SaveFile (*save)();
    const char* replay;
    int frames;
    int flips;           // ended by Escape on the map
    int cell;            // the character's cell: the one who was flying
    int hp;              // left after the one hit
    int skill;           // learned by the clear
    int revealed;        // the neighbour the clear opens
    int kept, keptTime;  // a clear of the road before, kept as it was
    int mapRow;          // the cursor's row (column 5) when the map saved
};

const Road kRoads[] = {
    // 120 without a raise, one orb of 60; "HPアップ5", Mari's cell above.
    {"teacher_against_zanasaru", roadToZanasaru, "teacher_against_zanasaru.txt", 4100, 4000, 56, 60,
     SKILL_HP_UP + 4, 55, 57, 2890, 6},
    // 150 with the fifth raise, one blade of 45; "急降下", the cell to the right.
    {"mari_against_siramu", roadToSiramu, "mari_against_siramu.txt", 4900, 4760, 55, 105, SKILL_DIVE, 65, 56,
     3600, 5},
};

void PrintTo(const Road& road, std::ostream* out) { *out << road.name; }

class ReplayCharacters : public ::testing::TestWithParam<Road> {};

TEST_P(ReplayCharacters, TheFightIsWonAndItsCellBooked)
{
    const Road& road = GetParam();
    GameFolder folder;
    ASSERT_TRUE(replay::writeSave(road.save()));
    const auto summary = play(road.replay, road.frames);
    EXPECT_EQ(summary.at("exit"), 0);
    EXPECT_EQ(summary.at("flips"), road.flips);
    EXPECT_EQ(summary.at("stage"), road.cell);
    EXPECT_EQ(summary.at("clear"), 2);
    EXPECT_EQ(summary.at("great"), 0);
    EXPECT_EQ(summary.at("kills"), 1);
    EXPECT_EQ(summary.at("hp"), road.hp);
    EXPECT_EQ(summary.at("stars"), 13);

    SaveFile save;
    ASSERT_TRUE(readSave(save));
    EXPECT_EQ(save.cellState[road.cell], CELL_CLEARED);
    EXPECT_GT(save.clearTime[road.cell], 0);
    EXPECT_LT(save.clearTime[road.cell], TIME_LIMIT_FRAMES);
    EXPECT_EQ(save.greatTime[road.cell], TIME_LIMIT_FRAMES);
    EXPECT_EQ(save.skills[road.skill], 1);
    EXPECT_EQ(save.cellState[road.revealed], CELL_OPEN);
    EXPECT_EQ(save.cellState[road.kept], CELL_CLEARED);
    EXPECT_EQ(save.clearTime[road.kept], road.keptTime);
    EXPECT_EQ(save.mapColumn, 5);
    EXPECT_EQ(save.mapRow, road.mapRow);
    EXPECT_EQ(save.stars, 13);
}

INSTANTIATE_TEST_SUITE_P(Roads, ReplayCharacters, ::testing::ValuesIn(kRoads),
                         [](const ::testing::TestParamInfo<Road>& info) { return std::string(info.param.name); });

}  // namespace
