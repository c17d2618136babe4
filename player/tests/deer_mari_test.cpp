// Mari: the scythe combo, the charge and the charged swing, the death slash,
// her mana weapons with their costs and cooldowns, and her movement table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <set>
#include <utility>
#include <vector>

#include "player/tests/deer_mari_fixture.h"

namespace {

constexpr double PI = 3.1415926535;
constexpr int KIND_SCYTHE = 30;
constexpr int KIND_GREAT_SCYTHE = 37;
constexpr int KIND_FLASH = 92;

// One combo swing as these checks compare it: the combo frame on which a scythe shot was picked up
// and that shot's damage; operator== and operator<< let gtest compare whole vectors of them and
// print a mismatch readably.
struct Swing {
    int frame;
    int damage;
    bool operator==(const Swing& o) const { return frame == o.frame && damage == o.damage; }
};

std::ostream& operator<<(std::ostream& out, const Swing& s) {
    return out << "{frame " << s.frame << ", damage " << s.damage << "}";
}

// A swing started with Up held: the kind turns it into its lunge on its
// first update (angle back to the facing, counter 499 on), or it still
// carries the raised angle when the kind has not run.
bool raised(const Shot& s, int facing) {
    // Both branches compare doubles exactly: with facing 1 the angle must be exactly 1.5, or
    // exactly 1 with the counter at 499 or more.
    return s.angle == facing + 0.5 || (s.angle == facing && s.counter >= 499);
}

// Every Mari test starts from fresh() via SetUp; tests that loop over cases call fresh() again at
// the top of each case before changing skills, mp or position.
class Mari : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        fresh();
    }

    // Mari at a new stage start, standing on the floor at x 100.
    void fresh() {
        start(CHARACTER_MARI);
        // ASSERT_EQ inside a void helper only leaves the helper, so a failed landing is recorded
        // as fatal but the calling test keeps running.
        step();  // lands
        ASSERT_EQ(d.state, STATE_GROUNDED);
    }

    // Attack goes down on the ground (frame 0), then combo frames 1..frames
    // run with Attack pressed again on the listed frames and Down held from
    // downFrom on. Returns the swing shots in the order they started; `states`
    // gets the state after each frame.
    std::vector<Swing> combo(int frames, const std::set<int>& presses, int downFrom = -1) {
        std::vector<Swing> swings;
        // states[0] is a placeholder, so states[f] is the state after combo frame f, the same
        // numbering as presses and as the returned swings.
        states.assign(1, -1);
        step({KEY_ATTACK});
        // Attack on the ground enters state 2, the combo state that every later check in combo()
        // builds on.
        EXPECT_EQ(d.state, 2);
        for (int f = 1; f <= frames; ++f) {
            bool down = downFrom >= 0 && f >= downFrom;
            if (presses.count(f) != 0) {
                // Attack is sent only on the listed frames; on other frames only Down (if due) or
                // nothing is held, so each listed frame is a fresh press.
                down ? step({KEY_ATTACK, KEY_DOWN}) : step({KEY_ATTACK});
            } else {
                down ? step({KEY_DOWN}) : step();
            }
            // Every scythe shot takeShots returns on this frame is logged with frame f; the order
            // of the vector is the order the swings began.
            for (const Shot& s : takeShots(KIND_SCYTHE)) swings.push_back({f, s.damage});
            states.push_back(d.state);
        }
        return swings;
    }

    // Equips the weapon in slot 0 and starts it from the ground.
    void useWeapon(int id) {
        // Both the set entry and the selection must point at slot 0 before the use key, or the key
        // would start whatever the selected slot holds.
        d.mariSet[0] = id;
        d.selectedSlot = 0;
        step({KEY_MANA_WEAPON_USE});
    }

    // Runs the weapon to its end; the number of frames it took.
    int runWeapon(int limit = 300) {
        int frames = 0;
        // The limit stops a weapon that never ends from hanging the run. The count includes the
        // step on which the state leaves PLAYER_WEAPON.
        while (d.state == PLAYER_WEAPON && frames < limit) {
            step();
            ++frames;
        }
        return frames;
    }

    std::vector<int> states;
};

}  // namespace

// ---- The combo ----------------------------------------------------------------------

TEST_F(Mari, FurtherPressesChainUpToThreeSwingsOfSixNineAndTwelveTimesPower) {
    struct Case {
        std::set<int> presses;
        std::vector<Swing> swings;
        int end;  // the frame that leaves the combo
    };
    // Damage rises by 30 per swing, 60, 90 and 120, on combo frames 10, 41 and 90.
    const std::vector<Swing> three = {{10, 60}, {41, 90}, {90, 120}};
    const Case cases[] = {
        {{}, {{10, 60}}, 40},
        {{5}, {{10, 60}, {41, 90}}, 71},
        {{5, 20}, three, 120},
        {{5, 45}, three, 120},  // a press during the second swing still counts
        // More than two further presses do not count; presses in the third
        // swing are ignored.
        {{3, 5, 7, 60, 95, 100}, three, 120},
    };
    for (const Case& c : cases) {
        fresh();
        // Running five frames past the exit frame also proves that no swing comes after the combo
        // has ended.
        EXPECT_EQ(combo(c.end + 5, c.presses), c.swings) << "presses " << c.presses.size();
        // The combo state holds through frame end - 1 and is left on frame end, for example frames
        // 39 and 40 when there is no further press.
        EXPECT_EQ(states[c.end - 1], 2);
        EXPECT_EQ(states[c.end], STATE_AIRBORNE);
        // Leaving the combo resets animCounter and actionValue to 0, so a later move does not
        // inherit the combo's counters.
        EXPECT_EQ(d.animCounter, 0);
        EXPECT_EQ(d.actionValue, 0);
    }
}

TEST_F(Mari, TheSwingStartsAtTheFrontEdgeFollowsHerAndAimsHigherWithUp) {
    d.x = 300;
    d.facing = 1;
    step({KEY_ATTACK});
    for (int f = 1; f < 10; ++f) step();
    // Attack on frame 0, nine idle frames, then Up held on frame 10, the frame on which the first
    // swing appears.
    step({KEY_UP});  // frame 10: the swing
    // weaponInUse holds the shot slot of the current swing, so the swing can be read back after
    // the frame that made it.
    const Shot& up = d.shots[d.weaponInUse];
    ASSERT_EQ(up.kind, KIND_SCYTHE);
    EXPECT_TRUE(raised(up, 1)) << up.angle;

    fresh();
    d.x = 300;
    step({KEY_ATTACK});
    for (int f = 1; f < 10; ++f) step();
    step();
    const int slot = d.weaponInUse;
    ASSERT_EQ(d.shots[slot].kind, KIND_SCYTHE);
    // Without Up the angle equals the facing exactly, 1.0 here. The shot starts 30 in front of
    // her, at 330 from x 300, and 25 above the floor.
    EXPECT_EQ(d.shots[slot].angle, 1.0);
    EXPECT_EQ(d.shots[slot].x, 330);
    EXPECT_EQ(d.shots[slot].y, FLOOR_Y - 25);
    // The lunge: Right held on the ground moves her 12 a frame while the
    // timer reads 10..13, and the swing stays at the scythe's edge.
    std::vector<int> xs;
    for (int f = 11; f <= 20; ++f) {
        step({KEY_RIGHT});
        xs.push_back(d.x);
        // Only checked while the slot still holds a scythe shot, since the swing may end and free
        // its slot within these ten frames.
        if (d.shots[slot].kind == KIND_SCYTHE) { EXPECT_EQ(d.shots[slot].x, d.x + 30) << f; }
    }
    // 300 plus 12 on each of frames 11 to 14 gives 312, 324, 336 and 348. From frame 15 on,
    // holding Right no longer moves her.
    EXPECT_EQ(xs, (std::vector<int>{312, 324, 336, 348, 348, 348, 348, 348, 348, 348}));

    fresh();
    d.facing = 0;
    step({KEY_ATTACK});
    for (int f = 1; f <= 10; ++f) step();
    EXPECT_EQ(d.shots[d.weaponInUse].kind, KIND_SCYTHE);
    // Facing 0 gives angle 0.0 and the same 60 damage on frame 10.
    EXPECT_EQ(d.shots[d.weaponInUse].angle, 0.0);
    EXPECT_EQ(d.shots[d.weaponInUse].damage, 60);
}

TEST_F(Mari, SteersInTheAirWithoutTurning) {
    step({KEY_JUMP});
    step({KEY_ATTACK});
    ASSERT_EQ(d.state, 2);
    const int x0 = d.x;
    step({KEY_LEFT});
    step({KEY_LEFT, KEY_ACTION});
    d.setSkill(SKILL_ACCELERATE, 1);
    step({KEY_LEFT, KEY_ACTION});
    // Left alone moves 5, Left with Action but no skill also moves 5, and with SKILL_ACCELERATE it
    // moves 10, so x0 - 20 in all. Facing stays 1 throughout, so she never turns.
    EXPECT_EQ(d.x, x0 - 5 - 5 - 10);
    EXPECT_EQ(d.facing, 1);
}

// ---- Charge and charged swing ------------------------------------------------

TEST_F(Mari, DownAtTheEndOfASwingChargesTheNextAttack) {
    d.setSkill(SKILL_MARI_CHARGE, 1);
    // Down is held on frames 35 to 40, at the end of the only swing (frame 10). The combo then
    // ends in state 12, the charge, instead of in the air.
    EXPECT_EQ(combo(40, {}, 35), (std::vector<Swing>{{10, 60}}));
    EXPECT_EQ(d.state, 12);
    step();
    // On the first charge frame the charged flag is set, picture 14 is shown and the charge sound
    // plays once.
    EXPECT_EQ(d.charged, 1);
    EXPECT_EQ(d.image, imgMari01[14]);
    EXPECT_EQ(sounds(sndECharge), 1);
    for (int f = 2; f < 30; ++f) step();
    // The charge lasts 30 frames: still state 12 after frame 29, airborne after frame 30.
    EXPECT_EQ(d.state, 12);
    step();
    EXPECT_EQ(d.state, STATE_AIRBORNE);

    // The next Attack, in the air: the combo turns into the charged swing.
    step();
    step({KEY_JUMP});
    step();
    step({KEY_ATTACK});
    ASSERT_EQ(d.state, 2);
    step();
    // One frame into the next combo, the stored charge turns state 2 into state 15 and is spent,
    // so a second Attack would swing normally.
    EXPECT_EQ(d.state, 15);
    EXPECT_EQ(d.charged, 0);
    step();  // its first frame: the flash
    ASSERT_EQ(count(KIND_FLASH), 1);
    EXPECT_EQ(shotsOf(KIND_FLASH)[0]->damage, 0);
    EXPECT_EQ(sounds(sndEHammer2), 1);
    const int y = d.y;
    std::vector<Shot> swing;
    int frames = 1;
    // The loop is capped at 100 frames so a charged swing that never ends fails the frame count
    // instead of looping forever.
    while (d.state == 15 && frames < 100) {
        step();
        ++frames;
        EXPECT_EQ(d.y, y) << "she hangs in the air, frame " << frames;
        for (const Shot& s : takeShots(KIND_SCYTHE)) {
            swing.push_back(s);
            // The single strike must come on frame 18 of state 15.
            EXPECT_EQ(frames, 18);
        }
    }
    // The charged swing lasts 33 frames. It deals 140 with extra set to 1, and afterwards
    // weaponInUse is back to 0.
    EXPECT_EQ(frames, 33);
    ASSERT_EQ(swing.size(), 1u);
    EXPECT_EQ(swing[0].damage, 140);
    EXPECT_EQ(swing[0].extra, 1);
    EXPECT_EQ(d.state, STATE_AIRBORNE);
    EXPECT_EQ(d.weaponInUse, 0);
}

TEST_F(Mari, ChargeNeedsSkillThirtyOneAndNoChargeHeld) {
    struct Case {
        int skill;
        int charged;
        std::set<int> presses;
        int end;
        int state;
        size_t swings;
    };
    const Case cases[] = {
        {1, 0, {}, 40, 12, 1},
        {2, 0, {}, 40, STATE_AIRBORNE, 1},   // learned but switched off
        {0, 0, {}, 40, STATE_AIRBORNE, 1},
        {1, 0, {5, 20}, 90, 12, 2},          // the third swing charges instead of striking
    };
    for (const Case& c : cases) {
        fresh();
        d.setSkill(SKILL_MARI_CHARGE, c.skill);
        // Down is held for the last five frames of each run, c.end - 5 to c.end, so it overlaps
        // the end of the swing the case means to charge.
        std::vector<Swing> swings = combo(c.end, c.presses, c.end - 5);
        EXPECT_EQ(swings.size(), c.swings) << c.skill;
        EXPECT_EQ(d.state, c.state) << c.skill;
    }
}

// ---- The death slash -------------------------------------------------------------

TEST_F(Mari, DeathSlashNeedsSkillThirtySixtyMpAndAFullGauge) {
    struct Case {
        int skill;
        int mp;
        int charge;
        int state;
    };
    // Only skill 1 with at least 60 mp and a charge of 200 starts state 14. One short on either,
    // or skill value 2 or 0, leaves her grounded. mp equals c.mp after the start in every case, so
    // starting alone costs nothing.
    const Case cases[] = {
        {1, 60, 200, 14},
        {1, 59, 200, STATE_GROUNDED},
        {1, 60, 199, STATE_GROUNDED},
        {2, 120, 200, STATE_GROUNDED},
        {0, 120, 200, STATE_GROUNDED},
    };
    for (const Case& c : cases) {
        fresh();
        d.setSkill(SKILL_DEATH_SLASH, c.skill);
        d.mp = c.mp;
        d.charge = c.charge;
        step({}, COMMAND_DUD);
        EXPECT_EQ(d.state, c.state) << c.skill << " " << c.mp << " " << c.charge;
        EXPECT_EQ(d.mp, c.mp);
    }
}

TEST_F(Mari, AnUnconfirmedDeathSlashEndsWithoutCost) {
    d.setSkill(SKILL_DEATH_SLASH, 1);
    d.charge = 200;
    step({}, COMMAND_DUD);
    ASSERT_EQ(d.state, 14);
    // Without Attack the state runs 14 frames: still 14 after the start frame and 13 more,
    // airborne on the next.
    for (int f = 1; f < 14; ++f) step();
    EXPECT_EQ(d.state, 14);
    step();
    EXPECT_EQ(d.state, STATE_AIRBORNE);
    // 120 is the fresh mp, so neither mp nor the charge of 200 was spent, and no great scythe was
    // made.
    EXPECT_EQ(d.mp, 120);
    EXPECT_EQ(d.charge, 200);
    EXPECT_EQ(count(KIND_GREAT_SCYTHE), 0);
}

TEST_F(Mari, TheConfirmedDeathSlashPaysProtectsAndCirclesTheGreatScythe) {
    for (int facing : {1, 0}) {
        fresh();
        d.setSkill(SKILL_DEATH_SLASH, 1);
        d.charge = 200;
        d.facing = facing;
        step({}, COMMAND_DUD);
        for (int f = 1; f < 5; ++f) step();
        // Attack on frame 5 confirms: mp drops from 120 to 60, the charge empties and picture 14
        // is shown.
        step({KEY_ATTACK});  // frame 5 confirms
        EXPECT_EQ(d.mp, 60);
        EXPECT_EQ(d.charge, 0);
        EXPECT_EQ(d.image, imgMari01[14]);

        // From here the timer reads frame + 10.
        const double cx = 100 + 15, cy = FLOOR_Y + 15;
        int slot = -1;
        for (int t = 16; t < 60; ++t) {
            step();
            ASSERT_EQ(d.state, 14) << t;
            // She blinks from timer 17 on, one frame after the confirm window's end.
            EXPECT_EQ(d.blinkTimer, t >= 17 ? 1 : 0) << t;
            if (t == 28) {
                ASSERT_EQ(count(KIND_GREAT_SCYTHE), 1);
                // While the slash runs, actionValue holds the index of the great scythe's shot
                // slot.
                slot = static_cast<int>(d.actionValue);
                EXPECT_EQ(d.shots[slot].damage, 800);
                // The angle is facing + 2, so 3 facing right and 2 facing left.
                EXPECT_EQ(d.shots[slot].angle, facing + 2);
            }
            if (t < 28) { EXPECT_EQ(count(KIND_GREAT_SCYTHE), 0) << t; }
            // A turn in 18 frames, 165 pixels out from the centre of the box:
            // starting in front of her and going down first.
            const double front = facing == 1 ? cx + 165 - 150 : cx - 165 - 150;
            const double back = facing == 1 ? cx - 165 - 150 : cx + 165 - 150;
            // Timer 28 and 46 are 18 apart, one full turn, so both put the blade in front; timer
            // 37, half a turn on, puts it behind.
            if (t == 28 || t == 46) {
                EXPECT_NEAR(d.shots[slot].x, front, 1e-6) << t;
                EXPECT_NEAR(d.shots[slot].y, cy - 150, 1e-6) << t;
            }
            if (t == 37) {
                EXPECT_NEAR(d.shots[slot].x, back, 1e-6);
                EXPECT_NEAR(d.shots[slot].y, cy - 150, 1e-6);
            }
            // Timer 32 is four frames into an 18-frame turn, 4/18 of 2π or 4π/9, and y grows by
            // 165·sin of that, so the blade swings down first.
            if (t == 32) { EXPECT_NEAR(d.shots[slot].y, cy + 165 * std::sin(4 * PI / 9) - 150, 1e-6); }
        }
        step();
        EXPECT_EQ(d.state, STATE_AIRBORNE);
        // One step after timer 59 the slash ends, and actionValue is cleared back to 0.
        EXPECT_EQ(d.actionValue, 0);
    }
}

TEST_F(Mari, ADeathSlashWithoutAFreeShotSlotSteersNothing) {
    d.setSkill(SKILL_DEATH_SLASH, 1);
    d.charge = 200;
    step({}, COMMAND_DUD);
    step({KEY_ATTACK});
    // Every slot busy with a shot of another kind that stays put.
    for (Shot& s : d.shots) {
        s.kind = 99;
        s.x = 7;
        s.y = 9;
    }
    // Timer values 16 to 60 are 45 steps, enough for the slash to end on its own even with nothing
    // to steer.
    for (int t = 16; t <= 60; ++t) step();
    EXPECT_EQ(d.state, STATE_AIRBORNE);
    for (const Shot& s : d.shots) {
        ASSERT_EQ(s.kind, 99);
        ASSERT_EQ(s.x, 7);
        ASSERT_EQ(s.y, 9);
    }
}

// ---- Mana weapons -------------------------------------------------------------------

TEST_F(Mari, WeaponsPayTheirCostAndSetTheirCooldown) {
    struct Case {
        int id;
        int cost;
        int cooldown;
        int frames;
    };
    const Case cases[] = {
        {0, 15, 250, 21}, {1, 15, 250, 26}, {2, 20, 500, 76}, {3, 30, 0, 30},
        {4, 45, 900, 32}, {5, 45, 600, 101}, {6, 30, 400, 31},
    };
    for (const Case& c : cases) {
        for (int economy : {0, 1}) {
            fresh();
            d.setSkill(SKILL_ECONOMY, economy);
            useWeapon(c.id);
            ASSERT_EQ(d.state, PLAYER_WEAPON) << c.id;
            EXPECT_EQ(d.weaponInUse, c.id);
            // Economy gives back 5 mp: weapon 2 costs 20, leaving 100, or 105 with the skill.
            EXPECT_EQ(d.mp, 120 - c.cost + 5 * economy) << c.id;
            EXPECT_EQ(d.cooldownLength[0], c.cooldown) << c.id;
            // For weapon 3 the length is 0 and the count stays 0, since max(0 - 1, 0) is 0.
            EXPECT_EQ(d.cooldown[0], std::max(c.cooldown - 1, 0)) << c.id;  // the frame ran it once
            EXPECT_FALSE(d.canUseMariWeapon(0));
            EXPECT_EQ(runWeapon(), c.frames) << c.id;
            EXPECT_EQ(d.state, STATE_AIRBORNE) << c.id;
            }
    }
}

TEST_F(Mari, AWeaponNeedsItsFullCostInMp) {
    const int costs[] = {15, 15, 20, 30, 45, 45, 30};
    for (int id = 0; id < 7; ++id) {
        for (int economy : {0, 1}) {
            fresh();
            d.setSkill(SKILL_ECONOMY, economy);
            d.mariSet[0] = id;
            d.selectedSlot = 0;
            // One mp short fails even with economy, although economy would make the use 5 cheaper:
            // the check needs the full listed cost.
            d.mp = costs[id] - 1;
            EXPECT_FALSE(d.canUseMariWeapon(0)) << id;
            useWeapon(id);
            EXPECT_EQ(d.state, STATE_GROUNDED) << id;
            EXPECT_EQ(d.mp, costs[id] - 1);
            // A refused use spends no mp and starts no cooldown.
            EXPECT_EQ(d.cooldown[0], 0);
            d.mp = costs[id];
            EXPECT_TRUE(d.canUseMariWeapon(0)) << id;
            }
    }
}

TEST_F(Mari, SlotChecks) {
    d.mariSet[0] = 1;
    d.mariSet[1] = 9;  // no such weapon
    // Slot 0 holds weapon 1 and mp is the fresh 120, so it is usable.
    EXPECT_TRUE(d.canUseMariWeapon(0));
    EXPECT_FALSE(d.canUseMariWeapon(1));
    d.mariSet[1] = 7;  // the first id past her seven
    EXPECT_FALSE(d.canUseMariWeapon(1));
    d.mariSet[1] = 6;
    // 30 is exactly weapon 6's cost, enough for it to be usable.
    d.mp = 30;
    EXPECT_TRUE(d.canUseMariWeapon(1));
    d.mp = 120;
    d.mariSet[1] = 9;
    EXPECT_FALSE(d.canUseMariWeapon(2));  // empty
    EXPECT_FALSE(d.canUseMariWeapon(-1));
    EXPECT_FALSE(d.canUseMariWeapon(3));
    // A cooldown length of 0 makes the slot unusable even with full mp, which is also the state
    // weapon 3 leaves behind.
    d.cooldownLength[0] = 0;
    EXPECT_FALSE(d.canUseMariWeapon(0));
    d.selectedSlot = -1;
    // startMariWeapon returns -1 both with no slot selected and with a selected slot holding an id
    // past 6, and it leaves mp at 120.
    EXPECT_EQ(d.startMariWeapon(), -1);
    d.selectedSlot = 1;
    EXPECT_EQ(d.startMariWeapon(), -1);
    EXPECT_EQ(d.mp, 120);
}

TEST_F(Mari, TheCooldownHoldReadsTheDeerHerosSet) {
    // While a weapon runs, a slot's cooldown stands still when the deer
    // hero's set holds the running id in that slot, whoever is played.
    for (int deerWeapon : {-1, 1}) {
        fresh();
        // -1 puts nothing in the deer set's slot 0; 1 matches weapon 1, the one Mari runs.
        d.deerSet[0] = deerWeapon;
        useWeapon(1);
        const int frames = runWeapon();
        // Held: only the frame that ended the weapon ran it down.
        const int ran = deerWeapon == 1 ? 1 : 1 + frames;
        EXPECT_EQ(d.cooldown[0], 250 - ran) << deerWeapon;
    }
}

TEST_F(Mari, TheRegenerationHealsOncePerStage) {
    d.hp = 20;
    useWeapon(3);
    for (int t = 1; t <= 30; ++t) {
        step();
        if (t == 1) {
            ASSERT_EQ(count(SHOT_KIND_HEAL_FLASH), 1);
            // The heal flash carries the amount healed, 90, in its damage field, but hp is still
            // 20 on the first frame.
            EXPECT_EQ(shotsOf(SHOT_KIND_HEAL_FLASH)[0]->damage, 90);
            EXPECT_EQ(d.hp, 20);
        }
        // hp jumps from 20 to 110, 20 + 90, on frame 15 and holds there to the end.
        EXPECT_EQ(d.hp, t < 15 ? 20 : 110) << t;
    }
    EXPECT_EQ(d.state, STATE_AIRBORNE);
    EXPECT_EQ(sounds(sndRecovor), 1);
    EXPECT_EQ(d.cooldown[0], 0);
    // The cooldown count is 0, yet the slot stays unusable: the heal is spent until a new stage.
    EXPECT_FALSE(d.canUseMariWeapon(0));
    idle(5);
    step({KEY_MANA_WEAPON_USE});
    EXPECT_NE(d.state, PLAYER_WEAPON);
    // A second press starts nothing, so mp stays at 90, 120 less the cost of 30.
    EXPECT_EQ(d.mp, 90);

    d.startStage(CHARACTER_MARI);
    // startStage makes weapon 3 usable again.
    EXPECT_TRUE(d.canUseMariWeapon(0));
}

TEST_F(Mari, TheTrapHopsAndThrowsThreeBladesForward) {
    for (int facing : {1, 0}) {
        fresh();
        d.facing = facing;
        useWeapon(0);
        std::vector<std::pair<int, double>> blades;
        for (int t = 0; t <= 20; ++t) {
            step();
            // The first frame gives an upward speed of 14, the hop.
            if (t == 0) { EXPECT_EQ(d.vy, 14); }
            for (const Shot& s : takeShots(31)) {
                blades.push_back({t, s.angle});
                EXPECT_EQ(s.damage, 60);
            }
        }
        // Blades come on frames 5, 10 and 15, each dealing 60. Each facing-0 angle is PI minus the
        // matching facing-1 angle, for example PI - 1.2566370614 = 1.8849555921.
        const auto expected = facing == 1
            ? std::vector<std::pair<int, double>>{{5, 1.2566370614}, {10, 0.94247779605}, {15, 0.6283185307}}
            : std::vector<std::pair<int, double>>{{5, 1.8849555921}, {10, 2.19911485745}, {15, 2.5132741228}};
        EXPECT_EQ(blades, expected);
        EXPECT_LT(d.y, FLOOR_Y);  // the hop
    }
}

TEST_F(Mari, TheUpperRisesWithSeventeenFlamesAndCannotBeHit) {
    useWeapon(1);
    int flames = 0;
    for (int t = 0; t <= 25; ++t) {
        step();
        // The rise starts with vy 20 on the first frame.
        if (t == 0) { EXPECT_EQ(d.vy, 20); }
        for (const Shot& s : takeShots(71)) {
            ++flames;
            EXPECT_EQ(s.damage, 260);
            EXPECT_GE(s.angle, PI / 4 - 1e-9);
            EXPECT_LE(s.angle, PI * 3 / 4 + 1e-9);
        }
        // She cannot be hit while blinkTimer is 1, on frames 3 to 19; picture 15 is shown on every
        // frame.
        if (t >= 3 && t <= 19) { EXPECT_EQ(d.blinkTimer, 1) << t; }
        EXPECT_EQ(d.image, imgMari01[15]);
    }
    // Seventeen flames of kind 71, each dealing 260, all angled between π/4 and 3π/4; she ends
    // more than 100 above the floor.
    EXPECT_EQ(flames, 17);
    EXPECT_EQ(d.state, STATE_AIRBORNE);
    EXPECT_LT(d.y, FLOOR_Y - 100);
}

// The broom: a half circle of radius 120 above the start point, blades left
// along it, then back to the start; walls do not stop her.
TEST_F(Mari, TheBroomFliesAHalfCircleAndComesBackToItsStart) {
    struct Case {
        int x0;
        int facing;
    };
    for (const Case c : {Case{300, 1}, Case{300, 0}, Case{800, 1}}) {
        fresh();
        d.x = c.x0;
        d.facing = c.facing;
        useWeapon(2);
        const int dir = c.facing == 1 ? 1 : -1;
        std::vector<double> bladeAngles;
        int x80 = 0;
        // t rises by two for each step, so t 150 is the 76th step.
        for (int t = 0; t <= 150; t += 2) {
            step();
            // Three steps of 15 back from the start by t 18, then the low point 120 behind at t
            // 20.
            if (t == 18) { EXPECT_EQ(d.x, c.x0 - 45 * dir); }  // three steps back
            if (t == 20) {
                EXPECT_NEAR(d.x, c.x0 - 120 * dir, 1);
                EXPECT_NEAR(d.y, FLOOR_Y, 1);
            }
            if (t == 50) {
                // At t 50 she is at the top of the half circle, right above the start.
                EXPECT_NEAR(d.x, c.x0, 1);
                EXPECT_NEAR(d.y, FLOOR_Y - 120, 1);
            }
            if (t == 80) {
                // With x0 800 she ends at 920, so the pillar at 850 does not stop her.
                EXPECT_NEAR(d.x, c.x0 + 120 * dir, 1) << c.x0;  // also into the pillar
                EXPECT_NEAR(d.y, FLOOR_Y, 1);
                x80 = d.x;
            }
            // A quarter of the way home, in integer steps: x0 300 and x80 420 give (1260 + 300) /
            // 4 = 390; one step later, at t 92, she is back at the start.
            if (t == 90) { EXPECT_EQ(d.x, (3 * x80 + c.x0) / 4); }
            if (t == 92) { EXPECT_EQ(d.x, c.x0); }
        }
        EXPECT_EQ(d.state, STATE_AIRBORNE);
        std::vector<const Shot*> blades = shotsOf(83);
        // Eleven blades, each dealing 30, and sndEquip plays once for each.
        ASSERT_EQ(blades.size(), 11u);
        for (const Shot* b : blades) EXPECT_EQ(b->damage, 30);
        EXPECT_EQ(sounds(sndEquip), 11);
    }
}

TEST_F(Mari, TheBroomReleasesItsLiveBladesAlongTheHeldDirection) {
    struct Case {
        std::vector<int> keys;
        double angle;  // -1: the blades keep their own
    };
    const Case cases[] = {
        {{}, -1},
        {{KEY_LEFT, KEY_UP}, 3.926990816875},
        {{KEY_RIGHT, KEY_UP}, 5.4977871436250005},
        {{KEY_RIGHT, KEY_DOWN}, 0.785398163375},
        {{KEY_LEFT, KEY_DOWN}, 2.356194490125},
        {{KEY_UP}, 4.71238898025},
        {{KEY_LEFT}, PI},
        {{KEY_RIGHT}, 0},
        {{KEY_DOWN}, 1.57079632675},
        {{KEY_LEFT, KEY_RIGHT, KEY_UP}, 3.926990816875},  // Left and Up is tested first
    };
    for (const Case& c : cases) {
        fresh();
        d.x = 300;
        useWeapon(2);
        // 47 steps take t from 0 to 92, so all eleven blades are out before the release frame.
        for (int t = 0; t < 94; t += 2) step();
        std::vector<Shot*> blades;
        for (Shot& s : d.shots) {
            if (s.kind == 83) blades.push_back(&s);
        }
        ASSERT_EQ(blades.size(), 11u);
        std::vector<double> before;
        for (Shot* b : blades) {
            // All blades are marked live, then blade 4 is marked spent, so the frame's release
            // only touches live blades.
            b->hitActive = 1.0;
            before.push_back(b->angle);
        }
        blades[4]->hitActive = 0;  // a spent blade stays
        keys({});
        keys(c.keys);
        d.frameStep();  // t 94
        for (size_t i = 0; i < blades.size(); ++i) {
            if (i == 4) {
                // A released blade's counter is 90 or more; the spent blade stays under 90 and
                // keeps its angle.
                EXPECT_LT(blades[i]->counter, 90);
                EXPECT_EQ(blades[i]->angle, before[i]);
                continue;
            }
            EXPECT_GE(blades[i]->counter, 90) << i;
            // With no keys the released blades keep their own angles; otherwise all of them take
            // the angle of the held direction.
            EXPECT_EQ(blades[i]->angle, c.angle < 0 ? before[i] : c.angle) << i;
        }
    }
}

TEST_F(Mari, TheScytheCirclesHerOnce) {
    useWeapon(4);
    const double cx = 115, cy = FLOOR_Y + 15;
    int slot = -1;
    for (int t = 1; t <= 32; ++t) {
        step();
        if (t < 4) { EXPECT_EQ(count(KIND_GREAT_SCYTHE), 0); }
        if (t == 4) {
            ASSERT_EQ(count(KIND_GREAT_SCYTHE), 1);
            // During this weapon animCounter holds the great scythe's slot index, and it is reset
            // to 0 at the end.
            slot = d.animCounter;
            EXPECT_EQ(d.shots[slot].damage, 300);
            EXPECT_EQ(d.shots[slot].angle, 1.0);
            // cx + 90 - 75 = cx + 15 at t 4; nine frames later, at t 13, the same radius of 90 and
            // offset of 75 give cx - 90 - 75, half a turn on.
            EXPECT_NEAR(d.shots[slot].x, cx + 15, 1e-6);
            EXPECT_NEAR(d.shots[slot].y, cy - 75, 1e-6);
        }
        if (t == 13) {
            EXPECT_NEAR(d.shots[slot].x, cx - 90 - 75, 1e-6);
            EXPECT_NEAR(d.shots[slot].y, cy - 75, 1e-6);
        }
    }
    EXPECT_EQ(d.state, STATE_AIRBORNE);
    EXPECT_EQ(d.animCounter, 0);
}

TEST_F(Mari, TheClawThrowsFiveClawsInAFan) {
    for (int facing : {1, 0}) {
        fresh();
        d.facing = facing;
        useWeapon(5);
        std::vector<std::pair<int, double>> claws;
        for (int t = 0; t <= 100; ++t) {
            step();
            for (const Shot& s : takeShots(7)) {
                claws.push_back({t, s.angle});
                // Five claws, one every 15 frames from t 15, each dealing 100; each facing-0 angle
                // is PI minus the facing-1 one.
                EXPECT_EQ(s.damage, 100);
            }
            // Picture 17 is shown during the throw, checked at t 20.
            if (t == 20) { EXPECT_EQ(d.image, imgMari01[17]); }
        }
        const auto expected = facing == 1
            ? std::vector<std::pair<int, double>>{{15, 0}, {30, 0.31415926535}, {45, -0.6283185307},
                                                  {60, 0.6283185307}, {75, -0.31415926535}}
            : std::vector<std::pair<int, double>>{{15, PI}, {30, 2.82743338815}, {45, 3.7699111842},
                                                  {60, 2.5132741228}, {75, 3.45575191885}};
        EXPECT_EQ(claws, expected);
        EXPECT_EQ(d.state, STATE_AIRBORNE);
    }
}

TEST_F(Mari, TheJetKickFliesForwardUntilAWallWithFlamesBehind) {
    d.x = 600;
    useWeapon(6);
    std::vector<int> xs;
    int flames = 0;
    for (int t = 0; t <= 30; ++t) {
        step();
        xs.push_back(d.x);
        for (const Shot& s : takeShots(71)) {
            ++flames;
            EXPECT_EQ(s.damage, 220);
            EXPECT_GE(s.angle, PI * 3 / 4 - 1e-9);  // backwards
            EXPECT_LE(s.angle, PI * 5 / 4 + 1e-9);
        }
        if (t < 20) { EXPECT_EQ(d.blinkTimer, 1); }
        EXPECT_EQ(d.y, FLOOR_Y);
    }
    // Twenty flames of kind 71, each dealing 220, all pointing backwards between 3π/4 and 5π/4;
    // she blinks on every frame before t 20.
    EXPECT_EQ(flames, 20);
    // 20 a frame from x 600: 620 after the first frame and 820 after the eleventh. Against the
    // pillar she stays at 820, and y stays on the floor.
    EXPECT_EQ(xs[0], 620);
    EXPECT_EQ(xs[10], 820);  // against the pillar at x 850
    EXPECT_EQ(xs.back(), 820);
    EXPECT_EQ(d.state, STATE_AIRBORNE);
}

// ---- Movement table ------------------------------------------------------------------

TEST_F(Mari, MovesFasterThanTheDeerHero) {
    struct Case {
        int accelerate;
        std::vector<int> keys;
        int dx;
    };
    const Case cases[] = {
        {0, {KEY_RIGHT}, 5},
        {1, {KEY_RIGHT, KEY_ACTION}, 10},
        {0, {KEY_LEFT}, -5},
    };
    for (const Case& c : cases) {
        fresh();
        d.setSkill(SKILL_ACCELERATE, c.accelerate);
        const int x0 = d.x;
        keys(c.keys);
        d.frameStep();
        // Walking moves 5, or 10 with SKILL_ACCELERATE and Action held, and Left moves -5.
        EXPECT_EQ(d.x - x0, c.dx);
    }
    // The dash: 10 a frame.
    fresh();
    d.setSkill(SKILL_DASH, 1);
    step({}, COMMAND_RR);
    ASSERT_EQ(d.state, 4);
    const int x0 = d.x;
    step();
    // One dash frame after COMMAND_RR moves 10.
    EXPECT_EQ(d.x - x0, 10);
    // Every jump from the ground sounds the same.
    fresh();
    d.setSkill(SKILL_LOW_JUMP, 1);
    step({KEY_JUMP, KEY_DOWN});
    // The low jump starts at vy 13 and plays sndShika02, not sndShika02C.
    EXPECT_EQ(d.vy, 13);
    EXPECT_EQ(sounds(sndShika02), 1);
    EXPECT_EQ(sounds(sndShika02C), 0);
}

TEST_F(Mari, EachMoveRunsAtHerSpeedsWithHerPicturesAndLeadsToHerAttacks) {
    // One frame of a move, from a state set by hand: in the air at y 100
    // (vy 1, so gravity leaves her where she is) or standing on the floor.
    constexpr int ANY = -999;
    struct Case {
        const char* what;
        int state;
        bool air;
        std::vector<int> skills;
        std::vector<int> keys;
        int command;
        int dx, dy;       // ANY: not checked
        int stateAfter;
        int image;        // frame of mari01.png, -1 not checked
        int animCounter = 0;     // the walk cycle before the frame
        double actionValue = 0;  // the dive's side: 2 right, 0 straight down
        int vy = 1;              // in the air
    };
    // Each row runs one frame of one move. For example, the walk case with animCounter 2 expects
    // picture 1, and with animCounter 5 it expects picture 0; rising with vy 6 shows picture 0,
    // and falling with vy 1 shows picture 1.
    const Case cases[] = {
        {"slow walk", 1, false, {SKILL_SLOW_WALK}, {KEY_RIGHT, KEY_DOWN}, COMMAND_NONE, 2, 0, 1, 0},
        {"walk cycle's second picture", 1, false, {}, {KEY_RIGHT}, COMMAND_NONE, 5, 0, 1, 1, 2},
        {"walk cycle back to the first", 1, false, {}, {KEY_RIGHT}, COMMAND_NONE, 5, 0, 1, 0, 5},
        {"dash", 4, false, {}, {}, COMMAND_NONE, 10, 0, 4, 2},
        {"accelerated dash", 4, false, {SKILL_ACCELERATE}, {KEY_ACTION}, COMMAND_NONE, 20, 0, 4, 2},
        {"glide", 8, false, {SKILL_GLIDE}, {KEY_RIGHT}, COMMAND_NONE, 11, 0, 8, 2},
        {"accelerated glide", 8, false, {SKILL_GLIDE, SKILL_ACCELERATE}, {KEY_RIGHT, KEY_ACTION}, COMMAND_NONE,
         20, 0, 8, 2},
        {"air dash", 9, true, {}, {}, COMMAND_NONE, 10, 0, 9, 2},
        {"accelerated air dash", 9, true, {SKILL_ACCELERATE}, {KEY_ACTION}, COMMAND_NONE, 20, 0, 9, 2},
        {"dash jump steering", 5, true, {}, {KEY_RIGHT}, COMMAND_NONE, 10, ANY, 5, 2},
        {"accelerated dash jump", 5, true, {SKILL_ACCELERATE}, {KEY_RIGHT, KEY_ACTION}, COMMAND_NONE, 20, ANY, 5, 2},
        {"dive", 13, true, {}, {}, COMMAND_NONE, 14, 20, 13, 0, 0, 2},
        {"accelerated dive", 13, true, {SKILL_ACCELERATE}, {KEY_ACTION}, COMMAND_NONE, 22, 28, 13, 0, 0, 2},
        {"straight dive", 13, true, {}, {}, COMMAND_NONE, 0, 20, 13, 0, 0, 0},
        {"rising", 0, true, {}, {}, COMMAND_NONE, 0, ANY, 0, 0, 0, 0, 6},
        {"falling", 0, true, {}, {}, COMMAND_NONE, 0, ANY, 0, 1, 0, 0, 0},
        // Her attacks out of the moves are always the combo.
        {"Attack in a dash", 4, false, {SKILL_DASH_ATTACK}, {KEY_ATTACK}, COMMAND_NONE, 10, 0, 2, -1},
        {"Attack in a glide", 8, false, {SKILL_DASH_ATTACK}, {KEY_ATTACK}, COMMAND_NONE, ANY, 0, 2, -1},
        {"Attack in an air dash", 9, true, {SKILL_DASH_ATTACK}, {KEY_ATTACK}, COMMAND_NONE, ANY, 0, 2, -1},
        {"Attack in a dive", 13, true, {SKILL_DASH_ATTACK}, {KEY_ATTACK}, COMMAND_NONE, ANY, ANY, 2, -1},
        {"Attack in a dash jump", 5, true, {SKILL_SLASH}, {KEY_ATTACK}, COMMAND_NONE, 0, ANY, 2, -1},
        // The hero's ground commands do nothing for her.
        {"DD", 1, false, {SKILL_HOLY_CHARGE}, {}, COMMAND_DD, 0, 0, 1, -1},
        {"DUD with the hero's skill", 1, false, {SKILL_HOLY_SWORD}, {}, COMMAND_DUD, 0, 0, 1, -1},
    };
    // The first four pictures must be different images, or the picture checks below could not tell
    // walk frames apart.
    for (int k = 0; k < 3; ++k) ASSERT_NE(imgMari01[k], imgMari01[k + 1]);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        // A full charge gauge means any move that needs the gauge is not held back by an empty
        // one.
        d.charge = deer::CHARGE_MAX;
        for (int skill : c.skills) d.setSkill(skill, 1);
        d.x = 300;
        d.facing = 1;
        if (c.air) d.y = 100;
        // In the air vy defaults to 1, which per the table's own note keeps y at 100 for the frame
        // unless a move changes it.
        d.vy = c.air ? c.vy : 0;
        d.state = c.state;
        d.stateTimer = 1;
        d.animCounter = c.animCounter;
        d.actionValue = c.actionValue;
        const int x0 = d.x, y0 = d.y;
        step(c.keys, c.command);
        if (c.dx != ANY) EXPECT_EQ(d.x - x0, c.dx);
        if (c.dy != ANY) EXPECT_EQ(d.y - y0, c.dy);
        EXPECT_EQ(d.state, c.stateAfter);
        if (c.image >= 0) EXPECT_EQ(d.image, imgMari01[c.image]);
        // She walks silently, so sndShika00 must never play, in any row.
        EXPECT_EQ(sounds(sndShika00), 0) << "she walks silently";
    }
}

TEST_F(Mari, EveryJumpSoundsTheSame) {
    struct Case {
        std::vector<int> skills;
        std::vector<int> keys;
        bool doubleJump;
        int vy;
    };
    const Case cases[] = {
        {{}, {KEY_JUMP}, false, 17},
        {{SKILL_LOW_JUMP}, {KEY_JUMP, KEY_DOWN}, false, 13},
        {{SKILL_HIGH_JUMP}, {KEY_JUMP, KEY_UP}, false, 19},
        {{SKILL_DOUBLE_JUMP}, {KEY_JUMP}, true, 17},
        {{SKILL_DOUBLE_JUMP, SKILL_LOW_JUMP}, {KEY_JUMP, KEY_DOWN}, true, 13},
    };
    for (const Case& c : cases) {
        fresh();
        for (int skill : c.skills) d.setSkill(skill, 1);
        if (c.doubleJump) {
            step({KEY_JUMP});
            step();
            ASSERT_EQ(d.state, STATE_AIRBORNE);
        }
        // The logs are cleared so the first jump of a double jump is not counted among the checked
        // sounds.
        headless::clearLogs();
        step(c.keys);
        EXPECT_EQ(d.vy, c.vy) << " double " << c.doubleJump;
        // Every jump, low, high, plain or double, plays sndShika02 once and neither sndShika02B
        // nor sndShika02C.
        EXPECT_EQ(sounds(sndShika02), 1) << c.vy << " double " << c.doubleJump;
        EXPECT_EQ(sounds(sndShika02B) + sounds(sndShika02C), 0);
    }
}

// ---- Each character on a test stage, through the input record ------------------------

namespace {

// Pad bits for Attack, Jump and the weapon button, fed to headless::setPad.
constexpr unsigned ATTACK = padButton(0), JUMP = padButton(1), WEAPON = padButton(4);

class EveryCharacter : public PlayerTest {
protected:
    // One frame as the main loop runs it for the player: the pad is read
    // into the input record, the frame step runs and the frame is drawn.
    void frame(unsigned pad) {
        headless::setPad(pad);
        input.update();
        d.frameStep();
        gfxClear();
        d.draw();
        d.drawShots();
        gfxFlip();
        // Kinds are gathered after drawing, from every slot not marked free, so a shot that lives
        // a single frame is still seen.
        for (const Shot& s : d.shots) {
            if (s.kind != SHOT_KIND_FREE) kinds.insert(s.kind);
        }
    }

    void hold(unsigned pad, int frames) {
        for (int i = 0; i < frames; ++i) frame(pad);
    }

    std::set<int> kinds;  // every shot kind seen since the last clear
};

}  // namespace

TEST_F(EveryCharacter, WalksOrFliesJumpsAttacksAndUsesAWeapon) {
    struct Case {
        int character;
        int attackKind;
        int weaponKind;
    };
    const Case cases[] = {
        {CHARACTER_DEER, 1, 52},    // the iron ball
        {CHARACTER_MARI, 30, 31},   // the trap's blades
        {CHARACTER_SENSEI, 5, 40},  // the aqua shot
    };
    for (const Case& c : cases) {
        start(c.character, 100);
        // Slot 0 is equipped in all three sets so that whichever character is played has a weapon
        // to select.
        d.deerSet[0] = 1;
        d.mariSet[0] = 0;
        d.senseiSet[0] = 0;
        d.selectFirstEquippedSlot();
        // The record is read once with no buttons held, so the first real frame sees fresh
        // presses.
        input.update();
        hold(0, 2);
        const int y0 = d.y;

        hold(PAD_RIGHT, 20);
        // Twenty frames of Right must take each character past x 150 from the start at 100.
        EXPECT_GT(d.x, 150) << c.character;

        // A jump; the teacher flies up instead.
        hold(c.character == CHARACTER_SENSEI ? unsigned{PAD_UP} : JUMP, 6);
        EXPECT_LT(d.y, y0 - 20) << c.character;
        // Sixty frames of Down for Sensei, or of no input for the others, must bring the character
        // back to its starting height.
        hold(c.character == CHARACTER_SENSEI ? unsigned{PAD_DOWN} : 0u, 60);
        EXPECT_EQ(d.y, y0) << c.character;

        kinds.clear();
        hold(ATTACK, 1);
        hold(0, 40);
        EXPECT_EQ(kinds.count(c.attackKind), 1u) << c.character;

        kinds.clear();
        hold(WEAPON, 1);
        hold(0, 40);
        EXPECT_EQ(kinds.count(c.weaponKind), 1u) << c.character;
        // mp falls below 120 for Deer and Mari but stays at 120 for Sensei after the weapon; the
        // cooldown length must be set above 1 for all three.
        EXPECT_EQ(d.mp < 120, c.character != CHARACTER_SENSEI) << c.character;
        EXPECT_GT(d.cooldownLength[0], 1) << c.character;
    }
}
