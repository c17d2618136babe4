// The gatekeepers and the cannon on a small stage.
#include <cmath>

#include "enemies/canon.h"
#include "enemies/monban.h"
#include "enemies/tests/field_fixture.h"
#include "units/angles.h"

using namespace fieldtest;

namespace {

// Walls at both ends (x 50 and 750), the floor's top at y 350.
class GateField : public EnemyField {
protected:
    // Eight rows of sixteen 50 px cells: the two border columns are the walls, and the last row is
    // the floor.
    GateField()
        : EnemyField({"1..............1", "1..............1", "1..............1", "1..............1",
                      "1..............1", "1..............1", "1..............1", "1111111111111111"}) {}

    // The pool belongs to the caller and must outlive the returned reference. One frame from y 200
    // is expected to set it down on the floor, so each test begins with a standing monban. EXPECT
    // rather than ASSERT, so the reference is still returned when it fails.
    monban& standingMonban(monban (&pool)[1]) {
        monban& m = spawn(pool, 300, 200, 1);
        frame();
        EXPECT_EQ(m.state, STATE_GROUNDED);
        return m;
    }
    // Frames until the state changes, at most limit.
    int framesIn(const ENEMY& e, int limit) {
        // Compares against the state at the call; it returns limit when the state never changes,
        // so a result equal to limit means the state held throughout.
        int state = e.state;
        int n = 0;
        while (e.state == state && n < limit) {
            frame();
            ++n;
        }
        return n;
    }
};

}  // namespace

// ---- monban ------------------------------------------------------------------------------

TEST_F(GateField, MonbanAnswersHitsWithOne51FrameStormOf171Shots) {
    // A shot is counted as new only when its slot was empty before the frame, as in frameFiring.
    monban pool[1];
    monban& m = standingMonban(pool);
    placePlayer(600, 320);
    m.onDamaged();
    m.onDamaged();  // two hits in one frame
    int shots = 0;
    int rings = 0;
    for (int i = 0; i < 51; ++i) {
        std::vector<int> was;
        for (const Shot& s : m.shots) was.push_back(s.kind);
        frame();
        // The storm lasts 50 frames in state 2; the 51st frame ends it.
        ASSERT_EQ(m.state == 2, i < 50) << i;
        for (size_t k = 0; k < was.size(); ++k) {
            if (was[k] != 0 || m.shots[k].kind == 0) continue;
            ++shots;
            rings += m.shots[k].kind == 65 ? 1 : 0;
        }
    }
    EXPECT_EQ(shots, 171);
    EXPECT_EQ(rings, 120);  // six rings of twenty
    // state 0 set by the last frame, and gravity stood it again.
    EXPECT_EQ(m.state, STATE_GROUNDED);
    // The second hit in the same frame queued no second storm.
    frames(10);
    EXPECT_EQ(m.state, STATE_GROUNDED);  // one storm only
}

TEST_F(GateField, MonbanScattersWithin120DegreesOnEitherSideOfThePlayer) {
    monban pool[1];
    monban& m = standingMonban(pool);
    placePlayer(600, 320);
    // The angle from the monban's centre to the player's centre, the middle of the scatter.
    const double aimed = std::atan2((320.0 + player.height / 2) - m.centerY(), (600.0 + player.width / 2) - m.centerX());
    m.onDamaged();
    // The lowest and the highest draw of sysRand(120), one a frame.
    headless::scriptRand({0, 120});
    for (double want : {aimed - 2 * PI / 3, aimed + 2 * PI / 3}) {
        std::vector<int> was;
        for (const Shot& s : m.shots) was.push_back(s.kind);
        frame();
        int found = 0;
        for (size_t k = 0; k < was.size(); ++k) {
            if (was[k] != 0 || m.shots[k].kind != 80) continue;
            ++found;
            EXPECT_NEAR(m.shots[k].angle, want, 1e-6);
        }
        EXPECT_EQ(found, 1);
    }
    // Both scripted values were used, one by each frame checked.
    EXPECT_EQ(headless::scriptedRandLeft(), 0);
}

// The storm starts on the first frame, so 20 frames plus the 31 counted here make 51: the hit in
// the middle did not lengthen it.
TEST_F(GateField, MonbanForgetsAHitDuringAStormButNotOneInItsLastFrame) {
    monban pool[1];
    monban& m = standingMonban(pool);
    m.onDamaged();
    frames(20);
    ASSERT_EQ(m.state, 2);
    m.onDamaged();  // in the middle: forgotten
    EXPECT_EQ(framesIn(m, 100), 31);
    frame();
    EXPECT_EQ(m.state, STATE_GROUNDED);
    // Fifty frames later the storm is in its last frame.
    m.onDamaged();
    frames(50);
    ASSERT_EQ(m.state, 2);
    frame();  // the last frame of the storm
    ASSERT_EQ(m.state, STATE_GROUNDED);
    m.onDamaged();
    frame();
    EXPECT_EQ(m.state, 2);  // the next storm at once
    EXPECT_EQ(m.stateTimer, 1);
}

// The pending hit holds while stunTimer runs: four frames leave it standing, and the fifth starts
// the storm.
TEST_F(GateField, MonbanWaitsOutAStunAndIgnoresHitsInTheAir) {
    monban pool[1];
    monban& m = standingMonban(pool);
    m.onDamaged();
    m.stunTimer = 5;
    frames(4);
    EXPECT_EQ(m.state, STATE_GROUNDED);
    frame();
    EXPECT_EQ(m.state, 2);
    // A second pool takes a second list entry. It spawns at y 0, so it is still in the air when
    // hit.
    monban pool2[1];
    monban& air = spawn(pool2, 500, 0, 1);
    air.onDamaged();
    frame();
    EXPECT_EQ(air.state, STATE_AIRBORNE);
    // aiB is still 0 after the frame, so a hit taken in the air is not kept for landing.
    EXPECT_EQ(air.aiB, 0);
}

TEST_F(GateField, APlayersHitStartsTheStormAfterItsStun) {
    monban pool[1];
    monban& m = standingMonban(pool);
    // The box overlaps the monban standing at x 300; damage 10 leaves hp at 320.
    Shot& hit = playerShot(350, 250, 20, 20, 10);
    hit.stunFrames = 6;
    frame();
    EXPECT_EQ(m.hp, 320);
    EXPECT_EQ(m.stunTimer, 6);
    // The raw shot never vanishes, so it is reset here; otherwise it would hit again every frame.
    hit.reset();
    frames(5);
    EXPECT_EQ(m.state, STATE_GROUNDED);  // the flag waits out the stun
    frame();
    EXPECT_EQ(m.state, 2);
}

// A player left of the monban gives facing 0, and a player to its right gives facing 1.
TEST_F(GateField, MonbanFacesThePlayerWhileStanding) {
    monban pool[1];
    monban& m = standingMonban(pool);
    placePlayer(100, 320);
    frame();
    EXPECT_EQ(m.facing, 0);
    placePlayer(600, 320);
    frame();
    EXPECT_EQ(m.facing, 1);
}

// ---- barumu ------------------------------------------------------------------------------

TEST_F(GateField, BarumuDriftsWhileFallingReversingAtWallsAndStopsOnLanding) {
    // Facing 1 but drifting left: aiA, not facing, chooses the drift direction, 2 px a frame.
    barumu pool[1];
    barumu& b = spawn(pool, 54, 0, 1);  // aiA 0: drifting left, 4 px from the wall
    frame();
    EXPECT_EQ(b.x, 52);
    frame();
    EXPECT_EQ(b.x, 50);
    // At x 50 the wall column blocks the move, so it stays and aiA flips.
    frame();  // the wall: turns
    EXPECT_EQ(b.x, 50);
    EXPECT_EQ(b.aiA, 1);
    frame();
    EXPECT_EQ(b.x, 52);
    while (b.landed == 0) frame();
    int x = b.x;
    frames(10);
    EXPECT_EQ(b.x, x);
    EXPECT_EQ(b.y, 100);
}

// Each ring's shots are cleared at once, so every later ring finds free slots and ring.back() is
// the newest ring's last shot.
TEST_F(GateField, BarumuFiresFiveWayRingsEvery150FramesWithAlternatingExtras) {
    barumu pool[1];
    barumu& b = spawn(pool, 300, 100, 1);
    std::vector<int> ringFrames;
    std::vector<int> extras;
    for (int i = 1; i <= 460; ++i) {
        int n = frameFiring(b, 110);
        if (n > 0) {
            EXPECT_EQ(n, 5);
            ringFrames.push_back(i);
            std::vector<const Shot*> ring = shotsOf(b, 110);
            const Shot* last = ring.back();
            extras.push_back(last->extra);
            for (Shot& s : b.shots) s.reset();
        }
    }
    // Every 150 frames after the spawn frame: 1 + 150, 1 + 300, 1 + 450.
    EXPECT_EQ(ringFrames, (std::vector<int>{151, 301, 451}));
    EXPECT_EQ(extras, (std::vector<int>{0, 1, 0}));
}

TEST_F(GateField, BarumuRingIsFiveEvenlySpacedFromARandomTurn) {
    barumu pool[1];
    barumu& b = spawn(pool, 300, 100, 1);
    frames(150);
    // Seeds 4, then reseeds, so the ring frame that follows makes the same draw.
    std::vector<int> draws = peekRand({200}, 4);
    frame();
    std::vector<const Shot*> ring = shotsOf(b, 110);
    ASSERT_EQ(ring.size(), 5u);
    // The spiral shots have already turned once (by 0.12566370614) in their
    // first update.
    for (int k = 0; k < 5; ++k) {
        // 1.2566370614 is 2 pi / 5, so the five shots are evenly spaced. For example, a draw of 50
        // starts the first shot at pi / 2.
        EXPECT_NEAR(ring[k]->angle, draws[0] * PI / 100 + k * 1.2566370614 + 0.12566370614, 1e-9);
    }
    EXPECT_EQ(ring[0]->damage, 30);
}

// 28 dying frames keep it alive on frame 1 of sheet 33, the 29th ends it, and no death sound
// plays.
TEST_F(GateField, BarumuDiesSilentlyIn28Frames) {
    barumu pool[1];
    barumu& b = spawn(pool, 300, 100, 1);
    frames(5);
    b.hp = 0;
    frames(28);
    EXPECT_EQ(b.alive, 1);
    EXPECT_EQ(b.image, frameId(33, 1));
    frame();
    EXPECT_EQ(b.alive, 0);
    EXPECT_EQ(plays(sndNochi00), 0);
}

// ---- canon1 ------------------------------------------------------------------------------

TEST_F(GateField, CannonFiresAtTheRhythmItsStageSets) {
    // (aiA, aiB) as stages 41, 42 and 52 preset them; the updates (the spawn
    // frame counted as 1) at which the first three shots leave.
    struct Case {
        int a, b;
        int shots[3];
    };
    // The first shot comes at aiB + 1, and each later one aiB - aiA + 1 updates after the last:
    // (50, 350) gives 351, then 351 + 301 = 652.
    const Case cases[] = {
        {0, 100, {101, 202, 303}},  {50, 150, {151, 252, 353}}, {50, 350, {351, 652, 953}},
        {150, 450, {451, 752, 1053}}, {100, 300, {301, 502, 703}}, {0, 200, {201, 402, 603}},
    };
    // The pool is declared inside the loop, so forget clears the cannon's list entry before the
    // pool leaves scope.
    for (const Case& c : cases) {
        canon1 pool[1];
        canon1& cannon = spawn(pool, 300, 300, 1);
        cannon.setAi(c.a, c.b);
        std::vector<int> fired;
        for (int update = 1; update <= c.shots[2]; ++update) {
            int n = frameFiring(cannon, 65);
            if (n > 0) fired.push_back(update);
            // Clearing the shots each update keeps the slots free, so frameFiring counts the next
            // shot.
            for (Shot& s : cannon.shots) s.reset();
        }
        EXPECT_EQ(fired, (std::vector<int>(c.shots, c.shots + 3))) << c.a << ", " << c.b;
        forget(cannon);
    }
}

// Facing 0 aims at pi (left) and facing 1 at 0 (right). Each pass clears the logs, so only its own
// shot sound counts.
TEST_F(GateField, CannonShotsGoTheWayItFacesWithItsSound) {
    for (int facing : {0, 1}) {
        canon1 pool[1];
        canon1& cannon = spawn(pool, 300, 300, facing);
        cannon.setAi(0, 10);
        headless::clearLogs();
        frames(10);
        EXPECT_EQ(plays(sndECanon), 0);
        frame();
        ASSERT_EQ(countShots(cannon, 65), 1);
        EXPECT_EQ(plays(sndECanon), 1);
        EXPECT_DOUBLE_EQ(shotsOf(cannon, 65)[0]->angle, PI - facing * PI);
        EXPECT_EQ(shotsOf(cannon, 65)[0]->damage, 60);
        forget(cannon);
    }
}

// Without setAi the cannon never fires. blinkTimer is never 0, which keeps it unhittable for all
// 300 frames, and y stays 300, so it does not fall.
TEST_F(GateField, UnsetCannonNeverFiresAndIsNeverHittable) {
    canon1 pool[1];
    canon1& cannon = spawn(pool, 300, 300, 1);
    for (int i = 0; i < 300; ++i) {
        frame();
        ASSERT_NE(cannon.blinkTimer, 0);
    }
    EXPECT_EQ(countShots(cannon, 65), 0);
    EXPECT_EQ(cannon.y, 300);  // floating
    EXPECT_EQ(cannon.image, frameId(34, 0));
}

// Thirty frames of a 500-damage shot over its box leave hp unchanged, and no kill is counted.
TEST_F(GateField, ThePlayersShotsPassThroughTheCannon) {
    canon1 pool[1];
    canon1& cannon = spawn(pool, 300, 200, 1);
    for (int i = 0; i < 30; ++i) {
        playerShot(310, 210, 20, 20, 500);
        frame();
    }
    EXPECT_EQ(cannon.hp, 100);
    EXPECT_EQ(stage.killCount, 0);
    EXPECT_EQ(cannon.alive, 1);
}

// Sixty gravity steps from y 100 bring the player to rest with its feet on the cannon's top.
TEST_F(GateField, ThePlayerStandsOnTheCannon) {
    canon1 pool[1];
    canon1& cannon = spawn(pool, 300, 200, 1);
    frame();
    placePlayer(310, 100);
    for (int i = 0; i < 60; ++i) player.applyGravity();
    EXPECT_EQ(player.y + player.height, cannon.y);
    EXPECT_EQ(player.landed, 1);
}
