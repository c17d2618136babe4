/*
 * Tests MemberStream on archive members: opening by name, reading, seek, tell and the end flag.
 * Plain members are read from the archive file and unscrambled by their offset at each read.
 * Compressed members are decoded when opened and served from memory. The fixture packs m.hal from
 * plain and compressed members and opens it from its file. Every test then opens streams on that
 * archive.
 */
#include <gtest/gtest.h>

#include "archive/member_stream.h"
#include "helpers.h"

using namespace archive;
using namespace testing_archive;

namespace {

const char* kKey = "quavermostbird";

// Reads in chunks of 7 bytes until a read returns 0, so chunks fall across the member's content at
// odd offsets.
std::vector<uint8_t> readAll(MemberStream& s) {
    std::vector<uint8_t> out;
    uint8_t buffer[7];
    for (;;) {
        uint64_t n = readMemberStream(s, buffer, sizeof buffer);
        if (n == 0) break;
        out.insert(out.end(), buffer, buffer + n);
    }
    return out;
}

class MemberStreams : public ::testing::Test {
protected:
    // ten.bin plain and ten.lz compressed, both "0123456789", beside the reference members.
    void writeArchive(int version = 4) {
        pack::PackOptions options;
        options.version = version;
        options.keyString = kKey;
        pack::ArchiveWriter writer(options);
        writer.addFile("door.png", doorBytes());
        writer.addFile("ten.bin", bytesOf("0123456789"));
        writer.addFile("ten.lz", bytesOf("0123456789"), true);
        writer.addFile("packed.bin", packedBytes(), true);
        writeFile("m.hal", writer.build());
        // The archive opened here is the one each test's streams use; writing again reopens it
        // into the same object.
        ASSERT_EQ(openArchiveFromFile(archive, "m.hal", kKey), 0);
    }
    ScratchFolder scratch;
    Archive archive;
};

}  // namespace

TEST_F(MemberStreams, ReadsDeliverWhatIsLeftAndTheEndFlagFollowsAReadAtTheEnd) {
    writeArchive();
    for (const char* member : {"ten.bin", "ten.lz"}) {
        SCOPED_TRACE(member);
        MemberStream s;
        ASSERT_EQ(openMemberStream(s, archive, member, 0), 0);
        // Only the compressed member carries decoded data.
        EXPECT_EQ(s.hasDecoded, std::string(member) == "ten.lz");
        char buffer[4];
        EXPECT_EQ(readMemberStream(s, buffer, 4), 4u);
        EXPECT_EQ(std::string(buffer, 4), "0123");
        EXPECT_EQ(readMemberStream(s, buffer, 4), 4u);
        // A read asks for 4 bytes and gets the 2 that are left.
        EXPECT_EQ(readMemberStream(s, buffer, 4), 2u);
        EXPECT_EQ(std::string(buffer, 2), "89");
        EXPECT_EQ(eofMemberStream(s), 0);  // reaching the end exactly is not yet the end
        EXPECT_EQ(readMemberStream(s, buffer, 4), 0u);
        // Only a read that returns 0 sets the end flag.
        EXPECT_EQ(eofMemberStream(s), -1);
        EXPECT_EQ(tellMemberStream(s), 10u);
        EXPECT_EQ(seekMemberStream(s, 0, 0), 0);
        // A seek clears the end flag.
        EXPECT_EQ(eofMemberStream(s), 0);
        EXPECT_EQ(readMemberStream(s, buffer, 1), 1u);
        EXPECT_EQ(buffer[0], '0');
        EXPECT_EQ(completeMemberRead(s), 1);
        EXPECT_EQ(closeMemberStream(s), 0);
        EXPECT_FALSE(s.opened);
    }
}

TEST_F(MemberStreams, SeeksAreClampedToTheMember) {
    writeArchive();
    MemberStream s;
    ASSERT_EQ(openMemberStream(s, archive, "ten.bin", 0), 0);
    struct Case {
        int64_t start, offset;
        int origin;
        uint32_t expected;
    } cases[] = {
        {0, -5, 0, 0},  {0, 110, 0, 10}, {0, -3, 2, 7},  {4, 3, 1, 7},   {4, -9, 1, 0},
        {4, 2, 7, 2},   {0, 5, 2, 10},   {2, INT64_MAX, 1, 10}, {2, INT64_MIN, 2, 0},
    };
    for (const Case& c : cases) {
        // Each case first moves to its start; origin 0 counts from the start, 1 from the current
        // position and 2 from the end.
        seekMemberStream(s, c.start, 0);
        EXPECT_EQ(seekMemberStream(s, c.offset, c.origin), 0);
        EXPECT_EQ(tellMemberStream(s), c.expected) << c.start << " " << c.offset << " " << c.origin;
    }
    closeMemberStream(s);
}

TEST_F(MemberStreams, PlainReadsUnscrambleByTheirOwnOffset) {
    writeArchive();
    MemberStream whole, split;
    ASSERT_EQ(openMemberStream(whole, archive, "ten.bin", 0), 0);
    // The last argument 1 defers completion to the first read; that read still returns plain
    // bytes.
    ASSERT_EQ(openMemberStream(split, archive, "ten.bin", 1), 0);  // deferred: complete at the read
    char a[10], b[10];
    EXPECT_EQ(readMemberStream(whole, a, 10), 10u);
    EXPECT_EQ(readMemberStream(split, b, 6), 6u);
    EXPECT_EQ(std::string(b, 6), "012345");  // plain at once
    EXPECT_EQ(readMemberStream(split, b + 6, 4), 4u);
    // A read of 6 and then 4 bytes matches one read of 10, so unscrambling follows the offset in
    // the member, not the read boundaries.
    EXPECT_EQ(std::string(a, 10), std::string(b, 10));
    EXPECT_EQ(std::string(a, 10), "0123456789");
    // Interleaved streams on one archive keep their own positions.
    seekMemberStream(whole, 2, 0);
    seekMemberStream(split, 7, 0);
    EXPECT_EQ(readMemberStream(whole, a, 1), 1u);
    EXPECT_EQ(readMemberStream(split, b, 1), 1u);
    EXPECT_EQ(a[0], '2');
    EXPECT_EQ(b[0], '7');
    closeMemberStream(whole);
    closeMemberStream(split);
}

TEST_F(MemberStreams, CompressedMembersNeverTouchTheFileAgain) {
    writeArchive();
    MemberStream packed, plain;
    ASSERT_EQ(openMemberStream(packed, archive, "packed.bin", 0), 0);
    ASSERT_EQ(openMemberStream(plain, archive, "door.png", 0), 0);
    // A compressed member is decoded at open and keeps no file.
    EXPECT_FALSE(packed.file);
    // Overwrite the archive on disk: the decoded member is unaffected.
    std::vector<uint8_t> size = readFile("m.hal");
    // m.hal is overwritten with zeros of the same length; the vector named size holds its old
    // content.
    writeFile("m.hal", std::vector<uint8_t>(size.size(), 0));
    EXPECT_EQ(readAll(packed), packedBytes());
    // The plain member is read from the file at read time, so it now yields the zeroed bytes.
    EXPECT_NE(readAll(plain), doorBytes());
    closeMemberStream(packed);
    closeMemberStream(plain);
}

TEST_F(MemberStreams, OldVersionsReadEveryMemberPlain) {
    for (int version : {0, 1, 2}) {
        writeArchive(version);
        for (const char* member : {"ten.lz", "packed.bin", "door.png"}) {
            MemberStream s;
            ASSERT_EQ(openMemberStream(s, archive, member, 0), 0) << version << member;
            // Before version 2 nothing is stored compressed, and from version 2 on only the
            // members added compressed are.
            EXPECT_EQ(s.hasDecoded, version >= 2 && std::string(member) != "door.png") << version << member;
            closeMemberStream(s);
        }
        MemberStream s;
        ASSERT_EQ(openMemberStream(s, archive, "packed.bin", 0), 0);
        EXPECT_EQ(readAll(s), packedBytes()) << version;
        closeMemberStream(s);
        // The next round's writeArchive reopens into the same Archive, so this one is closed
        // first.
        closeArchive(archive);
    }
}

TEST_F(MemberStreams, ArchivesInMemory) {
    writeArchive();
    std::vector<uint8_t> image = readFile("m.hal");
    Archive fromMemory;
    ASSERT_EQ(openArchiveFromMemory(fromMemory, image.data(), image.size(), kKey), 0);
    MemberStream s;
    // An image handed in has no file to reopen: its members are read through getMemberInfo.
    EXPECT_EQ(openMemberStream(s, fromMemory, "ten.bin", 0), -1);
    EXPECT_EQ(getMemberInfo(fromMemory, "ten.bin", nullptr, nullptr), 0);

    // Loaded whole from its file, an archive serves its members from memory.
    Archive loaded;
    ASSERT_EQ(openArchiveLoaded(loaded, "m.hal", kKey), 0);
    for (const char* member : {"ten.bin", "packed.bin"}) {
        ASSERT_EQ(openMemberStream(s, loaded, member, 0), 0) << member;
        // Loaded whole, the archive serves plain and compressed members without a file.
        EXPECT_FALSE(s.file);
        EXPECT_EQ(readAll(s), std::string(member) == "ten.bin" ? bytesOf("0123456789") : packedBytes());
        closeMemberStream(s);
    }
}

TEST_F(MemberStreams, MissingMembersAndDirectoriesDoNotOpen) {
    pack::PackOptions options;
    options.keyString = kKey;
    pack::ArchiveWriter writer(options);
    writer.addFile("DIR/a.txt", bytesOf("a"));
    writeFile("d.hal", writer.build());
    ASSERT_EQ(openArchiveFromFile(archive, "d.hal", kKey), 0);
    MemberStream s;
    // A directory name is not a member, and neither is a missing name.
    EXPECT_EQ(openMemberStream(s, archive, "DIR", 0), -1);
    EXPECT_EQ(openMemberStream(s, archive, "b.txt", 0), -1);
    EXPECT_EQ(openMemberStream(s, archive, "DIR/a.txt", 0), 0);
    closeMemberStream(s);
    // The archive file gone: a plain member cannot be opened any more.
    std::remove("d.hal");
    // A plain member reopens the archive file when opened, so it fails once the file is deleted.
    EXPECT_EQ(openMemberStream(s, archive, "DIR/a.txt", 0), -1);
}
