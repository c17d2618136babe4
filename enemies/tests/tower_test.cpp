// The turret chain: each turret's schedule, and the chain built as its stage
// builds it, drawn as one column.
#include <cmath>

#include "enemies/tests/field_fixture.h"
#include "enemies/tower.h"
#include "units/angles.h"

using namespace fieldtest;

namespace {

// 20 x 18 cells (1000 x 900 px), a floor at y 850 and a wall at x 0..49.
class TowerField : public EnemyField {
protected:
    TowerField()
        : EnemyField({"1...................", "1...................", "1...................",
                      "1...................", "1...................", "1...................",
                      "1...................", "1...................", "1...................",
                      "1...................", "1...................", "1...................",
                      "1...................", "1...................", "1...................",
                      "1...................", "1...................", "11111111111111111111"}) {}

    void SetUp() override {
        EnemyField::SetUp();
        placePlayer(300, 820);
    }

    // Spawns a turret as its stage does and lets it rise.
    template <class E, std::size_t N>
    E& risen(E (&pool)[N], int y) {
        E& e = spawn(pool, 800, y, 0);
        frames(101);
        EXPECT_EQ(e.state, 1);
        EXPECT_EQ(e.stateTimer, 0);
        headless::clearLogs();
        return e;
    }

    // The frames of the next `count` in which the turret fired, with how many.
    template <class E>
    std::vector<std::pair<int, int>> volleys(E& e, int count, int kind = -1) {
        std::vector<std::pair<int, int>> seen;
        for (int i = 1; i <= count; ++i) {
            int n = frameFiring(e, kind);
            if (n > 0) seen.emplace_back(i, n);
            for (Shot& s : e.shots) {
                if (s.kind != 85) s.reset();
            }
        }
        return seen;
    }
};

}  // namespace

TEST_F(TowerField, RisesFor101FramesUnhittableWithItsSoundsThenCanBeHit) {
    tower1 pool[1];
    tower1& t = spawn(pool, 800, 700, 0);
    for (int i = 0; i < 101; ++i) {
        frame();
        ASSERT_NE(t.blinkTimer, 0);
    }
    EXPECT_EQ(t.state, 1);
    EXPECT_EQ(plays(sndTower2), 21);  // t = 0, 5, ..., 100
    EXPECT_EQ(plays(sndTower1), 1);
    frame();
    EXPECT_EQ(t.blinkTimer, 0);
    EXPECT_EQ(t.attributeRate[ATTR_WIND], RATE_WEAK);
    EXPECT_EQ(t.y, 700);  // floating
}

TEST_F(TowerField, WindHitsDoHalfAgainAsMuchOnceRisen) {
    tower1 pool[1];
    tower1& t = spawn(pool, 800, 700, 0);
    for (int i = 0; i < 101; ++i) {
        playerShot(850, 720, 20, 20, 10, ATTR_WIND);
        frame();
    }
    EXPECT_EQ(t.hp, 300);  // rising: not hit
    playerShot(850, 720, 20, 20, 10, ATTR_WIND);
    frame();
    EXPECT_EQ(t.hp, 285);
    playerShot(850, 720, 20, 20, 10, ATTR_SLASH);
    frame();
    EXPECT_EQ(t.hp, 275);
}

TEST_F(TowerField, DiesAtOnceSilentlyAndItsShotsGoWithIt) {
    tower5 pool[1];
    tower5& t = risen(pool, 300);
    frames(95);  // into its scatter
    ASSERT_GT(countShots(t, 3), 0);
    const Shot* shot = shotsOf(t, 3)[0];
    playerShot(850, 320, 20, 20, 500);
    frame();
    EXPECT_EQ(t.hp, 0);
    player.shots[0].reset();
    frame();
    EXPECT_EQ(t.alive, 0);
    EXPECT_EQ(plays(sndNochi00), 0);
    double x = shot->x;
    frames(5);
    EXPECT_EQ(shot->x, x);  // no longer moved by the stage
}

TEST_F(TowerField, Tower1RingsAndStreamsWithTheRingSoundOnlyTwice) {
    tower1 pool[1];
    tower1& t = risen(pool, 700);
    std::vector<std::pair<int, int>> rings = volleys(t, 400);
    std::vector<std::pair<int, int>> want;
    for (int f : {10, 20, 30, 40, 150, 160, 170, 180, 190}) want.emplace_back(f, 10);
    EXPECT_EQ(rings, want);
    EXPECT_EQ(plays(sndTower3), 2);
    EXPECT_EQ(t.state, 2);
    headless::clearLogs();
    std::vector<std::pair<int, int>> stream = volleys(t, 400);
    ASSERT_EQ(stream.size(), 33u);  // 5..80 and 150..230
    EXPECT_EQ(stream.front().first, 5);
    EXPECT_EQ(stream[15].first, 80);
    EXPECT_EQ(stream[16].first, 150);
    EXPECT_EQ(stream.back().first, 230);
    EXPECT_EQ(plays(sndTower3), 2);  // at 5 and 155
    EXPECT_EQ(t.state, 1);
}

TEST_F(TowerField, Tower1RingStartsAtThePlayer) {
    tower1 pool[1];
    tower1& t = risen(pool, 700);
    frames(9);
    frame();
    auto ring = shotsOf(t, 3);
    ASSERT_EQ(ring.size(), 10u);
    double aimed = std::atan2(835 - 750.0, 315 - 900.0);
    EXPECT_NEAR(ring[0]->angle, aimed, 1e-12);
    EXPECT_NEAR(ring[5]->angle, aimed + 3.1415926535, 1e-12);
    EXPECT_EQ(t.facing, 0);
}

TEST_F(TowerField, Tower2SplitsOnlyAShotTheMapStopped) {
    tower2 pool[1];
    tower2& t = risen(pool, 400);
    // The player far to the left: the kind-85 shot flies into the wall.
    placePlayer(100, 820);
    frames(49);
    EXPECT_EQ(countShots(t, 85), 0);
    frame();  // t = 50
    ASSERT_EQ(countShots(t, 85), 1);
    EXPECT_EQ(plays(sndTower3), 1);
    int split = 0;
    for (int i = 0; i < 200 && split == 0; ++i) {
        frame();
        split = countShots(t, 26);
    }
    EXPECT_EQ(split, 3);
    // The kind-85 shot of t = 50 is gone; t = 100's and later may be in flight.
    for (const Shot* s : shotsOf(t, 85)) EXPECT_NE(s->extra, 1);
}

TEST_F(TowerField, Tower2ShotThatMeetsNoWallIsNotSplit) {
    // No walls at all: the shot ends by its own life span.
    loadGrid(stage.tileMap, {"....................", "....................", "....................",
                             "....................", "....................", "...................."});
    tower2 pool[1];
    tower2& t = risen(pool, 100);
    placePlayer(950, 100);
    frames(50);
    ASSERT_EQ(countShots(t, 85), 1);
    for (int i = 0; i < 199; ++i) {
        frame();
        ASSERT_EQ(countShots(t, 26), 0);
    }
}

TEST_F(TowerField, Tower2SplinterAimIsFromTheShotsCentre) {
    tower2 pool[1];
    tower2& t = risen(pool, 400);
    t.state = 2;  // no new kind-85 shots
    int slot = t.spawnShot(30, 200, 500, 0, 85);
    frame();  // its set-up
    t.shots[slot].extra = 1;
    double cx = t.shots[slot].x + t.shots[slot].width / 2;
    double cy = t.shots[slot].y + t.shots[slot].height / 2;
    frame();
    auto splinters = shotsOf(t, 26);
    ASSERT_EQ(splinters.size(), 3u);
    double phi = std::atan2(835 - cy, 315 - cx);  // toward the player's centre
    EXPECT_NEAR(splinters[0]->angle, phi, 1e-9);
    EXPECT_NEAR(splinters[1]->angle, phi + 0.3926990816875, 1e-9);
    EXPECT_NEAR(splinters[2]->angle, phi - 0.3926990816875, 1e-9);
    EXPECT_EQ(countShots(t, 85), 0);  // freed after its split
}

TEST_F(TowerField, Tower3KeepsItsSpawnFacingAndSweepsFromIt) {
    tower3 pool[1];
    tower3& t = risen(pool, 600);
    placePlayer(950, 820);  // to its right: it does not turn
    EXPECT_EQ(volleys(t, 250).size(), 50u);  // one every 5 frames
    EXPECT_EQ(t.facing, 0);
    EXPECT_EQ(t.state, 2);
    frames(4);
    frame();  // t = 5 of the sweep
    auto beams = shotsOf(t, 4);
    ASSERT_FALSE(beams.empty());
    EXPECT_NEAR(beams.back()->angle, 3.1415926535 + (2 * 5 / 150.0) * 3.1415926535, 1e-9);
}

TEST_F(TowerField, Tower3FiresStraightLeftWhenSpawnedFacingLeft) {
    tower3 pool[1];
    tower3& t = risen(pool, 600);
    frames(4);
    frame();
    auto beams = shotsOf(t, 4);
    ASSERT_EQ(beams.size(), 1u);
    EXPECT_EQ(beams[0]->angle, 3.1415926535);
}

TEST_F(TowerField, Tower4CrossesTurnOneWayThenTheOther) {
    tower4 pool[1];
    tower4& t = risen(pool, 500);
    std::vector<std::pair<int, int>> first = volleys(t, 60);
    ASSERT_EQ(first.size(), 7u);  // t = 0, 5, ..., 30
    EXPECT_EQ(first.front(), (std::pair<int, int>(1, 4)));
    EXPECT_EQ(plays(sndTower3), 1);
    EXPECT_EQ(t.state, 2);
    double h = std::atan2(835 - 550.0, 315 - 900.0);
    frame();  // t = 0 of state 2
    auto cross = shotsOf(t, 3);
    ASSERT_EQ(cross.size(), 4u);
    EXPECT_NEAR(cross[0]->angle, h, 1e-12);
    EXPECT_NEAR(cross[1]->angle, h + 1.57079632675, 1e-12);
    frames(4);
    for (Shot& s : t.shots) s.reset();
    frame();  // t = 5
    cross = shotsOf(t, 3);
    ASSERT_EQ(cross.size(), 4u);
    double s = (5 / 30.0) * 0.785398163375;
    EXPECT_NEAR(cross[0]->angle, h + s, 1e-12);
    EXPECT_NEAR(cross[3]->angle, h + 4.71238898025 + s, 1e-12);
}

TEST_F(TowerField, Tower4FixedCrossesAt0And30OfItsThirdState) {
    tower4 pool[1];
    tower4& t = risen(pool, 500);
    frames(120);
    ASSERT_EQ(t.state, 3);
    std::vector<std::pair<int, int>> fixed = volleys(t, 90);
    EXPECT_EQ(fixed, (std::vector<std::pair<int, int>>{{1, 4}, {31, 4}}));
    EXPECT_EQ(t.state, 1);
}

TEST_F(TowerField, Tower5StandsOnePixelLeftForOneFrameThenScatters) {
    tower5 pool[1];
    tower5& t = risen(pool, 300);
    std::vector<int> xs;
    for (int i = 0; i < 90; ++i) {
        frame();
        xs.push_back(t.x);
    }
    int left = 0;
    for (int i = 0; i < 90; ++i) {
        if (xs[static_cast<size_t>(i)] == 799) {
            ++left;
            EXPECT_EQ(i, 29);
        }
    }
    EXPECT_EQ(left, 1);
    EXPECT_EQ(t.state, 2);
    std::vector<std::pair<int, int>> scatter = volleys(t, 400, 3);
    EXPECT_EQ(scatter.size(), 13u);
    EXPECT_EQ(scatter.back().first, 61);
}

TEST_F(TowerField, Tower5ScattersWithin60DegreesOnEitherSideOfThePlayer) {
    tower5 pool[1];
    tower5& t = risen(pool, 300);
    const double aimed = std::atan2(static_cast<double>(player.centerY() - t.centerY()),
                                    static_cast<double>(player.centerX() - t.centerX()));
    t.state = 2;
    // The lowest and the highest draw of sysRand(100), at t 0 and t 5.
    struct Case {
        int timer, draw;
        double angle;
    };
    for (const Case& c : {Case{0, 0, aimed - PI / 3}, Case{5, 100, aimed + PI / 3}}) {
        for (Shot& s : t.shots) {
            if (s.kind == 3) s.reset();
        }
        t.stateTimer = c.timer;
        headless::scriptRand({c.draw});
        frame();
        EXPECT_EQ(headless::scriptedRandLeft(), 0);
        auto shots = shotsOf(t, 3);
        ASSERT_EQ(shots.size(), 1u) << "draw " << c.draw;
        EXPECT_NEAR(shots[0]->angle, c.angle, 1e-9) << "draw " << c.draw;
    }
}

// ---- The chain, as its stage builds it --------------------------------------------------

namespace {

// The stage of the turret chain: tower1 at (800, 700) facing left, then each
// next turret when the kill count reaches 1 to 4 (guarded by the spawn
// count), so that all five draw the same column from y 300 to 799.
class ChainStage : public STAGE {
public:
    tower1 pool1[1];
    tower2 pool2[1];
    tower3 pool3[1];
    tower4 pool4[1];
    tower5 pool5[1];

    ChainStage() {
        setUnitCount(1);
        fillEnemyList(pool1, 1);
    }
    void placeEnemies() override {
        if (killCount == 1 && spawnCount == 1) spawnEnemy(pool2, 800, 400, 0);
        if (killCount == 2 && spawnCount == 2) spawnEnemy(pool3, 800, 600, 0);
        if (killCount == 3 && spawnCount == 3) spawnEnemy(pool4, 800, 500, 0);
        if (killCount == 4 && spawnCount == 4) spawnEnemy(pool5, 800, 300, 0);
    }
    bool over() const { return killCount > 4 && pool5[0].alive == 0; }
};

// A w x h picture filled with white.
int whiteImage(int w, int h) {
    int image = gfxMakeImage(w, h);
    gfxSetDrawTarget(image);
    gfxDrawBox(0, 0, w, h, gfxGetColor(255, 255, 255), 1);
    gfxSetDrawTarget(GFX_SCREEN_BACK);
    return image;
}

}  // namespace

TEST_F(TowerField, TheChainRunsToItsEndEachTurretDrawingTheSameColumn) {
    imgTower[0] = whiteImage(200, 100);
    imgTower[1] = whiteImage(200, 100);
    ChainStage chain;
    chain.tileMap = stage.tileMap;
    currentStage = &chain;
    chain.spawnEnemy(chain.pool1, 800, 700, 0);
    ENEMY* turrets[5] = {&chain.pool1[0], &chain.pool2[0], &chain.pool3[0], &chain.pool4[0], &chain.pool5[0]};
    const int segment[5] = {tower1::SEGMENT, tower2::SEGMENT, tower3::SEGMENT, tower4::SEGMENT, tower5::SEGMENT};
    cameraX = 600;
    cameraY = 300;
    auto stageFrame = [&] { chain.update(player); };
    // The brightness at the middle of each of the five blocks, bottom first.
    auto column = [&](ENEMY& e) {
        for (Shot& s : e.shots) s.reset();  // its shots are drawn with it
        gfxClear();
        e.draw();
        std::vector<int> shades;
        for (int i = 0; i < 5; ++i) shades.push_back(red(headless::backPixel(300, 450 - 100 * i)));
        return shades;
    };
    for (int n = 0; n < 5; ++n) {
        if (n > 0) stageFrame();  // the next turret placed
        ENEMY& e = *turrets[n];
        ASSERT_EQ(e.alive, 1) << n;
        ASSERT_EQ(chain.spawnCount, n + 1);
        // During the rise a light runs up the column.
        for (int i = 0; i < 10; ++i) stageFrame();
        std::vector<int> rising = column(e);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(rising[static_cast<size_t>(i)], i == 2 ? 255 : 100) << n << " " << i;  // t 10..14
        }
        for (int i = 0; i < 101; ++i) stageFrame();
        ASSERT_EQ(e.state, 1);
        std::vector<int> shades = column(e);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(shades[static_cast<size_t>(i)], i == segment[n] ? 255 : 100) << n << " " << i;
        }
        // The killing hit.
        playerShot(900, e.y + 40, 20, 20, 9999);
        stageFrame();
        player.shots[0].reset();
        EXPECT_EQ(chain.killCount, n + 1);
        stageFrame();
        EXPECT_EQ(e.alive, 0);
    }
    EXPECT_TRUE(chain.over());
    currentStage = &stage;
}
