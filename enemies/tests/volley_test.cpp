// The pacing volley shooters, played in the test stage rig.
#include <gtest/gtest.h>

#include <cmath>

#include "enemies/tests/enemy_scenarios.h"
#include "enemies/frames.h"
#include "enemies/volley.h"

// Compile-time check that each of the three classes is exactly the size of ENEMY.
static_assert(sizeof(sanme) == sizeof(ENEMY) && sizeof(sanmeura) == sizeof(ENEMY) && sizeof(seikisi) == sizeof(ENEMY));

namespace {

class Volleys : public StageRigTest {};

// A ledge (top at y 300, x 0..399) above the floor (top at y 450), and a
// wall at x 700..749.
const std::vector<std::string> LEDGE_AND_WALL = {
    "....................", "....................", "....................", "....................",
    "..............1.....", "..............1.....", "11111111......1.....", "..............1.....",
    "..............1.....", "11111111111111111111",
};

// The angle, in radians, between a centre shot and each of its side shots. seikisi's outer pair
// uses about twice this value.
constexpr double SIDE = 0.05235987755833334;

// In state `state` with t = `t` before the next frame.
std::function<void(ENEMY&, deer&)> at(int state, int t) {
    // The hook sets state and timer before the frame. The timer counts before the frame acts, so
    // at(2, 29) runs the first frame at t 30.
    return [state, t](ENEMY& e, deer&) {
        e.state = state;
        e.stateTimer = t;
    };
}

}  // namespace

TEST_F(Volleys, SanmeWalksOneHundredTwentyFramesWhateverIsInTheWay) {
    // With the wall face at x 700, a 50 px sanme at 650 facing right already touches it. State 3
    // is the walk and state 4 the turn.
    const std::vector<ScenarioRow> rows = {
        // Spawned against the wall facing it: it pushes for the whole walk.
        {"into a wall", playScenario<sanme>,
         {.map = LEDGE_AND_WALL, .x = 650, .y = 400, .facing = 1, .playerX = 100, .playerY = 420, .frames = 100},
         {.x = 650, .state = 3, .facing = 1}},
        {"the walk ends at 120", playScenario<sanme>,
         {.map = LEDGE_AND_WALL, .x = 650, .y = 400, .facing = 1, .playerX = 100, .playerY = 420, .frames = 122},
         {.state = 4, .facing = 1}},
        // Off the ledge it falls in state 3 and counts on.
        {"off a ledge", playScenario<sanme>,
         {.map = LEDGE_AND_WALL, .x = 340, .y = 250, .facing = 1, .playerX = 100, .playerY = 420, .frames = 80},
         {.y = 400, .state = 3, .facing = 1}},
        {"off a ledge, the walk still ends at 120", playScenario<sanme>,
         {.map = LEDGE_AND_WALL, .x = 340, .y = 250, .facing = 1, .playerX = 100, .playerY = 420, .frames = 122},
         {.state = 4}},
    };
    playRows(rows, player);
}

TEST_F(Volleys, TheTurnFacesByCentresTheWindUpByLeftEdges) {
    // A wide player whose left edge is left of the sanme's but whose centre
    // is right of its centre.
    auto wide = [](ENEMY& e, deer& player) {
        e.state = 4;
        e.stateTimer = 0;
        player.width = 100;
        // With width 100 at e.x - 10, the player's left edge (490) is left of the sanme's (500),
        // but its centre (540) is right of the sanme's centre (525).
        player.x = e.x - 10;
    };
    // The turn frame faces right by centres; the wind-up frame after it faces left by left edges.
    const std::vector<ScenarioRow> rows = {
        {"the turn", playScenario<sanme>, {.x = 500, .frames = 1, .prepare = wide}, {.state = 2, .facing = 1}},
        {"the wind-up", playScenario<sanme>, {.x = 500, .frames = 2, .prepare = wide}, {.state = 2, .facing = 0}},
    };
    playRows(rows, player);
}

TEST_F(Volleys, SanmesVolleyIsFifteenShotsInOrder) {
    ClassStage<sanme> stage(2);
    sanme& e = stage.poolA[0];
    ASSERT_EQ(stage.spawnEnemy(stage.poolA, 500, 300, 0), 0);
    e.state = 2;
    // t 38, so this update runs at t 39, the volley frame.
    e.stateTimer = 38;
    e.update(player);
    std::vector<const Shot*> shots = shotsOfKind(e, 9);
    ASSERT_EQ(shots.size(), 15u);
    // Aimed from its centre (525, 325) at the player's centre.
    double theta = std::atan2(static_cast<double>((player.y + player.height / 2) - 325),
                              static_cast<double>((player.x + player.width / 2) - 525));
    // Five groups 2π/5 apart, each laid down as centre, centre + SIDE, centre - SIDE. Shot 3k is
    // therefore group k's centre.
    for (int k = 0; k < 5; ++k) {
        double a = theta + 2 * k * 3.1415926535 / 5;
        EXPECT_DOUBLE_EQ(shots[static_cast<size_t>(3 * k)]->angle, a);
        EXPECT_DOUBLE_EQ(shots[static_cast<size_t>(3 * k + 1)]->angle, a + SIDE);
        EXPECT_DOUBLE_EQ(shots[static_cast<size_t>(3 * k + 2)]->angle, a - SIDE);
    }
    EXPECT_EQ(shots[0]->damage, 30);
    // The first shot starts at x 510, 10 px in from its left edge at 500.
    EXPECT_EQ(shots[0]->x, 510);
    // State 0 for the frame; standing, gravity lands it at once, so the next
    // frame starts the next walk.
    EXPECT_EQ(e.state, STATE_GROUNDED);
    EXPECT_EQ(e.stateTimer, 0);
}

TEST_F(Volleys, AVolleyWithFewFreeSlotsFiresItsFirstShots) {
    ClassStage<sanme> stage(2);
    sanme& e = stage.poolA[0];
    ASSERT_EQ(stage.spawnEnemy(stage.poolA, 500, 300, 0), 0);
    // Fills all but four slots with body-kind shots, leaving four for the volley.
    for (int i = 0; i < e.shotCount - 4; ++i) e.shots[static_cast<size_t>(i)].kind = SHOT_KIND_BODY;
    e.state = 2;
    e.stateTimer = 38;
    e.update(player);
    std::vector<const Shot*> shots = shotsOfKind(e, 9);
    ASSERT_EQ(shots.size(), 4u);
    // The four follow the volley's own order: group 0's centre, its two side shots, then group 1's
    // centre.
    EXPECT_NEAR(shots[1]->angle - shots[0]->angle, SIDE, 1e-12);
    EXPECT_NEAR(shots[2]->angle - shots[0]->angle, -SIDE, 1e-12);
    EXPECT_NEAR(shots[3]->angle - shots[0]->angle, 2 * 3.1415926535 / 5, 1e-12);
}

TEST_F(Volleys, SanmeuraFiresThreeReAimedVolleys) {
    // With a preset of t 29, frame n runs at t 29 + n: five shots at t 30, ten from t 35, and
    // fifteen by t 39.
    const std::vector<ScenarioRow> rows = {
        {"t 30", playScenario<sanmeura>, {.frames = 1, .prepare = at(2, 29)}, {.state = 2, .fired = {{9, 5}}}},
        {"t 34", playScenario<sanmeura>, {.frames = 5, .prepare = at(2, 29)}, {.fired = {{9, 5}}}},
        {"t 35", playScenario<sanmeura>, {.frames = 6, .prepare = at(2, 29)}, {.fired = {{9, 10}}}},
        {"t 39", playScenario<sanmeura>, {.frames = 10, .prepare = at(2, 29)}, {.fired = {{9, 15}}}},
    };
    playRows(rows, player);
    // Each volley takes its own aim: the player moves between them.
    ClassStage<sanmeura> stage(2);
    sanmeura& e = stage.poolA[0];
    ASSERT_EQ(stage.spawnEnemy(stage.poolA, 500, 300, 0), 0);
    e.state = 2;
    e.stateTimer = 29;
    // The player moves between the first volley at t 30 and the second at t 35.
    player.x = 100;
    e.update(player);
    player.x = 300;
    for (int i = 0; i < 5; ++i) e.update(player);
    std::vector<const Shot*> shots = shotsOfKind(e, 9);
    ASSERT_EQ(shots.size(), 10u);
    // Shots 0 and 5 open the two volleys, aimed at different player spots. Within a volley, shots
    // are 2π/5 apart.
    EXPECT_NE(shots[0]->angle, shots[5]->angle);
    EXPECT_NEAR(shots[1]->angle - shots[0]->angle, 2 * 3.1415926535 / 5, 1e-12);
}

TEST_F(Volleys, SeikisiIsImmuneOnGuardFramesThirtyToOneHundredNineteen) {
    // A probe shot of 10 lies on it; the frame's think sets the rates first.
    auto guard = [](int state, int t) {
        return [state, t](ENEMY& e, deer& player) {
            e.state = state;
            e.stateTimer = t;
            probeShot(player, 0, e.x, e.y, 50, 50, 10);
        };
    };
    // hp 210 means the probe's 10 damage landed; 220 means it was blocked. A preset of 29 is still
    // hit; 30 blocks and plays the shield sound; 119 blocks while the frame ends the guard in
    // state 4. Two frames on, it is winding up and takes the hit.
    const std::vector<ScenarioRow> rows = {
        {"guard t 0", playScenario<seikisi>, {.frames = 1, .prepare = guard(3, 0)}, {.hp = 210}},
        {"guard t 29", playScenario<seikisi>, {.frames = 1, .prepare = guard(3, 29)}, {.hp = 210}},
        {"guard t 30", playScenario<seikisi>, {.frames = 1, .prepare = guard(3, 30)},
         {.hp = 220, .sounds = {{sndEShield, 1}}}},
        {"guard t 119", playScenario<seikisi>, {.frames = 1, .prepare = guard(3, 119)}, {.state = 4, .hp = 220}},
        {"the turn after the guard", playScenario<seikisi>, {.frames = 2, .prepare = guard(3, 119)},
         {.state = 2, .hp = 210}},
        {"winding up", playScenario<seikisi>, {.frames = 1, .prepare = guard(2, 10)}, {.hp = 210}},
    };
    playRows(rows, player);
}

TEST_F(Volleys, SeikisiFiresANarrowFanOfFour) {
    ClassStage<seikisi> stage(2);
    seikisi& e = stage.poolA[0];
    ASSERT_EQ(stage.spawnEnemy(stage.poolA, 500, 300, 0), 0);
    e.state = 2;
    e.stateTimer = 38;
    e.update(player);
    std::vector<const Shot*> shots = shotsOfKind(e, 26);
    ASSERT_EQ(shots.size(), 4u);
    double theta = std::atan2(static_cast<double>((player.y + player.height / 2) - 325),
                              static_cast<double>((player.x + player.width / 2) - 525));
    // There is no centre shot: one pair at ±SIDE and a wider pair at about ±2·SIDE, each pair
    // listed plus before minus.
    EXPECT_DOUBLE_EQ(shots[0]->angle, theta + SIDE);
    EXPECT_DOUBLE_EQ(shots[1]->angle, theta - SIDE);
    EXPECT_DOUBLE_EQ(shots[2]->angle, theta + 0.10471975511666667);
    EXPECT_DOUBLE_EQ(shots[3]->angle, theta - 0.10471975511666667);
    EXPECT_EQ(shots[0]->damage, 15);
}

TEST_F(Volleys, StandDyingHasNoBodyBoxToClearAndEndsAtTwentyEight) {
    // hp set to 0 before the first frame starts the dying state.
    auto killed = [](ENEMY& e, deer&) { e.hp = 0; };
    const std::vector<ScenarioRow> rows = {
        {"28 frames", playScenario<sanme>, {.frames = 28, .prepare = killed}, {.state = STATE_DYING, .alive = 1}},
        {"29 frames", playScenario<sanme>, {.frames = 29, .prepare = killed}, {.alive = 0, .sounds = {{sndNochi00, 1}}}},
        // No body box: standing on the player does not hurt.
        {"touching", playScenario<seikisi>, {.x = 90, .frames = 10}, {.playerHp = deer::NEW_GAME_HP}},
    };
    playRows(rows, player);
}

// The picture of each part of the cycle, read after one frame from a preset
// state and timer (3 walk or guard, 4 turn, 2 wind-up; t counts first).
TEST_F(Volleys, EachPartOfTheCycleShowsItsOwnPicture) {
    auto inState = [](int state, int t) {
        return [state, t](ENEMY& e, deer&) {
            e.state = state;
            e.stateTimer = t;
            e.image = imgBlank;  // so a part that keeps the last picture shows
        };
    };
    // The walk picture alternates every 10 counts of t: frame 0 at t 9, frame 1 at t 10, frame 0
    // again at t 20. The wind-up switches from frame 0 to frame 1 at t 5. Before t 30, the guard
    // shows frame 2.
    const std::vector<ScenarioRow> rows = {
        {"sanme walk at t = 9", playScenario<sanme>, {.frames = 1, .prepare = inState(3, 8)},
         {.image = sheetFrame(imgSanme, 0)}},
        {"sanme walk at t = 10", playScenario<sanme>, {.frames = 1, .prepare = inState(3, 9)},
         {.image = sheetFrame(imgSanme, 1)}},
        {"sanme walk at t = 20", playScenario<sanme>, {.frames = 1, .prepare = inState(3, 19)},
         {.image = sheetFrame(imgSanme, 0)}},
        {"sanmeura walk at t = 10", playScenario<sanmeura>, {.frames = 1, .prepare = inState(3, 9)},
         {.image = sheetFrame(imgSanmeura, 1)}},
        {"sanme turn", playScenario<sanme>, {.frames = 1, .prepare = inState(4, 0)},
         {.image = sheetFrame(imgSanme, 0)}},
        {"sanme wind-up at t = 4", playScenario<sanme>, {.frames = 1, .prepare = inState(2, 3)},
         {.image = sheetFrame(imgSanme, 0)}},
        {"sanme wind-up at t = 5", playScenario<sanme>, {.frames = 1, .prepare = inState(2, 4)},
         {.image = sheetFrame(imgSanme, 1)}},
        {"seikisi guard at t = 29", playScenario<seikisi>, {.frames = 1, .prepare = inState(3, 29)},
         {.image = sheetFrame(imgSeikisi, 2)}},
        // From t = 30: frame 4 while t % 8 < 6, else frame 3 (30 % 8 is 6).
        {"seikisi guard at t = 30", playScenario<seikisi>, {.frames = 1, .prepare = inState(3, 30)},
         {.image = sheetFrame(imgSeikisi, 3)}},
        {"seikisi guard at t = 32", playScenario<seikisi>, {.frames = 1, .prepare = inState(3, 32)},
         {.image = sheetFrame(imgSeikisi, 4)}},
        {"seikisi guard at t = 37", playScenario<seikisi>, {.frames = 1, .prepare = inState(3, 37)},
         {.image = sheetFrame(imgSeikisi, 4)}},
        {"seikisi guard at t = 38", playScenario<seikisi>, {.frames = 1, .prepare = inState(3, 38)},
         {.image = sheetFrame(imgSeikisi, 3)}},
        {"seikisi turn", playScenario<seikisi>, {.frames = 1, .prepare = inState(4, 0)},
         {.image = sheetFrame(imgSeikisi, 0)}},
        {"sanme dying shows frame 0", playScenario<sanme>,
         {.frames = 28,
          .prepare = [](ENEMY& e, deer&) {
              // After 28 dying frames, the blank set here has been replaced by frame 0.
              e.hp = 0;
              e.image = imgBlank;
          }},
         {.alive = 1, .image = sheetFrame(imgSanme, 0)}},
    };
    playRows(rows, player);
}
