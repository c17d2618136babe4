// Inputs the fuzzer once found troublesome, replayed through the same path.
// Each corpus file holds an archive's plain bytes as hex; "#" starts a comment.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "archive/fuzz/exercise.h"

namespace {

std::vector<uint8_t> readHex(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::vector<uint8_t> bytes;
    std::string line;
    while (std::getline(in, line)) {
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string word;
        while (words >> word) bytes.push_back(uint8_t(std::stoul(word, nullptr, 16)));
    }
    return bytes;
}

}  // namespace

TEST(FuzzRegressions, CorpusReplaysCleanly) {
    const std::filesystem::path corpus = std::filesystem::path(MORVELA_SOURCE_DIR) / "archive/tests/corpus";
    int replayed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        if (entry.path().extension() != ".hex") continue;
        SCOPED_TRACE(entry.path().filename().string());
        std::vector<uint8_t> bytes = readHex(entry.path());
        ASSERT_FALSE(bytes.empty());
        fuzzing::exerciseArchive(bytes.data(), bytes.size());
        ++replayed;
    }
    EXPECT_GT(replayed, 0);
}
