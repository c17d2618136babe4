// The goal marker, the spikes and the platforms, played in the test stage rig.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "enemies/platforms.h"
#include "enemies/spikes.h"
#include "enemies/tests/enemy_scenarios.h"

static_assert(sizeof(goalkun) == sizeof(ENEMY) && sizeof(hari) == sizeof(ENEMY) && sizeof(hari2) == sizeof(ENEMY) &&
              sizeof(hari5) == sizeof(ENEMY) && sizeof(hari6) == sizeof(ENEMY) && sizeof(hari7) == sizeof(ENEMY) &&
              sizeof(hari8) == sizeof(ENEMY) && sizeof(hari9) == sizeof(ENEMY) && sizeof(step) == sizeof(ENEMY) &&
              sizeof(step2) == sizeof(ENEMY) && sizeof(step3) == sizeof(ENEMY) && sizeof(step4) == sizeof(ENEMY) &&
              sizeof(step5) == sizeof(ENEMY) && sizeof(stepnochi) == sizeof(ENEMY));

namespace {

class Gimmicks : public StageRigTest {};

// The rig's floor with a single solid cell at x 500..549, top at y 300.
const std::vector<std::string> ONE_TILE_LEDGE = {
    "....................", "....................", "....................", "....................",
    "....................", "....................", "..........1.........", "....................",
};

// A closed box whose inside is x 250..499, y 50..299.
const std::vector<std::string> CLOSED_BOX = {
    "....111111..........", "....1.....1.........", "....1.....1.........", "....1.....1.........",
    "....1.....1.........", "....1.....1.........", "....111111..........", "11111111111111111111",
};

// The rig's floor with a solid row at y 150..199 across the middle.
const std::vector<std::string> SLAB = {
    "....................", "....................", "....................", "11111111111111111111",
    "....................", "....................", "....................", "11111111111111111111",
};

// No floor under x 300..699 (the player stands on a platform there).
const std::vector<std::string> PIT = {
    "....................", "....................", "....................", "....................",
    "....................", "....................", "....................", "111111........111111",
};

}  // namespace

// ---- Spikes and the marker ----------------------------------------------------------------

TEST_F(Gimmicks, SpikesHurtBy6000AndHitAgainTwoFramesLater) {
    auto onPlayer = [](int) { return Scenario{.x = 90, .frames = 1, .prepare = toughPlayer}; };
    auto after = [&](int frames) {
        Scenario s = onPlayer(0);
        s.frames = frames;
        return s;
    };
    const std::vector<ScenarioRow> rows = {
        {"hari, first touch", playScenario<hari>, after(1), {.playerHp = 100000 - 6000}},
        {"hari, blinking", playScenario<hari>, after(2), {.playerHp = 100000 - 6000}},
        {"hari, the next hit", playScenario<hari>, after(3), {.playerHp = 100000 - 12000}},
        {"hari7 hangs and hurts", playScenario<hari7>, {.x = 90, .y = 310, .frames = 3, .prepare = toughPlayer},
         {.y = 310, .playerHp = 100000 - 12000}},
    };
    playRows(rows, player);
}

TEST_F(Gimmicks, ShotsPassThroughTheMarkerAndEverySpike) {
    auto shotAt = [](ENEMY& e, deer& player) { probeShot(player, 0, e.x, e.y, 50, 50, 500); };
    const std::vector<ScenarioRow> rows = {
        {"goalkun", playScenario<goalkun>, {.x = 400, .y = 200, .frames = 20, .prepare = shotAt}, {.alive = 1, .hp = 10}},
        {"hari", playScenario<hari>, {.x = 400, .frames = 20, .prepare = shotAt}, {.alive = 1, .hp = 9999}},
        {"hari8", playScenario<hari8>, {.x = 400, .y = 100, .frames = 20, .prepare = shotAt}, {.alive = 1, .hp = 9999}},
    };
    playRows(rows, player);
}

TEST_F(Gimmicks, SpikeMotions) {
    const std::vector<ScenarioRow> rows = {
        // Spawned in the air it falls, then patrols the floor.
        {"hari2 falls, then patrols", playScenario<hari2>, {.x = 500, .y = 100, .facing = 1, .frames = 60},
         {.y = RIG_FLOOR_Y - 25, .state = STATE_GROUNDED, .image = imgHari}},
        // Through the slab at y 150..199, toward the player's height.
        {"hari5 through tiles", playScenario<hari5>, {.map = SLAB, .x = 500, .y = 100, .frames = 120},
         {.y = 220, .image = imgHari}},
        {"hari5 rises toward a player above", playScenario<hari5>, {.x = 500, .y = 300, .playerY = 100, .frames = 10},
         {.y = 290}},
        // Only a player above it draws it up; level with it, it goes down.
        {"hari5 with the player 1 px above", playScenario<hari5>,
         {.x = 500, .y = 300, .frames = 1,
          .prepare = [](ENEMY& e, deer& p) { p.y = e.y + e.height / 2 - 1 - p.height / 2; }},
         {.y = 299}},
        {"hari5 level with the player", playScenario<hari5>,
         {.x = 500, .y = 300, .frames = 1, .prepare = [](ENEMY& e, deer& p) { p.y = e.y + e.height / 2 - p.height / 2; }},
         {.y = 301}},
        {"hari6 down to the floor, then up", playScenario<hari6>, {.x = 500, .y = 200, .facing = 1, .frames = 60},
         {.facing = 0, .image = imgHari2}},
        {"hari9 stopped by a wall", playScenario<hari9>, {.map = CLOSED_BOX, .x = 260, .y = 100, .facing = 1, .frames = 70},
         {.facing = 0, .image = imgHari2}},
        // Clockwise in the box: right 50 frames, a blocked frame, down 50, ...
        {"hari8 at the first corner", playScenario<hari8>, {.map = CLOSED_BOX, .x = 250, .y = 50, .frames = 51},
         {.x = 400, .y = 50, .aiA = 1}},
        {"hari8 at the second corner", playScenario<hari8>, {.map = CLOSED_BOX, .x = 250, .y = 50, .frames = 102},
         {.x = 400, .y = 200, .aiA = 2}},
        {"hari8 round once", playScenario<hari8>, {.map = CLOSED_BOX, .x = 250, .y = 50, .frames = 204},
         {.x = 250, .y = 50, .aiA = 0, .image = imgHari3}},
        {"hari rests", playScenario<hari>, {.x = 500, .frames = 2}, {.image = imgHari}},
        {"hari7 hangs", playScenario<hari7>, {.x = 500, .y = 100, .frames = 2}, {.y = 100, .image = imgHari2}},
        // A stage may start it on another leg.
        {"hari8 started upward", playScenario<hari8>,
         {.map = CLOSED_BOX, .x = 400, .y = 200, .setsAi = true, .aiA = 3, .frames = 51}, {.x = 400, .y = 50, .aiA = 0}},
    };
    playRows(rows, player);
}

TEST_F(Gimmicks, Hari2TurnsAtBothEndsOfAOneTileLedge) {
    int minX = 10000, maxX = -10000, turns = 0, lastFacing = 1;
    Scenario s{.map = ONE_TILE_LEDGE, .x = 500, .y = 275, .facing = 1, .frames = 40};
    s.each = [&](int f, ENEMY& e, deer&) {
        if (f < 2) return;
        minX = std::min(minX, e.x);
        maxX = std::max(maxX, e.x);
        turns += e.facing != lastFacing ? 1 : 0;
        lastFacing = e.facing;
        EXPECT_EQ(e.y, 275) << "frame " << f;  // never falls
    };
    playScenario<hari2>(s, player);
    EXPECT_GE(minX, 498);
    EXPECT_LE(maxX, 502);
    EXPECT_GE(turns, 2);
}

TEST_F(Gimmicks, Hari8PassesThroughAPlatformTop) {
    TestStage<hari8, 1, step, 1> stage(2);
    ASSERT_EQ(stage.spawnEnemy(stage.poolA, 500, 0, 1), 0);
    stage.poolA[0].setAi(1, 0);  // downward
    ASSERT_EQ(stage.spawnEnemy(stage.poolB, 520, 150, 1), 0);
    player.x = 100;
    for (int f = 0; f < 40; ++f) stageFrame(stage, player);
    EXPECT_EQ(stage.poolA[0].y, 120);  // 40 x 3, through the step's top at y 150
    EXPECT_EQ(stage.poolA[0].aiA, 1);
}

// ---- Platforms -------------------------------------------------------------------

TEST_F(Gimmicks, AnInvisibleStepStillCarries) {
    TestStage<step, 2> stage(2, PIT);
    ASSERT_EQ(stage.spawnEnemy(stage.poolA, 480, 300, 1), 0);
    stage.poolA[0].setAi(1, 1);  // as the stages that hide their floor steps
    player.x = 490;
    player.y = 300 - player.height;
    for (int f = 0; f < 30; ++f) stageFrame(stage, player);
    EXPECT_EQ(player.y, 300 - player.height);
    EXPECT_EQ(stage.poolA[0].image, imgBlank);
}

TEST_F(Gimmicks, ARiderMovesWithASlidingStepUntilATileStopsHim) {
    // A wall cell at x 600..649, y 250..299: it stops the player (at y 270)
    // but not the step beneath (y 300).
    const std::vector<std::string> map = {
        "....................", "....................", "....................", "....................",
        "....................", "............1.......", "....................", "111111........111111",
    };
    TestStage<step2, 2> stage(2, map);
    ASSERT_EQ(stage.spawnEnemy(stage.poolA, 400, 300, 1), 0);
    step2& plank = stage.poolA[0];
    player.x = 410;
    player.y = 300 - player.height;
    stageFrame(stage, player);
    for (int f = 0; f < 20; ++f) {
        stageFrame(stage, player);
        EXPECT_EQ(player.x - plank.x, 10) << "frame " << f;
        EXPECT_EQ(plank.platformDx, 2);
    }
    for (int f = 0; f < 120; ++f) stageFrame(stage, player);
    EXPECT_EQ(player.x + player.width, 600);  // left behind at the wall
    EXPECT_GT(plank.x, player.x);
}

TEST_F(Gimmicks, CrumblingStepHoldsElevenFramesIsGoneTwentyOneAndIgnoresEnemies) {
    for (bool jumpsOff : {false, true}) {
        SCOPED_TRACE(jumpsOff ? "jumps off at once" : "stays");
        TestStage<step4, 2> stage(2, PIT);
        ASSERT_EQ(stage.spawnEnemy(stage.poolA, 480, 300, 1), 0);
        step4& plank = stage.poolA[0];
        player.x = 490;
        player.y = 300 - player.height;
        player.state = STATE_GROUNDED;
        player.landed = 1;
        std::vector<int> states, floor;
        for (int f = 1; f <= 40; ++f) {
            keys(jumpsOff && f == 2 ? std::vector<int>{KEY_JUMP} : std::vector<int>{});
            stageFrame(stage, player);
            states.push_back(plank.state);
            floor.push_back(plank.isPlatform);
        }
        EXPECT_EQ(std::count(states.begin(), states.begin() + 33, 2), 11);
        EXPECT_EQ(std::count(states.begin(), states.begin() + 33, 3), 21);
        // The floor goes with the first think in state 3 and comes back with
        // the first in state 0: 12 frames of floor, 21 without.
        EXPECT_EQ(std::count(floor.begin(), floor.begin() + 12, 1), 12);
        EXPECT_EQ(std::count(floor.begin() + 12, floor.begin() + 33, 0), 21);
        EXPECT_EQ(floor[33], 1);
        if (!jumpsOff) {
            EXPECT_GT(player.y, 300);  // fell through while it was gone
        }
    }
    // An enemy standing on it does not set it off.
    TestStage<step4, 1, hari, 1> stage(2, PIT);
    ASSERT_EQ(stage.spawnEnemy(stage.poolA, 480, 300, 1), 0);
    ASSERT_EQ(stage.spawnEnemy(stage.poolB, 480, 200, 1), 0);
    player.x = 100;
    for (int f = 0; f < 120; ++f) stageFrame(stage, player);
    EXPECT_EQ(stage.poolA[0].state, 0);
    EXPECT_EQ(stage.poolB[0].y, 300 - 25);
}

TEST_F(Gimmicks, CrumblingStepIsSetOffByAPlayerLandedAnywhereUpToItsEnds) {
    // The plank spans x 480..530 with its top at y 300; the player is 30 px
    // wide. Touching an end counts as standing on it.
    ASSERT_EQ(player.width, 30);
    auto on = [](int playerX, bool landed = true) {
        return Scenario{.map = PIT, .x = 480, .y = 300, .playerX = playerX, .playerY = 300 - 30, .frames = 1,
                        .prepare = [landed](ENEMY&, deer& p) {
                            p.state = landed ? STATE_GROUNDED : STATE_AIRBORNE;
                            p.landed = landed ? 1 : 0;
                        }};
    };
    const std::vector<ScenarioRow> rows = {
        {"in the middle", playScenario<step4>, on(490), {.state = 2}},
        {"right edge on its left end", playScenario<step4>, on(450), {.state = 2}},
        {"right edge 1 px short of its left end", playScenario<step4>, on(449), {.state = 0}},
        {"left edge on its right end", playScenario<step4>, on(530), {.state = 2}},
        {"left edge 1 px past its right end", playScenario<step4>, on(531), {.state = 0}},
        {"feet at its top in a jump", playScenario<step4>, on(490, false), {.state = 0}},
    };
    playRows(rows, player);
}

TEST_F(Gimmicks, Step5KeepsSlidingWhileGone) {
    TestStage<step5, 2> stage(2, PIT);
    ASSERT_EQ(stage.spawnEnemy(stage.poolA, 400, 300, 1), 0);
    step5& plank = stage.poolA[0];
    player.x = 405;
    player.y = 300 - player.height;
    int goneFrom = -1, backAt = -1;
    for (int f = 1; f <= 40; ++f) {
        stageFrame(stage, player);
        if (plank.state == 3 && goneFrom < 0) goneFrom = plank.x;
        if (goneFrom >= 0 && plank.state == 0 && backAt < 0) backAt = plank.x;
    }
    ASSERT_GE(goneFrom, 0);
    EXPECT_EQ(backAt - goneFrom, 21 * 3);  // 21 frames gone, 3 px each
}

TEST_F(Gimmicks, StepnochiCarriesAStillPlayerByItsOwnTwoPixels) {
    TestStage<stepnochi, 2> stage(2);
    ASSERT_EQ(stage.spawnEnemy(stage.poolA, 400, 300, 1), 0);
    stepnochi& walker = stage.poolA[0];
    player.maxHp = player.hp = 100000;
    stageFrame(stage, player);  // it lands
    player.x = 430;             // right of its centre, on its head
    player.y = 300 - player.height;
    player.state = STATE_GROUNDED;
    player.landed = 1;
    int offset = player.x - walker.x;
    for (int f = 0; f < 30; ++f) {
        stageFrame(stage, player);
        EXPECT_EQ(player.x - walker.x, offset) << "frame " << f;
    }
    EXPECT_EQ(walker.facing, 1);
    EXPECT_EQ(walker.x, 460);
    EXPECT_EQ(player.hp, 100000);  // resting on it is no touch
}

// ---- Pictures ------------------------------------------------------------------------

namespace {

// A 50 x 50 transparent picture with a 10 x 10 block of colour whose centre
// lies 20 px right of the picture's centre.
int pointer(int r, int g, int b) {
    int image = gfxMakeImage(50, 50);
    gfxSetDrawTarget(image);
    gfxDrawBox(40, 20, 50, 30, gfxGetColor(r, g, b), 1);
    gfxSetDrawTarget(GFX_SCREEN_BACK);
    return image;
}

}  // namespace

TEST_F(Gimmicks, MarkerDrawsFrameZeroAndFiveFadingCopiesTurningTheOtherWay) {
    int saved[2] = {imgGoal[0], imgGoal[1]};
    imgGoal[0] = pointer(255, 0, 0);
    imgGoal[1] = pointer(0, 255, 0);
    goalkun marker;
    marker.x = 200;
    marker.y = 200;
    marker.stateTimer = 60;
    gfxClear();
    marker.draw();
    // Frame 0 at 60 x pi / 120: a quarter turn, pointing down.
    EXPECT_GT(red(headless::backPixel(225, 245)), 150);
    // Copy i at (60 + 3i - 12) x -pi / 60: copy 4 at -pi, pointing left,
    // alpha 190; copy 0 at -0.8 pi, alpha 70, each trailing the next by
    // 9 degrees, so the fan fades toward copy 0.
    uint32_t strong = headless::backPixel(205, 225);
    double a0 = -48 * 3.1415926535 / 60;
    uint32_t faint = headless::backPixel(225 + static_cast<int>(20 * std::cos(a0)), 225 + static_cast<int>(20 * std::sin(a0)));
    EXPECT_GT(green(strong), 170);
    EXPECT_GT(green(faint), 0);
    EXPECT_LT(green(faint), green(strong));
    EXPECT_EQ(red(strong), 0);
    EXPECT_EQ(headless::backPixel(245, 225), 0u);  // nothing points right
    imgGoal[0] = saved[0];
    imgGoal[1] = saved[1];
}

TEST_F(Gimmicks, SpikeSpawnedFacingLeftIsMirroredAndThePlankSpinsWhileGone) {
    int savedHari = imgHari;
    imgHari = markerImage(50, 25, 0, 0, 255, 255, 255);  // a dot at the picture's left end
    {
        TestStage<hari, 2> stage(2);
        ASSERT_EQ(stage.spawnEnemy(stage.poolA, 100, 100, 0), 0);
        ASSERT_EQ(stage.spawnEnemy(stage.poolA, 300, 100, 1), 1);
        gfxClear();
        stage.poolA[0].draw();
        stage.poolA[1].draw();
        EXPECT_EQ(headless::backPixel(149, 100), 0xFFFFFFu);  // mirrored: at the right end
        EXPECT_EQ(headless::backPixel(100, 100), 0u);
        EXPECT_EQ(headless::backPixel(300, 100), 0xFFFFFFu);  // as loaded
    }
    imgHari = savedHari;

    int savedStep = imgStep[1];
    imgStep[1] = gfxMakeImage(50, 6);
    gfxSetDrawTarget(imgStep[1]);
    gfxDrawBox(0, 0, 50, 6, gfxGetColor(255, 255, 255), 1);
    gfxSetDrawTarget(GFX_SCREEN_BACK);
    step4 plank;
    plank.x = 200;
    plank.y = 200;
    plank.image = imgStep[1];
    gfxClear();
    plank.draw();  // lying flat
    EXPECT_NE(headless::backPixel(205, 203), 0u);
    EXPECT_EQ(headless::backPixel(225, 183), 0u);
    plank.state = 3;
    plank.stateTimer = 5;  // a quarter turn: standing upright
    gfxClear();
    plank.draw();
    EXPECT_EQ(headless::backPixel(205, 203), 0u);
    EXPECT_NE(headless::backPixel(225, 183), 0u);
    imgStep[1] = savedStep;
}
