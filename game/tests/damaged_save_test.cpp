// A save.dat that is there but does not load: the game starts a new game, as
// it must to go on, but keeps the player's bytes beside it (save.dat.bad, an
// earlier copy never replaced), says so in one line on standard error and
// tells the player on the title under the picture. A first start, without
// save.dat, stays silent.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "fieldmap/fieldmap.h"
#include "game/game.h"
#include "game/tests/game_fixture.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "engine/input.h"
#include "player/deer.h"
#include "player/savefile.h"
#include "stage/stage.h"

namespace {

namespace fs = std::filesystem;

const unsigned ATTACK = padButton(0);
// The title is left with Attack on this flip; the frame before it is read.
constexpr int TITLE_FLIPS = 12;
// The title's picture ends above this row; below it the line is drawn.
constexpr int PICTURE_BOTTOM = 420;

// The bytes of a save the game wrote, some way into the game.
std::string goodSave()
{
    deer player;
    player.cellState[0] = CELL_CLEARED;
    player.cellState[1] = CELL_OPEN;
    player.progressFlags[0] = 1;
    player.stars = 12;
    const SaveBytes bytes = encodeSaveFile(saveFileFrom(player));
    return std::string(bytes.begin(), bytes.end());
}

std::string flipped(std::string bytes, size_t offset, int mask)
{
    bytes[offset] = char(uint8_t(bytes[offset]) ^ mask);
    return bytes;
}

struct Damage {
    const char* name;
    std::string (*bytes)();
    const char* reason;  // in the line on standard error
};

const Damage DAMAGES[] = {
    {"cut_short", [] { return goodSave().substr(0, 1000); }, "size: 1000 bytes of 1667"},
    {"empty", [] { return std::string(); }, "size: 0 bytes of 1667"},
    {"body_byte_flipped", [] { return flipped(goodSave(), 700, 0x01); }, "check word"},
    {"second_check_word_wrong", [] { return flipped(goodSave(), 1664, 0x40); }, "check word"},
    {"foreign_signature", [] { return flipped(goodSave(), 0, 0x20); }, "signature"},
    {"value_out_of_range",
     [] {
         deer player;
         player.stars = 150;  // the shops never give more than 99
         const SaveBytes bytes = encodeSaveFile(saveFileFrom(player));
         return std::string(bytes.begin(), bytes.end());
     },
     "a value out of range: stars is 150, not 0 to 99"},
};

std::string notLoadedLine(const std::string& reason, const std::string& copy)
{
    return "morvela: save.dat could not be loaded (" + reason + "): kept as " + copy + "; starting a new game\n";
}

class DamagedSave : public ::testing::Test {
protected:
    // Starts the game in the folder as it is, stopping on the title: what
    // start-up printed, and the title's last frame before the button.
    void startToTheTitle()
    {
        headless::use();
        input = InputState();
        fieldMap = FieldMap();
        game = std::make_unique<Game>();
        testing::internal::CaptureStderr();
        const int status = game->startUp();
        printed = testing::internal::GetCapturedStderr();
        ASSERT_EQ(status, 0);
        headless::setInputScript({{TITLE_FLIPS, ATTACK}});
        ASSERT_TRUE(game->titleLoop());
        ASSERT_EQ(headless::flipCount(), TITLE_FLIPS);
        title = headless::frontPixels();
    }
    // From the map, the first town entered as a player back from the opening
    // would: the map autosaves then.
    void enterTheFirstTown()
    {
        game->irisStep = 0;
        game->player->progressFlags[0] = 1;
        for (unsigned pad : {0u, 0u, ATTACK, 0u}) {
            headless::setPad(pad);
            ASSERT_TRUE(game->mainLoopStep());
        }
        headless::setPad(0);
    }
    void TearDown() override
    {
        if (game) game->shutdown();
    }

    static bool isNewGame(const deer& d)
    {
        return d.stars == 0 && d.cellState[0] == CELL_OPEN && d.cellState[1] == CELL_HIDDEN && d.progressFlags[0] == 0;
    }
    static int whitePixels(const std::vector<uint32_t>& frame, int fromRow)
    {
        int n = 0;
        for (size_t i = size_t(fromRow) * 640; i < frame.size(); ++i) n += (frame[i] & 0xffffff) == 0xffffff;
        return n;
    }
    // The lowest row at which two frames differ, and the highest; -1 when the same.
    static std::pair<int, int> rowsDiffering(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b)
    {
        int first = -1, last = -1;
        for (size_t i = 0; i < a.size(); ++i)
            if (a[i] != b[i]) {
                if (first < 0) first = int(i / 640);
                last = int(i / 640);
            }
        return {first, last};
    }
    static bool loads(const std::string& bytes)
    {
        SaveFile file;
        return decodeSaveFile(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), file);
    }

    GameFolder folder;
    std::unique_ptr<Game> game;
    std::string printed;
    std::vector<uint32_t> title;
};

TEST_F(DamagedSave, IsKeptToldAndReplacedOnlyByTheNextSave)
{
    // A first start: nothing printed, no copy, nothing under the picture.
    startToTheTitle();
    EXPECT_EQ(printed, "");
    EXPECT_TRUE(isNewGame(*game->player));
    EXPECT_EQ(whitePixels(title, PICTURE_BOTTOM), 0);
    const std::vector<uint32_t> plainTitle = title;
    game->shutdown();
    game.reset();
    EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 2);  // the pack's two links

    for (const Damage& d : DAMAGES) {
        SCOPED_TRACE(d.name);
        const std::string damaged = d.bytes();
        ScopedWorkdir::write("save.dat", damaged);
        fs::remove("save.dat.bad");

        startToTheTitle();
        EXPECT_EQ(printed, notLoadedLine(d.reason, "save.dat.bad"));
        EXPECT_TRUE(isNewGame(*game->player));
        EXPECT_EQ(ScopedWorkdir::read("save.dat.bad"), damaged);
        EXPECT_EQ(ScopedWorkdir::read("save.dat"), damaged);  // only a save replaces it
        // The line under the picture, and nothing else changed.
        const auto [firstRow, lastRow] = rowsDiffering(plainTitle, title);
        EXPECT_GE(firstRow, PICTURE_BOTTOM);
        EXPECT_GT(lastRow, firstRow + 10);
        EXPECT_GT(whitePixels(title, PICTURE_BOTTOM), 200);

        enterTheFirstTown();
        const std::string saved = ScopedWorkdir::read("save.dat");
        EXPECT_EQ(saved.size(), 1667u);
        EXPECT_TRUE(loads(saved));
        EXPECT_EQ(ScopedWorkdir::read("save.dat.bad"), damaged);
        game->shutdown();
        game.reset();
    }
}

TEST_F(DamagedSave, ASecondDamageKeepsBothCopies)
{
    const std::string first = goodSave().substr(0, 1000);
    const std::string second = flipped(goodSave(), 700, 0x80);
    ScopedWorkdir::write("save.dat", first);
    startToTheTitle();
    EXPECT_EQ(printed, notLoadedLine("size: 1000 bytes of 1667", "save.dat.bad"));
    enterTheFirstTown();
    game->shutdown();

    ScopedWorkdir::write("save.dat", second);
    startToTheTitle();
    EXPECT_EQ(printed, notLoadedLine("check word", "save.dat.bad.1"));
    EXPECT_EQ(ScopedWorkdir::read("save.dat.bad"), first);
    EXPECT_EQ(ScopedWorkdir::read("save.dat.bad.1"), second);
    game->shutdown();

    // A copy the player made under the next name is not replaced either.
    ScopedWorkdir::write("save.dat.bad.2", "the player's own");
    ScopedWorkdir::write("save.dat", first.substr(0, 10));
    startToTheTitle();
    EXPECT_EQ(printed, notLoadedLine("size: 10 bytes of 1667", "save.dat.bad.3"));
    EXPECT_EQ(ScopedWorkdir::read("save.dat.bad.2"), "the player's own");
    EXPECT_EQ(ScopedWorkdir::read("save.dat.bad.3"), first.substr(0, 10));
}

TEST_F(DamagedSave, ASaveThatCannotBeReadIsNamedAndNotTakenForAFirstStart)
{
    // A folder where the file should be: it cannot be read, nor copied, and
    // no save can replace it either.
    fs::create_directory("save.dat");
    startToTheTitle();
    EXPECT_EQ(printed,
              "morvela: save.dat could not be loaded (read error: Is a directory): no copy could be kept: "
              "Operation not permitted; starting a new game\n");
    EXPECT_TRUE(isNewGame(*game->player));
    EXPECT_GT(whitePixels(title, PICTURE_BOTTOM), 200);
}

}  // namespace
