// Stages 71 (with room 71B) and 73: goal courses whose great goal is every
// enemy killed, judged at the goal's touch. Kills through the real hit path;
// rewards booked on the field map.
#include <gtest/gtest.h>

#include <string>

#include "stages/stage71.h"
#include "stages/stage73.h"
#include "stages/tests/late_play.h"

namespace {

class Stage7173 : public LatePlayTest {
protected:
    // The player put over the goal marker for the next update.
    void overGoal(const ENEMY& goal) {
        player.x = goal.x + 10;
        player.y = goal.y + 10;
        player.vy = 0;
    }
    // Hurt once by the enemy's shot; damage plays no part in either goal.
    void hurtOnce(ENEMY& by) {
        player.blinkTimer = 0;
        hitPlayer(by, 1);
        ASSERT_GT(stage().damageTaken, 0);
    }
    // Stage 71 with `kills` of its 8 enemies killed, then through its door.
    void throughStage71(int kills) {
        start(71);
        stage71& s = stageAs<stage71>();
        hurtOnce(s.akusan4Pool[0]);
        int killed = 0;
        auto killSome = [&](auto& pool) {
            for (auto& e : pool)
                if (killed < kills && e.alive == 1 && e.hp > 0) {
                    kill(e);
                    killed = s.killCount;
                }
        };
        killSome(s.laly3Pool);
        killSome(s.akusan4Pool);
        ASSERT_EQ(s.killCount, kills);
        stepsShielded(1);
        const int damage = s.damageTaken;
        const int starts = musicStarts();
        placePlayer(5, 450);  // on the upper floor in front of the door
        shield();
        hold(PAD_UP);
        step();
        hold(0);
        ASSERT_EQ(player.getStageId(), 110);
        EXPECT_EQ(player.x, 650);
        EXPECT_LE(player.y, 705);
        EXPECT_EQ(stage().killCount, kills);
        EXPECT_EQ(stage().damageTaken, damage);
        EXPECT_EQ(musicStarts(), starts) << "music 3 started again behind the door";
        EXPECT_EQ(music(), 3);
    }
};

// The room's goal pool has one member under a list of 30 slots: the marker
// is member 0, and a further placement from that pool finds nothing.
TEST_F(Stage7173, RoomGoalPoolOfOneUnderThirtySlots) {
    start(110);
    stage71B& room = stageAs<stage71B>();
    EXPECT_EQ(room.unitCount, 30);
    ASSERT_EQ(room.goalPool[0].alive, 1);
    EXPECT_EQ(room.goalPool[0].x, 1950);
    EXPECT_EQ(room.goalPool[0].y, 150);
    const int spawns = room.spawnCount;
    EXPECT_EQ(room.spawnEnemy(room.goalPool, 100, 100, 1), -1);
    EXPECT_EQ(room.spawnCount, spawns);
    EXPECT_EQ(room.goalPool[0].x, 1950);
    stepsShielded(5);
    EXPECT_EQ(room.spawnCount, spawns) << "the opening placement ran again";
}

// The great goal at the touch: every enemy down before it, damage or not;
// one left in stage 71, or the room's last killed in the touch's own update,
// and the touch clears without it. The booking: the base star, then two.
TEST_F(Stage7173, Stage71GreatOnlyWithEverythingDownAtTheTouch) {
    struct Row {
        const char* name;
        int killsIn71;
        bool lastWithTheTouch;  // the room's last enemy killed in the touch's update
        int great;
    };
    const Row rows[] = {
        {"all 16", 8, false, 1},
        {"one left in stage 71", 7, false, 0},
        {"the last with the touch", 8, true, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        player.cellState[71] = CELL_OPEN;
        player.hp = player.maxHp;
        throughStage71(r.killsIn71);
        stage71B& room = stageAs<stage71B>();
        EXPECT_EQ(room.spawnCount, 24);
        ENEMY& last = room.laly3Pool[0];
        killAllBut(&last, room.akusan4Pool, room.nukenukePool);
        EXPECT_EQ(room.killCount, r.killsIn71 + 7);
        stepsShielded(1);
        EXPECT_EQ(room.clearState, 0);
        if (r.lastWithTheTouch) {
            overGoal(room.goalPool[0]);
            hit(last, 99999, takenAttribute(last));
            EXPECT_EQ(room.killCount, 16);
        } else {
            kill(last);
            overGoal(room.goalPool[0]);
            shield();
            step();
        }
        EXPECT_EQ(room.clearState, 1);
        EXPECT_EQ(room.greatAchieved, r.great);
        ASSERT_TRUE(stepUntil([&] { return stage().clearState == 2; }));

        const int stars = player.stars;
        talks.clear();
        book(71);
        ASSERT_EQ(talks.size(), r.great ? 2u : 1u);
        EXPECT_EQ(talks[0].firstLine, "クリア得点");
        EXPECT_EQ(player.stars, stars + (r.great ? 3 : 1));
        if (r.great) {
            EXPECT_EQ(talks[1].firstLine, "グレート得点！");
            EXPECT_EQ(room.rewardMessenger.pages[0][1], "☆×2をゲット！");
        }
    }
}

// Stage 73: the ten balls down before the touch give the great goal, nine do
// not; damage plays no part. Two stars a goal.
TEST_F(Stage7173, Stage73GreatWithAllTenBalls) {
    for (int kills : {10, 9}) {
        SCOPED_TRACE(kills);
        player.cellState[73] = CELL_OPEN;
        player.hp = player.maxHp;
        start(73);
        stage73& s = stageAs<stage73>();
        EXPECT_EQ(alive(s.ballPool), 10);
        EXPECT_EQ(alive(s.hari5Pool), 0);
        hurtOnce(s.ballPool[9]);
        for (int i = 0; i < kills; ++i) kill(s.ballPool[static_cast<size_t>(i)]);
        EXPECT_EQ(s.killCount, kills);
        stepsShielded(1);
        EXPECT_EQ(s.clearState, 0);
        overGoal(s.goalPool[0]);
        shield();
        step();
        EXPECT_EQ(s.clearState, 1);
        EXPECT_EQ(s.greatAchieved, kills == 10 ? 1 : 0);
        ASSERT_TRUE(stepUntil([&] { return stage().clearState == 2; }));

        const int stars = player.stars;
        talks.clear();
        book(73);
        ASSERT_EQ(talks.size(), kills == 10 ? 2u : 1u);
        EXPECT_EQ(talks[0].firstLine, "☆×2をゲット！");
        EXPECT_EQ(player.stars, stars + (kills == 10 ? 4 : 2));
    }
}

}  // namespace
