// The counter-attackers (nukenuke, nukenuke2, nukezonbi) and the keep-away
// shooters (the akusan) on a small stage.
#include <cmath>

#include "enemies/akusan.h"
#include "enemies/nukenuke.h"
#include "enemies/tests/field_fixture.h"

using namespace fieldtest;

namespace {

class NukenukeField : public EnemyField {
protected:
    // A floor with a wall at its right end (x 750).
    NukenukeField()
        : EnemyField({"...............1", "...............1", "...............1", "...............1",
                      "...............1", "1111111111111111"}) {}

    // Stands a walker on the floor and lets it land.
    template <class E, std::size_t N>
    E& standing(E (&pool)[N], int x, int facing) {
        E& e = spawn(pool, x, 100, facing);
        frame();
        EXPECT_EQ(e.state, STATE_GROUNDED);
        return e;
    }
};

class AkusanField : public EnemyField {
protected:
    template <class E, std::size_t N>
    E& standing(E (&pool)[N], int x) {
        E& e = spawn(pool, x, 200, 1);
        frame();
        EXPECT_EQ(e.state, STATE_GROUNDED);
        return e;
    }
    // Frames until the enemy has fired; -1 when it has not within limit.
    int untilShot(const ENEMY& e, int limit) {
        for (int i = 1; i <= limit; ++i) {
            frame();
            if (countShots(e, 53) + countShots(e, 58) > 0) return i;
        }
        return -1;
    }
};

}  // namespace

// ---- nukenuke ----------------------------------------------------------------------------

TEST_F(NukenukeField, AnswersHitsOncePerFrameAfterStunAndWhenKilled) {
    nukenuke pool[1];
    nukenuke& n = standing(pool, 100, 1);
    placePlayer(400, 220);
    // Three hits in one frame: one answer.
    for (int i = 0; i < 3; ++i) n.onDamaged();
    frame();
    auto shots = shotsOf(n, 65);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0]->damage, 50);
    EXPECT_EQ(n.aiB, 0);
    // A hit with a stun: answered on the first frame the stun is over.
    n.onDamaged();
    n.stunTimer = 4;
    frames(3);
    EXPECT_EQ(countShots(n, 65), 1);
    frame();
    EXPECT_EQ(countShots(n, 65), 2);
    // The killing hit is answered too, while it starts dying.
    n.onDamaged();
    n.hp = 0;
    frame();
    EXPECT_EQ(n.state, STATE_DYING);
    EXPECT_EQ(countShots(n, 65), 3);
}

TEST_F(NukenukeField, AnswersAPlayersHitOnItsNextThinkAndTheKillingOneToo) {
    nukenuke pool[1];
    nukenuke& n = standing(pool, 100, 1);
    placePlayer(400, 220);
    Shot& hit = playerShot(n.x + 7, 150, 20, 20, 10);
    frame();  // the hit lands after this frame's think
    EXPECT_EQ(n.hp, 100);
    EXPECT_EQ(countShots(n, 65), 0);
    hit.reset();
    frame();
    EXPECT_EQ(countShots(n, 65), 1);
    playerShot(n.x + 7, 150, 20, 20, 500);
    frame();
    EXPECT_EQ(n.hp, 0);
    EXPECT_EQ(stage.killCount, 1);
    frame();
    EXPECT_EQ(n.state, STATE_DYING);
    EXPECT_EQ(countShots(n, 65), 2);
}

TEST_F(NukenukeField, AnswerIsAimedFromTheCentre) {
    nukenuke pool[1];
    nukenuke& n = standing(pool, 100, 1);
    placePlayer(400, 220);
    n.onDamaged();
    frame();
    // The walker moved 7 px before the shot left, in the same think.
    double aimed = std::atan2(235 - 175.0, 415 - 125.0);
    ASSERT_EQ(countShots(n, 65), 1);
    EXPECT_DOUBLE_EQ(shotsOf(n, 65)[0]->angle, aimed);
}

TEST_F(NukenukeField, Nukenuke2AnswersWithACrossOfFive) {
    nukenuke2 pool[1];
    nukenuke2& n = standing(pool, 100, 1);
    n.onDamaged();
    frame();
    auto shots = shotsOf(n, 65);
    ASSERT_EQ(shots.size(), 5u);
    // All at one angle and speed, so their offsets from the first stay.
    const int offsets[5][2] = {{0, 0}, {20, 0}, {-20, 0}, {0, 20}, {0, -20}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(shots[i]->angle, shots[0]->angle);
        EXPECT_NEAR(shots[i]->x - shots[0]->x, offsets[i][0], 1e-9) << i;
        EXPECT_NEAR(shots[i]->y - shots[0]->y, offsets[i][1], 1e-9) << i;
    }
}

TEST_F(NukenukeField, WallStopPauses59FramesThenTurns) {
    nukenuke pool[1];
    nukenuke& n = standing(pool, 600, 1);
    int frame1 = 0;
    for (int i = 1; i <= 30 && n.state != 2; ++i) {
        frame();
        frame1 = i;
    }
    ASSERT_EQ(n.state, 2);
    EXPECT_EQ(n.x, 700);  // against the wall
    EXPECT_EQ(n.facing, 1);
    (void)frame1;
    frames(58);
    EXPECT_EQ(n.state, 2);
    EXPECT_EQ(n.image, frameId(14, 2));
    frame();  // the 59th frame of the pause turns it
    EXPECT_EQ(n.state, STATE_GROUNDED);
    EXPECT_EQ(n.facing, 0);
    EXPECT_EQ(n.x, 700);
    frame();
    EXPECT_EQ(n.x, 693);
}

TEST_F(NukenukeField, DyingBlinksOnFrame2AndEndsAt30) {
    nukenuke pool[1];
    nukenuke& n = standing(pool, 100, 1);
    n.hp = 0;
    frame();
    EXPECT_EQ(n.shots[0].hitActive, 0.0);
    EXPECT_EQ(plays(sndNochi00), 1);
    frame();
    EXPECT_EQ(n.image, BLANK);
    frame();
    EXPECT_EQ(n.image, frameId(14, 2));
    frames(27);
    EXPECT_EQ(n.alive, 1);
    frame();
    EXPECT_EQ(n.alive, 0);
}

// ---- nukezonbi ---------------------------------------------------------------------------

TEST_F(NukenukeField, ZombieRisesHarmlessAndUnhittableThenWalksAndPauses) {
    nukezonbi pool[1];
    nukezonbi& z = spawn(pool, 100, 100, 1);
    placePlayer(50, 220);  // behind it
    for (int i = 1; i <= 120; ++i) {
        frame();
        ASSERT_NE(z.blinkTimer, 0) << "frame " << i;
        ASSERT_EQ(z.shots[0].hitActive, 0.0) << "frame " << i;
        ASSERT_EQ(z.x, 100);
    }
    EXPECT_EQ(z.image, frameId(16, 3));
    frame();  // the 121st: risen
    EXPECT_EQ(z.aiA, 1);
    EXPECT_EQ(z.blinkTimer, 0);
    EXPECT_EQ(z.shots[0].hitActive, 1.0);
    EXPECT_EQ(z.hp, 100);
    frames(101);
    EXPECT_EQ(z.x, 201);
    EXPECT_EQ(z.state, 2);
    frames(59);
    EXPECT_EQ(z.facing, 1);
    frame();  // the pause's 60th frame turns it toward the player
    EXPECT_EQ(z.state, STATE_GROUNDED);
    EXPECT_EQ(z.facing, 0);
    EXPECT_EQ(z.x, 201);
}

TEST_F(NukenukeField, RisingZombieNeitherHurtsNorIsHurt) {
    nukezonbi pool[1];
    nukezonbi& z = spawn(pool, 300, 100, 1);
    placePlayer(310, 220);  // inside its body
    int hp = player.hp;
    for (int i = 1; i <= 120; ++i) {
        playerShot(310, 150, 20, 20, 10);
        frame();
        ASSERT_EQ(z.hp, 100) << "frame " << i;
        ASSERT_EQ(player.hp, hp) << "frame " << i;
    }
    playerShot(310, 150, 20, 20, 10, ATTR_LIGHT);
    frame();  // risen: it hurts and is hurt, light doing half again as much
    EXPECT_EQ(z.hp, 85);
    EXPECT_EQ(player.hp, hp - 50);
}

TEST_F(NukenukeField, ZombieIsWeakToLightOnceRisen) {
    nukezonbi pool[1];
    nukezonbi& z = spawn(pool, 100, 100, 1);
    frames(121);
    EXPECT_EQ(z.attributeRate[ATTR_LIGHT], RATE_WEAK);
    EXPECT_EQ(z.shots[0].kind, SHOT_KIND_BODY);
    EXPECT_EQ(z.shots[0].damage, 50);
}

// ---- akusan ------------------------------------------------------------------------------

TEST_F(AkusanField, KeepsAbout200PxAway) {
    // (player's centre minus the akusan's centre, facing chosen)
    const int cases[][2] = {{-200, 1}, {-201, 0}, {200, 0}, {201, 1}, {0, 0}};
    for (const auto& c : cases) {
        akusan pool[1];
        akusan& a = standing(pool, 400);
        placePlayer(425 + c[0] - 15, 220);
        frame();
        EXPECT_EQ(a.facing, c[1]) << "offset " << c[0];
        EXPECT_EQ(a.x, c[1] == 1 ? 403 : 397) << "offset " << c[0];
        forget(a);
    }
}

TEST_F(AkusanField, WalksTwentyOfThirtyFramesAndStopsAtFloorEnds) {
    loadGrid(stage.tileMap, {"................", "................", "................", "................",
                             "................", "..........111111"});
    akusan pool[1];
    akusan& a = standing(pool, 470);
    placePlayer(600, 220);  // 130 px to its right: it walks away, left
    frames(20);
    // Its whole body left the floor at 449: back to 452, still facing left.
    EXPECT_EQ(a.x, 452);
    EXPECT_EQ(a.facing, 0);
    frames(10);
    EXPECT_EQ(a.x, 452);
}

TEST_F(AkusanField, StopsAndFiresItsFacingAtT10) {
    akusan pool[1];
    akusan& a = standing(pool, 300);
    placePlayer(100, 220);  // far to the left: it walks toward him
    int when = untilShot(a, 200);
    // 61 walking frames, then t = 0..10 of the shooting state.
    EXPECT_EQ(when, 61 + 11);
    auto shots = shotsOf(a, 53);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(a.state, 2);
    EXPECT_EQ(a.facing, 0);
    EXPECT_EQ(shots[0]->angle, 0.0);  // the facing as the angle
    EXPECT_EQ(shots[0]->damage, 40);
    EXPECT_EQ(a.image, frameId(17, 2));
}

TEST_F(AkusanField, Akusan2FiresKind58) {
    akusan2 pool[1];
    akusan2& a = standing(pool, 300);
    placePlayer(600, 220);
    untilShot(a, 200);
    ASSERT_EQ(countShots(a, 58), 1);
    EXPECT_EQ(shotsOf(a, 58)[0]->angle, 1.0);
}

TEST_F(AkusanField, Akusan3PaceFollowsHpAndBadlyHurtItJumpsAndFiresAtTheTop) {
    akusan3 pool[1];
    akusan3& a = standing(pool, 300);
    a.setLife(250, 40);  // as its stage strengthens it
    a.hp = 80;           // below a third: L = 60 - 170 * 40 / 250 = 33
    placePlayer(100, 220);
    // 34 walking frames, then t = 0..10 of the shooting state.
    EXPECT_EQ(untilShot(a, 200), 34 + 11);
    EXPECT_EQ(countShots(a, 53), 1);
    frames(22);
    EXPECT_EQ(a.state, 2);
    frame();  // the shooting state's end
    EXPECT_EQ(a.state, 4);
    int topShot = -1;
    for (int i = 1; i <= 40 && a.state == 4; ++i) {
        int vyBefore = a.vy;
        frame();
        if (countShots(a, 58) == 1 && topShot < 0) {
            topShot = i;
            EXPECT_EQ(vyBefore, 0);
            EXPECT_EQ(a.y, 200 - 45 + 1);  // the top, 45 px up, and the first pixel down
        }
    }
    EXPECT_GT(topShot, 0);
    EXPECT_EQ(a.state, 3);  // landed: the second shot
    EXPECT_EQ(a.y, 200);
}

TEST_F(AkusanField, Akusan3JumpsOnlyBelowAThirdOfItsHp) {
    // maxHp 250, a third 83.3: (hp, the state after its first shot).
    const int cases[][2] = {{82, 4}, {84, 3}, {124, 3}};
    for (const auto& c : cases) {
        akusan3 pool[1];
        akusan3& a = standing(pool, 300);
        a.setLife(250, 40);
        a.hp = c[0];
        placePlayer(100, 220);
        ASSERT_GT(untilShot(a, 200), 0);
        for (int i = 0; i < 80 && a.state == 2; ++i) frame();
        EXPECT_EQ(a.state, c[1]) << "hp " << c[0];
        forget(a);
    }
}

TEST_F(AkusanField, Akusan3AtFullHealthDoesNotJump) {
    akusan3 pool[1];
    akusan3& a = standing(pool, 300);
    placePlayer(100, 220);
    EXPECT_EQ(untilShot(a, 200), 61 + 11);
    frames(50);
    EXPECT_EQ(a.state, 3);
    frames(11);
    EXPECT_EQ(countShots(a, 58), 1);
}

TEST_F(AkusanField, OnlyAkusan4FlipsOnADrawBelowTen) {
    // (its draw of sysRand(100), facing chosen): the player far left, so
    // unflipped it walks toward him; 10 chances in 101 flip it away.
    const int cases[][2] = {{0, 1}, {9, 1}, {10, 0}, {100, 0}};
    for (const auto& c : cases) {
        akusan4 pool[1];
        akusan4& a = standing(pool, 400);
        placePlayer(100, 220);
        headless::scriptRand({c[0]});
        frame();
        EXPECT_EQ(a.facing, c[1]) << "draw " << c[0];
        EXPECT_EQ(headless::scriptedRandLeft(), 0) << "draw " << c[0];
        forget(a);
    }
    // The plain akusan never flips: it takes no draw.
    akusan pool[1];
    akusan& a = standing(pool, 400);
    placePlayer(100, 220);
    headless::scriptRand({0});
    frame();
    EXPECT_EQ(a.facing, 0);
    EXPECT_EQ(headless::scriptedRandLeft(), 1);
    sysRand(100);  // the answer it left
}

TEST_F(AkusanField, Akusan4JumpsBetweenItsTwoShots) {
    akusan4 pool[1];
    akusan4& a = standing(pool, 300);
    placePlayer(310, 220);  // close: it keeps walking away, so no flip matters for the shots
    sysSeedRand(3);
    int when = untilShot(a, 200);
    ASSERT_GT(when, 0);
    EXPECT_EQ(countShots(a, 58), 1);
    frame();  // t = 11: the jump
    EXPECT_LT(a.y, 200);
    frames(9);  // t = 20
    EXPECT_EQ(countShots(a, 53), 1);
}
