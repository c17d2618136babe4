// "save.dat": the byte layout, the round trip, damaged and crafted files, the
// stage-57 fix-up and writes that fail.
#include "player/savefile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/tests/scoped_workdir.h"
#include "player/deer.h"

namespace fs = std::filesystem;

namespace {

// Builds a signed 32-bit value from four bytes, lowest first: byte b is shifted left by 8·b, so
// the bytes 04 03 02 01 give 0x01020304. Each char goes through uint8_t before widening, so a byte
// above 0x7F is not sign-extended over the higher bytes.
int32_t le32(const std::string& bytes, int offset) {
    uint32_t u = 0;
    for (int b = 0; b < 4; ++b) u |= uint32_t(uint8_t(bytes[size_t(offset + b)])) << (8 * b);
    return int32_t(u);
}

// The inverse of le32: byte b receives bits 8·b to 8·b+7 of the value, and the char cast keeps
// only those eight. The string must already hold four bytes from the offset, because nothing is
// appended.
void putLe32(std::string& bytes, int offset, int32_t value) {
    for (int b = 0; b < 4; ++b) bytes[size_t(offset + b)] = char(uint32_t(value) >> (8 * b));
}

// A record with a distinct, valid value in every saved field.
deer progressedPlayer() {
    // Each field's values vary with the index, so a word read from the wrong offset shows up as a
    // mismatch. All of them stay inside the ranges the loader accepts, so a save of this record
    // loads back.
    deer d;
    for (int i = 0; i < 20; ++i) d.progressFlags[i] = (i * 7) % 3 == 1;
    // Skills cycle 0, 2, 1; a skill of 3 or -1 is refused on load.
    for (int i = 0; i < 35; ++i) d.skills[i] = (i * 5) % 3;
    for (int i = 0; i < 30; ++i) d.deerWeaponsOwned[i] = i % 2;
    for (int i = 0; i < 10; ++i) d.mariWeaponsOwned[i] = (i + 1) % 2;
    for (int i = 0; i < 5; ++i) d.senseiWeaponsOwned[i] = i % 3 == 0;
    for (int i = 0; i < 100; ++i) {
        // Cell states cycle 0, 1, 2, 2, 4 because remainder 3 is mapped to 2, so the value 3 never
        // appears in this record.
        d.cellState[i] = i % 5 == 3 ? 2 : i % 5;
        d.clearTime[i] = 1000 + 17 * i;
        // Every fourth great time is 215999, the largest time accepted (216000 is refused); the
        // others run from 3000 upward, and clear times from 1000 in steps of 17.
        d.greatTime[i] = i % 4 == 0 ? 215999 : 3000 + 31 * i;
    }
    // 16, 6 and 3 are the largest deer, Mari and teacher set entries the loader accepts, and -1 is
    // the smallest.
    d.deerSet[0] = 16;
    d.deerSet[1] = -1;
    d.deerSet[2] = 3;
    d.mariSet[0] = 6;
    d.mariSet[1] = 0;
    d.mariSet[2] = -1;
    d.senseiSet[0] = -1;
    d.senseiSet[1] = 3;
    d.senseiSet[2] = 1;
    d.stars = 57;
    d.mapColumn = 7;
    d.mapRow = 3;
    return d;
}

// Everything the file holds, compared field by field.
void expectSameProgress(const deer& a, const deer& b) {
    // Only fields that the file holds are compared. Fields outside it, such as hp, are checked
    // separately by the round-trip test.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(a.progressFlags[i], b.progressFlags[i]) << "progress " << i;
    for (int i = 0; i < 35; ++i) EXPECT_EQ(a.skills[i], b.skills[i]) << "skill " << i;
    for (int i = 0; i < 30; ++i) EXPECT_EQ(a.deerWeaponsOwned[i], b.deerWeaponsOwned[i]) << i;
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.mariWeaponsOwned[i], b.mariWeaponsOwned[i]) << i;
    for (int i = 0; i < 5; ++i) EXPECT_EQ(a.senseiWeaponsOwned[i], b.senseiWeaponsOwned[i]) << i;
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(a.cellState[i], b.cellState[i]) << "cell " << i;
        EXPECT_EQ(a.clearTime[i], b.clearTime[i]) << "clear " << i;
        EXPECT_EQ(a.greatTime[i], b.greatTime[i]) << "great " << i;
    }
    for (int s = 0; s < 3; ++s) {
        EXPECT_EQ(a.deerSet[s], b.deerSet[s]);
        EXPECT_EQ(a.mariSet[s], b.mariSet[s]);
        EXPECT_EQ(a.senseiSet[s], b.senseiSet[s]);
    }
    EXPECT_EQ(a.stars, b.stars);
    EXPECT_EQ(a.mapColumn, b.mapColumn);
    EXPECT_EQ(a.mapRow, b.mapRow);
}

// Every path here is relative, so each test reads and writes the save.dat, save.dat.tmp and
// save.dat.bad of its own working directory, set up by the workdir member.
class SaveFileTest : public ::testing::Test {
protected:
    // Loads the current save.dat into a record that first gets a marker in a
    // saved field; 1 and a new game when the file was refused. The line and
    // the copy of a refused file are left to their own tests.
    static int loadInto(deer& d) {
        // The marker is nonzero, and isNewGame wants stars 0. A refused load therefore passes only
        // if it reset the record, not if it left the record untouched.
        d.stars = 42;
        // Keeps the refused-load message out of the test output; the captured text is dropped
        // unread.
        testing::internal::CaptureStderr();
        const int result = d.load();
        testing::internal::GetCapturedStderr();
        // Clears the copy a refused load leaves behind, so later loads in the same test start from
        // the same directory.
        fs::remove("save.dat.bad");
        return result;
    }
    static bool isNewGame(const deer& d) {
        // Samples fields of several kinds at new-game values: zero counters, an open first cell,
        // an empty first deer slot (-1) and 215999 as a clear time. progressedPlayer has stars 57
        // and clearTime[5] = 1085, so a record that was loaded from it fails here.
        return d.stars == 0 && d.cellState[0] == CELL_OPEN && d.deerSet[0] == -1 && d.clearTime[5] == 215999 &&
               d.skills[0] == 0 && d.mapColumn == 0 && d.progressFlags[1] == 0;
    }
    static std::string savedBytes(const deer& d) {
        // A value-returning helper cannot use ASSERT, so a failed save only records the failure
        // and the read still returns whatever save.dat holds.
        EXPECT_EQ(d.save(), 0);
        return ScopedWorkdir::read("save.dat");
    }
    // The bytes of a file whose fields are `file`, with valid check words.
    static std::string bytesOf(const SaveFile& file) {
        // The check words are computed from the given fields, so a test can put out-of-range
        // values into a file that passes both checks; only the range tests can then refuse it.
        SaveBytes bytes = encodeSaveFile(file);
        return std::string(bytes.begin(), bytes.end());
    }

    // Every refused load keeps a copy of the file, flushed to the disk.
    ScopedWorkdir workdir{ScopedWorkdir::inMemory()};
};

}  // namespace

TEST_F(SaveFileTest, NoFileStartsANewGameAndTheFirstSaveWritesTheWholeFile) {
    deer d;
    // 1 means there was no usable file; the record is reset to a new game.
    EXPECT_EQ(loadInto(d), 1);
    EXPECT_TRUE(isNewGame(d));
    EXPECT_EQ(d.save(), 0);
    // 1667 bytes: an 11-byte signature, 100 words of flags, skills and ownership (400 bytes), ten
    // 120-byte cell blocks (1200), then nine set words, three counters and two check words (56
    // bytes).
    EXPECT_EQ(fs::file_size("save.dat"), 1667u);
    // The save goes through save.dat.tmp, which must be gone after a save that succeeds.
    EXPECT_FALSE(fs::exists("save.dat.tmp"));
}

TEST_F(SaveFileTest, FieldsLieAtTheirOffsetsLittleEndian) {
    deer d = progressedPlayer();
    d.clearTime[38] = 0x01020304;  // out of range, but shows the byte order
    std::string bytes = savedBytes(d);
    ASSERT_EQ(bytes.size(), 1667u);
    EXPECT_EQ(bytes.substr(0, 11), std::string("morvelant2\0", 11));
    // 411 + 120·3 + 40 + 4·8 is column 3's clear-time area, row 8, i.e. clearTime[38]; its low
    // byte 0x04 comes first and the high byte 0x01 last.
    EXPECT_EQ(uint8_t(bytes[411 + 120 * 3 + 40 + 4 * 8]), 0x04);
    EXPECT_EQ(uint8_t(bytes[411 + 120 * 3 + 40 + 4 * 8 + 3]), 0x01);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(le32(bytes, 11 + 4 * i), d.progressFlags[i]);
    for (int i = 0; i < 35; ++i) EXPECT_EQ(le32(bytes, 91 + 4 * i), d.skills[i]);
    for (int i = 0; i < 30; ++i) EXPECT_EQ(le32(bytes, 231 + 4 * i), d.deerWeaponsOwned[i]);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(le32(bytes, 351 + 4 * i), d.mariWeaponsOwned[i]);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(le32(bytes, 391 + 4 * i), d.senseiWeaponsOwned[i]);
    // Cells are stored by column. Column c owns the 120 bytes from 411 + 120·c: ten states, then
    // ten clear times, then ten great times. Row r of that column is cell 10·c + r.
    for (int c = 0; c < 10; ++c) {
        for (int r = 0; r < 10; ++r) {
            int block = 411 + 120 * c;
            EXPECT_EQ(le32(bytes, block + 4 * r), d.cellState[10 * c + r]) << c << r;
            EXPECT_EQ(le32(bytes, block + 40 + 4 * r), d.clearTime[10 * c + r]) << c << r;
            EXPECT_EQ(le32(bytes, block + 80 + 4 * r), d.greatTime[10 * c + r]) << c << r;
        }
    }
    for (int s = 0; s < 3; ++s) {
        EXPECT_EQ(le32(bytes, 1611 + 4 * s), d.deerSet[s]);
        EXPECT_EQ(le32(bytes, 1623 + 4 * s), d.mariSet[s]);
        EXPECT_EQ(le32(bytes, 1635 + 4 * s), d.senseiSet[s]);
    }
    EXPECT_EQ(le32(bytes, 1647), 57);
    EXPECT_EQ(le32(bytes, 1651), 7);
    EXPECT_EQ(le32(bytes, 1655), 3);
    SaveFile fields = saveFileFrom(d);
    // Each stored check word is the bitwise complement of its check value, and both values are
    // computed from the record's fields through saveFileFrom.
    EXPECT_EQ(uint32_t(le32(bytes, 1659)), ~saveCheckValue1(fields));
    EXPECT_EQ(uint32_t(le32(bytes, 1663)), ~saveCheckValue2(fields));
}

TEST_F(SaveFileTest, RoundTripRestoresEverySavedFieldAndNoOther) {
    deer original = progressedPlayer();
    ASSERT_EQ(original.save(), 0);

    deer loaded;
    // None of these fields is in the file, and each gets a value a fresh record lacks. They must
    // be unchanged after the load, which shows that load writes only saved fields.
    loaded.hp = 33;
    loaded.mp = 44;
    loaded.money = 1234;
    loaded.items[7] = 5;
    loaded.character = CHARACTER_MARI;
    loaded.selectedSlot = 2;
    loaded.cooldown[1] = 77;
    loaded.stageId = 105;
    loaded.x = 640;
    EXPECT_EQ(loaded.load(), 0);
    expectSameProgress(loaded, original);
    EXPECT_EQ(loaded.hp, 33);
    EXPECT_EQ(loaded.mp, 44);
    EXPECT_EQ(loaded.money, 1234);
    EXPECT_EQ(loaded.items[7], 5);
    EXPECT_EQ(loaded.character, CHARACTER_MARI);
    EXPECT_EQ(loaded.selectedSlot, 2);
    EXPECT_EQ(loaded.cooldown[1], 77);
    EXPECT_EQ(loaded.stageId, 105);
    EXPECT_EQ(loaded.x, 640);

    // Saving what was loaded gives the same file again.
    std::string first = ScopedWorkdir::read("save.dat");
    // Encoding the loaded record again must reproduce the file byte for byte.
    EXPECT_EQ(savedBytes(loaded), first);
}

TEST_F(SaveFileTest, ARevealingCellIsSavedAsOpen) {
    deer d;
    // Index 10 is column 1, row 0 (offset 411 + 120), and index 1 is column 0, row 1 (offset 411 +
    // 4), so two different column blocks are covered.
    d.cellState[10] = CELL_REVEALING;
    d.cellState[1] = CELL_REVEALING;
    std::string bytes = savedBytes(d);
    EXPECT_EQ(d.cellState[10], CELL_REVEALING);  // the record keeps animating
    EXPECT_EQ(le32(bytes, 411 + 120 * 1), CELL_OPEN);
    EXPECT_EQ(le32(bytes, 411 + 4), CELL_OPEN);
    deer loaded;
    EXPECT_EQ(loaded.load(), 0);
    EXPECT_EQ(loaded.cellState[10], CELL_OPEN);
}

TEST_F(SaveFileTest, AnyChangedByteAfterTheSignatureGivesANewGame) {
    const std::string good = savedBytes(progressedPlayer());
    // Every byte after the signature is tried, the check words included, with its lowest bit
    // flipped and then its highest bit flipped. Each single change must be refused.
    for (uint8_t mask : {uint8_t(0x01), uint8_t(0x80)}) {
        for (int offset = 11; offset < 1667; ++offset) {
            std::string bytes = good;
            bytes[size_t(offset)] = char(uint8_t(bytes[size_t(offset)]) ^ mask);
            ScopedWorkdir::write("save.dat", bytes);
            deer d;
            // ASSERT stops at the first offset that loads, rather than reporting up to 3312
            // failures.
            ASSERT_EQ(loadInto(d), 1) << "offset " << offset << " mask " << int(mask);
            ASSERT_TRUE(isNewGame(d)) << "offset " << offset;
        }
    }
}

TEST_F(SaveFileTest, TheCheckWordsCatchInRangeEdits) {
    // Edits a player could make with a hex editor, each keeping the value
    // valid, so only the check words can tell.
    struct Edit {
        const char* what;
        int offset;
        int32_t value;
    };
    const Edit edits[] = {
        {"skill 8 switched off", 91 + 4 * 8, 2},
        {"weapon 16 owned", 231 + 4 * 16, 1},
        {"Mari weapon 2 dropped", 351 + 4 * 2, 0},
        {"teacher weapon 1 owned", 391 + 4 * 1, 1},
        {"cell 88 great", 411 + 120 * 8 + 4 * 8, 4},
        {"clear time of 21", 411 + 120 * 2 + 40 + 4 * 1, 5},
        {"great time of 0", 411 + 80, 1},
        {"progress flag 12", 11 + 4 * 12, 1},
        {"progress flag 2", 11 + 4 * 2, 1},
        {"deer set slot 1", 1611 + 4, 9},
        {"Mari set slot 2", 1623 + 8, 5},
        {"teacher set slot 0", 1635, 2},
        {"99 stars", 1647, 99},
        {"cursor column", 1651, 0},
        {"cursor row", 1655, 8},
    };
    const std::string good = savedBytes(progressedPlayer());
    for (const Edit& e : edits) {
        std::string bytes = good;
        // Makes sure each edit really changes the stored word; an unchanged word would load and
        // prove nothing. For example, skill 8 is (8·5) % 3 = 1 and is written as 2, and great time
        // 0 is 215999 and is written as 1.
        ASSERT_NE(le32(bytes, e.offset), e.value) << e.what;
        putLe32(bytes, e.offset, e.value);
        ScopedWorkdir::write("save.dat", bytes);
        deer d;
        EXPECT_EQ(loadInto(d), 1) << e.what;
        EXPECT_TRUE(isNewGame(d)) << e.what;
    }
}

TEST_F(SaveFileTest, AForeignSignatureOrAShortFileGivesANewGame) {
    const std::string good = savedBytes(progressedPlayer());
    for (int i = 0; i < 11; ++i) {
        std::string bytes = good;
        // XOR with 0x20 changes each byte, including the final zero, which becomes 0x20.
        bytes[size_t(i)] = char(bytes[size_t(i)] ^ 0x20);
        ScopedWorkdir::write("save.dat", bytes);
        deer d;
        EXPECT_EQ(loadInto(d), 1) << "signature byte " << i;
        EXPECT_TRUE(isNewGame(d));
    }
    std::string older = good;
    // Byte 9 holds the digit of the signature; only that byte differs, and the rest of the file
    // stays as saved.
    older[9] = '1';  // "morvelant1"
    ScopedWorkdir::write("save.dat", older);
    deer d;
    EXPECT_EQ(loadInto(d), 1);

    // Every size is short of 1667, from empty to one byte short; 11 bytes is exactly the
    // signature.
    for (size_t size : {size_t(0), size_t(5), size_t(11), size_t(1000), size_t(1666)}) {
        ScopedWorkdir::write("save.dat", good.substr(0, size));
        deer e;
        EXPECT_EQ(loadInto(e), 1) << "size " << size;
        EXPECT_TRUE(isNewGame(e)) << "size " << size;
    }
}

TEST_F(SaveFileTest, FieldsOutOfRangeGiveANewGameEvenWithValidCheckWords) {
    struct Case {
        const char* what;
        void (*edit)(SaveFile&);
    };
    const Case cases[] = {
        {"skill 3", [](SaveFile& f) { f.skills[4] = 3; }},
        {"skill -1", [](SaveFile& f) { f.skills[34] = -1; }},
        {"owned 2", [](SaveFile& f) { f.deerWeaponsOwned[29] = 2; }},
        {"Mari owned -1", [](SaveFile& f) { f.mariWeaponsOwned[0] = -1; }},
        {"Mari owned 2", [](SaveFile& f) { f.mariWeaponsOwned[9] = 2; }},
        {"teacher owned 5", [](SaveFile& f) { f.senseiWeaponsOwned[4] = 5; }},
        {"teacher owned -1", [](SaveFile& f) { f.senseiWeaponsOwned[0] = -1; }},
        {"progress 2", [](SaveFile& f) { f.progressFlags[19] = 2; }},
        {"cell 5", [](SaveFile& f) { f.cellState[88] = 5; }},
        {"cell -1", [](SaveFile& f) { f.cellState[0] = -1; }},
        {"clear time -1", [](SaveFile& f) { f.clearTime[3] = -1; }},
        {"clear time past the limit", [](SaveFile& f) { f.clearTime[3] = 216000; }},
        {"great time huge", [](SaveFile& f) { f.greatTime[99] = 1 << 30; }},
        {"deer weapon 17", [](SaveFile& f) { f.deerSet[2] = 17; }},
        {"deer weapon -2", [](SaveFile& f) { f.deerSet[0] = -2; }},
        {"Mari weapon 7", [](SaveFile& f) { f.mariSet[1] = 7; }},
        {"Mari weapon -2", [](SaveFile& f) { f.mariSet[2] = -2; }},
        {"teacher weapon 4", [](SaveFile& f) { f.senseiSet[0] = 4; }},
        {"teacher weapon -2", [](SaveFile& f) { f.senseiSet[1] = -2; }},
        {"100 stars", [](SaveFile& f) { f.stars = 100; }},
        {"-1 stars", [](SaveFile& f) { f.stars = -1; }},
        {"column 9", [](SaveFile& f) { f.mapColumn = 9; }},
        {"row -1", [](SaveFile& f) { f.mapRow = -1; }},
    };
    for (const Case& c : cases) {
        // Each case starts again from a valid record, so exactly one field is out of range.
        SaveFile file = saveFileFrom(progressedPlayer());
        c.edit(file);
        ScopedWorkdir::write("save.dat", bytesOf(file));
        deer d;
        EXPECT_EQ(loadInto(d), 1) << c.what;
        EXPECT_TRUE(isNewGame(d)) << c.what;
    }

    // The edges of every range load.
    SaveFile edges = saveFileFrom(progressedPlayer());
    // Each value here is an end of its range: a revealing cell, clear time 0, great time 215999,
    // sets 16, 6 and 3, 99 stars, column 8 and row 0. The file must still load.
    edges.cellState[5] = CELL_REVEALING;
    edges.clearTime[6] = 0;
    edges.greatTime[7] = 215999;
    edges.deerSet[0] = 16;
    edges.mariSet[0] = 6;
    edges.senseiSet[0] = 3;
    edges.stars = 99;
    edges.mapColumn = 8;
    edges.mapRow = 0;
    ScopedWorkdir::write("save.dat", bytesOf(edges));
    deer d;
    EXPECT_EQ(loadInto(d), 0);
    EXPECT_EQ(d.stars, 99);
    // A revealing cell read from a file is kept as it is, even though a save never writes one.
    EXPECT_EQ(d.cellState[5], CELL_REVEALING);
}

TEST_F(SaveFileTest, GreatGoalOfStage57GivesSkill23ToSavesThatLackIt) {
    struct Case {
        int cell57;
        int skill23;
        int expected;
    };
    // A great stage 57 with skill 23 at 0 loads with 1; values of 2 and 1 are kept, and a stage
    // that is only cleared leaves 0 alone. The fix-up raises only a zero skill, and only after a
    // great goal.
    const Case cases[] = {{CELL_GREAT, 0, 1}, {CELL_GREAT, 2, 2}, {CELL_GREAT, 1, 1}, {CELL_CLEARED, 0, 0}};
    for (const Case& c : cases) {
        deer d;
        d.cellState[57] = c.cell57;
        d.skills[23] = c.skill23;
        ASSERT_EQ(d.save(), 0);
        deer loaded;
        EXPECT_EQ(loaded.load(), 0);
        EXPECT_EQ(loaded.skills[23], c.expected) << c.cell57 << " " << c.skill23;
    }
    // A refused file is a new game, which has nothing to fix.
    ScopedWorkdir::write("save.dat", "junk");
    deer d;
    // The great cell set before the load is wiped by the new-game reset, so skill 23 stays 0.
    d.cellState[57] = CELL_GREAT;
    EXPECT_EQ(d.load(), 1);
    EXPECT_EQ(d.skills[23], 0);
}

TEST_F(SaveFileTest, AFailedWriteLeavesTheOldSaveIntactAndSaysWhy) {
    deer older = progressedPlayer();
    const std::string old = savedBytes(older);
    deer newer;
    newer.stars = 1;
    // The result of a save, and what it printed on standard error.
    auto save = [&newer](std::string& printed) {
        // The capture must start before save and end right after it, so that printed holds only
        // this save's message.
        testing::internal::CaptureStderr();
        const int result = newer.save();
        printed = testing::internal::GetCapturedStderr();
        return result;
    };
    std::string printed;

    // The disk fills up while writing.
    fs::create_symlink("/dev/full", "save.dat.tmp");
    EXPECT_EQ(save(printed), 1);
    // The message is the program prefix, the target file, then the system's error text.
    EXPECT_EQ(printed, "morvela: cannot write save.dat: No space left on device\n");
    EXPECT_EQ(ScopedWorkdir::read("save.dat"), old);
    // symlink_status looks at the link itself; exists would follow it to /dev/full and stay true.
    // This checks that the failed save removed the link.
    EXPECT_FALSE(fs::exists(fs::symlink_status("save.dat.tmp")));

    // The temporary file cannot be created.
    fs::create_directories("save.dat.tmp/busy");
    EXPECT_EQ(save(printed), 1);
    EXPECT_EQ(printed, "morvela: cannot write save.dat: save.dat.tmp: Is a directory\n");
    EXPECT_EQ(ScopedWorkdir::read("save.dat"), old);
    fs::remove_all("save.dat.tmp");

    // The old save is still the one that loads.
    deer loaded;
    EXPECT_EQ(loaded.load(), 0);
    expectSameProgress(loaded, older);

    // A file that cannot be replaced: nothing is left behind.
    fs::remove("save.dat");
    // The temp file is written, but replacing save.dat with it fails because save.dat is a
    // non-empty directory. The message carries no path, and the temp file must be removed.
    fs::create_directories("save.dat/busy");
    EXPECT_EQ(save(printed), 1);
    EXPECT_EQ(printed, "morvela: cannot write save.dat: Is a directory\n");
    EXPECT_TRUE(fs::is_directory("save.dat"));
    EXPECT_FALSE(fs::exists("save.dat.tmp"));

    // Once the obstacle is gone the save is written, without a word.
    fs::remove_all("save.dat");
    // A save that succeeds prints nothing at all.
    EXPECT_EQ(save(printed), 0);
    EXPECT_EQ(printed, "");
    EXPECT_EQ(loaded.load(), 0);
    EXPECT_EQ(loaded.stars, 1);
}
