// The jumpers and hoppers, played in the test stage rig.
#include <gtest/gtest.h>

#include <cmath>

#include "enemies/frames.h"
#include "enemies/jumpers.h"
#include "enemies/tests/enemy_scenarios.h"

static_assert(sizeof(linekun1) == sizeof(ENEMY) && sizeof(alt) == sizeof(ENEMY) && sizeof(alt2) == sizeof(ENEMY) &&
              sizeof(gan) == sizeof(ENEMY) && sizeof(ganura) == sizeof(ENEMY) && sizeof(tantan) == sizeof(ENEMY));

namespace {

class Jumpers : public StageRigTest {};

// The frame's draw made just before the second frame (the first lands it).
std::function<void(int, ENEMY&, deer&)> seedAfterLanding(int n, int value) {
    return [n, value](int f, ENEMY&, deer&) {
        if (f == 1) seedGiving(n, value);
    };
}

// Crouched for 40 frames: the next frame jumps.
void crouched(ENEMY& e, deer&) {
    e.state = 3;
    e.stateTimer = 40;
}

}  // namespace

TEST_F(Jumpers, StandingDrawsChooseWalkJumpOrStand) {
    const std::vector<ScenarioRow> rows = {
        {"linekun1, draw 9: walk", playScenario<linekun1>, {.frames = 2, .each = seedAfterLanding(1000, 9)}, {.state = 2}},
        {"linekun1, draw 10: crouch", playScenario<linekun1>, {.frames = 2, .each = seedAfterLanding(1000, 10)}, {.state = 3}},
        {"linekun1, draw 99: crouch", playScenario<linekun1>, {.frames = 2, .each = seedAfterLanding(1000, 99)}, {.state = 3}},
        {"linekun1, draw 100: stand", playScenario<linekun1>, {.frames = 2, .each = seedAfterLanding(1000, 100)},
         {.state = STATE_GROUNDED}},
        {"alt, draw 29: walk", playScenario<alt>, {.frames = 2, .each = seedAfterLanding(1000, 29)}, {.state = 2}},
        {"alt, draw 30: walk and hop", playScenario<alt>, {.frames = 2, .each = seedAfterLanding(1000, 30)}, {.state = 3}},
        {"alt2, draw 100: stand", playScenario<alt2>, {.frames = 2, .each = seedAfterLanding(1000, 100)},
         {.state = STATE_GROUNDED}},
    };
    playRows(rows, player);
}

TEST_F(Jumpers, Linekun1JumpsTowardThePlayerForThirtyOfFiftyOneDraws) {
    auto jump = [](int playerX, int draw) {
        Scenario s{.x = 500, .playerX = playerX, .frames = 1, .prepare = crouched};
        s.prepare = [draw](ENEMY& e, deer& player) {
            crouched(e, player);
            seedGiving(50, draw);
        };
        return s;
    };
    const std::vector<ScenarioRow> rows = {
        {"player left, draw 20: away", playScenario<linekun1>, jump(100, 20), {.state = STATE_AIRBORNE, .facing = 1}},
        {"player left, draw 21: toward", playScenario<linekun1>, jump(100, 21), {.facing = 0}},
        {"player right, draw 20: away", playScenario<linekun1>, jump(800, 20), {.facing = 0}},
        {"player right, draw 21: toward", playScenario<linekun1>, jump(800, 21), {.facing = 1}},
        // At its very x the player counts as on its right.
        {"player at its x, draw 20", playScenario<linekun1>, jump(500, 20), {.facing = 0}},
        {"player at its x, draw 50", playScenario<linekun1>, jump(500, 50), {.facing = 1}},
    };
    playRows(rows, player);
}

TEST_F(Jumpers, AltHopsWhenBlockedOnTheGroundAndTurnsAtTheEnd) {
    // A wall right of the alt, taller than any hop.
    const std::vector<std::string> walled = {
        "...........1........", "...........1........", "...........1........", "...........1........",
        "...........1........", "...........1........", "...........1........", "11111111111111111111",
    };
    ClassStage<alt> stage(2, walled);
    ASSERT_EQ(stage.spawnEnemy(stage.poolA, 450, 250, 1), 0);  // right edge against the wall at x 550
    alt& e = stage.poolA[0];
    stageFrame(stage, player);  // lands
    e.state = 3;
    e.stateTimer = 0;
    stageFrame(stage, player);
    EXPECT_EQ(e.vy, 14);  // 15, less this frame's gravity
    EXPECT_EQ(e.y, 250 - 14);
    for (int f = 0; f < 40; ++f) stageFrame(stage, player);
    EXPECT_EQ(e.state, STATE_AIRBORNE);
    EXPECT_EQ(e.facing, 0);  // the last step was blocked
    EXPECT_EQ(e.x, 450);
}

namespace {

// One frame of the ring walker at t 59 with the player above and to the left;
// the shots are looked at before the stage moves them.
template <class E>
void expectRings(deer& player, bool fourRings) {
    ClassStage<E> stage(2);
    E& e = stage.poolA[0];
    ASSERT_EQ(stage.spawnEnemy(stage.poolA, 500, RIG_FLOOR_Y - e.height, 0), 0);
    e.state = 2;
    e.stateTimer = 59;
    player.x = 200;
    player.y = 50;
    e.update(player);
    std::vector<const Shot*> shots = shotsOfKind(e, 84);
    ASSERT_EQ(shots.size(), fourRings ? 60u : 30u);
    double theta = std::atan2(static_cast<double>((player.y + player.height / 2) - (e.y + e.height / 2)),
                              static_cast<double>((player.x + player.width / 2) - (e.x + e.width / 2)));
    EXPECT_LT(static_cast<int>(theta * 1000), 0);
    for (size_t i = 0; i < shots.size(); ++i) {
        SCOPED_TRACE("shot " + std::to_string(i));
        size_t ring = i / 15;
        double angle = static_cast<int>(i % 15) * 6.283185307 / 15 - (ring % 2 == 1 ? 6.283185307 : 0);
        double aim = fourRings ? theta + 0.3926990816875 - (ring >= 2 ? 0.785398163375 : 0) : theta;
        EXPECT_DOUBLE_EQ(shots[i]->angle, angle);
        EXPECT_EQ(shots[i]->extra, static_cast<int>(aim * 1000));
        EXPECT_EQ(shots[i]->damage, 9);  // power 45 / 5
        EXPECT_EQ(shots[i]->x, e.x + e.width / 2 - 15);
        EXPECT_EQ(shots[i]->y, e.y + e.height / 2 - 15);
    }
}

}  // namespace

TEST_F(Jumpers, RingsAtFrameSixtyCarryTheAimInTheirExtraValue) {
    {
        SCOPED_TRACE("alt: two rings");
        expectRings<alt>(player, false);
    }
    {
        SCOPED_TRACE("alt2: four rings, turned half a quarter either way");
        expectRings<alt2>(player, true);
    }
}

TEST_F(Jumpers, ARingWithFewFreeSlotsFiresItsFirstShots) {
    ClassStage<alt> stage(2);
    alt& e = stage.poolA[0];
    ASSERT_EQ(stage.spawnEnemy(stage.poolA, 500, RIG_FLOOR_Y - 100, 0), 0);
    // Fill all but five slots with standing shots.
    for (int i = 1; i < e.shotCount - 5; ++i) e.shots[static_cast<size_t>(i)].kind = SHOT_KIND_BODY;
    e.state = 2;
    e.stateTimer = 59;
    e.update(player);
    std::vector<const Shot*> shots = shotsOfKind(e, 84);
    ASSERT_EQ(shots.size(), 5u);
    for (size_t i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(shots[i]->angle, static_cast<int>(i) * 6.283185307 / 15);
}

TEST_F(Jumpers, GanWaitsTwentyOneFramesThenLeapsByWhereThePlayerStands) {
    // gan is 100 high: on the floor its centre is at (525, 300).
    struct Case {
        const char* label;
        int aside, above;  // the player's centre from the gan's
        int rise;          // the leap's first-frame rise: vy less gravity
    };
    const Case cases[] = {
        {"player 40 px above", 20, 40, 9},
        {"player 50 px above", 20, 50, 9},
        {"player 51 px above, near", 20, 51, 14},
        {"player 299 px above, near", -20, 299, 14},
        {"player 300 px above", 20, 300, 9},
        {"player 51 px above, 150 px aside", 150, 51, 9},
        {"player 51 px above, 149 px aside", 149, 51, 14},
        {"player 51 px above, 149 px to the left", -149, 51, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ClassStage<gan> stage(2);
        gan& e = stage.poolA[0];
        // Its landing frame is an air frame: 4 px to the left, to x 500.
        ASSERT_EQ(stage.spawnEnemy(stage.poolA, 504, RIG_FLOOR_Y - 100, 0), 0);
        const int px = 525 + c.aside - player.width / 2;
        const int py = 300 - c.above - player.height / 2;
        player.x = px;
        player.y = py;
        player.landed = 0;
        for (int f = 0; f < 21; ++f) {
            stageFrame(stage, player);
            player.x = px;  // held in place, in the air too
            player.y = py;
            player.vy = 0;
            ASSERT_EQ(e.y, RIG_FLOOR_Y - 100) << "frame " << f;
        }
        stageFrame(stage, player);
        EXPECT_EQ(e.state, STATE_AIRBORNE);
        EXPECT_EQ(RIG_FLOOR_Y - 100 - e.y, c.rise);
        EXPECT_EQ(e.facing, c.aside > 0 ? 1 : 0);
    }
}

TEST_F(Jumpers, TantanHangsDashesCrouchesAndLeaps) {
    ClassStage<tantan> stage(2);
    tantan& e = stage.poolA[0];
    ASSERT_EQ(stage.spawnEnemy(stage.poolA, 500, RIG_FLOOR_Y - 100, 0), 0);
    player.x = 800;
    seedGiving(10, 5);  // no reversal at the end of the hang
    // On the ground with vy 0 it hangs at once, holding its height.
    for (int f = 0; f < 31; ++f) {
        stageFrame(stage, player);
        ASSERT_EQ(e.state, 2) << "frame " << f;
        ASSERT_EQ(e.y, RIG_FLOOR_Y - 100);
    }
    EXPECT_EQ(e.facing, 1);  // toward the player
    // The dash: 9 px a frame for 30 frames, with its trail.
    int x0 = e.x;
    stageFrame(stage, player);
    EXPECT_EQ(e.state, 3);
    for (int f = 0; f < 30; ++f) stageFrame(stage, player);
    EXPECT_EQ(e.x - x0, 9 * 30);
    EXPECT_GT(e.count, 0);
    stageFrame(stage, player);
    EXPECT_EQ(e.state, 4);  // crouching, 31 frames
    for (int f = 0; f < 30; ++f) stageFrame(stage, player);
    EXPECT_EQ(e.state, 4);
    int y0 = e.y;
    stageFrame(stage, player);
    EXPECT_EQ(e.state, STATE_AIRBORNE);
    EXPECT_EQ(y0 - e.y, 19);  // the leap: vy 20, less gravity
}

TEST_F(Jumpers, TantanDashesAwayOnTwoOfElevenDraws) {
    // The last frame of the hang, the player to the right: sysRand(10)
    // below 2 turns it away from him for the dash.
    auto hangEnd = [](int draw) {
        return [draw](ENEMY& e, deer&) {
            e.state = 2;
            e.stateTimer = 30;
            headless::scriptRand({draw});
        };
    };
    const std::vector<ScenarioRow> rows = {
        {"draw 0: away", playScenario<tantan>, {.playerX = 800, .prepare = hangEnd(0)}, {.state = 3, .facing = 0}},
        {"draw 1: away", playScenario<tantan>, {.playerX = 800, .prepare = hangEnd(1)}, {.state = 3, .facing = 0}},
        {"draw 2: toward", playScenario<tantan>, {.playerX = 800, .prepare = hangEnd(2)}, {.state = 3, .facing = 1}},
        {"draw 10: toward", playScenario<tantan>, {.playerX = 800, .prepare = hangEnd(10)}, {.state = 3, .facing = 1}},
    };
    playRows(rows, player);
}

TEST_F(Jumpers, TantanDashIsStoppedByAWallButNotItsTimer) {
    const std::vector<std::string> walled = {
        "....................", "....................", "....................", "....................",
        ".............1......", ".............1......", ".............1......", "11111111111111111111",
    };
    ClassStage<tantan> stage(2, walled);
    tantan& e = stage.poolA[0];
    ASSERT_EQ(stage.spawnEnemy(stage.poolA, 500, RIG_FLOOR_Y - 100, 1), 0);
    player.x = 800;
    seedGiving(10, 5);
    for (int f = 0; f < 32; ++f) stageFrame(stage, player);
    ASSERT_EQ(e.state, 3);
    for (int f = 0; f < 31; ++f) stageFrame(stage, player);
    EXPECT_EQ(e.x + e.width, 650);  // against the wall
    EXPECT_EQ(e.state, 4);          // the dash ran its 30 frames all the same
}

TEST_F(Jumpers, DyingForms) {
    auto killed = [](ENEMY& e, deer&) { e.hp = 0; };
    const std::vector<ScenarioRow> rows = {
        // The flicker's last frame (t = 27, odd) shows frame 1.
        {"linekun1 flickers and is gone at 28", playScenario<linekun1>, {.frames = 28, .prepare = killed},
         {.alive = 1, .image = sheetFrame(imgLinekun1, 1)}},
        {"linekun1 flicker at t = 26", playScenario<linekun1>, {.frames = 27, .prepare = killed},
         {.image = sheetFrame(imgLinekun1, 0)}},
        {"linekun1, one frame more", playScenario<linekun1>, {.frames = 29, .prepare = killed},
         {.alive = 0, .sounds = {{sndNochi00, 1}}}},
        {"gan blinks its frame 0 on even t (28)", playScenario<gan>, {.frames = 29, .prepare = killed},
         {.alive = 1, .image = sheetFrame(imgGan, 0)}},
        {"gan blinks for 30, blank on odd t (29)", playScenario<gan>, {.frames = 30, .prepare = killed},
         {.alive = 1, .image = imgBlank}},
        {"gan, one frame more", playScenario<gan>, {.frames = 31, .prepare = killed}, {.alive = 0}},
        {"tantan strobes for 30", playScenario<tantan>, {.frames = 31, .prepare = killed}, {.alive = 0}},
        // Frames (t / 3) % 2 through t = 14, then frame 0 on even t and blank on odd t.
        {"tantan strobe at t = 9", playScenario<tantan>, {.frames = 10, .prepare = killed},
         {.image = sheetFrame(imgTantan, 1)}},
        {"tantan strobe at t = 14", playScenario<tantan>, {.frames = 15, .prepare = killed},
         {.image = sheetFrame(imgTantan, 0)}},
        {"tantan strobe at t = 15", playScenario<tantan>, {.frames = 16, .prepare = killed}, {.image = imgBlank}},
        {"tantan strobe at t = 29", playScenario<tantan>, {.frames = 30, .prepare = killed},
         {.alive = 1, .image = imgBlank}},
    };
    playRows(rows, player);
}

// The picture each state shows, read after one frame from a preset state and
// timer (t is advanced before the walk's picture is chosen, after the crouch's).
TEST_F(Jumpers, EachStateShowsItsOwnPicture) {
    auto inState = [](int state, int t) {
        return [state, t](ENEMY& e, deer&) {
            e.state = state;
            e.stateTimer = t;
        };
    };
    const std::vector<ScenarioRow> rows = {
        {"linekun1 slow walk at t = 9", playScenario<linekun1>, {.frames = 1, .prepare = inState(2, 8)},
         {.image = sheetFrame(imgLinekun1, 0)}},
        {"linekun1 slow walk at t = 10", playScenario<linekun1>, {.frames = 1, .prepare = inState(2, 9)},
         {.image = sheetFrame(imgLinekun1, 1)}},
        {"linekun1 slow walk at t = 25", playScenario<linekun1>, {.frames = 1, .prepare = inState(2, 24)},
         {.image = sheetFrame(imgLinekun1, 2)}},
        {"linekun1 slow walk at t = 40", playScenario<linekun1>, {.frames = 1, .prepare = inState(2, 39)},
         {.image = sheetFrame(imgLinekun1, 1)}},
        {"linekun1 in the air at t = 25", playScenario<linekun1>, {.y = 100, .frames = 1, .prepare = inState(0, 24)},
         {.image = sheetFrame(imgLinekun1, 2)}},
        {"linekun1 crouch", playScenario<linekun1>, {.frames = 1, .prepare = inState(3, 5)},
         {.image = sheetFrame(imgLinekun1, 1)}},
        {"alt slow walk at t = 25", playScenario<alt>, {.frames = 1, .prepare = inState(2, 24)},
         {.image = sheetFrame(imgAlt, 2)}},
        {"alt in the air", playScenario<alt>, {.y = 100, .frames = 1, .prepare = inState(0, 24)},
         {.image = sheetFrame(imgAlt, 0)}},
        // Walk and hop: frames 0, 1, 2, 1 by (t / 3) % 4 after t + 1.
        {"alt hop walk at t = 6", playScenario<alt>, {.frames = 1, .prepare = inState(3, 5)},
         {.image = sheetFrame(imgAlt, 2)}},
        {"alt hop walk at t = 9", playScenario<alt>, {.frames = 1, .prepare = inState(3, 8)},
         {.image = sheetFrame(imgAlt, 1)}},
        // gan standing: frame (a / 10) % 2, a not advanced by the class.
        {"gan standing at a = 10", playScenario<gan>,
         {.frames = 1,
          .prepare = [](ENEMY& e, deer&) {
              e.state = STATE_GROUNDED;
              e.animCounter = 10;
          }},
         {.image = sheetFrame(imgGan, 1)}},
        {"gan in the air", playScenario<gan>,
         {.y = 100, .frames = 1, .prepare = [](ENEMY& e, deer&) { e.image = imgBlank; }},
         {.image = sheetFrame(imgGan, 0)}},
        // tantan rising: a + 1, then frame (a / 5) % 2.
        {"tantan rising at a = 5", playScenario<tantan>,
         {.y = 100, .frames = 1,
          .prepare = [](ENEMY& e, deer&) {
              e.vy = 15;
              e.animCounter = 4;
          }},
         {.image = sheetFrame(imgTantan, 1)}},
        {"tantan hang", playScenario<tantan>, {.frames = 1, .prepare = inState(2, 5)},
         {.image = sheetFrame(imgTantan, 0)}},
        {"tantan dash", playScenario<tantan>, {.frames = 1, .prepare = inState(3, 5)},
         {.image = sheetFrame(imgTantan, 2)}},
        {"tantan crouch at t = 3", playScenario<tantan>, {.frames = 1, .prepare = inState(4, 3)},
         {.image = sheetFrame(imgTantan, 0)}},
        {"tantan crouch at t = 4", playScenario<tantan>, {.frames = 1, .prepare = inState(4, 4)},
         {.image = sheetFrame(imgTantan, 1)}},
        {"tantan crouch at t = 8", playScenario<tantan>, {.frames = 1, .prepare = inState(4, 8)},
         {.image = sheetFrame(imgTantan, 0)}},
    };
    playRows(rows, player);
}

TEST_F(Jumpers, TantansDashInTheAirFallsFasterThanGravityAllows) {
    ClassStage<tantan> stage(2);
    tantan& e = stage.poolA[0];
    // Spawned in the air with vy 0: it hangs there (after gravity's first
    // pixel of the spawn frame).
    ASSERT_EQ(stage.spawnEnemy(stage.poolA, 500, 50, 1), 0);
    player.x = 800;
    seedGiving(10, 5);
    for (int f = 0; f < 32; ++f) stageFrame(stage, player);
    ASSERT_EQ(e.state, 3);
    ASSERT_EQ(e.y, 51);
    // -2 on top of gravity's -1 each frame, past gravity's limit of -11:
    // falls 3, 6, 9, 11, 13.
    for (int f = 0; f < 5; ++f) stageFrame(stage, player);
    EXPECT_EQ(e.vy, -13);
    EXPECT_EQ(e.y, 51 + 3 + 6 + 9 + 11 + 13);
}
