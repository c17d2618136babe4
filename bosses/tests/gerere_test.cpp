// gerere, the other double, in the boss rig: the opening, the chooser by the
// distance between left edges, dashes and leaps, the volleys by hit points,
// the charged beam, the pillars, the endless last phase with its emitter,
// and its death.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "bosses/gerere.h"
#include "bosses/tests/boss_rig.h"
#include "engine/resources.h"

namespace {

constexpr int FLOOR_TOP = ARENA_FLOOR_Y - 50;  // y of gerere standing on the floor
constexpr int LEFT_WALL = 50;
constexpr double PI = 3.1415926535;

struct Corner {
    int x, y;
    double angle;
};

class Gerere : public BossRig<gerere> {
protected:
    // gerere standing at x in `state` at timer t.
    void standAt(int x, int facing, int state, int t = 0, bool onFloor = true) {
        gerere& g = boss();
        g.x = x;
        g.y = onFloor ? FLOOR_TOP : 200;
        g.vy = 0;
        g.landed = onFloor ? 1 : 0;
        g.facing = facing;
        g.state = state;
        g.stateTimer = t;
    }
    // One think alone, with `made` holding what it spawned.
    void thinkOnce() {
        made.clear();
        boss().think(player);
    }
    std::vector<UNIT::SpawnCall> madeOfKind(int kind) const {
        std::vector<UNIT::SpawnCall> out;
        std::copy_if(made.begin(), made.end(), std::back_inserter(out),
                     [kind](const UNIT::SpawnCall& s) { return s.kind == kind; });
        return out;
    }
    const Shot* emitter() { return steeredShot(boss(), boss().aiB, 46); }
    // The emitter's centre, whole pixels.
    std::pair<int, int> centre() {
        const Shot* e = emitter();
        if (e == nullptr) return {-1, -1};
        return {static_cast<int>(e->x + e->width / 2), static_cast<int>(e->y + e->height / 2)};
    }
    // From a choice at x 300 with hp below 20000 to the frame before the
    // script's t, the boss at the left wall.
    void enterLastPhase(int untilT = 21) {
        place();
        standAt(300, 1, 2);
        boss().hp = 19999;
        step();
        ASSERT_EQ(boss().state, 7);
        ASSERT_TRUE(stepToTimer(7, untilT));
    }
    int soundsOf(int handle, size_t from) const {
        const auto& log = headless::soundLog();
        return static_cast<int>(std::count_if(log.begin() + static_cast<long>(from), log.end(),
                                              [handle](const headless::SoundEvent& e) { return e.handle == handle; }));
    }
};

// ---- Placement and the opening ----------------------------------------------------

// Its own reset: the opening state and full hit points, with what the last
// fight left in aiA, aiB, aux and the shot records kept.
TEST_F(Gerere, ResetKeepsTheLastFightsRecords) {
    place();
    gerere& g = boss();
    g.aiA = 5;
    g.aiB = 7;
    g.aux = 9;
    g.hp = 3;
    g.state = 7;
    g.stateTimer = 400;
    g.vy = 4;
    g.blinkTimer = 2;
    g.stunTimer = 2;
    g.animCounter = 6;
    g.shots[7].kind = 46;
    g.reset();
    EXPECT_EQ(g.state, 12);
    EXPECT_EQ(g.hp, 50000);
    EXPECT_EQ(g.stateTimer + g.vy + g.blinkTimer + g.stunTimer + g.animCounter + g.x + g.y + g.facing, 0);
    EXPECT_EQ(g.aiA, 5);
    EXPECT_EQ(g.aiB, 7);
    EXPECT_EQ(g.aux, 9);
    EXPECT_EQ(g.shots[7].kind, 46);
    EXPECT_EQ(g.shots[0].kind, 0) << "no body box";
}

// The first think shows the cut-in, the second turns round, then a back
// dash of 16 frames of 7 px away from where it faced.
TEST_F(Gerere, OpeningCutInThenBackDash) {
    place(400, FLOOR_TOP, 1);
    const size_t sounds = headless::soundLog().size();
    step();
    ASSERT_EQ(cutIns.size(), 1u);
    EXPECT_EQ(cutIns[0].style, CUT_IN_SLIDE);
    EXPECT_EQ(cutIns[0].index, 13);
    EXPECT_EQ(boss().state, 4);
    step();
    EXPECT_EQ(boss().facing, 0);
    EXPECT_EQ(boss().state, 3);
    EXPECT_EQ(boss().x, 400);
    headless::scriptRand({1});
    steps(16);
    EXPECT_EQ(boss().x, 400 - 16 * 7);
    EXPECT_EQ(boss().state, 2);
    EXPECT_EQ(draws(3), 1);
    EXPECT_EQ(soundsOf(sndShika03, sounds), 1);
    EXPECT_EQ(cutIns.size(), 1u);
}

// ---- The chooser ------------------------------------------------------------------

// The bands by the distance between left edges, at their edges; the facing
// turns to the player; below 20000 hit points the last phase, undrawn.
TEST_F(Gerere, ChooserBandsByDistance) {
    struct Row {
        int d, r, state;
    };
    const Row rows[] = {
        {301, 0, 5},    {301, 14, 5},  {301, 15, 1},  {301, 29, 1},  {301, 30, 8},  {301, 44, 8},
        {301, 45, 11},  {301, 59, 11}, {301, 60, 3},  {301, 100, 3}, {-400, 0, 5},  {300, 0, 3},
        {300, 24, 3},   {300, 25, 5},  {300, 49, 5},  {300, 50, 8},  {300, 64, 8},  {300, 65, 1},
        {300, 74, 1},   {300, 75, 11}, {300, 89, 11}, {300, 90, 6},  {151, 100, 6}, {-151, 0, 3},
        {150, 0, 5},    {150, 19, 5},  {150, 20, 6},  {150, 39, 6},  {150, 40, 8},  {150, 44, 8},
        {150, 45, 4},   {76, 100, 4},  {75, 0, 4},    {75, 24, 4},   {75, 25, 11},  {75, 34, 11},
        {75, 35, 5},    {75, 59, 5},   {75, 60, 6},   {0, 80, 6},    {-75, 0, 4},
    };
    place();
    for (const Row& row : rows) {
        SCOPED_TRACE("d " + std::to_string(row.d) + " r " + std::to_string(row.r));
        standAt(300, row.d > 0 ? 0 : 1, 2);
        player.x = 300 + row.d;
        const size_t from = headless::randLog().size();
        headless::scriptRand({row.r});
        thinkOnce();
        EXPECT_EQ(boss().state, row.state);
        EXPECT_EQ(boss().stateTimer, 0);
        EXPECT_EQ(boss().facing, row.d > 0 ? 1 : 0);
        EXPECT_EQ(draws(std::abs(row.d) <= 75 ? 80 : 100, from), 1);
    }
    for (int hp : {20000, 19999}) {
        SCOPED_TRACE(hp);
        standAt(300, 1, 2);
        player.x = 800;
        boss().hp = hp;
        const size_t from = headless::randLog().size();
        if (hp == 20000) headless::scriptRand({0});
        thinkOnce();
        EXPECT_EQ(boss().state, hp == 20000 ? 5 : 7);
        EXPECT_EQ(headless::randLog().size() - from, hp == 20000 ? 1u : 0u);
    }
}

// ---- Moves ------------------------------------------------------------------------

// The walk: 1 px a frame, the chooser after 31 frames or at once when a
// step is blocked, turned round.
TEST_F(Gerere, WalkChoosesAfter31FramesOrAtAWall) {
    place();
    player.x = 600;
    standAt(300, 1, 1);
    boss().animCounter = 0;
    steps(30);
    EXPECT_EQ(boss().state, 1);
    EXPECT_EQ(boss().x, 330);
    step();
    EXPECT_EQ(boss().state, 2);
    EXPECT_EQ(boss().x, 331);
    EXPECT_EQ(boss().animCounter, 0);

    standAt(750 - 50, 1, 1);
    step();
    EXPECT_EQ(boss().state, 2);
    EXPECT_EQ(boss().facing, 0);
    EXPECT_EQ(boss().x, 700);
}

// The dash's draw at its 16th frame: 0 leaps into the spin, which goes on
// 7 px a frame until it lands; anything else chooses.
TEST_F(Gerere, DashEndsInALeapSpinOrAChoice) {
    struct Row {
        int r;
        int next;
    };
    for (const Row& row : {Row{0, 9}, Row{1, 2}, Row{3, 2}}) {
        SCOPED_TRACE(row.r);
        place();
        player.x = 100;
        standAt(200, 1, 3);
        headless::scriptRand({row.r});
        steps(16);
        EXPECT_EQ(boss().x, 200 + 16 * 7);
        ASSERT_EQ(boss().state, row.next);
        if (row.next != 9) continue;
        EXPECT_EQ(boss().vy, 17) << "18, less one of gravity";
        int frames = 0;
        while (boss().state == 9 && frames < 100) {
            step();
            ++frames;
        }
        EXPECT_EQ(boss().state, 2);
        EXPECT_EQ(boss().y, FLOOR_TOP);
        EXPECT_EQ(boss().x, std::min(200 + (16 + frames) * 7, 700));
        EXPECT_EQ(frames, 37) << "up and down on a jump of 18";
    }
}

// A jump draws sysRand(2) only at the top (vy 0): 0 hangs there for the
// volley, 60 frames without falling.
TEST_F(Gerere, JumpVolleysAtItsTop) {
    place();
    player.x = 700;
    standAt(300, 1, 6);
    headless::scriptRand({0});
    ASSERT_TRUE(stepUntil([&] { return boss().state == 5; }, 40));
    EXPECT_EQ(draws(2), 1);
    const int top = boss().y;
    EXPECT_EQ(top, FLOOR_TOP - 16 * 17 / 2 + 1) << "up 16 + 15 + ... + 1, and one down on the frame of the draw";
    headless::scriptRand({0});
    for (int i = 0; i < 59; ++i) {
        step();
        ASSERT_EQ(boss().state, 5);
        ASSERT_EQ(boss().y, top);
        ASSERT_EQ(made.size(), i == 29 ? 3u : 0u);
    }
    step();
    EXPECT_EQ(boss().state, 2);

    // A draw of 1 at the top falls on: the walk after landing.
    place();
    standAt(300, 1, 6);
    const size_t from = headless::randLog().size();
    headless::scriptRand({1});
    ASSERT_TRUE(stepUntil([&] { return boss().state == 1; }, 60));
    EXPECT_EQ(draws(2, from), 1);
    EXPECT_EQ(boss().y, FLOOR_TOP);
}

// The volley at t 30 by hit points, draw and footing, facing right (b 0,
// c a quarter turn less down-left) and left (b pi).
TEST_F(Gerere, VolleyByHitPointsDrawAndFooting) {
    constexpr double Q = 0.785398163375;
    constexpr double C1 = 2.356194490125 - PI / 2;
    struct Row {
        const char* name;
        int hp, r;
        bool onFloor;
        int facing;
        std::vector<Corner> shots;  // relative to (x, y)
    };
    const std::vector<Corner> ring = {{50, 0, 0}, {34, 34, 0}, {0, 50, 0}, {-34, 34, 0},
                                      {-50, 0, 0}, {-34, -34, 0}, {0, -50, 0}, {34, -34, 0}};
    auto ringAt = [&](double a) {
        std::vector<Corner> out = ring;
        for (Corner& c : out) c.angle = a;
        return out;
    };
    const Row rows[] = {
        {"full fan", 40001, 5, true, 1, {{0, 0, -Q}, {0, 0, 0}, {0, 0, Q}}},
        {"full fan left", 40001, 0, true, 0, {{0, 0, PI - Q}, {0, 0, PI}, {0, 0, PI + Q}}},
        {"full ground", 40001, 6, true, 1, {{0, -20, 0}, {0, 10, 0}, {0, 40, 0}}},
        {"full ground left", 40001, 10, true, 0, {{0, -20, PI}, {0, 10, PI}, {0, 40, PI}}},
        {"full air", 40001, 6, false, 1, {{-20, 0, C1}, {10, 0, C1}, {40, 0, C1}}},
        {"full air left", 40001, 6, false, 0, {{-20, 0, 2.356194490125}, {10, 0, 2.356194490125}, {40, 0, 2.356194490125}}},
        {"four fifths fan", 40000, 0, true, 1, {{0, 0, -Q}, {0, 0, 0}, {0, 0, Q}, {0, 0, 1.57079632675}, {0, 0, 4.71238898025}}},
        {"four fifths ground", 30001, 6, true, 1, {{0, -50, 0}, {0, -20, 0}, {0, 10, 0}, {0, 40, 0}}},
        {"four fifths air", 30001, 6, false, 1, {{-20, 0, C1}, {10, 0, C1}, {40, 0, C1}, {10, -30, C1}, {10, 30, C1}}},
        {"low fan", 30000, 5, false, 0,
         {{0, 0, 0}, {0, 0, Q}, {0, 0, 1.57079632675}, {0, 0, 2.356194490125}, {0, 0, PI}, {0, 0, 3.926990816875},
          {0, 0, 4.71238898025}, {0, 0, 5.4977871436250005}}},
        {"low ground", 25000, 6, true, 0, ringAt(PI)},
        {"low air", 25000, 6, false, 1, ringAt(C1)},
    };
    place();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        standAt(300, row.facing, 5, 29, row.onFloor);
        boss().hp = row.hp;
        headless::scriptRand({row.r});
        thinkOnce();
        ASSERT_EQ(made.size(), row.shots.size());
        for (size_t i = 0; i < made.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(made[i].kind, 44);
            EXPECT_EQ(made[i].damage, 500);
            EXPECT_EQ(made[i].x, boss().x + row.shots[i].x);
            EXPECT_EQ(made[i].y, boss().y + row.shots[i].y);
            EXPECT_DOUBLE_EQ(made[i].angle, row.shots[i].angle);
        }
        boss().shots.assign(boss().shots.size(), Shot());
    }
}

// The charge starts at t 0, 10 or 20 by hit points; the glow (kind 47,
// harmless) is held on the body's centre to t 69; the beam of power / 2 at
// t 70 on the facing side; the choice at t 130.
TEST_F(Gerere, ChargedBeamByHitPoints) {
    struct Row {
        int hp, start, facing;
    };
    for (const Row& row : {Row{50000, 0, 0}, Row{40000, 0, 1}, Row{39999, 10, 0}, Row{30000, 10, 1},
                           Row{29999, 20, 1}}) {
        SCOPED_TRACE(row.hp);
        place();
        standAt(300, row.facing, 8, 0, false);
        boss().hp = row.hp;
        const size_t sounds = headless::soundLog().size();
        thinkOnce();
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(made[0].kind, 47);
        EXPECT_EQ(made[0].damage, 0);
        EXPECT_EQ(made[0].x, 325);
        EXPECT_EQ(made[0].y, 225);
        EXPECT_DOUBLE_EQ(made[0].angle, 1.0);
        const int glow = boss().animCounter;
        EXPECT_EQ(glow, made[0].slot);
        EXPECT_EQ(boss().stateTimer, row.start + 1);
        EXPECT_EQ(soundsOf(sndShika08, sounds), 1);
        // The body is moved between thinks: the glow follows it to t 69.
        while (boss().stateTimer < 70) {
            boss().y -= 1;
            thinkOnce();
            EXPECT_EQ(boss().shots[static_cast<size_t>(glow)].y, boss().y + 25);
            EXPECT_EQ(made.size(), boss().stateTimer == 70 ? 1u : 0u);
        }
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(made[0].kind, 45);
        EXPECT_EQ(made[0].damage, 250);
        EXPECT_EQ(made[0].x, 300 + 50 * row.facing);
        EXPECT_EQ(made[0].y, boss().y);
        EXPECT_DOUBLE_EQ(made[0].angle, row.facing);
        EXPECT_EQ(soundsOf(sndBmimi02, sounds), 1);
        const int heldAt = boss().y;
        boss().y -= 10;
        thinkOnce();
        EXPECT_EQ(boss().shots[static_cast<size_t>(glow)].y, heldAt + 25) << "no longer held";
        while (boss().stateTimer < 130 && boss().state == 8) thinkOnce();
        EXPECT_EQ(boss().state, 2);
        EXPECT_EQ(boss().animCounter, 0);
    }
}

// The glow does no harm; the beam does.
TEST_F(Gerere, OnlyTheBeamHurts) {
    place();
    playerUnhittable = false;
    player.x = 350;  // inside the glow
    standAt(300, 1, 8);
    boss().hp = 29999;  // the charge from t 20
    const int hp0 = player.hp;
    steps(49);
    EXPECT_EQ(liveShots(47), 1);
    EXPECT_EQ(player.hp, hp0);
    player.x = 700;  // well inside the beam's ellipse
    step();
    ASSERT_EQ(madeOfKind(45).size(), 1u);
    EXPECT_LT(player.hp, hp0);
}

// Pillars: one above 4/5 of the hit points, two above 3/5, else three, each
// over the player from 300 px above the boss, power x 1.3.
TEST_F(Gerere, PillarsByHitPoints) {
    struct Row {
        int hp;
        std::vector<int> at;  // the frames t of the pillars
        int frames;
    };
    const Row rows[] = {
        {40001, {20}, 40}, {40000, {20, 40}, 60}, {30001, {20, 40}, 60}, {30000, {20, 40, 60}, 80}, {1, {20, 40, 60}, 80}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.hp);
        place();
        player.x = 555;
        standAt(300, 1, 11);
        boss().hp = row.hp;
        std::vector<int> at;
        int frames = 0;
        while (boss().state == 11 && frames < 200) {
            const int t = boss().stateTimer + 1;
            step();
            ++frames;
            for (const UNIT::SpawnCall& s : made) {
                EXPECT_EQ(s.kind, 48);
                EXPECT_EQ(s.damage, 650);
                EXPECT_EQ(s.x, 555);
                EXPECT_EQ(s.y, FLOOR_TOP - 300);
                EXPECT_DOUBLE_EQ(s.angle, 1.0);
                at.push_back(t);
            }
        }
        EXPECT_EQ(at, row.at);
        EXPECT_EQ(frames, row.frames);
        EXPECT_EQ(boss().state, 2);
    }
}

// ---- The last phase ---------------------------------------------------------------

// The dash to the left wall, the cut-in and the emitter at t 20; the
// emitter's centre at the end of every row of the path; the sprays by
// their rows; the columns and rings; pillars after t 960; the loop back to
// t 21 with no second cut-in and no second emitter.
TEST_F(Gerere, LastPhaseScript) {
    enterLastPhase(20);
    EXPECT_EQ(boss().x, LEFT_WALL);
    EXPECT_TRUE(cutIns.empty());
    step();
    ASSERT_EQ(cutIns.size(), 1u);
    EXPECT_EQ(cutIns[0].index, 4);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].kind, 46);
    EXPECT_EQ(made[0].damage, 1000);
    EXPECT_EQ(made[0].x, LEFT_WALL + 300);
    EXPECT_EQ(made[0].y, FLOOR_TOP - 300);
    const int slot = made[0].slot;
    EXPECT_EQ(boss().aiB, slot);
    EXPECT_EQ(boss().facing, 1);

    // Frame by frame to the end of the script and on to t 21 of the next round.
    std::map<int, std::pair<int, int>> centreAt;
    std::map<int, std::vector<UNIT::SpawnCall>> madeAt;
    bool looped = false;
    for (int n = 0; n < 2000 && !(looped && boss().stateTimer == 22); ++n) {
        const int t = boss().stateTimer;
        looped = looped || t == 1510;
        step();
        ASSERT_EQ(boss().state, 7);
        ASSERT_EQ(boss().aiB, slot);
        centreAt[looped && t == 21 ? 1521 : t] = centre();
        madeAt[t] = made;
    }
    ASSERT_TRUE(looped);
    EXPECT_EQ(cutIns.size(), 1u);
    EXPECT_EQ(boss().x, LEFT_WALL);

    const int cx = LEFT_WALL + 325, cy = FLOOR_TOP - 275;
    struct End {
        int t;
        int ex, ey;
    };
    const End ends[] = {
        {21, cx, cy},          {339, cx, cy},          {399, cx - 300, cy},   {424, cx - 300, cy + 250},
        {459, cx - 300, cy + 250}, {509, cx + 200, cy + 250}, {589, cx - 300, cy + 250}, {659, cx + 200, cy + 250},
        {684, cx + 200, cy},   {809, cx - 300, cy},    {929, cx + 200, cy},   {1059, cx - 300, cy},
        {1159, cx + 200, cy},  {1259, cx - 300, cy},   {1359, cx + 200, cy},  {1459, cx - 300, cy},
        {1509, cx - 50, cy},   {1521, cx, cy},  // t 21 of the second round
    };
    for (const End& end : ends) {
        SCOPED_TRACE(end.t);
        EXPECT_EQ(centreAt[end.t], std::make_pair(end.ex, end.ey));
    }

    // Sprays: one light shot from the centre on their frames, nothing else.
    struct Spray {
        int t;
        int count;
    };
    const Spray sprays[] = {{22, 0}, {24, 1}, {25, 0}, {336, 1}, {340, 1}, {344, 0}, {345, 1}, {400, 0},
                            {420, 0}, {500, 0}, {960, 1}, {1000, 1}, {1160, 1}, {1164, 0}, {1165, 1},
                            {1260, 1}, {1508, 1}, {1509, 0}, {1510, 0}};
    for (const Spray& s : sprays) {
        SCOPED_TRACE(s.t);
        int n = 0;
        for (const UNIT::SpawnCall& c : madeAt[s.t]) {
            if (c.kind != 44) continue;
            ++n;
            EXPECT_EQ(c.damage, 500);
            EXPECT_EQ(std::make_pair(c.x, c.y), centreAt[s.t]);
        }
        EXPECT_EQ(n, s.count);
    }
    // The columns and the rings, pointing down.
    struct Volley {
        int t;
        std::vector<std::pair<int, int>> at;  // relative to the centre after the frame's move
    };
    const std::vector<std::pair<int, int>> ring = {{50, 0},  {34, 34},   {0, 50},  {-34, 34},
                                                   {-50, 0}, {-34, -34}, {0, -50}, {34, -34}};
    const Volley volleys[] = {{710, {{40, 0}, {40, -30}, {40, -60}}}, {720, ring}, {750, ring}, {780, ring},
                              {830, {{-40, 0}, {-40, -30}, {-40, -60}}}, {840, ring}, {870, ring}, {900, ring}};
    for (const Volley& v : volleys) {
        SCOPED_TRACE(v.t);
        const std::vector<UNIT::SpawnCall>& m = madeAt[v.t];
        ASSERT_EQ(m.size(), v.at.size());
        for (size_t i = 0; i < m.size(); ++i) {
            EXPECT_EQ(m[i].kind, 44);
            EXPECT_EQ(m[i].x, centreAt[v.t].first + v.at[i].first);
            EXPECT_EQ(m[i].y, centreAt[v.t].second + v.at[i].second);
            EXPECT_DOUBLE_EQ(m[i].angle, 1.57079632675);
        }
    }
    // Pillars from t 990, every 45 frames, none before.
    std::vector<int> pillars;
    for (const auto& [t, m] : madeAt)
        for (const UNIT::SpawnCall& c : m)
            if (c.kind == 48) {
                pillars.push_back(t);
                EXPECT_EQ(c.damage, 650);
                EXPECT_EQ(c.y, FLOOR_TOP - 300);
            }
    std::vector<int> expected;
    for (int t = 990; t <= 1509; t += 45) expected.push_back(t);
    EXPECT_EQ(pillars, expected);
    EXPECT_EQ(liveShots(46), 1);
}

// The spray's angle and the pillar's place come from the draws, the
// pillar's first.
TEST_F(Gerere, LastPhaseDraws) {
    enterLastPhase(24);
    headless::scriptRand({25});
    step();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_DOUBLE_EQ(made[0].angle, 2 * 25 * PI / 100);
    ASSERT_TRUE(stepToTimer(7, 1080));
    headless::scriptRand({600, 50});
    const size_t from = headless::randLog().size();
    step();
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0].kind, 48);
    EXPECT_EQ(made[0].x, player.x + 300);
    EXPECT_EQ(made[1].kind, 44);
    EXPECT_DOUBLE_EQ(made[1].angle, 2 * 50 * PI / 100);
    ASSERT_EQ(headless::randLog().size(), from + 2);
    EXPECT_EQ(headless::randLog()[from].n, 600);
}

// The emitter belongs to the boss: a shot clear frees it and the boss makes
// it again on its path; a light shot in its old slot is never steered;
// while the table is full nothing is made, and the emitter comes back on its
// path once a record is free.
TEST_F(Gerere, EmitterSurvivesAShotClear) {
    enterLastPhase(470);
    const std::pair<int, int> before = centre();
    player.shotClearTimer = 1;
    step();
    ASSERT_EQ(madeOfKind(46).size(), 1u);
    EXPECT_EQ(madeOfKind(46)[0].x, before.first - 25 + 10);
    EXPECT_EQ(centre(), std::make_pair(before.first + 10, before.second));
    EXPECT_EQ(emitter()->getCounter(), 1) << "held: one update from 0";
    steps(39);
    EXPECT_EQ(boss().stateTimer, 510);
    EXPECT_EQ(centre().first, LEFT_WALL + 325 + 200) << "the end of the row, as without the clear";

    // A light shot takes the emitter's slot: it flies on its own, and the
    // emitter is made in another record.
    const int old = boss().aiB;
    Shot& taken = boss().shots[static_cast<size_t>(old)];
    taken.reset();
    taken.kind = 44;
    taken.counter = 5;
    taken.x = 100;
    taken.y = 100;
    taken.angle = 0.0;
    ASSERT_TRUE(stepToTimer(7, 545));
    EXPECT_NE(boss().aiB, old);
    EXPECT_EQ(boss().shots[static_cast<size_t>(old)].kind, 44);
    EXPECT_DOUBLE_EQ(boss().shots[static_cast<size_t>(old)].x, 100 + 4 * 35);
    EXPECT_DOUBLE_EQ(boss().shots[static_cast<size_t>(old)].y, 100);
    EXPECT_EQ(centre().first, LEFT_WALL + 325 + 200 - 50);

    // Every record busy: the frames go by with nothing made.
    std::vector<Shot>& shots = boss().shots;
    for (Shot& s : shots) {
        s.reset();
        s.kind = 99;
    }
    ASSERT_TRUE(stepToTimer(7, 560));
    EXPECT_EQ(boss().aiB, -1);
    EXPECT_EQ(liveShots(46), 0);
    shots[3].reset();
    step();
    EXPECT_EQ(boss().aiB, 3);
    EXPECT_EQ(centre().first, LEFT_WALL + 325 + 200 - 10 * 21) << "on its path, as if it had never gone";
}

// ---- Dying and a whole fight ------------------------------------------------------

TEST_F(Gerere, DyingEndsOnItsTwentyNinthThinkSilentlyCountedOnce) {
    place();
    standAt(300, 1, 1);
    boss().hp = 1;
    const size_t sounds = headless::soundLog().size();
    hit(500);
    EXPECT_EQ(kills(), 1);
    int frames = 0;
    while (boss().alive == 1 && frames < 100) {
        hit(500);
        EXPECT_EQ(boss().state, STATE_DYING);
        ++frames;
    }
    EXPECT_EQ(frames, 29);
    EXPECT_EQ(kills(), 1);
    EXPECT_EQ(soundsOf(sndNochi00, sounds), 0);
}

// From placement through the fight into the last phase, and two rounds of
// its script there: two cut-ins in all, one emitter all along.
TEST_F(Gerere, FightIntoTwoRoundsOfTheLastPhase) {
    place();
    int frames = 0;
    while (boss().state != 7 && frames < 20000) {
        if (boss().hp >= 20000 && frames % 90 == 0) {
            hit(4000);
        } else {
            step();
        }
        ++frames;
    }
    ASSERT_EQ(boss().state, 7);
    ASSERT_TRUE(stepToTimer(7, 21));
    const int slot = boss().aiB;
    ASSERT_GE(slot, 0);
    int rounds = 0;
    int last = boss().stateTimer;
    while (rounds < 2 && frames < 30000) {
        step();
        ++frames;
        if (boss().stateTimer < last) ++rounds;
        last = boss().stateTimer;
        ASSERT_EQ(boss().state, 7);
        ASSERT_EQ(boss().aiB, slot);
        ASSERT_EQ(liveShots(46), 1);
    }
    EXPECT_EQ(rounds, 2);
    ASSERT_EQ(cutIns.size(), 2u);
    EXPECT_EQ(cutIns[0].index, 13);
    EXPECT_EQ(cutIns[1].index, 4);
    EXPECT_EQ(boss().alive, 1);
}

}  // namespace
