/*
 * Tests the field map's entry rules, cursor moves, stage start, reveal rules and booking on the
 * FieldMapTest fixture. Each test sets cell states and the cursor by hand and drives
 * `fieldMap.update` through `frame()`, which turns the listed keys into held and pressed entries.
 * It then checks the map's state fields, the player record, the sound and flip logs of the
 * headless platform, and whether `save.dat` exists. Booking tests point `currentStage` at the
 * fixture's RewardStage, so each reward call leaves an entry in `rewards` showing the cursor
 * cell's state when it was paid.
 */
#include "fieldmap/fieldmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "fieldmap/tests/fieldmap_fixture.h"

namespace {

// ---- Entry conditions -------------------------------------------------------------

struct ConditionRow {
    // Cell id of the guarded stage, 10 * column + row, as split again in the tests below.
    int id;
    // The first cell that must be passed; `great1` demands a great clear of it rather than any
    // clear.
    int need1;
    bool great1;
    int need2;  // -1: none
    bool great2;
    std::vector<std::string> lines;  // the refusal text; none for 55
};

// The 28 stages that wait for others.
const ConditionRow CONDITIONS[] = {
    {5, 33, true, 22, false, {"魔術師ゴロゾ①クリア　かつ", "セントラル町でグレートをとらないと", "入れない！"}},
    {7, 61, false, -1, false, {"ウペペ族のアジト④をクリアしないと入れない！"}},
    {16, 15, false, -1, false, {"タワー君のお願い①をクリアしないと入れない！"}},
    {25, 32, false, 61, false, {"戦士ネトロ①", "ウペペ族のアジト④", "をクリアしないと入れない！"}},
    {36, 88, false, -1, false, {"鬼神", "をクリアしないと入れない！"}},
    {37, 27, false, -1, false, {"地獄の穴①", "をクリアしないと入れない！"}},
    {45, 23, false, -1, false, {"プルチン①をクリアしないと入れない！"}},
    {47, 46, false, -1, false, {"マトス城をクリアしないと入れない！"}},
    {50, 53, false, -1, false, {"マリ①をクリアしないと入れない！"}},
    {51, 50, true, -1, false, {"ニンゲンムラでグレートをとらないと入れない！"}},
    {52, 51, false, -1, false, {"ウペペ族のアジト①をクリアしないと入れない！"}},
    {55, 56, false, -1, false, {}},
    {56, 57, false, -1, false, {"城下町マロをクリアしないと入れない！"}},
    {57, 47, false, -1, false, {"村喰いのマトスをクリアしないと入れない！"}},
    {61, 62, false, -1, false, {"ウペペ族のアジト③をクリアしないと入れない！"}},
    {62, 52, false, -1, false, {"ウペペ族のアジト②をクリアしないと入れない！"}},
    {64, 77, false, -1, false, {"終結", "をクリアしないと入れない！"}},
    {65, 55, false, -1, false, {"残影のシラムをクリアしないと入れない！"}},
    {66, 76, false, -1, false, {"ゴロゾ③", "をクリアしないと入れない！"}},
    {67, 66, false, -1, false, {"突入！ニンゲン城", "をクリアしないと入れない！"}},
    {70, 7, false, -1, false, {"マリ②をクリアしないと入れない！"}},
    {71, 70, true, -1, false, {"辺境の村でグレートを取らないと入れない！"}},
    {72, 71, false, -1, false, {"潜入！盗賊団のアジト①", "をクリアしないと入れない！"}},
    {74, 45, false, -1, false, {"プルチン②", "をクリアしないと入れない！"}},
    {75, 65, false, -1, false, {"戦場を鎮圧せよ", "をクリアしないと入れない！"}},
    {76, 75, false, -1, false, {"戦士ネトロ③", "をクリアしないと入れない！"}},
    {77, 67, false, -1, false, {"マリ③", "をクリアしないと入れない！"}},
    {88, 78, false, -1, false, {"神の座", "をクリアしないと入れない！"}},
};

// Every cell is first set great, so only the prerequisite under test can fail. It then takes each
// of the five states in turn. For row 51 (needs 50 great), CELL_CLEARED fails; for row 7 (needs
// 61), CELL_CLEARED passes. CELL_REVEALING and lower never pass.
TEST_F(FieldMapTest, EachConditionPassesOnlyWithItsPrerequisitesClearedOrGreat) {
    for (const ConditionRow& row : CONDITIONS) {
        const int column = row.id / 10, r = row.id % 10;
        for (int state : {CELL_HIDDEN, CELL_OPEN, CELL_CLEARED, CELL_REVEALING, CELL_GREAT}) {
            // Refilled on every state so that the other prerequisite of a two-cell row is met and
            // a value left by the last pass cannot leak in.
            std::fill(std::begin(player.cellState), std::end(player.cellState), CELL_GREAT);
            setCell(row.need1, state);
            const bool passes = state == CELL_GREAT || (state == CELL_CLEARED && !row.great1);
            EXPECT_EQ(fieldMap.canEnter(column, r, player), passes ? 1 : 0) << row.id << " with " << row.need1
                                                                             << " at " << state;
            if (row.need2 >= 0) {
                std::fill(std::begin(player.cellState), std::end(player.cellState), CELL_GREAT);
                setCell(row.need2, state);
                const bool passes2 = state == CELL_GREAT || (state == CELL_CLEARED && !row.great2);
                EXPECT_EQ(fieldMap.canEnter(column, r, player), passes2 ? 1 : 0)
                    << row.id << " with " << row.need2 << " at " << state;
            }
        }
        // The stage itself and every other cell play no part.
        std::fill(std::begin(player.cellState), std::end(player.cellState), CELL_HIDDEN);
        // With every other cell hidden, the guarded cell included, the prerequisites alone decide
        // the answer.
        setCell(row.need1, CELL_GREAT);
        if (row.need2 >= 0) setCell(row.need2, CELL_GREAT);
        EXPECT_EQ(fieldMap.canEnter(column, r, player), 1) << row.id;
    }
}

// For each row the guarded cell is the only open cell and the cursor sits on it, so Attack always
// reaches the refusal.
TEST_F(FieldMapTest, ARefusedCellPlaysTheErrorSoundAndShowsItsTextModally) {
    for (const ConditionRow& row : CONDITIONS) {
        std::fill(std::begin(player.cellState), std::end(player.cellState), CELL_HIDDEN);
        setCell(row.id, CELL_OPEN);
        cursorTo(row.id / 10, row.id % 10);
        // Cleared per row so that a page left by the previous row cannot satisfy the checks below.
        fieldMap.refusalBox.pageCount = 0;
        // The box draws and flips its own frames, so the flip count shows whether it ran and
        // whether it lived past the scripted Down at flip +10.
        const int flips = headless::flipCount();
        const int errors = sounds("error");
        // The box opens in 5 frames and closes on a Down press.
        headless::setInputScript({{flips + 10, PAD_DOWN}, {flips + 11, 0}});
        frame({KEY_ATTACK});
        frame();
        EXPECT_EQ(sounds("error"), errors + 1) << row.id;
        EXPECT_EQ(fieldMap.state, FM_CURSOR) << row.id;
        EXPECT_EQ(fieldMap.panelTitle, "?????") << row.id;
        // Row 55 has no text: the refusal is the sound alone, no frame is flipped and no page is
        // filled.
        if (row.lines.empty()) {
            EXPECT_EQ(headless::flipCount(), flips) << row.id;
            EXPECT_EQ(fieldMap.refusalBox.pageCount, 0) << row.id;
            continue;
        }
        EXPECT_GT(headless::flipCount(), flips + 10) << row.id;
        ASSERT_EQ(fieldMap.refusalBox.pageCount, 1) << row.id;
        // The box page holds four lines; lines past the row's text are expected empty.
        for (int k = 0; k < 4; ++k) {
            const std::string want = k < static_cast<int>(row.lines.size()) ? row.lines[static_cast<size_t>(k)] : "";
            EXPECT_EQ(fieldMap.refusalBox.pages[0][k], want) << row.id << " line " << k;
        }
    }
}

// Every cell of columns 0 to 8 and rows 0 to 8 that has no row in the table enters even with the
// fixture's untouched player.
TEST_F(FieldMapTest, StagesOutsideTheTableAlwaysEnter) {
    std::set<int> listed;
    for (const ConditionRow& row : CONDITIONS) listed.insert(row.id);
    for (int column = 0; column <= 8; ++column)
        for (int row = 0; row <= 8; ++row)
            if (!listed.count(10 * column + row)) {
                EXPECT_EQ(fieldMap.canEnter(column, row, player), 1) << column << row;
            }
    // Cell 99 also reports enterable; its refusal further down comes from the missing stage, not
    // from this check.
    EXPECT_EQ(fieldMap.canEnter(9, 9, player), 1);
}

// ---- Cursor -------------------------------------------------------------------------

TEST_F(FieldMapTest, TheCursorMovesOnPressesOntoRevealedCellsOnly) {
    setCell(0, CELL_OPEN);
    setCell(10, CELL_REVEALING);
    setCell(11, CELL_CLEARED);
    setCell(1, CELL_HIDDEN);
    cursorTo(0, 0);

    // Row 0 has nothing above: only the facing turns, to 1 for up.
    frame({KEY_UP});  // off the grid
    EXPECT_EQ(fieldMap.cursorDirection, 1);
    // A release frame between tries, because only presses move the cursor.
    frame();
    frame({KEY_DOWN});  // (0, 1) is hidden: the direction turns, nothing else
    EXPECT_EQ(fieldMap.cursorDirection, 3);
    EXPECT_EQ(fieldMap.moveTimer, 0);
    EXPECT_EQ(sounds("shika00"), 0);
    EXPECT_EQ(player.mapRow, 0);
    frame();

    frame({KEY_RIGHT});  // onto a cell in state 3
    EXPECT_EQ(player.mapColumn, 1);
    EXPECT_EQ(fieldMap.cursorDirection, 2);
    EXPECT_EQ(fieldMap.moveTimer, FM_MOVE_FRAMES - 1);  // counted down in the same update
    EXPECT_EQ(sounds("shika00"), 1);

    // Held: no repeat, however long.
    frames(30, {KEY_RIGHT});
    EXPECT_EQ(player.mapColumn, 1);
}

// After a move the timer holds FM_MOVE_FRAMES - 1 and drops by one per update. Eight further
// updates leave it at 1, so FM_MOVE_FRAMES is 10. The tenth update brings it to 0 and only then is
// a press taken.
TEST_F(FieldMapTest, ASecondPressWithinTenFramesOfAMoveIsIgnored) {
    setCell(0, CELL_OPEN);
    setCell(1, CELL_OPEN);
    setCell(2, CELL_OPEN);
    cursorTo(0, 0);
    frame({KEY_DOWN});
    ASSERT_EQ(player.mapRow, 1);
    for (int i = 0; i < 4; ++i) {
        frame();
        frame({KEY_DOWN});  // the timer still runs: ignored
    }
    EXPECT_EQ(player.mapRow, 1);
    EXPECT_EQ(fieldMap.moveTimer, 1);
    frame();
    EXPECT_EQ(fieldMap.moveTimer, 0);
    frame({KEY_DOWN});
    EXPECT_EQ(player.mapRow, 2);
}

// With progressFlags[0] clear, the update starts the zoom to the opening itself, whatever is
// pressed, and writes no save.
TEST_F(FieldMapTest, TheOpeningStartsByItselfOnANewGame) {
    player.progressFlags[0] = 0;
    frame({KEY_ATTACK});
    EXPECT_EQ(fieldMap.state, FM_ZOOM);
    EXPECT_EQ(fieldMap.stageToStart, FM_OPENING_STAGE);
    EXPECT_EQ(fieldMap.blinkCounter, 0);
    EXPECT_EQ(sounds("stageenter"), 1);
    EXPECT_FALSE(std::filesystem::exists("save.dat"));
    // Thirty updates finish the zoom and hand the opening over with the deer as the character.
    frames(30);
    EXPECT_EQ(fieldMap.getMode(), FM_MODE_STAGE_CHOSEN);
    EXPECT_EQ(player.getCharacter(), CHARACTER_DEER);

    // The opening returns: the flag is set, nothing else happens.
    fieldMap.setMode(FM_MODE_MAP);
    // A return from the opening, staged by hand: the map mode and after-clear state as the main
    // loop would leave them.
    fieldMap.setState(FM_AFTER_CLEAR);
    // Booking needs a current stage; the empty reward log then shows the opening was not booked.
    currentStage = &stage;
    frame();
    EXPECT_EQ(player.progressFlags[0], 1);
    EXPECT_EQ(fieldMap.state, FM_CURSOR);
    EXPECT_EQ(player.cellState[0], CELL_OPEN);
    EXPECT_TRUE(rewards.empty());
    EXPECT_FALSE(std::filesystem::exists("save.dat"));
}

// Cell 56 waits only for 57 in the table, so a clear of 57 opens it.
TEST_F(FieldMapTest, AttackOnAnEnterableCellZoomsSavesAndHandsTheStageOver) {
    setCell(56, CELL_OPEN);
    setCell(57, CELL_CLEARED);  // 56 waits for 57
    cursorTo(5, 6);
    frame({KEY_ATTACK});
    EXPECT_EQ(fieldMap.state, FM_ZOOM);
    EXPECT_EQ(fieldMap.stageToStart, 56);
    EXPECT_EQ(sounds("stageenter"), 1);
    EXPECT_TRUE(std::filesystem::exists("save.dat"));  // autosave before the zoom
    EXPECT_EQ(gfxImageIsValid(fieldMap.zoomCapture), 1);
    // The zoom spans thirty updates: the Attack frame and 29 more stay in map mode. The thirtieth
    // switches the mode, resets the timer and releases the captured image.
    frames(29);
    EXPECT_EQ(fieldMap.getMode(), FM_MODE_MAP);
    frame();
    EXPECT_EQ(fieldMap.getMode(), FM_MODE_STAGE_CHOSEN);
    EXPECT_EQ(fieldMap.state, FM_ZOOM);
    EXPECT_EQ(fieldMap.stateTimer, 0);
    EXPECT_EQ(gfxImageIsValid(fieldMap.zoomCapture), 0);
    EXPECT_EQ(player.getCharacter(), CHARACTER_SENSEI);  // 56 is the teacher's
}

TEST_F(FieldMapTest, TheCellsCharacterWalksTheMapAndPlaysTheStageWithTheirOwnSet) {
    // Each character has a different first equipped slot, so the slot chosen
    // at the stage start tells whose set was read.
    struct Case {
        // The cursor cell, the character expected to play it, the map walking frames expected and
        // the slot expected to be selected.
        int column, row;
        int character;
        const int* frames;
        int slot;
    };
    const Case cases[] = {
        {0, 0, CHARACTER_DEER, imgMapchara, 0},    {4, 4, CHARACTER_DEER, imgMapchara, 0},
        {5, 5, CHARACTER_MARI, imgMarimapchara, 1}, {8, 0, CHARACTER_MARI, imgMarimapchara, 1},
        {8, 8, CHARACTER_MARI, imgMarimapchara, 1}, {5, 6, CHARACTER_SENSEI, imgSenseimapchara, -1},
        {0, 8, CHARACTER_SENSEI, imgSenseimapchara, -1}, {7, 8, CHARACTER_SENSEI, imgSenseimapchara, -1},
    };
    // The three frame tables must differ in their first entry, or the pointer check could not tell
    // the characters apart.
    ASSERT_NE(imgMapchara[0], imgMarimapchara[0]);
    ASSERT_NE(imgMarimapchara[0], imgSenseimapchara[0]);
    for (const Case& c : cases) {
        SCOPED_TRACE(10 * c.column + c.row);
        // A fresh record per case, so the character and slot chosen for the last case cannot carry
        // over.
        player = deer();
        player.progressFlags[0] = 1;
        // The deer set uses slot 0 and Mari's set slot 1; the teacher's set stays empty, so -1
        // marks his case.
        player.deerSet[0] = 4;
        player.mariSet[1] = 2;  // the teacher's set stays empty
        cursorTo(c.column, c.row);
        frame();
        EXPECT_EQ(fieldMap.mapCharaFrames, c.frames);
        // The zoom's last frame starts the stage for the cell's character.
        fieldMap.state = FM_ZOOM;
        fieldMap.stateTimer = 29;
        frame();
        EXPECT_EQ(player.getCharacter(), c.character);
        EXPECT_EQ(player.getSelectedSlot(), c.slot);
        // Back to the cursor in map mode, so the next case starts from the map.
        fieldMap.state = FM_CURSOR;
        fieldMap.setMode(FM_MODE_MAP);
    }
}

// Escape held on the headless pad asks the platform to quit, yet the same update still moves the
// cursor down onto the open cell.
TEST_F(FieldMapTest, EscapeAsksForTheEndAndTheFrameRunsOn) {
    setCell(0, CELL_OPEN);
    setCell(1, CELL_OPEN);
    cursorTo(0, 0);
    headless::setPad(0, true);
    frame({KEY_DOWN});
    EXPECT_EQ(sysQuitRequested(), 1);
    EXPECT_EQ(player.mapRow, 1);
}

// With autosave off the zoom still begins, but no save file is written.
TEST_F(FieldMapTest, AutosaveOffWritesNothing) {
    settings.autoSave = 0;
    setCell(0, CELL_OPEN);
    cursorTo(0, 0);
    frame({KEY_ATTACK});
    EXPECT_EQ(fieldMap.state, FM_ZOOM);
    EXPECT_FALSE(std::filesystem::exists("save.dat"));
}

TEST_F(FieldMapTest, AttackWhereNoStageIsOnlyPlaysTheErrorSound) {
    cursorTo(9, 9);  // id 99 has no stage: an empty title
    const int flips = headless::flipCount();
    frame({KEY_ATTACK});
    EXPECT_TRUE(fieldMap.panelTitle.empty());
    EXPECT_EQ(sounds("error"), 1);
    EXPECT_EQ(fieldMap.state, FM_CURSOR);
    // No flips: no modal box is drawn for a cell without a stage.
    EXPECT_EQ(headless::flipCount(), flips);
    EXPECT_FALSE(std::filesystem::exists("save.dat"));
}

// ---- Reveal rules -------------------------------------------------------------------

struct RevealCase {
    // The cursor cell whose clear is booked.
    int column, row;
    std::vector<int> revealed;  // cell ids set to 3, in any order
};

// Collects ids in ascending order, which is why each expected list is sorted before the compare.
std::vector<int> revealingCells(const deer& player) {
    std::vector<int> ids;
    for (int id = 0; id < deer::STAGE_ENTRIES; ++id)
        if (player.cellState[id] == CELL_REVEALING) ids.push_back(id);
    return ids;
}

// Each case hides every cell, opens only the cleared one and sets the timer to FM_BOOKING_DELAY,
// so a single update books it. A cell's neighbours are id ± 1 (row) and id ± 10 (column): (3, 3)
// gives 23, 32, 34 and 43 where no wall applies.
TEST_F(FieldMapTest, ABookingRevealsTheHiddenNeighboursByTheRules) {
    const RevealCase cases[] = {
        {0, 0, {1, 10}},
        {3, 3, {23, 32, 34, 43}},
        {5, 4, {44, 53, 64}},       // no way down
        {6, 4, {54, 63, 74}},       // no way down
        {6, 5, {55, 64, 75}},       // no way down
        {7, 4, {64, 73}},           // no way down, nor right from column 7
        {7, 6, {66, 75}},
        {4, 5, {35, 44, 46}},       // no way right
        {4, 6, {36, 45, 47}},
        {5, 6, {46, 55, 57}},       // no way right
        {5, 7, {47, 56}},           // neither down from row 7 nor right
        {3, 7, {27, 36, 47}},       // row 7: no way down
        {7, 7, {67, 76, 80, 8}},    // the ninth column and row open
        {8, 7, {77, 86, 88}},       // the one way down from row 7
        {8, 8, {78, 87}},
        {2, 8, {18, 27, 38}},       // row 8: nothing below
        {8, 3, {73, 82, 84}},       // column 8: nothing right
    };
    for (const RevealCase& c : cases) {
        std::fill(std::begin(player.cellState), std::end(player.cellState), CELL_HIDDEN);
        const int id = 10 * c.column + c.row;
        setCell(id, CELL_OPEN);
        cursorTo(c.column, c.row);
        currentStage = &stage;
        fieldMap.setState(FM_AFTER_CLEAR);
        fieldMap.stateTimer = FM_BOOKING_DELAY;
        frame();
        std::vector<int> expected = c.revealed;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(revealingCells(player), expected) << c.column << c.row;
        EXPECT_EQ(fieldMap.state, FM_REVEAL) << c.column << c.row;
    }
}

// The four neighbours of 33 are open or great, so nothing turns revealing; the map goes straight
// back to the cursor and saves on the booking frame.
TEST_F(FieldMapTest, OnlyHiddenNeighboursAreRevealedAndNothingToRevealSavesAtOnce) {
    setCell(33, CELL_OPEN);
    for (int id : {23, 32, 43}) setCell(id, CELL_OPEN);
    setCell(34, CELL_GREAT);
    cursorTo(3, 3);
    currentStage = &stage;
    fieldMap.setState(FM_AFTER_CLEAR);
    fieldMap.stateTimer = FM_BOOKING_DELAY;
    frame();
    EXPECT_TRUE(revealingCells(player).empty());
    EXPECT_EQ(fieldMap.state, FM_CURSOR);
    EXPECT_TRUE(std::filesystem::exists("save.dat"));
}

// The booking frame starts the reveal; 49 more updates keep it running and the 50th opens the
// revealing cells and writes the save.
TEST_F(FieldMapTest, TheRevealAnimationRunsFiftyFramesThenOpensTheCellsAndSaves) {
    setCell(77, CELL_OPEN);
    cursorTo(7, 7);
    currentStage = &stage;
    fieldMap.setState(FM_AFTER_CLEAR);
    fieldMap.stateTimer = FM_BOOKING_DELAY;
    frame();
    ASSERT_EQ(fieldMap.state, FM_REVEAL);
    // Sounds played before this mark, such as those of the booking, are not counted.
    const size_t mark = headless::soundLog().size();
    frames(49);
    EXPECT_EQ(fieldMap.state, FM_REVEAL);
    EXPECT_EQ(soundsPlayedSince(mark, "stageopen"), 2);  // on frames 0 and 20
    EXPECT_FALSE(std::filesystem::exists("save.dat"));
    frame();
    EXPECT_EQ(fieldMap.state, FM_CURSOR);
    for (int id : {67, 76, 80, 8}) EXPECT_EQ(player.cellState[id], CELL_OPEN) << id;
    EXPECT_TRUE(std::filesystem::exists("save.dat"));
}

// The walls bar only the reveal of a clear: the reveal step opens a revealing
// neighbour behind one too (here one a save kept from an earlier reveal).
TEST_F(FieldMapTest, TheRevealStepOpensRevealingNeighboursBehindAWallToo) {
    setCell(54, CELL_OPEN);
    setCell(55, CELL_REVEALING);  // below (5, 4), across a wall
    cursorTo(5, 4);
    currentStage = &stage;
    fieldMap.setState(FM_AFTER_CLEAR);
    fieldMap.stateTimer = FM_BOOKING_DELAY;
    frame();
    ASSERT_EQ(fieldMap.state, FM_REVEAL);
    // After the full reveal, 55 is open as well, though it is not among the cells a clear of (5,
    // 4) reveals.
    frames(FM_REVEAL_FRAMES);
    EXPECT_EQ(fieldMap.state, FM_CURSOR);
    for (int id : {44, 53, 55, 64}) EXPECT_EQ(player.cellState[id], CELL_OPEN) << id;
}

// ---- Booking ---------------------------------------------------------------------------

class BookingTest : public FieldMapTest {
protected:
    // Both times start at 215999, so any booked time replaces them. Cells 1 and 10 are open
    // already, so a clear of cell 0 reveals nothing.
    void SetUp() override {
        FieldMapTest::SetUp();
        std::fill(std::begin(player.clearTime), std::end(player.clearTime), 215999);
        std::fill(std::begin(player.greatTime), std::end(player.greatTime), 215999);
        for (int id : {0, 1, 10}) setCell(id, CELL_OPEN);
        cursorTo(0, 0);
        // Without a current stage nothing is booked, as the last test shows.
        currentStage = &stage;
    }
    // A return from the stage with this time, booked after the 50-frame wipe.
    void book(int elapsed, int great) {
        stage.elapsedFrames = elapsed;
        stage.greatAchieved = great;
        fieldMap.setState(FM_AFTER_CLEAR);
        // FM_BOOKING_DELAY updates still leave the after-clear state; the update after them books.
        frames(FM_BOOKING_DELAY);
        ASSERT_EQ(fieldMap.state, FM_AFTER_CLEAR);
        frame();
    }
};

// RewardStage records the cursor cell's state at each call, so "clear:2" then "great:4" show the
// cell set cleared before the clear reward and great before the great reward.
TEST_F(BookingTest, AFirstGreatClearBooksBothTimesAndPaysClearThenGreat) {
    book(1000, 1);
    EXPECT_EQ(player.clearTime[0], 1000);
    EXPECT_EQ(player.greatTime[0], 1000);
    EXPECT_EQ(player.cellState[0], CELL_GREAT);
    EXPECT_EQ(rewards, (std::vector<std::string>{"clear:2", "great:4"}));
    EXPECT_EQ(fieldMap.state, FM_CURSOR);  // both neighbours were open already
    EXPECT_TRUE(std::filesystem::exists("save.dat"));
}

// Traced: 1000 plain sets the clear time and pays clear. 1200 and 1000 change nothing. 900 great
// lowers both times and pays great.
TEST_F(BookingTest, OnlySmallerTimesReplaceAndEachRewardIsPaidOnce) {
    book(1000, 0);
    EXPECT_EQ(rewards, (std::vector<std::string>{"clear:2"}));
    EXPECT_EQ(player.clearTime[0], 1000);
    EXPECT_EQ(player.greatTime[0], 215999);

    book(1200, 0);  // slower: kept
    book(1000, 0);  // equal: kept, nothing paid
    EXPECT_EQ(player.clearTime[0], 1000);
    EXPECT_EQ(rewards.size(), 1u);

    book(900, 1);
    EXPECT_EQ(player.clearTime[0], 900);
    EXPECT_EQ(player.greatTime[0], 900);
    EXPECT_EQ(rewards, (std::vector<std::string>{"clear:2", "great:4"}));

    book(800, 0);  // a plain clear keeps the great state and pays nothing
    book(950, 1);
    EXPECT_EQ(player.cellState[0], CELL_GREAT);
    // The plain 800 lowered only the clear time, and 950 is not under 900, so the great time
    // stays.
    EXPECT_EQ(player.clearTime[0], 800);
    EXPECT_EQ(player.greatTime[0], 900);
    EXPECT_EQ(rewards.size(), 2u);
}

// Cell 51 waits for a great on 50; a revealing 50 fails it, as any non-great state would.
TEST_F(BookingTest, ARevealingCellCountsAsNotCleared) {
    setCell(50, CELL_GREAT);
    EXPECT_EQ(fieldMap.canEnter(5, 1, player), 1);
    setCell(50, CELL_REVEALING);
    EXPECT_EQ(fieldMap.canEnter(5, 1, player), 0);
    setCell(77, CELL_REVEALING);
    // The layout's cell count grows from 8 to 9 only once 77 is cleared; a revealing 77 does not
    // count.
    EXPECT_EQ(fieldMapLayout(player).cells, 8);
    setCell(77, CELL_CLEARED);
    EXPECT_EQ(fieldMapLayout(player).cells, 9);
}

// With no current stage the booking frame only returns to the cursor: state and times are left as
// they were.
TEST_F(BookingTest, WithoutACurrentStageNothingIsBooked) {
    currentStage = nullptr;
    book(100, 1);
    EXPECT_EQ(player.cellState[0], CELL_OPEN);
    EXPECT_EQ(player.clearTime[0], 215999);
    EXPECT_EQ(fieldMap.state, FM_CURSOR);
}

}  // namespace
