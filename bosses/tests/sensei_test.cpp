// The teacher's first three fights in the boss rig: a row per volley (the
// move forced by a scripted chooser, the frame, the shots as made), the
// final phase of the third fight, and each fight from placement to its end.
#include <cmath>
#include <functional>
#include <vector>

#include "boss_rig.h"
#include "bosses/kit.h"
#include "bosses/sensei.h"

namespace {

constexpr int FIRE = 5, EARTH = 3, SPARK = 56;
const int CHOOSE[] = {0, 0, 250, 500, 750};  // a chooser draw for states 1..4

struct Volley {
    int state;
    int t;
    std::vector<int> rand;  // answers for the draws of that frame
    int kind;
    int damage;
    // Where each shot leaves and at what angle, from the boss after the frame
    // and the aim of that frame.
    std::function<std::vector<boss::Point>(const ENEMY&)> origins;
    std::function<std::vector<double>(double aim)> angles;
};

std::vector<boss::Point> times(int n, boss::Point p) { return std::vector<boss::Point>(static_cast<size_t>(n), p); }
auto centre(int n, int k = 15) {
    return [=](const ENEMY& e) { return times(n, boss::centred(e, k)); };
}
auto none() {
    return [](const ENEMY&) { return std::vector<boss::Point>{}; };
}
auto noAngles() {
    return [](double) { return std::vector<double>{}; };
}
template <class F>
auto angleList(int n, F angleOf) {
    return [=](double a) {
        std::vector<double> v;
        for (int k = 0; k < n; ++k) v.push_back(angleOf(a, k));
        return v;
    };
}

template <class Boss>
class TeacherRig : public BossRig<Boss> {
protected:
    using BossRig<Boss>::boss;
    using BossRig<Boss>::made;
    using BossRig<Boss>::step;
    using BossRig<Boss>::stepToTimer;

    // The rows of one move in frame order share a placement: the chooser
    // takes the move, the fight runs to the frame before each row's and the
    // row's frame is read.
    void checkVolleys(const std::vector<Volley>& rows) {
        int state = -1;
        for (const Volley& row : rows) {
            SCOPED_TRACE("state " + std::to_string(row.state) + " t " + std::to_string(row.t));
            if (row.state != state || boss().stateTimer >= row.t) {
                state = row.state;
                this->place();
                headless::scriptRand({CHOOSE[row.state]});
                step();
                ASSERT_EQ(boss().state, row.state);
            }
            ASSERT_TRUE(stepToTimer(row.state, row.t - 1));
            headless::scriptRand(row.rand);
            step();
            EXPECT_EQ(headless::scriptedRandLeft(), 0);
            const std::vector<boss::Point> at = row.origins(boss());
            const std::vector<double> angles = row.angles(boss().aimFromCenter(this->player));
            ASSERT_EQ(made.size(), at.size());
            ASSERT_EQ(angles.size(), at.size());
            for (size_t i = 0; i < at.size(); ++i) {
                EXPECT_EQ(made[i].kind, row.kind) << i;
                EXPECT_EQ(made[i].damage, row.damage) << i;
                EXPECT_EQ(made[i].x, at[i].x) << i;
                EXPECT_EQ(made[i].y, at[i].y) << i;
                EXPECT_EQ(made[i].angle, angles[i]) << i;
            }
        }
    }

    // Shots made over a whole move, from the chooser's frame to its end.
    int shotsOfMove(int state) {
        this->place();
        headless::scriptRand({CHOOSE[state]});
        step();
        EXPECT_TRUE(this->stepUntil([&] { return boss().state == 0; }, 1000));
        return static_cast<int>(this->allMade.size());
    }

    // Hits of `damage` every 15 frames (none while holdFire() says so) until
    // the kill, then the dying frames.
    void fightToTheEnd(int damage, const std::function<bool()>& holdFire = nullptr) {
        this->place();
        int rounds = 0;
        while (boss().state != STATE_DYING && rounds < 500) {
            if (holdFire && holdFire()) {
                this->step();
            } else {
                this->hit(damage);
            }
            this->steps(14);
            ++rounds;
        }
        EXPECT_EQ(this->kills(), 1);
        EXPECT_TRUE(this->stepUntil([&] { return boss().alive == 0; }, 40));
        EXPECT_EQ(this->kills(), 1);
        EXPECT_EQ(this->sounds(sndNochi00), 1);
    }
};

class Sensei : public TeacherRig<sensei> {};
class Sensei2 : public TeacherRig<sensei2> {};
class Sensei3 : public TeacherRig<sensei3> {};

// Dying he shows frames 0, 1 and 2 for ten frames each, by the timer before
// it counts.
TEST_F(Sensei, DyingFramesTenEach) {
    place();
    for (auto [t, frame] : {std::pair{0, 0}, {9, 0}, {10, 1}, {19, 1}, {20, 2}, {27, 2}}) {
        boss().hp = 0;
        boss().state = STATE_DYING;
        boss().stateTimer = t;
        boss().think(player);
        EXPECT_EQ(boss().image, imgSensei[frame]) << "t " << t;
    }
}

TEST_F(Sensei, Volleys) {
    const double PI = 3.1415926535;
    auto cross = [](const ENEMY& e) {
        const boss::Point c = boss::centred(e, 15);
        return std::vector<boss::Point>{c, c + boss::Point{-10, 0}, c + boss::Point{10, 0}, c + boss::Point{0, -10},
                                        c + boss::Point{0, 10}};
    };
    checkVolleys({
        {1, 100, {}, FIRE, 10, centre(5), angleList(5, [](double a, int k) { return a + k * 1.2566370614; })},
        {1, 105, {}, FIRE, 10, none(), noAngles()},
        {1, 160, {}, FIRE, 10, centre(5), angleList(5, [](double a, int k) { return a + k * 1.2566370614; })},
        {2, 100, {}, FIRE, 10, none(), noAngles()},
        {2, 120, {}, FIRE, 10, cross, angleList(5, [](double a, int) { return a; })},
        {3, 102, {1000}, FIRE, 10, centre(1), [=](double) { return std::vector<double>{1000 * PI / 2000}; }},
        {3, 103, {}, FIRE, 10, none(), noAngles()},
        {4, 70, {}, EARTH, 20, centre(12), angleList(12, [=](double a, int k) { return a + k * PI / 6; })},
    });
    // The seventh ring on the frame the move ends; five crosses.
    EXPECT_EQ(shotsOfMove(1), 35);
    EXPECT_EQ(shotsOfMove(2), 25);
    EXPECT_EQ(shotsOfMove(3), 30);
    EXPECT_EQ(shotsOfMove(4), 12);
}

TEST_F(Sensei, MovesAndPictures) {
    place();
    headless::scriptRand({0});
    step();
    steps(10);
    // The approach bounces 2 px and rises 1 px a frame, frames 0 and 1.
    EXPECT_EQ(boss().x, 200 - 20);
    EXPECT_EQ(boss().y, 150 - 10);
    EXPECT_EQ(boss().image, imgSensei[(10 / 5) % 2]);
    ASSERT_TRUE(stepToTimer(1, 100));
    EXPECT_EQ(boss().image, imgSensei[2]);
    EXPECT_EQ(sounds(sndSensei1), 1);
    // The dash leaves its trail: down and right 10 px.
    place();
    headless::scriptRand({250});
    step();
    steps(9);
    EXPECT_EQ(boss().x, 290);
    EXPECT_EQ(boss().y, 240);
    EXPECT_EQ(boss().count, 3);
}

TEST_F(Sensei, FightsToTheEnd) { fightToTheEnd(40); }

TEST_F(Sensei2, Volleys) {
    const double PI = 3.1415926535;
    auto streams = [](const ENEMY& e) {
        const boss::Point c = boss::centred(e, 15);
        return std::vector<boss::Point>{c + boss::Point{50, 0}, c + boss::Point{-50, 0}};
    };
    auto sweep = [=](int t) {
        return [=](double) {
            const double d = (t - 300) * 1.57079632675 / 60;
            return std::vector<double>{d, PI - d};
        };
    };
    auto ring = [=](int t) {
        return angleList(12, [=](double, int k) { return t * PI / 40 / 6 + k * PI / 6; });
    };
    const double a = 50 * PI / 200 + 1.57079632675;
    checkVolleys({
        {1, 100, {}, FIRE, 10, centre(3), [](double g) { return std::vector<double>{g, g + 0.6283185307, g - 0.6283185307}; }},
        {1, 250, {}, FIRE, 10, centre(3), [](double g) { return std::vector<double>{g, g + 0.6283185307, g - 0.6283185307}; }},
        {1, 260, {}, FIRE, 10, none(), noAngles()},
        {2, 100, {50}, FIRE, 10, centre(2), [=](double) { return std::vector<double>{a, PI - a}; }},
        {2, 139, {50}, FIRE, 10, centre(2), [=](double) { return std::vector<double>{a, PI - a}; }},
        {2, 140, {}, FIRE, 10, none(), noAngles()},
        {3, 129, {0}, FIRE, 10, centre(1), [](double) { return std::vector<double>{0.0}; }},
        {3, 130, {}, FIRE, 10, none(), noAngles()},
        {3, 220, {1000}, FIRE, 10, centre(1), [=](double) { return std::vector<double>{1000 * PI / 2000 + 1.57079632675}; }},
        {3, 300, {}, FIRE, 10, streams, sweep(300)},
        {3, 335, {}, FIRE, 10, streams, sweep(335)},
        {3, 360, {}, FIRE, 10, streams, [](double) { return std::vector<double>{1.57079632675, 1.57079632675}; }},
        {4, 70, {}, EARTH, 20, centre(12), ring(70)},
        {4, 190, {}, EARTH, 20, centre(12), ring(190)},
        {4, 210, {}, EARTH, 20, none(), noAngles()},
    });
}

TEST_F(Sensei2, FountainMakesTwoShotsAFrameInItsBursts) {
    place();
    headless::scriptRand({250});
    step();
    ASSERT_TRUE(stepUntil([&] { return boss().state == 0; }, 700));
    EXPECT_EQ(allMade.size(), 400u);  // 2 a frame on 200 frames of the 500
}

TEST_F(Sensei2, FightsToTheEnd) { fightToTheEnd(40); }

TEST_F(Sensei3, Volleys) {
    const double PI = 3.1415926535;
    auto column = [](const ENEMY& e) {
        std::vector<boss::Point> v;
        for (int i = 0; i < 10; ++i) v.push_back({e.x, e.y + e.height - 25 - 30 * i});
        return v;
    };
    auto wall = [](const ENEMY& e) {
        std::vector<boss::Point> v;
        for (int h : {25, 140, 175, 290, 375, 490}) v.push_back({e.x + e.width - 25, e.y + e.height - h});
        return v;
    };
    checkVolleys({
        {1, 200, {}, FIRE, 20, none(), noAngles()},
        {1, 210, {}, FIRE, 20, column, [](double) { return std::vector<double>(10, 0.0); }},
        {2, 58, {}, FIRE, 20, wall, [=](double) { return std::vector<double>(6, PI); }},
        {2, 59, {}, FIRE, 20, wall, [=](double) { return std::vector<double>(6, PI); }},
        {2, 60, {}, FIRE, 20, none(), noAngles()},
        {3, 100, {}, FIRE, 20, centre(12, 13), angleList(12, [=](double a, int i) { return a + i * PI / 6; })},
        {3, 101, {}, FIRE, 20, none(), noAngles()},
        {3, 115, {}, FIRE, 20, centre(12, 13), angleList(12, [=](double a, int i) { return a + i * PI / 6; })},
    });
    // The spinning ring: ten earth shots and two fire shots either side of the aim.
    place();
    headless::scriptRand({750});
    step();
    ASSERT_TRUE(stepToTimer(4, 69));
    step();
    ASSERT_EQ(made.size(), 12u);
    const double d = 70 * PI / 40 / 6;
    const double a = boss().aimFromCenter(player);
    const boss::Point c = boss::centred(boss(), 13);
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(made[k].kind, EARTH);
        EXPECT_EQ(made[k].damage, 40);
        EXPECT_EQ(made[k].angle, d + k * 0.6283185307);
        EXPECT_EQ(made[k].x, c.x);
    }
    EXPECT_EQ(made[10].kind, FIRE);
    EXPECT_EQ(made[10].angle, a - 0.31415926535);
    EXPECT_EQ(made[11].angle, a + 0.31415926535);
    EXPECT_EQ(made[11].damage, 20);
}

TEST_F(Sensei3, ChooserNeverRepeatsTheLastMove) {
    place();
    headless::scriptRand({500});  // state 3
    step();
    boss().stateTimer = 359;
    step();  // the move's last frame
    ASSERT_EQ(boss().state, 0);
    const size_t before = headless::randLog().size();
    headless::scriptRand({600, 700, 0});
    step();
    EXPECT_EQ(boss().state, 1);
    EXPECT_EQ(boss().aiB, 1);
    EXPECT_EQ(boss().aux, 0);
    EXPECT_EQ(draws(1000, before), 3);
}

// The chooser opens the last phase at 250 hit points or less.
TEST_F(Sensei3, ChooserOpensTheLastPhaseAtMost250) {
    for (auto [hp, state] : {std::pair{251, 1}, {250, 5}, {1, 5}}) {
        SCOPED_TRACE(hp);
        place();
        boss().hp = hp;
        headless::scriptRand({0});  // state 1
        step();
        EXPECT_EQ(boss().state, state);
        EXPECT_EQ(boss().hp, hp);
    }
}

TEST_F(Sensei3, FinalPhaseWaitsForTheMoveAndTakesHpAsItIs) {
    place();
    headless::scriptRand({0});  // state 1
    step();
    steps(50);
    boss().hp = 260;
    hit(100);
    steps(5);
    EXPECT_EQ(boss().state, 1);  // the move goes on
    EXPECT_EQ(boss().hp, 160);
    EXPECT_TRUE(cutIns.empty());
    ASSERT_TRUE(stepUntil([&] { return boss().state != 1; }, 400));
    EXPECT_EQ(boss().state, 0);
    headless::scriptRand({300});
    step();  // the chooser: a move is drawn, then the phase takes over
    EXPECT_EQ(boss().state, 5);
    EXPECT_EQ(boss().hp, 160);  // no clamp
    EXPECT_EQ(boss().aiA, 1);
    EXPECT_EQ(boss().aiB, 1);
    step();
    ASSERT_EQ(cutIns.size(), 1u);
    EXPECT_EQ(cutIns[0].style, CUT_IN_SLIDE);
    EXPECT_EQ(cutIns[0].index, 9);
    EXPECT_EQ(boss().stateTimer, 1);
    steps(10);
    EXPECT_EQ(cutIns.size(), 1u);
}

TEST_F(Sensei3, AKillDuringTheMoveSkipsThePhase) {
    place();
    headless::scriptRand({0});
    step();
    steps(50);
    boss().hp = 260;
    hit(300);
    EXPECT_EQ(kills(), 1);
    step();
    EXPECT_EQ(boss().state, STATE_DYING);
    EXPECT_TRUE(stepUntil([&] { return boss().alive == 0; }, 40));
    EXPECT_TRUE(cutIns.empty());
    EXPECT_EQ(kills(), 1);
}

// In the spirit phase the picture runs through frames 0, 1 and 2 every four
// frames of the new t.
TEST_F(Sensei3, SpiritPhaseFrames) {
    place();
    for (auto [t, frame] : {std::pair{4, 1}, {7, 1}, {8, 2}, {11, 2}, {12, 0}, {1300, 1}}) {
        boss().state = 5;
        boss().aiA = boss().aiB = 1;
        boss().stateTimer = t - 1;
        boss().think(player);
        EXPECT_EQ(boss().image, imgSensei[frame]) << "t " << t;
    }
}

TEST_F(Sensei3, SpiritPhaseWindowsAcrossTheWrap) {
    place();
    boss().state = 5;
    boss().aiA = boss().aiB = 1;
    boss().stateTimer = 1197;
    step();
    hit(10, ATTR_SLASH, 0);  // t 1199: still held
    EXPECT_EQ(boss().hp, 700);
    EXPECT_EQ(boss().blinkTimer, 1);
    hit(10, ATTR_SLASH, 0);  // t 1200: open
    EXPECT_EQ(boss().stateTimer, 1200);
    EXPECT_EQ(boss().hp, 690);

    boss().stateTimer = 2398;
    step();
    hit(10, ATTR_SLASH, 0);  // t 2400: open
    EXPECT_EQ(boss().stateTimer, 2400);
    EXPECT_EQ(boss().hp, 680);
    hit(10, ATTR_SLASH, 0);  // wraps to 2, held again, without a second cut-in
    EXPECT_EQ(boss().stateTimer, 2);
    EXPECT_EQ(boss().hp, 680);
    EXPECT_TRUE(cutIns.empty());

    // Sparks rise from below the player every 35 frames.
    boss().stateTimer = 34;
    headless::scriptRand({400});
    step();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].kind, SPARK);
    EXPECT_EQ(made[0].damage, 40);
    EXPECT_EQ(made[0].x, player.x - 205 + 400);
    EXPECT_EQ(made[0].y, player.y + 400);
    EXPECT_EQ(made[0].angle, 1.0);
    // The diagonal bounce: 3 px on each axis.
    const int x = boss().x, y = boss().y;
    step();
    EXPECT_EQ(std::abs(boss().x - x), 3);
    EXPECT_EQ(std::abs(boss().y - y), 3);
}

TEST_F(Sensei3, BodyPulsesWhileHeld) {
    place();
    boss().image = imgSensei[0];
    auto drawnAt = [&](int state, int t) {
        boss().state = state;
        boss().stateTimer = t;
        gfxClear();
        boss().draw();
        return headless::backPixels();
    };
    const std::vector<uint32_t> plain = drawnAt(5, 1300);
    // A point of the body that shows: the brightest of the plain picture.
    size_t at = 0;
    for (size_t i = 0; i < plain.size(); ++i)
        if ((plain[i] & 0xFF) + (plain[i] >> 8 & 0xFF) + (plain[i] >> 16 & 0xFF) >
            (plain[at] & 0xFF) + (plain[at] >> 8 & 0xFF) + (plain[at] >> 16 & 0xFF))
            at = i;
    ASSERT_NE(plain[at], 0u);
    auto level = [&](uint32_t p) { return static_cast<int>((p & 0xFF) + (p >> 8 & 0xFF) + (p >> 16 & 0xFF)); };
    EXPECT_EQ(drawnAt(0, 0)[at], plain[at]);       // outside the phase: plain
    EXPECT_EQ(drawnAt(5, 180)[at], 0u);            // alpha sin(1.5 pi) * 50 + 50 = 0
    const int full = level(drawnAt(5, 60)[at]);   // alpha 100
    EXPECT_GT(full, 0);
    EXPECT_LT(full, level(plain[at]));
    EXPECT_LT(level(drawnAt(5, 20)[at]), full);   // alpha 75
}

TEST_F(Sensei3, FightsToTheEnd) {
    // Fire stops at 250 until the phase begins, so a long move cannot end the
    // fight before it.
    fightToTheEnd(40, [&] { return boss().hp <= 250 && boss().state != 5; });
    EXPECT_EQ(cutIns.size(), 1u);
}

}  // namespace
