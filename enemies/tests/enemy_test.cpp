// The enemy base: reset, the body box, the frame driver, carrying, and the
// helpers the enemy classes share.
#include <gtest/gtest.h>

#include <cmath>

#include "enemies/enemy.h"
#include "stage/tests/stage_rig.h"

namespace {

using EnemyBase = StageRigTest;

// Reset zeroes position, motion, timers and the ai fields, puts hp back to the configured 70, and
// leaves the flags, image, platform deltas and last hit alone. It frees every shot and rebuilds
// slot 0 as the body box from the class's power and attribute, with 30 blink frames and a 50 by 50
// size.
TEST_F(EnemyBase, ResetClearsThePlayStateAndKeepsTheClassSettings) {
    TestStage<> stage;
    ProbeEnemy& e = stage.poolA[0];
    e.configure({.hp = 70, .power = 12, .powerAttribute = ATTR_FIRE, .shots = 3});
    e.x = 5; e.y = 6; e.facing = 1; e.animCounter = 7; e.state = 4; e.stateTimer = 8; e.vy = 9;
    e.blinkTimer = 10; e.stunTimer = 11; e.hp = 1; e.aiA = 12; e.aiB = 13; e.aux = 14;
    e.alive = 1; e.landed = 1; e.image = 42; e.floating = 1; e.isPlatform = 1;
    e.platformDx = 3; e.platformDy = -2; e.setLastHit(5, 6);
    e.spawnShot(1, 0, 0, 0, 3);
    // Damage 999 on slot 0 is expected to read 12 after reset, so the box must be rebuilt rather
    // than kept.
    e.shots[0].damage = 999;

    e.reset();

    for (int v : {e.x, e.y, e.facing, e.animCounter, e.state, e.stateTimer, e.vy, e.blinkTimer, e.stunTimer,
                  e.aiA, e.aiB, e.aux}) {
        EXPECT_EQ(v, 0);
    }
    EXPECT_EQ(e.hp, 70);
    for (int v : {e.alive, e.landed, e.floating, e.isPlatform}) EXPECT_EQ(v, 1);
    EXPECT_EQ(e.image, 42);
    EXPECT_EQ(e.platformDx, 3);
    EXPECT_EQ(e.platformDy, -2);
    EXPECT_EQ(e.lastHitDamage, 5);
    EXPECT_EQ(e.lastHitAttribute, 6);
    EXPECT_EQ(e.shots[1].kind, 0);  // every shot freed

    const Shot& box = e.shots[0];  // rebuilt from the class's power
    EXPECT_EQ(box.kind, SHOT_KIND_BODY);
    EXPECT_EQ(box.damage, 12);
    EXPECT_EQ(box.attribute, ATTR_FIRE);
    EXPECT_EQ(box.blinkFrames, 30);
    EXPECT_EQ(box.stunFrames, 0);
    EXPECT_EQ(box.hitActive, 1.0);
    EXPECT_EQ(box.width, 50);
    EXPECT_EQ(box.height, 50);
}

TEST_F(EnemyBase, NoBodyBoxWithoutShotSlotsOrWithoutTheFlag) {
    // An enemy with no shot slots gets no body box; with slots but the flag at 0, slot 0 stays
    // free (kind 0).
    ProbeEnemy noSlots({.shots = 0, .bodyBox = 1});
    EXPECT_TRUE(noSlots.shots.empty());
    ProbeEnemy noFlag({.shots = 2, .bodyBox = 0});
    EXPECT_EQ(noFlag.shots[0].kind, 0);
    // With an empty shot table the call must leave the table empty rather than add a slot.
    noSlots.makeBodyBox(5, 30);  // bosses call it directly: harmless without slots
    EXPECT_TRUE(noSlots.shots.empty());
}

// setLife changes hp, maxHp and power at once but leaves the box's damage at the old 20. Only the
// next reset copies power 80 into it.
TEST_F(EnemyBase, SetLifeLeavesTheBodyBoxDamageUntilTheNextReset) {
    ProbeEnemy e({.hp = 30, .power = 20});
    e.setLife(500, 80);
    EXPECT_EQ(e.hp, 500);
    EXPECT_EQ(e.maxHp, 500);
    EXPECT_EQ(e.power, 80);
    EXPECT_EQ(e.shots[0].damage, 20);
    e.reset();
    EXPECT_EQ(e.shots[0].damage, 80);
}

// Blink and stun timers drop by one before the enemy decides whether to think. A stun of 1 reaches
// 0 and the enemy thinks in the same frame. A stun of 2 only drops to 1. At 0 hp it thinks despite
// a stun, so dying goes on. A blink already at 0 stays at 0.
TEST_F(EnemyBase, UpdateCountsTimersDownBeforeDecidingToThink) {
    struct Case {
        const char* name;
        int blink, stun, hp;
        bool thinks;
        int blinkAfter, stunAfter;
    };
    const Case cases[] = {
        {"free", 0, 0, 10, true, 0, 0},
        {"stun running out this frame", 3, 1, 10, true, 2, 0},
        {"stunned", 0, 2, 10, false, 0, 1},
        {"stunned at 0 hp still thinks", 0, 5, 0, true, 0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestStage<> stage;
        ProbeEnemy::clearRecords();
        ProbeEnemy& e = stage.poolA[0];
        // Spawned in mid-air, so a frame that thinks also applies one pixel of gravity; y shows
        // whether think ran.
        stage.spawnEnemy(stage.poolA, 100, 100, 1);  // in mid-air
        e.blinkTimer = c.blink;
        e.stunTimer = c.stun;
        e.hp = c.hp;
        e.update(player);
        EXPECT_EQ(ProbeEnemy::thought.size(), c.thinks ? 1u : 0u);
        EXPECT_EQ(e.y, c.thinks ? 101 : 100);  // gravity runs with think
        EXPECT_EQ(e.blinkTimer, c.blinkAfter);
        EXPECT_EQ(e.stunTimer, c.stunAfter);
    }
}

// With floating set, think still runs (one record) but gravity does not, so y stays 100.
TEST_F(EnemyBase, FloatingEnemiesThinkWithoutFalling) {
    TestStage<> stage;
    stage.poolA[0].configure({.floating = 1});
    stage.spawnEnemy(stage.poolA, 100, 100, 1);
    stage.poolA[0].update(player);
    EXPECT_EQ(stage.poolA[0].y, 100);
    EXPECT_EQ(ProbeEnemy::thought.size(), 1u);
}

// While hp is above 0, each update moves the box onto the enemy and re-arms it, so hitActive 0
// returns to 1. At hp 0 the first update switches the box off, and later updates neither move nor
// re-arm it.
TEST_F(EnemyBase, TheBodyBoxFollowsAndReArmsOnlyWhileHpIsAboveZero) {
    TestStage<> stage;
    ProbeEnemy& e = stage.poolA[0];
    stage.spawnEnemy(stage.poolA, 200, 100, 1);  // in mid-air
    e.shots[0].hitActive = 0.0;
    e.update(player);
    EXPECT_EQ(e.shots[0].hitActive, 1.0);
    EXPECT_EQ(e.shots[0].x, e.x);
    EXPECT_EQ(e.shots[0].y, e.y);

    e.hp = 0;
    const double boxY = e.shots[0].y;
    e.update(player);  // the dying sequence starts and switches the box off
    EXPECT_EQ(e.shots[0].hitActive, 0.0);
    e.update(player);
    EXPECT_NE(e.y, static_cast<int>(boxY));  // still falling
    EXPECT_EQ(e.shots[0].y, boxY);           // the box stays where it was
    EXPECT_EQ(e.shots[0].hitActive, 0.0);
}

// runDying adds one to stateTimer on each call and clears alive on the 31st call (t 30). It plays
// the death sound and switches the box off only on the first call. That is the 31 updates and one
// sound in the dying-forms table.
TEST_F(EnemyBase, DyingSequenceFrameByFrame) {
    TestStage<> stage;
    ProbeEnemy& e = stage.poolA[0];
    stage.spawnEnemy(stage.poolA, 200, 300, 1);
    const int strip[3] = {101, 102, 103};
    e.hp = 0;
    e.enterDyingWhenDead();
    EXPECT_EQ(e.state, STATE_DYING);
    EXPECT_EQ(e.stateTimer, 0);
    // Reset explicitly, so t counts calls from 0 whatever enterDyingWhenDead stored.
    e.stateTimer = 0;

    std::vector<int> images;
    for (int t = 0; t <= 30; ++t) {
        e.runDying(strip, 3, 104);
        images.push_back(e.image);
        EXPECT_EQ(e.stateTimer, t + 1);
        EXPECT_EQ(e.alive, t < 30 ? 1 : 0) << "t " << t;
        if (t == 0) {
            EXPECT_EQ(sounds(sndNochi00), 1);
            EXPECT_EQ(e.shots[0].hitActive, 0.0);
        }
    }
    EXPECT_EQ(sounds(sndNochi00), 1);  // once
    // Five calls per strip image: 101 for t 0 to 4, 102 for 5 to 9, 103 for 10 to 14.
    for (int t = 0; t <= 14; ++t) EXPECT_EQ(images[t], strip[t / 5]) << "t " << t;
    // From t 15 the picture alternates: blank on odd t, the final image 104 on even t.
    for (int t = 15; t <= 29; ++t) EXPECT_EQ(images[t], t % 2 == 1 ? imgBlank : 104) << "t " << t;

    // A fixed death frame: a strip of one.
    e.stateTimer = 12;
    // A strip of one shows its single image (103) even at timer 12, past the first five calls.
    e.runDying(strip + 2, 1, 104);
    EXPECT_EQ(e.image, 103);
    // The opening does not restart a sequence under way.
    e.enterDyingWhenDead();
    EXPECT_EQ(e.stateTimer, 13);
}

// ---- Carrying ----------------------------------------------------------------

// A platform at (300, 300) 100 wide that has just moved by (dx, dy), and a
// rider placed against its previous position.
TEST_F(EnemyBase, CarryMovesOnlyLandedRidersOnThePreviousTopEdge) {
    // The platform's previous position is its current one minus the delta, (300 - 4, 300 + 2) =
    // (296, 302). Riders are tested against that old top edge, not the new one.
    struct Case {
        const char* name;
        int riderX;
        int bottomOffset;  // rider bottom - previous top
        int landed;
        int alive;
        int result;
    };
    // Previous position (296, 302): x extent 296..395.
    const Case cases[] = {
        {"standing on it", 320, 0, 1, 1, 1},
        {"right edge: last pixel shared", 395, 0, 1, 1, 1},
        {"left edge: last pixel shared", 296 - 29, 0, 1, 1, 1},
        {"just beside on the right", 396, 0, 1, 1, 0},
        {"just beside on the left", 296 - 30, 0, 1, 1, 0},
        {"one pixel above", 320, -1, 1, 1, 0},
        {"one pixel sunk", 320, 1, 1, 1, 0},
        {"jumping off (not landed)", 320, 0, 0, 1, 0},
        {"dead rider", 320, 0, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestStage<> stage(0);
        ProbeEnemy platform({.width = 100, .height = 20, .bodyBox = 0, .platform = 1});
        platform.x = 300;
        platform.y = 300;
        platform.platformDx = 4;
        platform.platformDy = -2;
        ProbeEnemy rider({.width = 30, .height = 30, .bodyBox = 0});
        rider.alive = c.alive;
        rider.landed = c.landed;
        rider.x = c.riderX;
        // Rider bottom is y + 30, so y = 302 + offset - 30 puts the bottom offset pixels from the
        // previous top.
        rider.y = 302 + c.bottomOffset - 30;
        const int x0 = rider.x, y0 = rider.y;
        EXPECT_EQ(platform.carry(rider), c.result);
        // A carried rider moves by exactly the platform's delta, (4, -2); any other rider is left
        // where it was.
        EXPECT_EQ(rider.x, x0 + (c.result ? 4 : 0));
        EXPECT_EQ(rider.y, y0 + (c.result ? -2 : 0));
    }
}

// Cells are 50 px: the wall spans x 300 to 349 and y 250 to 299. The platform's previous position
// was (190, 300), so the rider at y 270 to 299 stands on it beside the wall row.
TEST_F(EnemyBase, CarryMovesAlongXBeforeYAndWallsStopIt) {
    // A wall cell at column 6 (x 300..349), row 5 (y 250..299).
    TestStage<> stage(0, {
        "....................",
        "....................",
        "....................",
        "....................",
        "....................",
        "......1.............",
        "....................",
        "11111111111111111111",
    });
    ProbeEnemy platform({.width = 200, .height = 20, .bodyBox = 0, .platform = 1});
    platform.x = 200;
    platform.y = 240;  // moved up-right by (10, -60) this frame
    platform.platformDx = 10;
    platform.platformDy = -60;
    ProbeEnemy rider({.width = 30, .height = 30, .bodyBox = 0});
    rider.alive = 1;
    rider.landed = 1;
    rider.x = 265;
    rider.y = 300 - 30;  // on the previous top, beside the wall
    EXPECT_EQ(platform.carry(rider), 1);
    // Sideways first, while the wall is still beside it: stopped at x 270.
    // Rising first would have cleared the wall and allowed the full 10 px.
    EXPECT_EQ(rider.x, 270);
    // The vertical move of -60 is applied in full after the sideways move: 270 - 60 = 210.
    EXPECT_EQ(rider.y, 210);
}

// ---- Shared helpers of the enemy classes -----------------------------------------

TEST_F(EnemyBase, WalkingStepsTurnAtWallsInBothForms) {
    // A 100-px gap between two walls: x 350..449 free, standing on y 350.
    const std::vector<std::string> corridor = {
        "....................",
        "....................",
        "....................",
        "....................",
        "....................",
        "....................",
        "......1..1..........",
        "11111111111111111111",
    };
    // The walls are at x 300 to 349 and 450 to 499, leaving 350 to 449 free for a 50-wide body (x
    // 350 to 399).
    struct Case {
        const char* name;
        bool sequential;
        int startX, facing;
        int x, facingAfter, turned;
    };
    // From 398 facing right, a step of 5 would reach 403 and overlap the wall at 450. Exclusive
    // stops flush at 400 and turns; sequential turns and then steps 5 back to 395. On the left,
    // both forms stop at 350 and turn, and sequential does not step back.
    const Case cases[] = {
        {"exclusive: free step", false, 360, 1, 365, 1, 0},
        {"exclusive: wall on the right turns without stepping back", false, 398, 1, 400, 0, 1},
        {"exclusive: wall on the left", false, 352, 0, 350, 1, 1},
        {"sequential: turn at the wall and step back", true, 398, 1, 395, 0, 1},
        {"sequential: wall on the left, no step back", true, 352, 0, 350, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestStage<> stage(0, corridor);
        ProbeEnemy e({.width = 50, .height = 50, .bodyBox = 0});
        e.x = c.startX;
        e.y = 300;
        e.facing = c.facing;
        const int turned = c.sequential ? e.walkSequential(5) : e.walkExclusive(5, false);
        EXPECT_EQ(e.x, c.x);
        EXPECT_EQ(e.facing, c.facingAfter);
        EXPECT_EQ(turned, c.turned);
        EXPECT_EQ(e.y, 300);
    }
}

// Floor cells cover x 0 to 299 only; nothing lies below to the right.
TEST_F(EnemyBase, LedgeTestStepsBackAndTurns) {
    // Floor only under columns 0..5 (x < 300).
    TestStage<> stage(0, {
        "....................",
        "....................",
        "....................",
        "....................",
        "....................",
        "....................",
        "....................",
        "111111..............",
    });
    ProbeEnemy e({.width = 50, .height = 50, .bodyBox = 0});
    e.y = 300;
    e.facing = 1;
    e.x = 290;  // at 295 the last cell is still under the body's left edge
    EXPECT_EQ(e.walkExclusive(5, true), 0);
    EXPECT_EQ(e.x, 295);
    // The step to 300 would leave no floor under the body. The step is undone to 295, the facing
    // flips to 0, and the call returns 1.
    EXPECT_EQ(e.walkExclusive(5, true), 1);  // at 300 nothing is under it
    EXPECT_EQ(e.x, 295);
    EXPECT_EQ(e.y, 300);
    EXPECT_EQ(e.facing, 0);
}

// Centres use integer halving: x + width / 2. The player's width is 30, so player.x 110 gives
// centre 125. A tie with the enemy's centre faces right.
TEST_F(EnemyBase, FacingAndAimingUseTheBodyCentres) {
    ProbeEnemy e({.width = 50, .height = 50, .bodyBox = 0});
    e.x = 100;
    e.y = 100;  // centre (125, 125)
    player.x = 110;  // centre 125: at the enemy's centre counts as right
    e.facing = 0;
    e.faceTowards(player);
    EXPECT_EQ(e.facing, 1);
    player.x = 109;
    e.faceTowards(player);
    EXPECT_EQ(e.facing, 0);

    player.x = 210;
    player.y = 110;  // centre (225, 125)
    EXPECT_DOUBLE_EQ(ProbeEnemy::aimAngle(125, 125, player), 0.0);
    player.y = 210;  // centre (225, 225): down-right
    EXPECT_DOUBLE_EQ(ProbeEnemy::aimAngle(125, 125, player), std::atan2(100.0, 100.0));
    EXPECT_DOUBLE_EQ(e.aimFromCenter(player), std::atan2(100.0, 100.0));

    struct Case {
        int fx, fy, fw, fh, tx, ty, tw, th;
        int dx, dy;  // the centre-to-centre offsets the aim must use
    };
    // Traced offsets: case 1 goes from centre (100, 100) to (415, 535). Case 2 uses 201 / 2 = 100
    // and 31 / 2 = 15, so 15 - 100 = -85. Case 3 goes from (11, 11) to (22, 12). Case 4 gives 25 -
    // 125 = -100 and atan2(0, -100) = pi.
    for (const Case& c : {
             Case{0, 0, 200, 200, 400, 520, 30, 30, 315, 435},  // a large boss on the player
             Case{0, 0, 201, 201, 0, 0, 31, 31, -85, -85},       // odd sizes: 100 and 15, not 100.5 and 15.5
             Case{10, 10, 3, 3, 20, 10, 5, 5, 11, 1},
             Case{100, 0, 50, 50, 0, 0, 50, 50, -100, 0},        // straight left: pi
         }) {
        ENEMY from;
        UNIT to;
        from.x = c.fx, from.y = c.fy, from.width = c.fw, from.height = c.fh;
        to.x = c.tx, to.y = c.ty, to.width = c.tw, to.height = c.th;
        EXPECT_EQ(from.aimFromCenter(to), std::atan2(double(c.dy), double(c.dx))) << c.fw << " " << c.tw;
    }
}

// The image comes from the counter before it advances: frame 7 for counter 0 to 9 and frame 8 for
// 10 to 19. The counter then wraps to 0, so 21 calls leave it at 1 and show frame 7 again on the
// 21st.
TEST_F(EnemyBase, WalkAnimationShowsTwoFramesOfTen) {
    ProbeEnemy e;
    const int frames[2] = {7, 8};
    std::vector<int> seen;
    for (int i = 0; i < 21; ++i) {
        e.walkAnimation(frames);
        seen.push_back(e.image);
    }
    for (int i = 0; i < 21; ++i) EXPECT_EQ(seen[i], frames[(i % 20) / 10]) << i;
    EXPECT_EQ(e.animCounter, 1);
}

}  // namespace

namespace {

// The marker sits 5 px into the 50 by 40 image. Facing 1 draws it at 105. Facing 0 mirrors it
// within the body box: 100 + 50 - 1 - 5 = 144. Blink values 2 and 3 hide the enemy, while 0, 1 and
// 4 show it.
TEST_F(EnemyBase, DrawMirrorsToTheBodyBoxAndHidesOnTwoOfFourBlinkFrames) {
    ProbeEnemy e({.width = 50, .height = 40, .bodyBox = 0});
    e.x = 100;
    e.y = 100;
    e.image = markerImage(50, 40, 5, 5, 255, 0, 0);
    struct Case { int facing, blink, markX; bool shown; };
    const Case cases[] = {
        {1, 0, 105, true},
        {0, 0, 100 + 50 - 1 - 5, true},  // mirrored, right edge on the body's
        {1, 1, 105, true},
        {1, 2, 105, false},
        {1, 3, 105, false},
        {1, 4, 105, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "facing " << c.facing << " blink " << c.blink);
        // The back buffer is cleared each case, so a hidden draw leaves red at 0 at the marker
        // pixel.
        gfxClear();
        e.facing = c.facing;
        e.blinkTimer = c.blink;
        e.draw();
        EXPECT_EQ(red(headless::backPixel(c.markX, 105)), c.shown ? 255 : 0);
    }
}

}  // namespace
