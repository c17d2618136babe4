// ererere, the player's double, in the boss rig: its chooser by distance, the
// walk, the shots of every move, the steered swords, blade, spike and box,
// the two super moves and its death.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "bosses/ererere.h"
#include "bosses/tests/boss_draw.h"
#include "bosses/tests/boss_rig.h"

namespace {

constexpr int FLOOR_TOP = ARENA_FLOOR_Y - 30;  // y of the double standing on the floor

// 1500 px across, room for the super move's run.
const std::vector<std::string> WIDE = {
    "111111111111111111111111111111", "1............................1", "1............................1",
    "1............................1", "1............................1", "1............................1",
    "1............................1", "1............................1", "1............................1",
    "1............................1", "1............................1", "111111111111111111111111111111",
};

class Ererere : public BossRig<ererere> {
protected:
    // The double standing at x in `state` at timer t.
    void standAt(int x, int facing, int state, int t = 0) {
        ererere& e = boss();
        e.x = x;
        e.y = FLOOR_TOP;
        e.vy = 0;
        e.landed = 1;
        e.facing = facing;
        e.state = state;
        e.stateTimer = t;
    }
    // The player's centre d px to the right of the double's, on the floor or
    // 100 px higher.
    void playerAt(int d, bool above) {
        player.x = boss().x + d;
        player.y = above ? FLOOR_TOP - 100 : ARENA_FLOOR_Y - player.height;
    }
    // A record of `kind` the test hands to the move through aiA.
    int handOver(int kind) {
        const int slot = boss().spawnShot(10, 0, 0, 0, kind);
        boss().aiA = slot;
        return slot;
    }
    const Shot& record(int slot) { return boss().shots[static_cast<size_t>(slot)]; }
};

// ---- The chooser ------------------------------------------------------------------

// The bands in order against the inclusive draw, at their edges; the facing
// turns to the player and the distance is kept in aiA.
TEST_F(Ererere, ChooserBandsByDistanceAndHeight) {
    struct Row {
        int d;
        bool above;
        int r;
        int state;
    };
    const Row rows[] = {
        {301, false, 0, 3},   {301, false, 59, 3},  {301, false, 60, 9},  {301, false, 89, 9},
        {301, false, 90, 7},  {301, false, 94, 7},  {301, false, 95, 6},  {301, false, 100, 6},
        {300, false, 0, 3},   {300, false, 49, 3},  {300, false, 50, 9},  {300, false, 79, 9},
        {300, false, 80, 7},  {300, false, 86, 7},  {300, false, 87, 6},  {300, false, 93, 6},
        {300, false, 94, 5},  {151, false, 100, 5}, {150, false, 0, 6},   {150, false, 19, 6},
        {150, false, 20, 4},  {150, false, 39, 4},  {150, false, 40, 3},  {150, false, 59, 3},
        {150, false, 60, 9},  {150, false, 69, 9},  {150, false, 70, 5},  {150, false, 84, 5},
        {150, false, 85, 7},  {76, true, 100, 7},   {49, true, 0, 8},     {49, true, 69, 8},
        {49, true, 70, 3},    {49, true, 74, 3},    {49, true, 75, 4},    {49, true, 79, 4},
        {49, true, 80, 5},    {49, true, 84, 5},    {49, true, 85, 6},    {49, true, 89, 6},
        {49, true, 90, 7},    {49, true, 100, 7},   {75, false, 0, 4},    {75, false, 24, 4},
        {75, false, 25, 3},   {75, false, 49, 3},   {75, false, 50, 5},   {75, false, 69, 5},
        {75, false, 70, 6},   {75, false, 89, 6},   {75, false, 90, 9},   {75, false, 100, 9},
        {49, false, 0, 4},    {50, true, 0, 4},     {75, true, 100, 9},   {0, true, 0, 8},
    };
    place();
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.d) + (row.above ? " above r " : " r ") + std::to_string(row.r));
        standAt(300, 0, 2);
        playerAt(row.d, row.above);
        headless::scriptRand({row.r});
        boss().think(player);
        EXPECT_EQ(boss().state, row.state);
        EXPECT_EQ(boss().stateTimer, 0);
        EXPECT_EQ(boss().aiA, row.d);
        EXPECT_EQ(boss().facing, row.d > 0 ? 1 : 0);
    }
    // The player on the left: the double turns left.
    standAt(300, 1, 2);
    player.x = 100;
    headless::scriptRand({0});
    boss().think(player);
    EXPECT_EQ(boss().facing, 0);
    EXPECT_EQ(boss().aiA, 200);
}

// The boomerang turns the double round on a draw below 30 when the player is
// closer than 151 px, below 70 from 151 on.
TEST_F(Ererere, BoomerangTurnsRoundByDistance) {
    struct Row { int d, r; bool turns; };
    for (Row row : {Row{150, 29, true}, {150, 30, false}, {151, 69, true}, {151, 70, false}}) {
        SCOPED_TRACE(testing::Message() << "d " << row.d << " r " << row.r);
        place(200, 150, 1, WIDE);
        standAt(300, 1, 9, 0);
        playerAt(row.d, false);
        headless::scriptRand({row.r, 1});  // and no hop
        step();
        EXPECT_EQ(boss().aiA, row.d);
        EXPECT_EQ(boss().facing, row.turns ? 0 : 1);
        EXPECT_EQ(boss().vy, 0);
    }
}

// The super move fades the double in at alpha 50 + 2 t (saturating at 255);
// any other state draws it whole.
// The dash ends on its 17th frame with a draw of 0 to 2: the chooser, the
// light wave or the leap.
TEST_F(Ererere, DashEndsByItsDraw) {
    for (auto [r, next] : {std::pair{0, 2}, {1, 12}, {2, 15}}) {
        place(200, 150, 1, WIDE);
        standAt(300, 1, 3, 16);
        playerAt(400, false);
        headless::scriptRand({r});
        const size_t before = headless::randLog().size();
        boss().think(player);
        EXPECT_EQ(boss().state, next) << "r " << r;
        ASSERT_EQ(headless::randLog().size(), before + 1);
        EXPECT_EQ(headless::randLog()[before].n, 2);
    }
}

TEST_F(Ererere, SuperMoveFadesIn) {
    place(200, 150, 1, WIDE);
    ererere& e = boss();
    e.image = solidImage(30, 30, 255, 255, 255);
    struct Row { int state, t, value; };
    for (Row row : {Row{14, 0, 50}, {14, 50, 150}, {14, 102, 254}, {14, 150, 255}, {2, 0, 255}}) {
        SCOPED_TRACE(testing::Message() << "state " << row.state << " t " << row.t);
        e.state = row.state;
        e.stateTimer = row.t;
        e.blinkTimer = 0;
        EXPECT_NEAR(green(pixelAtCentre(e)), row.value, 2);
    }
    // Fading in it still looks its way: a picture red on its left half shows
    // red on the left facing right, on the right facing left.
    const int halves = halvesPicture(30, gfxGetColor(255, 0, 0), gfxGetColor(0, 255, 0));
    e.image = halves;
    e.state = 14;
    e.stateTimer = 150;
    for (auto [facing, redSide] : {std::pair{1, -8}, {0, 8}}) {
        e.facing = facing;
        EXPECT_EQ(red(pixelAtCentre(e, redSide, 0)), 255) << "facing " << facing;
        EXPECT_EQ(red(pixelAtCentre(e, -redSide, 0)), 0) << "facing " << facing;
    }
}

// The super move's pictures by the new t: below 20 imgShika03 frame 0, below
// 35 imgShika02 frame 3, then frame 1; the light wave's imgShika02[t / 8]
// by t before it counts.
TEST_F(Ererere, PicturesOfTheSuperMoveAndTheLightWave) {
    place(200, 150, 1, WIDE);
    playerAt(400, false);
    struct Row { int state, t; const int* sheet; int frame; };
    const Row rows[] = {{14, 19, imgShika03, 0}, {14, 20, imgShika02, 3}, {14, 34, imgShika02, 3},
                        {14, 35, imgShika02, 1}, {12, 7, imgShika02, 0},  {12, 8, imgShika02, 1},
                        {12, 24, imgShika02, 3}};
    for (const Row& row : rows) {
        standAt(300, 1, row.state, row.state == 14 ? row.t - 1 : row.t);
        boss().think(player);
        EXPECT_EQ(boss().image, row.sheet[row.frame]) << "state " << row.state << " t " << row.t;
    }
    // By t before it counts: the jump slash as in the air below new t 16,
    // then imgShika02[(t - 16) / 11]; the ground slash imgShika02[t / 11];
    // the spike imgShika02 frame 3; the dash imgShika03 frame 0; the walk
    // imgShika01[(t / 3) mod 3]; the boomerang imgShika02[t / 10] by the new
    // t; the spin slash imgShika03[1 + (t / 2) mod 8]; the leap spin
    // imgShika03[1 + t mod 8] by the new t; the jump's one frame
    // imgShika01 frame 3; the ground slash's last, imgShika01 frame 0.
    struct Move { int state, before, vy; const int* sheet; int frame; };
    const Move moves[] = {{5, 3, 5, imgShika01, 3}, {5, 3, -2, imgShika01, 0}, {5, 20, 0, imgShika02, 0},
                          {5, 27, 0, imgShika02, 1}, {7, 9, 0, imgShika02, 0},  {7, 10, 0, imgShika02, 1},
                          {8, 5, 0, imgShika02, 3},  {3, 5, 0, imgShika03, 0},  {1, 2, 0, imgShika01, 0},
                          {1, 3, 0, imgShika01, 1},  {1, 8, 0, imgShika01, 2},  {1, 9, 0, imgShika01, 0},
                          {9, 8, 0, imgShika02, 0},  {9, 9, 0, imgShika02, 1},  {9, 29, 0, imgShika02, 3},
                          {11, 2, 0, imgShika03, 2}, {11, 15, 0, imgShika03, 8}, {11, 16, 0, imgShika03, 1},
                          {5, 36, 0, imgShika02, 1}, {5, 37, 0, imgShika02, 2},  {7, 20, 0, imgShika02, 1},
                          {7, 21, 0, imgShika02, 2}, {15, 1, 0, imgShika03, 3}, {15, 8, 0, imgShika03, 2},
                          {6, 0, 0, imgShika01, 3},  {7, 39, 0, imgShika01, 0}};
    for (const Move& m : moves) {
        standAt(300, 1, m.state, m.before);
        boss().vy = m.vy;
        boss().landed = m.vy == 0 ? 1 : 0;
        boss().think(player);
        EXPECT_EQ(boss().image, m.sheet[m.frame]) << "state " << m.state << " t " << m.before;
    }
    // Choosing (2), imgShika01 frame 0.
    standAt(300, 1, 2, 0);
    boss().image = imgShika02[1];
    headless::scriptRand({0});
    boss().think(player);
    EXPECT_EQ(boss().image, imgShika01[0]);
    // In the air: frame 3 while rising (vy above 0), else frame 0.
    for (auto [vy, frame] : {std::pair{5, 3}, {0, 0}, {-5, 0}}) {
        standAt(300, 1, 0, 0);
        boss().vy = vy;
        boss().think(player);
        EXPECT_EQ(boss().image, imgShika01[frame]) << "vy " << vy;
    }
}

// Walking into the wall turns the double round and the next frame chooses;
// with the player within 50 px above it, the spike comes instead.
TEST_F(Ererere, WalkTurnsAtAWallThenChooses) {
    place();
    standAt(720, 1, 1, 3);  // against the right wall
    playerAt(-500, false);
    step();
    EXPECT_EQ(boss().facing, 0);
    EXPECT_EQ(boss().state, 2);
    EXPECT_EQ(boss().x, 720);
    headless::scriptRand({0});
    step();
    EXPECT_EQ(boss().state, 3) << "d > 300, r 0: the dash";

    standAt(720, 1, 1, 3);
    playerAt(-20, true);
    step();
    EXPECT_EQ(boss().state, 8);
    EXPECT_EQ(boss().stateTimer, 0);

    // The spike needs the player above and less than 50 px away after the
    // frame's 4 px step.
    for (auto [d, state] : {std::pair{53, 8}, {54, 1}}) {
        standAt(300, 1, 1, 3);
        playerAt(d, true);
        step();
        EXPECT_EQ(boss().state, state) << "50 px or more after the step: " << (d - 4 >= 50);
    }

    // An open walk chooses once t passes 20.
    standAt(300, 1, 1);
    playerAt(400, false);
    steps(20);
    EXPECT_EQ(boss().state, 1);
    EXPECT_EQ(boss().x, 380);
    step();
    EXPECT_EQ(boss().state, 2);
}

// ---- Shots ------------------------------------------------------------------------

// The shot of each move on its frame: kind, corner, angle and damage.
TEST_F(Ererere, ShotsOfEveryMove) {
    struct Row {
        const char* move;
        int state, t;
        int kind;
        int dx, dy;  // corner relative to the double, facing right
        int dxLeft;  // facing left
        double angleRight, angleLeft;
        int damage;
    };
    const Row rows[] = {
        {"jump slash", 5, 16, 19, 30, -130, 0, 1.0, 0.0, 40},
        {"ground slash", 7, 0, 19, 30, -130, 0, 1.0, 0.0, 40},
        {"spike", 8, 0, 109, 15 - 50 + 30, -300, 15 - 50, 1.0, 1.0, 75},
        {"boomerang", 9, 10, 35, -5, -5, -5, 1.0, 0.0, 30},
        {"spin blade", 11, 0, 54, -300, -FLOOR_TOP, -300, 1.0, 0.0, 10},
        {"light wave", 12, 0, 12, 30, -15, 0, 3.0, 2.0, 10},
        {"light box", 14, 29, 106, 15, 15 - 120, 15 - 600, 1.0, 0.0, 30},
    };
    for (const Row& row : rows) {
        for (int facing : {1, 0}) {
            SCOPED_TRACE(std::string(row.move) + (facing == 1 ? " right" : " left"));
            place(200, 150, 1, WIDE);
            cutIns.clear();
            size_t madeAtCutIn = 99;
            UNIT::cutInWatch = [&](const UNIT&, int style, int index) {
                cutIns.push_back({style, index});
                madeAtCutIn = made.size();
            };
            standAt(300, facing, row.state, row.t);
            playerAt(facing == 1 ? 400 : -400, false);
            step();
            ASSERT_EQ(made.size(), 1u);
            const UNIT::SpawnCall& s = made[0];
            EXPECT_EQ(s.kind, row.kind);
            EXPECT_EQ(s.x, 300 + (facing == 1 ? row.dx : row.dxLeft));
            EXPECT_EQ(s.y, FLOOR_TOP + row.dy);
            EXPECT_DOUBLE_EQ(s.angle, facing == 1 ? row.angleRight : row.angleLeft);
            EXPECT_EQ(s.damage, row.damage);
            if (row.kind == 106) {
                ASSERT_EQ(cutIns.size(), 1u);
                EXPECT_EQ(cutIns[0].index, 24);
                EXPECT_EQ(madeAtCutIn, 0u) << "the box after the cut-in";
            } else {
                EXPECT_TRUE(cutIns.empty());
            }
        }
    }
}

// The sword of the slashes by the swing's step s, for both facings.
TEST_F(Ererere, SlashPlacement) {
    struct Row {
        int s;
        int rightX, leftX, dy;
    };
    const Row rows[] = {
        {0, 20, -90, -100}, {6, 20, -90, -100}, {7, 20, -90, -100},
        {17, 40, -110, -70}, {18, 40, -110, -70}, {31, 40, -110, -70},
    };
    place();
    for (const Row& row : rows) {
        for (int facing : {1, 0}) {
            for (int state : {7, 5}) {
                SCOPED_TRACE("s " + std::to_string(row.s) + " facing " + std::to_string(facing) + " state " +
                             std::to_string(state));
                boss().shots.assign(boss().shots.size(), Shot());
                standAt(300, facing, state, row.s + (state == 5 ? 16 : 0));
                const int slot = row.s == 0 ? -1 : handOver(19);  // s 0 makes its own
                boss().think(player);
                const Shot& sword = record(slot == -1 ? boss().aiA : slot);
                EXPECT_EQ(sword.kind, 19);
                EXPECT_EQ(static_cast<int>(sword.x), 300 + (facing == 1 ? row.rightX : row.leftX));
                EXPECT_EQ(static_cast<int>(sword.y), FLOOR_TOP + row.dy);
            }
        }
    }
}

// The spin blade on its circle of 65 px about the centre, 20 degrees a
// frame, clockwise facing right and mirrored facing left.
TEST_F(Ererere, SpinBladeOnItsCircle) {
    struct Row {
        int t;
        int facing;
        double dx, dy;  // corner relative to the double
    };
    const double c20 = 65 * std::cos(20 * 3.1415926535 / 180), s20 = 65 * std::sin(20 * 3.1415926535 / 180);
    const Row rows[] = {
        {0, 1, 30, -35},        {9, 1, -100, -35},       {19, 1, -35 + c20, -35 + s20},
        {0, 0, -100, -35},      {9, 0, 30, -35},         {19, 0, -35 - c20, -35 + s20},
    };
    place();
    for (const Row& row : rows) {
        SCOPED_TRACE("t " + std::to_string(row.t) + " facing " + std::to_string(row.facing));
        boss().shots.assign(boss().shots.size(), Shot());
        standAt(300, row.facing, 11, row.t);
        if (row.t > 0) handOver(54);
        boss().think(player);
        const Shot& blade = record(boss().aiA);
        EXPECT_EQ(blade.kind, 54);
        EXPECT_NEAR(blade.x, 300 + row.dx, 1e-6);
        EXPECT_NEAR(blade.y, FLOOR_TOP + row.dy, 1e-6);
    }
}

// A steered record is written only while it holds the move's kind: with a
// full table nothing is placed, and once the sword has freed itself a shot
// that took its slot stays where it is.
TEST_F(Ererere, SteeringTouchesOnlyItsOwnRecord) {
    place();
    // Every record busy: the slash makes nothing and moves nothing.
    for (Shot& s : boss().shots) {
        s.kind = 35;
        s.x = 7;
        s.y = 9;
    }
    standAt(300, 1, 7);
    for (int i = 0; i < 32; ++i) boss().think(player);
    EXPECT_EQ(boss().aiA, -1);
    for (const Shot& s : boss().shots) {
        EXPECT_EQ(s.kind, 35);
        EXPECT_EQ(s.x, 7);
        EXPECT_EQ(s.y, 9);
    }

    // The sword frees itself at t 23 of the ground slash; a boomerang that
    // takes its slot is not moved by the placements after that.
    place();
    playerAt(400, false);
    standAt(300, 1, 7);
    step();
    const int slot = boss().aiA;
    ASSERT_GE(slot, 0);
    ASSERT_TRUE(stepUntil([&] { return boss().stateTimer == 24; }));
    EXPECT_EQ(record(slot).kind, 0) << "freed";
    boss().shots[static_cast<size_t>(slot)].kind = 35;
    boss().shots[static_cast<size_t>(slot)].x = 7;
    boss().shots[static_cast<size_t>(slot)].y = 9;
    for (int i = 0; i < 8; ++i) boss().think(player);
    EXPECT_EQ(record(slot).x, 7);
    EXPECT_EQ(record(slot).y, 9);

    // The light box of the super move frees itself at t 120.
    place(200, 150, 1, WIDE);
    standAt(600, 1, 14, 29);
    playerAt(400, false);
    step();
    const int box = boss().aiA;
    ASSERT_GE(box, 0);
    ASSERT_TRUE(stepUntil([&] { return boss().stateTimer == 121; }));
    EXPECT_EQ(record(box).kind, 0);
}

// ---- Super moves ------------------------------------------------------------------

// At a choice: the first at two thirds, the second below one third, no third.
TEST_F(Ererere, SuperMovesAtTheChoicesByHitPoints) {
    struct Row {
        int hp, done;
        bool superMove;
    };
    const Row rows[] = {
        {2001, 0, false}, {2000, 0, true}, {999, 0, true},   {1000, 1, false},
        {999, 1, true},   {1, 1, true},    {999, 2, false},  {2000, 1, false},
    };
    place();
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.hp) + " after " + std::to_string(row.done));
        standAt(300, 1, 2);
        playerAt(400, false);
        boss().hp = row.hp;
        boss().aiB = row.done;
        headless::scriptRand({0});
        boss().think(player);
        EXPECT_EQ(boss().state, row.superMove ? 14 : 3);
        if (row.superMove) {
            EXPECT_EQ(boss().aiA, 0);
        }
        EXPECT_EQ(headless::scriptedRandLeft(), 0) << "the draw is taken either way";
    }
}

// One hit from 2100 to 900 gives both super moves at consecutive choices:
// 29 frames of 25 px away from the player, the cut-in at t 30, no hit lands
// while they run, and there is no third.
TEST_F(Ererere, OneDeepHitGivesBothSuperMoves) {
    place(200, 150, 1, WIDE);
    standAt(100, 1, 1);
    player.x = 60;  // left of the double: it runs right
    player.y = ARENA_FLOOR_Y - player.height;
    boss().hp = 2100;
    hit(1200, ATTR_SLASH, 0);
    EXPECT_EQ(boss().hp, 900);
    boss().state = 2;
    boss().stateTimer = 0;
    const int x0 = boss().x;
    for (int n = 1; n <= 2; ++n) {
        SCOPED_TRACE(n);
        step();
        ASSERT_EQ(boss().state, 14);
        ASSERT_TRUE(stepUntil([&] { return boss().stateTimer == 29; }));
        if (n == 1) {
            EXPECT_EQ(boss().facing, 0);
            EXPECT_EQ(boss().x, std::min(x0 + 25 * 29, 1450 - 30));
        }
        const size_t cuts = cutIns.size();
        hit(500, ATTR_SLASH, 0);
        EXPECT_EQ(cutIns.size(), cuts + 1);
        EXPECT_EQ(boss().hp, 900) << "unhittable";
        ASSERT_TRUE(stepUntil([&] { return boss().state != 14; }));
        EXPECT_EQ(boss().aiB, n);
        EXPECT_EQ(boss().state, 2);
    }
    for (int i = 0; i < 5; ++i) {
        boss().state = 2;
        boss().stateTimer = 0;
        step();
        EXPECT_NE(boss().state, 14);
    }
    EXPECT_EQ(cutIns.size(), 2u);
}

// ---- Dying and a whole fight ------------------------------------------------------

TEST_F(Ererere, DyingEndsOnItsTwentyNinthThinkCountedOnce) {
    place();
    steps(30);
    hit(99999);
    EXPECT_EQ(kills(), 1);
    // The dying state's thinks at t 0 to 28, no hit counted on any of them.
    int frames = 0;
    while (boss().alive == 1 && frames < 100) {
        hit(99999);
        EXPECT_EQ(boss().state, STATE_DYING);
        ++frames;
    }
    EXPECT_EQ(frames, 29);
    EXPECT_EQ(kills(), 1);
}

// From placement to alive 0 on unscripted draws: both super moves come.
TEST_F(Ererere, FightFromPlacementToTheEnd) {
    place(200, 150, 1, WIDE);
    int frames = 0;
    while (boss().alive == 1 && frames < 20000) {
        if (boss().blinkTimer == 0 && boss().state != STATE_DYING && frames % 20 == 0) {
            hit(60);
        } else {
            step();
        }
        ++frames;
    }
    EXPECT_EQ(boss().alive, 0);
    EXPECT_EQ(boss().aiB, 2);
    EXPECT_EQ(cutIns.size(), 2u);
    EXPECT_EQ(kills(), 1);
}

}  // namespace
