/*
 * Tests the lookup layer that maps a game path to an archive standing in for a folder: path
 * resolution by makeFullPath, the search for the archive file in any letter case, damaged
 * archives, and the slot cache of open archives with its reference counts. Before each test the
 * fixture sets the "hal" extension and the key, and takes the scratch folder as base. Expected
 * archive paths are then compared relative to base. archiveFor releases the reference each lookup
 * takes, so the cache tests see only the references they take themselves. Tests that change the
 * working folder call endArchiveLayer and then initArchiveLayer before they look anything up.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include "archive/lookup.h"
#include "platform/files.h"
#include "helpers.h"

using namespace archive;
using namespace testing_archive;

namespace {

// The key the fixture configures and archiveWith packs with by default; the damaged-archive cases
// show that an archive packed with another key is refused.
const char* kKey = "quavermostbird";

// Each member holds its own name as its bytes. For example, archiveWith({"door.png"}) gives one
// member "door.png" whose content is the 8 bytes "door.png". A null key leaves keyString unset in
// the options.
std::vector<uint8_t> archiveWith(const std::vector<std::string>& members, const char* key = kKey) {
    pack::PackOptions options;
    if (key) options.keyString = key;
    pack::ArchiveWriter writer(options);
    for (const std::string& m : members) writer.addFile(m, bytesOf(m));
    return writer.build();
}

class Lookup : public ::testing::Test {
protected:
    // Configuring comes first; base is the scratch folder, which FullPaths treats as the working
    // folder when it resolves relative paths.
    void SetUp() override {
        configureArchiveLookup("hal", kKey);
        base = scratch.path();
    }
    // The archive found for path: its file name relative to the scratch folder, or "".
    std::string archiveFor(const char* path, std::string* member = nullptr) {
        int slot = -1;
        std::string archivePath, memberPath;
        // Only kArchiveFound counts as a hit. The reference taken on the slot is dropped at once,
        // so repeated lookups do not raise reference counts that later tests check.
        if (findArchiveForPath(path, slot, &archivePath, &memberPath) != kArchiveFound) return "";
        releaseArchiveReference(slot);
        if (member) *member = memberPath;
        // Strips base and its slash, so this assumes the archive lies under base. For example,
        // base "/tmp/s" and archive "/tmp/s/Image.hal" give "Image.hal".
        return archivePath.substr(base.size() + 1);
    }
    ScratchFolder scratch;
    std::string base;
};

}  // namespace

// Relative paths resolve under base. Backslashes become slashes. Empty, "." and ".." components
// collapse, except in the last component. A ".." at the root stays at the root.
TEST_F(Lookup, FullPaths) {
    struct Case {
        const char* path;
        std::string expected;  // "" : refused
    } cases[] = {
        {"a/./b/../c.png", base + "/a/c.png"},
        {"Image\\door.png", base + "/Image/door.png"},
        {"a//b/", base + "/a/b"},
        {"img/..", base + "/img/.."},  // the last component stays as it is
        {"img/.", base + "/img/."},
        {"/x", "/x"},
        {"//srv/share/f", "/srv/share/f"},
        {"/../../x", "/x"},
        {"/", "/"},
        {"d:y", base + "/d:y"},  // no drives here
        {"a/../../../../../../../../../../../../x", "/x"},
    };
    for (const Case& c : cases) {
        std::string out;
        ASSERT_EQ(makeFullPath(out, c.path), 0) << c.path;
        EXPECT_EQ(out, c.expected) << c.path;
    }
    std::string out;
    // A null path yields the working folder itself.
    ASSERT_EQ(makeFullPath(out, nullptr), 0);
    EXPECT_EQ(out, base);
    // A single component of 255 bytes is accepted; one of 256 is refused with -1.
    EXPECT_EQ(makeFullPath(out, (std::string(255, 'a') + "/x").c_str()), 0);
    EXPECT_EQ(makeFullPath(out, (std::string(256, 'a') + "/x").c_str()), -1);
    std::string deep;
    // Ten components of 100 bytes, 1010 characters with their slashes, are refused even though no
    // component is too long.
    for (int i = 0; i < 10; ++i) deep += std::string(100, 'a' + i) + "/";
    EXPECT_EQ(makeFullPath(out, deep.c_str()), -1);
    // 2000 slashes would collapse to "/", yet they are refused, so the length limit applies to the
    // path as given.
    EXPECT_EQ(makeFullPath(out, std::string(2000, '/').c_str()), -1);
}

// The member path is the rest of the path after the folder name, and the folder name matches the
// archive's stem in any case.
TEST_F(Lookup, ArchiveNamedAfterAFolderStandsInForIt) {
    writeFile("Image.hal", archiveWith({"door.png", "sub/x.png"}));
    std::string member;
    EXPECT_EQ(archiveFor("Image\\door.png", &member), "Image.hal");  // the folder Image need not exist
    EXPECT_EQ(member, "door.png");
    EXPECT_EQ(archiveFor("Image/sub/x.png", &member), "Image.hal");
    EXPECT_EQ(member, "sub/x.png");
    EXPECT_EQ(archiveFor((base + "/Image/door.png").c_str()), "Image.hal");
    EXPECT_EQ(archiveFor("IMAGE/door.png"), "Image.hal");
    // Neither a file beside the folders nor a path of another folder.
    EXPECT_EQ(archiveFor("Image.hal"), "");
    EXPECT_EQ(archiveFor("Sound/enter.wav"), "");
    EXPECT_EQ(archiveFor("Image2/door.png"), "");
}

TEST_F(Lookup, ArchiveFileIsFoundInAnyCase) {
    struct Case {
        std::vector<std::string> onDisk;
        const char* expected;
    } cases[] = {
        {{"Image.hal"}, "Image.hal"},
        {{"IMAGE.HAL"}, "IMAGE.HAL"},
        {{"image.hal"}, "image.hal"},
        {{"iMaGe.hAl"}, "iMaGe.hAl"},
        // Several spellings: the game's own first, else the first in byte order.
        {{"image.hal", "IMAGE.HAL", "Image.hal"}, "Image.hal"},
        {{"image.hal", "IMAGE.HAL"}, "IMAGE.HAL"},
        {{"imAge.hal", "image.hal"}, "imAge.hal"},
        // Names that only look alike are not it.
        {{"Image.hal.bak", "Images.hal", "Image_hal"}, ""},
    };
    // Each case writes its spellings, sweeps unused archives and resets the base folder so the
    // search runs afresh, then deletes its files so the next case starts empty.
    for (const Case& c : cases) {
        // Byte order puts uppercase first: "IMAGE.HAL" sorts before "image.hal", and "imAge.hal"
        // before "image.hal" because 'A' is 0x41 and 'a' is 0x61.
        SCOPED_TRACE(c.onDisk.front());
        for (const std::string& name : c.onDisk) writeFile(name, archiveWith({"door.png"}));
        freeUnusedArchives();
        setLookupBaseFolder(base);  // forget the last archive found
        EXPECT_EQ(archiveFor("Image/door.png"), c.expected);
        // The platform's case-blind file search must pick the same spelling as the lookup.
        EXPECT_EQ(platform::findFileIgnoringCase("Image.hal"), c.expected);
        for (const std::string& name : c.onDisk) std::remove(name.c_str());
    }
    // A folder of that name is no archive.
    std::filesystem::create_directory("IMAGE.hal");
    // Runs after every case has removed its files, so the only candidate is a directory.
    EXPECT_EQ(archiveFor("Image/door.png"), "");
}

TEST_F(Lookup, DamagedArchiveIsNamedOnceWithItsReasonAndTheFolderServes) {
    const std::vector<uint8_t> good = archiveWith({"door.png"});
    std::vector<uint8_t> newer = archiveWith({"door.png"});
    // The version byte is changed on the unscrambled image, and scramble is applied again to store
    // it.
    pack::scramble(newer, std::string(kKey));
    newer[2] = 5;  // the version, unscrambled
    pack::scramble(newer, std::string(kKey));
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        std::string reason;
    } cases[] = {
        {"three bytes", {1, 2, 3}, "cut short"},
        {"not an archive", bytesOf("this is a text file and no archive"), "not an archive, or packed with another key"},
        {"another key", archiveWith({"door.png"}, "another key"), "not an archive, or packed with another key"},
        {"newer version", newer, "version 5, newer than the versions 0 to 4 this game reads"},
        {"cut short", std::vector<uint8_t>(good.begin(), good.end() - 10), "its directory lies past the end of the file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each in a game folder of its own: the archive and the plain folder beside it.
        const std::string folder = base + "/" + std::to_string(&c - cases);
        std::filesystem::create_directory(folder);
        ASSERT_EQ(chdir(folder.c_str()), 0);
        endArchiveLayer();
        initArchiveLayer();
        writeFile("Image.hal", c.bytes);
        writeFile("Image/door.png", bytesOf("the plain door"));
        writeFile("Image/title.png", bytesOf("the plain title"));
        CapturedStandardError err;
        std::vector<uint8_t> read;
        // Three rounds, yet exactly one message is expected, so the damaged archive is reported on
        // the first lookup only and the plain folder serves every read.
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(readWholeFile("Image/door.png", read));
            EXPECT_EQ(read, bytesOf("the plain door"));
            ASSERT_TRUE(readWholeFile("Image/title.png", read));
            EXPECT_EQ(read, bytesOf("the plain title"));
        }
        EXPECT_EQ(err.lines(),
                  std::vector<std::string>{"morvela: Image.hal is damaged (" + c.reason + ") and is not used"});
    }
}

// GAME.hal serves the whole GAME folder, so GAME/Image.hal inside it is never consulted.
TEST_F(Lookup, OutermostFolderWins) {
    writeFile("GAME.hal", archiveWith({"Image/door.png"}));
    writeFile("GAME/Image.hal", archiveWith({"door.png"}));
    std::string member;
    EXPECT_EQ(archiveFor("GAME/Image/door.png", &member), "GAME.hal");
    EXPECT_EQ(member, "Image/door.png");
}

TEST_F(Lookup, ArchivesAboveTheWorkingFolderAreIgnored) {
    // The game runs in base/game; base/game.hal and base/other.hal lie outside it.
    writeFile("game.hal", archiveWith({"Image/door.png"}));
    writeFile("other.hal", archiveWith({"x.png"}));
    std::filesystem::create_directories("game");
    ASSERT_EQ(chdir("game"), 0);
    endArchiveLayer();
    initArchiveLayer();
    base += "/game";
    // The working folder is now base/game, so game.hal in base lies above it. "../other/x.png"
    // resolves to base/other/x.png, also outside.
    EXPECT_EQ(archiveFor("Image/door.png"), "");
    EXPECT_EQ(archiveFor("../other/x.png"), "");
    writeFile("Image.hal", archiveWith({"door.png"}));
    EXPECT_EQ(archiveFor("Image/door.png"), "Image.hal");
}

TEST_F(Lookup, LastArchiveFoundIsRemembered) {
    writeFile("Image.hal", archiveWith({"door.png", "title.png"}));
    EXPECT_EQ(archiveFor("Image/door.png"), "Image.hal");
    // The cached prefix is base plus "/Image", 1 + 5 characters; for a base of 6 characters that
    // is 12.
    EXPECT_EQ(lookupState().cachedPrefixLength, base.size() + 6);
    // Even with the file gone, the archive still open serves its folder without a search.
    std::remove("Image.hal");
    // The remembered archive is still open, so no search of the disk happens and the missing file
    // does not matter.
    EXPECT_EQ(archiveFor("Image/title.png"), "Image.hal");
    // A folder whose name merely starts with the cached one is not taken for it.
    writeFile("Image2.hal", archiveWith({"x.png"}));
    // "/Image2" begins with the cached prefix "/Image", but it must not be taken for that folder.
    EXPECT_EQ(archiveFor("Image2/x.png"), "Image2.hal");
    EXPECT_EQ(archiveFor("Image/door.png"), "Image.hal");  // found in the cache of open archives

    // Swept and gone from the disk: the remembered archive is dropped and the search runs.
    EXPECT_EQ(archiveFor("Image/door.png"), "Image.hal");
    freeUnusedArchives();
    // With the archive closed and its file deleted, the search fails and the cached prefix is
    // cleared to 0.
    EXPECT_EQ(archiveFor("Image/door.png"), "");
    EXPECT_EQ(lookupState().cachedPrefixLength, 0u);
    writeFile("Image.hal", archiveWith({"door.png"}));
    EXPECT_EQ(archiveFor("Image/door.png"), "Image.hal");
}

TEST_F(Lookup, ExtensionAndKeyString) {
    writeFile("Image.ARC", archiveWith({"door.png"}));
    writeFile("Image.dat", archiveWith({"door.png"}));
    struct Case {
        std::string extension;
        const char* expected;
    } cases[] = {
        {"dat", "Image.dat"},
        {"", "Image.ARC"},
        {std::string(64, 'x'), "Image.ARC"},
        {std::string(63, 'x'), ""},
    };
    // Both Image.ARC and Image.dat exist. An empty extension and one of 64 characters both find
    // Image.ARC, never Image.dat. An extension of 63 characters is used as given and finds
    // nothing.
    for (const Case& c : cases) {
        configureArchiveLookup(c.extension.c_str(), kKey);
        setLookupBaseFolder(base);  // forget the last archive found
        EXPECT_EQ(archiveFor("Image/door.png"), c.expected) << c.extension.size();
    }

    configureArchiveLookup("hal", "quavermostbirdXYZ");
    EXPECT_TRUE(lookupState().keyStringSet);
    // The key is cut to 12 characters.
    EXPECT_EQ(lookupState().keyString, "quavermostbi");
    // An empty key leaves no key set at all.
    configureArchiveLookup("hal", "");
    EXPECT_FALSE(lookupState().keyStringSet);

    // A new key string applies to the next archive opened.
    writeFile("Keyed.hal", archiveWith({"a.png"}, "abc"));
    configureArchiveLookup("hal", "xyz");
    EXPECT_EQ(archiveFor("Keyed/a.png"), "");
    // Cut to 12 characters, "abcabcabcabc" opens the archive packed with "abc", while "xyz" does
    // not.
    configureArchiveLookup("hal", "abcabcabcabcabc");
    EXPECT_EQ(archiveFor("Keyed/a.png"), "Keyed.hal");
    configureArchiveLookup("hal", "xyz");
    // The key in force when the archive was opened stays with it while the archive is open.
    EXPECT_EQ(archiveFor("Keyed/a.png"), "Keyed.hal");  // still open with its key
}

TEST_F(Lookup, CacheCountsReferencesAndSweepsUnusedArchives) {
    for (const char* name : {"A.hal", "B.hal", "C.hal", "D.hal"}) writeFile(name, archiveWith({"x"}));
    const std::string a = base + "/A.hal";
    // The second argument is a slot hint. Opening the same path three times returns the same slot
    // and counts three references.
    int slotA = openArchiveByPath(-1, a, 0, 0);
    ASSERT_EQ(slotA, 0);
    EXPECT_EQ(openArchiveByPath(-1, a, 0, 0), slotA);
    EXPECT_EQ(openArchiveByPath(slotA, a, 0, 0), slotA);
    EXPECT_EQ(archiveReferenceCount(slotA), 3);
    // A hint whose slot holds another path is ignored, and B gets a new slot.
    int slotB = openArchiveByPath(slotA, base + "/B.hal", 0, 0);  // a hint for another path is ignored
    int slotC = openArchiveByPath(-1, base + "/C.hal", 0, 0);
    EXPECT_EQ(slotB, 1);
    EXPECT_EQ(slotC, 2);
    // A missing file takes no slot and returns -1.
    EXPECT_EQ(openArchiveByPath(-1, base + "/none.hal", 0, 0), -1);

    for (int i = 0; i < 3; ++i) releaseArchiveReference(slotA);
    // A fourth release on a count that is already 0 leaves it at 0.
    releaseArchiveReference(slotA);  // never below 0
    EXPECT_EQ(archiveReferenceCount(slotA), 0);
    // An unused archive stays open until freeUnusedArchives sweeps it.
    EXPECT_NE(archiveInSlot(slotA), nullptr);  // unused, still open
    releaseArchiveReference(slotB);
    freeUnusedArchives();
    EXPECT_EQ(archiveInSlot(slotA), nullptr);
    EXPECT_EQ(archiveInSlot(slotB), nullptr);
    EXPECT_EQ(archiveReferenceCount(slotC), 1);
    // Only C, still referenced, survives the sweep.
    EXPECT_EQ(lookupState().archiveCount, 1);

    // A free slot below a used one is taken first.
    EXPECT_EQ(openArchiveByPath(-1, base + "/D.hal", 0, 0), 1);
    EXPECT_EQ(openArchiveByPath(-1, a, 0, 0), 0);
    for (int s : {0, 1, 2}) releaseArchiveReference(s);
}

TEST_F(Lookup, FullCacheIsSweptAndFailsOnlyWhenEverythingIsInUse) {
    const std::vector<uint8_t> image = archiveWith({"x"});
    std::vector<std::string> paths;
    // kMaxArchives + 1 files are written. The test needs kMaxArchives above 17, since slot 17 is
    // released later.
    for (int i = 0; i <= kMaxArchives; ++i) {
        paths.push_back(base + "/a" + std::to_string(i) + ".hal");
        writeFile(paths.back(), image);
    }
    // Loaded whole, the archives keep no file open.
    for (int i = 0; i < kMaxArchives; ++i) ASSERT_EQ(openArchiveByPath(-1, paths[size_t(i)], 1, 0), i);
    // With every slot referenced, the extra archive gets no slot.
    EXPECT_EQ(openArchiveByPath(-1, paths.back(), 1, 0), -1);
    releaseArchiveReference(17);
    // Slot 17 is unreferenced, so it is swept to make room and the new archive takes it; the count
    // stays at kMaxArchives.
    EXPECT_EQ(openArchiveByPath(-1, paths.back(), 1, 0), 17);
    EXPECT_EQ(lookupState().archiveCount, kMaxArchives);
    for (int i = 0; i < kMaxArchives; ++i) releaseArchiveReference(i);
    freeUnusedArchives();
    EXPECT_EQ(lookupState().archiveCount, 0);
}
