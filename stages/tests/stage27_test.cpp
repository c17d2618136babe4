// Stage 27 and its rooms: the fall through the hole into the spiked shaft,
// the shaft's channel and its bottom into the pit, the pit cleared once the
// last walker has finished dying; damage anywhere costs the great goal.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <typeinfo>
#include <vector>

#include "stage/tests/stage_play.h"
#include "stages/stage27.h"

namespace {

class Stage27 : public StagePlayTest {
protected:
    void shield() { player.blinkTimer = 1000; }
    void stepsShielded(int n) {
        for (int i = 0; i < n; ++i) {
            shield();
            step();
        }
    }
    // Falls the player to depth y in the current room, alive, and steps until
    // the room has changed (or `limit` updates passed).
    // (A new room may take the old one's address: told apart by class.)
    bool fallTo(int y, int limit = 120) {
        const std::type_info& room = typeid(stage());
        for (int i = 0; i < limit && typeid(stage()) == room; ++i) {
            shield();
            player.y = y;
            player.vy = 0;
            step();
        }
        return typeid(stage()) != room;
    }
};

TEST_F(Stage27, HoleAndShaftAsBuilt) {
    start(27);
    // The hole: columns 34-36 open to the bottom, a block on each lip.
    for (int column = 34; column <= 36; ++column)
        for (int row = 9; row < 20; ++row) EXPECT_EQ(cell(column, row), 0) << column << "," << row;
    EXPECT_EQ(cell(33, 8), 3);
    EXPECT_EQ(cell(37, 8), 3);
    EXPECT_EQ(cell(32, 8), 0);

    start(111);
    stage27B& shaft = stageAs<stage27B>();
    EXPECT_EQ(shaft.gateCount, 0) << "its door record is never counted";
    EXPECT_EQ(shaft.gates[0].destId, 20);
    // The channel's free width between its two walls, row by row.
    for (int k = 0; k < 32; ++k) {
        std::vector<int> xs;
        for (const hari7& spike : shaft.spikePool)
            if (spike.alive == 1 && spike.y == 400 + 50 * k) xs.push_back(spike.x);
        ASSERT_EQ(xs.size(), 2u) << k;
        const int free = std::max(xs[0], xs[1]) - (std::min(xs[0], xs[1]) + 50);
        EXPECT_EQ(free, k < 8 ? 150 : k < 16 ? 130 : 110) << "row " << k;
    }
    start(112);
    stage27C& pit = stageAs<stage27C>();
    EXPECT_EQ(pit.gateCount, 0);
    EXPECT_EQ(pit.gates[0].destId, 20);
}

TEST_F(Stage27, WarpsNeedALivingPlayer) {
    start(27);
    stepsShielded(2);
    player.hp = 0;
    player.y = 860;
    step();
    EXPECT_NE(dynamic_cast<stage27*>(&stage()), nullptr);
    EXPECT_EQ(stage().gateCount, 0) << "a dead player is not moved";

    player.hp = player.maxHp;
    start(111);
    stepsShielded(2);
    player.hp = 0;
    player.y = 1900;
    step();
    EXPECT_EQ(stage().gateCount, 0);
}

// From stage 27's start through both falls into the pit and its clear: the
// music changes at the shaft and goes on into the pit, damage in stage 27
// costs the great goal, the clear waits for the last walker's death.
TEST_F(Stage27, DescentToTheClearAndBooking) {
    struct Row { const char* name; bool hurt; };
    for (const Row& r : {Row{"unhurt", false}, Row{"hurt in stage 27", true}}) {
        SCOPED_TRACE(r.name);
        player.cellState[27] = CELL_OPEN;
        player.hp = player.maxHp;
        headless::clearLogs();
        start(27);
        EXPECT_EQ(music(), 3);
        if (r.hurt) {
            player.blinkTimer = 0;
            hitPlayer(stageAs<stage27>().paperPool[0], 1);
            ASSERT_GT(stage().damageTaken, 0);
            ASSERT_GT(player.hp, 0);
        }
        player.x = 1760;
        ASSERT_TRUE(fallTo(860)) << "hp " << player.hp << " gates " << stage().gateCount << " y " << player.y;
        ASSERT_NE(dynamic_cast<stage27B*>(&stage()), nullptr);
        EXPECT_EQ(player.x, 300);
        EXPECT_EQ(music(), 4);
        EXPECT_EQ(stage().spawnCount, 89);
        const int starts = musicStarts();
        player.x = 300;
        ASSERT_TRUE(fallTo(1910)) << "hp " << player.hp << " gates " << stage().gateCount << " y " << player.y << " blink " << player.blinkTimer;
        stage27C& pit = stageAs<stage27C>();
        EXPECT_EQ(musicStarts(), starts) << "the pit goes on with the shaft's music";
        EXPECT_EQ(pit.damageTaken > 0, r.hurt);
        EXPECT_EQ(pit.spawnCount, 35);
        stepsShielded(5);

        for (size_t i = 0; i < pit.walkerPool.size() && i < 20; ++i) {
            nochi1& walker = pit.walkerPool[i];
            ASSERT_EQ(walker.alive, 1);
            shield();
            hit(walker, 99999);
            ASSERT_LE(walker.hp, 0);
        }
        EXPECT_EQ(pit.killCount, 20);
        stepsShielded(1);
        EXPECT_EQ(pit.clearState, 0) << "cleared at the kill, before the walkers finished dying";
        int frames = 0;
        while (pit.walkerPool[19].alive == 1 && frames < 200) {
            EXPECT_EQ(pit.clearState, 0);
            stepsShielded(1);
            ++frames;
        }
        stepsShielded(1);
        EXPECT_EQ(pit.clearState, 1);
        EXPECT_EQ(pit.greatAchieved, r.hurt ? 0 : 1);
        EXPECT_EQ(pit.wormPool[0].alive + pit.wormPool[1].alive, 2) << "the worms need not fall";
        ASSERT_TRUE(stepUntil([&] { return stage().clearState == 2; }));

        const int stars = player.stars;
        talks.clear();
        book(27);
        ASSERT_GE(talks.size(), 1u);
        EXPECT_EQ(talks[0].firstLine, "☆×2をゲット！");
        if (r.hurt) {
            EXPECT_EQ(player.stars, stars + 2);
        } else {
            ASSERT_EQ(talks.size(), 2u);
            EXPECT_EQ(talks[1].firstLine, "グレート得点！");
            EXPECT_EQ(player.stars, stars + 3);
        }
    }
}

}  // namespace
