// The duellists ban, ai1 and ai2 in rooms as wide as their duel rooms.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "bosses/duels.h"
#include "bosses/tests/boss_draw.h"
#include "bosses/tests/duel_rig.h"
#include "units/angles.h"

// Each duellist has exactly ENEMY's size. The check and run lambdas below therefore take any of
// the three as an ENEMY& and drive it through one code path.
static_assert(sizeof(ban) == sizeof(ENEMY) && sizeof(ai1) == sizeof(ENEMY) && sizeof(ai2) == sizeof(ENEMY));

namespace {

// Adds nothing to the stage rig's fixture; it only gives the duel tests their own group name.
class Duels : public StageRigTest {};

// Room 131: 1000 px wide, the floor's top at y 550 (the lowest perch).
const std::vector<std::string> BAN_ROOM = duelRoom(20, 12);
// Rooms 127 and 139: 700 px wide, the floor's top at y 350.
const std::vector<std::string> AI_ROOM = duelRoom(14, 8);

// Copies the shot angles in table order, so a whole spread can be compared at once with EXPECT_EQ
// on the vectors.
std::vector<double> angles(const std::vector<const Shot*>& shots) {
    std::vector<double> a;
    for (const Shot* s : shots) a.push_back(s->angle);
    return a;
}

// The size is asserted first, so the loop never reads past a short table. Each angle is then
// compared exactly, with the failing shot's index in the message.
void expectAngles(const std::vector<const Shot*>& shots, const std::vector<double>& want) {
    ASSERT_EQ(shots.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) EXPECT_DOUBLE_EQ(shots[i]->angle, want[i]) << "shot " << i;
}

// Gives the angle from the boss's centre to the player's centre as atan2(dy, dx). Integer halving
// rounds odd sizes down. Callers take it before the update, so it uses the position the volley was
// aimed from.
double aimOf(const ENEMY& e, const deer& p) {
    return std::atan2(static_cast<double>(p.y + p.height / 2 - (e.y + e.height / 2)),
                      static_cast<double>(p.x + p.width / 2 - (e.x + e.width / 2)));
}

}  // namespace

TEST_F(Duels, ChoosersDrawOnceAndFallThroughPastTheLastMove) {
    struct Row { int aiB, r, state; };
    // Each row gives the previous move in aiB, the scripted draw r and the state expected. A draw
    // whose band names the move just made passes on to the next one. For example, aiB 2 with r 249
    // gives 3, and aiB 6 with r 1249 gives 7. Past the last move, 7, it comes round to 2.
    const Row banRows[] = {
        {0, 0, 2}, {2, 0, 3}, {2, 249, 3}, {3, 250, 4}, {4, 500, 5}, {5, 750, 6}, {6, 1000, 7}, {0, 1249, 6},
        {0, 1250, 7}, {7, 1250, 2}, {7, 1500, 2}, {6, 1249, 7},
    };
    for (const Row& row : banRows) {
        SCOPED_TRACE(testing::Message() << "ban aiB " << row.aiB << " r " << row.r);
        ClassStage<ban> stage(2, BAN_ROOM);
        ban& e = stage.poolA[0];
        stage.spawnEnemy(stage.poolA, 500, 500, 0);
        e.aiB = row.aiB;
        seedGiving(1500, row.r);
        e.update(player);
        EXPECT_EQ(e.state, row.state);
        EXPECT_EQ(e.aiB, row.state);
        EXPECT_EQ(e.aux, row.r);
    }
    // ai1 keeps the same pass-on rule, but its last move is 6. So aiB 6 with r 1000 or 1250 lands
    // on 2, while r 999 still gives 5.
    const Row aiRows[] = {
        {0, 0, 2}, {2, 0, 3}, {3, 499, 4}, {4, 700, 5}, {5, 999, 6}, {0, 1000, 6}, {6, 1000, 2}, {6, 1250, 2},
        {6, 999, 5},
    };
    for (const Row& row : aiRows) {
        SCOPED_TRACE(testing::Message() << "ai1 aiB " << row.aiB << " r " << row.r);
        ClassStage<ai1> stage(2, AI_ROOM);
        ai1& e = stage.poolA[0];
        stage.spawnEnemy(stage.poolA, 200, 150, 1);
        e.landed = 1;
        e.aiB = row.aiB;
        seedGiving(1250, row.r);
        e.update(player);
        EXPECT_EQ(e.state, row.state);
        EXPECT_EQ(e.aux, row.r);
    }
}

TEST_F(Duels, BanVolleysByHalfHisLife) {
    // With the player at x 100, left of ban at x 500, every volley aims towards the left.
    player.x = 100;
    struct Row { const char* what; int state, t, hp, kind, count, damage; };
    // Each timer is one below the firing frame: 39 fires at the new t 40, 99 at 100. The hp pairs
    // straddle half of 3000: 1500 still gives the smaller volley, and 1499 gives the larger one.
    const Row rows[] = {
        {"one phantom", 3, 39, 3000, 107, 1, 60}, {"one phantom at half", 3, 39, 1500, 107, 1, 60},
        {"three phantoms", 3, 39, 1499, 107, 3, 60},
        {"five bolts", 4, 99, 1500, 87, 5, 45},    {"eight bolts", 4, 99, 1499, 87, 8, 45},
        {"three darts", 6, 99, 1500, 82, 3, 30},   {"four darts", 6, 99, 1499, 82, 4, 30},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ClassStage<ban> stage(2, BAN_ROOM);
        ban& e = stage.poolA[0];
        stage.spawnEnemy(stage.poolA, 500, 500, 0);
        e.state = row.state;
        e.stateTimer = row.t;
        e.hp = row.hp;
        e.update(player);
        std::vector<const Shot*> shots = shotsOfKind(e, row.kind);
        ASSERT_EQ(shots.size(), static_cast<size_t>(row.count));
        EXPECT_EQ(shots[0]->damage, row.damage);
        // The centre ban aims from: x 500 plus half his 100 px width, and y 500 plus half his
        // height.
        const double cx = 550, cy = 525;
        const double pcx = player.x + player.width / 2, pcy = player.y + player.height / 2;
        if (row.kind == 107) {
            const double ys[] = {495, 525, 555};  // y - 30, y, y + 30 (y moved 1 px towards the player)
            for (int i = 0; i < row.count; ++i) {
                EXPECT_EQ(shots[static_cast<size_t>(i)]->x, 500);
                // A lone phantom sits 1 px above the spawn y. Three phantoms are spread 30 px
                // apart, each 26 px above its listed centre.
                EXPECT_EQ(shots[static_cast<size_t>(i)]->y, row.count == 1 ? 500 - 1 : ys[i] - 26);
                EXPECT_EQ(shots[static_cast<size_t>(i)]->angle, 0.0);  // facing left
            }
        } else if (row.kind == 87) {
            const double a = std::atan2(pcy - cy, pcx - cx);  // facing 0: the muzzle is the centre
            // The fan is the aim, then steps of pi/36 and pi/18 below and above it, with pi
            // written as 3.1415926535. Exact double comparison only holds with that same truncated
            // pi.
            std::vector<double> want = {a, a - 0.08726646259722222, a - 0.17453292519444444, a + 0.08726646259722222,
                                        a + 0.17453292519444444};
            if (row.count == 8) {
                // At 1499 hp three more bolts follow, at a quarter, a half and three quarters of a
                // turn from the aim.
                want.push_back(a + 1.57079632675);
                want.push_back(a + 3.1415926535);
                want.push_back(a + 4.71238898025);
            }
            expectAngles(shots, want);
            EXPECT_EQ(shots[0]->x, 525);
            EXPECT_EQ(shots[0]->y, 500);
        } else {
            const double a = std::atan2(pcy - cy, pcx - cx);
            // The darts are the aim, pi/6 above it, and 11pi/6, which is pi/6 below it written as
            // a positive angle. The fourth dart is the only one pointing away from the player.
            std::vector<double> want = {a, a + 0.5235987755833333, a + 5.759586531416667};
            if (row.count == 4) want.push_back(a + 3.1415926535);
            expectAngles(shots, want);
            for (const Shot* s : shots) EXPECT_EQ(s->extra, 1);
            EXPECT_EQ(shots[0]->x, 540);
            EXPECT_EQ(shots[0]->y, 515);
            if (row.count == 4) {
                EXPECT_EQ(shots[3]->damage, 45);  // its own origin: x + facing * 50 + width / 2 - 25
                EXPECT_EQ(shots[3]->x, 525);
                EXPECT_EQ(shots[3]->y, 500);
            }
        }
    }
}

// Vanishing (state 5 below t 30) he shrinks as 1 - t / 30, then grows back
// as (t - 30) / 30; a phantom charge (state 3) grows him as t / 30: three
// copies at that scale, jittered by up to an eighth of his size, whatever
// the blink.
TEST_F(Duels, BanShrinksAndGrowsWithJitteredCopies) {
    ClassStage<ban> stage(2, BAN_ROOM);
    ban& e = stage.poolA[0];
    stage.spawnEnemy(stage.poolA, 500, 500, 1);
    e.image = solidImage(100, 50, 255, 255, 255);
    struct Row { int state, t; double scale; };
    // Worked scales: vanishing at t 6 gives 1 - 6/30 = 0.8, at 24 gives 0.2, and at 54 gives (54 -
    // 30)/30 = 0.8. The charge at t 6 gives 6/30 = 0.2. blinkTimer 2 is set so the blink cannot
    // hide him.
    for (Row row : {Row{5, 6, 0.8}, {5, 24, 0.2}, {5, 54, 0.8}, {3, 6, 0.2}, {3, 24, 0.8}}) {
        SCOPED_TRACE(testing::Message() << "state " << row.state << " t " << row.t);
        e.state = row.state;
        e.stateTimer = row.t;
        e.blinkTimer = 2;
        // The drawing made here is what litPixelsIn counts on the next line.
        pixelAtCentre(e);
        // One copy of the 100 by 50 picture at scale s lights 5000 s² pixels.
        const double one = 5000 * row.scale * row.scale;
        const int lit = litPixelsIn(0, 0, 640, 480);
        EXPECT_GE(lit, 0.9 * one);
        // The bounds allow the three jittered copies to overlap almost fully, down to 0.9 of one
        // copy, or barely at all, up to 3.3 copies plus 50 pixels of rounding.
        EXPECT_LE(lit, 3.3 * one + 50);
    }
    // Vanishing, the three copies are drawn at alpha 155: all three cover the
    // centre at full size.
    e.state = 5;
    e.stateTimer = 0;
    const double a = 155 / 255.0;
    // Each copy at alpha a leaves (1 - a) of what lies under it, so three stacked copies over an
    // unlit background give 255 (1 - (1 - a)³). With a = 155/255 that is about 240.
    EXPECT_NEAR(red(pixelAtCentre(e)), 255 * (1 - (1 - a) * (1 - a) * (1 - a)), 4);
}

// Ban's pictures by the new t: the dash (2) frames 0 and 1 by turns every
// second frame of t before it counts; the phantom charge (3) frames 0 and 1 by
// turns; the bolts (4) frame t / 10 below 40, then 4 and 5 by turns every
// third frame, frame 2 as they leave at 100; the darts (6) frame t / 25 below
// 100, then frame 3.
TEST_F(Duels, BanPicturesByTheTimer) {
    ClassStage<ban> stage(2, BAN_ROOM);
    ban& e = stage.poolA[0];
    stage.spawnEnemy(stage.poolA, 500, 500, 0);
    player.x = 100;
    struct Row { int state, t, frame; };
    // t is the value after think advances it. For the dash, the t before is 0 and 1 for frame 0, 2
    // and 3 for frame 1, and 4 for frame 0 again. For the darts, 25 is the first t on frame 1 and
    // 75 the first on frame 3.
    const Row rows[] = {{2, 1, 0},   {2, 2, 0},   {2, 3, 1},   {2, 4, 1},   {2, 5, 0},   {3, 1, 1},   {3, 2, 0},   {4, 1, 0},   {4, 10, 1},  {4, 39, 3}, {4, 40, 5}, {4, 42, 4},
                        {4, 45, 5},  {4, 100, 2}, {6, 1, 0},   {6, 24, 0},  {6, 25, 1}, {6, 74, 2}, {6, 75, 3},
                        {6, 99, 3},  {6, 101, 3}};
    for (const Row& row : rows) {
        e.state = row.state;
        // One below the wanted t, because think advances the timer before it picks the picture.
        e.stateTimer = row.t - 1;
        e.think(player);
        EXPECT_EQ(e.image, imgBan[row.frame]) << "state " << row.state << " t " << row.t;
    }
}

// Ai's pictures by the new t: dashing frame 0; the slash volleys moving
// frames (t / 5) % 2 below 100, then casting frames 2 and 3 every 15; the
// hopping spray casting frames 2 and 3 every 5 below 100, then 2; the leap
// moving below 50, then 2; the blasts moving below 30, then 2.
TEST_F(Duels, AiPicturesByTheTimer) {
    ClassStage<ai1> stage(2, AI_ROOM);
    ai1& e = stage.poolA[0];
    stage.spawnEnemy(stage.poolA, 500, 300, 0);
    player.x = 100;
    struct Row { int state, t, frame; };
    // Examples: the slash volley at t 99 shows (99 / 5) % 2 = 1. At 100 it switches to the casting
    // frames. The leap changes picture at 50 and the blasts at 30.
    const Row rows[] = {{2, 5, 0},  {3, 4, 0},  {3, 5, 1},  {3, 10, 0}, {3, 99, 1}, {3, 100, 2}, {3, 105, 3},
                        {3, 119, 3}, {4, 4, 2}, {4, 5, 3}, {4, 99, 3}, {4, 100, 2}, {4, 101, 2},
                        {5, 5, 1}, {5, 49, 1}, {5, 50, 2}, {6, 29, 1}, {6, 30, 2}};
    for (const Row& row : rows) {
        e.state = row.state;
        e.stateTimer = row.t - 1;
        e.think(player);
        EXPECT_EQ(e.image, imgAi1[row.frame]) << "state " << row.state << " t " << row.t;
    }
}

TEST_F(Duels, BanCrossfireIsSevenPairsOfFansFromBelowTheFloor) {
    for (int spread : {1, 50, 100}) {
        SCOPED_TRACE(spread);
        ClassStage<ban> stage(2, BAN_ROOM);
        ban& e = stage.poolA[0];
        stage.spawnEnemy(stage.poolA, 500, 500, 0);
        e.state = 7;
        e.stateTimer = 99;
        e.aiA = spread;
        e.update(player);
        std::vector<const Shot*> shots = shotsOfKind(e, 3);
        ASSERT_EQ(shots.size(), 16u);
        // The spread in aiA turns both fans together: spread 50 gives no turn, 100 gives pi/8, and
        // 1 gives -49pi/400.
        const double turn = (spread - 50) * 3.1415926535 / 400;
        for (int k = 0; k < 8; ++k) {
            const Shot& left = *shots[static_cast<size_t>(k)];
            const Shot& right = *shots[static_cast<size_t>(8 + k)];
            EXPECT_DOUBLE_EQ(left.angle, turn - k * 3.1415926535 / 14);
            EXPECT_DOUBLE_EQ(right.angle, k * 3.1415926535 / 14 + turn + 3.1415926535);
            EXPECT_EQ(left.x, 0);
            // The left fan starts at the room's left edge, 100 px below the floor's top of 550.
            // The right fan starts at x 970, a little higher.
            EXPECT_EQ(left.y, 650);
            EXPECT_EQ(right.x, 970);
            EXPECT_EQ(right.y, 635);
            EXPECT_EQ(left.damage, 10);
        }
        // The volley fired by the first update counts as one. Each later update that adds shots of
        // kind 3 counts as another. The 300-frame cap ends the loop if the state never leaves 7.
        int volleys = 1;
        for (int f = 0; f < 300 && e.state == 7; ++f) {
            const size_t before = shotsOfKind(e, 3).size();
            e.update(player);
            if (shotsOfKind(e, 3).size() > before) volleys += 1;
        }
        EXPECT_EQ(volleys, 7);  // t 100, 110, ... 160
        EXPECT_LE(e.state, 1);  // the chooser (gravity makes it 1 on the floor)
        EXPECT_EQ(e.aiA, 0);
    }
}

TEST_F(Duels, BanTeleportsBesideThePlayerInsideTheRoom) {
    struct Row { int playerX, side, x, facing; };
    // Rows where the player is near a wall check that the chosen spot is clamped inside the 1000
    // px room. Otherwise he lands 235 px left or 165 px right of the player's x, facing the
    // player.
    const Row rows[] = {
        {970, 1, 900, 0},  // past the right wall: his right side on the room's edge
        {970, 0, 735, 1},
        {0, 0, 0, 1},      // past the left edge
        {400, 1, 565, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.playerX << " side " << row.side);
        ClassStage<ban> stage(2, BAN_ROOM);
        ban& e = stage.poolA[0];
        stage.spawnEnemy(stage.poolA, 500, 500, 0);
        player.x = row.playerX;
        e.state = 3;
        seedGiving(1, row.side);
        e.update(player);
        EXPECT_EQ(e.x, row.x);
        EXPECT_EQ(e.facing, row.facing);
        // y = player y - 10, then a step up: his centre is not above the
        // player's (both at player y + 15).
        EXPECT_EQ(e.y, player.y - 11);
    }
    struct Perch { int y, side, px, py, facing; };
    // From each height, the two draws lead to the other two heights. At x 0 he faces right (1); at
    // x 900 he faces left (0).
    const Perch perches[] = {
        {150, 0, 900, 350, 0}, {150, 1, 0, 500, 1}, {350, 0, 0, 150, 1},
        {350, 1, 0, 500, 1},   {500, 0, 0, 150, 1}, {500, 1, 900, 350, 0},
    };
    for (const Perch& p : perches) {
        SCOPED_TRACE(testing::Message() << "perch from y " << p.y << " side " << p.side);
        ClassStage<ban> stage(2, BAN_ROOM);
        ban& e = stage.poolA[0];
        stage.spawnEnemy(stage.poolA, 500, p.y, 0);
        // The vanish has run to t 30, so this update makes the move to a perch.
        e.state = 5;
        e.stateTimer = 30;
        seedGiving(1, p.side);
        e.update(player);
        EXPECT_EQ(e.x, p.px);
        EXPECT_EQ(e.y, p.py);
        EXPECT_EQ(e.facing, p.facing);
    }
}

TEST_F(Duels, DartsTurnToThePlayerEverySixtyFramesEvenWhileBanDies) {
    DuelFight<ban> fight(player, BAN_ROOM, 500, 500, 0);
    ban& e = fight.boss;
    e.state = 6;
    e.stateTimer = 99;
    e.aiB = 6;
    fight.frame();
    ASSERT_EQ(shotsOfKind(e, 82).size(), 3u);
    // A reference to the first dart's record in e.shots. The same dart is then followed for the
    // rest of the test.
    Shot& dart = e.shots[static_cast<size_t>(std::find_if(e.shots.begin(), e.shots.end(),
                                                           [](const Shot& s) { return s.kind == 82; }) -
                                             e.shots.begin())];
    const double first = dart.angle;
    std::vector<int> turns;  // the dart's frame numbers at which it was steered
    bool killed = false;
    for (int f = 0; f < 200 && e.alive == 1; ++f) {
        // The kill is triggered once, when the dart's own counter reaches 100. This shows steering
        // goes on while ban plays his dying state.
        if (dart.getCounter() == 100 && !killed) {
            e.hp = 0;  // he starts dying; the darts fly on
            killed = true;
        }
        player.x = 100 + f;  // the target moves
        // Both the steering flag and the wanted angle are read before the frame. The turn aims at
        // the player's centre as it stands from the dart's pre-frame position.
        const bool steer = dart.extra == 2;
        const double want = std::atan2(player.y + player.height / 2 - (dart.y + dart.height / 2),
                                       player.x + player.width / 2 - (dart.x + dart.width / 2));
        const double before = dart.angle;
        fight.frame();
        if (steer) {
            turns.push_back(dart.getCounter());
            EXPECT_DOUBLE_EQ(dart.angle, want);
        } else {
            EXPECT_EQ(dart.angle, before);
        }
    }
    // Two steers within the run, which puts them sixty frames apart, as the test's name says. The
    // final angle must differ from the launch angle.
    EXPECT_EQ(turns.size(), 2u);
    EXPECT_NE(dart.angle, first);
    ASSERT_EQ(e.alive, 0);
    // Gone with him: no longer moved.
    const double x = dart.x, y = dart.y;
    for (int f = 0; f < 40; ++f) fight.frame();
    EXPECT_EQ(dart.x, x);
    EXPECT_EQ(dart.y, y);
}

TEST_F(Duels, AiVolleysSpraysAndLeaps) {
    struct Row { const char* what; bool rematch; int state, t, hp, kind, count; };
    // ai1 is run at 4000 hp and ai2 at 5000. The fountain rows at 2500 and 2499 show ai2's
    // fountain appearing only below 2500.
    const Row rows[] = {
        {"ai1 volley", false, 3, 104, 4000, 51, 4},     {"ai2 volley", true, 3, 104, 5000, 51, 7},
        {"ai1 spray", false, 4, 101, 4000, 51, 5},      {"ai2 spray", true, 4, 101, 5000, 51, 10},
        {"ai1 ring", false, 5, 69, 4000, 51, 12},       {"ai2 fountain", true, 5, 69, 5000, 82, 21},
        {"ai2 fountain, high", true, 5, 99, 2500, 82, 0}, {"ai2 fountain, low", true, 5, 99, 2499, 82, 20},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        auto check = [&](ENEMY& e) {
            e.landed = 1;
            e.state = row.state;
            e.stateTimer = row.t;
            e.hp = row.hp;
            // Aimed before the update, because the volley uses the position ai had when it fired.
            const double aim = aimOf(e, player);
            e.update(player);
            std::vector<const Shot*> shots = shotsOfKind(e, row.kind);
            ASSERT_EQ(shots.size(), static_cast<size_t>(row.count));
            // A row expecting no shots has nothing further to check, and shots[0] would not exist.
            if (row.count == 0) return;
            EXPECT_EQ(shots[0]->damage, 30);
            // The spray starts 15 px in from the corner 100 px right of and below ai's x and y.
            // Other volleys start 10 px in, and the t 99 fountain starts 40 px lower instead.
            const int k = row.state == 4 ? 15 : 10;
            EXPECT_EQ(shots[0]->x, e.x + 100 - k);
            EXPECT_EQ(shots[0]->y, e.y + 100 - (row.t == 99 ? -40 : k));
            std::vector<double> a = angles(shots);
            if (row.kind == 82) {
                std::vector<double> want;
                // The 21-shot fountain starts with 0, then pairs +3i and -3i for i from 0 to 9, so
                // 0 appears three times. The low fountain shifts each pair by 1.5 and drops the
                // lone 0, which leaves 20 shots.
                if (row.count == 21) {
                    want.push_back(0);
                    for (int i = 0; i <= 9; ++i) {
                        want.push_back(3 * i);
                        want.push_back(-3 * i);
                    }
                } else {
                    for (int i = 0; i <= 9; ++i) {
                        want.push_back(3 * i + 1.5);
                        want.push_back(-3 * i + 1.5);
                    }
                }
                EXPECT_EQ(a, want);
            } else if (row.state == 3) {
                for (int i = 0; i < row.count; ++i) {
                    // ai1 fires four shots a quarter turn apart. ai2 fires seven shots 2pi/7
                    // apart.
                    const double step = row.count == 4 ? 1.57079632675 * i : 2 * i * 3.1415926535 / 7;
                    EXPECT_NEAR(a[static_cast<size_t>(i)], aim + step, 1e-12);
                }
            } else if (row.state == 4) {
                // A five-shot fan in steps of pi/26. ai2's second five repeat the fan turned by
                // pi, pointing away from the player.
                const double fan[5] = {0, -0.12083048667307693, -0.24166097334615386, 0.12083048667307693,
                                       0.24166097334615386};
                for (int i = 0; i < row.count; ++i) {
                    EXPECT_DOUBLE_EQ(a[static_cast<size_t>(i)], aim + fan[i % 5] + (i >= 5 ? 3.1415926535 : 0));
                }
            } else {
                for (int i = 0; i < 12; ++i) EXPECT_NEAR(a[static_cast<size_t>(i)], aim + i * 0.5235987755833333, 1e-12);
            }
        };
        // The two bosses are different types, so each needs its own stage. The check lambda,
        // taking ENEMY&, tests both the same way.
        if (row.rematch) {
            ClassStage<ai2> stage(2, AI_ROOM);
            stage.spawnEnemy(stage.poolA, 200, 150, 1);
            check(stage.poolA[0]);
        } else {
            ClassStage<ai1> stage(2, AI_ROOM);
            stage.spawnEnemy(stage.poolA, 200, 150, 1);
            check(stage.poolA[0]);
        }
    }
}

TEST_F(Duels, TheLeapEndsAtOneHundredOrAtOneHundredEighty) {
    ClassStage<ai1> one(2, AI_ROOM);
    ClassStage<ai2> two(2, AI_ROOM);
    one.spawnEnemy(one.poolA, 200, 150, 1);
    two.spawnEnemy(two.poolA, 200, 150, 1);
    // frames starts at 1 to match the timer's starting value of 1. It counts the updates until
    // state 5 is left, with a cap of 300.
    for (ENEMY* e : {static_cast<ENEMY*>(&one.poolA[0]), static_cast<ENEMY*>(&two.poolA[0])}) {
        e->state = 5;
        e->stateTimer = 1;
        int frames = 1;
        while (e->state == 5 && frames < 300) {
            e->update(player);
            frames += 1;
        }
        EXPECT_EQ(frames, e == &one.poolA[0] ? 100 : 180);
    }
}

TEST_F(Duels, BlastsComeFromThePlayersCornerMoreOfThemAtLowerLife) {
    struct Row { bool rematch; int hp, blasts; };
    // ai1 adds a blast below 2000 hp and another below 1000; exactly 1000 still gives two. ai2
    // starts at two and gets three below 2500.
    const Row rows[] = {
        {false, 4000, 1}, {false, 1999, 2}, {false, 999, 3}, {false, 1000, 2},
        {true, 5000, 2},  {true, 2500, 2},  {true, 2499, 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << (row.rematch ? "ai2 " : "ai1 ") << row.hp);
        auto run = [&](ENEMY& e) {
            e.state = 6;
            e.stateTimer = 0;
            e.hp = row.hp;
            player.x = 400;
            int made = 0;
            for (int f = 0; f < 100; ++f) {
                if (f + 1 == 50) seedGiving(200, 30);  // the y draw
                const size_t before = shotsOfKind(e, 24).size();
                e.update(player);
                if (shotsOfKind(e, 24).size() > before) {
                    made += 1;
                    if (f + 1 == 50) {
                        const Shot& s = *shotsOfKind(e, 24).back();
                        // The blast starts 200 px above the player's y, shifted by the scripted
                        // draw of 30.
                        EXPECT_EQ(s.y, player.y + 30 - 200);
                        EXPECT_EQ(s.damage, 30);
                    }
                }
            }
            EXPECT_EQ(made, row.blasts);
            EXPECT_LE(e.state, 1);
        };
        if (row.rematch) {
            ClassStage<ai2> stage(2, AI_ROOM);
            stage.spawnEnemy(stage.poolA, 200, 150, 1);
            run(stage.poolA[0]);
        } else {
            ClassStage<ai1> stage(2, AI_ROOM);
            stage.spawnEnemy(stage.poolA, 200, 150, 1);
            run(stage.poolA[0]);
        }
    }
}

TEST_F(Duels, AiDriftsInTheAirButNotInHerVolleys) {
    struct Row { int state; int dx; };
    // In the air, the dash (2) moves its own 12 px plus the drift's 2. The spray (4) drifts only
    // 2. The slash volley (3) and the blasts (6) stay put.
    for (const Row& row : {Row{2, 12 + 2}, Row{3, 0}, Row{4, 2}, Row{6, 0}}) {
        SCOPED_TRACE(row.state);
        ClassStage<ai1> stage(2, AI_ROOM);
        ai1& e = stage.poolA[0];
        stage.spawnEnemy(stage.poolA, 300, 100, 1);  // in the air
        e.landed = 0;
        e.aiA = 1;
        e.state = row.state;
        e.stateTimer = 5;
        e.update(player);
        EXPECT_EQ(e.x, 300 + row.dx);
    }
}

TEST_F(Duels, EachDuelIsFoughtToTheEndTheSameWayForTheSameSeed) {
    auto fightBan = [&] {
        // The seed is set again before each fight, so both runs take the same sequence of draws.
        sysSeedRand(77);
        DuelFight<ban> fight(player, BAN_ROOM, 500, 350, 0);
        // A hit of 150 every tenth frame, with at most 5000 frames to kill him.
        std::vector<int> trace = fight.fightToTheEnd(150, 10, 5000);
        EXPECT_EQ(fight.boss.alive, 0);
        EXPECT_EQ(fight.stage.getKillCount(), 1);
        return trace;
    };
    // The tag value only carries the boss type; decltype turns it into the fight's template
    // argument.
    auto fightAi = [&](auto tag) {
        using E = decltype(tag);
        sysSeedRand(78);
        DuelFight<E> fight(player, AI_ROOM, 200, 150, 1);
        std::vector<int> trace = fight.fightToTheEnd(200, 10, 8000);
        EXPECT_EQ(fight.boss.alive, 0);
        EXPECT_EQ(fight.stage.getKillCount(), 1);
        return trace;
    };
    // Each fight changes the player, for example its hp and position. It is restored to this copy
    // before every run, so repeated fights start alike.
    const deer fresh = player;
    std::vector<int> a = fightBan();
    player = fresh;
    EXPECT_EQ(fightBan(), a);
    player = fresh;
    std::vector<int> b = fightAi(ai1{});
    player = fresh;
    EXPECT_EQ(fightAi(ai1{}), b);
    player = fresh;
    std::vector<int> c = fightAi(ai2{});
    player = fresh;
    EXPECT_EQ(fightAi(ai2{}), c);
    // The dying runs 29 frames: the last 29 states of each are 10.
    for (const std::vector<int>* trace : {&a, &b, &c}) {
        ASSERT_GE(trace->size(), 29u);
        // Dividing by 100000 recovers the state from the state * 100000 + x * 10 + t % 10 code.
        // This holds while x stays from 0 to 9999, as it does in these rooms.
        for (size_t i = trace->size() - 29; i < trace->size(); ++i) EXPECT_EQ((*trace)[i] / 100000, 10);
        EXPECT_NE((*trace)[trace->size() - 30] / 100000, 10);
    }
}
