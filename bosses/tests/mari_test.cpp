// Mari's first and second fights: the chooser's bands read from their
// tables, each move's shots frame by frame (think alone, or the whole stage
// update where the shots must fly), the walk into a wall, the kept shot
// slots, and mari2's gate and sword dance played to her death.
#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "boss_rig.h"
#include "bosses/mari.h"
#include "bosses/tests/boss_draw.h"

namespace {

constexpr double PI = 3.1415926535;
constexpr int SWING = 30, BLADE = 31, SLASH = 37, EARTH = 10, WIND = 77, SWORD = 83;
constexpr int STAND_Y = ARENA_FLOOR_Y - 30;

// A floor with no walls, 800 px wide: placements may reach both map edges.
const std::vector<std::string> OPEN = {
    "................", "................", "................", "................",
    "................", "................", "................", "................",
    "................", "................", "................", "1111111111111111",
};

// The floor split by a wall from top to bottom at x 400-449: a dash from
// one side at the player on the other stops at the wall.
const std::vector<std::string> SPLIT = {
    "........1.......", "........1.......", "........1.......", "........1.......",
    "........1.......", "........1.......", "........1.......", "........1.......",
    "........1.......", "........1.......", "........1.......", "1111111111111111",
};

// "0-9:7 10-24:1 ..." -> (first, last, state) per band.
struct BandRow {
    int first, last, state;
};
std::vector<BandRow> parseBands(const std::string& text) {
    std::vector<BandRow> rows;
    std::istringstream in(text);
    std::string item;
    while (in >> item) {
        BandRow b{};
        char dash = 0, colon = 0;
        std::istringstream field(item);
        field >> b.first >> dash >> b.last >> colon >> b.state;
        rows.push_back(b);
    }
    return rows;
}

template <class Boss>
class MariRig : public BossRig<Boss> {
protected:
    using BossRig<Boss>::boss;
    using BossRig<Boss>::made;
    using BossRig<Boss>::player;

    // On the floor at x, in `state` with its timer at `timer`.
    void stand(int x, int facing, int state, int timer = 0, const std::vector<std::string>& rows = ARENA) {
        this->place(x, STAND_Y, facing, rows);
        boss().state = state;
        boss().stateTimer = timer;
    }
    void playerAt(int x, int y = STAND_Y) {
        player.x = x;
        player.y = y;
    }
    // think alone: no gravity, no shot movement; `made` holds its spawns.
    void think() {
        made.clear();
        boss().think(player);
    }
    // think alone until the move's timer is t (after that frame).
    void thinkTo(int t) {
        for (int i = 0; i < 1000 && boss().stateTimer < t; ++i) think();
        ASSERT_EQ(boss().stateTimer, t);
    }
    std::vector<UNIT::SpawnCall> madeOfKind(int kind, const std::vector<UNIT::SpawnCall>& from) {
        std::vector<UNIT::SpawnCall> out;
        for (const auto& c : from)
            if (c.kind == kind) out.push_back(c);
        return out;
    }

    // Every band edge of every distance band, distances just inside and
    // outside 75, 150 and 300, the distance kept in aiA and the turn to
    // the player by centres.
    void checkChooser(const char* far, const char* mid, const char* near, const char* close) {
        struct Distance {
            int d;
            const char* bands;
        };
        const Distance distances[] = {{0, close}, {75, close}, {76, near}, {150, near},
                                      {151, mid}, {300, mid},  {301, far},  {500, far}};
        for (const Distance& dist : distances) {
            for (const BandRow& band : parseBands(dist.bands)) {
                for (int r : {band.first, band.last}) {
                    SCOPED_TRACE("d " + std::to_string(dist.d) + " r " + std::to_string(r));
                    stand(100, 0, 2);
                    playerAt(100 + dist.d);
                    headless::scriptRand({r});
                    think();
                    EXPECT_EQ(boss().state, band.state);
                    EXPECT_EQ(boss().aiA, dist.d);
                    EXPECT_EQ(boss().facing, dist.d > 0 ? 1 : 0);
                    EXPECT_EQ(boss().image, imgMari01[0]);
                }
            }
        }
        // The player to the left: the same distance, facing left.
        stand(400, 1, 2);
        playerAt(100);
        headless::scriptRand({0});
        think();
        EXPECT_EQ(boss().aiA, 300);
        EXPECT_EQ(boss().facing, 0);
    }

    // A walk of up to 31 frames toward a wall `gap` px away, in the stage.
    void walkTowardWall(int gap, int frames) {
        stand(50 + gap, 0, 1);
        boss().animCounter = 0;
        this->steps(frames);
    }
};

class Mari1 : public MariRig<mari1> {};
class Mari2 : public MariRig<mari2> {};
class Mari3 : public MariRig<mari3> {};

TEST_F(Mari1, ChooserBands) {
    checkChooser("0-14:7 15-29:1 30-44:9 45-54:11 55-100:3",
                 "0-14:3 15-39:7 40-49:8 50-59:6 60-69:9 70-79:11 80-100:5", "0-19:8 20-49:6 50-100:4",
                 "0-24:4 25-49:9 50-100:6");
}

TEST_F(Mari2, ChooserBands) {
    checkChooser("0-9:7 10-24:1 25-36:9 37-43:11 44-64:3 65-71:12 72-100:13",
                 "0-14:3 15-29:7 30-39:13 40-49:8 50-59:6 60-71:9 72-81:11 82-89:5 90-100:12",
                 "0-19:8 20-39:6 40-59:4 60-69:12 70-100:13", "0-19:4 20-49:9 50-74:6 75-83:12 84-100:13");
}

// In the air she moves 4 px forward and throws a blade from her centre when
// vy is exactly 5, 1 or -5, down toward the player's side by top-left x.
TEST_F(Mari2, BladesInTheAir) {
    struct Row {
        int vy;
        int playerX;
        bool thrown;
        double angle;
    };
    const Row rows[] = {
        {5, 600, true, 0.785398163375},  {1, 600, true, 0.785398163375}, {-5, 100, true, 2.356194490125},
        {1, 304, true, 2.356194490125},  {4, 600, false, 0},             {0, 600, false, 0},
        {-4, 600, false, 0},             {6, 600, false, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("vy " + std::to_string(row.vy) + " player " + std::to_string(row.playerX));
        stand(300, 1, 0);
        boss().vy = row.vy;
        playerAt(row.playerX);
        think();
        EXPECT_EQ(boss().x, 304);
        EXPECT_EQ(boss().image, imgMari01[2]);
        ASSERT_EQ(made.size(), row.thrown ? 1u : 0u);
        if (!row.thrown) continue;
        EXPECT_EQ(made[0].kind, BLADE);
        EXPECT_EQ(made[0].damage, 22);
        EXPECT_EQ(made[0].x, 304 + 15);
        EXPECT_EQ(made[0].y, STAND_Y + 15);
        EXPECT_EQ(made[0].angle, row.angle);
    }
}

// The swing leaves the leading edge on t 30, rising when the player stands
// higher; she steps 1 px a frame while winding up.
TEST_F(Mari2, SingleSwing) {
    struct Row {
        int facing;
        int playerY;
        double angle;
    };
    for (const Row& row : {Row{1, STAND_Y, 1.0}, Row{0, STAND_Y, 0.0}, Row{1, STAND_Y - 1, 1.5},
                           Row{0, STAND_Y - 100, 0.5}, Row{0, STAND_Y + 1, 0.0}}) {
        SCOPED_TRACE("facing " + std::to_string(row.facing) + " player y " + std::to_string(row.playerY));
        stand(300, row.facing, 5);
        playerAt(600, row.playerY);
        thinkTo(29);
        EXPECT_TRUE(made.empty());
        think();
        EXPECT_EQ(boss().x, 300 + (row.facing == 1 ? 30 : -30));
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(made[0].kind, SWING);
        EXPECT_EQ(made[0].damage, 45);
        EXPECT_EQ(made[0].x, boss().x + row.facing * 30);
        EXPECT_EQ(made[0].y, STAND_Y - 25);
        EXPECT_EQ(made[0].angle, row.angle);
        thinkTo(60);
        EXPECT_EQ(boss().image, imgMari01[4 + (59 / 5) % 2]);
        think();
        EXPECT_EQ(boss().state, 2);
    }
}

// The second swing of the double swing comes after the turn at t 60 and the
// 4-px steps toward the player; the picture follows the last swing's offset.
TEST_F(Mari2, DoubleSwingTurnsBetweenSwings) {
    stand(300, 1, 7);
    playerAt(600);
    thinkTo(30);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].angle, 1.0);
    EXPECT_EQ(boss().aiB, 0);
    playerAt(100, STAND_Y - 100);  // behind her and higher
    thinkTo(59);
    EXPECT_EQ(boss().facing, 1);
    think();
    EXPECT_EQ(boss().facing, 0);
    thinkTo(89);
    EXPECT_EQ(boss().x, 300 - 29 * 4);
    think();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].kind, SWING);
    EXPECT_EQ(made[0].x, 300 - 29 * 4);
    EXPECT_EQ(made[0].angle, 0.5);
    EXPECT_EQ(boss().aiB, 5);
    think();
    EXPECT_EQ(boss().image, imgMari01[5 + 4 + (90 / 5) % 2]);
    thinkTo(140);
    think();
    EXPECT_EQ(boss().state, 2);
}

// Ten earth balls at t 40..85 with the draws taken angle, y, x; the wind
// made at t 20 and freed at t 90, once: a slot that went to another kind
// afterwards is left alone.
// Hovering over the earth rain: frame 12 from t 20, then 12 and 13 by turns
// every five frames from t 40.
TEST_F(Mari2, EarthRainHoverFrames) {
    for (auto [t, frame] : {std::pair{20, 12}, {39, 12}, {40, 12}, {45, 13}, {50, 12}, {89, 13}}) {
        stand(400, 1, 8, t - 1);
        think();
        EXPECT_EQ(boss().image, imgMari01[frame]) << "t " << t;
    }
}

// By the timer before the count: the single swing (5) winds up in 3, then
// swings in 4 and 5 by turns; the double swing (7) winds up, swings, then
// recovers in 7 and 8; the sword circle (11) casts in frame 14.
TEST_F(Mari2, SwingAndCircleFrames) {
    for (auto [state, timer, frame] : {std::tuple{5, 0, 3}, {5, 29, 3}, {5, 31, 4}, {5, 35, 5}, {7, 0, 3},
                                       {7, 29, 3}, {7, 60, 7}, {7, 74, 7}, {7, 75, 8},
                                       {7, 89, 8}, {11, 0, 14}, {11, 20, 14}}) {
        stand(400, 1, state, timer);
        playerAt(700);
        think();
        EXPECT_EQ(boss().image, imgMari01[frame]) << "state " << state << " timer " << timer;
    }
}

TEST_F(Mari2, EarthRain) {
    for (int facing : {0, 1}) {
        SCOPED_TRACE("facing " + std::to_string(facing));
        stand(400, facing, 8);
        thinkTo(19);
        EXPECT_EQ(boss().image, imgMari01[6]) << "rising";
        EXPECT_EQ(boss().vy, 20);
        EXPECT_EQ(boss().x, 400 - 19 * (2 * facing - 1));
        think();
        ASSERT_EQ(made.size(), 1u);
        const int windSlot = made[0].slot;
        const int ahead = 2 * facing - 1;
        EXPECT_EQ(boss().aiA, windSlot);
        EXPECT_EQ(made[0].kind, WIND);
        EXPECT_EQ(made[0].x, boss().x + 15 - 40 * ahead);
        EXPECT_EQ(made[0].y, boss().y + 15 + 40);
        EXPECT_EQ(made[0].angle, facing);
        std::vector<int> times;
        const size_t drawsBefore = headless::randLog().size();
        for (int t = 21; t <= 89; ++t) {
            const int k = static_cast<int>(times.size());
            const int ra = (k * 11) % 101, ry = (k * 7) % 31, rx = (k * 13) % 31;
            if (t >= 40 && t % 5 == 0) headless::scriptRand({ra, ry, rx});
            think();
            EXPECT_EQ(boss().vy, 1);
            if (made.empty()) continue;
            times.push_back(t);
            ASSERT_EQ(made.size(), 1u);
            EXPECT_EQ(made[0].kind, EARTH);
            EXPECT_EQ(made[0].damage, 90);
            EXPECT_EQ(made[0].x, boss().x + 15 + 20 * ahead - 55 + rx);
            EXPECT_EQ(made[0].y, boss().y + 15 - 45 + ry);
            EXPECT_EQ(made[0].angle, (ra - 50) * PI / 50 / 8 + (2.356194490125 - facing * PI / 2));
        }
        EXPECT_EQ(times, (std::vector<int>{40, 45, 50, 55, 60, 65, 70, 75, 80, 85}));
        EXPECT_EQ(headless::scriptedRandLeft(), 0);
        EXPECT_EQ(this->draws(100, drawsBefore), 10);
        EXPECT_EQ(this->draws(30, drawsBefore), 20);
        EXPECT_EQ(boss().shots[static_cast<size_t>(windSlot)].kind, WIND);
        think();
        EXPECT_EQ(boss().shots[static_cast<size_t>(windSlot)].kind, 0);
        ASSERT_EQ(boss().spawnShot(1, 0, 0, 0, BLADE), windSlot);
        thinkTo(109);
        EXPECT_EQ(boss().shots[static_cast<size_t>(windSlot)].kind, BLADE);
        think();
        EXPECT_EQ(boss().state, 2);
    }
}

// mari2 throws five blades three frames apart; mari1 one, from her leading
// edge.
TEST_F(Mari2, BladeFan) {
    for (int f : {0, 1}) {
        stand(400, f, 9);
        std::vector<UNIT::SpawnCall> all;
        for (int i = 0; i < 56; ++i) {
            think();
            all.insert(all.end(), made.begin(), made.end());
            // Frame 3 below 30 by the timer before it counts, then 4 and 5.
            if (i < 30) { EXPECT_EQ(boss().image, imgMari01[3]) << "timer " << i; }
            if (i >= 30 && i < 55) { EXPECT_EQ(boss().image, imgMari01[4 + (i / 5) % 2]) << "timer " << i; }
        }
        EXPECT_EQ(boss().state, 2);
        const double want[] = {PI - f * PI, f * PI / 2 + 3.926990816875, 4.71238898025,
                               5.497787143625 - f * PI / 2, f * PI};
        ASSERT_EQ(all.size(), 5u);
        for (size_t k = 0; k < 5; ++k) {
            EXPECT_EQ(all[k].kind, BLADE);
            EXPECT_EQ(all[k].damage, 45);
            EXPECT_EQ(all[k].x, 400);
            EXPECT_EQ(all[k].y, STAND_Y - 10);
            EXPECT_EQ(all[k].angle, want[k]) << f << " " << k;
        }
    }
}

TEST_F(Mari1, SingleBlade) {
    for (int f : {0, 1}) {
        stand(400, f, 9);
        thinkTo(29);
        EXPECT_TRUE(made.empty());
        think();
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(made[0].kind, BLADE);
        EXPECT_EQ(made[0].damage, 30);
        EXPECT_EQ(made[0].x, 400 + f * 30);
        EXPECT_EQ(made[0].y, STAND_Y);
        EXPECT_EQ(made[0].angle, PI - f * PI);
        thinkTo(60);
        EXPECT_EQ(boss().state, 9);
        think();
        EXPECT_EQ(boss().state, 2);
    }
}

// mari1's dash and back-hop numbers against mari2's.
TEST_F(Mari1, DashAndHop) {
    stand(300, 1, 3);
    thinkTo(20);
    EXPECT_EQ(boss().x, 300 + 20 * 8);
    EXPECT_EQ(boss().state, 3);
    think();
    EXPECT_EQ(boss().state, 2);
    stand(300, 1, 4);
    think();
    EXPECT_EQ(boss().vy, 12);
    EXPECT_EQ(boss().x, 292);
    thinkTo(30);
    EXPECT_EQ(boss().state, 4);
    think();
    EXPECT_EQ(boss().state, 2);
}

TEST_F(Mari2, DashAndHop) {
    stand(300, 0, 3);
    thinkTo(15);
    EXPECT_EQ(boss().x, 300 - 15 * 12);
    think();
    EXPECT_EQ(boss().state, 2);
    // A hop into the wall behind her hands over to the dash, timer kept.
    stand(80, 1, 4);
    think();
    EXPECT_EQ(boss().vy, 6);
    EXPECT_EQ(boss().x, 70);
    thinkTo(3);
    EXPECT_EQ(boss().x, 50);
    EXPECT_EQ(boss().state, 4);
    think();
    EXPECT_EQ(boss().x, 50);
    EXPECT_EQ(boss().state, 3);
    EXPECT_EQ(boss().stateTimer, 4);
    thinkTo(15);
    EXPECT_EQ(boss().state, 3);
    think();
    EXPECT_EQ(boss().state, 2);
}

// Thirteen swords over the top of a half circle of radius 120 round where she
// stood, from behind it to in front, pointing outward; the slide back to the
// point, the release at 104 and the flight 30 frames after it.
TEST_F(Mari2, SwordCircle) {
    stand(400, 0, 11);
    playerAt(700);
    this->steps(22);
    EXPECT_EQ(boss().facing, 1);
    const int cx = boss().aiA, cy = boss().aiB;
    EXPECT_EQ(cx, 400);
    EXPECT_EQ(cy, STAND_Y);
    this->steps(7);
    EXPECT_EQ(boss().x, 400 - 7 * 15);
    std::vector<UNIT::SpawnCall> swords;
    for (int t = 30; t <= 90; ++t) {
        this->step();
        const double a = (t - 30) * PI / 60 + PI;
        EXPECT_EQ(boss().x, static_cast<int>(std::cos(a) * 120 + cx)) << t;
        EXPECT_EQ(boss().y, static_cast<int>(std::sin(a) * 120 + cy)) << t;
        for (const auto& c : made) {
            swords.push_back(c);
            EXPECT_EQ(c.kind, SWORD);
            EXPECT_EQ(c.angle, a);
            EXPECT_EQ(c.x, boss().x);
            EXPECT_EQ(c.y, boss().y);
        }
    }
    ASSERT_EQ(swords.size(), 13u);
    this->steps(9);
    EXPECT_EQ(boss().x - cx, 120);
    for (int off : {90, 45, 11, 0}) {
        this->step();
        EXPECT_EQ(boss().x - cx, off);
    }
    EXPECT_EQ(boss().stateTimer, 103);
    EXPECT_EQ(this->sounds(sndEquip), 13);
    EXPECT_EQ(this->sounds(sndEMari), 1);
    this->step();
    EXPECT_EQ(this->sounds(sndEMari), 2);
    for (const auto& c : swords) EXPECT_EQ(boss().shots[static_cast<size_t>(c.slot)].counter, 91);
    const Shot& first = boss().shots[static_cast<size_t>(swords[0].slot)];
    const double x0 = first.x, y0 = first.y;
    this->steps(28);
    EXPECT_EQ(first.x, x0);
    this->step();
    EXPECT_NEAR(first.x - x0, std::cos(swords[0].angle) * 10, 1e-9);
    EXPECT_NEAR(first.y - y0, std::sin(swords[0].angle) * 10, 1e-9);
    this->steps(160 - 133);
    EXPECT_EQ(boss().state, 2);
}

// The drop pass leaves eight swords on even parity and seven on odd,
// pointing down, all let go on t 90.
TEST_F(Mari2, DropPassParity) {
    for (int parity : {0, 1}) {
        SCOPED_TRACE("parity " + std::to_string(parity));
        stand(400, 1, 12);
        playerAt(600);
        headless::scriptRand({parity});
        std::vector<int> times;
        std::vector<int> slots;
        for (int t = 1; t <= 89; ++t) {
            this->step();
            for (const auto& c : made) {
                times.push_back(t);
                slots.push_back(c.slot);
                EXPECT_EQ(c.kind, SWORD);
                EXPECT_EQ(c.angle, 1.57079632675);
            }
        }
        std::vector<int> want;
        for (int t = 40 + 2 * parity; t <= 69; t += 4) want.push_back(t);
        EXPECT_EQ(times, want);
        for (int s : slots) EXPECT_LT(boss().shots[static_cast<size_t>(s)].counter, 90);
        this->step();
        for (int s : slots) EXPECT_EQ(boss().shots[static_cast<size_t>(s)].counter, 91);
        this->steps(30);
        EXPECT_EQ(boss().state, 2);
        EXPECT_EQ(boss().aiB, 0);
    }
}

// The dash spin: t jumps to 50 when she comes within 50 px of where the
// player stood; the slash's centre turns round hers at radius 90, a turn in
// 18 frames, clockwise facing right.
TEST_F(Mari2, DashSpin) {
    stand(100, 0, 13);
    playerAt(300);
    think();
    EXPECT_EQ(boss().facing, 1);
    EXPECT_EQ(boss().vy, 8);
    EXPECT_EQ(boss().image, imgMari01[9]);
    thinkTo(21);
    EXPECT_EQ(boss().x, 100 + 6 * 25);
    think();
    EXPECT_EQ(boss().x, 100 + 7 * 25);
    EXPECT_EQ(boss().stateTimer, 50);
    for (int facing : {1, 0}) {
        SCOPED_TRACE("facing " + std::to_string(facing));
        stand(400, 1 - facing, 13);
        playerAt(facing == 1 ? 700 : 100);
        thinkTo(73);
        think();
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(made[0].kind, SLASH);
        EXPECT_EQ(made[0].damage, 90);
        EXPECT_EQ(made[0].angle, facing);
        const Shot& slash = boss().shots[static_cast<size_t>(made[0].slot)];
        for (int k = 0; k < 20; ++k) {
            if (k > 0) think();
            const double th = facing == 1 ? k * 2 * PI / 18 : PI - k * 2 * PI / 18;
            const double dx = slash.x + 75 - (boss().x + 15), dy = slash.y + 75 - (boss().y + 15);
            EXPECT_NEAR(std::hypot(dx, dy), 90, 1e-6) << k;
            EXPECT_NEAR(std::cos(th), dx / 90, 1e-6) << k;
            EXPECT_NEAR(std::sin(th), dy / 90, 1e-6) << k;
        }
        const double x = slash.x;
        think();
        EXPECT_EQ(slash.x, x);  // t 94: no longer steered
        thinkTo(114);
        think();
        EXPECT_EQ(boss().state, 2);
        EXPECT_EQ(boss().aiA, 0);
        EXPECT_EQ(boss().aiB, 0);
    }
}

// With every record busy the wind and the slash are not made; the frames
// that free the wind or steer the slash touch no other record.
TEST_F(Mari2, FullShotTable) {
    for (int state : {8, 13}) {
        SCOPED_TRACE("state " + std::to_string(state));
        stand(400, 1, state);
        playerAt(700);
        for (int i = 0; i < boss().shotCount; ++i) {
            Shot& s = boss().shots[static_cast<size_t>(i)];
            s.kind = i % 2 == 0 ? WIND : SLASH;
            s.hitActive = 1.0;
            s.x = i;
            s.y = -i;
        }
        thinkTo(100);
        EXPECT_EQ(state == 8 ? boss().aiA : boss().aiB, -1);
        for (int i = 0; i < boss().shotCount; ++i) {
            const Shot& s = boss().shots[static_cast<size_t>(i)];
            EXPECT_EQ(s.kind, i % 2 == 0 ? WIND : SLASH) << i;
            EXPECT_EQ(s.x, i) << i;
            EXPECT_EQ(s.y, -i) << i;
        }
    }
}

// A walk meeting a wall on its 31st frame ends in the chooser (turned); on
// an earlier frame it becomes a dash the other way.
// Walking, the picture goes by the walk counter: below 8 frame 0, below 16
// frame 1, below 24 frame 0, then frame 1; other moves have their frames.
TEST_F(Mari2, WalkFramesByTheCounter) {
    for (auto [counter, frame] : {std::pair{0, 0}, {7, 0}, {8, 1}, {15, 1}, {16, 0}, {23, 0}, {24, 1}, {30, 1}}) {
        stand(300, 1, 1, 0, OPEN);
        boss().animCounter = counter;
        think();
        EXPECT_EQ(boss().image, imgMari01[frame]) << "counter " << counter;
    }
    // In the air (0) and dashing (3) frame 2, hopping back (4) frame 6.
    for (auto [state, frame] : {std::pair{0, 2}, {3, 2}, {4, 6}}) {
        stand(300, 1, state, 1, OPEN);
        boss().vy = 3;
        think();
        EXPECT_EQ(boss().image, imgMari01[frame]) << "state " << state;
    }
}

TEST_F(Mari2, WalkIntoWall) {
    struct Row {
        int gap;
        int frames;
        int state;
        int facing;
    };
    for (const Row& row : {Row{30, 31, 2, 1}, Row{29, 30, 3, 1}, Row{100, 31, 2, 0}, Row{100, 30, 1, 0}}) {
        SCOPED_TRACE("gap " + std::to_string(row.gap) + " frames " + std::to_string(row.frames));
        walkTowardWall(row.gap, row.frames);
        EXPECT_EQ(boss().state, row.state);
        EXPECT_EQ(boss().facing, row.facing);
    }
}

// mari1 dies by the plain check: one kill, a silent 29-frame dying.
TEST_F(Mari1, DiesByTheCheck) {
    stand(400, 0, 1);
    boss().hp = 100;
    this->hit(100);
    EXPECT_EQ(this->kills(), 1);
    this->step();
    EXPECT_EQ(boss().state, STATE_DYING);
    EXPECT_TRUE(this->stepUntil([&] { return boss().alive == 0; }, 40));
    EXPECT_EQ(this->sounds(sndNochi00), 0);
    EXPECT_EQ(this->kills(), 1);
}

// The gate: a hit from 150 to -50 counts a kill, yet the next frame she is
// in the dance with 140 and none of her shots left; the dance takes no
// damage, drains her hp in cycles and ends in dying after 2006 frames.
TEST_F(Mari2, GateAndSwordDance) {
    stand(400, 0, 11, 0, OPEN);
    this->steps(60);
    ASSERT_GT(this->liveShots(SWORD), 0);
    boss().hp = 150;
    this->hit(200);
    EXPECT_EQ(this->kills(), 1);
    EXPECT_LE(boss().hp, 0);
    this->step();
    EXPECT_EQ(boss().state, STATE_SWORD_DANCE);
    EXPECT_EQ(boss().hp, 140);
    EXPECT_EQ(boss().alive, 1);
    EXPECT_EQ(boss().floating, 1);
    int live = 0;
    for (const Shot& s : boss().shots) live += s.kind != 0 ? 1 : 0;
    EXPECT_EQ(live, 0);

    std::vector<int> hps = {140};
    int frames = 1;
    while (boss().state == STATE_SWORD_DANCE && frames < 3000) {
        const int before = boss().hp;
        if (frames % 37 == 0) {
            this->hit(500);
        } else {
            this->step();
        }
        ++frames;
        if (boss().hp != before) hps.push_back(boss().hp);
    }
    EXPECT_EQ(frames, 2007);
    EXPECT_EQ(boss().state, STATE_DYING);
    EXPECT_EQ(hps, (std::vector<int>{140, 130, 120, 110, 100, 90, 80, 70, 60, 50, 40, 30, 20, 10, 8, 6, 4, 2, 0}));
    ASSERT_EQ(this->cutIns.size(), 1u);
    EXPECT_EQ(this->cutIns[0].index, 5);
    EXPECT_EQ(this->kills(), 1);
    EXPECT_TRUE(this->stepUntil([&] { return boss().alive == 0; }, 29));
    EXPECT_EQ(this->kills(), 1);
}

// Placements of the dance: beside the player facing him, held inside the
// map at both edges, 200 px over the floor; form C along the room.
TEST_F(Mari2, DancePlacements) {
    struct Row {
        int hp, timer, playerX, draw, x, facing;
    };
    const Row rows[] = {
        {130, 49, 400, 0, 340, 1}, {130, 49, 400, 1, 460, 0}, {130, 49, 30, 0, 0, 1},
        {130, 49, 760, 1, 770, 0}, {60, 29, 400, 1, 460, 0},  {60, 29, 10, 0, 0, 1},
        {10, 29, 400, 1, 30, 1},   {8, 29, 400, 0, 150, 0},   {6, 29, 400, 0, 270, 0},
        {4, 29, 400, 0, 390, 0},   {2, 29, 400, 1, 510, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("hp " + std::to_string(row.hp) + " player " + std::to_string(row.playerX));
        stand(100, 0, STATE_SWORD_DANCE, row.timer, OPEN);
        boss().hp = row.hp;
        boss().y = 100;
        playerAt(row.playerX);
        headless::scriptRand({row.draw});
        think();
        EXPECT_EQ(boss().x, row.x);
        EXPECT_EQ(boss().y, ARENA_FLOOR_Y - 30 - 200);
        EXPECT_EQ(boss().facing, row.facing);
        EXPECT_EQ(boss().image, imgMari01[14]);
    }
}

// In the dance the body is drawn at its own alpha whatever the blink: mari2's
// fade in aiA, mari3's 2 t + 50; outside it as usual, hidden on blink frames.
TEST_F(Mari2, DanceDrawnAtItsFadeAlpha) {
    stand(300, 1, STATE_SWORD_DANCE);
    mari2& e = boss();
    e.image = solidImage(30, 30, 255, 255, 255);
    struct Row { int state, aiA, blink, value; };
    for (Row row : {Row{STATE_SWORD_DANCE, 255, 2, 255}, {STATE_SWORD_DANCE, 100, 2, 100}, {STATE_SWORD_DANCE, 0, 0, 0},
                    {2, 100, 0, 255}, {2, 100, 2, 0}}) {
        SCOPED_TRACE(testing::Message() << "state " << row.state << " aiA " << row.aiA << " blink " << row.blink);
        e.state = row.state;
        e.aiA = row.aiA;
        e.blinkTimer = row.blink;
        EXPECT_NEAR(red(pixelAtCentre(e)), row.value, 2);
    }
}

// Before she appears in a cycle of the dance her picture is the blank one.
TEST_F(Mari2, DanceHidesHerUntilSheAppears) {
    stand(300, 1, STATE_SWORD_DANCE, 20, OPEN);
    boss().hp = 150;
    boss().image = imgMari01[0];
    this->step();
    EXPECT_EQ(boss().stateTimer, 21);
    EXPECT_EQ(boss().image, imgBlank);
    EXPECT_EQ(boss().aiA, 0);
}

// Appearing in a cycle of the dance she fades in: aiA = (t - 50) x 15 up to
// t 74, then 255.
TEST_F(Mari2, DanceFadeIn) {
    for (auto [t, alpha] : {std::pair{51, 15}, {60, 150}, {74, 360}, {75, 255}, {89, 255}}) {
        stand(300, 1, STATE_SWORD_DANCE, t - 1, OPEN);
        boss().hp = 150;
        think();
        EXPECT_EQ(boss().aiA, alpha) << "t " << t;
    }
}

TEST_F(Mari3, DanceDrawnAtAlphaByItsTimer) {
    stand(300, 1, STATE_SWORD_DANCE);
    mari3& e = boss();
    e.image = solidImage(30, 30, 255, 255, 255);
    e.aiA = 255;
    for (auto [t, value] : {std::pair{1, 52}, {40, 130}, {90, 230}}) {
        SCOPED_TRACE(t);
        e.stateTimer = t;
        e.blinkTimer = 2;
        EXPECT_NEAR(red(pixelAtCentre(e)), value, 2);
    }
}

// ---- mari3 -----------------------------------------------------------------------------

// Swings at 20, 65 and 110, turning to the player at 50 and 95 and stepping
// 6 px a frame toward him after each turn.
TEST_F(Mari3, TripleSwing) {
    stand(400, 1, 7);
    playerAt(700);
    std::vector<int> swings;
    std::vector<double> angles;
    for (int t = 1; t <= 151; ++t) {
        if (t == 50) playerAt(100, STAND_Y - 50);
        if (t == 95) playerAt(700);
        const int x = boss().x;
        think();
        for (const auto& c : made) {
            swings.push_back(t);
            angles.push_back(c.angle);
            EXPECT_EQ(c.kind, SWING);
            EXPECT_EQ(c.x, boss().x + boss().facing * 30);
        }
        const bool stepping = (t >= 51 && t <= 64) || (t >= 96 && t <= 109);
        EXPECT_EQ(boss().x - x, stepping ? (boss().facing == 1 ? 6 : -6) : 0) << t;
        if (t == 50) { EXPECT_EQ(boss().facing, 0); }
        if (t == 95) { EXPECT_EQ(boss().facing, 1); }
    }
    EXPECT_EQ(swings, (std::vector<int>{20, 65, 110}));
    EXPECT_EQ(angles, (std::vector<double>{1.0, 0.5, 1.0}));
    EXPECT_EQ(boss().state, 2);
}

// Fourteen balls from t 30 to 69, the wind made at 20 and freed at 70, the
// move over at 90.
TEST_F(Mari3, FasterEarthRain) {
    stand(400, 0, 8);
    std::vector<int> balls;
    int windSlot = -1;
    for (int t = 1; t <= 90; ++t) {
        think();
        for (const auto& c : made) {
            if (c.kind == EARTH) balls.push_back(t);
            if (c.kind == WIND) {
                EXPECT_EQ(t, 20);
                windSlot = c.slot;
            }
        }
        if (t == 69) { EXPECT_EQ(boss().shots[static_cast<size_t>(windSlot)].kind, WIND); }
        if (t == 70) { EXPECT_EQ(boss().shots[static_cast<size_t>(windSlot)].kind, 0); }
    }
    std::vector<int> want;
    for (int t = 30; t <= 69; t += 3) want.push_back(t);
    EXPECT_EQ(balls, want);
    EXPECT_EQ(boss().state, 2);
}

// The slash is made at 68 and steered to 87; the move ends at 110.
TEST_F(Mari3, EarlierSpin) {
    stand(100, 1, 13);
    playerAt(700);
    std::vector<int> made37;
    int slot = -1;
    double lastX = 0;
    std::vector<int> steered;
    int last = 0;
    for (int t = 1; t < 200 && boss().state == 13; ++t) {
        last = boss().stateTimer;
        think();
        const int now = boss().stateTimer;
        for (const auto& c : made)
            if (c.kind == SLASH) {
                made37.push_back(now);
                slot = c.slot;
                lastX = boss().shots[static_cast<size_t>(slot)].x;
            }
        if (slot >= 0 && boss().shots[static_cast<size_t>(slot)].x != lastX) {
            steered.push_back(now);
            lastX = boss().shots[static_cast<size_t>(slot)].x;
        }
        if (boss().state != 13) { EXPECT_EQ(now, 0); }
    }
    EXPECT_EQ(last, 109);
    EXPECT_EQ(made37, std::vector<int>{68});
    ASSERT_FALSE(steered.empty());
    EXPECT_EQ(steered.front(), 69);
    EXPECT_EQ(steered.back(), 87);
    EXPECT_EQ(boss().state, 2);
}

// After placement (or a full walk) the drop pass is flown there and back:
// eight swords then seven, the first row let go at the turn, the closing
// release only for the swords still hovering. Chosen again before a walk it
// is flown once.
TEST_F(Mari3, DropPassThereAndBack) {
    stand(400, 1, 12);
    playerAt(700);
    auto fly = [&](std::vector<std::vector<int>>& rows, int& frames) {
        rows.assign(1, {});
        int lastTimer = 0;
        frames = 0;
        while (boss().state == 12 && frames < 400) {
            this->step();
            ++frames;
            if (boss().stateTimer == 23 && lastTimer == 69) rows.emplace_back();
            lastTimer = boss().stateTimer;
            for (const auto& c : made) {
                EXPECT_EQ(c.kind, SWORD);
                EXPECT_EQ(c.angle, 1.57079632675);
                rows.back().push_back(c.slot);
            }
        }
    };
    std::vector<std::vector<int>> rows;
    int frames = 0;
    headless::scriptRand({0});
    // Stop after the way back's t 80 to read the counters.
    int lastTimer = 0;
    rows.assign(1, {});
    while (!(rows.size() == 2 && boss().stateTimer == 80) && frames < 400) {
        this->step();
        ++frames;
        if (boss().stateTimer == 23 && lastTimer == 69) {
            EXPECT_EQ(lastTimer, 69);
            EXPECT_EQ(boss().facing, 0);
            EXPECT_EQ(boss().aiB, 1);
            EXPECT_EQ(boss().animCounter, 1);
            for (int slot : rows[0]) EXPECT_EQ(boss().shots[static_cast<size_t>(slot)].counter, 91);
            rows.emplace_back();
        }
        lastTimer = boss().stateTimer;
        for (const auto& c : made) rows.back().push_back(c.slot);
    }
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].size(), 8u);
    EXPECT_EQ(rows[1].size(), 7u);
    for (int slot : rows[1]) EXPECT_EQ(boss().shots[static_cast<size_t>(slot)].counter, 91);
    for (int slot : rows[0]) {
        const Shot& sword = boss().shots[static_cast<size_t>(slot)];
        const bool reused = std::find(rows[1].begin(), rows[1].end(), slot) != rows[1].end();
        if (sword.kind == SWORD && !reused) { EXPECT_GT(sword.counter, 91); }
    }
    EXPECT_EQ(this->sounds(sndEMari), 3);
    this->steps(40);
    EXPECT_EQ(boss().state, 2);
    EXPECT_EQ(boss().animCounter, 1);
    EXPECT_EQ(boss().aiB, 0);

    // Again before a walk: once, with the release at 80.
    boss().state = 12;
    boss().stateTimer = 0;
    headless::scriptRand({1});
    fly(rows, frames);
    EXPECT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].size(), 7u);
    EXPECT_EQ(frames, 120);

    // A full walk, then the chooser's drop pass: there and back again.
    boss().state = 1;
    boss().stateTimer = 0;
    boss().animCounter = 1;
    boss().x = 400;
    boss().y = STAND_Y;
    boss().vy = 0;
    boss().facing = 1;
    this->steps(30);
    EXPECT_EQ(boss().state, 2);
    EXPECT_EQ(boss().animCounter, 0);
    playerAt(50);
    headless::scriptRand({65, 1});
    this->step();
    ASSERT_EQ(boss().state, 12);
    fly(rows, frames);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].size(), 7u);
    EXPECT_EQ(rows[1].size(), 8u);
}

// The gate: the cut-in at once and the dance's first frame in the same
// update; a kill counted for the hit, none for her death; 10 hit points a
// cycle, blades both ways at 170, 150, 130, 110 and 90, no jump from 90 on;
// dying after 1485 frames, gone 28 later.
// (The player stands beyond a wall, so that no dash comes within 50 px of
// him and cuts a cycle short.)
TEST_F(Mari3, GateAndDeadlyTail) {
    this->playerX = 600;
    stand(200, 1, 9, 0, SPLIT);
    this->steps(45);
    ASSERT_GT(this->liveShots(BLADE), 0);
    boss().hp = 200;
    this->hit(300);
    EXPECT_EQ(this->kills(), 1);
    EXPECT_TRUE(this->cutIns.empty());
    this->step();
    ASSERT_EQ(this->cutIns.size(), 1u);
    EXPECT_EQ(this->cutIns[0].index, 6);
    EXPECT_EQ(boss().state, STATE_SWORD_DANCE);
    EXPECT_EQ(boss().stateTimer, 1);
    EXPECT_EQ(boss().hp, 180);
    EXPECT_EQ(boss().alive, 1);
    EXPECT_EQ(boss().floating, 0);
    int live = 0;
    for (const Shot& s : boss().shots) live += s.kind != 0 ? 1 : 0;
    EXPECT_EQ(live, 0);

    std::vector<int> cycleLengths;
    std::vector<int> bladeHps;
    int frames = 1, cycleStart = 1;
    bool newCycle = false;
    while (boss().state == STATE_SWORD_DANCE && frames < 3000) {
        const int before = boss().hp;
        if (frames % 41 == 0) {
            this->hit(500);
        } else {
            this->step();
        }
        ++frames;
        if (newCycle && boss().state == STATE_SWORD_DANCE) {
            EXPECT_EQ(boss().stateTimer, boss().hp > 90 ? 1 : 16) << boss().hp;
            newCycle = false;
        }
        for (const auto& c : made)
            if (c.kind == BLADE) {
                bladeHps.push_back(before);
                EXPECT_EQ(c.angle, bladeHps.size() % 2 == 1 ? PI : 0.0);
            }
        if (boss().hp != before) {
            EXPECT_EQ(before - boss().hp, 10);
            cycleLengths.push_back(frames - cycleStart + 1);
            cycleStart = frames + 1;
            newCycle = true;
        }
    }
    EXPECT_EQ(frames, 1486);
    EXPECT_EQ(boss().state, STATE_DYING);
    std::vector<int> want(9, 90);
    want.insert(want.end(), 9, 75);
    EXPECT_EQ(cycleLengths, want);
    EXPECT_EQ(bladeHps, (std::vector<int>{170, 170, 150, 150, 130, 130, 110, 110, 90, 90}));
    EXPECT_EQ(this->cutIns.size(), 1u);
    this->steps(27);
    EXPECT_EQ(boss().alive, 1);
    this->step();
    EXPECT_EQ(boss().alive, 0);
    EXPECT_EQ(this->kills(), 1);
}

}  // namespace
