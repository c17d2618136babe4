// The blade mage and the orb mage: volleys by health and timer, the cycles and
// their choices, the final phase of the stronger orb mage, and whole fights
// from placement to the end of dying.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "bosses/mages.h"
#include "bosses/tests/boss_draw.h"
#include "bosses/tests/mage_rig.h"
#include "bosses/tests/volley_log.h"
#include "engine/resources.h"

namespace {

constexpr double PI_M = 3.1415926535;

// The blade mage's room: 800 x 1000, open between y 200 and 550.
const std::vector<std::string> SIRAMU_ROOM = {
    "1111111111111111", "1111111111111111", "1111111111111111", "1111111111111111",
    "1..............1", "1..............1", "1..............1", "1..............1",
    "1..............1", "1..............1", "1..............1", "1111111111111111",
    "1111111111111111", "1111111111111111", "1111111111111111", "1111111111111111",
    "1111111111111111", "1111111111111111", "1111111111111111", "1111111111111111",
};
constexpr int SIRAMU_FLOOR = 550;

// The orb mage's room: 650 wide, a floor at 450.
const std::vector<std::string> ZANASARU_ROOM = {
    ".............", ".............", ".............", ".............", ".............",
    ".............", ".............", ".............", ".............", "1111111111111",
};
constexpr int ZANASARU_FLOOR = 450;

template <class E>
double aimOf(const E& e, const deer& p) {
    return std::atan2(static_cast<double>((p.y + p.height / 2) - (e.y + e.height / 2)),
                      static_cast<double>((p.x + p.width / 2) - (e.x + e.width / 2)));
}

// The angles of shots as offsets from a, sorted.
std::vector<double> offsets(const std::vector<Fired>& fired, double a) {
    std::vector<double> out;
    for (const Fired& f : fired) out.push_back(f.angle - a);
    std::sort(out.begin(), out.end());
    return out;
}

void expectNear(const std::vector<double>& got, std::vector<double> want) {
    std::sort(want.begin(), want.end());
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-9) << i;
}

// Runs of (state, frames) while `until` does not hold.
template <class Step, class Until>
std::vector<std::pair<int, int>> stateRuns(const ENEMY& e, Step step, Until until, int limit) {
    std::vector<std::pair<int, int>> runs;
    for (int i = 0; i < limit && !until(); ++i) {
        if (runs.empty() || runs.back().first != e.state) runs.push_back({e.state, 0});
        runs.back().second += 1;
        step();
    }
    return runs;
}

class Siramu : public MageRig<siramu> {
protected:
    void SetUp() override {
        MageRig::SetUp();
        place(SIRAMU_ROOM, 400, 400, SIRAMU_FLOOR, 150);
    }
};
class Siramu2 : public MageRig<siramu2> {
protected:
    void SetUp() override {
        MageRig::SetUp();
        place(SIRAMU_ROOM, 400, 400, SIRAMU_FLOOR, 150);
    }
};
class Zanasaru : public MageRig<zanasaru> {
protected:
    void SetUp() override {
        MageRig::SetUp();
        place(ZANASARU_ROOM, 275, 50, ZANASARU_FLOOR, 100);
    }
};
class Zanasaru2 : public MageRig<zanasaru2> {
protected:
    void SetUp() override {
        MageRig::SetUp();
        place(ZANASARU_ROOM, 275, 50, ZANASARU_FLOOR, 100);
    }
};

}  // namespace

// ---- The blade mage ----

TEST_F(Siramu, FanWidensByStrictHealthBands) {
    constexpr double NEAR = 0.26179938779166667;
    constexpr double MID = 0.3490658503888889;
    constexpr double WIDE = 0.5235987755833333;
    const std::vector<double> three = {0, NEAR, -NEAR};
    const std::vector<double> five = {0, NEAR, -NEAR, MID, -MID};
    const std::vector<double> seven = {0, NEAR, -NEAR, MID, -MID, WIDE, -WIDE};
    struct Row {
        int hp;
        std::vector<double> fan;
    };
    for (const Row& row : std::vector<Row>{{2600, three}, {1733, three}, {1732, five}, {866, five}, {865, seven}}) {
        siramu& e = boss();
        e.hp = row.hp;
        e.state = 2;
        e.stateTimer = 39;
        e.animCounter = 0;
        const auto fired = thinkFrames(e, player, 1);
        SCOPED_TRACE(row.hp);
        expectNear(offsets(fired, aimOf(e, player)), row.fan);
        for (const Fired& f : fired) {
            EXPECT_EQ(f.kind, 105);
            EXPECT_EQ(f.damage, 45);
            EXPECT_EQ(f.x, e.x);
            EXPECT_EQ(f.y, e.y + 25);
        }
        EXPECT_EQ(e.state, 1);
        EXPECT_EQ(e.animCounter, 1);
    }
}

// Resting on the floor (state 3) the picture is drawn a quarter turn about
// the body's centre, blink or not: a level bar stands upright.
TEST_F(Siramu, RestsDrawnAQuarterTurnWhateverTheBlink) {
    siramu& e = boss();
    e.image = solidImage(100, 10, 255, 255, 255);
    e.state = 3;
    e.stateTimer = 150;
    e.width = 100;
    e.height = 50;
    for (int blink : {0, 2}) {
        SCOPED_TRACE(blink);
        e.blinkTimer = blink;
        EXPECT_EQ(red(pixelAtCentre(e, 0, -40)), 255);  // above the centre
        EXPECT_EQ(red(pixelAtCentre(e, 40, 0)), 0);     // beside it
    }
}

TEST_F(Siramu, CycleFloatsDashesFiveTimesAndRestsOnTheFloor) {
    // Every dash straight down (r 2, then 25 hundredths of a full turn).
    headless::scriptRand({2, 25, 2, 25, 2, 25, 2, 25, 2, 25});
    siramu& e = boss();
    const auto runs = stateRuns(e, [&] { step(); }, [&] { return e.state == 3; }, 2000);
    std::vector<std::pair<int, int>> want = {{0, 31}};
    for (int i = 0; i < 5; ++i) {
        want.push_back({1, 21});
        want.push_back({2, 40});
    }
    EXPECT_EQ(runs, want);
    EXPECT_EQ(headless::scriptedRandLeft(), 0);

    // The rest: lying 100 x 50, sunk to the floor, 131 more frames, then up.
    step();
    EXPECT_EQ(e.width, 100);
    EXPECT_EQ(e.height, 50);
    int falling = 0;
    while (e.stateTimer < 100 && falling < 100) {
        step();
        ++falling;
    }
    EXPECT_EQ(e.y + e.height, SIRAMU_FLOOR);
    int resting = 0;
    while (e.state == 3 && resting < 500) {
        step();
        ++resting;
    }
    EXPECT_EQ(resting, 131);
    EXPECT_EQ(e.state, 0);
    EXPECT_EQ(e.width, 50);
    EXPECT_EQ(e.height, 100);
    EXPECT_EQ(e.y, SIRAMU_FLOOR - 50 - 50);  // rose 50 px from where it lay
}

TEST_F(Siramu, DashVelocityIsTruncatedAndKeptAndTheTrailSamplesEveryFourFrames) {
    siramu& e = boss();
    e.state = 1;
    e.stateTimer = 0;
    headless::scriptRand({2, 10});  // a tenth of a turn: cos 0.809, sin 0.588
    step();
    EXPECT_EQ(e.aiA, 16);
    EXPECT_EQ(e.aiB, 11);
    EXPECT_EQ(e.x, 416);
    EXPECT_EQ(e.y, 411);
    for (int i = 0; i < 8; ++i) step();
    EXPECT_EQ(e.count, 2);  // a sample every 4 frames: t 0, 4 and 8
    // Kept while it presses against the floor (open space down to y 550).
    EXPECT_EQ(e.aiA, 16);
    EXPECT_EQ(e.aiB, 11);
    EXPECT_EQ(e.x, 416 + 8 * 16);
    EXPECT_EQ(e.y, 550 - 100);
}

// Volleying (2), frames 3 to 8 five frames each below the new t 30, then
// moving frames every third frame.
TEST_F(Siramu, VolleyFrames) {
    siramu& e = boss();
    for (auto [t, frame] : {std::pair{1, 3}, {4, 3}, {5, 4}, {29, 8}, {30, 0}, {33, 1}, {39, 1}}) {
        e.state = 2;
        e.stateTimer = t - 1;
        e.think(player);
        EXPECT_EQ(e.image, imgSiramu[frame]) << "t " << t;
    }
    // Floating (0), by the t before the count: 0, 1, 2, 1 four frames each.
    for (auto [t, frame] : {std::pair{0, 0}, {3, 0}, {4, 1}, {8, 2}, {12, 1}, {15, 1}, {16, 0}, {28, 1}}) {
        e.state = 0;
        e.stateTimer = t;
        e.think(player);
        EXPECT_EQ(e.image, imgSiramu[frame]) << "floating t " << t;
    }
}

// The dash's direction: the aim for a draw of 0, the aim turned by
// s x pi / 30 - pi / 2 for a draw of 1 with a second draw s.
TEST_F(Siramu, DashDirectionByTheDraws) {
    for (auto [r, s] : {std::pair{0, -1}, {1, 0}, {1, 10}, {1, 30}}) {
        SCOPED_TRACE(testing::Message() << "r " << r << " s " << s);
        place(SIRAMU_ROOM, 400, 400, SIRAMU_FLOOR, 150);
        siramu& e = boss();
        e.state = 1;
        e.stateTimer = 0;
        const double aim = e.aimFromCenter(player);
        const double direction = r == 0 ? aim : aim + s * 3.1415926535 / 30 - 1.57079632675;
        headless::scriptRand(r == 0 ? std::vector<int>{0} : std::vector<int>{r, s});
        step();
        EXPECT_EQ(e.aiA, static_cast<int>(std::cos(direction) * 20));
        EXPECT_EQ(e.aiB, static_cast<int>(std::sin(direction) * 20));
    }
}

TEST_F(Siramu2, ChoiceAfterTheFirstDash) {
    struct Row {
        int hp;
        int power;
        int dashes;
        int r;
        int next;
    };
    const std::vector<Row> rows = {
        {5000, 45, 0, 49, 2}, {5000, 45, 0, 50, 4}, {5000, 45, 0, 74, 4}, {5000, 45, 0, 75, 5},
        {2500, 45, 0, 0, 2},  {2499, 45, 0, 99, 6}, {2499, 50, 0, 60, 4}, {2499, 45, 1, 99, 2},
        {5000, 45, 3, 80, 2},
    };
    for (const Row& row : rows) {
        siramu2& e = boss();
        e.hp = row.hp;
        e.power = row.power;
        e.animCounter = row.dashes;
        e.state = 1;
        e.stateTimer = 10;
        const size_t before = headless::randLog().size();
        headless::scriptRand({row.r});
        e.think(player);
        SCOPED_TRACE(testing::Message() << row.hp << " " << row.power << " " << row.dashes << " " << row.r);
        EXPECT_EQ(e.state, row.next);
        EXPECT_EQ(e.stateTimer, 0);
        ASSERT_EQ(headless::randLog().size(), before + 1);  // always drawn
        EXPECT_EQ(headless::randLog().back().n, 100);
    }
}

TEST_F(Siramu2, VolleyIsARingOfSixWhateverTheHealth) {
    siramu2& e = boss();
    for (int hp : {5000, 100}) {
        e.hp = hp;
        e.state = 2;
        e.stateTimer = 39;
        const auto fired = thinkFrames(e, player, 1);
        const double a = aimOf(e, player);
        expectNear(offsets(fired, a), {0, PI_M / 3, 2 * PI_M / 3, PI_M, 4 * PI_M / 3, 5 * PI_M / 3});
    }
}

// The blade rain (4) casts in 3 + (t/5) % 6 by the new t, then floats in
// frames 0 and 1 by turns every three.
TEST_F(Siramu2, BladeRainFrames) {
    siramu2& e = boss();
    for (auto [t, frame] : {std::pair{1, 3}, {4, 3}, {5, 4}, {29, 8}, {31, 3}, {79, 6}, {80, 0}, {81, 1}}) {
        e.state = 4;
        e.stateTimer = t - 1;
        e.think(player);
        EXPECT_EQ(e.image, imgSiramu[frame]) << "t " << t;
    }
}

TEST_F(Siramu2, BladeRainFromTheCeilingThenWindFromTheMage) {
    siramu2& e = boss();
    e.state = 4;
    e.stateTimer = 0;
    auto fired = thinkFrames(e, player, 30);
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(e.x, 375);
    EXPECT_EQ(e.y, 250);
    fired = thinkFrames(e, player, 410);
    EXPECT_EQ(e.state, 3);

    const auto blades = ofKind(fired, 105);
    ASSERT_EQ(blades.size(), 72u);  // t 90, 120 .. 420
    for (size_t i = 0; i < blades.size(); ++i) {
        EXPECT_EQ(blades[i].t + 1, 90 + static_cast<int>(i / 6) * 30);
        EXPECT_EQ(blades[i].x, static_cast<int>(i % 6) * 150);
        EXPECT_EQ(blades[i].y, 50);
        EXPECT_DOUBLE_EQ(blades[i].angle, 1.57079632675);
    }
    const auto wind = ofKind(fired, 20);
    ASSERT_EQ(wind.size(), 24u);  // t 210 .. 420
    EXPECT_EQ(wind.front().t + 1, 210);
    for (const Fired& f : wind) {
        EXPECT_EQ(f.damage, 22);
        EXPECT_EQ(f.extra, 3);
        EXPECT_EQ(f.x, 375);
        EXPECT_EQ(f.y, 275);
    }
}

// Orbiting (5), frames 3 to 8 ten frames each by the new t.
TEST_F(Siramu2, OrbitFrames) {
    siramu2& e = boss();
    for (auto [t, frame] : {std::pair{1, 3}, {10, 4}, {59, 8}, {60, 3}, {75, 4}, {119, 8}}) {
        e.state = 5;
        e.stateTimer = t - 1;
        e.think(player);
        EXPECT_EQ(e.image, imgSiramu[frame]) << "t " << t;
    }
    // The grand orbit (6) turns faster: frame 3 + (t/4) % 6 while it
    // gathers, circles and circles back.
    for (auto [t, frame] : {std::pair{2, 3}, {4, 4}, {23, 8}, {24, 3}, {60, 6}, {64, 7}, {503, 8}, {504, 3}}) {
        e.state = 6;
        e.stateTimer = t - 1;
        e.think(player);
        EXPECT_EQ(e.image, imgSiramu[frame]) << "grand orbit t " << t;
    }
}

// The wind flies at 3 px a frame, 5 below half its life.
TEST_F(Siramu2, WindFasterOnlyBelowHalf) {
    siramu2& e = boss();
    for (auto [hp, speed] : {std::pair{e.maxHp / 2, 3}, {e.maxHp / 2 - 1, 5}}) {
        SCOPED_TRACE(hp);
        e.hp = hp;
        e.state = 4;
        e.stateTimer = 209;  // the first volley with wind
        const auto wind = ofKind(thinkFrames(e, player, 1), 20);
        ASSERT_EQ(wind.size(), 3u);
        for (const Fired& f : wind) EXPECT_EQ(f.extra, speed);
    }
}

TEST_F(Siramu2, OrbitCirclesTheRoomPointAndFiresInward) {
    siramu2& e = boss();
    e.hp = 2000;  // below half: the aimed triples are fast
    e.state = 5;
    e.stateTimer = 0;
    EXPECT_TRUE(thinkFrames(e, player, 59).empty());
    EXPECT_EQ(e.x, 400);  // still where it was placed
    const auto rest = thinkFrames(e, player, 441);
    EXPECT_EQ(e.state, 3);
    int inward = 0;
    int aimed = 0;
    for (const Fired& f : rest) {
        const int t = f.t + 1;
        if (t % 10 == 0 && f.extra == 3) {
            ++inward;
            if (t == 60) {
                EXPECT_EQ(f.x, 250 + 25 - 15);  // half a turn from the right of (400, 365)
                EXPECT_EQ(f.y, 315 + 50 - 15);
            }
            EXPECT_NEAR(f.angle, t * PI_M / 60 + PI_M, 1e-9);
        } else {
            ++aimed;
            EXPECT_EQ(t % 120, 90);
            EXPECT_EQ(f.extra, 5);
        }
        EXPECT_EQ(f.kind, 20);
    }
    EXPECT_EQ(inward, 44);  // t 60 .. 490
    EXPECT_EQ(aimed, 12);   // t 90, 210, 330, 450
}

TEST_F(Siramu2, GrandOrbitOnceBelowHalfWithItsCutIn) {
    siramu2& e = boss();
    e.hp = 2499;
    e.state = 1;
    e.stateTimer = 10;
    e.animCounter = 0;
    headless::scriptRand({0});
    e.think(player);
    ASSERT_EQ(e.state, 6);

    const auto fired = thinkFrames(e, player, 951);
    EXPECT_EQ(cutIns, std::vector<int>{21});
    EXPECT_EQ(e.state, 3);
    EXPECT_EQ(e.power, 50);
    ASSERT_EQ(fired.size(), 104u + 4 + 112 + 4);
    for (const Fired& f : fired) {
        EXPECT_EQ(f.kind, 105);
        EXPECT_EQ(f.damage, 45);
    }
    // A blade of the reversed turn.
    const auto it = std::find_if(fired.begin(), fired.end(), [](const Fired& f) { return f.t + 1 == 503; });
    ASSERT_NE(it, fired.end());
    EXPECT_NEAR(it->angle, -(528 * PI_M / 50 + PI_M), 1e-9);

    // Used up: the next cycle below half chooses among the others.
    e.state = 1;
    e.stateTimer = 10;
    e.animCounter = 0;
    headless::scriptRand({0});
    e.think(player);
    EXPECT_EQ(e.state, 2);
    e.state = 2;
    e.stateTimer = 39;
    const auto later = thinkFrames(e, player, 1);
    ASSERT_FALSE(later.empty());
    EXPECT_EQ(later[0].damage, 50);
}

// ---- The orb mage ----

struct SweepRow {
    int stronger;  // 0 zanasaru, 1 zanasaru2
    int state;
    int right;
    int t;  // the timer after the count
    int kind;
    std::vector<int> speeds;  // sorted
};

template <class E>
void checkSweep(E& e, deer& player, const SweepRow& row) {
    e.state = row.state;
    e.aiA = row.right;
    e.stateTimer = row.t - 1;
    e.x = 275;
    const auto fired = thinkFrames(e, player, 1);
    std::vector<int> speeds;
    for (const Fired& f : fired) {
        speeds.push_back(f.extra);
        EXPECT_EQ(f.kind, row.kind);
        EXPECT_EQ(f.damage, 60);
        EXPECT_EQ(f.x, 310);
        EXPECT_EQ(f.y, 85);
    }
    std::sort(speeds.begin(), speeds.end());
    EXPECT_EQ(speeds, row.speeds);
}

TEST_F(Zanasaru, SweepVolleysOfBothForms) {
    const std::vector<int> ring3(30, 3);
    const std::vector<int> ring2(30, 2);
    const std::vector<SweepRow> rows = {
        {0, 0, 0, 40, 101, {5, 5, 5}},
        {0, 0, 1, 40, 102, {4, 4, 5}},
        {0, 0, 0, 41, 0, {}},
        {1, 0, 0, 40, 101, {5, 5, 5, 5, 5, 5, 5}},
        {1, 0, 1, 40, 102, {4, 4, 4, 4, 5}},
        {0, 1, 0, 5, 103, {3}},
        {0, 1, 1, 10, 104, {3}},
        {0, 1, 0, 6, 0, {}},
        {1, 1, 0, 2, 103, {4}},
        {1, 1, 1, 2, 104, {5}},
        {1, 1, 1, 3, 0, {}},
        {0, 2, 0, 30, 101, ring3},
        {1, 2, 1, 60, 102, ring2},
        {0, 2, 0, 40, 0, {}},
        {0, 3, 0, 40, 103, ring2},
        {1, 3, 1, 80, 104, ring3},
        {0, 3, 1, 30, 0, {}},
    };
    zanasaru2 strong;
    strong.x = 275;
    strong.y = 50;
    strong.alive = 1;
    for (const SweepRow& row : rows) {
        SCOPED_TRACE(testing::Message() << row.stronger << " " << row.state << " " << row.right << " " << row.t);
        headless::scriptRand({50, 1});  // a spray's angle and speed
        if (row.stronger == 1) {
            checkSweep(strong, player, row);
        } else {
            checkSweep(boss(), player, row);
        }
    }
}

// Sweeping (0 to 3) and approaching (4), frames 0 and 1 by turns, ten
// frames each by t before it counts; the burst (5) frame 3 below new t 30,
// then frame 4.
TEST_F(Zanasaru, SweepAndApproachFrames) {
    zanasaru& e = boss();
    for (auto [state, t, frame] : {std::tuple{0, 9, 0}, {0, 10, 1}, {2, 19, 1}, {2, 20, 0}, {4, 5, 0}, {4, 15, 1},
                                   {5, 0, 3}, {5, 28, 3}, {5, 29, 4}, {5, 52, 4}}) {
        e.state = state;
        e.stateTimer = t;
        e.think(player);
        EXPECT_EQ(e.image, imgZanasaru[frame]) << "state " << state << " t " << t;
    }
}

TEST_F(Zanasaru, SweepsThereAndBackThenApproachAndBurst) {
    zanasaru& e = boss();
    // Left to the room's edge, back to the right edge, the next sweep.
    int frames = 0;
    while (e.aiA == 0 && frames < 1000) {
        step();
        ++frames;
    }
    EXPECT_EQ(e.x, 0);
    EXPECT_EQ(frames, 138);  // 137 steps of 2 px and the refused one
    while (e.state == 0 && frames < 2000) {
        step();
        ++frames;
    }
    EXPECT_EQ(e.x, 550);
    EXPECT_EQ(e.state, 1);
    EXPECT_EQ(e.stateTimer, 0);
    EXPECT_EQ(e.aiA, 0);

    // A sweep begun at the left edge turns right at once.
    e.state = 2;
    e.x = 0;
    e.aiA = 0;
    step();
    EXPECT_EQ(e.aiA, 1);
    EXPECT_EQ(e.x, 0);
}

TEST_F(Zanasaru, ApproachEndsAfter90FramesOrWithin30Px) {
    zanasaru& e = boss();
    // Far away: 90 frames, 6 px a step toward the player.
    e.x = 0;
    e.state = 4;
    e.stateTimer = 0;
    player.x = 640 - player.width;
    int frames = 0;
    while (e.state == 4) {
        e.think(player);
        ++frames;
    }
    EXPECT_EQ(frames, 90);
    EXPECT_EQ(e.x, 89 * 6);
    // Near: it stops once the centres are within 30 px across.
    struct Row {
        int dx;  // the player's centre from the mage's
        int frames;
        int x;
    };
    for (const Row& row : std::vector<Row>{{30, 1, 200}, {-30, 1, 200}, {31, 2, 206}, {-31, 2, 194}, {36, 2, 206}}) {
        e.x = 200;
        e.state = 4;
        e.stateTimer = 0;
        player.x = 250 + row.dx - player.width / 2;
        frames = 0;
        while (e.state == 4) {
            e.think(player);
            ++frames;
        }
        SCOPED_TRACE(row.dx);
        EXPECT_EQ(frames, row.frames);
        EXPECT_EQ(e.x, row.x);
    }
}

TEST_F(Zanasaru, BurstOrbsByFrameWithDrawsInOrder) {
    zanasaru& e = boss();
    e.state = 5;
    e.stateTimer = 0;
    auto fired = thinkFrames(e, player, 29);
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(sounds(sndEZanasaru1), 1);
    // t 30: the turn, then the origin's x and y, ten times.
    std::vector<int> answers;
    for (int i = 0; i < 10; ++i) answers.insert(answers.end(), {100, 0, 40});
    headless::scriptRand(answers);
    fired = thinkFrames(e, player, 1);
    ASSERT_EQ(fired.size(), 10u);
    const double a = aimOf(e, player);
    for (const Fired& f : fired) {
        EXPECT_EQ(f.kind, 101);
        EXPECT_EQ(f.extra, 7);
        EXPECT_EQ(f.x, e.x + 15);
        EXPECT_EQ(f.y, e.y + 55);
        EXPECT_NEAR(f.angle, a + 0.1 * PI_M, 1e-9);
    }
    fired = thinkFrames(e, player, 24);
    EXPECT_EQ(e.state, 0);
    std::vector<std::pair<int, int>> kinds;  // (t, kind) once per burst frame
    for (const Fired& f : fired)
        if (kinds.empty() || kinds.back().first != f.t + 1) kinds.push_back({f.t + 1, f.kind});
    EXPECT_EQ(kinds, (std::vector<std::pair<int, int>>{
                         {33, 101}, {36, 102}, {39, 102}, {42, 103}, {45, 103}, {48, 104}, {51, 104}}));
    EXPECT_EQ(fired.size(), 70u);
}

TEST_F(Zanasaru2, BurstIsThreeOrbsPerTurnEachFromItsOwnPoint) {
    zanasaru2& e = boss();
    e.state = 5;
    e.stateTimer = 29;
    std::vector<int> answers;
    for (int i = 0; i < 10; ++i) answers.insert(answers.end(), {0, 0, 0, 10, 10, 40, 40});
    headless::scriptRand(answers);
    const auto fired = thinkFrames(e, player, 1);
    ASSERT_EQ(fired.size(), 30u);
    const double a = aimOf(e, player);
    const int dx[3] = {0, 10, 40};
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(fired[i].x, e.x + 15 + dx[i]);
    EXPECT_NEAR(fired[0].angle, a, 1e-9);
    EXPECT_NEAR(fired[1].angle, a - 0.785398163375, 1e-9);
    EXPECT_NEAR(fired[2].angle, a + 0.785398163375, 1e-9);
    EXPECT_EQ(headless::scriptedRandLeft(), 0);
}

TEST_F(Zanasaru2, FinalPhaseBelow2000FromAnyStateOnce) {
    zanasaru2& e = boss();
    e.hp = 2060;
    hit(60);
    EXPECT_EQ(e.hp, 2000);
    for (int i = 0; i < 5; ++i) step();
    EXPECT_NE(e.state, 6);

    // Mid-burst.
    e.state = 5;
    e.stateTimer = 40;
    e.x = 100;
    player.shotClearTimer = 0;
    hit(1);
    step();
    EXPECT_EQ(e.state, 6);
    EXPECT_EQ(e.x, 275);
    EXPECT_EQ(cutIns, std::vector<int>{25});
    EXPECT_EQ(player.shotClearTimer, 1);
    step();  // the stage frees every enemy shot, the mage's own too
    EXPECT_EQ(player.shotClearTimer, 0);

    // Later cycles only replay the sound.
    const int before = sounds(sndEZanasaru1);
    for (int i = 0; i < 149 * 2; ++i) step();
    EXPECT_EQ(cutIns.size(), 1u);
    EXPECT_EQ(sounds(sndEZanasaru1) - before, 2);
    EXPECT_EQ(e.state, 6);
}

// The final phase winds up in frames 1, 2 and 3, ten frames each by the new
// t, and throws in frame 4.
TEST_F(Zanasaru2, FinalPhaseFrames) {
    zanasaru2& e = boss();
    for (auto [t, frame] : {std::pair{2, 1}, {9, 1}, {10, 2}, {19, 2}, {20, 3}, {29, 3}, {30, 4}, {149, 4}}) {
        e.state = 6;
        e.stateTimer = t - 1;
        e.think(player);
        EXPECT_EQ(e.image, imgZanasaru[frame]) << "t " << t;
    }
}

TEST_F(Zanasaru2, FinalPhaseOrbsByTimer) {
    zanasaru2& e = boss();
    e.state = 6;
    e.stateTimer = 1;
    const auto fired = thinkFrames(e, player, 149);
    EXPECT_EQ(e.stateTimer, 1);
    EXPECT_EQ(fired.size(), 80u);  // two of every three frames of t 30-149
    for (const Fired& f : fired) {
        const int t = f.t + 1;
        EXPECT_NE(t % 3, 2);
        EXPECT_EQ(f.kind, (t - 30) / 30 + 101);
        EXPECT_GE(f.extra, 2);
        EXPECT_LE(f.extra, 5);
    }
}

// ---- Whole fights ----

TEST_F(Siramu, FightFromPlacementToTheEnd) { fightToTheEnd(); }
TEST_F(Siramu2, FightFromPlacementToTheEnd) { fightToTheEnd(); }
TEST_F(Zanasaru, FightFromPlacementToTheEnd) { fightToTheEnd(); }
TEST_F(Zanasaru2, FightFromPlacementToTheEnd) {
    fightToTheEnd();
    EXPECT_EQ(cutIns, std::vector<int>{25});
}
