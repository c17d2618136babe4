/*
 * Exercises the archive access functions directly, without the stream layer. It covers opening
 * from a file and from memory, the key and version checks, case-insensitive lookups whose rules
 * depend on the code page, directory walks, wildcard matching, listings and path splitting. The
 * archives come from the test helpers: either the reference archive in each version, or one built
 * on the spot with pack::ArchiveWriter. File-based cases write the image into the fixture's
 * scratch folder first. Wherever both are tried, the file and memory opens must give the same
 * answers.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "archive/access.h"
#include "helpers.h"

using namespace archive;
using namespace testing_archive;

namespace {

// The key passed to the opens throughout; the referenceArchive images are expected to open with
// it.
const char* kKey = "quavermostbird";

// The names a listing returns, in order.
std::vector<std::string> listAll(Archive& a, const char* pattern) {
    std::vector<std::string> names;
    FileInfo info;
    auto listing = findFirstInArchive(a, pattern, &info);
    if (!listing) return names;
    names.push_back(info.name);
    while (findNextInArchive(*listing, &info) == 0) {
        names.push_back(info.name);
        listing->nextIndex += 1;
    }
    return names;
}

// Each test holds a ScratchFolder for its whole run; files are written and opened by bare names
// such as v.hal.
class ArchiveAccess : public ::testing::Test {
protected:
    ScratchFolder scratch;
};

}  // namespace

TEST_F(ArchiveAccess, EveryVersionOpensFromFileAndFromMemory) {
    // Versions 0 to 4 must all open, and the same checks run on the file-backed archive and on the
    // memory-backed one.
    for (int version = 0; version <= 4; ++version) {
        SCOPED_TRACE(version);
        ReferenceArchive ref = referenceArchive(version);
        const std::vector<uint8_t> stored = ref.stored();
        writeFile("v.hal", stored);

        Archive fromFile, fromMemory;
        ASSERT_EQ(openArchiveFromFile(fromFile, "v.hal", kKey), 0);
        ASSERT_EQ(openArchiveFromMemory(fromMemory, stored.data(), stored.size(), kKey), 0);
        for (Archive* a : {&fromFile, &fromMemory}) {
            EXPECT_EQ(a->header.version, version);
            // Only version 4 stores a code page; earlier versions report 0.
            EXPECT_EQ(a->header.codePage, version == 4 ? 932u : 0u);
            // Lookups ignore case, take either separator and accept a leading one.
            for (const char* found : {"DOOR.PNG", "door.png", "SUB\\inner.txt", "sub/deeper/X.BIN", "/title.png"})
                EXPECT_TRUE(findFileEntry(*a, found)) << found;
            // Directories, trailing separators, paths that continue past a file, the empty path
            // and a nested file's bare name are all not files.
            for (const char* missing : {"SUB", "SUB\\", "door.png\\x", "missing.png", "", "EMPTY", "inner.txt"})
                EXPECT_FALSE(findFileEntry(*a, missing)) << missing;
            uint64_t offset = 0;
            uint32_t size = 0;
            ASSERT_EQ(getMemberInfo(*a, "door.png", &offset, &size), 0);
            EXPECT_EQ(offset, ref.layout.find("door.png")->dataOffset);
            EXPECT_EQ(size, 40u);
            // A directory has no member info, even when both out-parameters are null.
            EXPECT_EQ(getMemberInfo(*a, "SUB", nullptr, nullptr), -1);
            EXPECT_EQ(a->currentDirectory, 0u);  // lookups leave the root current
        }
        // A file-backed archive exposes no image.
        EXPECT_EQ(getArchiveImage(fromFile), nullptr);
        ASSERT_NE(getArchiveImage(fromMemory), nullptr);
        EXPECT_EQ(getArchiveImage(fromMemory)[0], 0x44);  // served unscrambled

        // Entries lie 40 bytes apart up to version 1, 44 from version 2.
        EXPECT_EQ(ref.layout.find("packed.bin")->fileEntryOffset - ref.layout.find("door.png")->fileEntryOffset,
                  fileEntrySize(version));
        // A second open of an open archive fails.
        EXPECT_EQ(openArchiveFromFile(fromFile, "v.hal", kKey), -1);
        // Closing returns 0 and clears opened; a second close of the same closed archive also
        // returns 0.
        EXPECT_EQ(closeArchive(fromFile), 0);
        EXPECT_FALSE(fromFile.opened);
        EXPECT_EQ(closeArchive(fromFile), 0);
    }
}

TEST_F(ArchiveAccess, KeyCheckAndVersion) {
    // Two version 4 archives with code page 932: one with key string abc and one with no key.
    ReferenceArchive keyed = referenceArchive(4, 932, std::string("abc"));
    ReferenceArchive unkeyed = referenceArchive(4, 932, std::nullopt);
    const std::vector<uint8_t> keyedImage = keyed.stored();
    ReferenceArchive v5 = referenceArchive(4);
    // Sets the 16-bit version field at byte 2 of the plain image to 5; the stored image made from
    // it must be refused.
    writeU16(v5.plain.data() + 2, 5);

    struct Case {
        const char* what;
        std::vector<uint8_t> image;
        const char* key;
        bool opens;
    } cases[] = {
        {"its own key", keyed.stored(), "abc", true},
        {"the same key repeated", keyed.stored(), "abcabc", true},
        {"another key", keyed.stored(), "xyz", false},
        {"no key for a keyed archive", keyed.stored(), nullptr, false},
        // The fallback key is the key of no string: such archives open with any key.
        {"fallback key", unkeyed.stored(), "quavermostbird", true},
        {"no key", unkeyed.stored(), nullptr, true},
        {"empty key string counts as none", unkeyed.stored(), "", true},
        {"version 5", v5.stored(), kKey, false},
        {"plain bytes, not scrambled", keyed.plain, "abc", false},
        {"too short for the magic", std::vector<uint8_t>(keyedImage.begin(), keyedImage.begin() + 7), "abc", false},
        {"header cut short", std::vector<uint8_t>(keyedImage.begin(), keyedImage.begin() + 20), "abc", false},
    };
    // Each image is written over k.hal and tried from file and from memory. Both must give the
    // expected answer, and a file open must set opened exactly when it succeeds. Per the cases,
    // abcabc opens an archive keyed with abc, while plain unscrambled bytes, a 7-byte image and a
    // 20-byte image are refused.
    for (const Case& c : cases) {
        writeFile("k.hal", c.image);
        Archive f, m;
        EXPECT_EQ(openArchiveFromFile(f, "k.hal", c.key) == 0, c.opens) << c.what;
        EXPECT_EQ(openArchiveFromMemory(m, c.image.data(), c.image.size(), c.key) == 0, c.opens) << c.what;
        EXPECT_EQ(f.opened, c.opens) << c.what;
        if (c.opens) {
            EXPECT_TRUE(findFileEntry(f, "door.png")) << c.what;
        }
    }
    // A file that does not exist gives -1.
    Archive missing;
    EXPECT_EQ(openArchiveFromFile(missing, "nothing.hal", kKey), -1);
}

// The caller's image is compared byte for byte after the open, after a lookup, after the close and
// after a failed open with a wrong key. The archive must therefore never descramble into, or
// otherwise write to, the caller's buffer.
TEST_F(ArchiveAccess, MemoryImageIsNeverChanged) {
    const std::vector<uint8_t> stored = referenceArchive().stored();
    std::vector<uint8_t> image = stored;
    Archive a;
    ASSERT_EQ(openArchiveFromMemory(a, image.data(), image.size(), kKey), 0);
    EXPECT_EQ(image, stored);
    EXPECT_TRUE(findFileEntry(a, "SUB/DEEPER/x.bin"));
    closeArchive(a);
    EXPECT_EQ(image, stored);
    EXPECT_EQ(openArchiveFromMemory(a, image.data(), image.size(), "wrong"), -1);
    EXPECT_EQ(image, stored);
}

TEST_F(ArchiveAccess, CodePageDecidesWhichBytesPair) {
    // 0xA1 0x41: one character where every high byte leads (936); two in 932 and
    // 1252, where the second letter compares without regard to case.
    struct Case {
        uint32_t codePage;
        bool lowerCaseFound;
    } cases[] = {{936, false}, {932, true}, {1252, true}};
    for (const Case& c : cases) {
        pack::PackOptions options;
        options.codePage = c.codePage;
        options.keyString = kKey;
        pack::ArchiveWriter writer(options);
        // One file whose name starts with the bytes 0xA1 0x41, built once in each code page under
        // test.
        writer.addFile("\xA1\x41.txt", bytesOf("x"));
        std::vector<uint8_t> image = writer.build();
        Archive a;
        ASSERT_EQ(openArchiveFromMemory(a, image.data(), image.size(), kKey), 0);
        // The same bytes with only the extension in upper case are found in every code page.
        EXPECT_TRUE(findFileEntry(a, "\xA1\x41.TXT")) << c.codePage;
        EXPECT_EQ(bool(findFileEntry(a, "\xA1\x61.txt")), c.lowerCaseFound) << c.codePage;
    }
    // Versions 0 to 3 have no code page: character set 0.
    pack::PackOptions v3;
    // Version 3 has no code-page field, so the 936 given here is not kept and the archive reports
    // character set 0.
    v3.version = 3;
    v3.codePage = 936;
    pack::ArchiveWriter writer(v3);
    writer.addFile("x.txt", bytesOf("x"));
    std::vector<uint8_t> image = writer.build();
    Archive a;
    // This archive was built without a key string and opens with a null key.
    ASSERT_EQ(openArchiveFromMemory(a, image.data(), image.size(), nullptr), 0);
    EXPECT_EQ(a.charset, 0);
}

// All the changes act on one memory archive. The root is directory 0, the value the other tests
// see after lookups.
TEST_F(ArchiveAccess, ChangingDirectory) {
    std::vector<uint8_t> image = referenceArchive().stored();
    Archive a;
    ASSERT_EQ(openArchiveFromMemory(a, image.data(), image.size(), kKey), 0);
    const uint32_t root = 0;

    // Going up from the root fails and leaves the root current.
    EXPECT_EQ(changeArchiveDirectory(a, "..", 1, nullptr), -1);
    EXPECT_EQ(a.currentDirectory, root);
    EXPECT_EQ(changeArchiveDirectory(a, "SUB", 1, nullptr), 0);
    const uint32_t sub = a.currentDirectory;
    EXPECT_NE(sub, root);
    // A single dot keeps the current directory.
    EXPECT_EQ(changeArchiveDirectory(a, ".", 1, nullptr), 0);
    EXPECT_EQ(a.currentDirectory, sub);
    // Two separators and a name: the name is entered from the root.
    EXPECT_EQ(changeArchiveDirectory(a, "\\\\EMPTY", 1, nullptr), 0);
    // One level up from EMPTY is the root again.
    EXPECT_EQ(changeArchiveDirectory(a, "..", 1, nullptr), 0);
    EXPECT_EQ(a.currentDirectory, root);
    // Lower case and a trailing separator are accepted, and a lone separator returns to the root.
    EXPECT_EQ(changeArchiveDirectory(a, "sub/deeper/", 1, nullptr), 0);
    EXPECT_EQ(changeArchiveDirectory(a, "/", 1, nullptr), 0);
    EXPECT_EQ(a.currentDirectory, root);

    // A failing walk: back where it was with restore, left where it stopped without.
    ArchiveNameKey key;
    // With restore set to 1, the failed walk ends back at the root it started from. key holds the
    // name key of the component that was not found, compared here through its sum.
    EXPECT_EQ(changeArchiveDirectory(a, "SUB\\NOPE", 1, &key), -1);
    EXPECT_EQ(a.currentDirectory, root);
    ArchiveNameKey nope;
    makeNameKey("NOPE", nope, 0, nullptr);
    EXPECT_EQ(key.sum, nope.sum);
    EXPECT_EQ(changeArchiveDirectory(a, "SUB\\NOPE", 0, nullptr), -1);
    EXPECT_EQ(a.currentDirectory, sub);
    // A file is no directory.
    EXPECT_EQ(changeArchiveDirectory(a, "/door.png", 1, nullptr), -1);
    // This walk started from SUB, so restoring leaves SUB current.
    EXPECT_EQ(a.currentDirectory, sub);
}

// Examples from the cases: *ABD against ABCABD must retry after the first AB. *.* also matches
// names without a dot, and NAME.* matches a bare NAME. An empty pattern matches only the empty
// name, and a single dot does not match two dots.
TEST(Wildcard, UsualRules) {
    struct Case {
        const char* name;
        const char* pattern;
        bool match;
    } cases[] = {
        {"DOOR.PNG", "*.PNG", true},   {"A.B.PNG", "*.PNG", true},  {"DOOR.PNGX", "*.PNG", false},
        {"DOOR", "D*", true},          {"D", "D*", true},           {"XD", "D*", false},
        {"DOOR.PNG", "D??R.*", true},  {"DOR.PNG", "D??R.*", false}, {"README", "*.*", true},
        {"A.B", "*.*", true},          {".", "*.*", true},          {"NAME", "NAME.*", true},
        {"NAME.TXT", "NAME.*", true},  {"NAMES", "NAME.*", false},  {"", "*", true},
        {"", "", true},                {"A", "", false},            {"ABCABD", "*ABD", true},
        {"AB", "A**B", true},          {"..", ".", false},          {"X?Y", "X?Y", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(matchWildcard(c.name, c.pattern, 1) == 0, c.match) << c.name << " / " << c.pattern;
    // "?" takes a whole double-byte character.
    EXPECT_EQ(matchWildcard("\x83\x41.TXT", "?.TXT", 1), 0);
    EXPECT_EQ(matchWildcard("\x83\x41.TXT", "?.TXT", 0 + kNoCharset), -1);
}

TEST_F(ArchiveAccess, Listings) {
    // Listings report local time. With TZ set to UTC, the dates equal the stored values, so the
    // checks below do not depend on the machine's time zone.
    setenv("TZ", "UTC", 1);
    tzset();
    std::vector<uint8_t> image = referenceArchive().stored();
    Archive a;
    ASSERT_EQ(openArchiveFromMemory(a, image.data(), image.size(), kKey), 0);

    using Names = std::vector<std::string>;
    // Names come in the archive's stored order, not sorted. The root lists . but not ..,
    // subdirectories list both, and EMPTY lists only those two.
    EXPECT_EQ(listAll(a, "*"), (Names{".", "door.png", "packed.bin", "SUB", "a.b.png", "EMPTY", "title.png"}));
    EXPECT_EQ(listAll(a, "sub\\*"), (Names{".", "..", "inner.txt", "DEEPER"}));
    EXPECT_EQ(listAll(a, "SUB/DEEPER/*.bin"), (Names{"x.bin"}));
    EXPECT_EQ(listAll(a, "EMPTY\\*"), (Names{".", ".."}));
    EXPECT_EQ(listAll(a, "*.png"), (Names{"door.png", "a.b.png", "title.png"}));
    EXPECT_EQ(listAll(a, "d*"), (Names{"door.png"}));
    EXPECT_EQ(listAll(a, "."), (Names{"."}));
    EXPECT_EQ(listAll(a, "*.zip"), Names{});
    // Listings, like lookups, leave the root current.
    EXPECT_EQ(a.currentDirectory, 0u);

    FileInfo info;
    // The . entry is a directory with zero size and all-zero dates.
    auto listing = findFirstInArchive(a, ".", &info);
    ASSERT_TRUE(listing);
    EXPECT_EQ(info.directory, 1);
    EXPECT_EQ(info.sizeLow, 0u);
    EXPECT_EQ(info.creation.year, 0);
    EXPECT_EQ(info.lastWrite.second, 0);

    listing = findFirstInArchive(a, "DOOR.PNG", &info);
    ASSERT_TRUE(listing);
    EXPECT_STREQ(info.name, "door.png");  // as stored
    EXPECT_EQ(info.directory, 0);
    EXPECT_EQ(info.sizeLow, 40u);
    EXPECT_EQ(info.sizeHigh, 0u);
    // Each creation field is checked on its own against the reference archive's values.
    EXPECT_EQ(info.creation.year, 2001);
    EXPECT_EQ(info.creation.month, 2);
    EXPECT_EQ(info.creation.day, 3);
    EXPECT_EQ(info.creation.hour, 4);
    EXPECT_EQ(info.creation.minute, 5);
    EXPECT_EQ(info.creation.second, 6);
    EXPECT_EQ(info.lastWrite.year, 2010);
    // A pattern without wildcards matches a single entry here, so the next fetch fails; info may
    // be null.
    EXPECT_EQ(findNextInArchive(*listing, nullptr), -1);

    // A wildcard can match a directory entry.
    listing = findFirstInArchive(a, "EMP*", &info);
    ASSERT_TRUE(listing);
    EXPECT_EQ(info.directory, 1);

    // A listing of a folder that does not exist fails and changes nothing.
    EXPECT_FALSE(findFirstInArchive(a, "SUB\\MISSING\\*", &info));
    EXPECT_EQ(a.currentDirectory, 0u);
    EXPECT_TRUE(findFileEntry(a, "door.png"));
    // Patterns too long for a listing are refused.
    std::string longPattern(300, '*');
    EXPECT_FALSE(findFirstInArchive(a, longPattern.c_str(), &info));
}

// splitPath splits at the last separator or colon and drops it. Under character set 1, a 0x83 lead
// byte pairs with the backslash after it, so that path is not split. A trailing separator gives an
// empty file part, and a leading one gives an empty folder.
TEST(SplitPath, LastSeparatorOrColon) {
    struct Case {
        const char* path;
        const char* file;
        const char* directory;
    } cases[] = {
        {"*.png", "*.png", ""},          {"A\\B/*.png", "*.png", "A\\B"}, {"C:x", "x", "C"},
        {"A\\", "", "A"},                {"\x83\\x", "\x83\\x", ""},     {"\\x", "x", ""},
    };
    for (const Case& c : cases) {
        std::string file, dir;
        ASSERT_EQ(splitPath(c.path, 1, file, dir), 0);
        EXPECT_EQ(file, c.file) << c.path;
        EXPECT_EQ(dir, c.directory) << c.path;
    }
}
