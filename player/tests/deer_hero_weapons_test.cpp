// The deer hero's mana weapons: costs, cooldowns, follow-up presses, charge
// levels, the healing staff, and what each one starts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "player/tests/deer_hero_fixture.h"

namespace {

// SetUp settles the hero, so every weapon test begins standing on the ground.
class Weapons : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        settle();
    }

    // One weapon step alone, with these keys held: the shots are read as
    // the weapon started them, before their kinds move them.
    void weaponFrame(std::initializer_list<int> keys = {}) {
        // Same press detection as frame(), but only deerWeapon runs: no command, no frameStep, and
        // no movement of the shots by their kinds.
        int now[KEY_COUNT] = {};
        for (int k : keys) now[k] = 1;
        for (int k = 0; k < KEY_COUNT; ++k) {
            input.pressed[k] = now[k] && !input.held[k] ? 1 : 0;
            input.held[k] = now[k];
        }
        hero.deerWeapon();
    }

    // Starts the equipped weapon as ManaWeaponUse on the ground does, with
    // these keys held.
    int start(std::initializer_list<int> keys = {}) {
        // The keys are held only for the start call and released afterwards. The start sees them,
        // but the steps that follow hold only what they are given.
        for (int k : keys) input.held[k] = 1;
        hero.weaponInUse = hero.startDeerWeapon();
        for (int k : keys) input.held[k] = 0;
        return hero.weaponInUse;
    }

    // Runs the weapon to its end; presses ManaWeaponUse on the listed step
    // frames (1 = the first step). Returns the number of steps.
    int runWeapon(std::vector<int> pressFrames = {}, std::initializer_list<int> keys = {}) {
        // Stops when the state leaves PLAYER_WEAPON, or after 400 steps, so a return of 400 marks
        // a weapon that never ended. Each step rebuilds the held set. A listed frame after an
        // unlisted one is therefore a fresh press, while two listed frames in a row would count as
        // a single press held down.
        int n = 0;
        while (hero.state == PLAYER_WEAPON && n < 400) {
            ++n;
            bool press = std::find(pressFrames.begin(), pressFrames.end(), n) != pressFrames.end();
            std::vector<int> held(keys);
            if (press) held.push_back(KEY_MANA_WEAPON_USE);
            int now[KEY_COUNT] = {};
            for (int k : held) now[k] = 1;
            for (int k = 0; k < KEY_COUNT; ++k) {
                input.pressed[k] = now[k] && !input.held[k] ? 1 : 0;
                input.held[k] = now[k];
            }
            hero.deerWeapon();
        }
        return n;
    }
};

// One row of the weapon table: the weapon id, its MP cost and its cooldown.
struct CostCase {
    int id;
    int mp;        // cost of one use
    int cooldown;  // set on the slot by the first use
};

// Rows for weapon ids 0 to 16, used both for the start check and for the first payment.
const CostCase COST_TABLE[] = {
    {0, 5, 150},   {1, 15, 170},  {2, 10, 200},  {3, 5, 600},   {4, 20, 300},  {5, 15, 130},
    {6, 10, 800},  {7, 10, 800},  {8, 15, 800},  {9, 20, 350},  {10, 6, 150},  {11, 20, 230},
    {12, 20, 230}, {13, 20, 300}, {14, 30, 600}, {15, 20, 550}, {16, 15, 500},
};

// For each weapon, with and without economy, MP equal to the cost allows slot 0 and one less
// refuses it. For example, weapon 1 costs 15, or 10 with economy, so 10 MP starts it and 9 does
// not.
TEST_F(Weapons, EachWeaponNeedsItsCostEconomyTakesFiveOff) {
    for (const CostCase& c : COST_TABLE) {
        equip(c.id);
        for (bool economy : {false, true}) {
            hero.setSkill(SKILL_ECONOMY, economy ? 1 : 0);
            const int cost = c.mp - (economy ? 5 : 0);
            hero.mp = cost;
            EXPECT_TRUE(hero.canUseDeerWeapon(0)) << "weapon " << c.id << " economy " << economy;
            hero.mp = cost - 1;
            EXPECT_FALSE(hero.canUseDeerWeapon(0)) << "weapon " << c.id << " economy " << economy;
        }
    }
}

// Slots -1 and 3 are out of range, and slot 1 holds nothing. A running cooldown blocks the slot,
// and so does a cooldownLength of 0, which the healing staff relies on. With no slot selected,
// startDeerWeapon returns -1 and the state is left alone.
TEST_F(Weapons, SlotsThatCannotStart) {
    equip(1);
    hero.mp = 100;
    EXPECT_FALSE(hero.canUseDeerWeapon(-1));
    EXPECT_FALSE(hero.canUseDeerWeapon(3));
    EXPECT_FALSE(hero.canUseDeerWeapon(1)) << "empty slot";
    hero.cooldown[0] = 1;
    EXPECT_FALSE(hero.canUseDeerWeapon(0));
    hero.cooldown[0] = 0;
    hero.cooldownLength[0] = 0;
    EXPECT_FALSE(hero.canUseDeerWeapon(0));
    hero.cooldownLength[0] = 1;
    hero.selectedSlot = -1;
    EXPECT_EQ(hero.startDeerWeapon(), -1);
    EXPECT_NE(hero.state, PLAYER_WEAPON);
}

// For each weapon, startStage brings MP back, and the state and landed flag are set so the press
// starts the weapon from the ground. frames(300) runs the weapon out. The shields are then cleared
// because a shield weapon can leave one raised for the next row.
TEST_F(Weapons, FirstUsePaysAndSetsTheCooldown) {
    for (bool economy : {false, true}) {
        hero.setSkill(SKILL_ECONOMY, economy ? 1 : 0);
        for (const CostCase& c : COST_TABLE) {
            hero.startStage(CHARACTER_DEER);
            hero.state = STATE_GROUNDED;
            hero.landed = 1;
            equip(c.id);
            frame({KEY_MANA_WEAPON_USE});
            ASSERT_EQ(hero.state, PLAYER_WEAPON) << "weapon " << c.id;
            EXPECT_EQ(hero.weaponInUse, c.id);
            frame();  // the first step: the knife, saw and rapier pay here
            SCOPED_TRACE(testing::Message() << "weapon " << c.id << " economy " << economy);
            EXPECT_EQ(hero.mp, hero.maxMp - c.mp + (economy ? 5 : 0));
            EXPECT_EQ(hero.cooldown[0], c.cooldown) << "held while the weapon runs";
            EXPECT_EQ(hero.cooldownLength[0], c.cooldown);
            frames(300);
            hero.slashShield = hero.strikeShield = hero.magicShield = 0;
        }
    }
}

// MP is still 120 after start because the knife pays on its throws. Presses on steps 3 and 20 give
// 48 steps and four knives for three payments of 5, so 105 is left. The weapon ends airborne with
// animCounter and actionValue cleared.
TEST_F(Weapons, KnifeThreePressesThrowFourKnivesForThreePayments) {
    equip(0);
    start();
    EXPECT_EQ(hero.mp, 120) << "each throw pays";
    EXPECT_EQ(runWeapon({3, 20}), 48);
    EXPECT_EQ(shotsOfKind(34).size(), 4u);
    EXPECT_EQ(hero.mp, 105);
    EXPECT_EQ(hero.animCounter, 0);
    EXPECT_EQ(hero.actionValue, 0);
    EXPECT_EQ(hero.state, STATE_AIRBORNE);
}

// Economy brings the knife's cost of 5 down to 0. With 0 MP, one press still gives two knives and
// MP stays 0.
TEST_F(Weapons, KnifeWithEconomyThrowsWithoutMp) {
    learn({SKILL_ECONOMY});
    equip(0);
    hero.mp = 0;
    ASSERT_EQ(start(), 0);
    runWeapon({2});
    EXPECT_EQ(shotsOfKind(34).size(), 2u);
    EXPECT_EQ(hero.mp, 0);
}

// The press on the fourth step counts while slot 0 still holds the knife. Selecting slot 1 then
// ends the knife before its next throw, so only one knife and one payment of 5 are made.
TEST_F(Weapons, ChangingTheSlotEndsTheKnifeAtTheNextThrow) {
    equip(0);
    hero.deerSet[1] = 2;
    start();
    for (int i = 0; i < 3; ++i) weaponFrame();
    weaponFrame({KEY_MANA_WEAPON_USE});  // counted: the slot still holds the knife
    hero.selectedSlot = 1;
    runWeapon();
    EXPECT_EQ(shotsOfKind(34).size(), 1u);
    EXPECT_EQ(hero.mp, 115);
}

// With 10 MP, the first throw leaves 5, and the second throw takes the rest. The presses on steps
// 2 and 4 don't produce a third knife.
TEST_F(Weapons, KnifeFollowUpsNeverRunTheMpBelowZero) {
    equip(0);
    hero.mp = 10;
    start();
    runWeapon({2, 4});  // both presses see 5 MP left
    EXPECT_EQ(shotsOfKind(34).size(), 2u) << "the third throw has nothing to pay with";
    EXPECT_EQ(hero.mp, 0);
}

// progressFlags[4] with the hero off the ground selects the rain. Down on the first step throws
// two knives, the second 20 px above the first. It also sets vy 9 and animCounter 100.
TEST_F(Weapons, KnifeRainThrowsTwoKnivesDownwards) {
    equip(0);
    hero.progressFlags[4] = 1;
    hero.landed = 0;
    start();
    weaponFrame({KEY_DOWN});
    auto knives = shotsOfKind(34);
    ASSERT_EQ(knives.size(), 2u);
    EXPECT_NEAR(knives[0]->angle, 0.785398163375, 1e-12);
    EXPECT_DOUBLE_EQ(knives[1]->y, knives[0]->y - 20);
    EXPECT_EQ(hero.vy, 9);
    EXPECT_EQ(hero.animCounter, 100);
}

// Four presses over 40 steps still give only two saws, and 120 − 2 × 20 = 80 MP is left.
TEST_F(Weapons, SawThrowsAtMostTwice) {
    equip(15);
    start();
    EXPECT_EQ(runWeapon({2, 5, 8, 25}), 40);
    EXPECT_EQ(shotsOfKind(69).size(), 2u);
    EXPECT_EQ(hero.mp, 80);
}

// Up held from the start and on every step picks the ki thrust. It gives two rapier shots (the
// first at angle 2.0), one kind-100 and one kind-92 shot, and costs a single payment of 15, or 10
// with economy. Shots, MP and the cooldown are restored before each pass.
TEST_F(Weapons, RapierKiThrustAndFinisherForOnePayment) {
    for (bool economy : {false, true}) {
        for (Shot& s : hero.shots) s.reset();
        hero.mp = 120;
        hero.cooldown[0] = 0;
        hero.setSkill(SKILL_ECONOMY, economy ? 1 : 0);
        equip(16);
        start({KEY_UP});
        EXPECT_EQ(runWeapon({}, {KEY_UP}), 40);
        EXPECT_EQ(hero.mp, economy ? 110 : 105);
        auto rapiers = shotsOfKind(94);
        ASSERT_EQ(rapiers.size(), 2u);
        EXPECT_DOUBLE_EQ(rapiers[0]->angle, 2.0) << "the ki thrust points up";
        EXPECT_EQ(rapiers[0]->damage, 60);
        EXPECT_EQ(rapiers[1]->damage, 60);
        ASSERT_EQ(shotsOfKind(100).size(), 1u);
        EXPECT_EQ(shotsOfKind(100)[0]->damage, 60);
        ASSERT_EQ(shotsOfKind(92).size(), 1u);
        EXPECT_EQ(shotsOfKind(92)[0]->damage, 0);
    }
}

// Without Up, three presses give two thrusts and no kind-100 shot. 120 − 90 = 30 is two payments
// of 15, so only one press was counted.
TEST_F(Weapons, RapierCountsOnePressWithoutUp) {
    equip(16);
    start();
    EXPECT_EQ(runWeapon({3, 6, 9}), 40);
    EXPECT_EQ(shotsOfKind(94).size(), 2u);
    EXPECT_TRUE(shotsOfKind(100).empty());
    EXPECT_EQ(hero.mp, 90);
}

// With every slot taken, the press on step 3 is still counted and paid: 30 MP goes for two thrusts
// that could not spawn.
TEST_F(Weapons, RapierWithoutAFreeSlotStillCountsItsPresses) {
    equip(16);
    fillAllShotSlots();
    start();
    EXPECT_EQ(runWeapon({3}), 40) << "a second thrust follows the counted press";
    EXPECT_EQ(hero.mp, 90);
    EXPECT_EQ(hero.state, STATE_AIRBORNE);
}

// The start and two presses make three swings at 6 MP each: 120 − 18.
TEST_F(Weapons, StaffSwingsOncePerCountedPress) {
    equip(10);
    start();
    EXPECT_EQ(runWeapon({2, 15}), 39);
    EXPECT_EQ(hero.mp, 120 - 18);
}

// progressFlags[3] with Up turns the staff into the heal. The start sets stateTimer 100, the run
// takes 26 steps, HP rises from 50 to 110, and 6 MP is paid. The heal leaves cooldownLength 0,
// which blocks the slot until startStage restores it.
TEST_F(Weapons, HealingStaffHealsAndBlocksItsSlotUntilTheNextStage) {
    equip(10);
    hero.progressFlags[3] = 1;
    hero.hp = 50;
    ASSERT_EQ(start({KEY_UP}), 10);
    EXPECT_EQ(hero.stateTimer, 100);
    EXPECT_EQ(runWeapon(), 26);
    EXPECT_EQ(hero.hp, 110);
    EXPECT_EQ(hero.mp, 114);
    EXPECT_EQ(shotsOfKind(SHOT_KIND_HEAL_FLASH).size(), 1u);
    EXPECT_EQ(shotsOfKind(113).size(), 1u);
    EXPECT_EQ(hero.cooldownLength[0], 0);
    frames(100);
    EXPECT_FALSE(hero.canUseDeerWeapon(0));
    hero.startStage(CHARACTER_DEER);
    EXPECT_TRUE(hero.canUseDeerWeapon(0));
}

// One hammer case: the step where the weapon key is let go (0 means held to the end), the expected
// hammer damage and the expected number of kind-92 flashes.
struct HammerCase {
    int releaseAt;  // step frame on which ManaWeaponUse is let go (0: never)
    int damage;
    size_t flashes;
};

// The hammer is held from before the start, so the first step sees the key as held, not pressed.
// Let go on step 5, it does 110 with no flash; on step 60, 220 with one flash; never, 330 with
// two. The damage is read on every step because the hammer shot is freed when the weapon ends.
TEST_F(Weapons, HammerChargeLevels) {
    const HammerCase cases[] = {{5, 110, 0}, {60, 220, 1}, {0, 330, 2}};
    for (const HammerCase& c : cases) {
        for (Shot& s : hero.shots) s.reset();
        // Three busy slots: the hammer takes slot 3.
        for (int i = 0; i < 3; ++i) hero.shots[static_cast<size_t>(i)].kind = SHOT_KIND_BODY;
        hero.mp = 120;
        hero.cooldown[0] = 0;
        equip(14);
        input.held[KEY_MANA_WEAPON_USE] = 1;
        start();
        int n = 0;
        int hammerDamage = 0;
        while (hero.state == PLAYER_WEAPON && n < 400) {
            ++n;
            if (c.releaseAt != 0 && n >= c.releaseAt) {
                weaponFrame();
            } else {
                weaponFrame({KEY_MANA_WEAPON_USE});
            }
            if (!shotsOfKind(49).empty()) hammerDamage = shotsOfKind(49)[0]->damage;
        }
        SCOPED_TRACE(testing::Message() << "released at " << c.releaseAt);
        EXPECT_EQ(hammerDamage, c.damage);
        EXPECT_EQ(shotsOfKind(92).size(), c.flashes);
        EXPECT_TRUE(shotsOfKind(49).empty()) << "freed at the end";
        EXPECT_EQ(hero.actionValue, 3) << "the hammer leaves its slot in actionValue";
    }
}

// With animCounter 100 going in, start keeps it, and 30 steps carry the hero 375 px. blinkTimer is
// cleared before each step and must come back as 1 on steps 10 to 24.
TEST_F(Weapons, SonicSpearFromADashCharges375PixelsUnhittable) {
    equip(11);
    hero.animCounter = 100;
    start();
    EXPECT_EQ(hero.animCounter, 100);
    const int x0 = hero.x;
    for (int t = 0; t < 30; ++t) {
        hero.blinkTimer = 0;
        weaponFrame();
        if (t >= 10 && t <= 24) {
            EXPECT_EQ(hero.blinkTimer, 1) << t;
        }
    }
    EXPECT_EQ(hero.x, x0 + 375);
    EXPECT_EQ(hero.state, STATE_AIRBORNE);
    EXPECT_TRUE(shotsOfKind(33).empty()) << "freed at the end";
}

// From the ground, with animCounter 0, the spear shot does 90 damage and the hero's x does not
// change.
TEST_F(Weapons, SonicSpearFromTheGroundDoesLessAndStays) {
    equip(11);
    start();
    weaponFrame();
    ASSERT_EQ(shotsOfKind(33).size(), 1u);
    EXPECT_EQ(shotsOfKind(33)[0]->damage, 90);
    const int x0 = hero.x;
    runWeapon();
    EXPECT_EQ(hero.x, x0);
}

// progressFlags[5] chooses the hidden technique. With it, Down fires kind 115 at angle 1.0 for 40
// damage. Without it, both Down and Up fire kind 75 for 70, at angle 0.0 and at the summed angle.
// Shots, MP, cooldown and facing are reset for each row.
TEST_F(Weapons, StarBowVariants) {
    struct BowCase {
        bool flag;
        std::initializer_list<int> keys;
        int kind;
        int damage;
        double angle;
    };
    const BowCase cases[] = {
        {false, {KEY_DOWN}, 75, 70, 0.0},  // no hidden technique: the forward arrow
        {true, {KEY_DOWN}, 115, 40, 1.0},
        {false, {KEY_UP}, 75, 70, 1.57079632675 + 3.926990816875},
    };
    for (const BowCase& c : cases) {
        for (Shot& s : hero.shots) s.reset();
        hero.mp = 120;
        hero.cooldown[0] = 0;
        hero.facing = 1;
        hero.progressFlags[5] = c.flag ? 1 : 0;
        equip(9);
        start(c.keys);
        EXPECT_EQ(runWeapon(), 40);
        auto arrows = shotsOfKind(c.kind);
        ASSERT_EQ(arrows.size(), 1u);
        EXPECT_EQ(arrows[0]->damage, c.damage);
        EXPECT_DOUBLE_EQ(arrows[0]->angle, c.angle);
    }
}

// The shield (id 6) is started through frame(). After 100 frames it is still raised and the
// cooldown is held at the full 800. Once the strike shield is cleared, the cooldown runs down one
// per frame: 790 after ten frames.
TEST_F(Weapons, ShieldHoldsItsCooldownWhileRaised) {
    equip(6);
    frame({KEY_MANA_WEAPON_USE});
    frames(100);
    EXPECT_EQ(hero.strikeShield, 1);
    EXPECT_EQ(hero.cooldown[0], 800);
    hero.clearStrikeShield();
    frames(10);
    EXPECT_EQ(hero.cooldown[0], 790);
}

// progressFlags[2] with Up sets the cooldown to 250 instead of the table's 130 for weapon 5.
// blinkTimer comes back 1 on steps 0 to 52 and 0 after. The weapon ends airborne with one kind-19
// shot of 70 damage.
TEST_F(Weapons, ShadowlessSlashProtectsFiftyThreeFrames) {
    equip(5);
    hero.progressFlags[2] = 1;
    start({KEY_UP});
    EXPECT_EQ(hero.cooldown[0], 250);
    for (int t = 0; t < 70; ++t) {
        hero.blinkTimer = 0;
        weaponFrame();
        EXPECT_EQ(hero.blinkTimer, t < 53 ? 1 : 0) << t;
    }
    EXPECT_EQ(hero.state, STATE_AIRBORNE);
    ASSERT_EQ(shotsOfKind(19).size(), 1u);
    EXPECT_EQ(shotsOfKind(19)[0]->damage, 70);
}

// For each listed weapon, every shot slot is taken before the start. Ending in fewer than 400
// steps, with the state away from PLAYER_WEAPON, shows it finishes without a shot. MP, cooldown
// and state are reset for each weapon.
TEST_F(Weapons, SteeringWeaponsEndCleanlyWithoutAFreeSlot) {
    for (int id : {3, 5, 9, 10, 11, 12, 14, 16}) {
        hero.mp = 120;
        hero.cooldown[0] = 0;
        hero.state = STATE_GROUNDED;
        equip(id);
        fillAllShotSlots();
        ASSERT_EQ(start(), id);
        EXPECT_LT(runWeapon(), 400) << "weapon " << id;
        EXPECT_NE(hero.state, PLAYER_WEAPON) << "weapon " << id;
    }
}

}  // namespace
