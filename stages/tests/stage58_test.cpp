// Stage 58, the waves into the sacred domain: the waves on their frames of
// the stage clock or on the kill that ends the earlier ones, newcomers that
// ignore hits for 30 frames, the clear on the twelfth kill and its booking.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/frame_counter.h"
#include "stage/tests/stage_play.h"
#include "stages/stage58.h"

namespace {

class Stage58 : public StagePlayTest {
protected:
    void SetUp() override {
        StagePlayTest::SetUp();
        player.character = CHARACTER_SENSEI;
    }
    stage58& arena() { return stageAs<stage58>(); }
    void stepKept() {
        player.hp = 9999;
        step();
    }
    // The living fliers not yet hit down.
    std::vector<ENEMY*> living() {
        std::vector<ENEMY*> out;
        auto add = [&](auto& pool) {
            for (auto& e : pool)
                if (e.alive == 1 && e.hp > 0) out.push_back(&e);
        };
        add(arena().earthPool);
        add(arena().majin2Pool);
        add(arena().majin3Pool);
        return out;
    }
};

TEST_F(Stage58, FirstUpdateFloorAndFirstFlier) {
    start(58);
    stage58& s = arena();
    EXPECT_EQ(s.spawnCount, 15);
    EXPECT_EQ(alive(s.stepPool), 14);
    for (const auto& p : s.stepPool) EXPECT_EQ(p.aiA, 1) << "invisible, the unplaced ones too";
    EXPECT_EQ(s.earthPool[0].alive, 1);
    EXPECT_LT(s.earthPool[0].y, -80) << "placed at y -100, above the screen";
}

// Without a kill each wave comes on the update whose counter is its frame,
// and only then.
TEST_F(Stage58, WavesOnTheirFramesWithoutKills) {
    struct Wave {
        int frame;
        int spawnsAfter;
    };
    const Wave waves[] = {{300, 16}, {800, 18}, {1600, 20}, {2200, 22}, {2900, 24}, {3600, 26}};
    start(58);
    // The first one honestly: update 301 reads counter 300.
    for (int update = 2; update <= 300; ++update) {
        stepKept();
        ASSERT_EQ(arena().spawnCount, 15) << "update " << update;
    }
    stepKept();
    EXPECT_EQ(frameCounter, 300);
    EXPECT_EQ(arena().spawnCount, 16);
    EXPECT_EQ(alive(arena().majin2Pool), 1);
    // The rest: the counter brought up to just before each frame.
    for (const Wave& w : waves) {
        SCOPED_TRACE(w.frame);
        const int before = arena().spawnCount;
        if (w.frame != 300) {
            frameCounter = w.frame - 2;
            stepKept();
            EXPECT_EQ(arena().spawnCount, before) << "counter " << frameCounter;
            stepKept();
        }
        EXPECT_EQ(frameCounter, w.frame);
        EXPECT_EQ(arena().spawnCount, w.spawnsAfter);
        stepKept();
        EXPECT_EQ(arena().spawnCount, w.spawnsAfter) << "never twice";
    }
    EXPECT_EQ(alive(arena().earthPool), 9);
    EXPECT_EQ(alive(arena().majin2Pool), 2);
    EXPECT_EQ(alive(arena().majin3Pool), 1);
    EXPECT_EQ(arena().killCount, 0);
    EXPECT_EQ(arena().clearState, 0);
}

// Killing everything brings the next wave in the next update; a newcomer
// shrugs off hits for its first 30 frames. The twelfth kill clears; booked,
// four stars for the clear, then four for the great.
TEST_F(Stage58, KillsBringTheWavesAndTheTwelfthClears) {
    for (const bool hurt : {false, true}) {
        SCOPED_TRACE(hurt ? "hurt" : "unhurt");
        player.cellState[58] = CELL_OPEN;
        start(58);
        if (hurt) {
            player.hp = 9999;
            hitPlayer(arena().earthPool[0], 20);
        }
        const std::vector<int> spawnsAfterWave = {16, 18, 20, 22, 24, 26};
        for (size_t wave = 0; wave <= spawnsAfterWave.size(); ++wave) {
            SCOPED_TRACE(wave);
            std::vector<ENEMY*> fresh = living();
            ASSERT_FALSE(fresh.empty());
            // Still blinking from the placement: a hit does nothing.
            for (ENEMY* e : fresh) {
                if (e->blinkTimer <= 0) continue;
                const int hp = e->hp;
                player.hp = 9999;
                hit(*e, 99999);
                EXPECT_EQ(e->hp, hp) << "a newcomer ignores hits";
            }
            for (int i = 0; i < 30; ++i) stepKept();
            // Hit down one by one (a shot may take a neighbour too); the
            // update whose hit completes the count has placed nothing yet.
            const int spawns = arena().spawnCount;
            for (ENEMY* e : fresh) {
                if (e->hp <= 0) continue;
                player.hp = 9999;
                hit(*e, 99999);
                ASSERT_LE(e->hp, 0);
            }
            EXPECT_EQ(arena().spawnCount, spawns) << "the wave waits for the update after the kill";
            stepKept();
            if (wave < spawnsAfterWave.size()) {
                EXPECT_EQ(arena().spawnCount, spawnsAfterWave[wave]);
                EXPECT_EQ(arena().clearState, 0);
            }
        }
        EXPECT_EQ(arena().killCount, 12);
        EXPECT_EQ(arena().spawnCount, 26);
        EXPECT_EQ(arena().clearState, 1);
        EXPECT_EQ(arena().greatAchieved, hurt ? 0 : 1);

        const int stars = player.stars;
        talks.clear();
        book(58);
        std::vector<std::string> lines;
        for (const TalkRun& t : talks) lines.push_back(t.firstLine);
        if (hurt) {
            EXPECT_EQ(lines, std::vector<std::string>{"☆×4をゲット！"});
        } else {
            EXPECT_EQ(lines, (std::vector<std::string>{"☆×4をゲット！", "グレート得点！"}));
        }
        EXPECT_EQ(player.stars, stars + (hurt ? 4 : 8));
    }
    EXPECT_FALSE(ranAway());
}

}  // namespace
