// morvela-save: decode then encode gives back the bytes, a few lines make a
// save the game loads with exactly those values, and bad lines are refused
// with their number, leaving an existing save as it was.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>

#include "engine/tests/scoped_workdir.h"
#include "player/deer.h"
#include "player/savefile.h"
#include "stage/stage.h"
#include "tools/savetool/savetext.h"

namespace fs = std::filesystem;

namespace {

// The built tool is run as a separate process, so the tests check its exit status and output just
// as a user would see them.
const std::string TOOL = std::string(MORVELA_BINARY_DIR) + "/morvela-save";

// Runs the tool with `arguments` in the working folder; its exit status,
// with standard output and error kept in out.txt and err.txt.
int run(const std::string& arguments) {
    // The tool path is quoted so that a build folder with spaces still works. The output is sent
    // to files so the tests can compare it afterwards.
    const std::string command = "\"" + TOOL + "\" " + arguments + " > out.txt 2> err.txt";
    const int status = std::system(command.c_str());
    // A tool killed by a signal gives -1, which matches none of the statuses the tests expect.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(SaveTool, DecodeThenEncodeGivesBackTheSameBytes) {
    // Each seed save is checked in its own scratch folder, so no file from one seed can affect the
    // next.
    for (const auto& entry : fs::directory_iterator(fs::path(MORVELA_SOURCE_DIR) / "player/fuzz/seeds")) {
        ScopedWorkdir folder;
        const std::string original = ScopedWorkdir::read(entry.path().string());
        // A seed of the wrong size would fail the decode, not the round trip, so it is rejected
        // here first.
        ASSERT_EQ(original.size(), size_t(SaveFile::SIZE)) << entry.path();
        ScopedWorkdir::write("save.dat", original);

        ASSERT_EQ(run("decode save.dat"), 0) << ScopedWorkdir::read("err.txt");
        // The decoded lines are moved aside because the encode run rewrites out.txt.
        fs::rename("out.txt", "save.txt");
        ASSERT_EQ(run("encode save.txt again.dat"), 0) << ScopedWorkdir::read("err.txt");
        EXPECT_EQ(ScopedWorkdir::read("again.dat"), original) << entry.path();
    }
}

TEST(SaveTool, TheLinesFollowTheFileWithCellsByTheirTwoDigitId) {
    SaveFile file = savetext::newGame();
    file.progressFlags[0] = 1;
    file.cellState[9] = CELL_GREAT;
    file.clearTime[0] = 1700;
    file.greatTime[80] = 2100;
    file.mapRow = 8;
    const std::string text = savetext::toText(file);

    // rfind with position 0 matches only at the very start, so this checks that the text begins
    // with the progress flags.
    EXPECT_EQ(text.rfind("progressFlags.0:1\nprogressFlags.1:0\n", 0), 0u);
    // Column 0's ten states, then its ten clear times, then its great times;
    // the next column after them.
    EXPECT_NE(text.find("cellState.09:4\nclearTime.00:1700\n"), std::string::npos);
    // Untouched entries print a new game's values, and greatTime.09 is followed straight away by
    // the next column's first cellState.
    EXPECT_NE(text.find("greatTime.09:215999\ncellState.10:0\n"), std::string::npos);
    EXPECT_NE(text.find("\ngreatTime.80:2100\n"), std::string::npos);
    EXPECT_NE(text.find("\ndeerSet.0:-1\n"), std::string::npos);
    // The three single numbers come last, after every array, and mapRow shows the value set above.
    EXPECT_TRUE(text.ends_with("\nsenseiSet.2:-1\nstars:0\nmapColumn:0\nmapRow:8\n")) << text;
}

TEST(SaveTool, AFewLinesLoadWithExactlyThoseValuesAndANewGameElsewhere) {
    ScopedWorkdir folder;
    // A player in front of cell 38 with two of the teacher's weapons equipped.
    ScopedWorkdir::write("road.txt",
                         "# before the guard of the hole\n"
                         "progressFlags.0:1\n"
                         "\n"
                         "  cellState.38 : 1\r\n"
                         "clearTime.37:4200\n"
                         "senseiWeaponsOwned.1:1\n"
                         "senseiWeaponsOwned.3:1\n"
                         "senseiSet.0:3\n"
                         "senseiSet.1:1\n"
                         "skills.20:2\n"
                         "stars:42\n"
                         "mapColumn:3\n"
                         "mapRow:8\n");
    // The text file mixes a comment, a blank line, blanks around key and value, and a CRLF line
    // end, so it exercises every form fromText skips or trims.
    ASSERT_EQ(run("encode road.txt save.dat"), 0) << ScopedWorkdir::read("err.txt");

    deer player;
    player.stars = 7;  // anything the loader would leave alone shows
    // The game's own loader reads the file, so the encoded check words and ranges must be ones it
    // accepts.
    ASSERT_EQ(player.load(), 0);
    SaveFile expected = savetext::newGame();
    expected.progressFlags[0] = 1;
    expected.cellState[38] = CELL_OPEN;
    expected.clearTime[37] = 4200;
    expected.senseiWeaponsOwned[1] = 1;
    expected.senseiWeaponsOwned[3] = 1;
    expected.senseiSet[0] = 3;
    expected.senseiSet[1] = 1;
    expected.skills[20] = 2;
    expected.stars = 42;
    expected.mapColumn = 3;
    expected.mapRow = 8;
    // Both sides are compared as text, so a mismatch shows the differing key by name.
    EXPECT_EQ(savetext::toText(saveFileFrom(player)), savetext::toText(expected));
    // The new game's own values, not zeros, where no line spoke.
    EXPECT_EQ(player.cellState[0], CELL_OPEN);
    EXPECT_EQ(player.clearTime[38], TIME_LIMIT_FRAMES);
    EXPECT_EQ(player.deerSet[0], -1);
}

TEST(SaveTool, BadLinesAreRefusedWithTheirNumberAndTheOldSaveStays) {
    struct Case {
        const char* what;
        const char* text;
        const char* message;  // after "road.txt: "
    };
    const Case cases[] = {
        {"unknown key", "stars:3\nmoney:5\n", "line 2: unknown key 'money'"},
        {"cell without its two digits", "cellState.5:1\n", "line 1: unknown key 'cellState.5'"},
        {"index past the field", "# skills\nskills.35:1\n", "line 2: unknown key 'skills.35'"},
        {"skill out of range", "skills.4:3\n", "line 1: skills.4 takes 0..2, not 3"},
        {"cursor off the map", "mapRow:1\nmapColumn:9\n", "line 2: mapColumn takes 0..8, not 9"},
        {"time past the limit", "\n\nclearTime.77:216000\n", "line 3: clearTime.77 takes 0..215999, not 216000"},
        {"weapon below empty", "deerSet.2:-2\n", "line 1: deerSet.2 takes -1..16, not -2"},
        {"no colon", "stars:1\nstars 2\n", "line 2: not a key:value line"},
        {"not a number", "stars:1x\n", "line 1: stars takes a whole number, not '1x'"},
        {"no value", "mapRow:\n", "line 1: mapRow takes a whole number, not ''"},
        {"past an int", "stars:4294967296\n", "line 1: stars takes a whole number, not '4294967296'"},
        {"given twice", "stars:1\nmapRow:2\nstars:2\n", "line 3: stars was given already on line 1"},
    };
    // Each case gets a fresh folder holding an old save with stars 12, so any write by the refused
    // encode would show in its bytes.
    for (const Case& c : cases) {
        ScopedWorkdir folder;
        SaveFile old = savetext::newGame();
        old.stars = 12;
        ASSERT_TRUE(writeSaveBytes("save.dat", encodeSaveFile(old)));
        const std::string before = ScopedWorkdir::read("save.dat");
        ScopedWorkdir::write("road.txt", c.text);

        // Status 1 means refused input, as opposed to status 2 for wrong arguments.
        EXPECT_EQ(run("encode road.txt save.dat"), 1) << c.what;
        EXPECT_EQ(ScopedWorkdir::read("err.txt"),
                  std::string("morvela-save: road.txt: ") + c.message + "; nothing written\n")
            << c.what;
        EXPECT_EQ(ScopedWorkdir::read("save.dat"), before) << c.what;
        // save.dat, road.txt, out.txt and err.txt make four entries, so any fifth entry is a
        // half-written save left behind.
        EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 4) << c.what << ": a file left";
    }
}

TEST(SaveTool, DecodeRefusesAFileTheGameWouldNotLoadAndSaysWhichCheckFails) {
    ScopedWorkdir folder;
    std::string good;
    // The encoded bytes are put in a string so that cases can cut and splice them.
    for (uint8_t b : encodeSaveFile(savetext::newGame())) good += char(b);
    SaveFile tooRich = savetext::newGame();
    // A cell state of 7 lies outside the loader's 0 to 4 range, while the check words are still
    // computed over it.
    tooRich.cellState[38] = 7;
    std::string outOfRange;
    for (uint8_t b : encodeSaveFile(tooRich)) outOfRange += char(b);
    struct Case {
        std::string bytes;
        const char* why;
    };
    // The cases fail in turn on size, signature, check word and a field's range. Changing one byte
    // at OFFSET_STARS without recomputing the check word makes the check word fail.
    const Case cases[] = {
        {good.substr(0, 1000), "size: 1000 bytes of 1667"},
        {"morvelant1" + good.substr(10), "signature"},
        {good.substr(0, SaveFile::OFFSET_STARS) + char(5) + good.substr(SaveFile::OFFSET_STARS + 1), "check word"},
        {outOfRange, "a value out of range: cellState[38] is 7, not 0 to 4"},
    };
    for (const Case& c : cases) {
        ScopedWorkdir::write("save.dat", c.bytes);
        EXPECT_EQ(run("decode save.dat"), 1) << c.why;
        // A refused file prints no lines at all, only the message on standard error.
        EXPECT_EQ(ScopedWorkdir::read("out.txt"), "");
        EXPECT_EQ(ScopedWorkdir::read("err.txt"), "morvela-save: save.dat: not a save the game loads (" +
                                                      std::string(c.why) + "; it would start a new game)\n");
    }
    // A file that cannot be read fails with status 1, while too few arguments give the usage
    // message and status 2.
    EXPECT_EQ(run("decode missing.dat"), 1);
    EXPECT_EQ(run("encode only-one-argument"), 2);
}

}  // namespace
