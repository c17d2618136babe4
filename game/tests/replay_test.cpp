// Replays: roads a player takes, recorded as input files and played by the
// headless runner as a player would start it; each checks the runner's
// summary and the save file the road leaves.
#include <gtest/gtest.h>

#include "game/tests/replay_rig.h"
#include "player/deer.h"
#include "stage/stage.h"

namespace {

using replay::play;
using replay::readSave;

TEST(Replay, ANewGameClearsTheFirstTownAndSavesIt)
{
    GameFolder folder;
    const auto summary = play("new_game_first_town.txt", 2000);
    EXPECT_EQ(summary.at("exit"), 0);
    EXPECT_EQ(summary.at("flips"), 1400);  // ended by Escape on the map
    EXPECT_EQ(summary.at("stage"), 0);
    EXPECT_EQ(summary.at("clear"), 2);
    EXPECT_EQ(summary.at("great"), 0);
    EXPECT_EQ(summary.at("hp"), deer::NEW_GAME_HP);
    EXPECT_EQ(summary.at("stars"), 1);

    SaveFile save;
    ASSERT_TRUE(readSave(save));
    EXPECT_EQ(save.progressFlags[0], 1);  // the opening seen
    EXPECT_EQ(save.cellState[0], CELL_CLEARED);
    EXPECT_EQ(save.cellState[1], CELL_OPEN);  // revealed by the clear
    EXPECT_EQ(save.cellState[10], CELL_OPEN);
    EXPECT_EQ(save.cellState[11], CELL_HIDDEN);
    EXPECT_EQ(save.stars, 1);
    EXPECT_GT(save.clearTime[0], 0);
    EXPECT_LT(save.clearTime[0], TIME_LIMIT_FRAMES);
    EXPECT_EQ(save.greatTime[0], TIME_LIMIT_FRAMES);  // no great goal
    EXPECT_EQ(save.mapColumn, 0);
    EXPECT_EQ(save.mapRow, 0);
}

TEST(Replay, TheRoadGoesOnToStage01ClearedWithItsGreatGoal)
{
    GameFolder folder;
    play("new_game_first_town.txt", 2000);
    const auto summary = play("stage01_from_the_map.txt", 1300);
    EXPECT_EQ(summary.at("exit"), 0);
    EXPECT_EQ(summary.at("flips"), 1250);  // ended by Escape on the map
    EXPECT_EQ(summary.at("stage"), 1);
    EXPECT_EQ(summary.at("clear"), 2);
    EXPECT_EQ(summary.at("great"), 1);
    EXPECT_EQ(summary.at("kills"), 2);
    EXPECT_EQ(summary.at("hp"), deer::NEW_GAME_HP);  // never touched
    EXPECT_EQ(summary.at("stars"), 2);                // the town's, and the great's

    SaveFile save;
    ASSERT_TRUE(readSave(save));
    EXPECT_EQ(save.skills[SKILL_RESEARCH], 1);  // the clear's reward
    EXPECT_EQ(save.stars, 2);
    EXPECT_EQ(save.cellState[0], CELL_CLEARED);
    EXPECT_EQ(save.cellState[1], CELL_GREAT);
    EXPECT_EQ(save.cellState[2], CELL_OPEN);  // revealed by the clear
    EXPECT_EQ(save.cellState[11], CELL_OPEN);
    EXPECT_GT(save.clearTime[1], 0);
    EXPECT_LT(save.clearTime[1], TIME_LIMIT_FRAMES);
    EXPECT_EQ(save.greatTime[1], save.clearTime[1]);  // both goals met in the one run
    EXPECT_EQ(save.mapColumn, 0);
    EXPECT_EQ(save.mapRow, 1);
}

}  // namespace
