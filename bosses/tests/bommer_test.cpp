// bommer in the boss rig: its chooser and wind-up, the stars at the top of a
// jump, the flying dash's bomb, the hang over its bombs, the runs with their
// bombs, the toss, and its death.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bosses/bommer.h"
#include "bosses/tests/boss_rig.h"
#include "bosses/tests/unplaced_marks.h"
#include "engine/resources.h"

namespace {

using unplaced::MARK_BOMMER;

constexpr int BOMB = 42;
constexpr int STAR = 43;
constexpr double PI = 3.1415926535;
constexpr double DOWN = 1.57079632675;
constexpr int FLOOR_TOP = ARENA_FLOOR_Y - 50;  // y of bommer standing on the floor

// 3000 px across, room for the runs.
std::vector<std::string> wideArena() {
    std::vector<std::string> rows(ARENA.size(), "1" + std::string(58, '.') + "1");
    rows.front() = rows.back() = std::string(60, '1');
    return rows;
}

class Bommer : public BossRig<bommer> {
protected:
    unplaced::Marks marks;

    void standAt(int x, int facing, int state, int t = 0) {
        bommer& e = boss();
        e.x = x;
        e.y = FLOOR_TOP;
        e.vy = 0;
        e.landed = 1;
        e.facing = facing;
        e.state = state;
        e.stateTimer = t;
        e.animCounter = 0;
    }
    int sounds(int handle) {
        int n = 0;
        for (const auto& s : headless::soundLog()) n += s.handle == handle ? 1 : 0;
        return n;
    }
};

void expectShot(const UNIT::SpawnCall& c, int kind, int damage, int x, int y, double angle) {
    EXPECT_EQ(c.kind, kind);
    EXPECT_EQ(c.damage, damage);
    EXPECT_EQ(c.x, x);
    EXPECT_EQ(c.y, y);
    EXPECT_DOUBLE_EQ(c.angle, angle);
}

// The chooser's bands at their edges, the turn to the player, and the four
// outcomes of the wind-up's draw on its 20th frame.
TEST_F(Bommer, ChooserBandsAndWindUpOutcomes) {
    place();
    struct Row {
        int r, state, vy;
    };
    for (const Row row : {Row{0, 0, 16}, Row{19, 0, 16}, Row{20, 1, 0}, Row{29, 1, 0}, Row{30, 2, 0},
                          Row{59, 2, 0}, Row{60, 3, 0}, Row{100, 3, 0}}) {
        SCOPED_TRACE("r " + std::to_string(row.r));
        standAt(300, 0, 2, 7);
        player.x = 300;  // at its x: it faces right
        headless::scriptRand({row.r});
        boss().think(player);
        EXPECT_EQ(boss().state, row.state);
        EXPECT_EQ(boss().vy, row.vy);
        EXPECT_EQ(boss().stateTimer, 0);
        EXPECT_EQ(boss().facing, 1);
        EXPECT_EQ(boss().image, MARK_BOMMER + 0);
    }
    standAt(300, 1, 2);
    player.x = 299;
    headless::scriptRand({40});
    boss().think(player);
    EXPECT_EQ(boss().facing, 0);

    for (const Row row : {Row{0, 4, 20}, Row{1, 5, 20}, Row{2, 6, 0}, Row{3, 7, 0}}) {
        SCOPED_TRACE("wind-up r " + std::to_string(row.r));
        standAt(300, 1, 3, 18);
        boss().think(player);
        EXPECT_EQ(boss().state, 3) << "no draw before the 20th frame";
        EXPECT_EQ(boss().image, MARK_BOMMER + 1);
        headless::scriptRand({row.r});
        boss().think(player);
        EXPECT_EQ(boss().state, row.state);
        EXPECT_EQ(boss().vy, row.vy);
        EXPECT_EQ(boss().stateTimer, 0);
    }
    EXPECT_EQ(draws(3), 4);
}

// A jump from the chooser: four stars on the one frame at the top, both ways
// from the top-left corner and 30 px lower; it drifts 2 px a frame and walks
// once it lands.
TEST_F(Bommer, FourStarsAtTheTopOfAJump) {
    place();
    standAt(300, 1, 2);
    player.x = 600;
    headless::scriptRand({0});
    step();
    ASSERT_EQ(boss().state, 0);
    int volleys = 0;
    for (int i = 0; i < 60 && boss().state == 0; ++i) {
        const int vyBefore = boss().vy;
        const int xBefore = boss().x;
        const int yBefore = boss().y;  // gravity moves it after the shots
        step();
        EXPECT_EQ(boss().x, xBefore + 2);
        if (made.empty()) continue;
        ++volleys;
        EXPECT_EQ(vyBefore, 0);
        ASSERT_EQ(made.size(), 4u);
        const int x = boss().x, y = yBefore;
        expectShot(made[0], STAR, 800, x, y, 0.0);
        expectShot(made[1], STAR, 800, x, y, PI);
        expectShot(made[2], STAR, 800, x, y + 30, 0.0);
        expectShot(made[3], STAR, 800, x, y + 30, PI);
    }
    EXPECT_EQ(volleys, 1);
    EXPECT_EQ(boss().state, 1);
    EXPECT_EQ(boss().y, FLOOR_TOP);
    EXPECT_EQ(boss().image, MARK_BOMMER + 3);
}

// The walk's pictures by the counter, its turn at a wall, and the chooser
// on its 41st frame.
TEST_F(Bommer, WalkTurnsAtAWallAndChoosesAfter41Frames) {
    place();
    standAt(697, 1, 1);
    std::vector<int> pictures;
    for (int i = 0; i < 40; ++i) {
        step();
        pictures.push_back(boss().image - MARK_BOMMER);
    }
    EXPECT_EQ(boss().state, 1);
    EXPECT_EQ(pictures[0], 0);
    EXPECT_EQ(pictures[10], 1);
    EXPECT_EQ(pictures[20], 2);
    EXPECT_EQ(pictures[29], 2);
    EXPECT_EQ(pictures[30], 1);
    step();  // the 41st frame still walks, then chooses
    EXPECT_EQ(boss().state, 2);
    EXPECT_EQ(boss().animCounter, 0);
    EXPECT_EQ(boss().facing, 0) << "it met the right wall at 700 and turned";
    EXPECT_EQ(boss().x, 700 - 3 * 39);
}

// The flying dash: 10 px a frame, one bomb of twice the power at the top of
// the flight, the trail, and the chooser once it lands.
TEST_F(Bommer, FlyingDashDropsOneBombAtTheTop) {
    place();
    standAt(100, 1, 3, 19);
    headless::scriptRand({0});
    step();
    ASSERT_EQ(boss().state, 4);
    std::vector<UNIT::SpawnCall> bombs;
    int frames = 0;
    while (boss().state == 4 && frames < 100) {
        const int xBefore = boss().x;
        step();
        ++frames;
        if (boss().state == 4) {
            EXPECT_EQ(boss().x, xBefore + 10);
            EXPECT_EQ(boss().image, MARK_BOMMER + 3) << "B3 all through the dash";
        }
        for (const auto& c : made) bombs.push_back(c);
        if (boss().state == 4 && boss().stateTimer >= 4) {
            EXPECT_GE(boss().count, 1);
        }
    }
    EXPECT_EQ(boss().state, 2);
    EXPECT_EQ(boss().y, FLOOR_TOP);
    ASSERT_EQ(bombs.size(), 1u);
    EXPECT_EQ(bombs[0].kind, BOMB);
    EXPECT_EQ(bombs[0].damage, 1600);
    EXPECT_DOUBLE_EQ(bombs[0].angle, DOWN);
    EXPECT_LT(bombs[0].y, FLOOR_TOP - 150) << "dropped high up";
}

// The hanging bombs: at the top of the jump, one bomb straight down (r below
// 2) or two either way, then the four stars; it hangs 40 frames in place, falls
// and walks on landing.
TEST_F(Bommer, HangsFortyFramesOverOneOrTwoBombs) {
    struct Row {
        int r;
        std::vector<double> bombAngles;
    };
    for (const Row& row : {Row{1, {DOWN}}, Row{2, {0.0, PI}}, Row{10, {0.0, PI}}}) {
        SCOPED_TRACE("r " + std::to_string(row.r));
        place();
        standAt(300, 1, 3, 19);
        headless::scriptRand({1, row.r});
        step();
        ASSERT_EQ(boss().state, 5);
        ASSERT_TRUE(stepUntil([&] { return !made.empty(); }, 40));
        const int x = boss().x, y = boss().y;
        ASSERT_EQ(made.size(), row.bombAngles.size() + 4);
        for (size_t i = 0; i < row.bombAngles.size(); ++i)
            expectShot(made[i], BOMB, 1600, x, y, row.bombAngles[i]);
        for (size_t i = row.bombAngles.size(); i < made.size(); ++i) EXPECT_EQ(made[i].kind, STAR);
        EXPECT_EQ(boss().animCounter, 1);
        int hung = 1;
        while (boss().y == y && hung < 100) {
            const int t = boss().stateTimer;  // the picture goes by t before it counts
            step();
            EXPECT_EQ(boss().image, MARK_BOMMER + 4 + (t % 6) / 3) << "t " << t;
            EXPECT_TRUE(made.empty());
            if (boss().y == y) ++hung;
        }
        EXPECT_EQ(hung, 40);
        EXPECT_EQ(boss().animCounter, 40);
        ASSERT_TRUE(stepUntil([&] { return boss().state != 5; }, 100));
        EXPECT_EQ(boss().state, 1);
        EXPECT_EQ(boss().stateTimer, 0);
        EXPECT_EQ(boss().animCounter, 0);
        EXPECT_EQ(boss().y, FLOOR_TOP);
    }
}

// The runs: a turn and the sound at the start, 40 px a frame for t 41-79, a
// turn at 90, 20 px a frame for 141-179 with bombs at t mod 15 = 6, the draw
// at 220 (6 or more: a turn and the last run with bombs at t mod 16 = 11, then
// the air at 310; below 6: the air at once).
TEST_F(Bommer, RunsAndTheirBombs) {
    const std::vector<std::string> wide = wideArena();
    place(2000, FLOOR_TOP, 1, wide);
    standAt(2000, 1, 3, 19);
    headless::scriptRand({2});
    step();
    ASSERT_EQ(boss().state, 6);
    const size_t soundsBefore = static_cast<size_t>(sounds(sndShika08));
    std::vector<std::pair<int, UNIT::SpawnCall>> bombs;  // (t, call)
    auto runTo = [&](int t) {
        while (boss().state == 6 && boss().stateTimer < t) {
            step();
            for (const auto& c : made) bombs.emplace_back(boss().stateTimer, c);
        }
    };
    runTo(1);
    EXPECT_EQ(boss().facing, 0);
    EXPECT_EQ(static_cast<size_t>(sounds(sndShika08)), soundsBefore + 1);
    EXPECT_EQ(boss().image, MARK_BOMMER + 2);
    runTo(40);
    EXPECT_EQ(boss().x, 2000);
    runTo(90);
    EXPECT_EQ(boss().x, 2000 - 39 * 40);
    EXPECT_EQ(boss().facing, 1);
    runTo(200);
    EXPECT_EQ(boss().x, 2000 - 39 * 40 + 39 * 20);
    ASSERT_EQ(bombs.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const int t = bombs[i].first;
        EXPECT_EQ(t % 15, 6);
        expectShot(bombs[i].second, BOMB, 1600, 2000 - 39 * 40 + (t - 140) * 20, FLOOR_TOP, DOWN);
    }
    headless::scriptRand({6});
    runTo(300);
    EXPECT_EQ(boss().facing, 0);
    const int end = 2000 - 39 * 40 + 39 * 20 - 34 * 20;
    EXPECT_EQ(boss().x, end);
    ASSERT_EQ(bombs.size(), 5u);
    EXPECT_EQ(bombs[3].first, 235);
    EXPECT_EQ(bombs[4].first, 251);
    EXPECT_EQ(bombs[4].second.x, end + (264 - 251) * 20);
    runTo(310);
    EXPECT_EQ(boss().state, 1) << "the air at 310, landed at once";

    // Below 6 at 220: the air straight away, no last run.
    standAt(1000, 1, 6, 219);
    headless::scriptRand({5});
    step();
    EXPECT_EQ(boss().state, 1);
    EXPECT_EQ(boss().stateTimer, 0);
    EXPECT_EQ(boss().facing, 1);
    EXPECT_EQ(draws(10), 2);
}

// The toss: pictures B4 and B5 by turns of three, two stars at t 40, the air
// at 60.
TEST_F(Bommer, TossesTwoStarsAtForty) {
    place();
    standAt(300, 1, 3, 19);
    headless::scriptRand({3});
    step();
    ASSERT_EQ(boss().state, 7);
    std::vector<UNIT::SpawnCall> stars;
    for (int t = 1; t <= 59; ++t) {
        step();
        EXPECT_EQ(boss().image, MARK_BOMMER + (t % 6 < 3 ? 4 : 5)) << "t " << t;
        if (t == 40) {
            stars = made;
        } else {
            EXPECT_TRUE(made.empty()) << "t " << t;
        }
    }
    ASSERT_EQ(stars.size(), 2u);
    expectShot(stars[0], STAR, 800, 300, FLOOR_TOP, 0.0);
    expectShot(stars[1], STAR, 800, 300, FLOOR_TOP, PI);
    step();
    EXPECT_EQ(boss().state, 1);
}

// Killed by injected hits: one kill, the B4 picture, whatever lies in record 0
// disarmed, gone at t 28.
TEST_F(Bommer, DiesToHits) {
    place();
    standAt(300, 1, 7, 39);
    step();  // the toss's stars take records 0 and 1
    ASSERT_EQ(boss().shots[0].kind, STAR);
    hit(44443);
    steps(10);  // the hit's blink
    EXPECT_EQ(boss().hp, 1);
    EXPECT_EQ(kills(), 0);
    hit(1);
    EXPECT_EQ(kills(), 1);
    step();
    EXPECT_EQ(boss().state, STATE_DYING);
    EXPECT_EQ(boss().image, MARK_BOMMER + 4);
    EXPECT_EQ(boss().shots[0].hitActive, 0.0);
    EXPECT_EQ(sounds(sndNochi00), 1);
    steps(27);
    EXPECT_EQ(boss().alive, 1);
    step();
    EXPECT_EQ(boss().alive, 0);
    EXPECT_EQ(kills(), 1);
}

}  // namespace
