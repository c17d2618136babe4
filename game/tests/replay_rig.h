// Replays: roads a player takes, recorded as input files under
// game/tests/replays/ and played by the headless runner as a player would
// start it, in the test's own working folder (GameFolder). A replay may start
// from the save.dat an earlier replay left, or from one a test writes, itself
// or with morvela-save.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "game/tests/game_fixture.h"
#include "player/savefile.h"

namespace replay {

inline const std::string RUNNER = std::string(MORVELA_BINARY_DIR) + "/morvela-headless";
inline const std::string SAVE_TOOL = std::string(MORVELA_BINARY_DIR) + "/morvela-save";
inline const std::string REPLAYS = std::string(MORVELA_SOURCE_DIR) + "/game/tests/replays/";
// Saves as morvela-save's key:value lines, some of them parts to be joined.
inline const std::string SAVES = REPLAYS + "saves/";

// Plays `replay` for `frames` frames (with any further runner options) and
// gives the runner's summary line as name -> value.
inline std::map<std::string, int> play(const std::string& replay, int frames, const std::string& options = "")
{
    const std::string command = "\"" + RUNNER + "\" --workdir . --input \"" + REPLAYS + replay + "\" --frames " +
                                std::to_string(frames) + " " + options + " > summary.txt";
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

inline std::string fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The save.dat of the working folder, decoded and checked. On the way
// morvela-save reads it into its lines and writes those back: the same bytes
// again, for every save a replay leaves.
inline bool readSave(SaveFile& file)
{
    const std::string bytes = fileBytes("save.dat");
    const std::string command = "\"" + SAVE_TOOL + "\" decode save.dat > save-lines.txt && \"" + SAVE_TOOL +
                                "\" encode save-lines.txt save-again.dat";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    EXPECT_TRUE(fileBytes("save-again.dat") == bytes) << "morvela-save did not give back the bytes of save.dat";
    return decodeSaveFile(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), file);
}

// Writes the working folder's save.dat with morvela-save from the lines of
// the given files of saves/, one after the other.
inline bool encodeSave(std::initializer_list<std::string> parts)
{
    {
        std::ofstream text("save-lines.txt", std::ios::binary);
        for (const std::string& part : parts) text << fileBytes(SAVES + part);
    }
    const std::string command = "\"" + SAVE_TOOL + "\" encode save-lines.txt save.dat";
    return std::system(command.c_str()) == 0;
}

// Writes `file` as the working folder's save.dat, check words included.
inline bool writeSave(const SaveFile& file)
{
    return writeSaveBytes("save.dat", encodeSaveFile(file));
}

}  // namespace replay
