#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "archive/format.h"

using namespace archive;

namespace {

std::vector<uint8_t> keyWords(const ArchiveNameKey& key) {
    return {key.bytes.begin(), key.bytes.begin() + key.words * 4};
}

}  // namespace

TEST(NameKey, WordsSumAndPadding) {
    struct Case {
        const char* name;
        uint16_t words;
        uint16_t sum;
        std::string upper;  // the words, zeros included
        size_t length;
    } cases[] = {
        {"door.png", 3, 0x0247, std::string("DOOR.PNG\0\0\0\0", 12), 8},
        {"IMAGE", 2, 0x0163, std::string("IMAGE\0\0\0", 8), 5},
        {"image\\door.png", 2, 0x0163, std::string("IMAGE\0\0\0", 8), 5},  // one component
        {"a/b", 1, 'A', std::string("A\0\0\0", 4), 1},
        {"/x", 1, 0, std::string(4, '\0'), 0},
        {"", 1, 0, std::string(4, '\0'), 0},
    };
    for (const Case& c : cases) {
        ArchiveNameKey key;
        size_t length = 99;
        ASSERT_TRUE(makeNameKey(c.name, key, 0, &length)) << c.name;
        EXPECT_EQ(key.words, c.words) << c.name;
        EXPECT_EQ(key.sum, c.sum) << c.name;
        EXPECT_EQ(length, c.length) << c.name;
        EXPECT_EQ(keyWords(key), std::vector<uint8_t>(c.upper.begin(), c.upper.end())) << c.name;
    }
}

TEST(NameKey, DoubleByteCharactersStayWholeAndAreNotSeparators) {
    // 0x83 0x5C is one character in code page 932: its second byte is no "\".
    const char name[] = "\x83\x5C" "ab\\c";
    ArchiveNameKey key;
    size_t length = 0;
    ASSERT_TRUE(makeNameKey(name, key, 1, &length));
    EXPECT_EQ(length, 4u);
    EXPECT_EQ(key.bytes[0], 0x83);
    EXPECT_EQ(key.bytes[1], 0x5C);
    EXPECT_EQ(key.bytes[2], 'A');
    EXPECT_EQ(key.sum, uint16_t(0x83 + 0x5C + 'A' + 'B'));

    // A lower-case letter as a second byte is not upper-cased.
    ASSERT_TRUE(makeNameKey("\x82\x61", key, 1, &length));
    EXPECT_EQ(key.bytes[1], 0x61);

    // Without double-byte characters the same bytes split at the "\".
    ASSERT_TRUE(makeNameKey(name, key, kNoCharset, &length));
    EXPECT_EQ(length, 1u);

    // A lead byte right before the end stops at the zero.
    ASSERT_TRUE(makeNameKey("ab\x83", key, 1, &length));
    EXPECT_EQ(length, 3u);
    EXPECT_EQ(key.words, 1);
}

TEST(NameKey, RefusesNamesBeyondItsRoom) {
    ArchiveNameKey key;
    size_t length = 0;
    std::string fits(1023, 'a'), tooLong(1024, 'a');
    EXPECT_TRUE(makeNameKey(fits.c_str(), key, 0, &length));
    EXPECT_EQ(key.words, 256);
    EXPECT_FALSE(makeNameKey(tooLong.c_str(), key, 0, &length));
}

TEST(Charset, CodePagesPickLeadBytes) {
    struct Case {
        uint32_t codePage;
        int charset;
        uint8_t byte;
        bool lead;
    } cases[] = {
        {932, 1, 0x81, true},  {932, 1, 0xA0, false}, {932, 1, 0xE0, true}, {932, 1, 0xFD, false},
        {936, 4, 0xA0, true},  {936, 4, 0x80, true},  {949, 2, 0xFF, true}, {950, 3, 0x80, true},
        {1252, 0, 0xA0, false}, {1252, 0, 0x81, true}, {0, 0, 0x7F, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(charsetForCodePage(c.codePage), c.charset) << c.codePage;
        EXPECT_EQ(isLeadByte(c.byte, charsetForCodePage(c.codePage)), c.lead) << c.codePage << " " << int(c.byte);
    }
    EXPECT_FALSE(isLeadByte(0x81, kNoCharset));
}

TEST(ArchiveKeyDerivation, StringsRepeatOrAreCut) {
    ArchiveKey a, b;
    makeArchiveKey("abc", a);
    makeArchiveKey("abcabcabcabc", b);
    EXPECT_EQ(a, b);

    makeArchiveKey("quavermostbird", a);  // only the first 12 characters count
    makeArchiveKey("quavermostbi", b);
    EXPECT_EQ(a, b);
    makeArchiveKey("quavermostbx", b);
    EXPECT_NE(a, b);

    // No string and an empty one give the fallback key.
    makeArchiveKey(nullptr, a);
    makeArchiveKey("", b);
    EXPECT_EQ(a, fallbackArchiveKey());
    EXPECT_EQ(b, fallbackArchiveKey());
    makeArchiveKey("x", b);
    EXPECT_NE(a, b);

    // The transform depends on the position: one repeated character gives no repeated key.
    makeArchiveKey("zzzzzzzzzzzz", a);
    EXPECT_NE(a[0], a[1]);
}

TEST(Scrambling, DependsOnFileOffsetOnly) {
    ArchiveKey key;
    makeArchiveKey("quavermostbird", key);
    // 20 bytes read at file offset 13: byte 0 takes key byte 1, byte 11 key byte 0.
    std::vector<uint8_t> zeros(20, 0);
    xorWithArchiveKey(zeros.size(), zeros.data(), 13, key);
    EXPECT_EQ(zeros[0], key[1]);
    EXPECT_EQ(zeros[11], key[0]);
    EXPECT_EQ(zeros[19], key[8]);

    // Any split of a run gives the bytes of the whole run; twice restores the data.
    std::vector<uint8_t> data(100);
    for (size_t i = 0; i < data.size(); ++i) data[i] = uint8_t(i * 7 + 3);
    for (uint64_t start : {0u, 5u, 12u, 23u}) {
        std::vector<uint8_t> whole = data, parts = data;
        xorWithArchiveKey(whole.size(), whole.data(), start, key);
        for (size_t cut : {0u, 1u, 11u, 12u, 37u, 99u}) {
            parts = data;
            xorWithArchiveKey(cut, parts.data(), start, key);
            xorWithArchiveKey(parts.size() - cut, parts.data() + cut, start + cut, key);
            EXPECT_EQ(parts, whole) << start << " " << cut;
        }
        for (size_t i = 0; i < whole.size(); ++i) ASSERT_EQ(whole[i], data[i] ^ key[(start + i) % 12]);
        xorWithArchiveKey(whole.size(), whole.data(), start, key);
        EXPECT_EQ(whole, data);
    }
}

TEST(Layout, HeaderAndEntrySizesByVersion) {
    struct Case {
        int version;
        size_t header, entry;
    } cases[] = {{0, 24, 40}, {1, 24, 40}, {2, 24, 44}, {3, 24, 44}, {4, 28, 44}};
    for (const Case& c : cases) {
        EXPECT_EQ(headerSize(c.version), c.header) << c.version;
        EXPECT_EQ(fileEntrySize(c.version), c.entry) << c.version;
    }
    // Versions 0 and 1 have no compressed size: every member is plain.
    uint8_t entry[44] = {};
    writeU32(entry + 36, 10);
    writeU32(entry + 40, 5);
    EXPECT_EQ(parseFileEntry(entry, 1).compressedSize, kPlainMember);
    EXPECT_EQ(parseFileEntry(entry, 2).compressedSize, 5u);
}
