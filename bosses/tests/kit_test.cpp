// The boss kit, each piece on a small boss whose think the test writes.
#include <cmath>
#include <functional>
#include <tuple>

#include "boss_rig.h"
#include "bosses/kit.h"

namespace {

// A boss with no moves of its own: its think is the test's.
class KitBoss : public ENEMY {
public:
    static inline std::function<void(KitBoss&, deer&)> body;
    KitBoss() {
        maxHp = 400;
        width = 50;
        height = 50;
        power = 10;
        floating = 1;
        setShotCount(12);
        KitBoss::reset();
    }
    void think(deer& player) override {
        if (body) body(*this, player);
    }
};
static_assert(sizeof(KitBoss) == sizeof(ENEMY));

class Kit : public BossRig<KitBoss> {
protected:
    void TearDown() override {
        KitBoss::body = nullptr;
        BossRig<KitBoss>::TearDown();
    }
};

TEST(KitGeometry, CentredIsTheBodyCentreLessTheOffset) {
    UNIT u;
    u.x = 200, u.y = 150, u.width = 201, u.height = 199;
    EXPECT_EQ(boss::centred(u, 15).x, 200 + 100 - 15);
    EXPECT_EQ(boss::centred(u, 13).y, 150 + 99 - 13);
}

TEST(KitChoice, PickTakesTheFirstRowAboveTheDraw) {
    struct Case {
        int r, move;
    };
    // The last row also takes a draw beyond its own bound.
    for (Case c : {Case{0, 1}, {249, 1}, {250, 2}, {499, 2}, {500, 3}, {749, 3}, {750, 4}, {1000, 4}, {5000, 4}})
        EXPECT_EQ(boss::pick(c.r, {{250, 1}, {500, 2}, {750, 3}, {1001, 4}}), c.move) << c.r;
}

// Moving frames change every five frames; a dying blinks out with frames 0
// and 1 by turns while t is below 15, then frame 0 on even t and nothing on
// odd t.
TEST(KitPictures, MovingFramesAndTheBlinkOfADying) {
    const int a = -100, b = -101;  // no handle the blank picture could have
    const int sheet[2] = {a, b};
    struct Case {
        int t, moving, blinking;
    };
    const int none = imgBlank;
    for (Case c : {Case{0, a, a}, {1, a, b}, {4, a, a}, {5, b, b}, {9, b, b}, {10, a, a}, {13, a, b}, {14, a, a},
                   {15, b, none}, {16, b, a}, {28, b, a}, {29, b, none}}) {
        EXPECT_EQ(boss::movingFrame(sheet, c.t), c.moving) << c.t;
        EXPECT_EQ(boss::blinkingOut(sheet, c.t), c.blinking) << c.t;
    }
}

// The dash trail: a sample on every third frame of the state, the others
// keep the last; the count grows as t / 3 and stops at five.
TEST(KitTrail, ASampleEveryThirdFrameAndAtMostFiveShown) {
    KitBoss e;
    struct Case {
        int t, count, newestX;
    };
    for (Case c : {Case{1, 0, 0}, {2, 0, 0}, {3, 1, 3}, {4, 1, 3}, {5, 1, 3}, {6, 2, 6}, {14, 4, 6}, {15, 5, 15},
                   {17, 5, 15}, {18, 5, 18}, {30, 5, 30}}) {
        e.clear();  // as the update does before each think
        e.x = c.t;
        e.y = 7;
        boss::afterimage(e, c.t);
        EXPECT_EQ(e.count, c.count) << c.t;
        EXPECT_EQ(e.sampleX[0], c.newestX) << c.t;
    }
}

// The dark shots at full power and the given speed: the bullet's 20 px box
// and the orb's 96 px box both about the body's centre.
TEST_F(Kit, DarkShotsLeaveAboutTheCentre) {
    place(300, 200);  // centre (325, 225)
    KitBoss::body = [](KitBoss& e, deer&) {
        boss::darkBullet(e, 1.0, 3);
        boss::darkOrb(e, 2.0, 4);
    };
    step();
    ASSERT_EQ(made.size(), 2u);
    const UNIT::SpawnCall& bullet = made[0];
    EXPECT_EQ(bullet.kind, 61);
    EXPECT_EQ(bullet.x, 315);
    EXPECT_EQ(bullet.y, 215);
    EXPECT_EQ(bullet.damage, 10);
    EXPECT_EQ(bullet.angle, 1.0);
    EXPECT_EQ(bullet.extra, 3);
    const UNIT::SpawnCall& orb = made[1];
    EXPECT_EQ(orb.kind, 78);
    EXPECT_EQ(orb.x, 275);
    EXPECT_EQ(orb.y, 175);
    EXPECT_EQ(orb.damage, 10);
    EXPECT_EQ(orb.angle, 2.0);
    EXPECT_EQ(orb.extra, 4);
}

TEST_F(Kit, RingsAndFansLeaveFromOneCornerAtTheirAngles) {
    place(300, 200);
    KitBoss::body = [](KitBoss& e, deer&) {
        boss::ring(e, 5, [](int k) { return 0.5 + k * 1.2566370614; }, 7, boss::centred(e, 15), 5);
        boss::fan(e, {2.0, -1.0}, 14, boss::centred(e, 15) + boss::Point{50, 0}, 3);
    };
    step();
    ASSERT_EQ(made.size(), 7u);
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(made[k].angle, 0.5 + k * 1.2566370614);
        EXPECT_EQ(made[k].x, 310);
        EXPECT_EQ(made[k].y, 210);
        EXPECT_EQ(made[k].kind, 5);
        EXPECT_EQ(made[k].damage, 7);
    }
    EXPECT_EQ(made[5].angle, 2.0);
    EXPECT_EQ(made[6].angle, -1.0);
    EXPECT_EQ(made[6].x, 360);
    EXPECT_EQ(made[6].kind, 3);

    // A full table skips the rest of a ring; the boss goes on.
    step();
    ASSERT_EQ(made.size(), 7u);
    int refused = 0;
    for (const auto& call : made) refused += call.slot == -1 ? 1 : 0;
    EXPECT_EQ(refused, 2);  // 12 records: 7 + 5 made, the fan's two skipped
    EXPECT_EQ(liveShots(5) + liveShots(3), 12);
}

TEST_F(Kit, BounceTurnsAtAWall) {
    // One free row between walls: 150 px across for a 50 px body.
    place(60, 50, 1, {"111111", "1...11", "111111"}, 100);
    KitBoss::body = [](KitBoss& e, deer&) { boss::bounceX(e, e.aiA, 3); };
    boss().aiA = 1;
    std::vector<int> xs;
    for (int i = 0; i < 40; ++i) {
        step();
        xs.push_back(boss().x);
    }
    // The wall at 200 stops the body at 150 (a short last step), the next
    // blocked step turns the flag and the one after goes left.
    EXPECT_EQ(*std::max_element(xs.begin(), xs.end()), 150);
    const auto top = std::find(xs.begin(), xs.end(), 150);
    ASSERT_NE(top, xs.end());
    const size_t i = static_cast<size_t>(top - xs.begin());
    EXPECT_EQ(xs[i + 1], 150);  // the blocked frame
    EXPECT_EQ(xs[i + 2], 147);  // turned
    EXPECT_EQ(boss().aiA, 0);

    // Vertically, on its own flag.
    place(60, 50, 1, {"111", "1.1", "1.1", "1.1", "111"}, 200);
    KitBoss::body = [](KitBoss& e, deer&) { boss::bounceY(e, e.aiB, 4, boss::Floors::Pass); };
    boss().aiB = 0;
    steps(30);
    EXPECT_GE(boss().y, 50);
    EXPECT_LE(boss().y, 150);
    EXPECT_EQ(boss().x, 60);
}

// A one-way floor stops a vertical bounce that lands (and turns it), and lets
// one that passes go through.
TEST_F(Kit, VerticalBounceLandsOnOrPassesAOneWayFloor) {
    place(100, 140);  // the body's bottom at 190
    TestStage<ProbeEnemy, 1> room(1);
    room.poolA[0].configure({.width = 200, .height = 20, .bodyBox = 0, .floating = 1, .platform = 1});
    ASSERT_EQ(room.spawnEnemy(room.poolA, 50, 200, 1), 0);
    for (auto [floors, y, flag] : {std::tuple{boss::Floors::Land, 150, 0}, {boss::Floors::Pass, 152, 1}}) {
        KitBoss& e = boss();
        e.y = 140;
        int down = 1;
        for (int i = 0; i < 3; ++i) boss::bounceY(e, down, 4, floors);  // 4, 4, then 2 onto the floor
        EXPECT_EQ(e.y, y);
        EXPECT_EQ(down, flag);
    }
}

TEST_F(Kit, NoRepeatDrawsAgainUntilTheMoveDiffers) {
    place();
    KitBoss::body = [](KitBoss& e, deer&) {
        if (e.state != 0) return;
        e.state = boss::pickNoRepeat(e, [&] {
            e.aux = sysRand(1000);
            return boss::pick(e.aux, {{250, 1}, {500, 2}, {750, 3}, {1001, 4}});
        });
    };
    // The last move was 2: two draws of 2 are drawn again, the third stands.
    boss().aiB = 2;
    headless::scriptRand({300, 499, 800});
    const size_t before = headless::randLog().size();
    step();
    EXPECT_EQ(boss().state, 4);
    EXPECT_EQ(boss().aiB, 4);
    EXPECT_EQ(boss().aux, 800);
    EXPECT_EQ(draws(1000, before), 3);

    // A script that keeps repeating runs out: the generator ends the search.
    boss().state = 0;
    boss().aiB = 1;
    headless::scriptRand({0, 100, 249});
    step();
    EXPECT_NE(boss().state, 1);
    EXPECT_EQ(boss().aiB, boss().state);
    EXPECT_EQ(headless::scriptedRandLeft(), 0);
}

// A gate at 300 into state 5, after the dying check.
void gatedThink(KitBoss& e, deer&) {
    e.enterDyingWhenDead();
    if (boss::hpGate(e, 300, e.state == 5)) {
        e.state = 5;
        e.stateTimer = 0;
    }
    if (e.state == STATE_DYING) boss::dying(e, sndNochi00, 28, [](int) { return imgBlank; });
}

TEST_F(Kit, ClampingGate) {
    struct Case {
        int damage;
        int hp, state, kills;  // on the frame after the hit
    };
    for (Case c : {Case{150, 300, 5, 0},     // crossing: clamped to the threshold
                   Case{100, 300, 5, 0},     // exactly at it: "at most" opens the gate
                   Case{99, 301, 0, 0},      // one above it: still shut
                   Case{399, 300, 5, 0},     // far below it: still the threshold
                   Case{400, 0, 10, 1}}) {   // to 0 from above: dies, no phase
        place();
        KitBoss::body = gatedThink;
        step();
        hit(c.damage);
        step();
        EXPECT_EQ(boss().hp, c.hp) << c.damage;
        EXPECT_EQ(boss().state, c.state) << c.damage;
        EXPECT_EQ(kills(), c.kills) << c.damage;
    }
    // Once begun the gate stays shut: hp goes on falling below it.
    hit(1);  // the last row's boss is dying: no damage
    EXPECT_EQ(boss().hp, 0);
    place();
    KitBoss::body = gatedThink;
    step();
    hit(150, ATTR_SLASH, 0);
    step();
    hit(50, ATTR_SLASH, 0);
    step();
    EXPECT_EQ(boss().hp, 250);
}

TEST_F(Kit, UnhittableHoldTakesNoDamageAndDoesNotFlicker) {
    place();
    KitBoss::body = [](KitBoss& e, deer&) { boss::holdUnhittable(e); };
    for (int i = 0; i < 5; ++i) {
        hit(50, ATTR_SLASH, 30);
        EXPECT_EQ(boss().blinkTimer, 1);  // drawn: 1 % 4 < 2
    }
    EXPECT_EQ(boss().hp, 400);
    EXPECT_EQ(kills(), 0);
    // Once the hold ends the next frame can be hit.
    KitBoss::body = nullptr;
    step();
    hit(50);
    EXPECT_EQ(boss().hp, 350);
}

TEST_F(Kit, DyingPlaysOnceEndsOnItsLastFrameAndItsShotsGoWithIt) {
    playerUnhittable = false;
    place();
    KitBoss::body = gatedThink;
    step();
    // A shot of the boss parked over the player, hitting every frame.
    Shot& s = boss().shots[1];
    s.kind = SHOT_KIND_BODY;
    s.x = player.x - 5;
    s.y = player.y - 5;
    s.width = player.width + 10;
    s.height = player.height + 10;
    s.hitActive = 1.0;
    s.damage = 1;
    s.blinkFrames = 1;
    player.hp = player.maxHp = 500;
    hit(1000);
    EXPECT_EQ(kills(), 1);
    int frames = 0;
    while (boss().alive == 1 && frames < 100) {
        hit(1000);  // a dying boss takes no more hits
        ++frames;
    }
    EXPECT_EQ(frames, 29);  // stateTimer 0 .. 28
    EXPECT_EQ(kills(), 1);
    EXPECT_EQ(sounds(sndNochi00), 1);
    const int hpAtEnd = player.hp;
    EXPECT_LT(hpAtEnd, 500);  // the shot hurt while he was dying
    steps(5);
    EXPECT_EQ(player.hp, hpAtEnd);  // and stopped with alive 0
}

// The picture of each frame of a three-frame dying, and the picture a freed
// element keeps: the frame before the last, or the last one's with Set.
TEST(KitDying, PicturesRunBelowTheLastFrameOrThroughIt) {
    struct Case {
        boss::LastPicture last;
        int keeps;
    };
    for (const Case& c : {Case{boss::LastPicture::Kept, 102}, Case{boss::LastPicture::Set, 103}}) {
        SCOPED_TRACE(c.keeps);
        KitBoss e;
        e.alive = 1;
        e.state = STATE_DYING;
        for (int t = 0; t < 3; ++t) {
            boss::dying(e, boss::NO_SOUND, 3, [](int frame) { return 100 + frame; }, c.last);
            EXPECT_EQ(e.image, 100 + t);
            EXPECT_EQ(e.alive, 1);
        }
        boss::dying(e, boss::NO_SOUND, 3, [](int frame) { return 100 + frame; }, c.last);
        EXPECT_EQ(e.alive, 0);
        EXPECT_EQ(e.image, c.keeps);
        EXPECT_EQ(e.stateTimer, 4);
    }
}

TEST_F(Kit, StunPausesTheTimerUnlessHpIsGone) {
    place();
    KitBoss::body = [](KitBoss& e, deer&) {
        e.enterDyingWhenDead();
        if (e.state == STATE_DYING) {
            boss::dying(e, boss::NO_SOUND, 28, [](int) { return imgBlank; });
            return;
        }
        e.stateTimer += 1;
    };
    steps(3);
    hit(10, ATTR_SLASH, 0, 5);
    const int t = boss().stateTimer;
    steps(4);
    EXPECT_EQ(boss().stateTimer, t);  // frozen for the stun
    step();
    EXPECT_EQ(boss().stateTimer, t + 1);
    // A killing hit with a long stun: dying is never delayed.
    hit(1000, ATTR_SLASH, 0, 100);
    step();
    EXPECT_EQ(boss().state, STATE_DYING);
    EXPECT_TRUE(stepUntil([&] { return boss().alive == 0; }, 30));
    EXPECT_EQ(sounds(sndNochi00), 0);
}

}  // namespace
