// The walkers that turn at ledges, unsafe cells and walls, on literal tile
// maps: where each turns, banuan's flames, speedkani's choices by health,
// daban's hidden walk and the crabs' random stops.

#include <cmath>
#include <algorithm>
#include <functional>

#include "enemies/tests/hunt_fixture.h"
#include "enemies/turning_walkers.h"

using namespace hunttest;

namespace {

// Walls at both ends, floor top at y 350.
const std::initializer_list<const char*> FLOOR = {
    "1..................1", "1..................1", "1..................1", "1..................1",
    "1..................1", "1..................1", "1..................1", "11111111111111111111",
};

class TurningTest : public HuntRoom {};

// Builds a fresh E on the stack and passes it to f as ENEMY&, so a case table can choose the enemy
// class through a plain function pointer. The enemy is gone once f returns, so every check on it
// must sit inside f.
template <class E>
void withEnemy(const std::function<void(ENEMY&)>& f) {
    E e;
    f(e);
}

// ---- The ledge rule ------------------------------------------------------------

TEST_F(TurningTest, LedgeRuleTurnsWithAtMostOneStepOverTheGround) {
    // facing is 1 for right and 0 for left. v is the most px of body the walker may still have
    // over the ground when it turns: 6 for uranochi, 3 for banuan2.
    struct Case {
        const char* name;
        void (*with)(const std::function<void(ENEMY&)>&);
        int v;
        int facing;
    } cases[] = {
        {"uranochi to the right", withEnemy<uranochi>, 6, 1},
        {"uranochi to the left", withEnemy<uranochi>, 6, 0},
        {"banuan2 to the right", withEnemy<banuan2>, 3, 1},
        {"banuan2 to the left", withEnemy<banuan2>, 3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Facing right: ground to x 500, facing left: ground from x 500.
        if (c.facing == 1) {
            // Cells are 50 px, so row 7 solid in columns 0..9 makes ground from x 0 to 499, ending
            // at x 500. The left-facing map mirrors it, with ground from x 500 to 999.
            room({"....................", "....................", "....................", "....................",
                  "....................", "....................", "....................", "1111111111..........",
                  "....................", "...................."});
        } else {
            room({"....................", "....................", "....................", "....................",
                  "....................", "....................", "....................", "..........1111111111",
                  "....................", "...................."});
        }
        c.with([&](ENEMY& e) {
            // Starts 100 px short of the edge: x 400 facing right, or x 550 facing left. At y 300
            // it stays on the row 7 top at y 350, as the later y check expects.
            place(e, c.facing == 1 ? 400 : 550, 300, c.facing);
            // The first frame lands it; the walk is only measured from a grounded state.
            step(e);
            ASSERT_EQ(e.state, STATE_GROUNDED);
            int frames = 0;
            // Walks until its facing flips. The 200-frame cap stops a walker that never turns, and
            // the ASSERT_NE below then reports it.
            while (e.facing == c.facing && frames < 200) {
                step(e);
                ++frames;
            }
            ASSERT_NE(e.facing, c.facing);
            // Px of its width still over the ground at the turn: 500 - x facing right (x 497 gives
            // 3), x + width - 500 facing left. At least 1 means it turned before leaving the
            // ground; at most v means it turned within one step of the edge.
            const int overGround = c.facing == 1 ? 500 - e.x : e.x + e.width - 500;
            EXPECT_GE(overGround, 1);
            EXPECT_LE(overGround, c.v);
            step(e, 100);
            EXPECT_EQ(e.y, 300) << "never falls";
            EXPECT_EQ(e.state, STATE_GROUNDED);
        });
    }
}

TEST_F(TurningTest, LedgeRuleTreatsAPlatformTopAsGround) {
    // The only solid row is row 9 at y 450, so only the platform can hold the walker at y 250.
    room({"....................", "....................", "....................", "....................",
          "....................", "....................", "....................", "....................",
          "....................", "11111111111111111111"});
    // A bare ENEMY marked isPlatform and alive, spanning x 300..450 with its top at y 300. It is
    // put into stage slot 0 and lives on this test's stack.
    ENEMY platform;
    platform.isPlatform = 1;
    platform.alive = 1;
    platform.x = 300;
    platform.y = 300;
    platform.width = 150;
    platform.height = 6;
    stage.setUnitCount(1);
    stage.enemies[0] = &platform;
    uranochi e;
    place(e, 350, 250, 1);
    int minX = e.x, maxX = e.x;
    for (int f = 0; f < 200; ++f) {
        step(e);
        minX = std::min(minX, e.x);
        maxX = std::max(maxX, e.x);
    }
    EXPECT_EQ(e.y, 250) << "walks on the platform";
    // With a width of 50, x from 251 to 449 keeps at least 1 px over the platform at either end.
    // The two checks after it show the walker did reach past each end before turning.
    EXPECT_GE(minX, 300 - 50 + 1);
    EXPECT_LE(maxX, 450 - 1);
    EXPECT_LT(minX, 300) << "turned at the left end";
    EXPECT_GT(maxX + 50, 450) << "turned at the right end";
    // Back to no units, so nothing after this test reaches the stack platform.
    stage.setUnitCount(0);
}

TEST_F(TurningTest, WalkerMeetingAWallAtALedgeStepsBackTheWayItTurned) {
    // Ground ends at x 100; a wall stands at x 150 across the gap.
    room({"....1.", "....1.", "...11.", "11.11.", "11.11."});
    uranochi e;
    place(e, 50, 100, 1);
    step(e);
    ASSERT_EQ(e.state, STATE_GROUNDED);
    // Moved straight to x 97, so its right edge at 147 crosses the wall face at 150 within one 6
    // px step.
    e.x = 97;
    step(e);
    // Blocked at x 100 it turns left; no ground is under it there, so it
    // steps 6 px back to the left, still facing left.
    EXPECT_EQ(e.x, 94);
    EXPECT_EQ(e.y, 100);
    EXPECT_EQ(e.facing, 0);
}

// ---- The cell rule ---------------------------------------------------------------

// A walker that only runs the cell rule, aiA px a step.
class cellWalker : public turningWalker {
public:
    // A 50 by 50 walker with 10 hp and no shots. Its speed, aiA, is set by each test after the
    // landing frame.
    cellWalker() {
        width = 50;
        height = 50;
        maxHp = 10;
        setShotCount(0);
        cellWalker::reset();
    }
    // Only walkCellRule runs, and only while grounded, so the tests see the cell rule alone.
    void think(deer&) override {
        if (state == STATE_GROUNDED) walkCellRule(aiA);
    }
};

TEST_F(TurningTest, CellRuleTurnsWhereTheCellUnderTheLeadingFootIsEmptyOrWater) {
    struct Case {
        const char* name;
        // The walker, at y 50 and 50 px tall, stands on row 2, whose top is at y 100. '5' marks a
        // water cell.
        std::initializer_list<const char*> rows;
        int x;
        int facing;
        int turnX;  // x after the frame that turned it
    } cases[] = {
        // facing right it looks just beyond its right edge: no overhang
        {"gap to the right", {"....................", "....................", "1111111111.........."}, 400, 1, 450},
        {"water to the right", {"....................", "....................", "11111111115111111111"}, 400, 1, 450},
        // facing left it looks under its own leftmost column
        {"gap to the left", {"....................", "....................", "..........1111111111"}, 520, 0, 498},
        {"water to the left", {"....................", "....................", "11111111151111111111"}, 520, 0, 498},
    };
    // At 2 px a frame from x 400 facing right, x reaches 450 on the 25th walking frame, where the
    // first cell beyond its right edge is column 10 (x 500..549). Facing left from 520, it reaches
    // 498, inside column 9 (x 450..499), on the 11th frame.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        room(c.rows);
        cellWalker e;
        place(e, c.x, 50, c.facing);
        step(e);
        ASSERT_EQ(e.state, STATE_GROUNDED);
        // 2 px a frame, so both turn points fall on exact steps.
        e.aiA = 2;
        int frames = 0;
        while (e.facing == c.facing && frames < 100) {
            step(e);
            ++frames;
        }
        EXPECT_EQ(e.x, c.turnX);
        EXPECT_EQ(e.y, 50);
    }
}

TEST_F(TurningTest, CellRuleTurnsEveryFrameWhereNoTileHoldsIt) {
    struct Case {
        const char* name;
        bool platform;
    } cases[] = {
        {"on the map's bottom edge (outside the map counts as empty)", false},
        {"on a platform enemy over empty cells", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Four empty rows, 200 px high: no tile in the map can hold the walker.
        room({"....................", "....................", "....................", "...................."});
        ENEMY platform;
        platform.isPlatform = 1;
        platform.alive = 1;
        platform.x = 300;
        platform.y = 150;
        platform.width = 200;
        platform.height = 6;
        stage.setUnitCount(1);
        // In the map-edge case the slot is null, so only the map's bottom edge holds the walker.
        stage.enemies[0] = c.platform ? &platform : nullptr;
        cellWalker e;
        // On the platform its feet are at the platform top, y 150. Otherwise they are at y 200,
        // the bottom of the four-row map.
        const int y = c.platform ? 100 : 150;
        place(e, 400, y, 1);
        step(e);
        ASSERT_EQ(e.state, STATE_GROUNDED);
        e.aiA = 4;
        for (int f = 0; f < 6; ++f) {
            const int facing = e.facing;
            step(e);
            EXPECT_NE(e.facing, facing) << "frame " << f;
            // Every cell under it is empty, so each frame it steps and turns: to 404 when facing
            // right, back to 400 when facing left. It shuttles between the two.
            EXPECT_EQ(e.x, facing == 1 ? 404 : 400);
            EXPECT_EQ(e.y, y);
        }
        // Back to no units before the stack platform goes out of scope.
        stage.setUnitCount(0);
    }
}

// ---- banuan and its flames ---------------------------------------------------------

TEST_F(TurningTest, BanuanTurnsAtWallsOnlyStepsBackAtOnceWhenFacingRight) {
    struct Case {
        const char* name;
        int x;
        int facing;
        int xs[3];  // after each of three frames
        int facingAfter;
    } cases[] = {
        {"facing right: turns and steps back in one frame", 896, 1, {899, 897, 894}, 0},
        {"facing left: turns, steps back on the next frame", 54, 0, {51, 50, 53}, 1},
    };
    // FLOOR's walls fill columns 0 and 19, putting the wall faces at x 50 and 950. From 896 at 3
    // px a frame, its right edge reaches 949 on frame one, and frame two meets the wall.
    room(FLOOR);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        banuan e;
        place(e, c.x, 300, c.facing);
        // Forced grounded, so the first frame already walks.
        e.state = STATE_GROUNDED;
        for (int f = 0; f < 3; ++f) {
            step(e);
            EXPECT_EQ(e.x, c.xs[f]) << "frame " << f;
        }
        EXPECT_EQ(e.facing, c.facingAfter);
    }
    // Ledges do not turn it: it walks off and falls.
    room({"....................", "....................", "1111111111..........", "...................."});
    banuan e;
    place(e, 440, 50, 1);
    // Forty frames at 3 px carry it well past x 500. It keeps facing right, and its y grows as it
    // falls.
    step(e, 40);
    EXPECT_EQ(e.facing, 1);
    EXPECT_GT(e.y, 50);
}

TEST_F(TurningTest, BanuanCarriesTwoFlamesAtItsSidesUntilItDies) {
    room(FLOOR);
    banuan e;
    // The same object is placed twice, so the flames are checked again after it has died and been
    // placed anew.
    for (int spawn = 0; spawn < 2; ++spawn) {
        SCOPED_TRACE(spawn == 0 ? "first spawn" : "second spawn");
        place(e, 400, 300, 1);
        for (int f = 0; f < 30; ++f) {
            const int x0 = e.x, y0 = e.y;
            step(e);
            // Kind 64 shots are its flames; there must be exactly two on every frame.
            const auto flames = shotsOfKind(e, 64);
            ASSERT_EQ(flames.size(), 2u);
            EXPECT_EQ(e.aiA, 0);
            EXPECT_EQ(e.aiB, 1);
            // placed before this frame's step
            EXPECT_EQ(flames[0]->x, x0 - 225);
            EXPECT_EQ(flames[0]->y, y0 - 70);
            EXPECT_EQ(flames[1]->x, x0 + 175);
            EXPECT_EQ(flames[1]->y, y0 - 70);
            EXPECT_EQ(flames[0]->damage, 45);
        }
        // Dying: the flames stay where they were; the left one stops hurting.
        const double leftX = e.shots[0].x, rightX = e.shots[1].x;
        e.hp = 0;
        step(e);
        // Moving the body 100 px after death shows that the flames no longer follow it.
        e.x += 100;
        step(e, 10);
        EXPECT_EQ(e.shots[0].x, leftX);
        EXPECT_EQ(e.shots[1].x, rightX);
        EXPECT_EQ(e.shots[0].hitActive, 0.0);
        EXPECT_EQ(e.shots[1].hitActive, 1.0);
        EXPECT_EQ(e.shots[1].kind, 64);
        // 31 frames after the kill in all; by then it is gone.
        step(e, 20);
        EXPECT_EQ(e.alive, 0);
    }
}

TEST_F(TurningTest, Banuan2FlamesCircleItAndStandStillWhileItIsAirborne) {
    room(FLOOR);
    banuan2 e;
    place(e, 400, 300, 1);
    for (int f = 0; f < 130; ++f) {
        const int x0 = e.x, y0 = e.y, a = e.animCounter;
        step(e);
        const auto flames = shotsOfKind(e, 64);
        ASSERT_EQ(flames.size(), 2u);
        for (int k = 0; k < 2; ++k) {
            // Two flames half a turn apart (60 steps of a 120-step cycle) on a 200 px circle
            // around its centre (x0 + 25, y0 + 25), then shifted by -30 and -60. With a = 0, flame
            // 0 sits at x0 + 195, y0 - 35 and flame 1 at x0 - 205, y0 - 35.
            const double phi = (a + 60 * k) * 6.283185307 / 120;
            EXPECT_EQ(flames[k]->x, int(x0 + 25 + 200 * std::cos(phi) - 30)) << "frame " << f;
            EXPECT_EQ(flames[k]->y, int(y0 + 25 + 200 * std::sin(phi) - 60)) << "frame " << f;
        }
        if (f > 0) {
            // The counter goes up by one each frame and wraps from 119 straight to 1.
            EXPECT_EQ(e.animCounter, a + 1 == 120 ? 1 : a + 1);
        }
    }
    // In the air the turn stops.
    place(e, 400, 100, 1);
    step(e, 5);
    EXPECT_EQ(e.state, STATE_AIRBORNE);
    EXPECT_EQ(e.animCounter, 0);
    // With the counter held at 0, flame 0 sits at angle 0: x + 25 + 200 - 30, which is x + 195.
    EXPECT_EQ(e.shots[0].x, e.x + 25 + 200 - 30);
}

// ---- speedkani -------------------------------------------------------------------------

TEST_F(TurningTest, SpeedkaniChoosesItsActionByHealth) {
    // Seeds whose first sysRand(1) is 0 and 1.
    uint64_t dashSeed = 0, burstSeed = 0;
    // Scans seeds from 1 upward. The conditional picks which seed variable receives s, and the
    // loop stops once both a draw-0 seed and a draw-1 seed are known.
    for (uint64_t s = 1; dashSeed == 0 || burstSeed == 0; ++s) {
        (peekRand(s, 1, 1)[0] == 0 ? dashSeed : burstSeed) = s;
    }
    // State 2 is the claws, 3 the dash and 4 the burst. Above 1600 hp it claws; from 1600 down to
    // 801 it bursts; at 800 or less, one sysRand(1) draw picks the dash on 0 or the burst on 1.
    struct Case {
        int hp;
        uint64_t seed;
        int state;
        bool draws;
    } cases[] = {
        {2400, dashSeed, 2, false}, {1601, dashSeed, 2, false}, {1600, dashSeed, 4, false},
        {801, dashSeed, 4, false},  {800, dashSeed, 3, true},   {800, burstSeed, 4, true},
        {1, dashSeed, 3, true},
    };
    room(FLOOR);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "hp " << c.hp << " seed " << c.seed);
        speedkani e;
        place(e, 400, 300, 1);
        step(e);
        ASSERT_EQ(e.state, STATE_GROUNDED);
        e.hp = c.hp;
        // A timer of 99 makes this frame end the walk, so the frame picks the next action and
        // restarts the timer at 0.
        e.stateTimer = 99;
        // Seeded just before the deciding frame, so drawsTaken counts only that frame's draws.
        sysSeedRand(c.seed);
        step(e);
        EXPECT_EQ(e.state, c.state);
        EXPECT_EQ(e.stateTimer, 0);
        EXPECT_EQ(drawsTaken(c.seed), c.draws ? 1 : 0) << "a draw only at 800 hp or less";
    }
}

TEST_F(TurningTest, SpeedkaniBurstsNineShotsAtThePlayer) {
    room(FLOOR);
    speedkani e;
    place(e, 400, 300, 1);
    step(e);
    playerCentreAt(200, 150);
    e.state = 4;
    e.stateTimer = 0;
    headless::clearLogs();
    e.update(player);
    // Aimed from its centre (425, 325) at the player's centre (200, 150). All nine shots share
    // this one angle.
    const double angle = std::atan2(150.0 - 325, 200.0 - 425);
    // Nine starting points, each offset from its top-left corner and all within 20 px of it.
    const int offsets[9][2] = {{10, 10}, {20, 10}, {10, 20}, {0, 10}, {10, 0}, {15, 15}, {5, 5}, {15, 5}, {5, 15}};
    const auto shots = shotsOfKind(e, 76);
    ASSERT_EQ(shots.size(), 9u);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(shots[i]->x, e.x + offsets[i][0]) << i;
        EXPECT_EQ(shots[i]->y, e.y + offsets[i][1]) << i;
        EXPECT_DOUBLE_EQ(shots[i]->angle, angle);
        EXPECT_EQ(shots[i]->damage, 8);
    }
    EXPECT_EQ(plays(sndEMekani), 1);
    // 1 + 39 frames makes 40 frames in the burst.
    step(e, 39);
    EXPECT_EQ(e.state, STATE_GROUNDED) << "back to walking after 40 frames";
}

TEST_F(TurningTest, SpeedkaniDashesOverWaterAndTurnsOnlyAtWalls) {
    // Water in the floor at x 450..499, where its walk would turn.
    room({"1..................1", "1..................1", "1..................1", "1..................1",
          "1..................1", "1..................1", "1..................1", "11111111151111111111"});
    speedkani e;
    place(e, 210, 300, 1);
    step(e);
    // The dash is preset at t 0.
    e.state = 3;
    e.stateTimer = 0;
    headless::clearLogs();
    std::vector<int> xs;
    for (int f = 0; f < 140; ++f) {
        step(e);
        xs.push_back(e.x);
        // For the first 61 frames it stays on the floor, and its afterimage count grows by one
        // every 3 frames, up to 5.
        if (f <= 60) {
            EXPECT_EQ(e.y, 300) << "frame " << f;
            EXPECT_EQ(e.count, std::min(f / 3, 5)) << "afterimages, frame " << f;
        }
        if (f == 57) {
            EXPECT_EQ(e.facing, 1);
        }
        if (f == 58) {
            EXPECT_EQ(e.facing, 0) << "turned at the wall";
        }
    }
    EXPECT_EQ(plays(sndEWarp), 1);
    // The index of xs is the frame number. It holds at 210 through frame 30, then moves 25 px a
    // frame: 235 at frame 31, 435 at 39 and 460 at 40, with its feet over the water. The step from
    // 885 at frame 57 is cut to 900 by the wall face at 950.
    EXPECT_EQ(xs[30], 210) << "still until t 31";
    EXPECT_EQ(xs[31], 235);
    EXPECT_EQ(xs[39], 435);
    EXPECT_EQ(xs[40], 460) << "over the water without turning";
    EXPECT_EQ(xs[58], 900) << "stopped by the right wall";
    EXPECT_EQ(e.state, STATE_GROUNDED) << "back to walking at t 140";
}

// ---- mekani1, meka1 ------------------------------------------------------------------------

TEST_F(TurningTest, CrabsStandStillOnDrawsOf491OrMore) {
    // A seed whose draws of sysRand(500) reach 491 within the first 40, not first.
    uint64_t seed = 0;
    int stopAt = -1;
    // stopAt is the index of the first draw of 491 or more among 40 peeked draws, or -1 if there
    // is none. The loop goes on while it is -1 or 0, so the stop always follows at least one
    // walking frame.
    for (uint64_t s = 1; stopAt < 1; ++s) {
        const std::vector<int> d = peekRand(s, 500, 40);
        const auto first = std::find_if(d.begin(), d.end(), [](int r) { return r >= 491; });
        stopAt = first == d.end() ? -1 : static_cast<int>(first - d.begin());
        seed = s;
    }
    room(FLOOR);
    {
        SCOPED_TRACE("mekani1 attacks");
        mekani1 e;
        place(e, 400, 300, 1);
        step(e);
        // Seeded after the landing frame, so draw k belongs to walking frame k.
        sysSeedRand(seed);
        headless::clearLogs();
        step(e, stopAt);
        // mekani1 walks 2 px a frame, so after stopAt frames it is 2 * stopAt px on.
        EXPECT_EQ(e.x, 400 + 2 * stopAt);
        EXPECT_EQ(e.state, STATE_GROUNDED);
        step(e);
        EXPECT_EQ(e.x, 400 + 2 * stopAt);
        // On the stop frame it stays put and enters state 2, laying two kind 15 claws of 40 damage
        // with angles 1 and 0.
        EXPECT_EQ(e.state, 2);
        const auto claws = shotsOfKind(e, 15);
        ASSERT_EQ(claws.size(), 2u);
        EXPECT_EQ(claws[0]->damage, 40);
        EXPECT_EQ(claws[0]->angle, 1.0);
        EXPECT_EQ(claws[1]->angle, 0.0);
        step(e);
        EXPECT_EQ(plays(sndEMekani), 1);
        step(e, 39);
        EXPECT_EQ(e.state, STATE_GROUNDED) << "40 frames of claws";
    }
    {
        SCOPED_TRACE("meka1 skips the frame");
        meka1 e;
        place(e, 400, 250, 1);
        step(e);
        sysSeedRand(seed);
        step(e, stopAt);
        // meka1 walks 4 px a frame.
        EXPECT_EQ(e.x, 400 + 4 * stopAt);
        // On its stop frame meka1 neither moves nor counts its timer or animation, and it stays
        // grounded.
        const int t = e.stateTimer, a = e.animCounter;
        step(e);
        EXPECT_EQ(e.x, 400 + 4 * stopAt);
        EXPECT_EQ(e.stateTimer, t);
        EXPECT_EQ(e.animCounter, a);
        EXPECT_EQ(e.state, STATE_GROUNDED);
    }
}

TEST_F(TurningTest, CrabsStepOnADrawOf490AndStandOn491) {
    struct Case {
        bool meka1;
        int draw;  // of sysRand(500)
        int step;  // px walked in the frame
        int state;
        const char* what;
    };
    // 490 is the highest draw that still walks; 491 stops both crabs.
    const Case cases[] = {
        {false, 490, 2, STATE_GROUNDED, "mekani1, 490: steps"},
        {false, 491, 0, 2, "mekani1, 491: claws"},
        {true, 490, 4, STATE_GROUNDED, "meka1, 490: steps"},
        {true, 491, 0, STATE_GROUNDED, "meka1, 491: skips the frame"},
    };
    room(FLOOR);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto run = [&](ENEMY& e, int y) {
            place(e, 400, y, 1);
            step(e);
            ASSERT_EQ(e.state, STATE_GROUNDED);
            // One scripted draw. scriptedRandLeft being 0 after the frame shows that the frame
            // used it.
            headless::scriptRand({c.draw});
            step(e);
            EXPECT_EQ(headless::scriptedRandLeft(), 0);
            EXPECT_EQ(e.x, 400 + c.step);
            EXPECT_EQ(e.state, c.state);
        };
        // y 250 for meka1 and y 300 for mekani1 each leave the crab grounded on the floor top at y
        // 350, as the ASSERT in run checks.
        if (c.meka1) {
            meka1 e;
            run(e, 250);
        } else {
            mekani1 e;
            run(e, 300);
        }
    }
}

TEST_F(TurningTest, MekaniClawsLieAtBothSides) {
    room(FLOOR);
    speedkani e;
    place(e, 400, 300, 1);
    step(e);
    e.state = 2;
    e.stateTimer = 0;
    e.update(player);
    const auto claws = shotsOfKind(e, 15);
    ASSERT_EQ(claws.size(), 2u);
    // For x 400 and width 50, the right claw lies at x 450, its right edge, with angle 1. The left
    // claw lies at x 360 with angle 0.
    EXPECT_EQ(claws[0]->x, 450);
    EXPECT_EQ(claws[0]->y, 300);
    EXPECT_EQ(claws[0]->angle, 1.0);
    EXPECT_EQ(claws[1]->x, 360);
    EXPECT_EQ(claws[1]->angle, 0.0);
}

TEST_F(TurningTest, Meka1StopsToFaceThePlayerByLeftEdges) {
    room(FLOOR);
    meka1 e;
    place(e, 400, 250, 1);
    step(e);
    // A seed without stops in the next 61 walking frames.
    uint64_t seed = 1;
    // Finds the first seed from 1 whose next 61 draws are all 490 or less, so no random stop falls
    // in the frames checked.
    for (;; ++seed) {
        const std::vector<int> d = peekRand(seed, 500, 61);
        if (std::all_of(d.begin(), d.end(), [](int r) { return r <= 490; })) break;
    }
    sysSeedRand(seed);
    player.x = 300;  // left of its left edge
    // 60 walking frames. The 61st frame enters state 2, still facing right.
    step(e, 60);
    EXPECT_EQ(e.state, STATE_GROUNDED);
    step(e);
    EXPECT_EQ(e.state, 2);
    EXPECT_EQ(e.facing, 1);
    step(e);
    // player.x 300 is left of its left edge, so on this frame it turns to face left.
    EXPECT_EQ(e.facing, 0) << "faces him by left edges";
    player.x = e.x;
    step(e);
    EXPECT_EQ(e.facing, 1) << "the same x counts as right";
    // 27 more frames keep it in state 2; the next frame returns it to walking.
    step(e, 27);
    EXPECT_EQ(e.state, 2);
    step(e);
    EXPECT_EQ(e.state, STATE_GROUNDED) << "30 frames";
}

// ---- daban -------------------------------------------------------------------------------

TEST_F(TurningTest, DabanSurfacesFiresAndWalksHiddenForARandomTime) {
    room(FLOOR);
    daban e;
    place(e, 400, 250, 1);
    step(e);
    ASSERT_EQ(e.state, STATE_GROUNDED);
    // Reads seed 11 ahead: the first draw is the sysRand(1) coin, and the second, sysRand(75) +
    // 25, is the hidden time. Reseeding makes daban get the same draws.
    sysSeedRand(11);
    sysRand(1);
    const int hidden = sysRand(75) + 25;
    sysSeedRand(11);
    headless::clearLogs();
    std::vector<std::pair<int, int>> runs;
    // The frame count is the sum of the expected runs: 41 in state 1, 41 in state 2, hidden + 1 in
    // state 3, 41 in state 4, and 1 more back in state 1.
    for (int f = 0; f < 41 + 41 + hidden + 1 + 41 + 1; ++f) {
        const int s = e.state;
        // Records run lengths of the state each frame starts in.
        if (runs.empty() || runs.back().first != s) runs.push_back({s, 0});
        runs.back().second += 1;
        const size_t before = shotsOfKind(e, 14).size();
        step(e);
        if (s == 3 && e.state == 3) {
            EXPECT_EQ(e.blinkTimer, 1) << "cannot be hit while hidden";
            EXPECT_EQ(e.image, BLANK_IMAGE);
        } else if (s != 3) {
            EXPECT_EQ(e.blinkTimer, 0);
        }
        // When the state-2 timer reads 1 after a frame, that frame added two kind 14 shots, and
        // sndEBan has played once since the logs were cleared.
        if (s == 2 && e.stateTimer == 1) {
            const auto shots = shotsOfKind(e, 14);
            ASSERT_EQ(shots.size(), before + 2);
            EXPECT_EQ(plays(sndEBan), 1);
        }
    }
    const std::vector<std::pair<int, int>> expected = {{1, 41}, {2, 41}, {3, hidden + 1}, {4, 41}, {1, 1}};
    EXPECT_EQ(runs, expected);
    // aiA keeps the hidden count it drew.
    EXPECT_EQ(e.aiA, hidden);
}

TEST_F(TurningTest, DabanHidesFacingACoinTossFor25To100Frames) {
    // (the draws of sysRand(1) and sysRand(75), facing, hidden frames)
    const int cases[][4] = {{0, 0, 0, 25}, {1, 75, 1, 100}};
    room(FLOOR);
    for (const auto& c : cases) {
        daban e;
        // Placed facing left, so a facing of 1 afterward shows that the coin set it.
        place(e, 400, 250, 0);
        step(e);
        e.state = 2;
        // State 2 at t 40 makes this frame the end of the 41-frame wind-up, where it draws and
        // hides.
        e.stateTimer = 40;
        headless::scriptRand({c[0], c[1]});
        step(e);
        EXPECT_EQ(headless::scriptedRandLeft(), 0);
        EXPECT_EQ(e.state, 3);
        EXPECT_EQ(e.facing, c[2]) << "coin " << c[0];
        // aiA is the draw plus 25: a draw of 0 gives 25, and 75 gives 100.
        EXPECT_EQ(e.aiA, c[3]) << "draw " << c[1];
    }
}

}  // namespace
