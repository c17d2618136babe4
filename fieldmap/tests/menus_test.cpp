/*
 * Tests the field map's skill and weapon pages frame by frame through the FieldMapTest fixture.
 * The pages' opening, sliding and closing phases are read from state and stateTimer. Other tests
 * cover the key repeat of a held Down and what Attack does to player's skills and equipped weapon
 * sets. Each test starts with cell 0 open and the cursor on (0, 0), and tests that change cells
 * rebuild fieldMap in place. Sounds counted by name show whether each action was taken or refused.
 */
#include <gtest/gtest.h>

#include "fieldmap/fieldmap.h"
#include "fieldmap/tests/fieldmap_fixture.h"

namespace {

class MenuTest : public FieldMapTest {
protected:
    void SetUp() override {
        FieldMapTest::SetUp();
        setCell(0, CELL_OPEN);
        cursorTo(0, 0);
    }
    // Opens the skill page from the map and runs its opening.
    void openSkillPage() {
        frame({KEY_MANA_WEAPON_CHANGE});
        ASSERT_EQ(fieldMap.state, FM_SKILL_PAGE);
        frames(10);
        ASSERT_EQ(fieldMap.stateTimer, 10);
    }
    void openWeaponPage() {
        openSkillPage();
        frame({KEY_RIGHT});
        frames(10);
        ASSERT_EQ(fieldMap.state, FM_WEAPON_PAGE);
        ASSERT_EQ(fieldMap.stateTimer, 10);
    }
};

// The timer values seen here are: opening 0 to 10; active 10 to 50, cycling; sliding right 200 to
// 204, then 400 on the weapon page; sliding left 300, then 500; closing 100 to 109, then
// FM_CURSOR.
TEST_F(MenuTest, PhasesOpenSlideAndClose) {
    frame({KEY_MANA_WEAPON_CHANGE});
    EXPECT_EQ(fieldMap.state, FM_SKILL_PAGE);
    EXPECT_EQ(fieldMap.stateTimer, 0);
    EXPECT_EQ(sounds("menuopen"), 1);
    frames(9);
    EXPECT_EQ(fieldMap.stateTimer, 9);
    // Right during the opening is ignored: the timer only counts on and the page stays.
    frame({KEY_RIGHT});  // still opening: not read
    EXPECT_EQ(fieldMap.stateTimer, 10);
    frame();
    EXPECT_EQ(fieldMap.stateTimer, 11);

    fieldMap.menuCursor = 5;
    frame({KEY_RIGHT});
    EXPECT_EQ(fieldMap.stateTimer, 200);
    EXPECT_EQ(sounds("page"), 1);
    frames(4);
    EXPECT_EQ(fieldMap.state, FM_SKILL_PAGE);
    EXPECT_EQ(fieldMap.stateTimer, 204);
    frame();
    EXPECT_EQ(fieldMap.state, FM_WEAPON_PAGE);
    EXPECT_EQ(fieldMap.stateTimer, 400);
    EXPECT_EQ(fieldMap.menuCursor, 0);
    frames(5);
    EXPECT_EQ(fieldMap.stateTimer, 10);

    frame({KEY_LEFT});
    EXPECT_EQ(fieldMap.stateTimer, 300);
    frames(5);
    EXPECT_EQ(fieldMap.state, FM_SKILL_PAGE);
    EXPECT_EQ(fieldMap.stateTimer, 500);
    frames(5);
    EXPECT_EQ(fieldMap.stateTimer, 10);

    // The active phase cycles 10..50.
    frames(40);
    EXPECT_EQ(fieldMap.stateTimer, 50);
    frame();
    EXPECT_EQ(fieldMap.stateTimer, 10);

    // The cursor is set before closing so that reopening can show it was kept.
    fieldMap.menuCursor = 3;
    frame({KEY_MANA_WEAPON_CHANGE});
    EXPECT_EQ(fieldMap.stateTimer, 100);
    EXPECT_EQ(sounds("menuopen"), 2);
    frames(9);
    EXPECT_EQ(fieldMap.state, FM_SKILL_PAGE);
    frame();
    EXPECT_EQ(fieldMap.state, FM_CURSOR);
    EXPECT_EQ(fieldMap.stateTimer, 0);

    // Reopening keeps the cursor the last page left.
    frame({KEY_MANA_WEAPON_CHANGE});
    EXPECT_EQ(fieldMap.state, FM_SKILL_PAGE);
    EXPECT_EQ(fieldMap.menuCursor, 3);
}

// A held Down moves on frame 1, on frame 30 and then every 5 frames. The 31 moves from 0 to 31
// therefore end at held frame 30 + 5 * 29 = 175, and the cursor then stays put until frame 200.
TEST_F(MenuTest, AHeldDownRepeatsFromItsThirtiethFrameAndStopsAtTheEnd) {
    openSkillPage();
    std::vector<int> movedOn;
    for (int held = 1; held <= 200; ++held) {
        const int before = fieldMap.menuCursor;
        frame({KEY_DOWN});
        if (fieldMap.menuCursor != before) movedOn.push_back(held);
    }
    ASSERT_GE(movedOn.size(), 4u);
    EXPECT_EQ(movedOn[0], 1);
    EXPECT_EQ(movedOn[1], 30);
    EXPECT_EQ(movedOn[2], 35);
    EXPECT_EQ(movedOn[3], 40);
    EXPECT_EQ(fieldMap.menuCursor, 31);  // stopped, no wrap
    // A scroll of 31 - 15 + 1 = 17 keeps the cursor on the last of the 15 visible rows.
    EXPECT_EQ(fieldMap.menuScroll, 17);  // 15 rows: 17..31
    // The cursor sound plays once per move, so none plays while the cursor rests at the end.
    EXPECT_EQ(sounds("cursor"), 31);

    frame();
    // The empty frame before this releases the key, so this press is fresh and wraps to entry 0
    // with scroll 0.
    frame({KEY_DOWN});  // a fresh press wraps
    EXPECT_EQ(fieldMap.menuCursor, 0);
    EXPECT_EQ(fieldMap.menuScroll, 0);

    frame();
    frame({KEY_UP});  // and up from the top
    EXPECT_EQ(fieldMap.menuCursor, 31);
    EXPECT_EQ(fieldMap.menuScroll, 17);
    frame();
    // Up from 31 to 30 leaves the scroll at 17, because entry 30 is still shown.
    frame({KEY_UP});
    EXPECT_EQ(fieldMap.menuCursor, 30);
    EXPECT_EQ(fieldMap.menuScroll, 17);
}

TEST_F(MenuTest, HeldCountersRunInEveryPhase) {
    frame({KEY_MANA_WEAPON_CHANGE});
    // The counters run during the opening even though the keys are not acted on. A Down then
    // zeroes the Up count and starts its own at 1.
    frames(5, {KEY_UP});  // the opening counts too
    EXPECT_EQ(fieldMap.upHeldFrames, 5);
    frame({KEY_DOWN});
    EXPECT_EQ(fieldMap.upHeldFrames, 0);
    EXPECT_EQ(fieldMap.downHeldFrames, 1);
}

TEST_F(MenuTest, AttackSwitchesALearnedSkillOnAndOff) {
    // Attack toggles a skill between 1 and 2. A skill at 0 stays at 0 and plays the error sound.
    player.skills[0] = 1;
    player.skills[1] = 0;
    openSkillPage();
    frame({KEY_ATTACK});
    EXPECT_EQ(player.skills[0], 2);
    // The release frame makes the second Attack a fresh press.
    frame();
    frame({KEY_ATTACK});
    EXPECT_EQ(player.skills[0], 1);
    EXPECT_EQ(sounds("equip"), 2);

    frame({KEY_DOWN});
    frame({KEY_ATTACK});
    EXPECT_EQ(player.skills[1], 0);
    EXPECT_EQ(sounds("error"), 1);
}

TEST_F(MenuTest, WeaponsGoIntoFreeSlotsAndComeOut) {
    for (int w : {0, 1, 2}) player.deerWeaponsOwned[w] = 1;
    player.deerWeaponsOwned[3] = 0;
    for (int& s : player.deerSet) s = -1;
    // With SKILL_TRIPLE_WEAPON at 0, only two of the three slots take weapons.
    player.skills[SKILL_TRIPLE_WEAPON] = 0;
    openWeaponPage();

    // Moves the cursor down with press-and-release pairs until it reaches the entry, wrapping past
    // the last entry to reach an earlier one, then presses and releases Attack.
    auto attackOn = [&](int entry) {
        while (fieldMap.menuCursor != entry) {
            frame({KEY_DOWN});
            frame();
        }
        frame({KEY_ATTACK});
        frame();
    };
    attackOn(0);
    attackOn(1);
    attackOn(2);  // no third slot: the sound, nothing else
    EXPECT_EQ(player.deerSet[0], 0);
    EXPECT_EQ(player.deerSet[1], 1);
    EXPECT_EQ(player.deerSet[2], -1);
    EXPECT_EQ(sounds("equip"), 3);

    attackOn(3);  // not owned
    EXPECT_EQ(sounds("error"), 1);
    // An unowned weapon plays the error sound and goes into no slot.
    EXPECT_EQ(player.findDeerWeapon(3), -1);

    // Taking weapon 0 out frees slot 0, so weapon 2 then goes into that first free slot.
    attackOn(0);  // out again: its slot is free
    EXPECT_EQ(player.deerSet[0], -1);
    attackOn(2);
    EXPECT_EQ(player.deerSet[0], 2);
}

TEST_F(MenuTest, TheWeaponPageIsThatOfTheCursorCellsCharacter) {
    struct Case {
        int column, row;
        int entries;
    };
    const Case cases[] = {
        {0, 0, 17}, {5, 5, 7}, {8, 0, 7}, {8, 8, 7}, {5, 6, 4}, {0, 8, 4}, {7, 8, 4}, {4, 4, 17},
    };
    for (const Case& c : cases) {
        std::destroy_at(&fieldMap);
        std::construct_at(&fieldMap);
        setCell(10 * c.column + c.row, CELL_OPEN);
        cursorTo(c.column, c.row);
        openWeaponPage();
        // Up from entry 0 wraps to the last entry, so the cursor gives the length of the page's
        // list.
        frame({KEY_UP});  // wraps to the last entry
        EXPECT_EQ(fieldMap.menuCursor, c.entries - 1) << c.column << c.row;
        frame();
    }
}

TEST_F(MenuTest, TheWeaponPageEquipsFromTheCellCharactersOwnListIntoTheirOwnSet) {
    // Entry 1 is owned only by the cell's character and entry 2 only by the
    // other two: Attack equips the first into that character's set and
    // refuses the second.
    struct Case {
        const char* who;
        int column, row;
        int character;
    };
    const Case cases[] = {
        {"hero", 0, 0, CHARACTER_DEER},
        {"Mari", 5, 5, CHARACTER_MARI},
        {"Mari in column 8", 8, 3, CHARACTER_MARI},
        {"teacher", 5, 6, CHARACTER_SENSEI},
        {"teacher in row 8", 3, 8, CHARACTER_SENSEI},
    };
    // These pick the character's owned array and set array; setOf copies the three slots so they
    // can be compared as a vector.
    auto owned = [](deer& d, int character) {
        return character == CHARACTER_MARI ? d.mariWeaponsOwned
               : character == CHARACTER_SENSEI ? d.senseiWeaponsOwned
                                               : d.deerWeaponsOwned;
    };
    auto set = [](deer& d, int character) {
        return character == CHARACTER_MARI ? d.mariSet : character == CHARACTER_SENSEI ? d.senseiSet : d.deerSet;
    };
    auto setOf = [&](deer& d, int character) {
        const int* s = set(d, character);
        return std::vector<int>{s[0], s[1], s[2]};
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.who);
        std::destroy_at(&fieldMap);
        std::construct_at(&fieldMap);
        // The player is reset for each case, so equips from an earlier case do not carry over.
        player = deer();
        player.progressFlags[0] = 1;
        setCell(10 * c.column + c.row, CELL_OPEN);
        cursorTo(c.column, c.row);
        // For each character, entry 1 is marked owned if it is the case's character and entry 2
        // otherwise.
        for (int other : {CHARACTER_DEER, CHARACTER_SENSEI, CHARACTER_MARI}) owned(player, other)[other == c.character ? 1 : 2] = 1;
        openWeaponPage();
        // The logs are cleared so that sound counts start from zero after the opening's menuopen
        // and page sounds.
        headless::clearLogs();

        frame({KEY_DOWN});
        frame({KEY_ATTACK});
        frame();
        EXPECT_EQ(sounds("equip"), 1);
        EXPECT_EQ(setOf(player, c.character), (std::vector<int>{1, -1, -1}));
        frame({KEY_DOWN});
        frame({KEY_ATTACK});
        frame();
        EXPECT_EQ(sounds("error"), 1);
        EXPECT_EQ(setOf(player, c.character), (std::vector<int>{1, -1, -1}));
        // The other characters' sets must stay empty, which shows Attack wrote only to the cell
        // character's set.
        for (int other : {CHARACTER_DEER, CHARACTER_SENSEI, CHARACTER_MARI}) {
            if (other != c.character) EXPECT_EQ(setOf(player, other), (std::vector<int>{-1, -1, -1})) << other;
        }
        // Back on entry 1, Attack takes it out again.
        frame({KEY_UP});
        frame({KEY_ATTACK});
        frame();
        EXPECT_EQ(setOf(player, c.character), (std::vector<int>{-1, -1, -1}));
        EXPECT_EQ(sounds("equip"), 2);
    }
}

// Which skills are usable follows the cursor cell's character. In these cases the hero lacks only
// 30 and 31, while the sensei lacks 19 skills.
TEST_F(MenuTest, SkillsACharacterCannotUse) {
    struct Case {
        int column, row;
        std::vector<int> unusable;
    };
    const Case cases[] = {
        {0, 0, {30, 31}},
        {5, 5, {0, 6, 7, 12, 13, 18}},
        {5, 6, {0, 1, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 17, 18, 19, 30, 31}},
    };
    for (const Case& c : cases) {
        // The cases reuse one fieldMap and only move the cursor, since skillUsable takes its
        // character from the cursor cell.
        cursorTo(c.column, c.row);
        std::vector<int> got;
        for (int s = 0; s < 32; ++s)
            if (!fieldMap.skillUsable(s, player)) got.push_back(s);
        EXPECT_EQ(got, c.unusable) << c.column << c.row;
    }
}

}  // namespace
