// The deer hero's attacks and techniques: the attack shots with their
// charged and long forms, the circling slash, the holy charge and the super
// move with its confirm window and protection.
#include <gtest/gtest.h>

#include <cmath>

#include "player/tests/deer_hero_fixture.h"

namespace {

using Attacks = HeroTest;

// One row per attack start: the inputs, then the kind, height and angle expected of the shot it
// makes.
struct AttackCase {
    int state;     // 2 attack, 11 dash attack
    int charged;
    bool longRange;
    int facing;
    int kind;
    int dy;        // y of the shot relative to the body
    double angle;
};

// The state operation runs alone here, so the shot is read as it started,
// before its kind's first update.
TEST_F(Attacks, AttackShotsByStateChargeAndRange) {
    // A charged plain attack and an uncharged dash attack both give kind 12, 15 px up. A charged
    // dash attack gives kind 90, 45 px up. Long range turns angle 1 into 3 facing right, and 0
    // into 2 facing left.
    const AttackCase cases[] = {
        {2, 0, false, 1, 1, 0, 1.0},   {2, 0, false, 0, 1, 0, 0.0},   {2, 1, false, 1, 12, -15, 1.0},
        {2, 0, true, 1, 1, 0, 3.0},    {2, 1, true, 0, 12, -15, 2.0}, {11, 0, false, 1, 12, -15, 1.0},
        {11, 1, false, 1, 90, -45, 1.0}, {11, 1, true, 0, 90, -45, 2.0},
    };
    for (const AttackCase& c : cases) {
        // Every slot is cleared, so the attack must use slot 0 and leave slot 1 empty.
        for (Shot& s : hero.shots) s.reset();
        hero.x = 200;
        hero.y = GROUND_Y;
        hero.facing = c.facing;
        hero.charged = c.charged;
        hero.setSkill(SKILL_LONG_RANGE, c.longRange ? 1 : 0);
        hero.state = c.state;
        hero.stateTimer = 0;
        if (c.state == 2) {
            hero.deerAttack();
        } else {
            hero.deerDashAttack();
        }
        const Shot& s = hero.shots[0];
        SCOPED_TRACE(testing::Message() << "state " << c.state << " charged " << c.charged << " long " << c.longRange
                                        << " facing " << c.facing);
        EXPECT_EQ(s.kind, c.kind);
        EXPECT_EQ(s.damage, 10);
        EXPECT_DOUBLE_EQ(s.angle, c.angle);
        // The shot starts 30 px ahead of x when facing 1, and at x itself when facing 0.
        EXPECT_DOUBLE_EQ(s.x, 200 + c.facing * 30);
        EXPECT_DOUBLE_EQ(s.y, GROUND_Y + c.dy);
        EXPECT_EQ(hero.charged, 0) << "the charge is used up";
        EXPECT_EQ(hero.shots[1].kind, 0) << "one shot per attack";
    }
}

TEST_F(Attacks, AttackHeldOnTheGroundLastsTwentyFiveFrames) {
    settle();
    frame({KEY_ATTACK});
    ASSERT_EQ(hero.state, 2);
    // The press frame plus 24 more stay in state 2; the 25th frame ends the attack.
    frames(24);
    EXPECT_EQ(hero.state, 2);
    frame();
    EXPECT_EQ(hero.state, STATE_AIRBORNE);
}

// Without the dash-attack skill, a double-tap then Attack is a plain attack. settle and 30 frames
// let it finish before the second try.
TEST_F(Attacks, DashAttackNeedsItsSkill) {
    learn({SKILL_DASH});
    settle();
    frame({}, COMMAND_RR);
    frame({KEY_ATTACK});
    EXPECT_EQ(hero.state, 2);
    settle();
    frames(30);
    learn({SKILL_DASH_ATTACK});
    frame({}, COMMAND_RR);
    frame({KEY_ATTACK});
    EXPECT_EQ(hero.state, 11);
}

TEST_F(Attacks, HolyChargeChargesTheNextAttack) {
    learn({SKILL_HOLY_CHARGE});
    settle();
    frame({}, COMMAND_DD);
    ASSERT_EQ(hero.state, 12);
    frame();
    EXPECT_EQ(hero.charged, 1);
    // The charge is set on the frame after state 12 begins; 29 more frames end the state, 31
    // frames in all.
    frames(29);
    EXPECT_EQ(hero.state, STATE_AIRBORNE);
    settle();
    frame({}, COMMAND_DD);
    EXPECT_NE(hero.state, 12) << "no second charge while one is held";
    // The attack is started directly to show that it spends the held charge as one kind-12 shot.
    hero.state = 2;
    hero.stateTimer = 0;
    hero.deerAttack();
    EXPECT_EQ(shotsOfKind(12).size(), 1u);
    EXPECT_EQ(hero.charged, 0);
}

TEST_F(Attacks, SlashCirclesTheBodyAndKeepsItsSlot) {
    learn({SKILL_SLASH});
    hero.y = 100;
    hero.facing = 1;
    hero.state = 7;
    hero.stateTimer = 0;
    hero.deerSlash();
    // weaponInUse holds the slot the slash steers, here slot 0.
    ASSERT_EQ(hero.weaponInUse, 0);
    const Shot& s = hero.shots[0];
    EXPECT_EQ(s.kind, 54);
    EXPECT_DOUBLE_EQ(s.angle, 1.0);
    // Frame 0 puts it straight ahead, frame 4.5 would be straight below.
    EXPECT_NEAR(s.x, hero.x + 15 + 65 - 50, 1e-6);
    EXPECT_NEAR(s.y, hero.y + 15 - 50, 1e-6);
    // The first call was frame 0; 24 more calls make 25 frames and end the slash.
    for (int t = 1; t <= 24; ++t) hero.deerSlash();
    EXPECT_EQ(hero.state, STATE_AIRBORNE);
}

TEST_F(Attacks, SlashWithoutAFreeSlotSteersNothing) {
    fillAllShotSlots();
    hero.state = 7;
    hero.stateTimer = 0;
    // All 25 frames run with no free slot, so no slot is claimed and slot 0 is never moved.
    for (int t = 0; t < 25; ++t) hero.deerSlash();
    EXPECT_EQ(hero.weaponInUse, -1);
    EXPECT_EQ(hero.state, STATE_AIRBORNE);
    EXPECT_DOUBLE_EQ(hero.shots[0].x, 0.0);
}

TEST_F(Attacks, SlashFromADashJumpUsesTheCharge) {
    learn({SKILL_DASH, SKILL_SLASH});
    settle();
    // The charge is set by hand. The slash expects angle 3 here, against angle 1 uncharged in
    // SlashCirclesTheBodyAndKeepsItsSlot.
    hero.charged = 1;
    frame({}, COMMAND_RR);
    frame({KEY_JUMP});
    ASSERT_EQ(hero.state, 5);
    frame({KEY_ATTACK});
    ASSERT_EQ(hero.state, 7);
    frame({KEY_ATTACK});
    ASSERT_FALSE(shotsOfKind(54).empty());
    EXPECT_DOUBLE_EQ(shotsOfKind(54)[0]->angle, 3.0);
}

// Every super-move test starts standing, with the skill learned, exactly 30 MP and a full gauge,
// which these tests take to be 200.
class SuperMove : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        learn({SKILL_HOLY_SWORD});
        hero.mp = 30;
        hero.charge = deer::CHARGE_MAX;
        settle();
    }
};

// Each condition is tested one below its threshold while the other is met; only 30 MP with charge
// 200 enters state 14.
TEST_F(SuperMove, NeedsThirtyMpAndAFullGauge) {
    hero.mp = 29;
    frame({}, COMMAND_DUD);
    EXPECT_EQ(hero.state, STATE_GROUNDED);
    hero.mp = 30;
    hero.charge = 199;
    frame({}, COMMAND_DUD);
    EXPECT_EQ(hero.state, STATE_GROUNDED);
    hero.charge = 200;
    frame({}, COMMAND_DUD);
    EXPECT_EQ(hero.state, 14);
}

TEST_F(SuperMove, UnconfirmedItEndsWithoutCost) {
    frame({}, COMMAND_DUD);
    // The command frame plus 13 more frames still leave it in state 14.
    for (int i = 0; i < 13; ++i) frame();
    EXPECT_EQ(hero.state, 14);
    frame();  // the fourteenth frame
    EXPECT_EQ(hero.state, STATE_AIRBORNE);
    EXPECT_EQ(hero.mp, 30);
    EXPECT_EQ(hero.charge, 200);
}

TEST_F(SuperMove, ConfirmWindowClosesAfterTheTwelfthFrame) {
    // Frames count from 1 at the command. Attack on frame 12 confirms and spends the MP; on frame
    // 13 it does not. The 120 frames let each run end before the next.
    for (int pressAt : {12, 13}) {
        hero.mp = 30;
        hero.charge = 200;
        settle();
        frame({}, COMMAND_DUD);
        for (int f = 1; f < pressAt; ++f) frame();
        frame({KEY_ATTACK});
        EXPECT_EQ(hero.mp, pressAt == 12 ? 0 : 30) << "Attack on frame " << pressAt;
        frames(120);
    }
}

TEST_F(SuperMove, ConfirmedItRunsTheCutInAndProtectsTheHero) {
    scope.stage.noFrameSkip = 0;
    frame({}, COMMAND_DUD);
    frame({KEY_ATTACK});
    EXPECT_EQ(hero.mp, 0);
    EXPECT_EQ(hero.charge, 0);
    // Confirming jumps the timer to 15, so the very next frame runs the cut-in step.
    EXPECT_EQ(hero.stateTimer, 15);
    const int flips = headless::flipCount();
    frame();  // 16: the cut-in and the sword
    // The cut-in draws and flips 80 times within that one game frame.
    EXPECT_EQ(headless::flipCount() - flips, 80);
    EXPECT_EQ(scope.stage.noFrameSkip, 1);
    // actionValue holds the sword's shot slot.
    const int slot = static_cast<int>(hero.actionValue);
    ASSERT_GE(slot, 0);
    EXPECT_EQ(hero.shots[slot].kind, 106);
    EXPECT_EQ(hero.shots[slot].damage, 70);

    // Frames 17..99: blinkTimer 1 after every frame step.
    for (int t = 17; t <= 99; ++t) {
        hero.x += 1;  // the sword follows the hero
        frame();
        ASSERT_EQ(hero.blinkTimer, 1) << "frame " << t;
        ASSERT_EQ(hero.state, 14);
    }
    // After the 83 one-pixel moves the sword's x still matches the moved hero, so it follows the
    // body.
    EXPECT_DOUBLE_EQ(hero.shots[slot].x, hero.x + 15 - 600 + 600);
    EXPECT_DOUBLE_EQ(hero.shots[slot].y, hero.y + 15 - 120);
    frame();  // 100
    EXPECT_EQ(hero.state, STATE_AIRBORNE);
    // Leaving the move gives 60 frames of blinking.
    EXPECT_EQ(hero.blinkTimer, 60);
}

TEST_F(SuperMove, WithoutAFreeSlotTheMoveStillEnds) {
    fillAllShotSlots();
    frame({}, COMMAND_DUD);
    frame({KEY_ATTACK});
    frames(90);
    EXPECT_EQ(hero.state, STATE_GROUNDED);
    EXPECT_EQ(hero.blinkTimer, 55);  // 60 at frame 100, five frames ago
}

}  // namespace
