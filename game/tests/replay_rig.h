// Replays: roads a player takes, recorded as input files under
// game/tests/replays/ and played by the headless runner as a player would
// start it, in the test's own working folder (GameFolder). A replay may start
// from the save.dat an earlier replay left, or from one a test writes.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "game/tests/game_fixture.h"
#include "player/savefile.h"

namespace replay {

inline const std::string RUNNER = std::string(MORVELA_BINARY_DIR) + "/morvela-headless";
inline const std::string REPLAYS = std::string(MORVELA_SOURCE_DIR) + "/game/tests/replays/";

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

// The save.dat of the working folder, decoded and checked.
inline bool readSave(SaveFile& file)
{
    std::ifstream in("save.dat", std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return decodeSaveFile(bytes.data(), bytes.size(), file);
}

// Writes `file` as the working folder's save.dat, check words included.
inline bool writeSave(const SaveFile& file)
{
    return writeSaveBytes("save.dat", encodeSaveFile(file));
}

}  // namespace replay
