// Damaged archives fail to open, or their damaged members fail to open; no
// case reads or writes outside a buffer (the sanitizers watch the rest).
#include <gtest/gtest.h>

#include <functional>

#include "archive/lz.h"
#include "archive/member_stream.h"
#include "helpers.h"

using namespace archive;
using namespace testing_archive;

namespace {

// Every damaged image is opened with this key, after being scrambled with the reference archive's
// own key string.
const char* kKey = "quavermostbird";

// apply edits the plain, unscrambled image at offsets taken from the layout. archiveOpens is the
// expected result of both opens. When the archive opens, member names a path whose open must give
// memberOpens, which every case sets to false.
struct Damage {
    const char* what;
    std::function<void(std::vector<uint8_t>& plain, const pack::Layout& layout)> apply;
    bool archiveOpens;
    const char* member;   // the member expected to be unavailable
    bool memberOpens;
};

// Points at the file entry of path in the plain image; the path must be in the layout.
uint8_t* fileEntry(std::vector<uint8_t>& p, const pack::Layout& l, const char* path) {
    return p.data() + l.find(path)->fileEntryOffset;
}

uint64_t readEverything(Archive& a) {
    // Walks every listing and member the archive claims to have.
    uint64_t total = 0;
    for (const char* pattern : {"*", "SUB\\*", "SUB\\DEEPER\\*", "EMPTY\\*"}) {
        FileInfo info;
        auto listing = findFirstInArchive(a, pattern, &info);
        while (listing && findNextInArchive(*listing, &info) == 0) listing->nextIndex += 1;
    }
    // Members that fail to open are skipped. Each member that opens is read in 256-byte pieces
    // until a read returns 0, and the callers do not check the total.
    for (const char* member : {"door.png", "packed.bin", "SUB/inner.txt", "SUB/DEEPER/x.bin", "title.png"}) {
        MemberStream s;
        if (openMemberStream(s, a, member, 0) != 0) continue;
        uint8_t buffer[256];
        while (uint64_t n = readMemberStream(s, buffer, sizeof buffer)) total += n;
        closeMemberStream(s);
    }
    return total;
}

}  // namespace

// Field positions follow the case labels. Header words: 4 block size, 8 data area, 12 block
// position, 16 file table, 20 root entry. File entry words: 0 name entry, 32 data offset (for a
// directory, its directory entry), 36 size, 40 compressed size. Directory entry words: 4 parent, 8
// entry count, 12 first entry. The stream head of packed.bin holds the decoded size and then its
// length.
TEST(DamagedArchives, FailWithoutReadingOutsideTheirBuffers) {
    using P = std::vector<uint8_t>&;
    using L = const pack::Layout&;
    const Damage cases[] = {
        {"block past the end", [](P p, L) { writeU32(p.data() + 12, uint32_t(p.size())); }, false, nullptr, false},
        {"block size past the end", [](P p, L l) { writeU32(p.data() + 4, l.header.blockSize + 1); }, false, nullptr,
         false},
        {"file table beyond the block", [](P p, L l) { writeU32(p.data() + 16, l.header.blockSize + 1); }, false,
         nullptr, false},
        {"root entry beyond the block", [](P p, L l) { writeU32(p.data() + 20, l.header.blockSize - 8); }, false,
         nullptr, false},
        {"data area beyond the file", [](P p, L) { writeU32(p.data() + 8, uint32_t(p.size()) + 1); }, false, nullptr,
         false},
        {"file cut short", [](P p, L) { p.pop_back(); }, false, nullptr, false},
        {"header only", [](P p, L) { p.resize(28); }, false, nullptr, false},
        {"member data beyond the file",
         [](P p, L l) { writeU32(fileEntry(p, l, "door.png") + 32, 0xFFFFFFF0u); }, true, "door.png", false},
        {"member size beyond the file",
         [](P p, L l) { writeU32(fileEntry(p, l, "door.png") + 36, uint32_t(p.size())); }, true, "door.png", false},
        {"compressed size beyond the file",
         [](P p, L l) { writeU32(fileEntry(p, l, "packed.bin") + 40, uint32_t(p.size())); }, true, "packed.bin",
         false},
        {"compressed size below a head", [](P p, L l) { writeU32(fileEntry(p, l, "packed.bin") + 40, 8); }, true,
         "packed.bin", false},
        {"stream head disagrees on the decoded size",
         [](P p, L l) { writeU32(p.data() + l.find("packed.bin")->dataOffset, 100); }, true, "packed.bin", false},
        {"stream head disagrees on its length",
         [](P p, L l) { writeU32(p.data() + l.find("packed.bin")->dataOffset + 4, 12); }, true, "packed.bin",
         false},
        {"decoded size no stream of that length can reach",
         [](P p, L l) {
             // The entry and the stream head are made to agree on a huge decoded size, so only the
             // stream's length can rule the member out.
             writeU32(fileEntry(p, l, "packed.bin") + 36, 0x7FFFFFFF);
             writeU32(p.data() + l.find("packed.bin")->dataOffset, 0x7FFFFFFF);
         },
         true, "packed.bin", false},
        {"stream one token short",
         [](P p, L l) {
             // The entry's compressed size and the head's length both lose one byte, so they still
             // agree while the stream ends early.
             const auto* item = l.find("packed.bin");
             writeU32(fileEntry(p, l, "packed.bin") + 40, uint32_t(item->storedSize - 1));
             writeU32(p.data() + item->dataOffset + 4, uint32_t(item->storedSize - 1));
         },
         true, "packed.bin", false},
        {"name entry beyond the block",
         [](P p, L l) { writeU32(fileEntry(p, l, "door.png"), l.header.blockSize - 2); }, true, "door.png", false},
        {"name word count beyond the block",
         [](P p, L l) { writeU16(p.data() + l.find("door.png")->nameEntryOffset, 0xFFFF); }, true, "door.png",
         false},
        {"upper-case name without its zero",
         [](P p, L l) { p[l.find("door.png")->nameEntryOffset + 4 + 11] = 'X'; }, true, "door.png", false},
        {"directory entry beyond the table",
         [](P p, L l) { writeU32(fileEntry(p, l, "SUB") + 32, 0xFFFFFF00u); }, true, "SUB/inner.txt", false},
        {"directory entries beyond the file table",
         [](P p, L l) { writeU32(p.data() + l.find("SUB")->directoryEntryOffset + 12, 0xFFFFFFF0u); }, true,
         "SUB/inner.txt", false},
        {"root claims endless entries",
         [](P p, L l) { writeU32(p.data() + l.rootDirectoryEntryOffset + 8, 0xFFFFFFFFu); }, true, "missing", false},
        {"parent beyond the table",
         [](P p, L l) { writeU32(p.data() + l.find("SUB")->directoryEntryOffset + 4, 0xFFFFFF00u); }, true,
         "missing", false},
        {"directory that contains itself",
         [](P p, L l) {
             // SUB's one entry is SUB itself.
             const auto* sub = l.find("SUB");
             // SUB is given a single entry, placed at SUB's own file entry and counted from the
             // start of the file table. A lookup through SUB/SUB/... keeps coming back to SUB and
             // must still end in failure.
             writeU32(p.data() + sub->directoryEntryOffset + 8, 1);
             writeU32(p.data() + sub->directoryEntryOffset + 12,
                      uint32_t(sub->fileEntryOffset - l.header.blockOffset - l.header.fileTableOffset));
         },
         true, "SUB/SUB/SUB/SUB/missing", false},
    };
    // Each case starts from a fresh reference archive, damages it, scrambles it with the archive's
    // key string and writes it into its own scratch folder.
    for (const Damage& c : cases) {
        SCOPED_TRACE(c.what);
        ReferenceArchive ref = referenceArchive();
        c.apply(ref.plain, ref.layout);
        std::vector<uint8_t> image = ref.plain;
        pack::scramble(image, ref.options.keyString);
        ScratchFolder scratch;
        writeFile("bad.hal", image);

        Archive fromFile, fromMemory;
        // The file open and the memory open must both give the expected answer.
        ASSERT_EQ(openArchiveFromFile(fromFile, "bad.hal", kKey) == 0, c.archiveOpens);
        ASSERT_EQ(openArchiveFromMemory(fromMemory, image.data(), image.size(), kKey) == 0, c.archiveOpens);
        if (!c.archiveOpens) continue;
        MemberStream s;
        // The damaged member must fail to open; the stream is closed either way.
        EXPECT_EQ(openMemberStream(s, fromFile, c.member, 0) == 0, c.memberOpens);
        closeMemberStream(s);
        readEverything(fromFile);
        readEverything(fromMemory);
        // The undamaged parts still serve.
        if (std::string(c.member) != "door.png" && std::string(c.what) != "root claims endless entries") {
            ASSERT_EQ(openMemberStream(s, fromFile, "door.png", 0), 0);
            uint8_t buffer[64];
            EXPECT_EQ(readMemberStream(s, buffer, sizeof buffer), 40u);
            EXPECT_EQ(std::vector<uint8_t>(buffer, buffer + 40), doorBytes());
            closeMemberStream(s);
        }
    }
}
