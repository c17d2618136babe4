// The field map of a finished game, loaded from its save: every cell cleared
// with great, every skill and weapon earned. Every cell can be entered, the
// 9 x 9 map shows every cell cleared, and the menus name every skill and
// every weapon of the three characters.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/draw.h"
#include "fieldmap/fieldmap.h"
#include "fieldmap/tests/fieldmap_fixture.h"
#include "player/savefile.h"
#include "stage/stage.h"

namespace {

// The number of entries the skill page lists. finishedGame marks only this many skills, and
// expectEveryRowNamed walks exactly this many rows.
constexpr int SKILL_ROWS = 32;
// The page shows this many rows at once, 18 pixels apart from y 60, so the last visible row sits
// at 60 + 18 * 14 = 312.
constexpr int VISIBLE_ROWS = 15;

// Builds the save of a finished game. Every progress flag is set, and the first SKILL_ROWS skills
// and each character's owned weapons are marked. Every cell of the 9 x 9 map gets CELL_GREAT and
// times of its own.
SaveFile finishedGame() {
    SaveFile file;
    std::fill(std::begin(file.progressFlags), std::end(file.progressFlags), 1);
    std::fill(std::begin(file.skills), std::begin(file.skills) + SKILL_ROWS, 1);
    std::fill(std::begin(file.deerWeaponsOwned), std::begin(file.deerWeaponsOwned) + deer::DEER_WEAPONS, 1);
    std::fill(std::begin(file.mariWeaponsOwned), std::begin(file.mariWeaponsOwned) + deer::MARI_WEAPONS, 1);
    std::fill(std::begin(file.senseiWeaponsOwned), std::begin(file.senseiWeaponsOwned) + deer::SENSEI_WEAPONS, 1);
    // Both time tables are first filled with the limit. Ids that the grid loop below skips, such
    // as 9, 19 or 90, keep TIME_LIMIT_FRAMES.
    std::fill(std::begin(file.clearTime), std::end(file.clearTime), static_cast<int32_t>(TIME_LIMIT_FRAMES));
    std::fill(std::begin(file.greatTime), std::end(file.greatTime), static_cast<int32_t>(TIME_LIMIT_FRAMES));
    for (int column = 0; column <= 8; ++column)
        for (int row = 0; row <= 8; ++row) {
            // The cell id is 10 * column + row. For column 3, row 7 this gives id 37, clear time
            // 3037 and great time 4037, so no two cells share a time.
            const int id = 10 * column + row;
            file.cellState[id] = CELL_GREAT;
            file.clearTime[id] = 3000 + id;
            file.greatTime[id] = 4000 + id;
        }
    // The hero's three slots are all filled. Mari and the sensei equip one weapon each, and -1
    // marks their other slots as empty.
    file.deerSet[0] = 0;
    file.deerSet[1] = 5;
    file.deerSet[2] = 16;
    file.mariSet[0] = 6;
    file.mariSet[1] = file.mariSet[2] = -1;
    file.senseiSet[0] = 3;
    file.senseiSet[1] = file.senseiSet[2] = -1;
    file.stars = 99;
    return file;
}

class FinishedGameTest : public FieldMapTest {
protected:
    void SetUp() override {
        FieldMapTest::SetUp();
        // Writing the save and loading it must both succeed; the ASSERT in SetUp stops the test
        // before any check runs on a player that failed to load.
        ASSERT_TRUE(writeSaveBytes("save.dat", encodeSaveFile(finishedGame())));
        ASSERT_EQ(player.load(), 0);
    }

    void drawMap() {
        // The back buffer is cleared first, so ink reads only what this draw put there.
        gfxClear();
        fieldMap.draw(player);
    }
    void reopenMap() {
        // Rebuilds fieldMap in place, so its state, cursor, scroll and timers start fresh. The
        // input is reset too, so the next case starts with no keys carried over from the last.
        std::destroy_at(&fieldMap);
        std::construct_at(&fieldMap);
        input = InputState();
    }

    // White ink of a region, min(r, b) per pixel: text on the green panel
    // reads close to the same text on black.
    static std::vector<int> ink(int x1, int y1, int x2, int y2) {
        const std::vector<uint32_t> pixels = headless::backPixels();
        std::vector<int> out;
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x) {
                // The region is half-open, [x1, x2) by [y1, y2), read row-major from a back buffer
                // 640 pixels wide.
                const Rgb c = rgb(pixels[static_cast<size_t>(y * 640 + x)]);
                out.push_back(std::min(c.r, c.b));
            }
        return out;
    }
    static bool sameInk(const std::vector<int>& a, const std::vector<int>& b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (std::abs(a[i] - b[i]) > 70) return false;
        return true;
    }
    static bool hasText(const std::vector<int>& region) {
        // A row counts as drawn when more than 10 of its pixels are brighter than 120.
        return std::count_if(region.begin(), region.end(), [](int v) { return v > 120; }) > 10;
    }
    // A menu row as the name of an unknown entry draws it.
    static std::vector<int> unknownRow(int x, int y) {
        gfxClear();
        // The reference for an unnamed entry: twelve question marks in the page's font and white,
        // read through the same box that expectEveryRowNamed reads.
        fntDrawText(x, y, "????????????", gfxGetColor(255, 255, 255), fontHandle13);
        return ink(x - 2, y - 2, x + 120, y + 16);
    }

    // Walks the open page's cursor over its `entries` entries and checks
    // every row shown on the way names its entry.
    void expectEveryRowNamed(int entries, int textX, const char* page) {
        std::vector<std::vector<int>> unknown;
        // One reference is drawn per visible row, at that row's own y, so each compared row lies
        // on the same pixels as its reference.
        for (int i = 0; i < VISIBLE_ROWS; ++i) unknown.push_back(unknownRow(textX, 60 + 18 * i));
        int shown = 0;
        for (int step = 0; step < entries; ++step) {
            drawMap();
            for (int i = 0; i < VISIBLE_ROWS; ++i) {
                // Row i shows entry menuScroll + i. With 32 skills and a scroll of 17, the last
                // row shows entry 31.
                const int entry = fieldMap.menuScroll + i;
                if (entry >= entries) break;
                const int y = 60 + 18 * i;
                const std::vector<int> row = ink(textX - 2, y - 2, textX + 120, y + 16);
                EXPECT_TRUE(hasText(row)) << page << " entry " << entry;
                // Telling a named row from an unknown one takes a real difference, because both
                // rows hold drawn text.
                EXPECT_FALSE(sameInk(row, unknown[static_cast<size_t>(i)])) << page << " entry " << entry << " is not named";
                shown = std::max(shown, entry + 1);
            }
            // Down is followed by an empty frame, so each press is a fresh one and moves one
            // entry, not a held repeat.
            frame({KEY_DOWN});
            frame();
        }
        // The highest entry drawn must be the last one, which proves that scrolling brought every
        // entry into view.
        EXPECT_EQ(shown, entries) << page;
    }
};

TEST_F(FinishedGameTest, EveryCellCanBeEnteredFromTheMap) {
    for (int column = 0; column <= 8; ++column)
        for (int row = 0; row <= 8; ++row) {
            const int id = 10 * column + row;
            EXPECT_EQ(fieldMap.canEnter(column, row, player), 1) << id;
            // The map is rebuilt for each cell, because the last cell left it in the stage-chosen
            // mode.
            reopenMap();
            cursorTo(column, row);
            frame({KEY_ATTACK});
            EXPECT_EQ(fieldMap.state, FM_ZOOM) << id;
            EXPECT_EQ(fieldMap.stageToStart, id);
            // Once FM_ZOOM_FRAMES have run, the zoom has finished and the map reports the stage as
            // chosen.
            frames(FM_ZOOM_FRAMES);
            EXPECT_EQ(fieldMap.getMode(), FM_MODE_STAGE_CHOSEN) << id;
        }
    EXPECT_EQ(sounds("error"), 0);
}

TEST_F(FinishedGameTest, TheNineByNineMapShowsEveryCellCleared) {
    // Cells are 50 pixels apart from (5, 25), so cell (8, 8) spans x 405 to 455 and y 425 to 475.
    const FieldMapLayout layout = fieldMapLayout(player);
    EXPECT_EQ(layout.cells, 9);
    EXPECT_EQ(layout.x0, 5);
    EXPECT_EQ(layout.y0, 25);
    // Each cell drawn as a finished game has it differs from the same cell
    // still hidden, and the cursor can reach the far corner.
    for (int column = 0; column <= 8; ++column)
        for (int row = 0; row <= 8; ++row) {
            const int id = 10 * column + row;
            const int x = layout.x0 + 50 * column, y = layout.y0 + 50 * row;
            drawMap();
            // Reads the inner box, 2 pixels in from each edge of the cell.
            const std::vector<int> cleared = ink(x + 2, y + 2, x + 48, y + 48);
            player.cellState[id] = CELL_HIDDEN;
            drawMap();
            EXPECT_NE(ink(x + 2, y + 2, x + 48, y + 48), cleared) << id;
            // The cell is set back to CELL_GREAT, so later cells and the cursor walk see a
            // finished map.
            player.cellState[id] = CELL_GREAT;
        }
    cursorTo(0, 0);
    // Eight right-and-down pairs from (0, 0), each followed by FM_MOVE_FRAMES to let the move end,
    // should reach (8, 8).
    for (int i = 0; i < 8; ++i) {
        frame({KEY_RIGHT});
        frames(FM_MOVE_FRAMES);
        frame({KEY_DOWN});
        frames(FM_MOVE_FRAMES);
    }
    EXPECT_EQ(player.mapColumn, 8);
    EXPECT_EQ(player.mapRow, 8);
}

TEST_F(FinishedGameTest, TheMenusNameEverySkillAndEveryWeaponOfEachCharacter) {
    cursorTo(0, 0);
    frame({KEY_MANA_WEAPON_CHANGE});
    ASSERT_EQ(fieldMap.state, FM_SKILL_PAGE);
    // Ten frames finish the page's opening, after which keys are read.
    frames(10);
    expectEveryRowNamed(SKILL_ROWS, 475, "skills");

    struct Page {
        int column, row;
        int entries;
        const char* name;
    };
    // The weapon page follows the cursor cell's character, so these three cells open the hero's,
    // Mari's and the sensei's lists.
    for (const Page& page : {Page{0, 0, deer::DEER_WEAPONS, "the deer hero's weapons"},
                             Page{5, 5, deer::MARI_WEAPONS, "Mari's weapons"},
                             Page{5, 6, deer::SENSEI_WEAPONS, "the teacher's weapons"}}) {
        reopenMap();
        cursorTo(page.column, page.row);
        frame({KEY_MANA_WEAPON_CHANGE});
        frames(10);
        // Right slides from the skill page to the weapon page. The 10 frames cover the five frames
        // out and the five frames in.
        frame({KEY_RIGHT});
        frames(10);
        ASSERT_EQ(fieldMap.state, FM_WEAPON_PAGE) << page.name;
        expectEveryRowNamed(page.entries, 500, page.name);
    }
}

}  // namespace
