// The archive writer and the morvela-pack command, read back by the reader.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>

#include "archive/member_stream.h"
#include "helpers.h"

using namespace archive;
using namespace testing_archive;

namespace {

// Reads a member whole: opens it, reads entry.size bytes into a buffer of that size and closes it;
// a failed open gives an empty vector.
std::vector<uint8_t> member(Archive& a, const char* path) {
    MemberStream s;
    if (openMemberStream(s, a, path, 0) != 0) return {};
    std::vector<uint8_t> out(s.entry.size);
    readMemberStream(s, out.data(), out.size());
    closeMemberStream(s);
    return out;
}

// A 64-bit xorshift sequence from a fixed seed that keeps bits 32 to 39 of each step: the same
// bytes on each run, with no pattern for compression to use.
std::vector<uint8_t> noise(size_t n) {
    std::vector<uint8_t> out(n);
    uint64_t x = 88172645463325252ULL;
    for (uint8_t& b : out) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        b = uint8_t(x >> 32);
    }
    return out;
}

// Runs the built morvela-pack through the shell with its error output discarded; the result is the
// exit status, or -1 when the process did not exit normally. Arguments are not quoted, so an empty
// string runs it with none.
int runPack(const std::string& arguments) {
    std::string command = std::string(MORVELA_BINARY_DIR) + "/morvela-pack " + arguments + " 2>/dev/null";
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class Writer : public ::testing::Test {
protected:
    // The random door.png stays at 5000 bytes, the repeated text shrinks, x.wav sits two folders
    // down, and the empty folder must still show up as a directory entry.
    void SetUp() override {
        writeFile("assets/door.png", noise(5000));          // does not shrink
        writeFile("assets/Text.txt", std::vector<uint8_t>(5000, 'a'));  // shrinks
        writeFile("assets/sub/deeper/x.wav", bytesOf("wave"));
        std::filesystem::create_directories("assets/empty");
    }
    ScratchFolder scratch;
};

}  // namespace

TEST_F(Writer, PackedFolderReadsBackAsTheFolder) {
    pack::PackOptions options;
    options.keyString = "abc";
    std::string error;
    // With true here Text.txt ends up stored compressed while door.png is stored as is.
    ASSERT_TRUE(pack::packFolder("assets", "assets.hal", options, true, error)) << error;

    Archive a;
    ASSERT_EQ(openArchiveFromFile(a, "assets.hal", "abc"), 0);
    EXPECT_EQ(member(a, "door.png"), readFile("assets/door.png"));
    // Member lookups ignore case.
    EXPECT_EQ(member(a, "TEXT.TXT"), readFile("assets/Text.txt"));
    EXPECT_EQ(member(a, "sub/deeper/x.wav"), bytesOf("wave"));
    // Only what gets smaller is stored compressed.
    EXPECT_FALSE(isCompressedMember(a, *findFileEntry(a, "door.png")));
    EXPECT_TRUE(isCompressedMember(a, *findFileEntry(a, "Text.txt")));
    // The archive stays under 7000 bytes only if door.png's 5000 bytes are stored once and the
    // 5000 text bytes shrink to well under 2000 together with the tables.
    EXPECT_LT(readFile("assets.hal").size(), 5000u + 2000u);

    FileInfo info;
    auto listing = findFirstInArchive(a, "*.txt", &info);
    ASSERT_TRUE(listing);
    EXPECT_STREQ(info.name, "Text.txt");
    listing = findFirstInArchive(a, "EMPTY", &info);
    ASSERT_TRUE(listing);
    EXPECT_EQ(info.directory, 1);
    // Dates come from the files' modification times.
    struct stat st {};
    ASSERT_EQ(stat("assets/sub/deeper/x.wav", &st), 0);
    listing = findFirstInArchive(a, "SUB\\DEEPER\\X.WAV", &info);
    ASSERT_TRUE(listing);
    // Runs the file's Unix modification seconds through both conversions, then compares year,
    // minute and second.
    DateRecord expected = fileTimeToDate(unixTimeToFileTime(st.st_mtim.tv_sec));
    EXPECT_EQ(info.lastWrite.year, expected.year);
    EXPECT_EQ(info.lastWrite.minute, expected.minute);
    EXPECT_EQ(info.lastWrite.second, expected.second);
}

TEST_F(Writer, NamesTheReaderCouldNotWalkAreRefused) {
    // A name ending in a lead byte would swallow the separator after it.
    writeFile("assets/bad\x83/x.png", bytesOf("x"));
    std::string error;
    EXPECT_FALSE(pack::packFolder("assets", "bad.hal", pack::PackOptions{}, false, error));
    EXPECT_NE(error.find("bad"), std::string::npos);
    // A refused pack leaves no partial output file.
    EXPECT_FALSE(std::filesystem::exists("bad.hal"));
    // Code page 1252 still takes the lead bytes of character set 0.
    pack::PackOptions western;
    western.codePage = 1252;
    EXPECT_FALSE(pack::packFolder("assets", "bad.hal", western, false, error));
    EXPECT_FALSE(pack::packFolder("missing", "bad.hal", pack::PackOptions{}, false, error));
}

TEST_F(Writer, DoubleByteNamesWithASeparatorByteInsidePack) {
    // "ソ" (0x83 0x5C) and "表" (0x95 0x5C): their second byte is no separator
    // in any version, all of which read the lead bytes of code page 932.
    writeFile("assets/\x83\x5c/\x95\x5c.txt", bytesOf("hyou"));
    // Packs and reads back under each version from 0 to 4, opening without a key every time.
    for (int version = 0; version <= 4; ++version) {
        SCOPED_TRACE(version);
        pack::PackOptions options;
        options.version = version;
        std::string error;
        ASSERT_TRUE(pack::packFolder("assets", "jp.hal", options, false, error)) << error;
        Archive a;
        ASSERT_EQ(openArchiveFromFile(a, "jp.hal", nullptr), 0);
        EXPECT_EQ(member(a, "\x83\x5c\\\x95\x5c.txt"), bytesOf("hyou"));
        closeArchive(a);
    }
}

TEST_F(Writer, Command) {
    // Exit status 0 means success; version 3 and compression come from the flags.
    EXPECT_EQ(runPack("assets v3.hal --key abc --version 3 --compress"), 0);
    Archive a;
    ASSERT_EQ(openArchiveFromFile(a, "v3.hal", "abc"), 0);
    EXPECT_EQ(a.header.version, 3);
    EXPECT_TRUE(isCompressedMember(a, *findFileEntry(a, "Text.txt")));
    EXPECT_EQ(member(a, "sub/deeper/x.wav"), bytesOf("wave"));
    closeArchive(a);

    // With no flags the archive is version 4 and Text.txt is stored uncompressed.
    EXPECT_EQ(runPack("assets plain.hal"), 0);
    ASSERT_EQ(openArchiveFromFile(a, "plain.hal", "any key"), 0);  // no key: the fallback key
    EXPECT_EQ(a.header.version, 4);
    EXPECT_FALSE(isCompressedMember(a, *findFileEntry(a, "Text.txt")));

    // Usage errors exit with 2: no arguments, no output, a version of 5 or none, an unknown flag,
    // an extra argument. A missing source folder exits with 1.
    for (const char* bad : {"", "assets", "assets x.hal --version 5", "assets x.hal --version", "assets x.hal --bogus",
                            "assets x.hal extra"})
        EXPECT_EQ(runPack(bad), 2) << bad;
    EXPECT_EQ(runPack("missing x.hal"), 1);
}
