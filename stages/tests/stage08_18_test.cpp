// The teacher's two arenas: stage 08's six waves, released by kills or at
// their frames, and stage 18's fire demon. Both over an invisible floor,
// with the teacher's remark on the third update, booked with their rewards.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/frame_counter.h"
#include "stage/tests/stage_play.h"
#include "stages/stage08.h"
#include "stages/stage18.h"

namespace {

class TeacherArena : public StagePlayTest {
protected:
    void SetUp() override {
        StagePlayTest::SetUp();
        player.startStage(CHARACTER_SENSEI);
    }
    // The teacher kept out of harm's way for a long watch.
    void keep() { player.hp = player.maxHp; }
    void stepKept() {
        keep();
        step();
    }
    static std::vector<ENEMY*> livingOthers(stage08& s, const ENEMY* but) {
        std::vector<ENEMY*> out;
        auto add = [&](auto& pool) {
            for (auto& e : pool)
                if (&e != but && e.alive == 1 && e.hp > 0) out.push_back(&e);
        };
        add(s.birdPool);
        add(s.shooterPool);
        add(s.ringPool);
        return out;
    }
    // Kills every wave enemy in play, one hit each.
    void killLiving(stage08& s) {
        auto killPool = [&](auto& pool) {
            for (auto& e : pool)
                if (e.alive == 1 && e.state != STATE_DYING && e.hp > 0) {
                    keep();
                    hit(e, 99999);
                }
        };
        killPool(s.birdPool);
        killPool(s.shooterPool);
        killPool(s.ringPool);
    }
};

// Both arenas: build values, the hidden floor the teacher lands on, and the
// remark on the third update with the music kept.
TEST_F(TeacherArena, FloorAndRemark) {
    struct Row {
        int id, music;
        const char* remark;
    };
    for (const Row& row : {Row{8, 10, "ふむ、ようやく着いたようじゃな。"}, Row{18, 2, "また敵か……。"}}) {
        SCOPED_TRACE(row.id);
        talks.clear();
        start(row.id);
        EXPECT_EQ(music(), row.music);
        EXPECT_EQ(stage().unitCount, 40);
        EXPECT_EQ(stage().gateCount, 0);
        for (int c = 0; c < 13; ++c)
            for (int r = 0; r < 10; ++r) ASSERT_EQ(cell(c, r), 0);
        int update = 1;
        while (talks.empty() && update < 10) {
            EXPECT_NE(stage().noFrameSkip, 0) << "counting frames are drawn";
            stepKept();
            ++update;
        }
        ASSERT_EQ(talks.size(), 1u);
        EXPECT_EQ(update, 3);
        EXPECT_EQ(talks[0].firstLine, row.remark);
        EXPECT_EQ(music(), row.music);
        // The teacher flies; flying down he is held by the hidden steps, at
        // the left end and at the right.
        for (int x : {0, 600}) {
            player.x = x;
            player.y = 300;
            hold(PAD_DOWN);
            for (int i = 0; i < 60; ++i) stepKept();
            hold(0);
            EXPECT_EQ(player.y + player.height, 425) << x;
        }
        int hidden = 0;
        for (int i = 0; i < stage().listLength(); ++i) {
            const ENEMY* e = stage().enemies[i];
            if (e != nullptr && e->alive == 1 && e->getIsPlatform() != 0) hidden += e->aiA == 1 ? 1 : 0;
        }
        EXPECT_EQ(hidden, 14);
        EXPECT_EQ(stage().killCount, 0);
    }
}

// Nobody killed: every wave still comes on its frame.
TEST_F(TeacherArena, Stage08WavesComeOnTheirFramesWithoutKills) {
    start(8);
    stage08& s = stageAs<stage08>();
    EXPECT_EQ(s.spawnCount, 15);
    std::vector<std::pair<int, int>> waves;  // frameCounter of the update, spawnCount after it
    int last = s.spawnCount;
    while (frameCounter < 2600) {
        stepKept();
        if (s.spawnCount != last) {
            waves.push_back({frameCounter, s.spawnCount});
            last = s.spawnCount;
        }
    }
    EXPECT_EQ(waves, (std::vector<std::pair<int, int>>{{300, 16}, {600, 18}, {1200, 21}, {1700, 23}, {2500, 24}}));
    EXPECT_EQ(s.clearState, 0);
}

// Each wave comes on the update after the kill that completes its count,
// never on a kill short of it; the tenth kill is the goal, and the run
// without damage books the teacher's first mana weapon and two stars.
TEST_F(TeacherArena, Stage08WavesByKillsToTheGoalAndBooking) {
    start(8);
    stage08& s = stageAs<stage08>();
    for (int i = 0; i < 5; ++i) stepKept();
    struct Wave {
        int kills, spawns;
    };
    for (const Wave& w : {Wave{1, 16}, Wave{2, 18}, Wave{4, 21}, Wave{7, 23}, Wave{9, 24}}) {
        SCOPED_TRACE(w.kills);
        stepKept();  // fresh placements take a frame before they are hit
        // One short of the count first, where the wave has more than one.
        // The others blink meanwhile, so the hit takes only the one.
        bool first = true;
        auto killOne = [&](auto& pool) {
            for (auto& e : pool)
                if (e.alive == 1 && e.state != STATE_DYING && e.hp > 0) {
                    for (auto* other : livingOthers(s, &e)) other->blinkTimer = 2;
                    keep();
                    hit(e, 99999);
                    return true;
                }
            return false;
        };
        while (s.killCount < w.kills - 1 && (killOne(s.birdPool) || killOne(s.shooterPool))) first = false;
        if (!first) {
            const int before = s.spawnCount;
            stepKept();
            EXPECT_EQ(s.spawnCount, before) << "a wave came a kill early";
        }
        killLiving(s);
        ASSERT_EQ(s.killCount, w.kills);
        stepKept();
        EXPECT_EQ(s.spawnCount, w.spawns);
    }
    EXPECT_EQ(s.clearState, 0);
    stepKept();
    killLiving(s);
    EXPECT_EQ(s.killCount, 10);
    EXPECT_EQ(s.clearState, 0);
    stepKept();
    EXPECT_EQ(s.clearState, 1);
    EXPECT_EQ(s.greatAchieved, 1);
    ASSERT_TRUE(stepUntil([&] { return stage().clearState == 2; }));
    const int stars = player.stars;
    talks.clear();
    book(8);
    EXPECT_EQ(player.senseiWeaponsOwned[0], 1);
    EXPECT_EQ(player.stars, stars + 2);
    ASSERT_EQ(talks.size(), 2u);
    EXPECT_EQ(talks[0].firstLine, "マナウェポン「アクアショット」を会得した！");
    EXPECT_EQ(talks[1].firstLine, "☆×2をゲット！");
}

// The demon brought down by hits: the clear on the update after the killing
// hit, while it still plays its dying frames; 2 + 2 stars booked.
TEST_F(TeacherArena, Stage18DemonFallsToTheClearAndBooking) {
    start(18);
    stage18& s = stageAs<stage18>();
    for (int i = 0; i < 5; ++i) stepKept();
    backf& demon = s.bossPool[0];
    ASSERT_EQ(demon.alive, 1);
    while (demon.hp > 500) {
        keep();
        hit(demon, 500);
        for (int i = 0; i < 12; ++i) stepKept();
        ASSERT_EQ(s.clearState, 0);
    }
    keep();
    hit(demon, 99999);
    EXPECT_EQ(s.killCount, 1);
    stepKept();
    EXPECT_EQ(s.clearState, 1);
    EXPECT_EQ(demon.alive, 1) << "the clear does not wait for its dying frames";
    EXPECT_EQ(s.greatAchieved, 1);
    ASSERT_TRUE(stepUntil([&] { return stage().clearState == 2; }));
    const int stars = player.stars;
    talks.clear();
    book(18);
    EXPECT_EQ(player.stars, stars + 4);
    ASSERT_EQ(talks.size(), 2u);
    EXPECT_EQ(talks[0].firstLine, "☆×2をゲット！");
    EXPECT_EQ(talks[1].firstLine, "グレート得点！");
}

}  // namespace
