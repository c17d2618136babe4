// agra, the teleporting mother: both choosers at their band edges, the
// teleport's fades and its landing kept inside a small map, the circuit's
// jumps and shots above and at half, the ring, the pillars and the burst,
// and a fight from placement to its end.
#include <cmath>
#include <string>
#include <vector>

#include "boss_rig.h"
#include "bosses/agra.h"
#include "bosses/tests/boss_draw.h"

namespace {

constexpr double PI = 3.1415926535;
constexpr int LIGHT = 44, HANGING = 18, PILLAR = 48;

class Agra : public BossRig<agra> {
protected:
    // Floating where the room places it, in `state` at `timer`.
    void ready(int state, int timer = 0, int hp = 900) {
        place();
        boss().state = state;
        boss().stateTimer = timer;
        boss().hp = hp;
    }
    void think() {
        made.clear();
        boss().think(player);
    }
    void thinkTo(int t) {
        for (int i = 0; i < 500 && boss().stateTimer < t; ++i) think();
        ASSERT_EQ(boss().stateTimer, t);
    }
    int cx() { return boss().x + 50; }
    int cy() { return boss().y + 50; }
    double aimAtPlayer() {
        return std::atan2(static_cast<double>(player.y + 15 - cy()), static_cast<double>(player.x + 15 - cx()));
    }
};

TEST_F(Agra, Choosers) {
    struct Row {
        int state, timer, draw, next;
    };
    const Row rows[] = {
        {0, 0, 0, 1},    {0, 0, 399, 1},  {0, 0, 400, 2},  {0, 0, 499, 2},  {0, 0, 500, 3},
        {0, 0, 599, 3},  {0, 0, 600, 4},  {0, 0, 699, 4},  {0, 0, 700, 5},  {0, 0, 800, 5},
        {1, 49, 0, 2},   {1, 49, 99, 2},  {1, 49, 100, 3}, {1, 49, 199, 3}, {1, 49, 200, 4},
        {1, 49, 299, 4}, {1, 49, 300, 5}, {1, 49, 400, 5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("state " + std::to_string(row.state) + " draw " + std::to_string(row.draw));
        ready(row.state, row.timer);
        boss().facing = 7;
        headless::scriptRand({row.draw});
        think();
        EXPECT_EQ(boss().state, row.next);
        EXPECT_EQ(boss().aux, row.draw);
        EXPECT_EQ(boss().stateTimer, 0);
        EXPECT_EQ(boss().facing, 200);
        EXPECT_EQ(headless::scriptedRandLeft(), 0);
    }
}

// Out over 29 frames, across on t 30, in over 19 frames.
TEST_F(Agra, TeleportFades) {
    ready(1);
    player.x = 400;
    player.y = ARENA_FLOOR_Y - 30;
    headless::scriptRand({0});
    for (int t = 1; t <= 49; ++t) {
        think();
        const int want = t < 30 ? 200 - 6 * t : t == 30 ? 26 : 4 * t;
        EXPECT_EQ(boss().facing, want) << t;
        EXPECT_EQ(boss().image, imgMother[(t / 4) % 2]) << t;
        if (t == 30) {
            // Straight to the left of the player's bottom-right corner.
            EXPECT_EQ(boss().x, 430 - 200 - 50);
            EXPECT_EQ(boss().y, ARENA_FLOOR_Y - 50);
        }
    }
    EXPECT_EQ(sounds(sndEAgra2), 1);
}

// Translucent and never mirrored: the body is drawn at the alpha its facing
// holds, 200 when fully shown.
TEST_F(Agra, DrawnAtTheAlphaItsFacingHolds) {
    place();
    agra& e = boss();
    e.image = solidImage(100, 100, 255, 255, 255);
    e.blinkTimer = 0;
    for (int alpha : {200, 120, 1, 0}) {
        SCOPED_TRACE(alpha);
        e.facing = alpha;
        const uint32_t p = pixelAtCentre(e);
        EXPECT_NEAR(red(p), alpha, 2);
        EXPECT_NEAR(blue(p), alpha, 2);
    }
}

// Its centre 200 px from the player's bottom-right corner on the upper side;
// raised to 0 at the top-left, flush with the right and bottom edges.
TEST_F(Agra, TeleportLandsInsideTheMap) {
    const std::vector<std::string> small(6, "......");  // 300 x 300, open
    struct Row {
        int playerX, playerY, draw, x, y;
    };
    auto at = [](int px, int py, int draw) {
        const double w = draw * PI / 400 + PI;
        return std::pair<int, int>{static_cast<int>(std::cos(w) * 200 + (px + 30) - 50),
                                   static_cast<int>(std::sin(w) * 200 + (py + 30) - 50)};
    };
    const auto [upX, upY] = at(120, 240, 200);
    const Row rows[] = {
        {120, 240, 200, upX, upY},  // straight up, nothing to hold
        {0, 0, 0, 0, 0},            // left of the top-left corner
        {0, 0, 200, 0, 0},          // above it
        {270, 270, 400, 200, 200},  // right of the bottom-right corner
        {270, 0, 400, 200, 0},
    };
    EXPECT_EQ(upY, 240 + 30 - 200 - 50);
    for (const Row& row : rows) {
        SCOPED_TRACE("player " + std::to_string(row.playerX) + "," + std::to_string(row.playerY) + " draw " +
                     std::to_string(row.draw));
        place(100, 100, 1, small, 300);
        boss().state = 1;
        boss().stateTimer = 29;
        player.x = row.playerX;
        player.y = row.playerY;
        headless::scriptRand({row.draw});
        think();
        EXPECT_EQ(boss().x, row.x);
        EXPECT_EQ(boss().y, row.y);
    }
}

// The circuit's opening pictures by the new t: frame 0 for t 1 to 4, then
// frames 1, 2 and 3 five frames each, then frame 3 held.
TEST_F(Agra, CircuitOpeningFrames) {
    ready(3);
    std::vector<int> pictures;
    thinkTo(1);
    pictures.push_back(boss().image);
    for (int t = 2; t <= 40; ++t) {
        think();
        pictures.push_back(boss().image);
    }
    for (auto [t, frame] : {std::pair{1, 0}, {4, 0}, {5, 1}, {9, 1}, {10, 2}, {15, 3}, {19, 3}, {40, 3}})
        EXPECT_EQ(pictures[static_cast<size_t>(t - 1)], imgMother[frame]) << "t " << t;
}

// Eight jumps round where the player's bottom-right corner was at t 59,
// clockwise from straight above, a shot at where his centre was before each;
// above half the end at 120 into a teleport; at half a ninth jump to the
// top at 105, a fan of seven at 110 and the end at 130.
TEST_F(Agra, Circuit) {
    for (int hp : {451, 450}) {
        SCOPED_TRACE("hp " + std::to_string(hp));
        ready(3, 0, hp);
        player.x = 300;
        player.y = ARENA_FLOOR_Y - 30;
        thinkTo(59);
        EXPECT_EQ(boss().aiA, 300);
        EXPECT_EQ(boss().aiB, ARENA_FLOOR_Y - 30);
        player.x = 600;  // moves away: the circuit keeps the remembered point
        const int cornerX = 330, cornerY = ARENA_FLOOR_Y;
        const int rx = 315, ry = ARENA_FLOOR_Y - 15;
        std::vector<int> jumps, shots, pictures;
        int k = -2;
        int last = 0;
        for (int i = 0; i < 100 && boss().state == 3; ++i) {
            last = boss().stateTimer;
            think();
            const int t = last + 1;
            if (t >= 60 && t <= 99 && t % 5 == 0) {
                jumps.push_back(t);
                const double a = k * PI / 4;
                ++k;
                EXPECT_EQ(boss().x, static_cast<int>(std::cos(a) * 210 + cornerX - 50)) << t;
                EXPECT_EQ(boss().y, static_cast<int>(std::sin(a) * 210 + cornerY - 50)) << t;
            }
            if (t == 60) {
                EXPECT_EQ(boss().x, cornerX - 50);
                EXPECT_EQ(boss().y, cornerY - 210 - 50);
            }
            if (t == 105 && hp == 450) {
                EXPECT_EQ(boss().x, static_cast<int>(std::cos(4.71238898025) * 210 + cornerX - 50));
                EXPECT_EQ(boss().y, cornerY - 210 - 50);
            }
            const double b = std::atan2(static_cast<double>(ry - cy()), static_cast<double>(rx - cx()));
            if (!made.empty()) shots.push_back(t);
            if (t >= 100) pictures.push_back(boss().image);
            for (size_t s = 0; s < made.size(); ++s) {
                EXPECT_EQ(made[s].kind, HANGING);
                EXPECT_EQ(made[s].damage, 30);
                EXPECT_EQ(made[s].x, cx() - 10);
                EXPECT_EQ(made[s].y, cy() - 10);
            }
            if (t % 5 == 4 && t <= 99) {
                ASSERT_EQ(made.size(), 1u) << t;
                EXPECT_EQ(made[0].angle, b) << t;
            }
            if (t == 110 && hp == 450) {
                const double fan[] = {0.0, 0.26179938779166667, 0.5235987755833333, 0.785398163375,
                                      -0.26179938779166667, -0.5235987755833333, -0.785398163375};
                ASSERT_EQ(made.size(), 7u);
                for (size_t s = 0; s < 7; ++s) EXPECT_EQ(made[s].angle, b + fan[s]) << s;
            }
        }
        EXPECT_EQ(jumps, (std::vector<int>{60, 65, 70, 75, 80, 85, 90, 95}));
        std::vector<int> want = {64, 69, 74, 79, 84, 89, 94, 99};
        if (hp == 450) want.push_back(110);
        EXPECT_EQ(shots, want);
        // Its closing pictures: frame 3 up to t 104 (114 at half), then
        // frames 2, 1 and 0 for five frames each.
        const int hold = hp == 450 ? 114 : 104;
        for (auto [t, frame] : {std::pair{hold, 3}, {hold + 1, 2}, {hold + 5, 2}, {hold + 6, 1}, {hold + 10, 1},
                                {hold + 11, 0}, {hold + 15, 0}})
            EXPECT_EQ(pictures.at(static_cast<size_t>(t - 100)), imgMother[frame]) << "t " << t;
        EXPECT_EQ(last, hp == 450 ? 129 : 119);
        EXPECT_EQ(boss().state, 1);
        EXPECT_EQ(boss().stateTimer, 0);
        EXPECT_EQ(sounds(sndEAgra1), 1);
        EXPECT_EQ(sounds(sndEAgra2), hp == 450 ? 9 : 8);
        EXPECT_EQ(boss().image, imgMother[0]);
        headless::clearLogs();
    }
}

// The ring at t 30 aimed at the player: 7 shots above half, 9 at half.
TEST_F(Agra, Ring) {
    struct Row {
        int hp;
        int count;
        double step;
    };
    for (const Row& row : {Row{451, 7, 0.897597901}, Row{450, 9, 0.6981317007777778}}) {
        SCOPED_TRACE("hp " + std::to_string(row.hp));
        ready(2, 0, row.hp);
        thinkTo(29);
        EXPECT_EQ(boss().y, 150 + 29);  // sinking 1 px a frame
        think();
        const double aim = aimAtPlayer();
        ASSERT_EQ(made.size(), static_cast<size_t>(row.count));
        for (int k = 0; k < row.count; ++k) {
            const auto& c = made[static_cast<size_t>(k)];
            EXPECT_EQ(c.kind, LIGHT);
            EXPECT_EQ(c.damage, 30);
            EXPECT_EQ(c.x, cx() - 15);
            EXPECT_EQ(c.y, cy() - 15);
            EXPECT_EQ(c.angle, aim + k * row.step) << k;
        }
        thinkTo(49);
        think();
        EXPECT_EQ(boss().state, 0);
    }
    // Its pictures by t: frame 3 up to 34, then frames 2, 1 and 0 for five
    // frames each.
    ready(2);
    for (auto [t, frame] : {std::pair{34, 3}, {35, 2}, {39, 2}, {40, 1}, {44, 1}, {45, 0}, {49, 0}}) {
        thinkTo(t);
        EXPECT_EQ(boss().image, imgMother[frame]) << "t " << t;
    }
}

// Pillars over the player where he stands when each is made, the second only
// at half; the move is longer then. It does not sink.
TEST_F(Agra, Pillars) {
    for (int hp : {451, 450}) {
        SCOPED_TRACE("hp " + std::to_string(hp));
        ready(4, 0, hp);
        std::vector<UNIT::SpawnCall> pillars;
        int frames = 0;
        while (boss().state == 4 && frames < 200) {
            player.x = 100 + frames * 3;
            think();
            ++frames;
            for (const auto& c : made) {
                pillars.push_back(c);
                EXPECT_EQ(c.kind, PILLAR);
                EXPECT_EQ(c.damage, 60);
                EXPECT_EQ(c.angle, 1.0);
                EXPECT_EQ(c.x, player.x - 10);
                EXPECT_EQ(c.y, player.y - 300);
            }
            if (frames == 34) { EXPECT_EQ(boss().image, imgMother[3]); }
            if (frames == 35) { EXPECT_EQ(boss().image, imgMother[hp == 450 ? 3 : 2]); }
        }
        EXPECT_EQ(pillars.size(), hp == 450 ? 2u : 1u);
        EXPECT_EQ(frames, hp == 450 ? 75 : 50);
        EXPECT_EQ(boss().y, 150);
    }
}

// Twenty shots scattered within 50 px of the centre, the draws per shot
// angle, distance, then (at half) the spread.
TEST_F(Agra, Burst) {
    for (int hp : {451, 450}) {
        SCOPED_TRACE("hp " + std::to_string(hp));
        ready(5, 29, hp);
        std::vector<int> draws;
        for (int i = 0; i < 20; ++i) {
            draws.push_back((i * 17) % 101);
            draws.push_back(i == 0 ? 50 : (i * 7) % 51);
            if (hp == 450) draws.push_back((i * 29) % 101);
        }
        headless::scriptRand(draws);
        think();
        EXPECT_EQ(headless::scriptedRandLeft(), 0);
        const double aim = aimAtPlayer();
        ASSERT_EQ(made.size(), 20u);
        const int per = hp == 450 ? 3 : 2;
        for (size_t i = 0; i < 20; ++i) {
            const double a = draws[i * per] / 50.0 * PI;
            const int d = draws[i * per + 1];
            EXPECT_EQ(made[i].kind, LIGHT);
            EXPECT_EQ(made[i].x, static_cast<int>(std::cos(a) * d + cx() - 15)) << i;
            EXPECT_EQ(made[i].y, static_cast<int>(std::sin(a) * d + cy() - 15)) << i;
            EXPECT_LE(std::hypot(made[i].x + 15 - cx(), made[i].y + 15 - cy()), 51.0);
            const double want = hp == 450 ? aim + draws[i * per + 2] * PI / 600 - 0.26179938779166667 : aim;
            EXPECT_EQ(made[i].angle, want) << i;
        }
        // The first: angle 0, 50 px: straight right of the centre.
        EXPECT_EQ(made[0].x, cx() + 50 - 15);
    }
}

// From placement to its end with hits every 15 frames: one kill, the dying
// pictures, the sound once, gone at 28.
TEST_F(Agra, FightsToTheEnd) {
    place();
    int rounds = 0;
    while (boss().state != STATE_DYING && rounds < 500) {
        hit(60);
        steps(14);
        ++rounds;
    }
    EXPECT_EQ(kills(), 1);
    int frames = 0;
    while (boss().alive == 1 && frames < 40) {
        const int t = boss().stateTimer - 1;  // the dying frame last run
        if (t < 28) { EXPECT_EQ(boss().image, imgMother[t / 10]) << t; }
        step();
        ++frames;
    }
    EXPECT_EQ(boss().alive, 0);
    EXPECT_EQ(boss().stateTimer, 29);
    EXPECT_EQ(kills(), 1);
    EXPECT_EQ(sounds(sndNochi00), 1);
}

}  // namespace
