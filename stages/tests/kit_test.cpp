// The stage-class kit: map grids, build values, placements with follow-ups,
// talks parked and listed, and the script steps, on the rig's test stages.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/cp932.h"
#include "stage/stage_factory.h"
#include "stage/stage_info.h"
#include "stage/tests/stage_play.h"
#include "stages/kit.h"

namespace {

// ---- Tile maps -------------------------------------------------------------------

TEST(KitMap, RefusesGridsThatAreNotTheMapOfTheGivenSize) {
    // Each grid is read in 50-pixel cells, as the cellAt checks below show: GOOD's '3' at column
    // 2, row 1 is found at (100, 50), and '.' reads back as kind 0.
    constexpr const char* GOOD[] = {"...", "..3", "333"};
    constexpr const char* RAGGED[] = {"...", "..", "333"};
    constexpr const char* SHORT[] = {"...", "333"};
    constexpr const char* STRAY[] = {"...", "..x", "333"};
    // One grid with the pixel size and loader it is checked against, and whether both gridFits and
    // fillTileMap must accept it.
    struct Case {
        const char* name;
        std::span<const char* const> rows;
        int width, height;
        kit::Loader loader;
        bool fits;
    };
    // The size sets the cell count by rounding up. 101 px needs ceil(101/50) = 3 cells and fits
    // GOOD, while 200 px needs 4 columns and 151 px needs 4 rows, one more than the grid has. A
    // zero width is refused outright.
    const Case cases[] = {
        {"exact", GOOD, 150, 150, kit::LOAD20, true},
        {"size rounded up to whole cells", GOOD, 101, 101, kit::LOAD20, true},
        {"ragged row", RAGGED, 150, 150, kit::LOAD20, false},
        {"a row missing", SHORT, 150, 150, kit::LOAD20, false},
        {"one column too few for the width", GOOD, 200, 150, kit::LOAD20, false},
        {"one row too few for the height", GOOD, 150, 151, kit::LOAD20, false},
        {"stray character", STRAY, 150, 150, kit::LOAD20, false},
        {"no size", GOOD, 0, 150, kit::LOAD20, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(kit::gridFits(c.rows, c.width, c.height, c.loader), c.fits);
        TileMap map;
        map.cells[0] = 7;  // a refused grid leaves the map as it was
        // fillTileMap must report the same verdict as gridFits, case by case, and write the map
        // only when it accepts.
        EXPECT_EQ(kit::fillTileMap(map, c.width, c.height, c.loader, c.rows), c.fits);
        // On success the width is stored as given, not rounded to whole cells, and (0, 100) falls
        // in row 2, whose cells are all '3'.
        if (c.fits) {
            EXPECT_EQ(map.widthPx, c.width);
            EXPECT_EQ(map.cellAt(100, 50), 3);
            EXPECT_EQ(map.cellAt(0, 100), 3);
            EXPECT_EQ(map.cellAt(0, 0), 0);
        } else {
            // A fresh TileMap starts at width 0, so a refusal must leave both that and the marker
            // in cell 0 untouched.
            EXPECT_EQ(map.widthPx, 0);
            EXPECT_EQ(map.cells[0], 7);
        }
    }
}

// 21 rows: more than a load20 column holds, fine for load40.
std::vector<const char*> tallGrid(int rows) {
    // Every row is ".." (two empty cells) except the last, "12", so only the deepest row holds
    // kinds 1 and 2.
    std::vector<const char*> grid(static_cast<size_t>(rows), "..");
    grid.back() = "12";
    return grid;
}

TEST(KitMap, Load40TakesRowsBeyondTwenty) {
    // 21 rows at 50 px give 1050 px. LOAD20 refuses the grid and LOAD40 takes it, with row 20
    // starting at y 1000 and row 19 above it empty.
    const std::vector<const char*> grid = tallGrid(21);
    EXPECT_FALSE(kit::gridFits(grid, 100, 1050, kit::LOAD20));
    TileMap map;
    ASSERT_TRUE(kit::fillTileMap(map, 100, 1050, kit::LOAD40, grid));
    EXPECT_EQ(map.cellAt(0, 1000), 1);
    EXPECT_EQ(map.cellAt(50, 1000), 2);
    EXPECT_EQ(map.cellAt(50, 950), 0);
}

TEST(KitMap, Load60TableHoldsSixtyEntriesPerColumnTheRowsBelowTheGridZero) {
    const std::vector<const char*> grid = tallGrid(40);
    // The table is laid out column after column, 60 entries each. Two columns give 120, and column
    // c's row r sits at c * 60 + r, so row 39 holds 1 at index 39 and 2 at index 99.
    const std::vector<int> table = kit::cellTable(grid, 100, 2000, kit::LOAD60);
    ASSERT_EQ(table.size(), 120u);
    for (int column = 0; column < 2; ++column) {
        EXPECT_EQ(table[static_cast<size_t>(column * 60 + 39)], column + 1);
        for (int row = 40; row < 60; ++row) EXPECT_EQ(table[static_cast<size_t>(column * 60 + row)], 0) << row;
    }
    TileMap map;
    ASSERT_TRUE(kit::fillTileMap(map, 100, 2000, kit::LOAD60, grid));
    // y 1950 falls in row 39, the last grid row, so the filled map must agree with the table.
    EXPECT_EQ(map.cellAt(50, 1950), 2);
}

TEST(KitMap, SetCellWritesInsideTheMapOnly) {
    constexpr const char* GRID[] = {"...", "333"};
    TileMap map;
    ASSERT_TRUE(kit::fillTileMap(map, 150, 100, kit::LOAD20, GRID));
    // setCell takes a column and a row, not pixels: column 2, row 0 reads back at x 100.
    EXPECT_TRUE(map.setCell(2, 0, 4));
    EXPECT_EQ(map.cellAt(100, 0), 4);
    EXPECT_TRUE(map.setCell(0, 1, 0));
    EXPECT_EQ(map.cellAt(0, 50), 0);
    // Negative indexes, indexes one past the 3-by-2 grid, and indexes far past it must all be
    // refused.
    const int outside[][2] = {{-1, 0}, {3, 0}, {0, 2}, {0, -1}, {60, 0}, {0, 60}};
    for (const auto& at : outside) {
        EXPECT_FALSE(map.setCell(at[0], at[1], 9)) << at[0] << "," << at[1];
    }
    // The scan over every cell confirms that no refused write landed anywhere.
    for (int kind : map.cells) EXPECT_NE(kind, 9);
}

// ---- On a stage ------------------------------------------------------------------

class Kit : public StagePlayTest {
protected:
    using Rig = TestStage<ProbeEnemy, 4, ProbeEnemy, 4>;
};

TEST_F(Kit, BuildValuesAreWrittenAndTheListPointsAtTheNamedPool) {
    Rig stage(0);
    // Each door brace's first, third and fifth values land in x, arriveX and destId. The checks
    // expect the written door to be active with trigger GATE_DOOR, and applyBuild to list
    // unitCount entries from listPool in order.
    kit::applyBuild(stage, {.bgm = 5, .background = 7, .startX = 30, .startY = 420,
                            .doors = {{100, 300, 0, 420, 137}, {900, 300, 50, 420, 3}},
                            .unitCount = 3, .listPool = stage.poolB});
    EXPECT_EQ(stage.bgmNumber, 5);
    EXPECT_EQ(stage.backgroundNumber, 7);
    EXPECT_EQ(stage.startX, 30);
    EXPECT_EQ(stage.startY, 420);
    ASSERT_EQ(stage.gateCount, 2);
    EXPECT_EQ(stage.gates[1].x, 900);
    EXPECT_EQ(stage.gates[1].arriveX, 50);
    EXPECT_EQ(stage.gates[1].destId, 3);
    EXPECT_EQ(stage.gates[1].active, 1);
    EXPECT_EQ(stage.gates[1].trigger, GATE_DOOR);
    // listLength follows unitCount, and entry i points at poolB[i], the pool named in the build,
    // not at poolA.
    ASSERT_EQ(stage.listLength(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(stage.enemies[static_cast<size_t>(i)], &stage.poolB[static_cast<size_t>(i)]);
}

TEST_F(Kit, FollowUpRunsOnThePlacedElementAndIsSkippedWhenNothingWasPlaced) {
    // Rig(2) leaves room for two placements in the list, so the third returns -1 whichever pool it
    // draws from.
    Rig stage(2);
    // place returns the list index it used. The fourth value is the facing, 0 here, and the
    // follow-up runs on the member just placed.
    EXPECT_EQ(kit::place(stage, {stage.poolA, 100, 200, 0, kit::thenAi(3, 4)}), 0);
    EXPECT_EQ(kit::place(stage, {stage.poolA, 300, 200, 1, kit::thenLife(77, 9)}), 1);
    ProbeEnemy& a = stage.poolA[0];
    ProbeEnemy& b = stage.poolA[1];
    EXPECT_EQ(a.aiA, 3);
    EXPECT_EQ(a.aiB, 4);
    EXPECT_EQ(a.facing, 0);
    EXPECT_EQ(b.hp, 77);
    EXPECT_EQ(b.maxHp, 77);
    EXPECT_EQ(b.power, 9);
    // The list is full: -1, and nobody gets the follow-ups.
    EXPECT_EQ(kit::place(stage, {stage.poolA, 500, 200, 1, kit::thenBlink(30)}), -1);
    EXPECT_EQ(kit::place(stage, {stage.poolB, 500, 200, 1, kit::thenAi(9, 9)}), -1);
    // spawnCount counts only the placements that took a list entry.
    EXPECT_EQ(stage.spawnCount, 2);
    for (const ProbeEnemy* e : {&a, &b, &stage.poolA[2], &stage.poolB[0]}) {
        EXPECT_EQ(e->blinkTimer, 0);
        EXPECT_NE(e->aiA, 9);
    }
    // A freed entry takes the next row; its follow-up applies again.
    a.alive = 0;
    // With entry 0 freed by alive = 0, the placement reuses index 0, and the follow-up lands on
    // poolB[0], the member now placed.
    EXPECT_EQ(kit::place(stage, {stage.poolB, 500, 200, 1, kit::thenBlink(30)}), 0);
    EXPECT_EQ(stage.poolB[0].blinkTimer, 30);
}

TEST_F(Kit, WaveIsDueOnItsSpawnCountByKillsOrItsFrame) {
    struct Case { int spawns, kills, frameNow; bool due; };
    // The wave waits at spawnCount 3 for 3 kills, or frame 500.
    const Case cases[] = {
        {3, 3, 0, true},   {3, 2, 0, false}, {3, 4, 0, false}, {3, 2, 500, true},
        {3, 2, 499, false}, {2, 3, 500, false}, {4, 3, 500, false},
    };
    // The kill count must equal 3 exactly (4 is not due), and the spawn count must be 3 even once
    // the frame has come. Frame 500 is due, 499 is not.
    Rig stage(4);
    for (const Case& c : cases) {
        stage.spawnCount = c.spawns;
        stage.killCount = c.kills;
        frameCounter = c.frameNow;
        EXPECT_EQ(kit::waveDue(stage, 3, 3, 500), c.due) << c.spawns << " " << c.kills << " " << c.frameNow;
        // Without a frame argument, only the kill rule can make the wave due.
        EXPECT_EQ(kit::waveDue(stage, 3, 3), c.due && c.kills == 3) << "kills only";
    }
    // frameCounter is shared with later tests, so it is put back to 0.
    frameCounter = 0;
}

TEST_F(Kit, TalkTableFillsTheBoxPageByPage) {
    // Three pages, each with one face and one side; empty strings stand for unused lines.
    const kit::TalkPage pages[] = {
        {1, FACE_LEFT, {"一", "二", "", ""}},
        {0, FACE_LEFT, {"三", "", "", ""}},
        {7, FACE_RIGHT, {"四", "", "", "五"}},
    };
    Messenger box;
    // fillTalk sets position and kind, raises active, and copies each page's lines, face and side
    // by index.
    kit::fillTalk(box, 120, 340, 2, pages);
    EXPECT_EQ(box.x, 120);
    EXPECT_EQ(box.y, 340);
    EXPECT_EQ(box.kind, 2);
    EXPECT_EQ(box.active, 1);
    ASSERT_EQ(box.pageCount, 3);
    EXPECT_EQ(box.pages[0][1], "二");
    EXPECT_EQ(box.pages[2][3], "五");
    const int faces[] = {1, 0, 7};
    const int sides[] = {FACE_LEFT, FACE_LEFT, FACE_RIGHT};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(box.faces[i], faces[i]);
        EXPECT_EQ(box.sides[i], sides[i]);
    }
}

TEST_F(Kit, PeopleFillTheirBoxesAndTheEntriesTheTownGives) {
    // Two people and three boxes: the boxes are handed out in order, so the third has nobody.
    const kit::TalkPage one[] = {{2, FACE_RIGHT, {"一", "", "", ""}}};
    const kit::TalkPage two[] = {{2, FACE_RIGHT, {"二", "", "", ""}}, {1, FACE_LEFT, {"三", "", "", ""}}};
    const kit::Standing people[] = {{100, 400, one}, {250, 350, two}};
    const int aroundTheShop[] = {0, 2, 6};
    struct Case {
        const char* name;
        std::span<const int> entries;
        int listedAt[3];
    };
    // With no entries, the boxes are listed at object entries 0 to 2; a given span lists box i at
    // entries[i].
    const Case cases[] = {
        {"in entries 0-2", {}, {0, 1, 2}},
        {"around other objects", aroundTheShop, {0, 2, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig stage(0);
        std::array<Messenger, 3> boxes;
        // Every box that is set up gets kind 12 from fillPeople.
        kit::fillPeople(stage, boxes, people, 12, c.entries);
        for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(stage.objects[c.listedAt[i]], &boxes[i]) << i;
        // The object entry the boxes skip (3 by default, 1 around the shop) must still point at
        // its item.
        const int untouched = c.entries.empty() ? 3 : 1;
        EXPECT_EQ(stage.objects[untouched], &stage.items[untouched]) << "an entry the town leaves keeps its pick-up";
        EXPECT_EQ(boxes[0].x, 100);
        EXPECT_EQ(boxes[1].y, 350);
        EXPECT_EQ(boxes[1].kind, 12);
        EXPECT_EQ(boxes[1].pageCount, 2);
        EXPECT_EQ(boxes[1].pages[1][0], "三");
        EXPECT_EQ(boxes[1].faces[1], 1);
        EXPECT_EQ(boxes[0].active, 1);
        // The third has nobody to stand for: listed, never set up.
        EXPECT_EQ(boxes[2].active, 0);
        EXPECT_EQ(boxes[2].pageCount, 0);
    }
}

// A table listed as the stage files list theirs.
const kit::TalkPage SAMPLE[] = {{2, FACE_RIGHT, {"いらっしゃい。", "", "", ""}}};
// Registered with listedTalks like a stage's table, so the test below must find it among the
// listed talks.
const kit::ListedTalk sampleListed[] = {{"kit test sample", SAMPLE}};

// Every talk table a stage lists: lines within 60 code-page-932 bytes, at
// most 20 pages, faces and sides the window knows.
TEST(KitTalks, EveryListedTalkFitsTheWindow) {
    ASSERT_STREQ(stageClassName(1), "stage01");  // the stage files are linked
    const auto& listed = kit::listedTalks();
    EXPECT_NE(std::find(listed.begin(), listed.end(), &sampleListed[0]), listed.end());
    for (const kit::ListedTalk* talk : kit::listedTalks()) {
        SCOPED_TRACE(talk->name);
        EXPECT_GE(talk->pages.size(), 1u);
        // A table holds at least one page and at most MAX_PAGES pages.
        EXPECT_LE(talk->pages.size(), static_cast<size_t>(Messenger::MAX_PAGES));
        for (const kit::TalkPage& page : talk->pages) {
            EXPECT_GE(page.face, 0);
            // Face numbers run from 0 to FACES inclusive.
            EXPECT_LE(page.face, Messenger::FACES);
            EXPECT_TRUE(page.side == FACE_LEFT || page.side == FACE_RIGHT);
            for (const char* line : page.lines) {
                ASSERT_NE(line, nullptr);
                // cp932Length counts the line's bytes in code page 932, where a full-width
                // character takes two, and compares them with the window's LINE_BYTES.
                EXPECT_LE(cp932Length(line), Messenger::LINE_BYTES) << line;
            }
        }
    }
}

// The update on which a parked talk runs, and whether its counting updates
// ask for the frame to be drawn.
TEST_F(Kit, ParkedTalkRunsOnceOnTheUpdateItsRuleGives) {
    const kit::TalkPage pages[] = {{3, FACE_RIGHT, {"来たか。", "", "", ""}}, {1, FACE_LEFT, {"はい。", "", "", ""}}};
    // threshold is the x the counting must reach. chain picks how counting, arming and the run
    // share updates, and draw asks counting updates to request their frame. runsOn is the only
    // update the talk may run on, and activeAfter is the box's active flag at the end.
    struct Case {
        int threshold;
        kit::Chain chain;
        bool draw;
        int runsOn;
        int start = kit::PARKED_AT;
        int activeAfter = 0;
    };
    // Read side by side: for the same threshold, SPLIT runs one update after SHARED (7 against 6,
    // 4 against 3). COUNT_THEN_SHOW runs on the SHARED update yet leaves the box active.
    // STEP_PAST, started five below its threshold, runs on update 6.
    const Case cases[] = {
        {20005, kit::SPLIT, false, 7},
        {20005, kit::COUNT_THEN_SHOW, true, 6, kit::PARKED_AT, 1},
        {20002, kit::COUNT_THEN_SHOW, false, 3, kit::PARKED_AT, 1},
        {-9995, kit::STEP_PAST, false, 6, -10000, 0},
        {20005, kit::SHARED, false, 6},
        {20005, kit::SPLIT, true, 7},
        {20002, kit::SHARED, true, 3},
        {20002, kit::SPLIT, false, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.threshold << " chain " << c.chain);
        Rig stage(0);
        Messenger intro;
        // parkTalk loads the pages but leaves the box inactive, with x at the start value and y at
        // PARKED_AT.
        kit::parkTalk(intro, pages, c.start);
        EXPECT_EQ(intro.active, 0);
        EXPECT_EQ(intro.x, c.start);
        EXPECT_EQ(intro.y, kit::PARKED_AT);
        // talks is the rig's record of the talks run; clearing it keeps earlier cases out of the
        // count.
        talks.clear();
        std::vector<int> ranOn;
        inFrame = true;  // page the talk as inside a frame
        for (int update = 1; update <= 12; ++update) {
            // Cleared before each update, so the check below sees only this update's request.
            stage.noFrameSkip = 0;
            // Whether this update should count. STEP_PAST counts whenever x is below the
            // threshold; the other chains count only while the box is still inactive.
            const bool counting = (c.chain == kit::STEP_PAST || intro.active == 0) && intro.x < c.threshold;
            const kit::ParkedStep acted = kit::parkedStep(stage, intro, player, {c.threshold, c.chain, c.draw});
            if (acted == kit::RAN) ranOn.push_back(update);
            if (counting) {
                EXPECT_EQ(stage.noFrameSkip, c.draw ? 1 : 0) << update;
                // Counting alone is reported so the script can end there;
                // a shared update that also arms reports the arming.
                EXPECT_EQ(acted, c.chain == kit::SHARED && intro.active == 1 ? kit::ARMED : kit::COUNTED) << update;
            }
            // IDLE must appear on exactly the updates after runsOn and never before.
            EXPECT_EQ(acted == kit::IDLE, update > c.runsOn) << "a step acted on every update until the talk ran";
        }
        inFrame = false;
        EXPECT_EQ(ranOn, std::vector<int>{c.runsOn});
        ASSERT_EQ(talks.size(), 1u);
        EXPECT_EQ(talks[0].pages, 2);
        EXPECT_EQ(talks[0].box, &intro);
        // SPLIT and SHARED finish the talk, so done(intro) holds.
        if (c.chain == kit::SPLIT || c.chain == kit::SHARED) {
            EXPECT_TRUE(kit::done(intro));
        }
        if (c.chain == kit::STEP_PAST) {
            // STEP_PAST leaves x one past the threshold, which ends the counting condition above.
            EXPECT_EQ(intro.x, c.threshold + 1);
        }
        EXPECT_EQ(intro.active, c.activeAfter);
    }
    EXPECT_FALSE(ranAway());
}

TEST_F(Kit, SetClearTakesTheClearOnceAndJudgesGreatWithIt) {
    Rig stage(0);
    // setClear returns true only when it takes the clear, and it raises greatAchieved only in that
    // same call.
    EXPECT_TRUE(kit::setClear(stage, false));
    EXPECT_EQ(stage.clearState, 1);
    EXPECT_EQ(stage.greatAchieved, 0);
    EXPECT_FALSE(kit::setClear(stage, true));  // great is never raised after the clear
    EXPECT_EQ(stage.greatAchieved, 0);

    Rig great(0);
    EXPECT_TRUE(kit::setClear(great, true));
    EXPECT_EQ(great.greatAchieved, 1);
    great.clearState = 2;  // leaving: a clear rule that holds again changes nothing but the state
    // From clearState 2 the clear is taken again and true is returned; a false great does not
    // lower greatAchieved.
    EXPECT_TRUE(kit::setClear(great, false));
    EXPECT_EQ(great.greatAchieved, 1);
}

// The closing of a fight comes on its kill count alone, once, with the talk
// run before the clear is taken.
TEST_F(Kit, CloseFightRunsTheTalkThenClearsOnItsKillCount) {
    const kit::TalkPage pages[] = {{3, FACE_RIGHT, {"見事じゃ。", "", "", ""}}};
    // The counters before the call, the great rule, whether closeFight must close, and
    // greatAchieved afterwards.
    struct Case {
        const char* name;
        int killCount, clearState, damageTaken;
        kit::Great great;
        bool closes;
        int greatAfter;
    };
    // closeFight closes only when killCount equals the 2 passed in, and not when clearState is
    // already 1. Great::Always grants the great despite damage; Great::Unhurt grants it only when
    // damageTaken is 0.
    const Case cases[] = {
        {"kills short", 1, 0, 0, kit::Great::Always, false, 0},
        {"kills past", 3, 0, 0, kit::Great::Always, false, 0},
        {"great always, though hurt", 2, 0, 5, kit::Great::Always, true, 1},
        {"unhurt", 2, 0, 0, kit::Great::Unhurt, true, 1},
        {"hurt", 2, 0, 5, kit::Great::Unhurt, true, 0},
        {"cleared already", 2, 1, 0, kit::Great::Always, false, 0},
        {"leaving: closes again", 2, 2, 0, kit::Great::Always, true, 1},
    };
    // The rig's watch hook is saved, wrapped to record clearState at the moment the talk runs,
    // chained to the saved hook, and restored after each call.
    const auto watch = Messenger::watch;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig stage(0);
        stage.killCount = c.killCount;
        stage.clearState = c.clearState;
        stage.damageTaken = c.damageTaken;
        Messenger closing;
        kit::fillTalk(closing, -10000, -10000, 0, pages);
        int clearStateInTalk = -1;
        Messenger::watch = [&](const Messenger& box) {
            clearStateInTalk = stage.clearState;
            if (watch) watch(box);
        };
        talks.clear();
        inFrame = true;
        EXPECT_EQ(kit::closeFight(stage, closing, player, 2, c.great), c.closes);
        inFrame = false;
        Messenger::watch = watch;
        ASSERT_EQ(talks.size(), c.closes ? 1u : 0u);
        // A close leaves clearState at 1, even when it started at 2; otherwise clearState is
        // unchanged.
        EXPECT_EQ(stage.clearState, c.closes ? 1 : c.clearState);
        EXPECT_EQ(stage.greatAchieved, c.greatAfter);
        if (c.closes) {
            EXPECT_EQ(talks[0].box, &closing);
            EXPECT_EQ(clearStateInTalk, c.clearState) << "the talk runs before the clear";
        }
    }
    EXPECT_FALSE(ranAway());
}

TEST_F(Kit, DoorIsAddedOnce) {
    Rig stage(0);
    // Without a slot argument, addDoor writes the first slot and refuses once that slot holds a
    // door.
    EXPECT_TRUE(kit::addDoor(stage, {950, 400, 0, 420, 137}));
    EXPECT_FALSE(kit::addDoor(stage, {100, 100, 1, 1, 5}));
    ASSERT_EQ(stage.gateCount, 1);
    EXPECT_EQ(stage.gates[0].x, 950);
    EXPECT_EQ(stage.gates[0].destId, 137);
    EXPECT_EQ(stage.gates[0].trigger, GATE_DOOR);
    EXPECT_EQ(stage.gates[0].active, 1);
    EXPECT_TRUE(kit::addDoor(stage, {100, 100, 1, 1, 5}, 1));  // a second door in its own slot
    EXPECT_EQ(stage.gateCount, 2);
    // A slot index of STAGE_GATES is refused.
    EXPECT_FALSE(kit::addDoor(stage, {100, 100, 1, 1, 5}, STAGE_GATES));
}

TEST_F(Kit, ScriptedGateIsTakenOnTheNextFrameWithTheFade) {
    constexpr int FROM = 500, TO = 501;
    // ScopedStageMaker makes ids 500 and 501 build these rigs for the span of the test.
    ScopedStageMaker from(FROM, [] {
        auto* s = new Rig(0);
        s->bgmNumber = 3;
        // The rig records two calls per update (the new room shows 2 after one update), so 6 calls
        // mark the third update.
        s->scriptHook = [](Rig& st, deer&) {
            if (st.calls.size() == 6) kit::scriptedGate(st, {TO, 300, 100});  // on the 3rd update
        };
        return s;
    });
    ScopedStageMaker to(TO, [] {
        auto* s = new Rig(0);
        s->bgmNumber = 3;
        return s;
    });
    placePlayer(100, RIG_FLOOR_Y);
    start(FROM);
    step();
    step();  // the script writes the gate
    EXPECT_EQ(player.getStageId(), FROM);
    EXPECT_EQ(stage().gateCount, 1);
    EXPECT_EQ(stage().gates[0].x, StageGate::OUTSIDE);
    EXPECT_EQ(stage().gates[0].trigger, GATE_WARP_FADE);
    // flipCount is sampled so that the next step's flips can be counted on their own.
    const int before = headless::flipCount();
    step();
    // A single further step moves the player: the gate is taken on the frame after it is written,
    // at x 300, the gate's second value.
    EXPECT_EQ(player.getStageId(), TO);
    EXPECT_EQ(stageAs<Rig>().calls.size(), 2u) << "the new room, updated once";
    EXPECT_GT(headless::flipCount() - before, 1) << "the fade-out flips inside the frame";
    EXPECT_EQ(player.x, 300);
}

// Every room can be entered where the gate into it puts the player, be the
// gate a door written at build (in the cell or in another of its rooms), a
// door that appears later or a scripted warp: there the player's body lies
// inside the room and clear of solid cells (the rooms' own start points,
// which play never uses, lie inside the ceiling in some rooms). Cells and the
// opening have none.
TEST_F(Kit, EveryRoomHasAnEntranceWhereThePlayerFits) {
    // For every room id in range, entranceInto must give a point; the room is then built on its
    // own so its map can be read.
    for (int id = FIRST_ROOM_ID; id <= LAST_ROOM_ID; ++id) {
        SCOPED_TRACE(stageClassName(id));
        int x = -1, y = -1;
        ASSERT_TRUE(kit::entranceInto(id, x, y));
        // makeTableStage returns a new stage, owned here by the unique_ptr.
        const std::unique_ptr<STAGE> room(makeTableStage(id));
        const TileMap& map = room->tileMap;
        EXPECT_GE(x, 0);
        EXPECT_GE(y, 0);
        // The body's right and bottom edges must stay within the map's pixel size.
        EXPECT_LE(x + player.width, map.widthPx);
        EXPECT_LE(y + player.height, map.heightPx);
        // The body is smaller than a cell: its corners meet every cell it covers.
        for (int cx : {x, x + player.width - 1})
            for (int cy : {y, y + player.height - 1}) {
                const int kind = map.cellAt(cx, cy);
                EXPECT_TRUE(kind == TILE_EMPTY || kind == TILE_WATER) << "solid cell at " << cx << "," << cy;
            }
    }
    // These ids have no entrance: entranceInto returns false and leaves x at its -1.
    for (int id : {0, 88, OPENING_STAGE_ID, 99, 144}) {
        int x = -1, y = -1;
        EXPECT_FALSE(kit::entranceInto(id, x, y)) << id;
        EXPECT_EQ(x, -1) << id;
    }
}

TEST_F(Kit, MusicSwitchAndRewardBox) {
    Rig stage(0);
    // switchMusic writes bgmNumber and starts that same number playing.
    kit::switchMusic(stage, 7);
    EXPECT_EQ(stage.bgmNumber, 7);
    EXPECT_EQ(music(), 7);

    inFrame = true;
    // rewardBox runs a one-page talk on the stage's own rewardMessenger, of kind 1, with the text
    // as its first line.
    kit::rewardBox(stage, player, "スキル「リサーチ」を会得した！");
    inFrame = false;
    ASSERT_EQ(talks.size(), 1u);
    EXPECT_EQ(talks[0].box, &stage.rewardMessenger);
    EXPECT_EQ(talks[0].firstLine, "スキル「リサーチ」を会得した！");
    EXPECT_EQ(talks[0].pages, 1);
    EXPECT_EQ(stage.rewardMessenger.kind, 1);
    EXPECT_FALSE(ranAway());
}

TEST_F(Kit, GoalTouchIsTheEllipseOfMemberZero) {
    // Rig(1) gives one list entry, taken by member zero, placed at (400, 300) without a follow-up.
    Rig stage(1);
    kit::place(stage, {stage.poolA, 400, 300, 1});
    placePlayer(100, RIG_FLOOR_Y);
    EXPECT_FALSE(kit::goalTouched(stage.poolA, player));
    placePlayer(410, RIG_FLOOR_Y);
    EXPECT_TRUE(kit::goalTouched(stage.poolA, player));
    placePlayer(400 + 50 - 2, RIG_FLOOR_Y);  // the boxes' corners overlap, the ellipses do not
    // The player's bottom edge lies 2 px below the member's top, and with the x above his left
    // edge lies 2 px inside 400 + 50. Only a 2-by-2 corner of the boxes overlaps.
    player.y = 300 - player.height + 2;
    EXPECT_FALSE(kit::goalTouched(stage.poolA, player));
}

}  // namespace
