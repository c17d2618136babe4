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
using replay::writeSave;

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

TEST(Replay, TheFirstTownsShopSellsTheWoodPieceForTheStarsOfTheRoad)
{
    GameFolder folder;
    play("new_game_first_town.txt", 2000);
    play("stage01_from_the_map.txt", 1300);

    // Stage 02 and its room, played from the map: no great goal (hits
    // taken), the clear's star, and cells 03 and 12 revealed.
    const auto stage02 = play("stage02_from_the_map.txt", 2900);
    EXPECT_EQ(stage02.at("exit"), 0);
    EXPECT_EQ(stage02.at("flips"), 2800);  // ended by Escape on the map
    EXPECT_EQ(stage02.at("stage"), 137);   // the room holds the goal
    EXPECT_EQ(stage02.at("clear"), 2);
    EXPECT_EQ(stage02.at("great"), 0);
    EXPECT_EQ(stage02.at("kills"), 7);  // three in the stage, four in the room
    EXPECT_GT(stage02.at("hp"), 0);
    EXPECT_EQ(stage02.at("stars"), 3);

    SaveFile road;
    ASSERT_TRUE(readSave(road));
    EXPECT_EQ(road.cellState[2], CELL_CLEARED);
    EXPECT_GT(road.clearTime[2], 0);
    EXPECT_LT(road.clearTime[2], TIME_LIMIT_FRAMES);
    EXPECT_EQ(road.greatTime[2], TIME_LIMIT_FRAMES);
    for (int cell : {3, 12}) EXPECT_EQ(road.cellState[cell], CELL_OPEN) << "cell " << cell;
    EXPECT_EQ(road.stars, 3);
    EXPECT_EQ(road.mapRow, 2);

    // Stage 03 and its room 03B are still booked by hand, as a new player
    // clears them without the great goal: the room teaches the dash that the
    // shop's ledge needs, and the clear reveals 04 and 13. The cursor stays
    // on 03, the last cell played.
    road.cellState[3] = CELL_CLEARED;
    road.clearTime[3] = 1700;
    road.skills[SKILL_DASH] = 1;
    for (int cell : {4, 13}) road.cellState[cell] = CELL_OPEN;
    road.mapRow = 3;
    ASSERT_TRUE(writeSave(road));

    const auto summary = play("first_town_shop.txt", 1200);
    EXPECT_EQ(summary.at("exit"), 0);
    EXPECT_EQ(summary.at("flips"), 1150);  // ended by Escape on the map
    EXPECT_EQ(summary.at("stage"), 0);
    EXPECT_EQ(summary.at("clear"), 2);
    EXPECT_EQ(summary.at("stars"), 0);

    // The purchase is on file once the town's second clear is booked.
    SaveFile save;
    ASSERT_TRUE(readSave(save));
    EXPECT_EQ(save.stars, 0);  // the wood piece costs exactly the three
    for (int weapon = 0; weapon < 30; ++weapon)
        EXPECT_EQ(save.deerWeaponsOwned[weapon], weapon == 2 ? 1 : 0) << "weapon " << weapon;
    EXPECT_EQ(save.deerSet[0], -1);  // bought, not yet equipped
    EXPECT_EQ(save.cellState[0], CELL_CLEARED);
    EXPECT_EQ(save.clearTime[0], road.clearTime[0]);  // the slower second clear keeps the best time
    EXPECT_EQ(save.skills[SKILL_DASH], 1);
    EXPECT_EQ(save.mapColumn, 0);
    EXPECT_EQ(save.mapRow, 0);
}

}  // namespace
