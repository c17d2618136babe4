// The walkers, the bombs and the large nochi, played in the test stage rig.
#include <gtest/gtest.h>

#include "enemies/frames.h"
#include "enemies/large_nochi.h"
#include "enemies/walkers.h"
#include "enemies/tests/enemy_scenarios.h"

static_assert(sizeof(bnochi) == sizeof(ENEMY) && sizeof(nochi1) == sizeof(ENEMY) &&
              sizeof(nochi2) == sizeof(ENEMY) && sizeof(rnochi) == sizeof(ENEMY) &&
              sizeof(kibaku) == sizeof(ENEMY) && sizeof(kibaku2) == sizeof(ENEMY) &&
              sizeof(nochi00) == sizeof(ENEMY) && sizeof(nochi3) == sizeof(ENEMY) &&
              sizeof(rnochi2) == sizeof(ENEMY));

namespace {

// A ledge (top at y 300, x 0..399) above a floor (top at y 450).
const std::vector<std::string> LEDGE = {
    "....................", "....................", "....................", "....................",
    "....................", "....................", "11111111............", "....................",
    "....................", "11111111111111111111",
};

// The rig's floor with a one-cell pocket between two walls at x 500..549.
const std::vector<std::string> POCKET = {
    "....................", "....................", "....................", "....................",
    "....................", "....................", ".........1.1........", "11111111111111111111",
};

class Walkers : public StageRigTest {};

}  // namespace

TEST_F(Walkers, PaceTurnAndFall) {
    const std::vector<ScenarioRow> rows = {
        // Exclusive form with the ledge test: 19 steps of 5 to x 395, the
        // 20th leaves nothing below and is taken back; then it walks left.
        {"bnochi turns at a ledge", playScenario<bnochi>, {.map = LEDGE, .x = 300, .y = 250, .facing = 1, .frames = 22},
         {.x = 390, .y = 250, .state = STATE_GROUNDED, .facing = 0, .alive = 1}},
        {"nochi2 turns at a ledge", playScenario<nochi2>, {.map = LEDGE, .x = 300, .y = 250, .facing = 1, .frames = 40},
         {.y = 250, .facing = 0}},
        // No ledge test: off the edge at x 402, down to the floor, on to the right.
        {"nochi1 walks off, lands and walks on", playScenario<nochi1>,
         {.map = LEDGE, .x = 300, .y = 250, .facing = 1, .frames = 80},
         {.y = 400, .state = STATE_GROUNDED, .facing = 1, .alive = 1}},
        {"rnochi has no ledge test", playScenario<rnochi>, {.map = LEDGE, .x = 300, .y = 250, .facing = 1, .frames = 80},
         {.y = 400, .state = STATE_GROUNDED, .facing = 1}},
        // Pressed between two walls the sequential form turns twice a frame
        // and never moves.
        {"nochi1 in a pocket", playScenario<nochi1>, {.map = POCKET, .x = 500, .facing = 1, .frames = 15},
         {.x = 500, .facing = 1}},
        // The exclusive form turns once a frame: facing alternates.
        {"nochi2 in a pocket", playScenario<nochi2>, {.map = POCKET, .x = 500, .facing = 1, .frames = 15},
         {.x = 500, .facing = 1}},
        {"nochi2 in a pocket, one frame more", playScenario<nochi2>,
         {.map = POCKET, .x = 500, .facing = 1, .frames = 16}, {.x = 500, .facing = 0}},
    };
    playRows(rows, player);
}

TEST_F(Walkers, DyingWalkersNeitherHurtNorLastPastThirtyFrames) {
    auto killed = [](ENEMY& e, deer&) { e.hp = 0; };
    // The walker stands on the player: alive it hurts by touch, dying it does not.
    const std::vector<ScenarioRow> rows = {
        {"alive nochi2 on the player", playScenario<nochi2>, {.x = 100, .frames = 1},
         {.alive = 1, .playerHp = deer::NEW_GAME_HP - 20}},
        {"dying nochi2, 30 frames", playScenario<nochi2>, {.x = 100, .frames = 30, .prepare = killed},
         {.state = STATE_DYING, .alive = 1, .playerHp = deer::NEW_GAME_HP, .sounds = {{sndNochi00, 1}}}},
        {"dying nochi2, 31 frames", playScenario<nochi2>, {.x = 100, .frames = 31, .prepare = killed},
         {.alive = 0, .playerHp = deer::NEW_GAME_HP}},
        {"dying bnochi", playScenario<bnochi>, {.x = 100, .frames = 31, .prepare = killed},
         {.alive = 0, .playerHp = deer::NEW_GAME_HP}},
        // The death strip, frames 2, 3, 4 by t / 5, then frame 4 on even t and
        // blank on odd t (frame k of the run plays t = k - 1).
        {"nochi2 death strip at t = 4", playScenario<nochi2>, {.frames = 5, .prepare = killed},
         {.image = sheetFrame(imgNochi01, 2)}},
        {"nochi2 death strip at t = 5", playScenario<nochi2>, {.frames = 6, .prepare = killed},
         {.image = sheetFrame(imgNochi01, 3)}},
        {"nochi2 death strip at t = 9", playScenario<nochi2>, {.frames = 10, .prepare = killed},
         {.image = sheetFrame(imgNochi01, 3)}},
        {"nochi2 death strip at t = 14", playScenario<nochi2>, {.frames = 15, .prepare = killed},
         {.image = sheetFrame(imgNochi01, 4)}},
        {"nochi2 blink at t = 15", playScenario<nochi2>, {.frames = 16, .prepare = killed}, {.image = imgBlank}},
        {"nochi2 blink at t = 28", playScenario<nochi2>, {.frames = 29, .prepare = killed},
         {.image = sheetFrame(imgNochi01, 4)}},
        {"nochi2 blink at t = 29", playScenario<nochi2>, {.frames = 30, .prepare = killed},
         {.alive = 1, .image = imgBlank}},
        {"rnochi death strip at t = 10", playScenario<rnochi>, {.frames = 11, .prepare = killed},
         {.image = sheetFrame(imgNochi02, 4)}},
        // The bomb counts first: t = frame of the run; the fuse flashes frames
        // 1 and 2 every 3 until 60, then it is blank.
        {"kibaku fuse at t = 5", playScenario<kibaku>, {.frames = 5, .prepare = killed},
         {.image = sheetFrame(imgKibaku, 2)}},
        {"kibaku fuse at t = 6", playScenario<kibaku>, {.frames = 6, .prepare = killed},
         {.image = sheetFrame(imgKibaku, 1)}},
        {"kibaku fuse at t = 59", playScenario<kibaku>, {.frames = 59, .prepare = killed},
         {.image = sheetFrame(imgKibaku, 2)}},
        {"kibaku blank at t = 60", playScenario<kibaku>, {.frames = 60, .prepare = killed}, {.image = imgBlank}},
    };
    playRows(rows, player);
}

// The walk cycle: two frames of 10 by animCounter, which restarts at 20.
TEST_F(Walkers, WalkCycleShowsFrameZeroThenOneForTenFramesEach) {
    auto walking = [](int a) {
        return [a](ENEMY& e, deer&) {
            e.state = STATE_GROUNDED;
            e.animCounter = a;
        };
    };
    const std::vector<ScenarioRow> rows = {
        {"nochi2 at a = 9", playScenario<nochi2>, {.frames = 1, .prepare = walking(9)},
         {.image = sheetFrame(imgNochi01, 0)}},
        {"nochi2 at a = 10", playScenario<nochi2>, {.frames = 1, .prepare = walking(10)},
         {.image = sheetFrame(imgNochi01, 1)}},
        {"nochi2 at a = 19", playScenario<nochi2>, {.frames = 1, .prepare = walking(19)},
         {.image = sheetFrame(imgNochi01, 1)}},
        {"nochi2 at a = 19, then 0", playScenario<nochi2>, {.frames = 2, .prepare = walking(19)},
         {.image = sheetFrame(imgNochi01, 0)}},
        {"bnochi at a = 10", playScenario<bnochi>, {.frames = 1, .prepare = walking(10)},
         {.image = sheetFrame(imgNochi08, 1)}},
        {"kibaku at a = 10", playScenario<kibaku>, {.frames = 1, .prepare = walking(10)},
         {.image = sheetFrame(imgKibaku, 1)}},
        {"nochi2 in the air", playScenario<nochi2>, {.y = 100, .frames = 1}, {.image = sheetFrame(imgNochi01, 0)}},
    };
    playRows(rows, player);
}

TEST_F(Walkers, ADyingWalkerIsNotHitByThePlayersShots) {
    ClassStage<nochi1> stage(2);
    ASSERT_EQ(stage.spawnEnemy(stage.poolA, 500, 300, 0), 0);
    nochi1& e = stage.poolA[0];
    e.hp = 0;
    stageFrame(stage, player);  // enters the dying state
    int kills = stage.killCount;
    probeShot(player, 0, 480, 280, 100, 100, 50);
    for (int f = 0; f < 5; ++f) stageFrame(stage, player);
    EXPECT_EQ(stage.killCount, kills);
    EXPECT_EQ(e.hp, 0);
    EXPECT_EQ(e.blinkTimer, 0);  // never hit: no blink given
}

// ---- Bombs ---------------------------------------------------------------------------

TEST_F(Walkers, AKilledKibakuBlastsSixtyFramesLaterAndTheBlastChains) {
    ClassStage<kibaku> stage(2);
    ASSERT_EQ(stage.spawnEnemy(stage.poolA, 500, 300, 0), 0);
    ASSERT_EQ(stage.spawnEnemy(stage.poolA, 620, 300, 1), 1);
    kibaku& first = stage.poolA[0];
    kibaku& second = stage.poolA[1];
    player.x = 560;  // between them, in the blast's reach (x 375..675)
    player.maxHp = player.hp = 100000;
    stageFrame(stage, player);  // both land
    first.hp = 0;
    second.stunTimer = 1000;  // holds it in the blast's reach
    auto blastOf = [](const ENEMY& e) {
        for (const Shot& s : e.shots) {
            if (s.kind == 36) return &s;
        }
        return static_cast<const Shot*>(nullptr);
    };
    int bodyX = 0;
    for (int f = 1; f <= 59; ++f) {
        stageFrame(stage, player);
        if (f == 1) {
            EXPECT_EQ(first.state, STATE_DYING);
            EXPECT_EQ(first.shots[0].kind, SHOT_KIND_FREE);  // the body box is gone
            bodyX = first.x;
        }
        ASSERT_EQ(blastOf(first), nullptr) << "frame " << f;
    }
    int hpBefore = player.hp;
    stageFrame(stage, player);  // frame 60 of the dying
    const Shot* blast = blastOf(first);
    ASSERT_NE(blast, nullptr);
    EXPECT_EQ(blast->x, bodyX + 25 - 150);
    EXPECT_EQ(blast->getHurtsEnemies(), 1);
    EXPECT_EQ(blast->damage, 120);
    EXPECT_LT(player.hp, hpBefore);
    EXPECT_LE(second.hp, 0);  // caught in the blast
    EXPECT_EQ(first.alive, 1);
    for (int f = 61; f <= 119; ++f) stageFrame(stage, player);
    EXPECT_EQ(first.alive, 1);
    stageFrame(stage, player);  // frame 120
    EXPECT_EQ(first.alive, 0);
    // The second bomb went off 60 frames after its own death.
    EXPECT_EQ(second.state, STATE_DYING);
    EXPECT_NE(blastOf(second), nullptr);
}

TEST_F(Walkers, Kibaku2BlastsOnItsThirdLandingOrAtOnceWhenKilled) {
    {
        ClassStage<kibaku2> stage(2);
        ASSERT_EQ(stage.spawnEnemy(stage.poolA, 500, 100, 1), 0);
        kibaku2& e = stage.poolA[0];
        player.x = 100;
        int landings = 0;
        int blastFrame = -1;
        int landingFrame = -1;
        for (int f = 1; f <= 200 && blastFrame < 0; ++f) {
            int wasLanded = e.landed;
            stageFrame(stage, player);
            if (e.landed == 1 && wasLanded == 0 && e.state != STATE_DYING) {
                landings += 1;
                landingFrame = f;
            }
            for (const Shot& s : e.shots) {
                if (s.kind == 36) blastFrame = f;
            }
        }
        EXPECT_EQ(landings, 3);
        // The think after the landing sees it and sets hp 0; the opening of
        // the frame after that starts the blast.
        EXPECT_EQ(blastFrame, landingFrame + 2);
        EXPECT_EQ(e.state, STATE_DYING);
    }
    {
        ClassStage<kibaku2> stage(2);
        ASSERT_EQ(stage.spawnEnemy(stage.poolA, 500, 100, 1), 0);
        kibaku2& e = stage.poolA[0];
        stageFrame(stage, player);
        ASSERT_EQ(e.state, STATE_AIRBORNE);
        e.hp = 0;  // killed in the air
        stageFrame(stage, player);
        int blasts = 0;
        for (const Shot& s : e.shots) blasts += s.kind == 36 ? 1 : 0;
        EXPECT_EQ(blasts, 1);
        EXPECT_EQ(e.shots[0].getHurtsEnemies(), 1);
        for (int f = 0; f < 59; ++f) stageFrame(stage, player);
        EXPECT_EQ(e.alive, 0);  // removed 60 frames after the blast
    }
}

// ---- The large nochi ---------------------------------------------------------------------

TEST_F(Walkers, Nochi00AnswersAFrameOfHitsWithOneRingOnlyWhileWalking) {
    ClassStage<nochi00> stage(2);
    ASSERT_EQ(stage.spawnEnemy(stage.poolA, 500, 300, 1), 0);
    nochi00& e = stage.poolA[0];
    stageFrame(stage, player);  // lands
    auto live3 = [&e] {
        int n = 0;
        for (const Shot& s : e.shots) n += s.kind == 3 ? 1 : 0;
        return n;
    };
    // Two probe shots overlap it: only one hits per frame, but even several
    // hits make one ring.
    probeShot(player, 0, 400, 250, 300, 150, 1);
    probeShot(player, 1, 400, 250, 300, 150, 1);
    stageFrame(stage, player);  // hit (while walking): aiB set
    EXPECT_EQ(live3(), 0);
    player.shots[0].reset();
    player.shots[1].reset();
    stageFrame(stage, player);  // the ring
    EXPECT_EQ(live3(), 5);
    stageFrame(stage, player);
    EXPECT_EQ(live3(), 5);  // no second ring without a new hit

    // Standing up (state 2), or running: hits bring no ring.
    e.state = 2;
    e.stateTimer = 0;
    int before = live3();
    probeShot(player, 0, 400, 150, 300, 250, 1);
    stageFrame(stage, player);
    stageFrame(stage, player);
    EXPECT_EQ(live3(), before);
    player.shots[0].reset();
    for (Shot& s : e.shots) {
        if (s.kind == 3) s.reset();
    }
    e.state = STATE_GROUNDED;
    e.aiA = 1;
    probeShot(player, 0, 0, 0, 1000, 400, 10, ATTR_SLASH);
    for (int f = 0; f < 5; ++f) stageFrame(stage, player);
    EXPECT_EQ(live3(), 0);
    EXPECT_EQ(e.hp, 1000 - 5 * 15);  // hit on every frame all the same (slash is its weak point)
}

TEST_F(Walkers, Nochi00StandsUpByItsHpBands) {
    // Spawned facing right, far from the player: 1 frame to land, 121
    // walking, 50 standing up.
    auto band = [](int hp) { return [hp](ENEMY& e, deer&) { e.hp = hp; }; };
    auto tall = [](int f, ENEMY& e, deer&) {
        if (f == 140) {
            EXPECT_EQ(e.height, 150);
            EXPECT_EQ(e.shots[0].height, 150);
        }
    };
    // Below three quarters it jumps as it rises: 5 frames into the stand-up
    // it is off the floor.
    auto rises = [](bool jumps) {
        return [jumps](int f, ENEMY& e, deer&) {
            if (f != 1 + 121 + 5) return;
            if (jumps) {
                EXPECT_LT(e.y, RIG_FLOOR_Y - 150) << "jumped as it rose";
            } else {
                EXPECT_EQ(e.y, RIG_FLOOR_Y - 150) << "rose standing on the floor";
            }
        };
    };
    const int frames = 1 + 121 + 50;
    const std::vector<ScenarioRow> rows = {
        {"1000 hp", playScenario<nochi00>, {.x = 400, .facing = 1, .frames = frames, .prepare = band(1000), .each = tall},
         {.fired = {{10, 1}, {3, 0}}}},
        {"750 hp", playScenario<nochi00>,
         {.x = 400, .facing = 1, .frames = frames, .prepare = band(750), .each = rises(false)},
         {.fired = {{10, 1}, {3, 0}}}},
        {"749 hp", playScenario<nochi00>,
         {.x = 400, .facing = 1, .frames = frames, .prepare = band(749), .each = rises(true)},
         {.fired = {{10, 2}, {3, 0}}}},
        {"500 hp", playScenario<nochi00>, {.x = 400, .facing = 1, .frames = frames, .prepare = band(500)},
         {.fired = {{10, 2}, {3, 0}}}},
        {"499 hp", playScenario<nochi00>, {.x = 400, .facing = 1, .frames = frames, .prepare = band(499)},
         {.fired = {{10, 2}, {3, 10}}}},
        {"250 hp: walks on", playScenario<nochi00>, {.x = 400, .facing = 1, .frames = frames, .prepare = band(250)},
         {.aiA = 0, .fired = {{10, 2}, {3, 10}}}},
        // Below 250 it runs from t 40 of the stand-up on, 150 high, for good.
        {"249 hp", playScenario<nochi00>, {.x = 400, .facing = 1, .frames = frames + 200, .prepare = band(249)},
         {.state = STATE_GROUNDED, .aiA = 1, .fired = {{10, 2}, {3, 10}}}},
    };
    playRows(rows, player);

    // Standing, the body grows upward: its bottom stays on the floor.
    ClassStage<nochi00> stage(2);
    ASSERT_EQ(stage.spawnEnemy(stage.poolA, 400, 300, 1), 0);
    nochi00& e = stage.poolA[0];
    for (int f = 0; f < 1 + 121 + 5; ++f) stageFrame(stage, player);
    EXPECT_EQ(e.state, 2);
    EXPECT_EQ(e.y, RIG_FLOOR_Y - 150);
    for (int f = 0; f < 45; ++f) stageFrame(stage, player);
    EXPECT_EQ(e.height, 50);
    EXPECT_EQ(e.y + e.height, RIG_FLOOR_Y);
}

TEST_F(Walkers, BigHoppers) {
    const std::vector<ScenarioRow> rows = {
        // vy is 0 on the first frame: a ring at once.
        {"nochi3 spawned on the ground", playScenario<nochi3>, {.x = 500, .frames = 1}, {.fired = {{3, 5}}}},
        {"rnochi2 never fires", playScenario<rnochi2>, {.x = 500, .frames = 200}, {.fired = {{3, 0}}}},
    };
    playRows(rows, player);

    // On the ground, facing left, each frame's draw of sysRand(100): below 60
    // a step, then a stand, and from 95 (nochi3) or 92 (rnochi2) a jump.
    auto standingWithDraw = [](int draw) {
        return [draw](ENEMY& e, deer&) {
            e.state = STATE_GROUNDED;
            headless::scriptRand({draw});
        };
    };
    const int top = RIG_FLOOR_Y - 200;
    const std::vector<ScenarioRow> draws = {
        {"nochi3, 59: a step", playScenario<nochi3>, {.x = 500, .prepare = standingWithDraw(59)}, {.x = 498, .y = top}},
        {"nochi3, 60: stands", playScenario<nochi3>, {.x = 500, .prepare = standingWithDraw(60)}, {.x = 500, .y = top}},
        {"nochi3, 94: stands", playScenario<nochi3>, {.x = 500, .prepare = standingWithDraw(94)}, {.x = 500, .y = top}},
        {"nochi3, 95: jumps", playScenario<nochi3>, {.x = 500, .prepare = standingWithDraw(95)}, {.x = 500, .y = top - 24}},
        {"rnochi2, 59: a step", playScenario<rnochi2>, {.x = 500, .prepare = standingWithDraw(59)}, {.x = 499, .y = top}},
        {"rnochi2, 60: stands", playScenario<rnochi2>, {.x = 500, .prepare = standingWithDraw(60)}, {.x = 500, .y = top}},
        {"rnochi2, 91: stands", playScenario<rnochi2>, {.x = 500, .prepare = standingWithDraw(91)}, {.x = 500, .y = top}},
        {"rnochi2, 92: jumps", playScenario<rnochi2>, {.x = 500, .prepare = standingWithDraw(92)}, {.x = 500, .y = top - 16}},
    };
    playRows(draws, player);
}
