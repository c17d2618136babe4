// Replays: roads a player takes, recorded as input files and played by the
// headless runner as a player would start it; each checks the runner's
// summary and the save file the road leaves.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "game/tests/game_fixture.h"
#include "player/deer.h"
#include "player/savefile.h"
#include "stage/stage.h"

namespace {

const std::string RUNNER = std::string(MORVELA_BINARY_DIR) + "/morvela-headless";
const std::string REPLAYS = std::string(MORVELA_SOURCE_DIR) + "/game/tests/replays/";

// The runner's summary line as name -> value.
std::map<std::string, int> play(const std::string& replay, int frames)
{
    const std::string command = "\"" + RUNNER + "\" --workdir . --input \"" + REPLAYS + replay + "\" --frames " +
                                std::to_string(frames) + " > summary.txt";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream in("summary.txt");
    std::string line;
    std::getline(in, line);
    std::map<std::string, int> fields;
    std::istringstream words(line);
    std::string word;
    while (words >> word) {
        const size_t eq = word.find('=');
        if (eq != std::string::npos) fields[word.substr(0, eq)] = std::atoi(word.c_str() + eq + 1);
    }
    EXPECT_FALSE(fields.empty()) << "no summary: " << line;
    return fields;
}

bool readSave(SaveFile& file)
{
    std::ifstream in("save.dat", std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return decodeSaveFile(bytes.data(), bytes.size(), file);
}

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

TEST(Replay, TheRoadGoesOnFromTheSaveToStage01AndItsSkill)
{
    GameFolder folder;
    play("new_game_first_town.txt", 2000);
    const auto summary = play("stage01_from_the_map.txt", 2000);
    EXPECT_EQ(summary.at("exit"), 0);
    EXPECT_EQ(summary.at("flips"), 1200);
    EXPECT_EQ(summary.at("stage"), 1);
    EXPECT_EQ(summary.at("clear"), 2);
    EXPECT_EQ(summary.at("kills"), 2);
    EXPECT_EQ(summary.at("stars"), 1);  // the clear pays a skill, not a star

    SaveFile save;
    ASSERT_TRUE(readSave(save));
    EXPECT_EQ(save.skills[SKILL_RESEARCH], 1);
    EXPECT_EQ(save.cellState[0], CELL_CLEARED);
    EXPECT_EQ(save.cellState[1], CELL_CLEARED);
    EXPECT_EQ(save.cellState[2], CELL_OPEN);  // revealed by the clear
    EXPECT_GT(save.clearTime[1], 0);
    EXPECT_LT(save.clearTime[1], TIME_LIMIT_FRAMES);
    EXPECT_EQ(save.greatTime[1], TIME_LIMIT_FRAMES);
    EXPECT_EQ(save.mapRow, 1);
    EXPECT_EQ(save.stars, 1);
}

}  // namespace
