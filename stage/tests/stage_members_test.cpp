// The stage members that units and the main loop lean on.
#include <gtest/gtest.h>

#include "enemies/enemy.h"
#include "stage/stage.h"

// A new stage starts with the no-skip flag set, and setNoFrameSkip sets it back after it was
// cleared. Five wraps leave elapsedBlocks at 4, and none of them starts the clear sequence.
TEST(StageMembers, FrameSkipFlagAndTimeWraps) {
    STAGE stage;
    EXPECT_EQ(stage.getNoFrameSkip(), 1);  // a new stage is always drawn
    stage.noFrameSkip = 0;
    stage.setNoFrameSkip();
    EXPECT_EQ(stage.getNoFrameSkip(), 1);
    for (int i = 0; i < 5; ++i) stage.countTimeWrap();
    EXPECT_EQ(stage.elapsedBlocks, 4);
    EXPECT_EQ(stage.clearState, 0);
}

// clearEnemyShots empties only the non-body shots of alive enemies: the body box in slot 0 stays,
// and a dead enemy keeps all its shots.
TEST(StageMembers, ClearEnemyShotsKeepsBodyBoxesAndSkipsTheDead) {
    STAGE stage;
    ENEMY alive, dead;
    for (ENEMY* e : {&alive, &dead}) {
        e->setShotCount(3);
        e->spawnShot(1, 0, 0, 0, SHOT_KIND_BODY);
        e->spawnShot(1, 0, 0, 0, 3);
    }
    alive.alive = 1;
    // The third entry stays null, so clearEnemyShots must skip empty entries.
    stage.setUnitCount(3);  // the third entry stays empty
    stage.enemies[0] = &alive;
    stage.enemies[1] = &dead;
    stage.clearEnemyShots();
    EXPECT_EQ(alive.shots[0].kind, SHOT_KIND_BODY);
    EXPECT_EQ(alive.shots[1].kind, 0);
    EXPECT_EQ(dead.shots[1].kind, 3);
    // A stage with an empty tile map reports no one-way floor at the origin.
    EXPECT_EQ(stage.isOneWayFloor(0, 0), 0);
}

TEST(EnemyBase, StartsWithNormalRatesAndNoFlags) {
    ENEMY e;
    for (int rate : e.attributeRate) EXPECT_EQ(rate, RATE_NORMAL);
    EXPECT_EQ(e.floating, 0);
    EXPECT_EQ(e.hasBodyBox, 0);
    EXPECT_EQ(e.getIsPlatform(), 0);
    EXPECT_EQ(e.platformDx, 0);
    EXPECT_EQ(e.lastHitDamage, 0);
    // A count of 0 means the enemy's trail is empty.
    EXPECT_EQ(e.count, 0);  // empty trail
    EXPECT_EQ(e.facing, 1);
}
