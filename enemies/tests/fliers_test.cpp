// The paper fliers, the bouncer and the stalker, played in the test stage rig.
#include <gtest/gtest.h>

#include <cmath>

#include "enemies/fliers.h"
#include "enemies/frames.h"
#include "enemies/tests/enemy_scenarios.h"

static_assert(sizeof(paper) == sizeof(ENEMY) && sizeof(paperura) == sizeof(ENEMY) && sizeof(paper2) == sizeof(ENEMY) &&
              sizeof(pei) == sizeof(ENEMY) && sizeof(stalker) == sizeof(ENEMY));

namespace {

class Fliers : public StageRigTest {};

// Solid everywhere but the bottom row's floor line: walls do not matter to
// the fliers that set their position.
const std::vector<std::string> SOLID = {
    "11111111111111111111", "11111111111111111111", "11111111111111111111", "11111111111111111111",
    "11111111111111111111", "11111111111111111111", "11111111111111111111", "11111111111111111111",
};

// A corridor exactly 100 px high (y 100..199) between x 50 and 949.
const std::vector<std::string> CORRIDOR = {
    "11111111111111111111", "11111111111111111111", "1..................1", "1..................1",
    "11111111111111111111", "....................", "....................", "11111111111111111111",
};

// The player straight above the paper's centre (x 525).
void straightAbove(ENEMY&, deer& player) {
    player.x = 525 - player.width / 2;
    player.y = 20;
}

}  // namespace

TEST_F(Fliers, PaperWeavesTowardWhereThePlayerWasThroughWalls) {
    // Straight up: c = -pi/2, whose cosine is a tiny positive number. Frame 1
    // (t 1): weave x + ceil(sin(2 pi / 30) 6) = +2, weave y 0 and a further
    // -1, advance x + 1, y - 2 - 1: (+3, -4). Frame 2: weave x +3, y -1,
    // advance (+1, -3): (+4, -4).
    const std::vector<ScenarioRow> rows = {
        {"straight up, frame 1", playScenario<paper>, {.x = 500, .y = 200, .frames = 1, .prepare = straightAbove},
         {.x = 503, .y = 196}},
        {"straight up, frame 2", playScenario<paper>, {.x = 500, .y = 200, .frames = 2, .prepare = straightAbove},
         {.x = 507, .y = 192}},
        {"through solid tiles", playScenario<paper>,
         {.map = SOLID, .x = 500, .y = 200, .frames = 2, .prepare = straightAbove}, {.x = 507, .y = 192}},
        {"paperura alike", playScenario<paperura>, {.x = 500, .y = 200, .frames = 2, .prepare = straightAbove},
         {.x = 507, .y = 192}},
    };
    playRows(rows, player);
}

TEST_F(Fliers, PaperMovesFiftyNineFramesOfSixtyAndAimsAtTheStartOfEach) {
    ClassStage<paper> stage(2);
    paper& e = stage.poolA[0];
    ASSERT_EQ(stage.spawnEnemy(stage.poolA, 500, 200, 0), 0);
    player.x = 100;
    player.y = RIG_FLOOR_Y - player.height;
    stageFrame(stage, player);
    const int aimX = e.aiA, aimY = e.aiB;
    EXPECT_EQ(aimX, 100 + player.width / 2 - 525);
    EXPECT_EQ(aimY, RIG_FLOOR_Y - player.height / 2 - 250);  // the centre's integer half
    int still = 0;
    for (int f = 2; f <= 60; ++f) {
        player.x = 800;  // moving the player changes nothing within the cycle
        int x = e.x, y = e.y;
        stageFrame(stage, player);
        if (e.x == x && e.y == y) {
            still += 1;
            EXPECT_EQ(f, 60);
        }
        EXPECT_EQ(e.aiA, aimX);
    }
    EXPECT_EQ(still, 1);
    stageFrame(stage, player);  // t 0: a new aim
    EXPECT_GT(e.aiA, 0);
}

TEST_F(Fliers, Paper2FiresRingsOfFourteenTurnedHalfAStepAndDriftsBackAndForth) {
    ClassStage<paper2> stage(2);
    paper2& e = stage.poolA[0];
    ASSERT_EQ(stage.spawnEnemy(stage.poolA, 500, 100, 0), 0);
    e.stateTimer = 19;
    e.update(player);
    std::vector<const Shot*> ring = shotsOfKind(e, 76);
    ASSERT_EQ(ring.size(), 14u);
    for (size_t i = 0; i < 14; ++i) {
        EXPECT_DOUBLE_EQ(ring[i]->angle, static_cast<int>(i) * 3.1415926535 / 7 + 3.1415926535 / 14);
    }
    for (Shot& s : e.shots) s.reset();
    e.stateTimer = 39;
    e.update(player);
    ring = shotsOfKind(e, 76);
    ASSERT_EQ(ring.size(), 14u);
    EXPECT_DOUBLE_EQ(ring[1]->angle, 3.1415926535 / 7);  // not turned

    // Over a whole cycle: nine rings, right then left, back where it began.
    const std::vector<ScenarioRow> rows = {
        {"half a cycle", playScenario<paper2>, {.x = 300, .y = 100, .frames = 120}, {.fired = {{76, 6 * 14}}}},
        {"a whole cycle", playScenario<paper2>, {.x = 300, .y = 100, .frames = 240},
         {.x = 300, .y = 100, .fired = {{76, 9 * 14}}}},
        // A wall at its right side: the drift right is stopped, the drift
        // left is not.
        {"blocked drift", playScenario<paper2>, {.map = CORRIDOR, .x = 900, .y = 100, .frames = 120}, {.x = 900}},
        {"blocked drift, back", playScenario<paper2>, {.map = CORRIDOR, .x = 900, .y = 100, .frames = 240},
         {.y = 100}},
    };
    playRows(rows, player);
}

TEST_F(Fliers, PeiBouncesOffWhatBlocksEachAxis) {
    int flips = 0, last = 1;
    Scenario s{.map = CORRIDOR, .x = 400, .y = 100, .frames = 20};
    s.each = [&](int, ENEMY& e, deer&) {
        flips += e.aiB != last ? 1 : 0;
        last = e.aiB;
        EXPECT_EQ(e.y, 100);
    };
    Outcome o = playScenario<pei>(s, player);
    EXPECT_EQ(flips, 20);  // every frame
    EXPECT_EQ(o.x, 400 + 20 * 3);

    const std::vector<ScenarioRow> rows = {
        // Right to the corridor's end wall at x 950 (body at x 900, the 7th
        // frame), then back 3 px a frame.
        {"pei at the corridor's end", playScenario<pei>, {.map = CORRIDOR, .x = 880, .y = 100, .frames = 10},
         {.x = 891}},
        // Down 10 px a frame to the floor (y 250 on the 15th frame), the 16th
        // blocked, then up.
        {"pei on the open floor", playScenario<pei>, {.x = 400, .y = 100, .frames = 20}, {.x = 460, .y = 210}},
    };
    playRows(rows, player);
}

TEST_F(Fliers, StalkerCirclesThePlayerAndShootsAtEachQuarter) {
    ClassStage<stalker> stage(2);
    stalker& e = stage.poolA[0];
    ASSERT_EQ(stage.spawnEnemy(stage.poolA, 500, 100, 0), 0);
    const double pi = 3.1415926535;
    struct Point {
        int b;
        double theta;  // -1: holds still and shoots
        double shot;
    };
    const Point points[] = {
        {1, 1 * pi / 200, 0},   {99, 99 * pi / 200, 0},  {100, 1.57079632675, 0}, {130, -1, 4.71238898025},
        {229, 199 * pi / 200, 0}, {230, pi, 0},         {260, -1, 0},            {390, -1, 1.57079632675},
        {489, 399 * pi / 200, 0}, {520, -1, pi},
    };
    size_t next = 0;
    int shotsSeen = 0;
    for (int b = 1; b <= 521; ++b) {
        // The player walks about; the stalker follows at once.
        player.x = 300 + (b % 7) * 10;
        player.y = 200 + (b % 5) * 3;
        int beforeX = e.x, beforeY = e.y;
        e.update(player);
        std::vector<const Shot*> shots = shotsOfKind(e, 87);
        if (next < std::size(points) && points[next].b == b) {
            const Point& p = points[next++];
            SCOPED_TRACE("b = " + std::to_string(b));
            if (p.theta < 0) {
                EXPECT_EQ(e.x, beforeX);
                EXPECT_EQ(e.y, beforeY);
                ASSERT_EQ(shots.size(), static_cast<size_t>(shotsSeen + 1));
                EXPECT_DOUBLE_EQ(shots.back()->angle, p.shot);
                EXPECT_EQ(shots.back()->damage, 50);
            } else {
                int pcx = player.x + player.width / 2, pcy = player.y + player.height / 2;
                EXPECT_EQ(e.x, static_cast<int>(pcx + 150 * std::cos(p.theta) - 25));
                EXPECT_EQ(e.y, static_cast<int>(pcy + 150 * std::sin(p.theta) - 25));
            }
        }
        shotsSeen = static_cast<int>(shots.size());
        if (b == 521) {
            EXPECT_EQ(e.stateTimer, 0);  // the orbit starts over
            EXPECT_EQ(e.x, beforeX);
        }
    }
    EXPECT_EQ(shotsSeen, 4);
}

TEST_F(Fliers, StalkerIsNeverDamagedAndDrawsEighteenRandomNumbersPerFrame) {
    Scenario s{.x = 500, .y = 100, .frames = 30};
    s.each = [](int, ENEMY& e, deer& player) { probeShot(player, 0, e.x, e.y, 50, 50, 500); };
    Outcome o = playScenario<stalker>(s, player);
    EXPECT_EQ(o.hp, 1000);
    EXPECT_EQ(o.alive, 1);

    stalker drawn;
    drawn.x = 200;
    drawn.y = 200;
    sysSeedRand(77);
    int expected = 0;
    for (int i = 0; i < 19; ++i) expected = sysRand(2);
    sysSeedRand(77);
    drawn.draw();
    EXPECT_EQ(sysRand(2), expected);  // the 19th draw: 18 went to the shakes
}

// The pictures: the flutter, the drift and the dying forms (frame k of a run
// plays dying t = k - 1).
TEST_F(Fliers, EachFormShowsItsOwnPicture) {
    auto killed = [](ENEMY& e, deer&) { e.hp = 0; };
    auto atTimer = [](int t) { return [t](ENEMY& e, deer&) { e.stateTimer = t; }; };
    const std::vector<ScenarioRow> rows = {
        // paper: frame (t / 5) % 2 with t counted first.
        {"paper at t = 4", playScenario<paper>, {.y = 100, .frames = 1, .prepare = atTimer(3)},
         {.image = sheetFrame(imgPaper, 0)}},
        {"paper at t = 5", playScenario<paper>, {.y = 100, .frames = 1, .prepare = atTimer(4)},
         {.image = sheetFrame(imgPaper, 1)}},
        {"paper at t = 10", playScenario<paper>, {.y = 100, .frames = 1, .prepare = atTimer(9)},
         {.image = sheetFrame(imgPaper, 0)}},
        // paper2: frame (t / 5) % 2 from t before the count.
        {"paper2 at t = 4", playScenario<paper2>, {.y = 100, .frames = 1, .prepare = atTimer(4)},
         {.image = sheetFrame(imgPaper2, 0)}},
        {"paper2 at t = 5", playScenario<paper2>, {.y = 100, .frames = 1, .prepare = atTimer(5)},
         {.image = sheetFrame(imgPaper2, 1)}},
        // Flutter dying: frame 1 on even t, blank on odd t, to t = 29.
        {"paper dying t = 0", playScenario<paper>, {.y = 100, .frames = 1, .prepare = killed},
         {.image = sheetFrame(imgPaper, 1)}},
        {"paper dying t = 28", playScenario<paper>, {.y = 100, .frames = 29, .prepare = killed},
         {.image = sheetFrame(imgPaper, 1)}},
        {"paper dying t = 29", playScenario<paper>, {.y = 100, .frames = 30, .prepare = killed},
         {.alive = 1, .image = imgBlank}},
        {"paperura dying t = 28", playScenario<paperura>, {.y = 100, .frames = 29, .prepare = killed},
         {.image = sheetFrame(imgPaper2, 1)}},
        {"paper2 dying t = 28", playScenario<paper2>, {.y = 100, .frames = 29, .prepare = killed},
         {.image = sheetFrame(imgPaper2, 1)}},
        // pei: frame t % 2 to t = 14, then frame 0 on even t, blank on odd t.
        {"pei dying t = 13", playScenario<pei>, {.y = 100, .frames = 14, .prepare = killed},
         {.image = sheetFrame(imgPei, 1)}},
        {"pei dying t = 14", playScenario<pei>, {.y = 100, .frames = 15, .prepare = killed},
         {.image = sheetFrame(imgPei, 0)}},
        {"pei dying t = 15", playScenario<pei>, {.y = 100, .frames = 16, .prepare = killed}, {.image = imgBlank}},
        {"pei dying t = 28", playScenario<pei>, {.y = 100, .frames = 29, .prepare = killed},
         {.image = sheetFrame(imgPei, 0)}},
        {"pei dying t = 29", playScenario<pei>, {.y = 100, .frames = 30, .prepare = killed},
         {.alive = 1, .image = imgBlank}},
    };
    playRows(rows, player);
}
