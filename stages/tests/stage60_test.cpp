// Stage 60, the hall of waves: each wave on the update after the kill that
// completes its count, the bomb refill after the boss wave, the clear on the
// boss's leaving play. Kills through the real hit path.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "stage/tests/stage_play.h"
#include "stages/stage60.h"

namespace {

class Stage60 : public StagePlayTest {
protected:
    stage60& hall() { return stageAs<stage60>(); }
    // The player out of the way and kept alive through a long fight; the
    // bombs in their defeat buried under the ground, so their blasts hit
    // nothing a row expects to count.
    void keep() {
        placePlayer(0, 450);
        player.hp = player.maxHp;
        for (auto& e : hall().kibakuPool)
            if (e.alive == 1 && e.state == STATE_DYING) e.y = 800;
    }
    void stepsKept(int n) {
        for (int i = 0; i < n; ++i) {
            keep();
            step();
        }
    }
    // The living members of a pool, not yet dying, by x.
    // (The fliers have drifted a pixel by the end of their first update.)
    template <class Pool>
    static std::vector<int> livingXs(Pool& pool) {
        std::vector<int> xs;
        for (auto& e : pool)
            if (e.alive == 1 && e.state != STATE_DYING && e.hp > 0) xs.push_back(e.x / 10 * 10);
        std::sort(xs.begin(), xs.end());
        return xs;
    }
    // Kills every living flier, bomb and boss, one hit each.
    void killLiving() {
        auto killPool = [&](auto& pool) {
            for (auto& e : pool)
                if (e.alive == 1 && e.state != STATE_DYING && e.hp > 0) {
                    keep();
                    hit(e, 99999);
                }
        };
        killPool(hall().himoqPool);
        killPool(hall().kibakuPool);
        killPool(hall().himoq2Pool);
    }
};

TEST_F(Stage60, WavesRefillAndClear) {
    start(60);
    stage60& s = hall();
    EXPECT_EQ(music(), 3);
    EXPECT_EQ(s.unitCount, 20);
    EXPECT_EQ(s.spawnCount, 14);
    EXPECT_EQ(alive(s.stepPool), 12);
    EXPECT_EQ(livingXs(s.himoqPool), std::vector<int>{650});
    EXPECT_EQ(livingXs(s.kibakuPool), std::vector<int>{100});

    // Each row: the kills once everything placed so far has fallen, the
    // spawnCount the next update leaves, and the x of what it placed.
    struct Wave {
        int kills;
        int spawns;
        std::vector<int> himoqXs, kibakuXs;
        int bosses;
    };
    const Wave waves[] = {
        {2, 17, {350, 650}, {850}, 0},
        {5, 21, {350, 500, 650}, {100}, 0},
        {9, 23, {}, {100}, 1},
    };
    for (const Wave& w : waves) {
        SCOPED_TRACE(w.kills);
        stepsKept(1);  // fresh placements fall a frame before they are hit
        killLiving();
        EXPECT_EQ(s.killCount, w.kills);
        const int before = s.spawnCount;
        EXPECT_LT(before, w.spawns) << "the wave came before its last kill was counted";
        keep();
        step();
        EXPECT_EQ(s.spawnCount, w.spawns);
        EXPECT_EQ(livingXs(s.himoqPool), w.himoqXs);
        EXPECT_EQ(livingXs(s.kibakuPool), w.kibakuXs);
        EXPECT_EQ(alive(s.himoq2Pool), w.bosses);
        stepsKept(150);  // the defeats end; the wave never comes again
        EXPECT_EQ(s.spawnCount, w.spawns);
    }
    EXPECT_EQ(s.clearState, 0);

    // Refill: none while the wave-3 bomb is alive, dying included.
    stepsKept(1);
    for (auto& e : s.kibakuPool)
        if (e.alive == 1 && e.hp > 0) {
            e.x = 950;  // clear of the boss, which the hit would catch too
            e.y = 400;
            hit(e, 99999);
        }
    EXPECT_EQ(s.killCount, 10);
    for (int i = 0; i < 100; ++i) {
        keep();
        step();
        ASSERT_EQ(s.spawnCount, 23) << "refilled while the bomb was in its defeat, frame " << i;
    }
    ASSERT_TRUE(stepUntil([&] { keep(); return s.spawnCount == 24; }, 60));
    EXPECT_EQ(livingXs(s.kibakuPool), std::vector<int>{850}) << "even killCount: the right side";
    stepsKept(1);
    for (auto& e : s.kibakuPool)
        if (e.alive == 1 && e.hp > 0) {
            e.x = 950;  // clear of the boss, which the hit would catch too
            e.y = 400;
            hit(e, 99999);
        }
    EXPECT_EQ(s.killCount, 11);
    ASSERT_TRUE(stepUntil([&] { keep(); return s.spawnCount == 25; }, 200));
    EXPECT_EQ(livingXs(s.kibakuPool), std::vector<int>{100}) << "odd killCount: the left side";

    // The boss: the clear on the update its alive turns 0, not before.
    const bool greatBefore = s.damageTaken == 0;
    keep();
    hit(s.himoq2Pool[0], 99999);
    while (s.himoq2Pool[0].alive == 1) {
        ASSERT_EQ(s.clearState, 0);
        keep();
        step();
    }
    EXPECT_EQ(s.clearState, 0);
    keep();
    step();
    EXPECT_EQ(s.clearState, 1);
    EXPECT_EQ(s.greatAchieved, greatBefore && s.damageTaken == 0 ? 1 : 0);
}

// Cleared without damage: both base rewards, one star each, booked on cell 60.
TEST_F(Stage60, GreatClearBooksTwoStars) {
    start(60);
    stage60& s = hall();
    for (int wave = 0; wave < 3; ++wave) {
        stepsKept(1);
        killLiving();
        stepsKept(150);
    }
    ASSERT_EQ(s.spawnCount, 23);
    for (auto& e : s.kibakuPool)  // the walking bomb would reach the player
        if (e.alive == 1 && e.hp > 0) {
            e.x = 950;
            e.y = 400;
            hit(e, 99999);
        }
    keep();
    hit(s.himoq2Pool[0], 99999);
    ASSERT_TRUE(stepUntil([&] { keep(); return s.clearState == 1; }, 200));
    ASSERT_EQ(s.damageTaken, 0);
    EXPECT_EQ(s.greatAchieved, 1);
    ASSERT_TRUE(stepUntil([&] { return stage().clearState == 2; }));
    const int stars = player.stars;
    talks.clear();
    book(60);
    EXPECT_EQ(player.stars, stars + 2);
    EXPECT_EQ(player.cellState[60], CELL_GREAT);
    ASSERT_EQ(talks.size(), 2u);
    EXPECT_EQ(talks[0].firstLine, "クリア得点");
    EXPECT_EQ(talks[1].firstLine, "グレート得点！");
}

// A kill made by a bomb's blast counts like the player's: the opening flier,
// wounded beforehand, caught in the blast of the opening bomb's defeat, lets
// wave 1 come; the blast never counts it twice.
TEST_F(Stage60, BlastKillCountsOnceAndBringsTheWave) {
    start(60);
    stage60& s = hall();
    stepsKept(1);
    himoq* flier = nullptr;
    kibaku* bomb = nullptr;
    for (auto& e : s.himoqPool)
        if (e.alive == 1) flier = &e;
    for (auto& e : s.kibakuPool)
        if (e.alive == 1) bomb = &e;
    ASSERT_NE(flier, nullptr);
    ASSERT_NE(bomb, nullptr);
    hit(*flier, flier->hp - 1);
    steps(30);  // the wound's blink is over
    hit(*bomb, 99999);
    EXPECT_EQ(s.killCount, 1);
    // The flier kept inside the bomb's blast, which comes on the 60th
    // frame of the defeat.
    auto holdInBlast = [&] {
        placePlayer(0, 450);
        player.hp = player.maxHp;
        flier->x = bomb->x - 25;
        flier->y = bomb->y - 25;
    };
    int frames = 0;
    while (s.killCount < 2 && frames < 70) {
        holdInBlast();
        step();
        ++frames;
        if (s.killCount < 2) {
            ASSERT_EQ(flier->hp, 1) << "hurt before the blast, frame " << frames;
        }
    }
    EXPECT_EQ(frames, 60);
    EXPECT_EQ(s.killCount, 2);
    keep();
    step();
    EXPECT_EQ(s.spawnCount, 17) << "wave 1 comes on the update after the blast's kill";
    for (int i = 0; i < 60; ++i) {
        keep();
        step();
    }
    EXPECT_EQ(s.killCount, 2) << "the blast counted its kill again";
}

}  // namespace
