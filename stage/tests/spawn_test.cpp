// Enemy slots: spawnEnemy over pools of any class and length, the build's
// list helper, and the floor test of platforms.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <span>

#include "stage/tests/stage_rig.h"

namespace {

using Slots = StageRigTest;
using Rig = TestStage<ProbeEnemy, 3, ProbeEnemy, 3>;

// spawnEnemy returns the index within the given pool, or -1. The element goes into the first free
// list entry: one that is null or holds an element that is not alive. The element chosen is an
// idle one that no other free entry lists.
TEST_F(Slots, SpawnEnemyPicksAFreeEntryAndAnIdleElement) {
    struct Case {
        const char* name;
        std::function<void(Rig&)> setUp;  // the list starts at poolA[0..2], all idle
        bool fromB;                       // spawn from poolB instead of poolA
        int result;
        int entry;  // the entry that must now point at the spawned element
    };
    // Trace of the fourth case: the entries hold poolB[0], poolA[0] and poolA[2], all idle. Entry
    // 0 is the first free one, but poolA[0] is listed in entry 1, so poolA[1] is taken into entry
    // 0.
    const Case cases[] = {
        {"first spawn", [](Rig&) {}, false, 0, 0},
        {"a dead entry reused from another pool",
         [](Rig& s) { s.poolA[0].alive = 1; s.poolA[2].alive = 1; },
         true, 0, 1},
        {"a dead element re-spawned into its own entry",
         [](Rig& s) { s.poolA[0].alive = 1; s.poolA[2].alive = 1; },
         false, 1, 1},
        {"an idle element listed in another free entry is left to it",
         [](Rig& s) { s.enemies[0] = &s.poolB[0]; s.enemies[1] = &s.poolA[0]; },
         false, 1, 0},
        {"all entries alive",
         [](Rig& s) { for (ProbeEnemy& e : s.poolA) e.alive = 1; },
         true, -1, -1},
        {"null entries count as free",
         [](Rig& s) { s.enemies[0] = s.enemies[1] = nullptr; s.poolA[2].alive = 1; },
         false, 0, 0},
        {"a free entry but every element of the pool alive",
         [](Rig& s) {
             s.enemies[0] = &s.poolB[0];
             s.enemies[1] = &s.poolA[0];
             s.enemies[2] = &s.poolA[1];
             for (ProbeEnemy& e : s.poolA) e.alive = 1;
         },
         false, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig stage;
        c.setUp(stage);
        const int spawnedBefore = stage.spawnCount;
        const int result = c.fromB ? stage.spawnEnemy(stage.poolB, 120, 80, 0)
                                   : stage.spawnEnemy(stage.poolA, 120, 80, 0);
        EXPECT_EQ(result, c.result);
        // spawnCount grows only when a spawn succeeds.
        EXPECT_EQ(stage.spawnCount, spawnedBefore + (c.result >= 0 ? 1 : 0));
        if (c.result < 0) continue;
        ProbeEnemy& spawned = c.fromB ? stage.poolB[c.result] : stage.poolA[c.result];
        EXPECT_EQ(stage.enemies[c.entry], &spawned);
        EXPECT_EQ(spawned.alive, 1);
        // The spawned element must appear in exactly one entry of the list.
        for (int k = 0; k < stage.unitCount; ++k) {
            if (k != c.entry) {
                EXPECT_NE(stage.enemies[k], &spawned) << "listed twice at " << k;
            }
        }
    }
}

// Spawning resets every field first, then applies position and facing. A facing of 1 survives the
// reset's 0, and the hp returns to the configured 40.
TEST_F(Slots, SpawnResetsBeforeThePositionAndFacing) {
    Rig stage;
    ProbeEnemy& e = stage.poolA[0];
    e.configure({.hp = 40, .power = 7, .shots = 2});
    e.x = 999; e.y = 999; e.hp = 0; e.aiA = 5; e.blinkTimer = 9; e.state = STATE_DYING; e.stateTimer = 30;
    e.spawnShot(1, 0, 0, 0, 3);
    e.setLife(40, 25);  // a strengthened enemy from an earlier spawn

    ASSERT_EQ(stage.spawnEnemy(stage.poolA, 300, 200, 1), 0);
    EXPECT_EQ(e.x, 300);
    EXPECT_EQ(e.y, 200);
    EXPECT_EQ(e.facing, 1);  // reset sets 0; the argument wins
    EXPECT_EQ(e.hp, 40);
    EXPECT_EQ(e.aiA, 0);
    EXPECT_EQ(e.blinkTimer, 0);
    EXPECT_EQ(e.state, STATE_AIRBORNE);
    EXPECT_EQ(e.shots[1].kind, 0);
    // The damage is 25 because the setLife call above sets it, not the configured power of 7.
    EXPECT_EQ(e.shots[0].damage, 25);  // the box is rebuilt from the current power
    EXPECT_EQ(e.shots[0].x, 0.0);      // built at reset's (0, 0); it moves on the first update
}

// The pool is shorter than the list of three. Once its one element is alive, the spawn fails even
// though two list entries are free. Plain arrays, std::array, std::span and EnemyPool are all
// accepted.
TEST_F(Slots, PoolsShorterThanTheListAreNeverReadPastTheirEnd) {
    TestStage<ProbeEnemy, 3> stage;
    ProbeEnemy goalPool[1];
    EXPECT_EQ(stage.spawnEnemy(goalPool, 10, 20, 1), 0);
    EXPECT_EQ(stage.enemies[0], &goalPool[0]);
    EXPECT_EQ(stage.spawnEnemy(goalPool, 10, 20, 1), -1);  // its one element is alive
    EXPECT_EQ(stage.spawnCount, 1);

    std::array<ProbeEnemy, 2> pair;
    EXPECT_EQ(stage.spawnEnemy(pair, 0, 0, 1), 0);
    EXPECT_EQ(stage.spawnEnemy(std::span<ProbeEnemy>(pair), 0, 0, 1), 1);
    // The list holds goalPool[0], pair[0] and pair[1], all alive.
    EXPECT_EQ(stage.spawnEnemy(EnemyPool(pair), 0, 0, 1), -1);  // the list is full now
}

TEST_F(Slots, AStageWithoutEnemySlotsSpawnsNothing) {
    // A stage built with zero units has an empty list, so every spawn returns -1 and counts
    // nothing.
    TestStage<> stage(0);
    EXPECT_EQ(stage.spawnEnemy(stage.poolA, 0, 0, 1), -1);
    EXPECT_EQ(stage.spawnCount, 0);
    EXPECT_TRUE(stage.enemies.empty());
}

TEST_F(Slots, FillEnemyListStopsAtThePoolAndTheList) {
    STAGE stage;
    ProbeEnemy pool[2];
    stage.setUnitCount(4);
    // Only two elements exist, so entries 2 and 3 stay null.
    stage.fillEnemyList(pool, 4);
    EXPECT_EQ(stage.enemies[0], &pool[0]);
    EXPECT_EQ(stage.enemies[1], &pool[1]);
    EXPECT_EQ(stage.enemies[2], nullptr);
    EXPECT_EQ(stage.enemies[3], nullptr);
    // Null entries are free: the next spawn fills the first one with an
    // element that is not listed yet.
    pool[0].alive = 1;
    ProbeEnemy other[4];
    // Entry 0 holds an alive element. Entry 1 holds the idle pool[1], which counts as free and
    // comes before the null entries, so it receives other[0].
    EXPECT_EQ(stage.spawnEnemy(other, 0, 0, 1), 0);
    EXPECT_EQ(stage.enemies[1], &other[0]);
}

TEST_F(Slots, TwoPoolsSpawnReuseAndFreeTheirEntries) {
    TestStage<ProbeEnemy, 2, ProbeEnemy, 2> stage;
    ASSERT_EQ(stage.spawnEnemy(stage.poolA, 100, 100, 1), 0);
    ASSERT_EQ(stage.spawnEnemy(stage.poolA, 200, 100, 1), 1);
    // Both entries are taken by alive poolA elements.
    EXPECT_EQ(stage.spawnEnemy(stage.poolB, 300, 100, 1), -1);  // no free entry

    // The first enemy dies and plays out its dying sequence.
    stage.poolA[0].hp = 0;
    int frames = 0;
    // The loop is bounded at 100 updates so that an enemy that never frees itself cannot hang the
    // test.
    while (stage.poolA[0].alive == 1 && frames < 100) {
        stage.poolA[0].update(player);
        ++frames;
    }
    EXPECT_EQ(frames, 31);  // 30 dying frames, freed at the 31st think

    // The freed entry 0 takes poolB[0], and entry 1 keeps poolA[1]. Three spawns succeeded in all.
    EXPECT_EQ(stage.spawnEnemy(stage.poolB, 300, 100, 0), 0);
    EXPECT_EQ(stage.enemies[0], &stage.poolB[0]);
    EXPECT_EQ(stage.enemies[1], &stage.poolA[1]);
    EXPECT_EQ(stage.spawnCount, 3);
}

TEST_F(Slots, OnlyAlivePlatformsAreFloor) {
    TestStage<> stage(3);
    ProbeEnemy& platform = stage.poolA[0];
    // A 100-wide platform spawned at (200, 300) is floor only on its top row, y 300, for x from
    // 200 to 299.
    platform.configure({.width = 100, .height = 20, .bodyBox = 0, .platform = 1});
    stage.spawnEnemy(stage.poolA, 200, 300, 1);
    // A null entry has to be skipped by the floor test.
    stage.enemies[2] = nullptr;
    struct Probe { int x, y, floor; };
    for (Probe p : {Probe{200, 300, 1}, Probe{299, 300, 1}, Probe{300, 300, 0}, Probe{199, 300, 0},
                    Probe{250, 301, 0}}) {
        EXPECT_EQ(stage.isOneWayFloor(p.x, p.y), p.floor) << p.x << "," << p.y;
    }
    platform.alive = 0;
    EXPECT_EQ(stage.isOneWayFloor(250, 300), 0);
}

// ModalTest sets noFrameSkip to 0 in its SetUp, but a freshly built stage reports 1. The darken
// calls store 1 and -1 as requests.
TEST(StageBase, ConstructionPointsTheObjectsAtTheItemsAndLeavesEverythingIdle) {
    STAGE stage;
    for (int i = 0; i < STAGE_OBJECTS; ++i) {
        EXPECT_EQ(stage.objects[i], &stage.items[i]);
        EXPECT_EQ(stage.items[i].active, 0);
        EXPECT_EQ(stage.gates[i].active, 0);
        EXPECT_EQ(stage.gates[i].trigger, GATE_DOOR);
    }
    for (const PickupText& line : stage.pickupTexts) EXPECT_EQ(line.kind, -1);
    EXPECT_EQ(stage.rewardMessenger.active, 0);
    EXPECT_EQ(stage.getNoFrameSkip(), 1);
    EXPECT_EQ(stage.name, "");
    stage.darkenOn();
    EXPECT_EQ(stage.darkenRequest, 1);
    stage.darkenOff();
    EXPECT_EQ(stage.darkenRequest, -1);
}

TEST(StageBase, NamesAreCutAtFiftyNineCodePageBytes) {
    // 森 takes two code-page bytes but three bytes in the stored string. The cut keeps whole
    // characters within 59 code-page bytes, so 29 characters remain: 87 stored bytes.
    STAGE stage;
    // 30 two-byte characters: 60 bytes, one too many.
    std::string thirty;
    for (int i = 0; i < 30; ++i) thirty += "森";
    stage.setName(thirty.c_str());
    EXPECT_EQ(stage.name.size(), 29u * 3u);  // 29 characters, none split
    stage.setName("草原の道");
    EXPECT_EQ(stage.name, "草原の道");
}

}  // namespace
