// Inputs the fuzzer once found troublesome, replayed through the same path.
// Each corpus file holds an archive's plain bytes as hex; "#" starts a comment.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "archive/fuzz/exercise.h"
#include "helpers.h"

namespace {

// Lines are cut at "#", and each remaining whitespace-separated word is read as hex and cut to its
// low byte, so "4D 5a # x" gives 0x4D, 0x5A; a word that is not hex makes std::stoul throw, and a
// file that cannot be opened gives no bytes.
std::vector<uint8_t> readHex(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::vector<uint8_t> bytes;
    std::string line;
    while (std::getline(in, line)) {
        // With no "#", find returns npos and substr keeps the whole line.
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string word;
        while (words >> word) bytes.push_back(uint8_t(std::stoul(word, nullptr, 16)));
    }
    return bytes;
}

}  // namespace

// Only .hex files are replayed; the test passes if exerciseArchive returns for each of them, and
// the final count keeps a corpus folder with no .hex files from passing unnoticed.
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

// The archive target's seeds must be whole, readable archives, or the fuzzer
// starts from inputs it cannot get past the header with.
TEST(FuzzSeeds, EveryArchiveSeedOpensAndReadsItsMembers) {
    // The seeds are stored unscrambled; each is scrambled with kFuzzKey and written to seed.hal,
    // so opening it with that same key reads it back.
    const std::filesystem::path seeds = std::filesystem::path(MORVELA_SOURCE_DIR) / "archive/fuzz/seeds/archive";
    testing_archive::ScratchFolder scratch;
    std::set<int> versions;
    int compressed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(seeds)) {
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        std::vector<uint8_t> image = testing_archive::readFile(entry.path().string());
        ASSERT_GE(image.size(), 4u);
        // Bytes 2 and 3 are read as a little-endian 16-bit version; the check at the end requires
        // the seeds to cover exactly the versions 0 to 4.
        versions.insert(image[2] | image[3] << 8);
        pack::scramble(image, std::string(fuzzing::kFuzzKey));
        testing_archive::writeFile("seed.hal", image);

        archive::Archive a;
        ASSERT_EQ(archive::openArchiveFromFile(a, "seed.hal", fuzzing::kFuzzKey), 0);
        // A member that does not open gives "(missing)", which differs from the empty text of
        // empty.bin; at most 4096 bytes are read, and the string is cut to the count returned.
        auto read = [&](const char* path) {
            archive::MemberStream s;
            if (archive::openMemberStream(s, a, path, 0) != 0) return std::string("(missing)");
            std::string text(4096, '\0');
            text.resize(archive::readMemberStream(s, text.data(), text.size()));
            archive::closeMemberStream(s);
            return text;
        };
        EXPECT_EQ(read("SUB\\inner.txt"), "inner");
        EXPECT_EQ(read("SUB\\DEEPER\\x.bin").size(), 70u);
        EXPECT_EQ(read("empty.bin"), "");
        if (name.find("cp932") != std::string::npos) {
            EXPECT_EQ(read("\x89\xe6\x91\x9c\\\x8a\x47.txt").substr(0, 6), "Line 0");  // "画像\絵.txt"
            EXPECT_EQ(read("\xb1.bin"), "half");
            // "画像\表.txt": a second byte of 0x5C is no separator.
            EXPECT_EQ(read("\x89\xe6\x91\x9c\\\x95\x5c.txt").substr(0, 6), "Line 0");
        }
        // A seed named "compressed" must hold title.txt as a compressed member, and at least three
        // such seeds must exist.
        if (name.find("compressed") != std::string::npos) {
            const auto title = archive::findFileEntry(a, "title.txt");
            ASSERT_TRUE(title);
            EXPECT_TRUE(archive::isCompressedMember(a, *title));
            ++compressed;
        }
        archive::closeArchive(a);
    }
    EXPECT_EQ(versions, (std::set<int>{0, 1, 2, 3, 4}));
    EXPECT_GE(compressed, 3);
}
