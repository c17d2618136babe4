// A boss fight won by play: the second fight with the sorcerer (cell 05),
// from the save of a player who has opened it the ordinary way, played by the
// headless runner from the title as a player would start it.
#include <gtest/gtest.h>

#include "game/tests/replay_rig.h"
#include "player/deer.h"
#include "stage/stage.h"

namespace {

using replay::play;
using replay::readSave;

constexpr int HP_UP = SKILL_HP_UP;
constexpr int HP_UP2 = SKILL_HP_UP + 1;
constexpr int MP_UP2 = SKILL_MP_UP + 1;
constexpr int KNIFE = 0;
constexpr int IRON_BALL = 1;
constexpr int LIGHT_SWORD = 5;
constexpr int SORCERER = 5;  // cell (0, 5)
constexpr int FLIPS = 7200;
constexpr int ESCAPE_FLIP = 7100;

// The road of a player at the second evening: the first day cleared from the
// town down column 0 to the peaceful forest (04, whose clear opens 05) and
// across columns 1 and 2 to the first sorcerer (22) and the warrior (32),
// then the central town (33) won with its great by beating the teacher, the
// other condition of 05. Greats where a careful player gets them (the first
// town's teacher, 02, 10, 33); stars spent on the knife and the iron ball in
// the first town's shop. The last stage played was 33, so the map cursor
// stands there and the autosave of its booking is the file.
SaveFile roadToTheSecondSorcerer()
{
    SaveFile save;
    save.progressFlags[0] = 1;  // the opening seen
    for (int& t : save.clearTime) t = TIME_LIMIT_FRAMES;
    for (int& t : save.greatTime) t = TIME_LIMIT_FRAMES;
    for (int& s : save.deerSet) s = -1;
    for (int& s : save.mariSet) s = -1;
    for (int& s : save.senseiSet) s = -1;

    struct Clear {
        int id;
        int time;
        bool great;
    };
    const Clear road[] = {
        {0, 2400, true}, {1, 1500, false}, {2, 2100, true},  {3, 4300, false}, {4, 3600, false},
        {10, 1900, true}, {11, 2600, false}, {12, 3100, false}, {13, 2800, false}, {20, 3400, false},
        {21, 3900, false}, {22, 5200, false}, {23, 4700, false}, {32, 4100, false}, {33, 6900, true},
    };
    for (const Clear& c : road) {
        save.cellState[c.id] = c.great ? CELL_GREAT : CELL_CLEARED;
        save.clearTime[c.id] = c.time;
        if (c.great) save.greatTime[c.id] = c.time;
    }
    // Revealed by those clears and not played yet.
    for (int id : {5, 14, 24, 30, 31, 34, 42, 43}) save.cellState[id] = CELL_OPEN;

    save.skills[SKILL_RESEARCH] = 1;  // 01
    save.skills[SKILL_DASH] = 1;      // 03
    save.skills[SKILL_MP_UP] = 1;     // 22
    save.skills[HP_UP] = 1;           // the first town's teacher
    save.skills[HP_UP2] = 1;          // the central town's teacher
    save.deerWeaponsOwned[KNIFE] = 1;
    save.deerWeaponsOwned[IRON_BALL] = 1;
    save.deerWeaponsOwned[LIGHT_SWORD] = 1;  // 32
    save.deerSet[0] = LIGHT_SWORD;
    save.deerSet[1] = IRON_BALL;
    // 11 clear stars and 2 great stars, 8 spent in the shop.
    save.stars = 5;
    save.mapColumn = 3;
    save.mapRow = 3;
    return save;
}

TEST(ReplayBoss, TheSecondSorcererIsBeatenFromTheMapAndBooked)
{
    GameFolder folder;
    const SaveFile before = roadToTheSecondSorcerer();
    ASSERT_TRUE(replay::writeSave(before));

    const auto summary = play("sorcerer_second_fight.txt", FLIPS);
    EXPECT_EQ(summary.at("exit"), 0);
    EXPECT_EQ(summary.at("flips"), ESCAPE_FLIP);  // ended by Escape on the map
    EXPECT_EQ(summary.at("stage"), SORCERER);
    EXPECT_EQ(summary.at("clear"), 2);
    EXPECT_EQ(summary.at("great"), 0);  // the hero was hit: no great
    EXPECT_EQ(summary.at("kills"), 1);
    EXPECT_GT(summary.at("hp"), 0);
    EXPECT_EQ(summary.at("stars"), before.stars);  // the clear pays a skill

    SaveFile after;
    ASSERT_TRUE(readSave(after));
    EXPECT_EQ(after.cellState[SORCERER], CELL_CLEARED);
    // The stage's own updates from its start to the clear: a fight of
    // well over a minute, far inside the limit.
    EXPECT_GT(after.clearTime[SORCERER], 60 * 60);
    EXPECT_LT(after.clearTime[SORCERER], 2 * 60 * 60);
    EXPECT_EQ(after.greatTime[SORCERER], TIME_LIMIT_FRAMES);
    EXPECT_EQ(after.skills[MP_UP2], 1);
    EXPECT_EQ(after.stars, before.stars);
    // Revealed by the clear: below and to the right; above was cleared.
    EXPECT_EQ(after.cellState[6], CELL_OPEN);
    EXPECT_EQ(after.cellState[15], CELL_OPEN);
    EXPECT_EQ(after.mapColumn, 0);
    EXPECT_EQ(after.mapRow, 5);
    // Nothing else of the road changed.
    for (int id = 0; id < 100; ++id) {
        if (id == SORCERER || id == 6 || id == 15) continue;
        EXPECT_EQ(after.cellState[id], before.cellState[id]) << "cell " << id;
        EXPECT_EQ(after.clearTime[id], before.clearTime[id]) << "cell " << id;
    }
    for (int i = 0; i < deer::SKILL_ENTRIES; ++i) {
        if (i != MP_UP2) {
            EXPECT_EQ(after.skills[i], before.skills[i]) << "skill " << i;
        }
    }
}

// The same fight with --refill, from a save morvela-save writes from a few
// lines: the hero needs no dodging, he keeps at the sorcerer's side with
// Attack held and jumps at him when he floats above.
TEST(ReplayBoss, TheSecondSorcererFallsToAttacksHeldWithRefillAndTheClearIsBooked)
{
    GameFolder folder;
    ASSERT_TRUE(replay::encodeSave({"second_sorcerer_opened.txt"}));

    const auto summary = play("sorcerer_refilled.txt", 3200, "--refill");
    EXPECT_EQ(summary.at("exit"), 0);
    EXPECT_EQ(summary.at("refill"), 1);
    EXPECT_EQ(summary.at("flips"), 3050);  // ended by Escape on the map
    EXPECT_EQ(summary.at("stage"), SORCERER);
    EXPECT_EQ(summary.at("clear"), 2);
    EXPECT_EQ(summary.at("kills"), 1);
    EXPECT_EQ(summary.at("stars"), 5);

    SaveFile after;
    ASSERT_TRUE(readSave(after));
    EXPECT_EQ(after.cellState[SORCERER], CELL_CLEARED);
    EXPECT_GT(after.clearTime[SORCERER], 0);
    EXPECT_LT(after.clearTime[SORCERER], TIME_LIMIT_FRAMES);
    EXPECT_EQ(after.skills[MP_UP2], 1);
    EXPECT_EQ(after.cellState[6], CELL_OPEN);
    EXPECT_EQ(after.cellState[15], CELL_OPEN);
    EXPECT_EQ(after.mapColumn, 0);
    EXPECT_EQ(after.mapRow, 5);
}

}  // namespace
