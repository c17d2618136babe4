// horigod3, the last boss of the other world, in the boss rig: its decisions
// and countdown, the rain, the volleys of every attack, the charge's body,
// the ultimate, its darkening picture and a whole fight.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "bosses/horigod3.h"
#include "bosses/tests/boss_draw.h"
#include "bosses/tests/boss_rig.h"
#include "engine/draw.h"

namespace {

constexpr double PI = 3.1415926535;

// 1500 x 600: room for the charge and the ultimate's bounce.
const std::vector<std::string> WIDE = {
    "111111111111111111111111111111", "1............................1", "1............................1",
    "1............................1", "1............................1", "1............................1",
    "1............................1", "1............................1", "1............................1",
    "1............................1", "1............................1", "111111111111111111111111111111",
};

class Horigod3 : public BossRig<horigod3> {
protected:
    // The boss in `state` at timer t, its shots made so far forgotten.
    void enter(int state, int t = 0) {
        boss().state = state;
        boss().stateTimer = t;
        made.clear();
    }
    // One think outside the stage's update; `made` then holds its shots.
    void think() {
        made.clear();
        boss().think(player);
    }
    // The shots of each think of a move, by the timer after it, until the
    // move leaves `state`.
    std::map<int, std::vector<UNIT::SpawnCall>> runMove(int state, int limit = 1000) {
        std::map<int, std::vector<UNIT::SpawnCall>> byT;
        enter(state);
        for (int i = 0; i < limit && boss().state == state; ++i) {
            think();
            if (!made.empty()) byT[boss().state == state ? boss().stateTimer : -1] = made;
        }
        return byT;
    }
    static std::vector<int> keys(const std::map<int, std::vector<UNIT::SpawnCall>>& byT) {
        std::vector<int> k;
        for (const auto& [t, calls] : byT) k.push_back(t);
        return k;
    }
};

// ---- Decisions --------------------------------------------------------------------

// Seven ordinary decisions narrow the body from 200 to 193, the eighth is the
// ultimate with the width restored and no draw; a phase change due meanwhile
// waits for the next decision, and the second only follows the first.
TEST_F(Horigod3, DecisionsCountDownToTheUltimate) {
    place(650, 200, 1, WIDE);
    const int attacks[] = {2, 3, 4, 5, 6, 8, 9};
    for (int n = 0; n < 7; ++n) {
        SCOPED_TRACE(n);
        enter(1, 30);
        headless::scriptRand({n});
        think();
        EXPECT_EQ(boss().width, 199 - n);
        EXPECT_EQ(boss().state, attacks[n]);
        EXPECT_EQ(boss().stateTimer, 0);
    }
    const size_t drawn = headless::randLog().size();
    enter(1, 30);
    boss().hp = 3999;  // a change would be due
    think();
    EXPECT_EQ(boss().state, 7);
    EXPECT_EQ(boss().width, 200);
    EXPECT_EQ(boss().aux, 0);
    EXPECT_EQ(headless::randLog().size(), drawn) << "the ultimate draws nothing";

    struct Row {
        int hp, aux;
        int state, auxAfter;
    };
    const Row rows[] = {
        {3999, 0, 11, 1}, {4000, 0, 2, 0}, {1000, 0, 11, 1}, {1499, 1, 2, 1},
        {1499, 2, 12, 3}, {1500, 2, 2, 2}, {100, 4, 2, 4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.hp) + " aux " + std::to_string(row.aux));
        enter(1, 30);
        boss().width = 200;
        boss().hp = row.hp;
        boss().aux = row.aux;
        headless::scriptRand({0});
        think();
        EXPECT_EQ(boss().state, row.state);
        EXPECT_EQ(boss().aux, row.auxAfter);
        EXPECT_EQ(boss().width, 199);
        EXPECT_EQ(headless::scriptedRandLeft(), 0) << "the draw is always taken";
    }
}

// The picture darkens by 33 a pixel of width: 255 at 200 down to 24 at 193.
TEST_F(Horigod3, BrightnessByWidth) {
    place(100, 100, 1, WIDE);
    cameraX = 0;
    cameraY = 0;
    boss().state = 1;
    boss().blinkTimer = 0;
    boss().image = imgHorigod3[0];
    // The brightest channel of the picture's pixels, over its middle.
    auto brightest = [&] {
        gfxClear();
        boss().draw();
        const std::vector<uint32_t> screen = headless::backPixels();
        unsigned best = 0;
        for (int y = 150; y < 250; y += 4)
            for (int x = 150; x < 250; x += 4) {
                const uint32_t p = screen[static_cast<size_t>(y * 640 + x)];
                best = std::max({best, (p >> 16) & 255u, (p >> 8) & 255u, p & 255u});
            }
        return static_cast<int>(best);
    };
    boss().width = 200;
    const int full = brightest();
    ASSERT_GT(full, 100);
    for (int w = 200; w >= 193; --w) {
        SCOPED_TRACE(w);
        boss().width = w;
        const int v = 33 * w - 6345;
        EXPECT_NEAR(brightest(), full * v / 255, 2);
    }
}

// The ultimate opens with a yellow flash of the halo for 15 frames: two
// copies at alpha 190 - 10 t, tinted (255, 255, 100).
TEST_F(Horigod3, UltimateOpensWithAYellowFlash) {
    place(100, 100, 1, WIDE);
    const int saved = imgHorigod3[5];
    imgHorigod3[5] = solidImage(200, 200, 255, 255, 255);
    boss().image = gfxMakeImage(1, 1);  // the body draws nothing
    boss().width = 200;
    struct Row { int state, t; };
    for (Row row : {Row{7, 4}, {7, 14}, {7, 15}, {2, 4}}) {
        SCOPED_TRACE(testing::Message() << "state " << row.state << " t " << row.t);
        boss().state = row.state;
        boss().stateTimer = row.t;
        const double a = row.state == 7 && row.t < 15 ? (190 - 10 * row.t) / 255.0 : 0;
        const double cover = 1 - (1 - a) * (1 - a);  // two copies over the centre
        const uint32_t p = pixelAtCentre(boss());
        EXPECT_NEAR(red(p), 255 * cover, 4);
        EXPECT_NEAR(blue(p), 100 * cover, 4);
    }
    imgHorigod3[5] = saved;
}

// Charging (state 3), 20 sparks grow out of the body: below t 60 at radius
// 100 t / 60 and scale t / 60, spark 0 straight to the right.
TEST_F(Horigod3, ChargeSparksGrowOutOfTheBody) {
    place(100, 100, 1, WIDE);
    const int saved[2] = {imgEfect42[0], imgEfect42[1]};
    imgEfect42[0] = imgEfect42[1] = solidImage(30, 30, 255, 255, 255);
    boss().image = gfxMakeImage(1, 1);
    boss().state = 3;
    boss().stateTimer = 30;  // radius 50, sparks 15 px wide
    pixelAtCentre(boss());
    EXPECT_GT(red(headless::backPixel(320 + 45, 240)), 100);
    EXPECT_EQ(red(headless::backPixel(320 + 62, 240)), 0);
    EXPECT_EQ(red(headless::backPixel(320, 240)), 0);
    imgEfect42[0] = saved[0];
    imgEfect42[1] = saved[1];
}

// Drifting, frames 0 and 1 for twenty frames each by the new t.
TEST_F(Horigod3, PicturesByStateAndTimer) {
    place(100, 100, 1, WIDE);
    for (auto [t, frame] : {std::pair{1, 0}, {19, 0}, {20, 1}, {30, 1}}) {
        enter(1, t - 1);
        think();
        EXPECT_EQ(boss().image, imgHorigod3[frame]) << "t " << t;
    }
    // Drawing a new drift (0), frame 0.
    enter(0, 0);
    boss().image = imgHorigod3[3];
    headless::scriptRand({0, 0});
    think();
    EXPECT_EQ(boss().image, imgHorigod3[0]);
    // Charging (3), the timer runs double below 20: frame 0 up to new t 4,
    // then frame 1 through the rise, the hover, the rush, the stop, the way
    // back and the last wait.
    for (auto [before, frame] :
         {std::pair{0, 0}, {2, 0}, {3, 1}, {40, 1}, {59, 1}, {80, 1}, {110, 1}, {130, 1}, {150, 1}}) {
        enter(3, before);
        think();
        EXPECT_EQ(boss().image, imgHorigod3[frame]) << "t before " << before;
    }
    // By the t of the frame start: the sweeping fan (8) frames 2, 3, 4, 3 five
    // frames each; the whirl (9) frame 4 below 20, 6 below 240, then 4; the
    // ultimate (7) frame 6 while it rises and while it fires. By the new t:
    // the aimed spread (6) frames 0, 2, 3, 4, 3, 2 up to 7, 14, 30, 50, 55, 60.
    for (auto [state, before, frame] :
         {std::tuple{8, 0, 2}, {8, 5, 3}, {8, 10, 4}, {8, 15, 3}, {8, 20, 2}, {9, 19, 4}, {9, 20, 6}, {9, 239, 6},
          {9, 240, 4}, {7, 150, 6}, {7, 40, 6}, {6, 0, 0}, {6, 5, 0}, {6, 6, 2}, {6, 12, 2}, {6, 13, 3}, {6, 28, 3},
          {6, 29, 4}, {6, 48, 4}, {6, 49, 3}, {6, 53, 3}, {6, 54, 2}, {6, 58, 2}}) {
        enter(state, before);
        think();
        EXPECT_EQ(boss().image, imgHorigod3[frame]) << "state " << state << " t " << before;
    }
    // Casting the pillars (2), the fire waves (4) and the cross (5), and
    // both phase changes (11, 12): frame 2.
    for (int state : {2, 4, 5, 11, 12}) {
        enter(state, 3);
        boss().image = imgHorigod3[0];
        think();
        EXPECT_EQ(boss().image, imgHorigod3[2]) << "state " << state;
    }
}

// ---- The rain ---------------------------------------------------------------------

// Drops by the phase and the counter at the frame's start; none in the
// ultimate.
TEST_F(Horigod3, RainByPhaseAndCounter) {
    struct Row {
        int aux, state, counter;
        int drops, darkPairs;
    };
    const Row rows[] = {
        {2, 1, 0, 1, 0},   {2, 1, 100, 1, 0}, {2, 1, 300, 1, 0}, {2, 1, 25, 0, 0},  {2, 1, 50, 0, 0},
        {4, 1, 25, 0, 1},  {4, 1, 125, 0, 1}, {4, 1, 225, 0, 1}, {4, 1, 200, 1, 0}, {4, 1, 75, 0, 0},
        {0, 1, 0, 0, 0},   {1, 11, 0, 0, 0},  {3, 12, 25, 0, 0}, {4, 7, 0, 0, 0},   {4, 7, 25, 0, 0},
        {2, 10, 100, 1, 0},
    };
    place(650, 200, 1, WIDE);
    player.x = 700;
    for (const Row& row : rows) {
        SCOPED_TRACE("aux " + std::to_string(row.aux) + " state " + std::to_string(row.state) + " counter " +
                     std::to_string(row.counter));
        enter(row.state, 1);
        boss().aux = row.aux;
        boss().animCounter = row.counter;
        if (row.drops == 1) headless::scriptRand({500});
        if (row.darkPairs == 1) headless::scriptRand({150});
        think();
        EXPECT_EQ(headless::scriptedRandLeft(), 0);
        int drops = 0, dark = 0;
        for (const UNIT::SpawnCall& s : made) {
            if (s.kind == 60) {
                ++drops;
                EXPECT_EQ(s.x, 700 + 500 - 400);
                EXPECT_EQ(s.y, 0);
                EXPECT_DOUBLE_EQ(s.angle, 1.57079632675);
                EXPECT_EQ(s.damage, 15);
            }
            if (s.kind == 61) ++dark;
        }
        EXPECT_EQ(drops, row.drops);
        EXPECT_EQ(dark, 2 * row.darkPairs);
        if (row.darkPairs == 1) {
            const double b = 150 * 1.57079632675 / 300;
            ASSERT_EQ(made.size(), 2u);
            EXPECT_EQ(made[0].x, 0);
            EXPECT_DOUBLE_EQ(made[0].angle, b);
            EXPECT_EQ(made[1].x, 620);
            EXPECT_DOUBLE_EQ(made[1].angle, PI - b);
            EXPECT_EQ(made[1].extra, 1);
            EXPECT_EQ(made[1].damage, 15);
        }
    }
    // The counter runs 0..300: the drops of 300 and 0 fall on consecutive frames.
    enter(2);
    boss().aux = 2;
    boss().animCounter = 299;
    std::vector<int> dropFrames;
    for (int frame = 0; frame < 4; ++frame) {
        boss().stateTimer = 1;  // no decision
        think();
        for (const UNIT::SpawnCall& s : made)
            if (s.kind == 60) dropFrames.push_back(frame);
    }
    EXPECT_EQ(dropFrames, (std::vector<int>{1, 2}));
    EXPECT_EQ(boss().animCounter, 2);
}

// ---- Volleys ----------------------------------------------------------------------

// Each attack's shots by the timer: frames, kinds, counts, corners, damage.
TEST_F(Horigod3, VolleysOfEveryAttack) {
    place(650, 200, 1, WIDE);
    player.x = 700;
    player.y = 520;
    const int cx = 650 + 100, cy = 200 + 100;

    auto pillars = runMove(2);
    ASSERT_EQ(keys(pillars), std::vector<int>{10});
    ASSERT_EQ(pillars[10].size(), 3u);
    EXPECT_EQ(pillars[10][0].kind, 56);
    EXPECT_EQ(pillars[10][1].x, player.x - 200);
    EXPECT_EQ(pillars[10][1].y, player.y + 350);
    EXPECT_EQ(pillars[10][2].x, player.x + 200);
    EXPECT_EQ(pillars[10][2].damage, 45);

    place(650, 300, 1, WIDE);
    auto waves = runMove(4);
    EXPECT_EQ(keys(waves), (std::vector<int>{40, 45, 50, 55, 60, 65, 70, 75}));
    for (const auto& [t, calls] : waves) {
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].kind, 27);
        EXPECT_DOUBLE_EQ(calls[0].angle, t % 10 == 0 ? 0.0 : 1.0) << t;
        EXPECT_EQ(calls[0].x, boss().x + (t % 10 == 0 ? 0 : 150)) << t;
    }
    EXPECT_EQ(boss().y, 300 - 39 * 5) << "the rise";

    place(650, 200, 1, WIDE);
    auto cross = runMove(5);
    EXPECT_EQ(keys(cross), (std::vector<int>{25, 30, 35, 40, 45, 50, 55, 60, 65}));
    for (const auto& [t, calls] : cross) {
        ASSERT_EQ(calls.size(), 4u);
        const double s = t * 6.283185307 / 300;
        EXPECT_DOUBLE_EQ(calls[0].angle, s);
        EXPECT_DOUBLE_EQ(calls[3].angle, s + 4.71238898025);
        EXPECT_EQ(calls[0].x, cx - 20);
        EXPECT_EQ(calls[0].kind, 44);
    }

    place(650, 200, 1, WIDE);
    auto spread = runMove(6);
    ASSERT_EQ(keys(spread), std::vector<int>{30});
    ASSERT_EQ(spread[30].size(), 7u);
    const double a = std::atan2(static_cast<double>(player.y + 15 - cy), static_cast<double>(player.x + 15 - cx));
    EXPECT_EQ(spread[30][0].kind, 4);
    EXPECT_EQ(spread[30][0].x, cx - 50);
    EXPECT_DOUBLE_EQ(spread[30][0].angle, a);
    EXPECT_DOUBLE_EQ(spread[30][5].angle, a + 1.57079632675);
    EXPECT_DOUBLE_EQ(spread[30][6].angle, a - 1.57079632675);
    EXPECT_EQ(spread[30][6].x, cx - 15);

    place(650, 300, 1, WIDE);
    std::vector<int> draws(20, 0);
    headless::scriptRand(draws);
    auto fan = runMove(8);
    std::vector<int> fanFrames;
    for (int t = 25; t <= 95; t += 5) fanFrames.push_back(t);
    EXPECT_EQ(keys(fan), fanFrames);
    for (const auto& [t, calls] : fan) {
        ASSERT_EQ(calls.size(), 2u);
        const double e = (t - 20) * PI / 85 + 1.57079632675 - 0.5235987755833333;
        EXPECT_EQ(calls[0].kind, 76);
        EXPECT_EQ(calls[1].kind, 26);
        EXPECT_DOUBLE_EQ(calls[0].angle, e);
        EXPECT_DOUBLE_EQ(calls[1].angle, PI - e);
        EXPECT_EQ(calls[1].damage, 22);
    }

    place(650, 300, 1, WIDE);
    boss().facing = 0;
    auto whirl = runMove(9);
    ASSERT_EQ(keys(whirl), std::vector<int>{20});
    EXPECT_EQ(whirl[20][0].kind, 59);
    EXPECT_EQ(whirl[20][0].damage, 90);
    EXPECT_DOUBLE_EQ(whirl[20][0].angle, 0.0);
    EXPECT_EQ(whirl[20][0].y, 300 - 140);

    // The ultimate: rings of eleven at t mod 50 = 5, aimed fours at t mod
    // 25 = 5, from 105 to 680; back to a new drift at 750.
    place(650, 300, 1, WIDE);
    boss().aiA = 1;
    auto ultimate = runMove(7);
    std::vector<int> volleyFrames;
    for (int t = 105; t <= 680; t += 25) volleyFrames.push_back(t);
    EXPECT_EQ(keys(ultimate), volleyFrames);
    for (const auto& [t, calls] : ultimate) {
        const bool ring = t % 50 == 5;
        ASSERT_EQ(calls.size(), ring ? 15u : 4u) << t;
        if (ring) {
            EXPECT_EQ(calls[0].kind, 76);
            EXPECT_DOUBLE_EQ(calls[10].angle, 2 * 10 * PI / 11);
            EXPECT_EQ(calls[0].damage, 22);
        }
        EXPECT_EQ(calls.back().kind, 5);
        EXPECT_EQ(calls.back().damage, 11);
    }
    EXPECT_EQ(boss().state, 0);
    EXPECT_EQ(cutIns.size(), 1u);
    EXPECT_EQ(cutIns[0].index, 27);
}

// ---- The charge -------------------------------------------------------------------

// The rise of 152 px, the body hitting exactly from t 61 to 164, the way back;
// a charge that runs into a wall jumps to t 100.
TEST_F(Horigod3, ChargeBodyAndBlockedCharge) {
    place(100, 300, 1, WIDE);
    enter(3);
    std::vector<int> bodyOn;
    int rise = 0;
    int xAt99 = 0;
    while (boss().state == 3) {
        if (boss().stateTimer == 59) {  // aimed straight across at t 60
            player.x = boss().x + 100 + 1000 - 15;
            player.y = boss().y + 100 - 15;
        }
        step();
        const int t = boss().stateTimer;
        if (t == 30) rise = 300 - boss().y;
        if (t == 99) xAt99 = boss().x;
        if (boss().shots[0].hitActive == 1.0 && boss().hasBodyBox == 1) bodyOn.push_back(t);
    }
    EXPECT_EQ(rise, 152);
    ASSERT_FALSE(bodyOn.empty());
    EXPECT_EQ(bodyOn.front(), 61);
    EXPECT_EQ(bodyOn.back(), 164);
    EXPECT_EQ(bodyOn.size(), 104u);
    EXPECT_EQ(xAt99, 100 + 13 * 39);
    EXPECT_EQ(boss().x, 100 + 13 * 39 - 13 * 20) << "back the same way";
    step();
    EXPECT_EQ(boss().hasBodyBox, 0);

    // Straight up into the ceiling.
    place(600, 300, 1, WIDE);
    enter(3);
    ASSERT_TRUE(stepUntil([&] { return boss().stateTimer == 59; }));
    player.x = boss().x + 85;
    player.y = boss().y - 1000;
    std::vector<int> timers;
    for (int i = 0; i < 12; ++i) {
        step();
        timers.push_back(boss().stateTimer);
    }
    EXPECT_EQ(timers[0], 60);
    const int blockedAt = static_cast<int>(std::find(timers.begin(), timers.end(), 100) - timers.begin());
    ASSERT_LT(blockedAt, 12) << "the ceiling stops the charge";
    EXPECT_EQ(boss().y, 50);
    EXPECT_EQ(timers[static_cast<size_t>(blockedAt) + 1], 101);
}

// ---- The ultimate -----------------------------------------------------------------

// The first speed by the drift factor it starts with; the cut-in at t 20
// frees every record but the body box.
TEST_F(Horigod3, UltimateBounceAndClearing) {
    struct Row {
        int aiA, speed;
    };
    for (const Row row : {Row{1, 6}, Row{-1, -18}, Row{2, 18}, Row{-2, -30}}) {
        SCOPED_TRACE(row.aiA);
        place(650, 300, 1, WIDE);
        enter(7, 14);
        boss().aiA = row.aiA;
        const int x0 = boss().x, y0 = boss().y;
        think();
        EXPECT_EQ(boss().x - x0, row.speed);
        EXPECT_EQ(boss().y - y0, -10);
    }
    place(650, 300, 1, WIDE);
    for (int i = 0; i < 30; ++i) boss().spawnShot(10, 0, 0, 0, 4);
    enter(7, 19);
    think();
    ASSERT_EQ(cutIns.size(), 1u);
    EXPECT_EQ(boss().shots[0].kind, SHOT_KIND_BODY);
    for (size_t i = 1; i < boss().shots.size(); ++i) EXPECT_EQ(boss().shots[i].kind, 0) << i;
}

// ---- Dying and a whole fight ------------------------------------------------------

TEST_F(Horigod3, DyingEndsOnItsTwentyNinthThinkCountedOnce) {
    place(650, 200, 1, WIDE);
    steps(5);
    hit(99999);
    EXPECT_EQ(kills(), 1);
    int frames = 0;
    while (boss().alive == 1 && frames < 100) {
        hit(99999);
        EXPECT_EQ(boss().state, STATE_DYING);
        ++frames;
    }
    EXPECT_EQ(frames, 29) << "the dying thinks at t 0 to 28";
    EXPECT_EQ(kills(), 1);
}

// From placement through both phase changes and an ultimate to alive 0.
TEST_F(Horigod3, FightFromPlacementToTheEnd) {
    place(650, 200, 1, WIDE);
    bool ultimate = false;
    int frames = 0;
    while (boss().alive == 1 && frames < 12000) {
        ultimate = ultimate || boss().state == 7;
        const bool open = boss().blinkTimer == 0 && boss().state != STATE_DYING;
        // Down below 4000, then below 1500 once the first change is over,
        // then down after an ultimate.
        const bool wanted = (boss().hp >= 4000) || (boss().aux == 2 && boss().hp >= 1500) ||
                            (boss().aux == 4 && ultimate);
        if (open && wanted && frames % 10 == 0) {
            hit(boss().hp >= 4000 ? 3100 : boss().hp >= 1500 ? 2600 : 800);
        } else {
            step();
        }
        ++frames;
    }
    EXPECT_EQ(boss().alive, 0);
    EXPECT_TRUE(ultimate);
    EXPECT_EQ(boss().aux, 4);
    ASSERT_EQ(cutIns.size(), 3u);
    EXPECT_EQ(cutIns[0].index, 11);
    EXPECT_EQ(cutIns[1].index, 12);
    EXPECT_EQ(cutIns[2].index, 27);
    EXPECT_EQ(kills(), 1);
}

}  // namespace
