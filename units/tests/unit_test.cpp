// The UNIT base: gravity, the frame step, shot slots and the ellipse test.
#include <gtest/gtest.h>

#include <vector>

#include "units/unit.h"
#include "units/tests/units_fixture.h"

namespace {

// A unit that counts its act calls.
class Probe : public UNIT {
public:
    Probe() {
        width = 30;
        height = 30;
        hp = 10;
        maxHp = 10;
    }
    void act() override { acts += 1; }
    int acts = 0;
};

// 200 x 200 with ground from y = 150 and a ceiling cell at column 3, row 0.
StageScope* groundStage() {
    return new StageScope({
        "...1",
        "....",
        "....",
        "1111",
    });
}

}  // namespace

TEST(UnitConstruction, StartsClearedFacingRightWithNoShots) {
    UNIT u;
    EXPECT_EQ(u.x, 0);
    EXPECT_EQ(u.y, 0);
    EXPECT_EQ(u.vy, 0);
    EXPECT_EQ(u.state, STATE_AIRBORNE);
    EXPECT_EQ(u.alive, 0);
    EXPECT_EQ(u.landed, 0);
    EXPECT_EQ(u.blinkTimer, 0);
    EXPECT_EQ(u.stunTimer, 0);
    EXPECT_EQ(u.facing, 1);
    EXPECT_EQ(u.shotCount, 0);
    EXPECT_TRUE(u.shots.empty());
    EXPECT_EQ(u.spawnShot(1, 0, 0, 0.0, 3), -1);
}

TEST(UnitGravity, FallsLandsAndStaysLanded) {
    std::unique_ptr<StageScope> scope(groundStage());
    Probe u;
    u.x = 10;
    u.y = 0;
    u.state = STATE_GROUNDED;  // walked off a ledge
    EXPECT_EQ(u.applyGravity(), 0);
    EXPECT_EQ(u.vy, -1);
    EXPECT_EQ(u.y, 1);
    EXPECT_EQ(u.state, STATE_AIRBORNE);
    EXPECT_EQ(u.landed, 0);

    // The speed grows by one per frame down to -11 and no further.
    int frames = 0;
    while (u.applyGravity() == 0) {
        ASSERT_GE(u.vy, -11);
        ++frames;
        ASSERT_LT(frames, 100);
    }
    EXPECT_EQ(u.y + u.height, 150);
    EXPECT_EQ(u.vy, 0);
    EXPECT_EQ(u.landed, 1);
    EXPECT_EQ(u.state, STATE_GROUNDED);

    // Standing: each frame tries one pixel down and is stopped.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(u.applyGravity(), 1);
        EXPECT_EQ(u.vy, 0);
        EXPECT_EQ(u.landed, 1);
        EXPECT_EQ(u.y, 120);
    }
}

TEST(UnitGravity, LandingAtFullSpeed) {
    std::unique_ptr<StageScope> scope(groundStage());
    Probe u;
    u.x = 10;
    u.y = 115;  // 5 pixels above the ground
    u.vy = -11;
    EXPECT_EQ(u.applyGravity(), 1);
    EXPECT_EQ(u.y, 120);
    EXPECT_EQ(u.vy, 0);
    EXPECT_EQ(u.landed, 1);
    EXPECT_EQ(u.state, STATE_GROUNDED);
}

TEST(UnitGravity, HittingTheCeilingStopsTheRiseWithoutLanding) {
    std::unique_ptr<StageScope> scope(groundStage());
    Probe u;
    u.x = 160;
    u.y = 55;  // 5 pixels under the ceiling cell
    u.vy = 10;
    EXPECT_EQ(u.applyGravity(), 1);
    EXPECT_EQ(u.y, 50);
    EXPECT_EQ(u.vy, 0);
    EXPECT_EQ(u.landed, 0);
    EXPECT_EQ(u.state, STATE_AIRBORNE);
}

TEST(UnitGravity, ClassStatesAreLeftAlone) {
    std::unique_ptr<StageScope> scope(groundStage());
    Probe u;
    u.x = 10;
    u.y = 0;
    u.state = 7;
    u.applyGravity();
    EXPECT_EQ(u.state, 7);  // moved freely
    u.y = 120;
    u.vy = -3;
    EXPECT_EQ(u.applyGravity(), 1);
    EXPECT_EQ(u.state, 7);  // landed
    EXPECT_EQ(u.landed, 1);
}

TEST(UnitFrameStep, StunHangsTheUnitOnlyWhileItLives) {
    std::unique_ptr<StageScope> scope(groundStage());
    Probe u;
    u.x = 10;
    u.y = 0;
    u.stunTimer = 3;
    u.blinkTimer = 2;
    u.frameStep();  // stun 2: hangs
    u.frameStep();  // stun 1: hangs
    EXPECT_EQ(u.y, 0);
    EXPECT_EQ(u.acts, 0);
    EXPECT_EQ(u.blinkTimer, 0);
    EXPECT_EQ(u.stunTimer, 1);
    u.frameStep();  // stun 0: falls and acts
    EXPECT_EQ(u.stunTimer, 0);
    EXPECT_EQ(u.y, 1);
    EXPECT_EQ(u.acts, 1);
    u.frameStep();
    EXPECT_EQ(u.blinkTimer, 0);  // never below 0
    EXPECT_EQ(u.stunTimer, 0);

    Probe dead;
    dead.x = 10;
    dead.hp = 0;
    dead.stunTimer = 5;
    dead.frameStep();
    dead.frameStep();
    EXPECT_EQ(dead.acts, 2);
    EXPECT_EQ(dead.y, 3);  // 1 + 2 pixels
}

TEST(UnitShots, SpawnFillsTheFirstFreeSlotAndReportsAFullTable) {
    UNIT u;
    u.setShotCount(3);
    ASSERT_EQ(u.shots.size(), 3u);
    EXPECT_EQ(u.spawnShot(5, 10, 20, 1.5, 3), 0);
    EXPECT_EQ(u.spawnShotEx(6, 11, 21, 0.0, 4, 9), 1);
    EXPECT_EQ(u.spawnShot(7, 12, 22, 1.0, 5), 2);

    const Shot& s = u.shots[1];
    EXPECT_EQ(s.damage, 6);
    EXPECT_EQ(s.x, 11.0);
    EXPECT_EQ(s.y, 21.0);
    EXPECT_EQ(s.angle, 0.0);
    EXPECT_EQ(s.kind, 4);
    EXPECT_EQ(s.extra, 9);
    EXPECT_EQ(u.shots[0].angle, 1.5);
    EXPECT_EQ(u.shots[0].extra, 0);

    // Full: -1 and nothing changes.
    std::vector<Shot> before = u.shots;
    EXPECT_EQ(u.spawnShot(1, 0, 0, 0.0, 8), -1);
    EXPECT_EQ(u.spawnShotEx(1, 0, 0, 0.0, 8, 1), -1);
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(u.shots[i].kind, before[i].kind);
        EXPECT_EQ(u.shots[i].damage, before[i].damage);
        EXPECT_EQ(u.shots[i].x, before[i].x);
    }

    // A freed middle slot is reused, and its leftovers are cleared first.
    u.shots[1].kind = 0;
    u.shots[1].counter = 77;
    u.shots[1].hitActive = 1.0;
    EXPECT_EQ(u.spawnShot(2, 3, 4, 0.5, 6), 1);
    EXPECT_EQ(u.shots[1].counter, 0);
    EXPECT_EQ(u.shots[1].hitActive, 0.0);
    EXPECT_EQ(u.shots[1].extra, 0);
    EXPECT_EQ(u.shots[1].kind, 6);
}

TEST(UnitShots, SlotsBeyondShotCountAreNotUsed) {
    UNIT u;
    u.setShotCount(4);
    u.shotCount = 2;
    u.spawnShot(1, 0, 0, 0, 3);
    u.spawnShot(1, 0, 0, 0, 3);
    EXPECT_EQ(u.spawnShot(1, 0, 0, 0, 3), -1);

    u.setShotCount(0);
    EXPECT_TRUE(u.shots.empty());
    u.setShotCount(-1);  // treated as none
    EXPECT_TRUE(u.shots.empty());
    EXPECT_EQ(u.spawnShot(1, 0, 0, 0, 3), -1);
}

TEST(UnitShots, SteeredShotRefusesWhatTheKeptIndexNoLongerHolds) {
    UNIT u;
    u.setShotCount(4);
    u.shotCount = 3;
    const int slot = u.spawnShot(1, 0, 0, 0, 83);
    ASSERT_EQ(slot, 0);
    EXPECT_EQ(steeredShot(u, slot, 83), &u.shots[0]);
    struct Case { int slot; int kind; };
    for (Case c : {Case{-1, 83},   // spawnShot found no free slot
                   Case{3, 0},     // a record beyond shotCount
                   Case{4, 0},     // beyond the table
                   Case{0, 82}}) { // made as 83: not the kind the owner steers
        EXPECT_EQ(steeredShot(u, c.slot, c.kind), nullptr) << c.slot << " " << c.kind;
    }
    // The shot ended and its slot went to a shot of another kind.
    u.shots[0].reset();
    u.spawnShot(1, 0, 0, 0, 5);
    EXPECT_EQ(steeredShot(u, slot, 83), nullptr);
}

TEST(UnitCopy, CopiesTheShotRecordsDeeply) {
    UNIT u;
    u.x = 4;
    u.hp = 9;
    u.setShotCount(2);
    u.spawnShot(3, 1, 2, 0, 5);
    UNIT copy(u);
    EXPECT_EQ(copy.x, 4);
    EXPECT_EQ(copy.hp, 9);
    ASSERT_EQ(copy.shots.size(), 2u);
    EXPECT_EQ(copy.shots[0].kind, 5);
    u.shots[0].kind = 0;
    EXPECT_EQ(copy.shots[0].kind, 5);
    EXPECT_EQ(u.ellipseHit(copy), copy.ellipseHit(u));
}

TEST(UnitHeal, StopsAtMaximum) {
    UNIT u;
    u.maxHp = 50;
    u.hp = 45;
    u.heal(3);
    EXPECT_EQ(u.hp, 48);
    u.heal(10);
    EXPECT_EQ(u.hp, 50);
}

TEST(UnitEllipseHit, OverlapAsEllipses) {
    struct Case {
        int w1, h1, w2, h2, dx, dy;  // second body's offset from the first
        int hit;
    };
    const Case cases[] = {
        {30, 30, 30, 30, 29, 0, 1},
        {30, 30, 30, 30, 30, 0, 0},
        {30, 30, 30, 30, -29, 0, 1},
        {30, 30, 30, 30, 0, 29, 1},
        {30, 30, 30, 30, 0, 30, 0},
        {30, 30, 30, 30, 20, 20, 1},  // 0.89 of the radius
        {30, 30, 30, 30, 25, 25, 0},  // the boxes overlap, the ellipses do not
        {30, 30, 30, 30, 0, 0, 1},
        {0, 30, 0, 30, 0, 0, 0},      // widths adding up to 0 or 1: never
        {1, 30, 0, 30, 0, 0, 0},
        {30, 0, 30, 1, 0, 0, 0},      // heights likewise
        {2, 2, 0, 0, 0, 0, 1},
        {100, 20, 20, 20, 55, 0, 1},  // wide body: W = 60
        {100, 20, 20, 20, 60, 0, 0},
    };
    for (const Case& c : cases) {
        UNIT a, b;
        a.x = 100;
        a.y = 100;
        a.width = c.w1;
        a.height = c.h1;
        // Place b so that its centre (with integer halves) is offset by dx, dy.
        b.width = c.w2;
        b.height = c.h2;
        b.x = a.x + c.w1 / 2 + c.dx - c.w2 / 2;
        b.y = a.y + c.h1 / 2 + c.dy - c.h2 / 2;
        EXPECT_EQ(a.ellipseHit(b), c.hit) << c.w1 << "x" << c.h1 << " " << c.dx << "," << c.dy;
        EXPECT_EQ(b.ellipseHit(a), c.hit) << "symmetric";
    }
}
