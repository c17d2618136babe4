// The tribal giant's script, the chief's phases and the curse's curtain and
// jumps, in the stage rig.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "bosses/tests/boss_draw.h"
#include "bosses/tests/volley_log.h"
#include "bosses/tribal.h"
#include "units/angles.h"

namespace {

// 20 x 14 cells (1000 x 700 px): a floor whose top is at y 650 and a wall in
// the last column.
const std::vector<std::string> HALL = {
    "...................1", "...................1", "...................1", "...................1",
    "...................1", "...................1", "...................1", "...................1",
    "...................1", "...................1", "...................1", "...................1",
    "...................1", "11111111111111111111",
};
// The tests place bodies relative to this line: the giant's top at HALL_FLOOR - 300, the player's
// top at HALL_FLOOR - 30, and the curse is expected to come to rest at HALL_FLOOR - 200.
constexpr int HALL_FLOOR = 650;

// Each test builds its own ClassStage over HALL. The fixture supplies the player that the tests
// move between frames.
class Tribal : public StageRigTest {};

// Hits the enemy with a player shot this frame, then takes the shot away.
template <class S>
void hitFrame(S& stage, deer& player, ENEMY& e, int damage, int attribute) {
    // The player's shot slot 0 is put on the enemy's top-left corner at 10 x 10, so the stage
    // frame that follows sees it overlap the enemy. It must be placed before stageFrame for the
    // collision to count this frame.
    probeShot(player, 0, e.x, e.y, 10, 10, damage, attribute);
    stageFrame(stage, player);
    // The slot is cleared right after, so later plain frames do not keep hitting with the same
    // shot.
    player.shots[0].reset();
}

using Offs = std::vector<std::pair<int, int>>;

// Turns absolute shot positions into offsets from (x0, y0) and keeps the order in which they were
// fired, so a comparison checks the order too. For example, a shot at (130, 380) with base (100,
// 350) gives (30, 30).
Offs offsetsOf(const std::vector<Fired>& fired, int x0, int y0) {
    Offs out;
    for (const Fired& f : fired) out.emplace_back(f.x - x0, f.y - y0);
    return out;
}

}  // namespace

// ---- upeperobo ----

TEST_F(Tribal, TheGiantsScriptForBothFacings) {
    // F = 1 and F = 0 are mirror setups. Facing 1 starts at x 100 with the player to the right at
    // 700; facing 0 starts at 600 with the player at 50.
    for (int F : {1, 0}) {
        SCOPED_TRACE(F);
        ClassStage<upeperobo> stage(2, HALL);
        upeperobo& e = stage.poolA[0];
        const int startX = F == 1 ? 100 : 600;
        stage.spawnEnemy(stage.poolA, startX, HALL_FLOOR - 300, F);
        // The script under test runs in state 2, and the run is expected to leave the giant in
        // state 1.
        e.state = 2;
        player.x = F == 1 ? 700 : 50;
        player.y = 400;
        // The muzzle sits 150 px in when facing 1 and 45 px in when facing 0, 130 px below the
        // top. The diamond and column base is the left edge when facing 1 and 195 px in when
        // facing 0.
        const int mx = startX + (F == 1 ? 150 : 45);
        const int my = HALL_FLOOR - 300 + 130;
        const int bx = startX + (F == 1 ? 0 : 195);
        const int by = HALL_FLOOR - 300;

        // The clusters' draws, dy before dx, from a known seed.
        sysSeedRand(77);
        std::vector<int> draws;
        for (int i = 0; i < 60; ++i) draws.push_back(sysRand(100));
        sysSeedRand(77);

        std::vector<int> xs;
        std::vector<Fired> fired;
        // 701 frames cover t 0 to 700, and xs[t] holds x after frame t, so xs[t] - xs[t - 1] is
        // that frame's step.
        for (int i = 0; i < 701; ++i) {
            // The first sweep's aim used x 700 (or 50). Moving the player after t 120 makes the
            // sweep at 400 aim from the new x, which is why a0 at 535 picks the old or new x by
            // start.
            if (i == 121) player.x += 200;  // the aim was taken at 120
            std::vector<Fired> one = thinkFrames(e, player, 1);
            fired.insert(fired.end(), one.begin(), one.end());
            xs.push_back(e.x);
        }
        EXPECT_EQ(e.state, 1);
        EXPECT_EQ(e.facing, 1 - F) << "turned about at 630";

        // Collects the shots recorded at frame t, in firing order.
        auto at = [&](int t) {
            std::vector<Fired> out;
            for (const Fired& f : fired) {
                if (f.t == t) out.push_back(f);
            }
            return out;
        };
        std::vector<Fired> diamond = at(10);
        ASSERT_EQ(diamond.size(), 4u);
        EXPECT_EQ(offsetsOf(diamond, bx, by), (Offs{{0, 0}, {0, 60}, {-30, 30}, {30, 30}}));
        for (const Fired& f : diamond) {
            EXPECT_EQ(f.kind, 53);
            EXPECT_EQ(f.angle, F);
            EXPECT_EQ(f.damage, 60);
        }
        std::vector<Fired> column = at(40);
        EXPECT_EQ(offsetsOf(column, bx, by), (Offs{{0, 150}, {0, 200}, {0, 250}, {0, 300}}));
        EXPECT_EQ(column[0].kind, 58);

        // The sweeps: 11 stones each from the muzzle, a full turn from the aim.
        for (int start : {120, 400}) {
            // The reference angle runs from the muzzle to the player's y of 400.
            const double a0 = std::atan2(static_cast<double>(400 - my),
                                         static_cast<double>((start == 120 ? (F == 1 ? 700 : 50) : player.x) - mx));
            std::vector<double> angles;
            for (const Fired& f : fired) {
                if (f.kind == 65 && f.t >= start && f.t <= start + 80) {
                    angles.push_back(f.angle);
                    EXPECT_EQ(f.x, mx);
                    EXPECT_EQ(f.y, my);
                }
            }
            ASSERT_EQ(angles.size(), 11u);
            for (int k = 0; k < 11; ++k) {
                // Stone k is 8k * PI / 40 = k * PI / 5 from the aim, positive when facing 1 and
                // negative when facing 0. Ten steps make the full turn checked next.
                EXPECT_DOUBLE_EQ(angles[static_cast<size_t>(k)], a0 + (1 - 2 * F) * (-8 * k) * PI / 40) << k;
            }
            EXPECT_NEAR(angles[10] - angles[0], F == 1 ? 2 * PI : -2 * PI, 1e-9);
        }

        // The three clusters: dy drawn before dx for each blade.
        int d = 0;
        for (auto [t, top] : {std::pair{250, 35}, {300, -65}, {350, -165}}) {
            std::vector<Fired> blades = at(t);
            ASSERT_EQ(blades.size(), 10u);
            for (const Fired& f : blades) {
                const int dy = draws[static_cast<size_t>(d++)];
                const int dx = draws[static_cast<size_t>(d++)];
                // The blade x does not depend on facing. The cluster tops 35, -65 and -165 climb
                // 100 px per cluster.
                EXPECT_EQ(f.x, startX + 112 - 65 + dx);
                EXPECT_EQ(f.y, by + 150 + top + dy);
                EXPECT_EQ(f.kind, 58);
            }
        }

        std::vector<Fired> fan = at(520);
        ASSERT_EQ(fan.size(), 8u);
        for (int i = 0; i < 8; ++i) {
            // Facing 1 gives i * PI / 20, from 0 to 7PI/20. Facing 0 gives (20 - i) * PI / 20,
            // from PI down to 13PI/20.
            EXPECT_EQ(fan[static_cast<size_t>(i)].angle, ((20 - 20 * F) - (1 - 2 * F) * i) * PI / 20);
        }

        // The charge: 0 to 15 px a frame forward, 360 px in all.
        const int sign = 2 * F - 1;
        for (int t = 580; t <= 627; ++t) {
            // (t - 580) / 3 truncates: t 580 to 582 move 0 px, 583 to 585 move 1 px, and so on up
            // to 15 px at 625 to 627. Sixteen speeds for three frames each make 3 * (0 + ... + 15)
            // = 360.
            EXPECT_EQ(xs[static_cast<size_t>(t)] - xs[static_cast<size_t>(t - 1)], sign * ((t - 580) / 3)) << t;
        }
        // The whole run's net movement is compared, so the 360 px charge must be the only
        // displacement left at t 700.
        EXPECT_EQ(xs.back() - startX, sign * 360);
    }
}

// From t 550 to 627 of its script the giant shows frames (t / 2) % 2; the
// script sets no picture before or after.
TEST_F(Tribal, TheGiantsChargeFrames) {
    ClassStage<upeperobo> stage(2, HALL);
    upeperobo& e = stage.poolA[0];
    stage.spawnEnemy(stage.poolA, 300, HALL_FLOOR - 300, 1);
    // A sentinel no real image should equal; it stays only where think leaves the picture alone.
    const int untouched = -12345;
    // Here the timer is set to t itself. 550 / 2 = 275 is odd, giving frame 1; 552 gives 276,
    // even, frame 0; 627 gives 313, frame 1.
    for (auto [t, frame] : {std::pair{549, -1}, {550, 1}, {552, 0}, {554, 1}, {579, 1}, {600, 0}, {627, 1}, {628, -1}}) {
        e.state = 2;
        e.stateTimer = t;
        e.image = untouched;
        e.think(player);
        EXPECT_EQ(e.image, frame < 0 ? untouched : imgUpeperobo[frame]) << "t " << t;
    }
    // In the air frame 0; on the ground frames (t / 5) % 2 by t before it counts.
    for (auto [state, t, frame] : {std::tuple{0, 0, 0}, {1, 4, 0}, {1, 5, 1}, {1, 9, 1}, {1, 10, 0}}) {
        e.state = state;
        e.stateTimer = t;
        e.image = untouched;
        e.think(player);
        EXPECT_EQ(e.image, imgUpeperobo[frame]) << "state " << state << " t " << t;
    }
}

// Starting at 700 facing 1 with t 579, the 360 px charge would pass the wall in column 19 (x 950).
// The giant stops with its right side at the wall and still turns once the timer passes 630.
TEST_F(Tribal, TheGiantTurnsAtSixThirtyAlsoWhenAWallStoppedItsCharge) {
    ClassStage<upeperobo> stage(2, HALL);
    upeperobo& e = stage.poolA[0];
    stage.spawnEnemy(stage.poolA, 700, HALL_FLOOR - 300, 1);
    e.state = 2;
    e.stateTimer = 579;
    thinkFrames(e, player, 60);
    EXPECT_EQ(e.x, 950 - 225) << "against the wall";
    EXPECT_EQ(e.facing, 0);
}

TEST_F(Tribal, SlashAndThrustOnlyMakeTheGiantGuard) {
    ClassStage<upeperobo> stage(2, HALL);
    upeperobo& e = stage.poolA[0];
    stage.spawnEnemy(stage.poolA, 400, HALL_FLOOR - 300, 0);
    // Each row resets the blink and clears the logs, so the hp loss and the shield sound count
    // belong to that row's hit alone.
    toughPlayer(e, player);
    struct Row {
        int attribute;
        int loss;
        int guards;
    };
    for (Row row : {Row{ATTR_SLASH, 0, 1}, Row{ATTR_THRUST, 0, 1}, Row{ATTR_STRIKE, 30, 0}, Row{ATTR_FIRE, 30, 0}}) {
        headless::clearLogs();
        const int before = e.hp;
        e.blinkTimer = 0;
        hitFrame(stage, player, e, 30, row.attribute);
        EXPECT_EQ(before - e.hp, row.loss) << row.attribute;
        EXPECT_EQ(sounds(sndEShield), row.guards) << row.attribute;
    }
}

TEST_F(Tribal, TheGiantIsFoughtToTheEndAndHurtsByTouchWhileDying) {
    ClassStage<upeperobo> stage(2, HALL);
    upeperobo& e = stage.poolA[0];
    ASSERT_EQ(stage.spawnEnemy(stage.poolA, 375, 200, 0), 0);
    toughPlayer(e, player);
    player.x = 50;
    player.y = HALL_FLOOR - 30;
    int frames = 0;
    int hurtWhileDying = 0;
    // Strikes of 50 land every 30 frames until it dies. While dying, the player is moved into the
    // body and his blink is cleared each frame, so touch damage can land on every dying frame. The
    // 5000-frame cap bounds the loop.
    while (e.alive == 1 && frames < 5000) {
        if (e.state == STATE_DYING) {
            player.x = e.x + 50;
            player.y = e.y + 50;
            player.blinkTimer = 0;
        }
        const int before = player.hp;
        if (frames % 30 == 0 && e.state != STATE_DYING) {
            hitFrame(stage, player, e, 50, ATTR_STRIKE);
        } else {
            stageFrame(stage, player);
        }
        if (e.state == STATE_DYING && player.hp < before) hurtWhileDying += 1;
        frames += 1;
    }
    EXPECT_EQ(e.alive, 0);
    EXPECT_EQ(stage.killCount, 1);
    EXPECT_GE(hurtWhileDying, 29);
}

// ---- master ----

// Winding up a charge (t 1 to 59) the master shows frames 0 and 2 by turns,
// five frames each; then the pulse of its charge; frame 0 drifting, frame 1
// shooting.
TEST_F(Tribal, TheMastersFramesAndItsChargePulse) {
    ClassStage<master> stage(2, HALL);
    master& e = stage.poolA[0];
    stage.spawnEnemy(stage.poolA, 300, 100, 1);
    // The timer is set to t - 1 so think advances it to t. The picture is frame 0 or 2 by (t / 5)
    // % 2: t 5 to 9 give 2, t 10 gives 0, and t 60 still gives 2.
    for (auto [t, frame] : {std::pair{1, 0}, {4, 0}, {5, 2}, {9, 2}, {10, 0}, {55, 2}, {59, 2}, {60, 2}}) {
        e.state = 3;
        e.stateTimer = t - 1;
        e.think(player);
        EXPECT_EQ(e.image, imgMaster[frame]) << "t " << t;
    }
    // Charging from t 60, three copies of frame 3 at alpha 40 pulse about the
    // centre under the body.
    const int savedHalo = imgMaster[3];
    // The halo is swapped for solid white and the body for a 1 x 1 image, so the centre pixel
    // shows only the three alpha-40 copies. They cover 1 - (215/255)^3, about 0.40, which puts red
    // near 102. The real halo is put back afterwards for the tests that follow.
    imgMaster[3] = solidImage(200, 200, 255, 255, 255);
    e.state = 3;
    e.stateTimer = 60;
    e.image = gfxMakeImage(1, 1);
    e.blinkTimer = 0;
    const double one = 40 / 255.0;
    EXPECT_NEAR(red(pixelAtCentre(e)), 255 * (1 - (1 - one) * (1 - one) * (1 - one)), 4);
    imgMaster[3] = savedHalo;
    // Starting a drift (0) and drifting (1) frame 0, shooting (2) frame 1.
    for (auto [state, frame] : {std::pair{0, 0}, {1, 0}, {2, 1}}) {
        e.state = state;
        e.stateTimer = 5;
        // The image is preset to the halo, so the check passes only if think sets the picture
        // itself.
        e.image = imgMaster[3];
        e.think(player);
        EXPECT_EQ(e.image, imgMaster[frame]) << "state " << state;
    }
}

// Returning (state 4), and charging below t 60 (state 3), the master fades in
// at alpha t x 250 / 60, whatever the blink.
TEST_F(Tribal, TheMasterFadesInAsItReturnsOrCharges) {
    ClassStage<master> stage(2, HALL);
    master& e = stage.poolA[0];
    stage.spawnEnemy(stage.poolA, 300, 100, 1);
    e.image = solidImage(e.width, e.height, 255, 255, 255);
    struct Row { int state, t, alpha; };
    // With t * 250 / 60 in integers, t 30 gives 125 and t 59 gives 245. Blink 2 is set on every
    // row to show the blink has no effect on the fade.
    for (Row row : {Row{4, 0, 0}, {4, 30, 125}, {4, 59, 245}, {3, 59, 245}}) {
        SCOPED_TRACE(testing::Message() << "state " << row.state << " t " << row.t);
        e.state = row.state;
        e.stateTimer = row.t;
        e.blinkTimer = 2;
        EXPECT_NEAR(red(pixelAtCentre(e)), row.alpha, 1);
    }
}

namespace {

struct VolleyRow {
    // The value handed to seedGiving with range 100; the rows pick a band by it: below 40, 40 to
    // 69, and 70 or more.
    int r;
    int hp;
    std::map<int, int> kinds;  // shots by kind at t 30
    int stateAfter;
};

}  // namespace

TEST_F(Tribal, TheChiefsVolleyBandsAndTheirExtrasAtFourHundred) {
    ClassStage<master> stage(2, HALL);
    master& e = stage.poolA[0];
    stage.spawnEnemy(stage.poolA, 375, 200, 0);
    const std::vector<VolleyRow> rows = {
        {39, 950, {{20, 8}}, 0},  {39, 400, {{20, 16}}, 0}, {40, 950, {{3, 13}}, 0},
        {69, 400, {{3, 19}}, 0},  {70, 950, {{3, 3}}, 2},   {100, 401, {{3, 3}}, 2},
    };
    for (const VolleyRow& row : rows) {
        e.hp = row.hp;
        // aux equal to hp leaves no damage counted since the phase's reference, so the volley
        // frame does not turn into a charge.
        e.aux = row.hp;
        e.state = 2;
        // Frame 29 plus the one thinkFrames call makes the volley at t 30. Rows at 400 show the
        // extras: 8 more shots in the first band and 6 more in the second. The row at 401 gives
        // the 70+ band no extras.
        e.stateTimer = 29;
        seedGiving(100, row.r);
        std::vector<Fired> fired = thinkFrames(e, player, 1);
        std::map<int, int> kinds;
        for (const Fired& f : fired) kinds[f.kind] += 1;
        EXPECT_EQ(kinds, row.kinds) << "r " << row.r << " hp " << row.hp;
        EXPECT_EQ(e.state, row.stateAfter) << "r " << row.r;
        if (row.r == 40) {
            // The arrow's last point carries two shots.
            const int cx = e.x + 100;
            const int cy = e.y + 100;
            EXPECT_EQ(fired[11].x, cx - 35);
            EXPECT_EQ(fired[12].x, cx - 35);
            EXPECT_EQ(fired[12].y, cy + 15);
            EXPECT_EQ(fired[0].damage, 40);
        }
        if (row.r == 39) {
            EXPECT_EQ(fired[0].damage, 20);
        }
    }
}

TEST_F(Tribal, TheChiefsFansEndEarlyAboveFourHundred) {
    ClassStage<master> stage(2, HALL);
    master& e = stage.poolA[0];
    stage.spawnEnemy(stage.poolA, 375, 200, 0);
    for (auto [hp, times, endT] : {std::tuple{950, std::vector<int>{29, 34, 39}, 40},
                                   std::tuple{400, std::vector<int>{29, 34, 39, 44, 49}, 50}}) {
        e.hp = hp;
        e.aux = hp;
        e.state = 2;
        e.stateTimer = 29;
        seedGiving(100, 80);
        std::vector<Fired> fired;
        int frames = 0;
        // The loop stops as soon as the fans leave state 2, so 29 + frames is the timer at which
        // they end. The cap of 40 only bounds it.
        while (e.state == 2 && frames < 40) {
            std::vector<Fired> one = thinkFrames(e, player, 1);
            fired.insert(fired.end(), one.begin(), one.end());
            frames += 1;
        }
        EXPECT_EQ(volleyTimes(fired, 3), times) << hp;
        EXPECT_EQ(29 + frames, endT) << hp;
        EXPECT_TRUE(e.aiA == 1 || e.aiA == -1);
        EXPECT_EQ(fired.size(), hp > 400 ? 15u : 24u);
    }
}

TEST_F(Tribal, TheChiefChargesAfterTwoHundredDamageAndReturns) {
    ClassStage<master> stage(2, HALL);
    master& e = stage.poolA[0];
    stage.spawnEnemy(stage.poolA, 375, 200, 0);
    // After this first frame aux holds the spawn hp of 950. The drift compares hp against it: 950
    // - 751 = 199 damage ends in a volley, 950 - 750 = 200 in a charge.
    e.think(player);  // the first frame takes the phase's reference
    EXPECT_EQ(e.aux, 950);
    // The drift ends in a volley below 200 damage, in a charge from 200.
    for (auto [hp, next] : {std::pair{751, 2}, {750, 3}}) {
        e.hp = hp;
        e.state = 1;
        e.stateTimer = 60;
        e.think(player);
        EXPECT_EQ(e.state, next) << hp;
    }
    EXPECT_EQ(e.attributeRate[ATTR_STRIKE], RATE_IMMUNE);

    // Hits during the wind-up do nothing and do not count.
    toughPlayer(e, player);
    player.x = 50;
    player.y = HALL_FLOOR - 30;
    e.hp = 750;
    e.state = 3;
    e.stateTimer = 0;
    // Slashes land on t 0 to 58 of the wind-up and leave hp at 750.
    for (int i = 0; i < 59; ++i) hitFrame(stage, player, e, 50, ATTR_SLASH);
    EXPECT_EQ(e.hp, 750);
    stageFrame(stage, player);  // t 60: the box and the charge rates
    // The charge has reset its reference from 950 to the current 750. Four strikes of 50 therefore
    // reach the 200 that ends it, at hp 550.
    EXPECT_EQ(e.aux, 750);
    EXPECT_EQ(e.hasBodyBox, 1);
    EXPECT_EQ(e.shots[0].kind, SHOT_KIND_BODY);
    EXPECT_EQ(e.shots[0].damage, 60);
    EXPECT_EQ(e.shots[0].attribute, ATTR_STRIKE);
    EXPECT_EQ(e.attributeRate[ATTR_STRIKE], RATE_NORMAL);
    EXPECT_EQ(e.attributeRate[ATTR_SLASH], RATE_IMMUNE);
    EXPECT_EQ(e.attributeRate[ATTR_THRUST], RATE_IMMUNE);

    // 200 damage by strikes ends the phase: the return at (175, 100).
    for (int i = 0; i < 4; ++i) {
        e.blinkTimer = 0;
        hitFrame(stage, player, e, 50, ATTR_STRIKE);
    }
    EXPECT_EQ(e.hp, 550);
    stageFrame(stage, player);
    EXPECT_EQ(e.state, 4);
    EXPECT_EQ(e.shots[0].kind, SHOT_KIND_FREE);
    EXPECT_EQ(e.hasBodyBox, 0);
    EXPECT_EQ(e.attributeRate[ATTR_STRIKE], RATE_IMMUNE);
    EXPECT_EQ(e.attributeRate[ATTR_SLASH], RATE_NORMAL);
    // During the return, slashes do nothing even though the slash rate is back to normal. The
    // master then waits 30 more frames before drifting again with 550 as its new reference.
    for (int i = 0; i < 30; ++i) hitFrame(stage, player, e, 50, ATTR_SLASH);
    EXPECT_EQ(e.hp, 550) << "unhittable while returning";
    EXPECT_EQ(e.x, 175);
    EXPECT_EQ(e.y, 100);
    for (int i = 0; i < 30; ++i) stageFrame(stage, player);
    EXPECT_EQ(e.state, 0);
    EXPECT_EQ(e.aux, 550);
}

TEST_F(Tribal, AChargeKeepsItsSpeedTheNextOneIsFasterBelowFourHundredAndTen) {
    ClassStage<master> stage(2, HALL);
    master& e = stage.poolA[0];
    // Level with a player standing on the floor, straight to his left.
    stage.spawnEnemy(stage.poolA, 375, HALL_FLOOR - player.height / 2 - 100, 0);
    toughPlayer(e, player);
    player.x = 800;
    player.y = HALL_FLOOR - player.height;
    // hp 405 gives speed 4. A 10-point strike to 395 in the middle of the charge leaves that
    // charge at 4, and the next charge's aiming frame at t 61 picks 6.
    e.hp = 405;
    e.aux = 405;
    e.state = 3;
    e.stateTimer = 59;
    stageFrame(stage, player);
    stageFrame(stage, player);  // t 61: aims at speed 4
    EXPECT_EQ(e.aiA, 4);
    e.blinkTimer = 0;
    hitFrame(stage, player, e, 10, ATTR_STRIKE);
    EXPECT_EQ(e.hp, 395);
    EXPECT_EQ(e.aiA, 4) << "the charge under way keeps its speed";
    const int x0 = e.x;
    while (e.stateTimer != 61) stageFrame(stage, player);
    EXPECT_EQ(e.x - x0, 200) << "50 frames at 4 px";
    EXPECT_EQ(e.aiA, 6);
}

TEST_F(Tribal, TheChiefIsFoughtToTheEnd) {
    ClassStage<master> stage(2, HALL);
    master& e = stage.poolA[0];
    ASSERT_EQ(stage.spawnEnemy(stage.poolA, 375, 200, 0), 0);
    toughPlayer(e, player);
    player.x = 50;
    player.y = HALL_FLOOR - 30;
    int frames = 0;
    while (e.alive == 1 && frames < 20000) {
        // 25-point hits every 10 frames use strike while the strike rate is normal, which is
        // during a charge, and slash otherwise. The player's hp is refilled each frame so the
        // fight cannot end on his side.
        if (frames % 10 == 0 && e.state != STATE_DYING) {
            hitFrame(stage, player, e, 25, e.attributeRate[ATTR_STRIKE] == RATE_NORMAL ? ATTR_STRIKE : ATTR_SLASH);
        } else {
            stageFrame(stage, player);
        }
        player.hp = player.maxHp;
        frames += 1;
    }
    EXPECT_EQ(e.alive, 0);
    EXPECT_EQ(stage.killCount, 1);
}

// ---- noroi ----

// The curse swells from 0.75 to 1.25 of its size and back with its clock:
// animCounter / 200 + 0.75 below 100, 1.25 - (animCounter - 100) / 200 from
// there; drawn whatever the blink.
TEST_F(Tribal, TheCurseFallsInWithItsBody) {
    ClassStage<noroi> stage(2, HALL);
    noroi& e = stage.poolA[0];
    stage.spawnEnemy(stage.poolA, 200, 100, 0);
    // The aura frame is preset, so the check fails unless think sets frame 0 while the curse
    // falls.
    e.image = imgNoroi[1];
    e.think(player);
    EXPECT_EQ(e.image, imgNoroi[0]);
}

TEST_F(Tribal, TheCurseSwellsAndShrinksWithItsClock) {
    ClassStage<noroi> stage(2, HALL);
    noroi& e = stage.poolA[0];
    stage.spawnEnemy(stage.poolA, 200, 200, 0);
    const int savedAura = imgNoroi[1];
    // A 1 x 1 aura leaves only the scaled body lit, so the lit count is about width * height *
    // scale^2. For example, clock 180 gives 1.25 - 80 / 200 = 0.85. The tolerance absorbs the edge
    // pixels, and the real aura is restored afterwards.
    imgNoroi[1] = gfxMakeImage(1, 1);  // no aura
    e.image = solidImage(e.width, e.height, 255, 255, 255);
    for (auto [clock, scale] : {std::pair{0, 0.75}, {50, 1.0}, {100, 1.25}, {150, 1.0}, {180, 0.85}}) {
        SCOPED_TRACE(clock);
        e.animCounter = clock;
        e.blinkTimer = 2;
        pixelAtCentre(e);
        const double area = e.width * e.height * scale * scale;
        EXPECT_NEAR(litPixelsIn(0, 0, 640, 480), area, 0.03 * area + 100);
    }
    imgNoroi[1] = savedAura;
}

TEST_F(Tribal, TheCurseDropsItsCurtainOnLandingAndEveryHundredFrames) {
    ClassStage<noroi> stage(2, HALL);
    noroi& e = stage.poolA[0];
    stage.spawnEnemy(stage.poolA, 200, 400, 0);
    toughPlayer(e, player);
    std::vector<int> curtainFrames;
    for (int frame = 0; frame < 260; ++frame) {
        // A frame counts as a curtain when the number of kind-9 shots grows. The first curtain's
        // six rocks stand 104 px apart from x 50.
        std::size_t before = shotsOfKind(e, 9).size();
        stageFrame(stage, player);
        std::vector<const Shot*> rocks = shotsOfKind(e, 9);
        if (rocks.size() > before) {
            curtainFrames.push_back(frame);
            if (curtainFrames.size() == 1) {
                std::vector<int> xs;
                for (const Shot* s : rocks) xs.push_back(static_cast<int>(s->x));
                EXPECT_EQ(xs, (std::vector<int>{50, 154, 258, 362, 466, 570}));
                EXPECT_EQ(rocks[0]->angle, HALF_PI);
            }
        }
    }
    // Spawned at y 400, the curse lands at HALL_FLOOR - 200 and drops one curtain on landing, then
    // two more at 100-frame intervals within the 260 frames.
    ASSERT_EQ(curtainFrames.size(), 3u);
    EXPECT_EQ(e.y, HALL_FLOOR - 200);
    EXPECT_EQ(curtainFrames[1] - curtainFrames[0], 100);
    EXPECT_EQ(curtainFrames[2] - curtainFrames[1], 100);
}

TEST_F(Tribal, TheCurseJumpsWhenHitBelowFourHundredNeverToTheSameCorner) {
    ClassStage<noroi> stage(2, HALL);
    noroi& e = stage.poolA[0];
    stage.spawnEnemy(stage.poolA, 200, HALL_FLOOR - 200, 0);
    toughPlayer(e, player);
    // Spawned on the floor, one frame is enough to be grounded in state 1.
    stageFrame(stage, player);
    ASSERT_EQ(e.state, 1);
    e.hp = 450;
    hitFrame(stage, player, e, 100, ATTR_STRIKE);
    EXPECT_EQ(e.hp, 350);
    stageFrame(stage, player);
    EXPECT_EQ(e.x, 200) << "450 before the hit: no jump";
    e.blinkTimer = 0;
    hitFrame(stage, player, e, 10, ATTR_STRIKE);
    // With hp 350 before this hit, a jump is requested. Draw 2 gives corner 3, which puts the
    // curse at x 500.
    seedGiving(3, 2);
    stageFrame(stage, player);
    EXPECT_EQ(e.aiA, 3);
    EXPECT_EQ(e.x, 500);

    // A draw of the corner it stands in moves on by one, 4 to 1.
    for (auto [corner, draw, next] : {std::tuple{3, 2, 4}, {4, 3, 1}, {1, 0, 2}, {0, 0, 1}}) {
        e.aiA = corner;
        e.aiB = 1;
        e.state = 1;
        e.hp = 300;
        seedGiving(3, draw);
        e.think(player);
        EXPECT_EQ(e.aiA, next) << corner;
        EXPECT_EQ(e.aiB, 0);
    }
    // In the air the request is dropped.
    e.state = 0;
    e.aiB = 1;
    e.aiA = 2;
    e.think(player);
    EXPECT_EQ(e.aiA, 2);
    EXPECT_EQ(e.aiB, 0);
}

TEST_F(Tribal, TheCurseIsFoughtToTheEnd) {
    ClassStage<noroi> stage(2, HALL);
    noroi& e = stage.poolA[0];
    ASSERT_EQ(stage.spawnEnemy(stage.poolA, 200, 200, 0), 0);
    toughPlayer(e, player);
    int frames = 0;
    int dyingFrames = 0;
    while (e.alive == 1 && frames < 5000) {
        // Fire hits of 40 every 20 frames, with the player's hp refilled each frame. dyingFrames
        // counts the frames that end in STATE_DYING, expected to be 31 before alive drops to 0.
        if (frames % 20 == 0 && e.state != STATE_DYING) {
            hitFrame(stage, player, e, 40, ATTR_FIRE);
        } else {
            stageFrame(stage, player);
        }
        if (e.state == STATE_DYING) dyingFrames += 1;
        player.hp = player.maxHp;
        frames += 1;
    }
    EXPECT_EQ(e.alive, 0);
    EXPECT_EQ(stage.killCount, 1);
    EXPECT_EQ(dyingFrames, 31);
}
