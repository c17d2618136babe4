// The boss rig: one boss of any class in a walled arena of the stage rig,
// fought frame by frame as the main loop runs a stage - the stage's update
// (the boss thinks, its shots move, the hits are applied), the player's
// step, and the frame drawn (never skipped: bosses may draw random numbers
// while drawing). The random source can be scripted (headless::scriptRand);
// every draw is logged, and an answer the draw cannot give fails the test.
//
//   class Sensei : public BossRig<sensei> {};
//   TEST_F(Sensei, Rings) {
//       place();                          // as the room places him: (200, 150), facing right
//       headless::scriptRand({0});        // the chooser takes state 1
//       step();
//       stepUntil([&] { return boss().stateTimer == 100; });
//       EXPECT_EQ(made.size(), 5u);       // the shots made in the last frame, as made
//       hit(500);                         // a player shot over the boss for one frame
//   }
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "stage/hud.h"
#include "stage/tests/stage_rig.h"

// 16 x 12 cells (800 x 600 px) walled all round: the inside runs from 50 to
// 749 across and from 50 to 549 down.
inline const std::vector<std::string> ARENA = {
    "1111111111111111",
    "1..............1",
    "1..............1",
    "1..............1",
    "1..............1",
    "1..............1",
    "1..............1",
    "1..............1",
    "1..............1",
    "1..............1",
    "1..............1",
    "1111111111111111",
};
constexpr int ARENA_FLOOR_Y = 550;

template <class Boss>
class BossRig : public StageRigTest {
protected:
    using Arena = TestStage<Boss, 1, ProbeEnemy, 1>;
    struct CutInRun {
        int style;
        int index;
    };

    void SetUp() override {
        StageRigTest::SetUp();
        headless::startRandLog();
        UNIT::cutInWatch = [this](const UNIT&, int style, int index) { cutIns.push_back({style, index}); };
        UNIT::spawnWatch = [this](const UNIT& owner, const UNIT::SpawnCall& call) {
            if (arena && &owner == &boss()) {
                made.push_back(call);
                allMade.push_back(call);
            }
        };
    }
    void TearDown() override {
        UNIT::cutInWatch = nullptr;
        UNIT::spawnWatch = nullptr;
        for (const std::string& fault : headless::randFaults()) ADD_FAILURE() << fault;
        arena.reset();
        StageRigTest::TearDown();
    }

    // The arena with the boss placed by STAGE::spawnEnemy, and the player
    // standing on its floor at playerX.
    void place(int x = 200, int y = 150, int facing = 1, const std::vector<std::string>& rows = ARENA,
               int floorY = ARENA_FLOOR_Y) {
        // The old arena gives currentStage back before the new one takes it:
        // otherwise the new one would hand back a deleted stage at the end.
        arena.reset();
        arena = std::make_unique<Arena>(1, rows);
        ASSERT_EQ(arena->spawnEnemy(arena->poolA, x, y, facing), 0);
        allMade.clear();
        player.x = playerX;
        player.y = floorY - player.height;
        player.vy = 0;
        player.state = STATE_GROUNDED;
        player.landed = 1;
    }

    // One frame: the stage's update, the player's step, the frame drawn.
    // `made` then holds the shots the boss made in it.
    void step() {
        made.clear();
        if (playerUnhittable) player.blinkTimer = 1000;
        arena->update(player);
        player.frameStep();
        gfxClear();
        arena->draw(player, hud);
        gfxFlip();
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) step();
    }
    // Steps until the condition holds (tested before each step); false when
    // it still did not after `limit` steps.
    bool stepUntil(const std::function<bool()>& done, int limit = 5000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            step();
        }
        return done();
    }
    // Steps to the frame on which the boss's move reaches timer t in `state`.
    bool stepToTimer(int state, int t, int limit = 5000) {
        return stepUntil([&] { return boss().state == state && boss().stateTimer == t; }, limit);
    }

    // A player shot over the boss's box for one frame, so the stage's own hit
    // path applies it: the rate, onDamaged, hp, blink and stun, the kill count.
    void hit(int damage, int attribute = ATTR_SLASH, int blinkFrames = 10, int stunFrames = 0) {
        Shot* s = nullptr;
        for (int i = 0; i < player.shotCount && s == nullptr; ++i)
            if (player.shots[static_cast<size_t>(i)].kind == SHOT_KIND_FREE) s = &player.shots[static_cast<size_t>(i)];
        ASSERT_NE(s, nullptr) << "no free player shot";
        s->reset();
        s->kind = SHOT_KIND_BODY;  // no behaviour of its own
        s->x = boss().x - 20;
        s->y = boss().y - 20;
        s->width = boss().width + 40;
        s->height = boss().height + 40;
        s->damage = damage;
        s->attribute = attribute;
        s->hitActive = 1.0;
        s->blinkFrames = blinkFrames;
        s->stunFrames = stunFrames;
        step();
        s->reset();
    }

    // Hits of `damage` (no blink frames of their own) every tenth frame from
    // now on until the boss is gone: a success when it died within `rounds`
    // hits, counted as one kill.
    testing::AssertionResult foughtToTheEnd(int damage, int rounds) {
        for (int round = 0; round < rounds && boss().alive == 1; ++round) {
            hit(damage, ATTR_SLASH, 0);
            steps(9);
        }
        if (boss().alive != 0) return testing::AssertionFailure() << "still alive after " << rounds << " hits";
        if (kills() != 1) return testing::AssertionFailure() << "counted as " << kills() << " kills";
        return testing::AssertionSuccess();
    }

    // ---- Read-back ----
    Boss& boss() { return arena->poolA[0]; }
    int kills() const { return arena->killCount; }
    // Live shots of the boss by kind.
    int liveShots(int kind) {
        int n = 0;
        for (const Shot& s : boss().shots) n += s.kind == kind ? 1 : 0;
        return n;
    }
    // Draws of sysRand(n) logged since `from` (an index into the log).
    static int draws(int n, size_t from = 0) {
        int count = 0;
        const auto& log = headless::randLog();
        for (size_t i = from; i < log.size(); ++i) count += log[i].n == n ? 1 : 0;
        return count;
    }

    std::unique_ptr<Arena> arena;
    int playerX = 400;
    bool playerUnhittable = true;
    std::vector<UNIT::SpawnCall> made;     // the boss's spawns in the last step
    std::vector<UNIT::SpawnCall> allMade;  // and since it was placed
    std::vector<CutInRun> cutIns;        // every cut-in run, in order
};
