// An archive laid out byte by byte in this file, as a tool of a player's own
// would write it: the header, the name table with each name's words and
// byte sum, the file and directory tables, the key's scrambling and the
// compressed streams token by token. Nothing here comes from the project's
// archive writer or its format code, so a fault shared by the reader and the
// writer cannot hide; the game reads the archive through its file functions.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "archive/archive.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "scratch_folder.h"

using namespace testing_archive;

namespace {

using Bytes = std::vector<uint8_t>;

Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
Bytes text(const std::string& s) { return Bytes(s.begin(), s.end()); }
Bytes repeated(uint8_t byte, size_t count) { return Bytes(count, byte); }

// Little-endian fields appended to a file under construction.
struct Writer {
    Bytes out;
    size_t size() const { return out.size(); }
    void u8(uint8_t v) { out.push_back(v); }
    void u16(uint16_t v) { u8(uint8_t(v)), u8(uint8_t(v >> 8)); }
    void u32(uint32_t v) { u16(uint16_t(v)), u16(uint16_t(v >> 16)); }
    void u64(uint64_t v) { u32(uint32_t(v)), u32(uint32_t(v >> 32)); }
    void bytes(const Bytes& b) { out.insert(out.end(), b.begin(), b.end()); }
    void fill(size_t count, uint8_t v) { out.insert(out.end(), count, v); }
    void putU32(size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) out[at + size_t(i)] = uint8_t(v >> (8 * i));
    }
};

// ---- Keys --------------------------------------------------------------
// Key byte i: character i mod length of the key string (its first 12 when
// it is longer), XORed with 0x5C + 0x2F i (mod 256), rotated left by
// i mod 7 + 1 bits. Every byte of the file at offset p is XORed with key
// byte p mod 12.
struct KeyCase {
    const char* keyString;
    std::array<uint8_t, 12> key;
};

// "quavermostbird" keeps "quavermostbi":
//   q 71^5C=2D rol1 5A   u 75^8B=FE rol2 FB   a 61^BA=DB rol3 DE   v 76^E9=9F rol4 F9
//   e 65^18=7D rol5 AF   r 72^47=35 rol6 4D   m 6D^76=1B rol7 8D   o 6F^A5=CA rol1 95
//   s 73^D4=A7 rol2 9E   t 74^03=77 rol3 BB   b 62^32=50 rol4 05   i 69^61=08 rol5 01
const KeyCase kGameKey = {"quavermostbird",
                          {0x5A, 0xFB, 0xDE, 0xF9, 0xAF, 0x4D, 0x8D, 0x95, 0x9E, 0xBB, 0x05, 0x01}};
// "Morvela" (7 characters) repeats as "MorvelaMorve":
//   M 4D^5C=11 rol1 22   o 6F^8B=E4 rol2 93   r 72^BA=C8 rol3 46   v 76^E9=9F rol4 F9
//   e 65^18=7D rol5 AF   l 6C^47=2B rol6 CA   a 61^76=17 rol7 8B   M 4D^A5=E8 rol1 D1
//   o 6F^D4=BB rol2 EE   r 72^03=71 rol3 8B   v 76^32=44 rol4 44   e 65^61=04 rol5 80
const KeyCase kShortKey = {"Morvela", {0x22, 0x93, 0x46, 0xF9, 0xAF, 0xCA, 0x8B, 0xD1, 0xEE, 0x8B, 0x44, 0x80}};

// ---- Names -------------------------------------------------------------
// A name entry holds W = length / 4 + 1 words of the upper-case name and its
// zeros, and S, the 16-bit sum of the upper-case name's bytes. Only a-z are
// upper-cased; the two bytes of a code-page-932 character stay as they are,
// even when the second one is 'z' (0x7A) or 'a' (0x61).
struct Name {
    std::string stored;
    std::string upper;
    uint16_t words;
    uint16_t sum;
};

// ホヂ in code page 932: 83 7A, 83 61.
const std::string kKana = "\x83\x7A\x83\x61";

const Name kEmptyZip = {"Empty.Zip", "EMPTY.ZIP", 3, 0x2B0};  // 45+4D+50+54+59+2E+5A+49+50
const Name kAB = {"a.B", "A.B", 1, 0xB1};                    // 41+2E+42
const Name kQuickBrown = {"TheQuick.Brown", "THEQUICK.BROWN", 4,
                          0x414};  // 54+48+45+51+55+49+43+4B+2E+42+52+4F+57+4E
const Name kFoxLazyDog = {"FoxJumpsOver.TheLazyDog", "FOXJUMPSOVER.THELAZYDOG", 6,
                          0x6E1};  // 46+4F+58+4A+55+4D+50+53+4F+56+45+52+2E+54+48+45+4C+41+5A+59+44+4F+47
const Name kZilch = {"Zilch.lz", "ZILCH.LZ", 3, 0x24E};  // 5A+49+4C+43+48+2E+4C+5A, then four zeros
const Name kQZ = {"Q.z", "Q.Z", 1, 0xD9};                // 51+2E+5A
const Name kDigits = {"0123456789@[`{}.Bin", "0123456789@[`{}.BIN", 5,
                      0x507};  // 30+..+39 (=1DD) +40+5B+60+7B+7D+2E+42+49+4E; @ [ ` { border a-z and A-Z
const Name kKanaTxt = {kKana + ".Txt", kKana + ".TXT", 3, 0x30F};  // 83+7A+83+61+2E+54+58+54
const Name kZone = {"Zone", "ZONE", 2, 0x13C};                      // 5A+4F+4E+45, then four zeros
const Name kMaze = {"Maze.dat", "MAZE.DAT", 3, 0x234};              // 4D+41+5A+45+2E+44+41+54

// ---- Member data -------------------------------------------------------
// A compressed stream: decoded size, whole length (these 9 bytes included),
// escape byte E, then tokens: a byte other than E is itself, E E is E, and
// E m [x] d.. copies from earlier output. With c = m (m < E) or m - 1
// (m > E): length = (c >> 3) + 4, plus 32 x when c & 4; c & 3 gives 1, 2 or
// 3 distance bytes, distance = field + 1.
Bytes lzStream(uint32_t decodedSize, uint8_t escape, const Bytes& tokens) {
    Writer w;
    w.u32(decodedSize);
    w.u32(uint32_t(9 + tokens.size()));
    w.u8(escape);
    w.bytes(tokens);
    return w.out;
}

// "Fizzzzzz", 0x80, " Buzz", then 20 bytes copied from 14 back (the 14
// bytes so far and their first 6 again), then "!".
const Bytes kFizzBuzzPart = text("Fizzzzzz\x80 Buzz");
const Bytes kFizzBuzz = kFizzBuzzPart + kFizzBuzzPart + text("Fizzzz!");
const Bytes kFizzBuzzStream = lzStream(35, 0x80,
                                       text("Fizz") +
                                           Bytes{0x80, 0x00, 0x01} +  // c 00: length 4, distance 1+1: "zzzz"
                                           Bytes{0x80, 0x80} +        // E E: the byte 0x80
                                           text(" Buzz") +
                                           Bytes{0x80, 0x81, 0x0D} +  // m 81 > E, c 80: length 16+4, distance 13+1
                                           text("!"));

// One byte: the escape itself, here 'z'.
const Bytes kQZStream = lzStream(1, 'z', text("zz"));
// Nothing: a head alone.
const Bytes kZilchStream = lzStream(0, 0x00, {});

// 65975 bytes whose tail reaches back beyond 64 KB: a text, 65561 'z'
// (a literal and eight copies of 8195 bytes from 1 back), the text again
// from 65598 back, a second text, its last byte 300 times, and the second
// text again from 320 back.
const Bytes kMazeHead = text("Zigzag maze, 0123456789, quartz fjord");  // 37 bytes
const Bytes kMazeTail = text("the way out, at last");                    // 20 bytes
const Bytes kMazeData = kMazeHead + repeated('z', 65561) + kMazeHead + kMazeTail + repeated('t', 300) + kMazeTail;
Bytes mazeStream() {
    Bytes tokens = kMazeHead + text("z");
    // m FD > E, c FC: length 31 + 32 x FF + 4 = 8195, one distance byte 00: distance 1.
    for (int i = 0; i < 8; ++i) tokens = tokens + Bytes{0x80, 0xFD, 0xFF, 0x00};
    // c 0E: length 1 + 32 x 01 + 4 = 37, three distance bytes 3D 00 01: 0x1003D + 1 = 65598.
    tokens = tokens + Bytes{0x80, 0x0E, 0x01, 0x3D, 0x00, 0x01};
    tokens = tokens + kMazeTail;
    // c 44: length 8 + 32 x 09 + 4 = 300, distance 0 + 1.
    tokens = tokens + Bytes{0x80, 0x44, 0x09, 0x00};
    // m 82 > E, c 81: length 16 + 4 = 20, two distance bytes 3F 01: 0x13F + 1 = 320.
    tokens = tokens + Bytes{0x80, 0x82, 0x3F, 0x01};
    return lzStream(65975, 0x80, tokens);
}

Bytes manyBytes() {
    Bytes out(1000);
    for (size_t i = 0; i < out.size(); ++i) out[i] = uint8_t(i * 7 + i / 13);
    return out;
}

// ---- The archive -------------------------------------------------------
struct Member {
    const Name* name;
    Bytes decoded;
    std::optional<Bytes> stream;  // compressed (from version 2 on) as this stream
    std::vector<Member> children; // a directory's entries
    bool directory = false;
};

std::vector<Member> members() {
    return {
        {&kEmptyZip, {}, std::nullopt, {}},
        {&kAB, {0xA7}, std::nullopt, {}},
        {&kQuickBrown, manyBytes(), std::nullopt, {}},
        {&kFoxLazyDog, kFizzBuzz, kFizzBuzzStream, {}},
        {&kZilch, {}, kZilchStream, {}},
        {&kQZ, text("z"), kQZStream, {}},
        {&kDigits, text("digits"), std::nullopt, {}},
        {&kKanaTxt, text("kana"), std::nullopt, {}},
        {&kZone, {}, std::nullopt, {{&kMaze, kMazeData, mazeStream(), {}}}, true},
    };
}

struct Layout {
    int version;
    uint32_t codePage;  // version 4 only
};

size_t entrySize(int version) { return version <= 1 ? 40 : 44; }

// File offsets: the header; 5 bytes nobody reads; the data area with each
// member's data and 3 unread bytes after it; the directory block: name
// table, file table (the root's entries, then Zone's), directory table (the
// root at 0, Zone at 16).
Bytes buildArchive(const Layout& layout, const std::array<uint8_t, 12>& key) {
    const size_t headerSize = layout.version >= 4 ? 28 : 24;
    const bool compresses = layout.version >= 2;
    const std::vector<Member> root = members();

    Writer file;
    file.fill(headerSize, 0);
    file.fill(5, 0xEE);
    const size_t dataArea = file.size();
    struct Placed {
        const Member* member;
        uint32_t dataOffset;
        uint32_t storedSize;  // compressed size, or 0xFFFFFFFF for plain data
    };
    std::vector<Placed> placed;  // root entries, then Zone's
    auto place = [&](const Member& m) {
        Placed p{&m, 0, 0xFFFFFFFFu};
        if (!m.directory) {
            p.dataOffset = uint32_t(file.size() - dataArea);
            if (compresses && m.stream) {
                file.bytes(*m.stream);
                p.storedSize = uint32_t(m.stream->size());
            } else {
                file.bytes(m.decoded);
            }
            file.fill(3, 0xEE);
        }
        placed.push_back(p);
    };
    for (const Member& m : root) place(m);
    const Member& zone = root.back();
    for (const Member& m : zone.children) place(m);

    // Directory block.
    const size_t blockOffset = file.size();
    Writer block;
    std::vector<uint32_t> nameOffsets;
    for (const Placed& p : placed) {
        const Name& n = *p.member->name;
        nameOffsets.push_back(uint32_t(block.size()));
        block.u16(n.words);
        block.u16(n.sum);
        block.bytes(text(n.upper));
        block.fill(n.words * 4 - n.upper.size(), 0);
        block.bytes(text(n.stored));
        block.u8(0);
        block.fill((4 - block.size() % 4) % 4, 0xEE);  // up to the next entry: never read
    }
    const size_t fileTable = block.size();
    const uint32_t rootCount = uint32_t(root.size());
    for (size_t i = 0; i < placed.size(); ++i) {
        const Placed& p = placed[i];
        const bool dir = p.member->directory;
        block.u32(nameOffsets[i]);
        block.u32(dir ? 0x10 : 0x20);              // 0x20: an archive bit the reader ignores
        block.u64(126256467060000000ULL + i);      // creation time
        block.fill(8, 0xCC);                       // between the times: never read
        block.u64(129067776000000000ULL + i);      // last-write time
        block.u32(dir ? 16 : p.dataOffset);        // Zone's directory entry is at 16
        block.u32(uint32_t(p.member->decoded.size()));
        if (layout.version >= 2) block.u32(p.storedSize);
    }
    const size_t directoryTable = block.size();
    const size_t entry = entrySize(layout.version);
    block.u32(0xDDDDDDDD);  // never read
    block.u32(0xFFFFFFFFu);  // the root has no parent
    block.u32(rootCount);
    block.u32(0);
    block.u32(0xDDDDDDDD);
    block.u32(0);  // Zone's parent: the root
    block.u32(uint32_t(zone.children.size()));
    block.u32(uint32_t(rootCount * entry));
    file.bytes(block.out);

    // Header.
    Writer header;
    header.u16(0x5844);  // "DX"
    header.u16(uint16_t(layout.version));
    header.u32(uint32_t(block.size()));
    header.u32(uint32_t(dataArea));
    header.u32(uint32_t(blockOffset));
    header.u32(uint32_t(fileTable));
    header.u32(uint32_t(directoryTable));
    if (layout.version >= 4) header.u32(layout.codePage);
    std::copy(header.out.begin(), header.out.end(), file.out.begin());

    for (size_t p = 0; p < file.out.size(); ++p) file.out[p] ^= key[p % 12];
    return file.out;
}

struct ArchiveCase {
    const char* what;
    Layout layout;
    const KeyCase* key;
    const char* fileName;  // the archive on the disk; the game asks for Image.hal
};

const ArchiveCase kArchives[] = {
    {"version 4, code page 932", {4, 932}, &kGameKey, "Image.hal"},
    {"version 4, short key", {4, 932}, &kShortKey, "IMAGE.HAL"},
    {"version 3", {3, 0}, &kGameKey, "image.hal"},
    {"version 2", {2, 0}, &kShortKey, "iMaGe.HaL"},
    {"version 1, plain only", {1, 0}, &kGameKey, "Image.HAL"},
    {"version 0, plain only", {0, 0}, &kShortKey, "image.Hal"},
};

void PrintTo(const ArchiveCase& c, std::ostream* os) { *os << c.what; }

// Paths as the game hands them to the platform, in another case than stored.
struct Read {
    std::string path;
    std::optional<Bytes> expected;  // nullopt: no such file
};

std::vector<Read> reads() {
    return {
        {"Image\\eMPTY.zIP", Bytes{}},
        {"Image\\A.b", Bytes{0xA7}},
        {"Image\\tHEqUICK.bROWN", manyBytes()},
        {"Image\\foxjumpsover.thelazydog", kFizzBuzz},
        {"Image\\zILCH.LZ", Bytes{}},
        {"Image\\q.Z", text("z")},
        {"Image\\0123456789@[`{}.bIN", text("digits")},
        {"Image\\" + kKana + ".tXT", text("kana")},
        {"Image/zONE/mAZE.DAT", kMazeData},
        // The same word count and sum as A.B, other words.
        {"Image\\b.A", std::nullopt},
        // セア: the second bytes upper-cased, which a name never is.
        {"Image\\\x83\x5A\x83\x41.txt", std::nullopt},
        // A directory is no file; a file is found in its own directory only.
        {"Image\\zone", std::nullopt},
        {"Image\\maze.dat", std::nullopt},
    };
}

class HandBuiltArchive : public ::testing::TestWithParam<ArchiveCase> {
protected:
    void SetUp() override {
        archive::install();
        arcSetEnabled(1);
        arcSetExtension("hal");
        arcSetKeyString(GetParam().key->keyString);
        // Listings go to the layer straight, without the platform's reader.
        archive::configureArchiveLookup("hal", GetParam().key->keyString);
    }
    void TearDown() override {
        arcSetEnabled(0);
        archive::uninstall();
    }
    ScratchFolder scratch;
};

}  // namespace

TEST_P(HandBuiltArchive, EveryMemberReadsAsWritten) {
    const ArchiveCase& c = GetParam();
    writeFile(c.fileName, buildArchive(c.layout, c.key->key));
    for (const Read& r : reads()) {
        SCOPED_TRACE(r.path);
        Bytes got;
        const bool found = platform::readAssetFile(r.path.c_str(), got);
        ASSERT_EQ(found, r.expected.has_value());
        if (found) {
            EXPECT_TRUE(got == *r.expected) << got.size() << " bytes";
        }
    }
}

TEST_P(HandBuiltArchive, ListingGivesStoredNamesAndSizes) {
    const ArchiveCase& c = GetParam();
    writeFile(c.fileName, buildArchive(c.layout, c.key->key));
    struct Listed {
        std::string name;
        int directory;
        uint32_t size;
    };
    std::vector<Listed> expected = {{".", 1, 0}};
    for (const Member& m : members())
        expected.push_back({m.name->stored, m.directory ? 1 : 0, uint32_t(m.decoded.size())});
    std::vector<Listed> listed;
    archive::FileInfo info;
    const int find = archive::findFirstStream("image/*", &info);
    ASSERT_NE(find, -1);
    do listed.push_back({info.name, info.directory, info.sizeLow});
    while (archive::findNextStream(find, &info) == 0);
    archive::findCloseStream(find);
    ASSERT_EQ(listed.size(), expected.size());
    for (size_t i = 0; i < listed.size(); ++i) {
        EXPECT_EQ(listed[i].name, expected[i].name) << i;
        EXPECT_EQ(listed[i].directory, expected[i].directory) << expected[i].name;
        EXPECT_EQ(listed[i].size, expected[i].size) << expected[i].name;
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, HandBuiltArchive, ::testing::ValuesIn(kArchives),
                         [](const ::testing::TestParamInfo<ArchiveCase>& info) {
                             std::string name = info.param.what;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });
