// What the stage's hit processing makes of the crawlers, fliers and turning
// walkers: daban cannot be hit while it walks hidden, and a dying himoq
// still hurts by touch until it is removed.

#include "enemies/birds.h"
#include "enemies/himoq.h"
#include "enemies/turning_walkers.h"
#include "stage/tests/stage_rig.h"

namespace {

class HuntersHitTest : public StageRigTest {};

TEST_F(HuntersHitTest, DabanCannotBeHitWhileHidden) {
    TestStage<daban, 1> stage(1);
    ASSERT_EQ(stage.spawnEnemy(stage.poolA, 400, RIG_FLOOR_Y - 100, 1), 0);
    daban& e = stage.poolA[0];
    // A slash of 1 over the whole floor, hitting every frame it may.
    Shot& slash = player.shots[0];
    slash.kind = 2;
    slash.hitActive = 1.0;
    slash.x = 0;
    slash.y = 0;
    slash.width = 1000;
    slash.height = 400;
    slash.damage = 1;
    slash.attribute = ATTR_SLASH;
    slash.blinkFrames = 0;
    int hiddenFrames = 0, hitFrames = 0;
    for (int f = 0; f < 400 && e.alive == 1; ++f) {
        const int hp = e.hp;
        const int stateBefore = e.state;
        stage.update(player);
        player.blinkTimer = 0;
        player.hp = player.maxHp;
        if (stateBefore == 3 && e.state == 3) {
            ++hiddenFrames;
            EXPECT_EQ(e.hp, hp) << "frame " << f;
        } else if (stateBefore != 3 && e.state != 3 && e.state != STATE_DYING) {
            ++hitFrames;
            EXPECT_EQ(e.hp, hp - 1) << "frame " << f;
        }
    }
    EXPECT_GT(hiddenFrames, 20);
    EXPECT_GT(hitFrames, 100);
}

TEST_F(HuntersHitTest, DyingHimoqStillHurtsByTouchUntilRemoved) {
    struct Case {
        const char* name;
        bool hurts;
    } cases[] = {{"himoq", true}, {"torisu1", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto run = [&](auto& stage, ENEMY& e, int removedAfter) {
            ASSERT_EQ(stage.spawnEnemy(stage.poolA, player.x - 20, player.y - 20, 1), 0);
            stage.update(player);
            e.hp = 0;  // as a killing hit leaves it
            player.maxHp = player.hp = 100000;
            int hits = 0, frames = 0;
            while (e.alive == 1 && frames < 40) {
                player.blinkTimer = 0;
                const int hp = player.hp;
                stage.update(player);
                hits += player.hp < hp ? 1 : 0;
                ++frames;
            }
            EXPECT_EQ(frames, removedAfter);
            EXPECT_EQ(hits, c.hurts ? removedAfter : 0);
        };
        if (c.hurts) {
            TestStage<himoq, 1> stage(1);
            run(stage, stage.poolA[0], 29);
        } else {
            TestStage<torisu1, 1> stage(1);
            run(stage, stage.poolA[0], 31);
        }
    }
}

}  // namespace
