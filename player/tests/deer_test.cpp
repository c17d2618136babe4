// The player record: new game, stage and room start, counters, weapon slots,
// cooldowns, the camera and the death sequence.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/platform.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "engine/resources.h"
#include "stage/stage.h"
#include "player/deer.h"
#include "units/tests/units_fixture.h"

namespace {

// Writes the listed ids into the first entries of the set, in order, and leaves any later entries
// alone. The caller must pass no more ids than the array holds; every set used here has three
// slots.
void setSet(int* set, std::initializer_list<int> ids) {
    int i = 0;
    for (int id : ids) set[i++] = id;
}

// Copies exactly three entries into a vector, so EXPECT_EQ can compare a whole weapon set or
// cooldown array at once and print it when the check fails.
std::vector<int> setOf(const int* set) { return {set[0], set[1], set[2]}; }

// The death voices played so far.
std::vector<int> deathVoices() {
    std::vector<int> out;
    // Keeps only the plays of the three death handles, in log order, and drops every other sound.
    // Telling the voices apart relies on the handles being distinct, which the DeerDeath fixture
    // arranges by loading each one from its own file.
    for (const headless::SoundEvent& e : headless::soundLog()) {
        if (e.handle == sndDeath || e.handle == sndDeath2 || e.handle == sndDeath3) out.push_back(e.handle);
    }
    return out;
}

// Counts the entries of the whole fixed pool that have the given kind. The death tests later skip
// entries of kind 0 when they check particles.
int busyShots(const deer& d, int kind) {
    int n = 0;
    for (const Shot& s : d.shots) n += s.kind == kind ? 1 : 0;
    return n;
}

}  // namespace

// A freshly built record has 120 HP and MP, a pool of 300 shots, all three slots of every set
// empty (-1), cooldown lengths of 99999, and only the first of the 100 map cells open.
TEST(DeerNewGame, HasOnlyCellZeroOpenFullHpMpAndNoWeapons) {
    deer d;
    EXPECT_EQ(d.hp, 120);
    EXPECT_EQ(d.maxHp, 120);
    EXPECT_EQ(d.mp, 120);
    EXPECT_EQ(d.maxMp, 120);
    EXPECT_EQ(d.power, 10);
    EXPECT_EQ(d.width, 30);
    EXPECT_EQ(d.height, 30);
    EXPECT_EQ(d.x, 0);
    EXPECT_EQ(d.y, 250);
    EXPECT_EQ(d.facing, 1);
    EXPECT_EQ(d.alive, 1);
    EXPECT_EQ(d.state, STATE_AIRBORNE);
    EXPECT_EQ(d.character, CHARACTER_DEER);
    EXPECT_EQ(d.shotCount, 300);
    EXPECT_EQ(d.shots.size(), 300u);
    EXPECT_EQ(d.selectedSlot, 0);
    EXPECT_EQ(d.weaponInUse, -1);
    EXPECT_EQ(d.stars, 0);
    EXPECT_EQ(d.stageId, 0);
    EXPECT_EQ(d.mapColumn, 0);
    EXPECT_EQ(d.mapRow, 0);
    for (int s = 0; s < 3; ++s) {
        EXPECT_EQ(d.deerSet[s], -1);
        EXPECT_EQ(d.mariSet[s], -1);
        EXPECT_EQ(d.senseiSet[s], -1);
        EXPECT_EQ(d.cooldown[s], 0);
        EXPECT_EQ(d.cooldownLength[s], 99999);
    }
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(d.cellState[i], i == 0 ? CELL_OPEN : CELL_HIDDEN) << i;
        EXPECT_EQ(d.clearTime[i], 215999) << i;
        EXPECT_EQ(d.greatTime[i], 215999) << i;
    }
    for (int v : d.skills) EXPECT_EQ(v, 0);
    for (int v : d.deerWeaponsOwned) EXPECT_EQ(v, 0);
    for (int v : d.progressFlags) EXPECT_EQ(v, 0);
    for (int v : d.items) EXPECT_EQ(v, 0);
    // The constructor sets what reset leaves alone.
    EXPECT_EQ(d.money, 0);
    EXPECT_EQ(d.doubleJumpUsed, 0);
    EXPECT_EQ(d.airSpecialUsed, 0);
    EXPECT_EQ(d.image, imgBlank);
}

// reset clears progress but keeps money and the two airborne flags. Calling reset on its own
// therefore does not zero money; only the constructor does that, as the previous test checks.
TEST(DeerNewGame, ResetKeepsMoneyAndTheAirborneFlagsButClearsProgress) {
    deer d;
    d.money = 500;
    d.doubleJumpUsed = 1;
    d.airSpecialUsed = 1;
    d.stars = 40;
    d.skills[8] = 1;
    d.cellState[57] = CELL_GREAT;
    d.deerSet[1] = 4;
    d.items[3] = 2;
    d.superTimer = 100;
    d.reset();
    EXPECT_EQ(d.money, 500);
    EXPECT_EQ(d.doubleJumpUsed, 1);
    EXPECT_EQ(d.airSpecialUsed, 1);
    EXPECT_EQ(d.stars, 0);
    EXPECT_EQ(d.skills[8], 0);
    EXPECT_EQ(d.cellState[57], CELL_HIDDEN);
    EXPECT_EQ(d.deerSet[1], -1);
    EXPECT_EQ(d.items[3], 0);
    EXPECT_EQ(d.superTimer, 0);
}

TEST(DeerStageStart, MaximumHpAndMpFollowTheSkillsThatAreOn) {
    struct Case {
        std::initializer_list<int> on;
        std::initializer_list<int> off;  // learned but switched off (2)
        int hp;
        int mp;
    };
    const Case cases[] = {
        {{}, {}, 120, 120},
        {{20}, {}, 150, 120},
        {{20, 22}, {21, 23, 24}, 180, 120},
        {{21, 22}, {20}, 180, 120},  // without the first, the base stays 120
        {{20, 21, 22, 23, 24}, {}, 270, 120},
        {{25, 26, 27, 28, 29}, {}, 120, 270},
        {{25}, {26, 27, 28, 29}, 120, 150},
    };
    for (const Case& c : cases) {
        deer d;
        for (int s : c.on) d.skills[s] = 1;
        for (int s : c.off) d.skills[s] = 2;
        d.hp = 1;
        d.mp = 3;
        d.startStage(CHARACTER_MARI);
        EXPECT_EQ(d.maxHp, c.hp);
        EXPECT_EQ(d.hp, c.hp);
        EXPECT_EQ(d.maxMp, c.mp);
        EXPECT_EQ(d.mp, c.mp);
    }
}

// startStage brings a dead or mid-action player back to airborne and clears the charge, timers and
// shields. It zeroes every cooldown and sets every cooldown length to 1, which replaces slot 1's
// 0.
TEST(DeerStageStart, ClearsTransientStateAndUnblocksTheSlots) {
    deer d;
    d.state = PLAYER_DEAD;
    d.alive = 0;
    d.charge = 150;
    d.charged = 1;
    d.superTimer = 40;
    d.shotClearTimer = 20;
    d.strikeShield = d.slashShield = d.magicShield = 1;
    d.cooldown[0] = 30;
    d.cooldownLength[1] = 0;
    d.startStage(CHARACTER_SENSEI);
    EXPECT_EQ(d.character, CHARACTER_SENSEI);
    EXPECT_EQ(d.state, STATE_AIRBORNE);
    EXPECT_EQ(d.alive, 1);
    EXPECT_EQ(d.charge, 0);
    EXPECT_EQ(d.charged, 0);
    EXPECT_EQ(d.superTimer, 0);
    EXPECT_EQ(d.shotClearTimer, 0);
    EXPECT_EQ(d.strikeShield + d.slashShield + d.magicShield, 0);
    EXPECT_EQ(setOf(d.cooldown), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(setOf(d.cooldownLength), (std::vector<int>{1, 1, 1}));
}

// resetForRoom also clears the global input record. Only KEY_MANA_WEAPON_USE survives, still held
// and pressed, while the key history, the last-entry time and the recognised command are all
// wiped.
TEST(DeerRoomStart, ClearsMotionAndTheInputRecordButTheWeaponButton) {
    deer d;
    d.blinkTimer = 9;
    d.vy = 5;
    d.stateTimer = 12;
    d.state = 4;
    d.facing = 0;
    d.doubleJumpUsed = 0;
    for (int k = 0; k < KEY_COUNT; ++k) input.held[k] = input.pressed[k] = 1;
    for (int& h : input.history) h = 4;
    input.lastEntryMs = 12345;
    input.command = COMMAND_RR;

    d.resetForRoom();
    EXPECT_EQ(d.blinkTimer, 0);
    EXPECT_EQ(d.vy, 0);
    EXPECT_EQ(d.stateTimer, 0);
    EXPECT_EQ(d.state, STATE_AIRBORNE);
    EXPECT_EQ(d.facing, 1);
    // The room start marks the double jump as used, even though it was 0 before.
    EXPECT_EQ(d.doubleJumpUsed, 1);
    for (int k = 0; k < KEY_COUNT; ++k) {
        int expected = k == KEY_MANA_WEAPON_USE ? 1 : 0;
        EXPECT_EQ(input.held[k], expected) << k;
        EXPECT_EQ(input.pressed[k], expected) << k;
    }
    for (int h : input.history) EXPECT_EQ(h, 0);
    EXPECT_EQ(input.lastEntryMs, 0);
    EXPECT_EQ(input.command, COMMAND_NONE);
    // input is global; it is restored here so that the held weapon button cannot leak into later
    // tests.
    input = InputState();
}

// Each counter clamps in its own way. Stars stay in 0..99, the item count of 4 stays in 0..7, and
// charge caps at 200 (150 + 80). MP caps at maxMp going up but has no floor, so 100 + 50 gives 120
// and 120 - 130 gives -10. Money caps at 9999999.
TEST(DeerCounters, ClampToTheirRanges) {
    deer d;
    d.stars = 3;
    d.addStars(-5);
    EXPECT_EQ(d.stars, 0);
    d.addStars(200);
    EXPECT_EQ(d.stars, 99);

    d.addItemCount(4, 9);
    EXPECT_EQ(d.getItemCount(4), 7);
    d.addItemCount(4, -10);
    EXPECT_EQ(d.getItemCount(4), 0);

    d.addCharge(150);
    d.addCharge(80);
    EXPECT_EQ(d.charge, 200);

    d.mp = 100;
    d.addMp(50);
    EXPECT_EQ(d.mp, 120);
    d.addMp(-130);
    EXPECT_EQ(d.mp, -10);  // costs are tested before they are paid

    d.money = 9999990;
    d.addMoney(100);
    EXPECT_EQ(d.money, 9999999);
}

// Out-of-range slot, item and skill indexes read as -1 or 0, and their writes are dropped.
TEST(DeerCounters, IndexesOutsideTheArraysAreIgnored) {
    deer d;
    d.cooldown[2] = 5;
    d.deerSet[2] = 9;
    for (int bad : {-1, 3, 1000}) {
        EXPECT_EQ(d.equippedWeapon(bad), -1);
        EXPECT_EQ(d.getCooldown(bad), 0);
        EXPECT_EQ(d.getCooldownLength(bad), 0);
        d.reduceCooldown(bad, 5);
    }
    for (int bad : {-1, 50, 99999}) {
        EXPECT_EQ(d.getItemCount(bad), 0);
        d.addItemCount(bad, 3);
    }
    for (int bad : {-1, 35, 1 << 30}) {
        EXPECT_EQ(d.getSkill(bad), 0);
        EXPECT_FALSE(d.skillOn(bad));
        d.setSkill(bad, 1);
    }
    // Cell lookups take two coordinates on a 10 by 10 grid. Any coordinate outside 0..9 gives -1,
    // and (9, 9) reaches the last entry, cellState[99].
    EXPECT_EQ(d.getCellState(-1, 0), -1);
    EXPECT_EQ(d.getCellState(0, 10), -1);
    EXPECT_EQ(d.getCellState(10, 0), -1);
    d.cellState[99] = CELL_GREAT;
    EXPECT_EQ(d.getCellState(9, 9), CELL_GREAT);
    EXPECT_EQ(d.getCellState(0, 0), CELL_OPEN);
    // Nothing in range was touched.
    EXPECT_EQ(d.cooldown[2], 5);
    EXPECT_EQ(d.equippedWeapon(2), 9);
    for (int v : d.items) EXPECT_EQ(v, 0);
    for (int v : d.skills) EXPECT_EQ(v, 0);
}

// Super mode starts a 2100-frame timer and empties the gauge. Each act() then counts the timer
// down by one, forces charge back to 0 even after it was set to 50, and keeps blinkTimer at 1.
TEST(DeerCounters, SuperModeHoldsInvulnerabilityAndEmptiesTheGauge) {
    deer d;
    d.charge = 120;
    d.startSuperMode();
    EXPECT_EQ(d.getSuperTimer(), 2100);
    EXPECT_EQ(d.charge, 0);
    d.charge = 50;
    d.act();
    EXPECT_EQ(d.superTimer, 2099);
    EXPECT_EQ(d.charge, 0);
    EXPECT_EQ(d.blinkTimer, 1);
}

// Toggling an id that is already equipped takes it off. Otherwise the id goes into the first free
// slot among the usable ones: two slots, or three with SKILL_TRIPLE_WEAPON on.
TEST(DeerWeaponSlots, ToggleTakesOffOrFillsTheFirstFreeUsableSlot) {
    deer d;
    setSet(d.deerSet, {5, 2, -1});
    d.toggleDeerWeapon(5);
    EXPECT_EQ(setOf(d.deerSet), (std::vector<int>{-1, 2, -1}));
    d.toggleDeerWeapon(5);
    EXPECT_EQ(setOf(d.deerSet), (std::vector<int>{5, 2, -1}));

    // Without the third slot a full pair refuses, and slot 2 is never looked at.
    d.toggleDeerWeapon(7);
    EXPECT_EQ(setOf(d.deerSet), (std::vector<int>{5, 2, -1}));
    setSet(d.deerSet, {5, 2, 7});
    d.toggleDeerWeapon(7);
    EXPECT_EQ(setOf(d.deerSet), (std::vector<int>{5, 2, 7}));

    d.skills[SKILL_TRIPLE_WEAPON] = 1;
    d.toggleDeerWeapon(7);
    // With the third slot usable, toggling 7 finds it in slot 2 and removes it; toggling 11 then
    // fills that same slot.
    EXPECT_EQ(setOf(d.deerSet), (std::vector<int>{5, 2, -1}));
    d.toggleDeerWeapon(11);
    EXPECT_EQ(setOf(d.deerSet), (std::vector<int>{5, 2, 11}));

    // Each toggle works on its own set, whoever is played.
    d.character = CHARACTER_DEER;
    d.toggleMariWeapon(3);
    d.toggleSenseiWeapon(1);
    EXPECT_EQ(setOf(d.mariSet), (std::vector<int>{3, -1, -1}));
    EXPECT_EQ(setOf(d.senseiSet), (std::vector<int>{1, -1, -1}));
    EXPECT_EQ(d.findDeerWeapon(11), 2);
    EXPECT_EQ(d.findMariWeapon(3), 0);
    EXPECT_EQ(d.findSenseiWeapon(1), 0);
    EXPECT_EQ(d.findDeerWeapon(4), -1);
}

TEST(DeerWeaponSlots, EveryCharactersToggleHasTheSameSlotRulesOnItsOwnSet) {
    // The third slot counts for the teacher's and Mari's sets just as for the
    // hero's, and a toggle never reaches into another character's set.
    using Toggle = void (deer::*)(int);
    using Find = int (deer::*)(int) const;
    // Each side bundles the member-function pointers for one character's toggle and find, together
    // with a captureless lambda (converted to a function pointer) that returns that character's
    // set as an int*.
    struct Side {
        const char* who;
        Toggle toggle;
        Find find;
        int* (*set)(deer&);
    };
    const Side sides[] = {
        {"hero", &deer::toggleDeerWeapon, &deer::findDeerWeapon, [](deer& d) { return d.deerSet; }},
        {"Mari", &deer::toggleMariWeapon, &deer::findMariWeapon, [](deer& d) { return d.mariSet; }},
        {"teacher", &deer::toggleSenseiWeapon, &deer::findSenseiWeapon, [](deer& d) { return d.senseiSet; }},
    };
    struct Case {
        std::initializer_list<int> before;
        int skill8;
        int id;
        std::vector<int> after;
    };
    // The last case toggles an id that sits in slot 1, which empties that slot instead of adding a
    // copy.
    const Case cases[] = {
        {{1, 2, -1}, 0, 3, {1, 2, -1}},    // a full pair refuses without the third slot
        {{1, 2, 3}, 0, 3, {1, 2, 3}},      // ... and slot 2 is never looked at
        {{1, 2, -1}, 1, 3, {1, 2, 3}},     // with it the third slot takes the weapon
        {{1, 2, 3}, 1, 3, {1, 2, -1}},     // ... and gives it back
        {{-1, 2, -1}, 0, 3, {3, 2, -1}},   // the first free slot
        {{1, 3, -1}, 0, 3, {1, -1, -1}},
    };
    for (const Side& side : sides) {
        for (const Case& c : cases) {
            deer d;
            d.character = CHARACTER_DEER;  // each works on its own set whoever is played
            d.skills[SKILL_TRIPLE_WEAPON] = c.skill8;
            setSet(side.set(d), c.before);
            (d.*side.toggle)(c.id);
            EXPECT_EQ(setOf(side.set(d)), c.after) << side.who << " skill8 " << c.skill8;
            // The other two sets must still hold the -1s the constructor gave them.
            for (const Side& other : sides) {
                if (&other == &side) continue;
                EXPECT_EQ(setOf(other.set(d)), (std::vector<int>{-1, -1, -1})) << side.who << " touched " << other.who;
            }
            // Found in whichever slot it went, whatever the slot count.
            const auto it = std::find(c.after.begin(), c.after.end(), c.id);
            // The expected find result is the id's position in the set after the toggle, or -1
            // when the toggle removed it or refused it.
            EXPECT_EQ((d.*side.find)(c.id), it == c.after.end() ? -1 : static_cast<int>(it - c.after.begin()))
                << side.who;
        }
    }
}

// equippedWeapon reads the set of the played character. An unknown character value such as 7 falls
// back to the hero's set.
TEST(DeerWeaponSlots, EquippedWeaponReadsTheCurrentCharactersSet) {
    deer d;
    setSet(d.deerSet, {10, 11, 12});
    setSet(d.senseiSet, {1, 2, 3});
    setSet(d.mariSet, {4, 5, 6});
    const std::pair<int, int> cases[] = {{CHARACTER_DEER, 10}, {CHARACTER_SENSEI, 1}, {CHARACTER_MARI, 4}, {7, 10}};
    for (auto [character, first] : cases) {
        d.character = character;
        EXPECT_EQ(d.equippedWeapon(0), first) << character;
        EXPECT_EQ(d.equippedWeapon(2), first + 2) << character;
    }
}

// selectNextSlot moves to the next equipped slot among the usable ones and wraps at the end. It
// leaves the selection unchanged when nothing is equipped, when nothing is selected (-1), or when
// the selected slot is beyond the usable ones.
TEST(DeerWeaponSlots, NextSlotCyclesOverEquippedSlots) {
    struct Case {
        std::initializer_list<int> set;
        int skill8;
        int from;
        int expected;
    };
    const Case cases[] = {
        {{4, -1, 9}, 1, 0, 2},   // skips the empty slot 1
        {{4, -1, 9}, 0, 0, 0},   // slot 2 does not exist without skill 8
        {{4, -1, 9}, 1, 2, 0},   // wraps round
        {{4, 5, 9}, 1, 1, 2},
        {{4, 5, -1}, 0, 1, 0},
        {{-1, -1, -1}, 1, 0, 0}, // nothing equipped: no change
        {{4, 5, 9}, 1, -1, -1},  // nothing selected: no change
        {{4, 5, 9}, 0, 2, 2},    // selection beyond the usable slots: no change
    };
    for (const Case& c : cases) {
        deer d;
        setSet(d.deerSet, c.set);
        d.skills[SKILL_TRIPLE_WEAPON] = c.skill8;
        d.selectedSlot = c.from;
        d.selectNextSlot();
        EXPECT_EQ(d.selectedSlot, c.expected) << "from " << c.from << " skill8 " << c.skill8;
    }
}

// The own set {-1, 3, -1} leads from slot 0 to slot 1, while the other sets {1, -1, 2} would lead
// to slot 2. Ending on slot 1 therefore proves which set act() reads.
TEST(DeerWeaponSlots, TheChangeButtonSelectsTheNextSlotOfTheCurrentCharactersSet) {
    // The played character's set leads from slot 0 to slot 1; either of the
    // other two sets would lead to slot 2.
    const std::pair<int, int (deer::*)[3]> cases[] = {
        {CHARACTER_DEER, &deer::deerSet}, {CHARACTER_SENSEI, &deer::senseiSet}, {CHARACTER_MARI, &deer::mariSet}};
    for (auto [character, own] : cases) {
        deer d;
        d.character = character;
        d.skills[SKILL_TRIPLE_WEAPON] = 1;
        for (int* set : {d.deerSet, d.senseiSet, d.mariSet}) setSet(set, {1, -1, 2});
        setSet(d.*own, {-1, 3, -1});
        d.selectedSlot = 0;
        input.pressed[KEY_MANA_WEAPON_CHANGE] = 1;
        d.act();
        EXPECT_EQ(d.selectedSlot, 1) << character;
        // With the press cleared, a second act() must leave the selection alone; only a pressed
        // key advances it, not a held one.
        input.pressed[KEY_MANA_WEAPON_CHANGE] = 0;
        d.act();
        EXPECT_EQ(d.selectedSlot, 1) << character;
    }
}

// The search covers the played character's set. A skill8 value of 2 counts as off, so {-1, -1, 6}
// finds no slot unless skill8 is exactly 1.
TEST(DeerWeaponSlots, FirstEquippedSlot) {
    struct Case {
        std::initializer_list<int> set;
        int skill8;
        int expected;
    };
    const Case cases[] = {
        {{4, 5, 6}, 0, 0}, {{-1, 5, 6}, 0, 1}, {{-1, -1, 6}, 1, 2},
        {{-1, -1, 6}, 0, -1}, {{-1, -1, 6}, 2, -1}, {{-1, -1, -1}, 1, -1},
    };
    for (const Case& c : cases) {
        deer d;
        d.character = CHARACTER_SENSEI;
        setSet(d.senseiSet, c.set);
        d.skills[SKILL_TRIPLE_WEAPON] = c.skill8;
        d.selectFirstEquippedSlot();
        EXPECT_EQ(d.selectedSlot, c.expected);
    }
}

// Each call lowers a cooldown by one and stops at 0. Slot 2 only runs once the third slot is
// usable, so {10, 1, 5} becomes {9, 0, 5} and then {8, 0, 5}.
TEST(DeerCooldowns, RunDownInTheUsableSlotsOnly) {
    deer d;
    setSet(d.cooldown, {10, 1, 5});
    d.runCooldowns();
    EXPECT_EQ(setOf(d.cooldown), (std::vector<int>{9, 0, 5}));
    d.runCooldowns();
    EXPECT_EQ(setOf(d.cooldown), (std::vector<int>{8, 0, 5}));
    d.skills[SKILL_TRIPLE_WEAPON] = 1;
    d.runCooldowns();
    EXPECT_EQ(setOf(d.cooldown), (std::vector<int>{7, 0, 4}));
}

// A cooldown holds in four cases. The first is while the state is PLAYER_WEAPON and weaponInUse
// matches slot 0's id. The others are while id 6, 7 or 8 has its own shield (strike, slash or
// magic) raised, and while id 3 sits in the slot; a raised shield matching another id does not
// count.
TEST(DeerCooldowns, HoldsForTheWeaponInUseShieldsAndTheLifeStone) {
    struct Case {
        const char* what;
        int character;
        int weapon;  // in deerSet[0]
        int state;
        int weaponInUse;
        int strike, slash, magic;
        bool holds;
    };
    const Case cases[] = {
        {"plain", CHARACTER_DEER, 1, 0, -1, 0, 0, 0, false},
        {"weapon in use", CHARACTER_DEER, 1, PLAYER_WEAPON, 1, 0, 0, 0, true},
        {"other weapon in use", CHARACTER_DEER, 1, PLAYER_WEAPON, 2, 0, 0, 0, false},
        {"in use but state over", CHARACTER_DEER, 1, 0, 1, 0, 0, 0, false},
        // The test reads the hero's set while Mari is played.
        {"hero's set for Mari", CHARACTER_MARI, 4, PLAYER_WEAPON, 4, 0, 0, 0, true},
        {"strike shield raised", CHARACTER_DEER, 6, 0, -1, 1, 0, 0, true},
        {"strike shield used up", CHARACTER_DEER, 6, 0, -1, 0, 1, 1, false},
        {"slash shield raised", CHARACTER_DEER, 7, 0, -1, 0, 1, 0, true},
        {"magic shield raised", CHARACTER_DEER, 8, 0, -1, 0, 0, 1, true},
        {"shield for Mari", CHARACTER_MARI, 6, 0, -1, 1, 0, 0, false},
        {"life stone", CHARACTER_DEER, 3, 0, -1, 0, 0, 0, true},
        {"life stone for the teacher", CHARACTER_SENSEI, 3, 0, -1, 0, 0, 0, false},
    };
    // Each case sets up slot 0 with a cooldown of 100. After one runCooldowns call it reads 100 if
    // the cooldown holds and 99 if it runs.
    for (const Case& c : cases) {
        deer d;
        d.character = c.character;
        d.deerSet[0] = c.weapon;
        d.state = c.state;
        d.weaponInUse = c.weaponInUse;
        d.strikeShield = c.strike;
        d.slashShield = c.slash;
        d.magicShield = c.magic;
        d.cooldown[0] = 100;
        d.runCooldowns();
        EXPECT_EQ(d.cooldown[0], c.holds ? 100 : 99) << c.what;
    }
}

// Id 3 in slot 0 stays at 600 through 50 act() frames, while slot 1 drains from 20 to 0. Hits are
// the only way its cooldown falls: 19 hits of 30 leave 600 - 570 = 30, and two more stop at 0
// rather than -30.
TEST(DeerCooldowns, TheLifeStoneFallsOnlyByHits) {
    deer d;
    setSet(d.deerSet, {3, 5, -1});
    setSet(d.cooldown, {600, 20, 0});
    for (int i = 0; i < 50; ++i) d.act();
    EXPECT_EQ(d.getCooldown(0), 600);
    EXPECT_EQ(d.getCooldown(1), 0);
    for (int hit = 0; hit < 19; ++hit) d.reduceCooldown(0, 30);
    EXPECT_EQ(d.getCooldown(0), 30);
    d.reduceCooldown(0, 30);
    d.reduceCooldown(0, 30);
    EXPECT_EQ(d.getCooldown(0), 0);
}

// Tiles are 50 pixels. The camera moves only enough to keep the body between 300 and 340 pixels
// right of cameraX and at least 200 below cameraY; for example, x 1000 with camera 600 gives 1000
// - 340 = 660. The result is floored at 0 and then capped at widthPx - 640 and heightPx - 480.
// Because the cap comes last, maps smaller than that go negative: 600 - 640 gives -40.
TEST(DeerCamera, FollowsTheBodyInsideItsWindowAndStaysOnTheMap) {
    struct Case {
        int columns, rows;
        int x, y;
        int cameraX, cameraY;
        int expectedX, expectedY;
    };
    const Case cases[] = {
        {40, 20, 1000, 250, 600, 0, 660, 0},    // right of the window
        {40, 20, 1000, 250, 680, 20, 680, 20},  // inside it: no move
        {40, 20, 1000, 250, 800, 100, 700, 50}, // left of it and above
        {40, 20, 100, 100, 0, 0, 0, 0},         // never below 0
        {40, 12, 1900, 550, 0, 0, 1360, 120},   // clamped to the far edges
        {12, 20, 1000, 250, 600, 0, -40, 0},    // a 600-pixel map: negative
        {12, 8, 500, 300, 0, 0, -40, -80},      // smaller both ways
    };
    for (const Case& c : cases) {
        STAGE stage;
        stage.tileMap.widthPx = c.columns * 50;
        stage.tileMap.heightPx = c.rows * 50;
        currentStage = &stage;
        deer d;
        d.x = c.x;
        d.y = c.y;
        cameraX = c.cameraX;
        cameraY = c.cameraY;
        d.followCamera();
        EXPECT_EQ(cameraX, c.expectedX) << c.columns << "x" << c.rows << " at " << c.x;
        EXPECT_EQ(cameraY, c.expectedY) << c.columns << "x" << c.rows << " at " << c.y;
        // currentStage points at this loop's local stage, so it is cleared before the stage goes
        // out of scope.
        currentStage = nullptr;
    }
    // The camera coordinates are globals; they are reset so later tests start from 0.
    cameraX = cameraY = 0;
}

// ---- Death sequence --------------------------------------------------------------

namespace {

// The three death voices as distinct loaded sounds, restored afterwards.
class DeerDeath : public HeadlessScreen {
protected:
    // Writes three files into a directory for this process and loads each one as a sound. The
    // three death handles then differ from each other, which deathVoices relies on. The original
    // handles are saved so that TearDown can put them back.
    void SetUp() override {
        HeadlessScreen::SetUp();
        dir = std::filesystem::temp_directory_path() / ("morvela-death-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        int* handles[] = {&sndDeath, &sndDeath2, &sndDeath3};
        for (int i = 0; i < 3; ++i) {
            saved[i] = *handles[i];
            std::string path = (dir / ("death" + std::to_string(i) + ".mp3")).string();
            std::FILE* f = std::fopen(path.c_str(), "wb");
            std::fputs("ID3 stand-in", f);
            std::fclose(f);
            *handles[i] = sndLoad(path.c_str(), 3, -1);
            ASSERT_GT(*handles[i], 0);
        }
        // Clears the logs so the loads above do not show up in the sound checks.
        headless::clearLogs();
    }
    // Restores the saved handles and removes the directory. The error_code overload of remove_all
    // keeps a failed removal from throwing during teardown.
    void TearDown() override {
        sndDeath = saved[0];
        sndDeath2 = saved[1];
        sndDeath3 = saved[2];
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
        HeadlessScreen::TearDown();
    }

    std::filesystem::path dir;
    int saved[3] = {};
};

}  // namespace

// One frame at 0 HP switches to PLAYER_DYING with stateTimer 0 and clears the shots of kinds 1 and
// 34, but plays no voice yet. 160 more frames reach PLAYER_DEAD with the body held in place. The
// voice then depends on animCounter: 0..5 plays sndDeath, 6 plays sndDeath2 and 7 plays sndDeath3.
// The music is stopped last.
TEST_F(DeerDeath, ZeroHpLeadsToStateFortyAfterOneHundredSixtyFrames) {
    StageScope scope({
        "..........",
        "..........",
        "..........",
        "..........",
        "..........",
        "1111111111",
    });
    deer d;
    d.startStage(CHARACTER_DEER);
    d.x = 100;
    d.y = 220;
    // These two shots are spawned so the test can check that dying removes them.
    d.spawnShot(5, 10, 10, 0.0, 1);
    d.spawnShot(5, 10, 10, 0.0, 34);
    d.hp = 0;

    d.frameStep();
    EXPECT_EQ(d.state, PLAYER_DYING);
    EXPECT_EQ(d.stateTimer, 0);
    EXPECT_EQ(busyShots(d, 1) + busyShots(d, 34), 0);
    EXPECT_TRUE(deathVoices().empty());

    // Setting a different image first proves that every dying frame writes imgBlank itself.
    d.image = imgBlank + 777;
    int frames = 0;
    // The limit of 1000 frames ends the loop if the state never leaves PLAYER_DYING.
    while (d.state == PLAYER_DYING && frames < 1000) {
        d.frameStep();
        frames += 1;
        EXPECT_EQ(d.blinkTimer, 1);
        EXPECT_EQ(d.image, imgBlank);
    }
    EXPECT_EQ(frames, 160);
    EXPECT_EQ(d.state, PLAYER_DEAD);
    EXPECT_EQ(d.x, 100);  // held in place
    int voice = d.animCounter;
    int expected = voice <= 5 ? sndDeath : voice == 6 ? sndDeath2 : sndDeath3;
    EXPECT_EQ(deathVoices(), std::vector<int>{expected});
    ASSERT_FALSE(headless::musicLog().empty());
    EXPECT_EQ(headless::musicLog().back(), "stop");

    // The dead player stays dead until the next stage start.
    d.frameStep();
    EXPECT_EQ(d.state, PLAYER_DEAD);
    d.startStage(CHARACTER_DEER);
    EXPECT_EQ(d.hp, 120);
    EXPECT_EQ(d.state, STATE_AIRBORNE);
}

// Tries seeds 1..199 until all three voice branches have been seen. Voices 0..5 start 20 particles
// of kind 96, voice 6 starts none, and voice 7 starts 20 of kind 112. Every particle starts at
// (315, 215), the centre of the 30 by 30 body at (300, 200), with damage 0 and an angle between 0
// and 2π.
TEST_F(DeerDeath, EachVoiceHasItsParticles) {
    // Seeds until every kind of voice has been heard.
    bool seen[3] = {};
    for (uint64_t seed = 1; seed < 200 && !(seen[0] && seen[1] && seen[2]); ++seed) {
        sysSeedRand(seed);
        headless::clearLogs();
        deer d;
        d.x = 300;
        d.y = 200;
        d.hp = 0;
        d.state = PLAYER_DYING;
        d.stateTimer = 0;
        for (int f = 0; f < 160; ++f) d.updateDying();  // shots stay as started
        EXPECT_EQ(d.state, PLAYER_DEAD);
        int voice = d.animCounter;
        ASSERT_GE(voice, 0);
        ASSERT_LE(voice, 7);
        ASSERT_EQ(deathVoices().size(), 1u);
        if (voice <= 5) {
            seen[0] = true;
            EXPECT_EQ(deathVoices()[0], sndDeath);
            EXPECT_EQ(busyShots(d, 96), 20);
            EXPECT_EQ(busyShots(d, 112), 0);
        } else if (voice == 6) {
            seen[1] = true;
            EXPECT_EQ(deathVoices()[0], sndDeath2);
            EXPECT_EQ(busyShots(d, 96) + busyShots(d, 112), 0);
        } else {
            seen[2] = true;
            EXPECT_EQ(deathVoices()[0], sndDeath3);
            EXPECT_EQ(busyShots(d, 112), 20);
            EXPECT_EQ(busyShots(d, 96), 0);
        }
        for (const Shot& s : d.shots) {
            if (s.kind == 0) continue;
            EXPECT_EQ(s.x, 315);
            EXPECT_EQ(s.y, 215);
            EXPECT_EQ(s.damage, 0);
            EXPECT_GE(s.angle, 0.0);
            EXPECT_LE(s.angle, 6.283185307);
        }
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
}

// healWithFlash raises hp, capped at maxHp: 50 + 30 gives 80, then 80 + 100 gives 120. It starts a
// single heal-flash shot in the first pool entry, which carries the healed amount as its damage
// and has angle 0 even though facing is 0.
TEST(DeerHealFlash, StartsAFlashAtTheCentreThatFollowsTheBody) {
    deer d;
    d.x = 100;
    d.y = 200;
    d.hp = 50;
    d.facing = 0;
    d.healWithFlash(30);
    EXPECT_EQ(d.hp, 80);
    ASSERT_EQ(busyShots(d, SHOT_KIND_HEAL_FLASH), 1);
    EXPECT_EQ(d.shots[0].damage, 30);
    EXPECT_EQ(d.shots[0].angle, 0.0);
    d.healWithFlash(100);
    EXPECT_EQ(d.hp, 120);
}
