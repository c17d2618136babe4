// The crawlers, the birds and himoq: their decisions, flights, cycles and
// drawings, in small rooms of literal tile maps.

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include "enemies/birds.h"
#include "enemies/crawlers.h"
#include "enemies/himoq.h"
#include "enemies/tests/hunt_fixture.h"

using namespace hunttest;

namespace {

// 20 x 8 cells, floor top at y = 350, walls at both ends.
const std::initializer_list<const char*> FLOOR = {
    "1..................1",
    "1..................1",
    "1..................1",
    "1..................1",
    "1..................1",
    "1..................1",
    "1..................1",
    "11111111111111111111",
};

// 20 x 12 cells of open air.
const std::initializer_list<const char*> AIR = {
    "....................", "....................", "....................", "....................",
    "....................", "....................", "....................", "....................",
    "....................", "....................", "....................", "....................",
};

// ---- Crawlers ------------------------------------------------------------------

class CrawlerTest : public HuntRoom {};

// One decision case: the player is placed relative to the crawler, and the state the crawler picks
// on the deciding frame is read.
struct Decision {
    const char* name;
    bool tough;   // gaburahamu2
    int aside;    // player centre x minus the crawler's, at the decision
    int above;    // how far the player's centre is above the crawler's
    int state;    // after the deciding frame
};

// From the cases, gaburahamu lunges (state 2) when the player is within 49 px of level and under
// 200 px aside. It jumps (state 3) when the player is 51 to 149 px above and under 100 px aside,
// and crawls on (state 1) otherwise. gaburahamu2 widens the lunge to under 300 px and still jumps
// at 399 px above.
TEST_F(CrawlerTest, DecidesByWhereThePlayerIsEveryTwentyOneFrames) {
    const Decision cases[] = {
        {"level and 150 px away: lunge", false, 150, 0, 2},
        {"level and 150 px to the left: lunge", false, -150, 0, 2},
        {"level and 250 px away: crawl on", false, 250, 0, 1},
        {"120 above and 80 aside: jump", false, 80, 120, 3},
        {"120 above and 150 aside: crawl on", false, 150, 120, 1},
        {"150 above: crawl on", false, 80, 150, 1},
        {"tough, level and 250 px away: lunge", true, 250, 0, 2},
        {"tough, level and 350 px away: crawl on", true, 350, 0, 1},
        {"tough, 300 above and 80 aside: jump", true, -80, 300, 3},
        {"tough, 400 above: crawl on", true, 80, 400, 1},
        // The limits, each at its last pixel and one past it.
        {"level and 199 px away: lunge", false, 199, 0, 2},
        {"level and 200 px away: crawl on", false, 200, 0, 1},
        {"49 above and 150 aside: lunge", false, 150, 49, 2},
        {"50 above and 150 aside: crawl on", false, 150, 50, 1},
        {"49 below and 150 aside: lunge", false, 150, -49, 2},
        {"50 below and 150 aside: crawl on", false, 150, -50, 1},
        {"120 above and 99 aside: jump", false, 99, 120, 3},
        {"120 above and 100 aside: crawl on", false, -100, 120, 1},
        {"50 above and 80 aside: crawl on", false, 80, 50, 1},
        {"51 above and 80 aside: jump", false, 80, 51, 3},
        {"149 above and 80 aside: jump", false, 80, 149, 3},
        {"tough, level and 299 px away: lunge", true, -299, 0, 2},
        {"tough, level and 300 px away: crawl on", true, 300, 0, 1},
        {"tough, 399 above: jump", true, 80, 399, 3},
    };
    room(FLOOR);
    for (const Decision& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes crawlerBase& so both classes share the same steps. An ASSERT inside returns from
        // this lambda only, and the loop goes on with the next case.
        auto run = [&](crawlerBase& e) {
            // At x 400 facing right, with y 300, the 50-high body rests on the floor top at 350.
            place(e, 400, 300, 1);
            step(e);  // lands
            ASSERT_EQ(e.state, STATE_GROUNDED);
            // The deciding frame first crawls 1 or 2 px to the right.
            const int crawlStep = c.tough ? 2 : 1;
            // With the timer at 19, the next frame brings it to 20 with no decision; the frame
            // after that is the deciding frame, which resets the timer to 0.
            e.stateTimer = 19;
            // The offset adds the two crawl steps the body takes over those two frames, so the gap
            // at the decision is exactly aside. For gaburahamu with aside 150, the player's centre
            // starts 152 px right of the body's.
            playerCentreAt(e.centerX() + 2 * crawlStep + c.aside, e.centerY() - c.above);
            step(e);
            EXPECT_EQ(e.state, STATE_GROUNDED) << "no decision after only 20 crawling frames";
            EXPECT_EQ(e.stateTimer, 20);
            step(e);
            EXPECT_EQ(e.state, c.state);
            EXPECT_EQ(e.stateTimer, 0);
            // A player on the left turns it to facing 0 even when it only crawls on.
            EXPECT_EQ(e.facing, c.aside >= 0 ? 1 : 0) << "faces the player at every decision";
            // A jump shows on the next frame as STATE_AIRBORNE with a smaller y, since y grows
            // downward.
            if (c.state == 3) {
                const int y = e.y;
                step(e);
                EXPECT_EQ(e.state, STATE_AIRBORNE);
                EXPECT_LT(e.y, y) << "jumped";
            }
        };
        // The lambda needs a concrete object, so each case builds a fresh crawler of the right
        // class.
        if (c.tough) {
            gaburahamu2 e;
            run(e);
        } else {
            gaburahamu e;
            run(e);
        }
    }
}

// Facing left with its left edge 10 px from the wall face at x 50, the crawler moves 1 px a frame,
// meets the wall and turns within 12 frames; 5 more frames carry it to x 55. The player is far
// right and high, so no decision in these frames leads to a lunge or a jump.
TEST_F(CrawlerTest, CrawlsAndTurnsAtWalls) {
    room(FLOOR);
    gaburahamu e;
    place(e, 60, 300, 0);  // 10 px from the left wall, facing it
    playerCentreAt(900, 100);
    step(e, 12);
    EXPECT_EQ(e.x, 50);
    EXPECT_EQ(e.facing, 1);
    step(e, 5);
    EXPECT_EQ(e.x, 55);
}

// One lunge case, started by hand in state 2 and run for 60 frames.
struct Lunge {
    const char* name;
    bool tough;
    int wallColumn;  // a wall in the floor room's row 6, or 0
    int travel;      // px to the right over the whole lunge
};

// A lunge crouches for its first 19 frames, then slides right along the floor at y 300 without
// turning at walls, and is back in STATE_GROUNDED within 60 frames. With the wall at column 12 (x
// 600), the 100-wide body starting at x 400 can move only 100 px.
TEST_F(CrawlerTest, LungesAlongTheFloorWithoutTurningAtWalls) {
    const Lunge cases[] = {
        {"200 px", false, 0, 200},
        {"stopped by a wall", false, 12, 600 - 500},
        {"tough: 300 px", true, 0, 300},
    };
    for (const Lunge& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.wallColumn == 0) {
            room(FLOOR);
        } else {
            // The same room with one extra wall cell at column 12 of row 6, starting at x 600 just
            // above the floor.
            room({"1..................1", "1..................1", "1..................1", "1..................1",
                  "1..................1", "1..................1", "1...........1......1", "11111111111111111111"});
        }
        auto run = [&](crawlerBase& e) {
            place(e, 400, 300, 1);
            step(e);
            playerCentreAt(e.centerX() + 100, e.centerY());  // keeps it facing right
            // Forces the lunge directly instead of waiting for a decision.
            e.state = 2;
            e.stateTimer = 0;
            const int x0 = e.x;
            for (int f = 0; f < 60; ++f) {
                step(e);
                if (f < 19) {
                    EXPECT_EQ(e.x, x0) << "crouches";
                }
                // After frame f the count is f / 3 capped at 5: for example 2 at f 6, and 5 from f
                // 15 on.
                EXPECT_EQ(e.count, std::min(f / 3, 5)) << "afterimages, frame " << f;
            }
            // In the open this is 200 px for gaburahamu and 300 for gaburahamu2.
            EXPECT_EQ(e.x - x0, c.travel);
            EXPECT_EQ(e.facing, 1);
            EXPECT_EQ(e.y, 300);
            EXPECT_EQ(e.state, STATE_GROUNDED);
        };
        if (c.tough) {
            gaburahamu2 e;
            run(e);
        } else {
            gaburahamu e;
            run(e);
        }
    }
}

// The same timer run in state 4 (leaping, given vy 20) fires one shot at each of timer 27, 36 and
// 45. Each shot has its top-left 15 px left of and above the body's centre. The plain lunge in
// state 2 fires none.
TEST_F(CrawlerTest, LeapingLungeFiresStraightDownAtTwentySevenThirtySixAndFortyFive) {
    room(FLOOR);
    for (int leaping : {0, 1}) {
        SCOPED_TRACE(leaping ? "leaping lunge" : "plain lunge");
        gaburahamu2 e;
        place(e, 300, 300, 1);
        step(e);
        playerCentreAt(900, 325);
        e.state = leaping ? 4 : 2;
        e.stateTimer = 0;
        if (leaping) e.vy = 20;
        std::vector<int> firedAt;
        for (int f = 0; f < 59; ++f) {
            // New shots are found by counting kind 3 shots before and after each update; the timer
            // is read after the update that fired.
            const size_t before = shotsOfKind(e, 3).size();
            e.update(player);
            const auto shots = shotsOfKind(e, 3);
            if (shots.size() > before) {
                firedAt.push_back(e.stateTimer);
                const Shot& s = *shots.back();
                // PI / 2 points straight down, since y grows downward.
                EXPECT_DOUBLE_EQ(s.angle, PI / 2);
                EXPECT_EQ(s.x, e.centerX() - 15);
                EXPECT_EQ(s.y, e.centerY() - 15);
            }
        }
        EXPECT_EQ(firedAt, leaping ? std::vector<int>({27, 36, 45}) : std::vector<int>{});
    }
}

// At the end of a lunge (timer 59), gaburahamu2 draws sysRand(2) once. A 0 while standing leaps
// (state 4), any other draw crawls on, and a 0 in the air goes back to crawling while falling.
TEST_F(CrawlerTest, ToughCrawlerLeapsAgainOnOneDrawInThreeWhenStanding) {
    room(FLOOR);
    // Seeds whose first sysRand(2) is 0 and is not.
    uint64_t leapSeed = 0, crawlSeed = 0;
    // Searches seeds upward from 1 until both kinds are found. A value of 0 means "not found yet",
    // so seed 0 is never chosen.
    for (uint64_t s = 1; leapSeed == 0 || crawlSeed == 0; ++s) {
        (peekRand(s, 2, 1)[0] == 0 ? leapSeed : crawlSeed) = s;
    }
    struct Case {
        const char* name;
        uint64_t seed;
        bool standing;
        int state;
    } cases[] = {
        {"draw 0, standing: leaps", leapSeed, true, 4},
        {"draw not 0: crawls", crawlSeed, true, 1},
        {"draw 0 in the air: back to crawling, and falling", leapSeed, false, STATE_AIRBORNE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gaburahamu2 e;
        // At y 300 the body rests on the floor; at y 100 it hangs 200 px above it.
        place(e, 300, c.standing ? 300 : 100, 1);
        step(e);
        e.state = 2;
        e.stateTimer = 59;
        // Seeded just before the deciding frame, so that frame's first draw is the one peeked.
        sysSeedRand(c.seed);
        step(e);
        EXPECT_EQ(e.state, c.state);
        EXPECT_EQ(e.stateTimer, 0);
        EXPECT_EQ(drawsTaken(c.seed), 1) << "one draw, whether it stands or not";
        if (c.state == 4) {
            const int y = e.y;
            step(e);
            // A smaller y means it is moving up.
            EXPECT_LT(e.y, y) << "leaps";
        }
    }
}

// A 100 x 50 picture, left half red and right half green.
int halves(int w, int h) {
    // Draws into a new w x h image, left half red and right half green. It then points drawing
    // back at the screen's back buffer so later draws land on screen.
    int image = gfxMakeImage(w, h);
    gfxSetDrawTarget(image);
    gfxDrawBox(0, 0, w / 2, h, gfxGetColor(255, 0, 0), 1);
    gfxDrawBox(w / 2, 0, w, h, gfxGetColor(0, 255, 0), 1);
    gfxSetDrawTarget(GFX_SCREEN_BACK);
    return image;
}

enum Colour { NONE, RED, GREEN };

// Classifies a back-buffer pixel as strong red or strong green with the other channel low, so
// blended or edge pixels fall to NONE.
Colour colourAt(int x, int y) {
    uint32_t p = headless::backPixel(x, y);
    if (red(p) > 200 && green(p) < 50) return RED;
    if (green(p) > 200 && red(p) < 50) return GREEN;
    return NONE;
}

// Samples four columns just inside each side, on the picture's top and bottom rows, for two timer
// values and both facings. x + 2 reads NONE once that edge has been pulled in by more than 2 px,
// while x + 8 still shows colour while the pull is under 8 px.
TEST_F(CrawlerTest, SquashesThePictureWhileCrawling) {
    room(FLOOR);
    const int picture = halves(100, 50);
    struct Case {
        int t;
        int facing;
        // colours near the top row and near the bottom row at x + 2, x + 8,
        // x + 92 and x + 98
        Colour top[4];
        Colour bottom[4];
    } cases[] = {
        // the top edge shrinks by t on each side
        {5, 1, {NONE, RED, GREEN, NONE}, {RED, RED, GREEN, GREEN}},
        // the whole picture narrowed by 20 - t on each side
        {15, 1, {NONE, RED, GREEN, NONE}, {NONE, RED, GREEN, NONE}},
        // mirrored about the body's centre line
        {5, 0, {NONE, GREEN, RED, NONE}, {GREEN, GREEN, RED, RED}},
        {15, 0, {NONE, GREEN, RED, NONE}, {NONE, GREEN, RED, NONE}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "t " << c.t << " facing " << c.facing);
        gaburahamu e;
        // At (100, 100) the 100 x 50 picture covers x 100 to 199 and y 100 to 149, so rows 101 and
        // 148 lie just inside its top and bottom.
        place(e, 100, 100, c.facing);
        e.state = STATE_GROUNDED;
        e.stateTimer = c.t;
        e.image = picture;
        // Clears the back buffer so pixels from the previous case do not show.
        gfxClear();
        e.draw();
        const int xs[4] = {102, 108, 192, 198};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(colourAt(xs[i], 101), c.top[i]) << "top, x + " << xs[i] - 100;
            EXPECT_EQ(colourAt(xs[i], 148), c.bottom[i]) << "bottom, x + " << xs[i] - 100;
        }
    }
}

// ---- Birds -----------------------------------------------------------------------

class BirdTest : public HuntRoom {};

// One bird class and its flight timings. with runs a callback on a fresh bird of that class, so
// classes of different types share one table.
struct Flight {
    const char* name;
    std::function<void(const std::function<void(ENEMY&)>&)> with;
    // The timer value at which the dive phase ends: the hover after a spawn and each dive last
    // diveEnd - 1 frames.
    int diveEnd;
    // The timer value on which the aim is taken; that frame resets the timer to 0.
    int aimAt;
    // The length of the dive step before it is truncated to whole pixels.
    int speed;
    // The pixels risen per frame while the timer runs from diveEnd to aimAt.
    int climb;
    // The sheet whose frames 0 and 1 the bird alternates between while diving.
    int frameSheet;
};

// Builds E on the stack, hands it to f as an ENEMY, and destroys it when f returns.
template <class E>
void withBird(const std::function<void(ENEMY&)>& f) {
    E e;
    f(e);
}

// torisu1, for example, hovers 60 frames, climbs 3 px a frame for 29 frames, aims when its timer
// would reach 90, and dives at speed 7. torisu2 and torisu3 aim at 50 after a 30-frame dive and
// climb 1 px a frame.
const Flight FLIGHTS[] = {
    {"torisu1", withBird<torisu1>, 61, 90, 7, 3, TORISU01},
    {"torisu2", withBird<torisu2>, 31, 50, 8, 1, TORISU02},
    {"torisu3", withBird<torisu3>, 31, 50, 10, 1, TORISU03},
};

TEST_F(BirdTest, HoversThenClimbsAimsAndDives) {
    room(AIR);
    for (const Flight& c : FLIGHTS) {
        SCOPED_TRACE(c.name);
        c.with([&](ENEMY& e) {
            place(e, 500, 300, 0);
            e.setLife(50, 30);  // what stage 16 does to its birds
            player.x = 200;
            player.y = 400;
            // The first draw that seed 7 gives in 0..99, against which the aim's spread is
            // checked.
            const int r = peekRand(7, 100, 1)[0];
            // hovering: the dive step is 0 after a spawn
            step(e, c.diveEnd - 1);
            EXPECT_EQ(e.x, 500);
            EXPECT_EQ(e.y, 300);
            EXPECT_EQ(e.state, STATE_AIRBORNE);
            // climbing
            step(e, c.aimAt - c.diveEnd);
            EXPECT_EQ(e.y, 300 - c.climb * (c.aimAt - c.diveEnd));
            EXPECT_EQ(e.stateTimer, c.aimAt - 1);
            // the aim, from the top-left corners, with a spread of +-pi/12
            const int yAim = e.y;
            // r * PI / 600 spans 0 to 99 PI / 600, so after subtracting PI / 12 the spread runs
            // from -PI / 12 to just under +PI / 12.
            const double angle = std::atan2(double(player.y - yAim), double(player.x - 500)) + r * PI / 600 -
                                 0.26179938779166667;
            step(e);
            EXPECT_EQ(e.stateTimer, 0);
            // The per-frame dive steps are the cosine and sine of the aim times speed, each
            // truncated toward zero by the int cast.
            EXPECT_EQ(e.aiA, int(std::cos(angle) * c.speed));
            EXPECT_EQ(e.aiB, int(std::sin(angle) * c.speed));
            // The bird faces right only for a positive x step; a step of 0 faces left.
            EXPECT_EQ(e.facing, e.aiA > 0 ? 1 : 0);
            EXPECT_EQ(e.y, yAim - c.climb) << "the aiming frame climbs too";
            // the dive
            const int x0 = e.x, y0 = e.y;
            // In open air each dive frame adds the full step, so after diveEnd - 1 frames the
            // offset is that many steps.
            step(e, c.diveEnd - 1);
            EXPECT_EQ(e.x, x0 + e.aiA * (c.diveEnd - 1));
            EXPECT_EQ(e.y, y0 + e.aiB * (c.diveEnd - 1));
            EXPECT_TRUE(e.image == frame(c.frameSheet, 0) || e.image == frame(c.frameSheet, 1));
            EXPECT_EQ(e.state, STATE_AIRBORNE);
            // The 50 hp from setLife stays untouched through the flight.
            EXPECT_EQ(e.hp, 50);
        });
    }
}

// With the player exactly 600 px away, the bird skips its whole update for 50 frames: position,
// timer, animation counter and image all stay the same. At 599 px the next frame runs normally and
// adds its stored step once.
TEST_F(BirdTest, FreezesOutOfRangeAndResumesMidDive) {
    room(AIR);
    torisu1 e;
    place(e, 500, 300, 1);
    player.x = 300;
    player.y = 300;
    step(e, 10);
    // Hand-set steps make the hovering bird move every frame like a diving one, so a freeze shows
    // as an unchanged position.
    e.aiA = 4;
    e.aiB = 2;
    step(e, 5);
    const int x = e.x, y = e.y, t = e.stateTimer, a = e.animCounter, image = e.image;
    // 15 = 10 + 5 frames since the spawn, still inside the first phase of the timer.
    EXPECT_EQ(t, 15);
    player.x = e.x - 600;  // exactly 600 px away: out of range
    player.y = e.y;
    step(e, 50);
    EXPECT_EQ(e.x, x);
    EXPECT_EQ(e.y, y);
    EXPECT_EQ(e.stateTimer, t);
    EXPECT_EQ(e.animCounter, a);
    EXPECT_EQ(e.image, image);
    player.x = e.x - 599;
    step(e, 1);
    EXPECT_EQ(e.stateTimer, t + 1);
    EXPECT_EQ(e.x, x + 4);
    EXPECT_EQ(e.y, y + 2);
}

// Wall column 10 spans x 500 to 549, from y 50 to 299. The bird's right edge starts at 490, so x
// stops at 450 where that edge meets the wall, while 10 frames of the 3 px down step still carry y
// from 60 to 90.
TEST_F(BirdTest, SlidesAlongAWallItDivesInto) {
    room({"....................", "..........1.........", "..........1.........", "..........1.........",
          "..........1.........", "..........1.........", "....................", "...................."});
    torisu1 e;
    place(e, 440, 60, 1);
    player.x = 300;
    player.y = 300;
    step(e);
    e.aiA = 7;
    e.aiB = 3;
    step(e, 10);
    EXPECT_EQ(e.x, 450) << "stopped by the wall";
    EXPECT_EQ(e.y, 60 + 30) << "still diving down along it";
}

// Samples the afterimage count after each of the first 20 frames. torisu3 expects t / 3 capped at
// 5 while t is below its diveEnd of 31 (2 at t 6, 5 from t 15 on), and the other birds expect 0
// throughout.
TEST_F(BirdTest, OnlyTheFastestBirdLeavesATrailWhileDiving) {
    room(AIR);
    for (const Flight& c : FLIGHTS) {
        SCOPED_TRACE(c.name);
        c.with([&](ENEMY& e) {
            place(e, 500, 300, 0);
            player.x = 300;
            player.y = 300;
            std::vector<int> counts;
            for (int f = 0; f < 20; ++f) {
                step(e);
                counts.push_back(e.count);
            }
            const bool trail = std::string(c.name) == "torisu3";
            for (int f = 0; f < 20; ++f) {
                const int t = f + 1;
                const int expected = !trail || t >= c.diveEnd ? 0 : std::min(t / 3, 5);
                EXPECT_EQ(counts[static_cast<size_t>(f)], expected) << "t " << t;
            }
        });
    }
}

// ---- himoq -------------------------------------------------------------------------

class HimoqTest : public HuntRoom {};

// Records how many frames each state lasts from the spawn: 101 frames of state 0, 16 of 1, 101 of
// 2 and 71 of 3, then state 0 again, 290 frames in all. The state is noted before each step, so a
// run counts the frames that began in that state.
TEST_F(HimoqTest, CyclesDriftCrossDriftAndDash) {
    room(AIR);
    for (bool big : {false, true}) {
        SCOPED_TRACE(big ? "himoq2" : "himoq");
        auto run = [&](himoq& e) {
            place(e, 300, 150, 1);
            EXPECT_EQ(e.floating, 1);
            EXPECT_EQ(e.hasBodyBox, 1);
            EXPECT_EQ(e.shots[0].kind, SHOT_KIND_BODY) << "the box is built at the spawn";
            EXPECT_EQ(e.aiB, 0) << "the spawn clears the constructor's aiB";
            // The player starts 200 px left of and 100 px below the centre.
            playerCentreAt(e.centerX() - 200, e.centerY() + 100);
            std::vector<std::pair<int, int>> runs;  // state, frames
            const int x0 = e.x, y0 = e.y;
            for (int f = 0; f < 290; ++f) {
                const int s = e.state;
                if (runs.empty() || runs.back().first != s) runs.push_back({s, 0});
                runs.back().second += 1;
                step(e);
                // After the 101st frame of the first drift, himoq has moved 101 px right and 101
                // px up, 1 px a frame on each axis, while himoq2 has not moved.
                if (f == 100) {
                    // the first drift: sideways by its facing, up (aiB 0)
                    EXPECT_EQ(e.x - x0, big ? 0 : 101);
                    EXPECT_EQ(e.y - y0, big ? 0 : -101);
                }
            }
            const std::vector<std::pair<int, int>> expected = {{0, 101}, {1, 16}, {2, 101}, {3, 71}, {0, 1}};
            EXPECT_EQ(runs, expected);
        };
        if (big) {
            himoq2 e;
            run(e);
        } else {
            himoq e;
            run(e);
        }
    }
}

// In state 1 at timer 0, one update turns it to face the player on its left, points its drift at
// the player, and fires kind 3 shots of 45 damage from its centre. Offsets from the aim are
// measured in twelfths of PI and rounded to three decimals. himoq fires four shots a quarter turn
// apart; himoq2 fires 18, the aimed one plus every step from 4 to 20, leaving out 1 to 3 and 21 to
// 23.
TEST_F(HimoqTest, FiresACrossOrABrokenRingAtThePlayer) {
    room(AIR);
    for (bool big : {false, true}) {
        SCOPED_TRACE(big ? "himoq2" : "himoq");
        auto run = [&](himoq& e) {
            place(e, 400, 100, 1);
            playerCentreAt(e.centerX() - 300, e.centerY() + 200);
            e.state = 1;
            e.stateTimer = 0;
            e.update(player);
            EXPECT_EQ(e.facing, 0);
            EXPECT_EQ(e.aiB, 1) << "the drift now goes toward the player";
            // The player is 300 px left of and 200 px below the centre, with y growing downward.
            const double aim = std::atan2(200.0, -300.0);
            const auto shots = shotsOfKind(e, 3);
            std::vector<double> steps;  // offsets from the aim in multiples of pi / 12
            for (const Shot* s : shots) {
                EXPECT_EQ(s->x, e.centerX() - 15);
                EXPECT_EQ(s->y, e.centerY() - 15);
                EXPECT_EQ(s->damage, 45);
                steps.push_back(std::round((s->angle - aim) / (PI / 12) * 1000) / 1000);
            }
            if (!big) {
                EXPECT_EQ(steps, std::vector<double>({0, 6, 12, 18}));
            } else {
                // gaps at +-15, +-30 and +-45 degrees around the aimed shot
                std::vector<double> ring = {0};
                for (int i = 4; i <= 20; ++i) ring.push_back(i);
                EXPECT_EQ(steps, ring);
            }
            // A second update in state 1 must add no shots.
            e.update(player);
            EXPECT_EQ(shotsOfKind(e, 3).size(), shots.size()) << "once per cross";
        };
        if (big) {
            himoq2 e;
            run(e);
        } else {
            himoq e;
            run(e);
        }
    }
}

// With the player straight below, the dash's first frame sets a straight-down step of 10 px for
// himoq and 3 for himoq2. The body then holds y 100 for 30 frames and moves down, with afterimages
// growing to 5, until state 0 returns within 71 frames. himoq's bottom starts at 200 and stops at
// the wall top at 400, a travel of 200 px; the other travels, 400 and 120, are both 40 steps of 10
// and 3.
TEST_F(HimoqTest, DashIsStoppedByWallsButNotByPlatformTops) {
    // A wall row at y 400, or open air with a platform enemy's top at y 400.
    const std::initializer_list<const char*> WALLED = {
        "....................", "....................", "....................", "....................",
        "....................", "....................", "....................", "....................",
        "11111111111111111111", "....................", "....................", "....................",
        "....................", "....................", "....................", "...................."};
    const std::initializer_list<const char*> OPEN = {
        "....................", "....................", "....................", "....................",
        "....................", "....................", "....................", "....................",
        "....................", "....................", "....................", "....................",
        "....................", "....................", "....................", "...................."};
    struct Case {
        const char* name;
        bool big;
        bool wall;
        int travel;  // px down over the dash
    } cases[] = {
        {"himoq into a wall", false, true, 200},
        {"himoq through a platform top", false, false, 400},
        {"himoq2 through a wall", true, true, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.wall) {
            room(WALLED);
        } else {
            room(OPEN);
        }
        // A bare ENEMY marked as an alive platform, 1000 px wide, with its top at y 400, the same
        // height as the wall row in the other room.
        ENEMY platform;
        platform.isPlatform = 1;
        platform.alive = 1;
        platform.x = 0;
        platform.y = 400;
        platform.width = 1000;
        platform.height = 6;
        // One unit slot: it holds the platform in the open room and null in the walled one.
        stage.setUnitCount(1);
        stage.enemies[0] = c.wall ? nullptr : &platform;
        auto run = [&](himoq& e) {
            place(e, 400, 100, 1);
            playerCentreAt(e.centerX(), 750);  // straight below
            e.state = 3;
            e.stateTimer = 0;
            step(e);
            EXPECT_EQ(e.aiA, 0);
            EXPECT_EQ(e.aiB, c.big ? 3 : 10);
            for (int f = 1; f < 71; ++f) {
                step(e);
                if (f < 30) {
                    EXPECT_EQ(e.y, 100) << "winds up for 30 frames";
                }
                EXPECT_EQ(e.count, std::min(f / 3, 5)) << "afterimages, frame " << f;
            }
            EXPECT_EQ(e.y - 100, c.travel);
            EXPECT_EQ(e.state, 0);
        };
        if (c.big) {
            himoq2 e;
            run(e);
        } else {
            himoq e;
            run(e);
        }
        // Clears the units before the loop body ends and the local platform is destroyed, so no
        // later case or test finds a pointer to it.
        stage.setUnitCount(0);
    }
}

// A 100 x 100 picture at (100, 100) centres on (150, 150), and standing it draws unrotated. At
// dash timer 1 it is turned a third of a turn, so the samples lie 30 px from the centre at 120 and
// 240 degrees, measured from the right with y downward: 30 cos 120° is -15 and 30 sin 120° is
// about 26.
TEST_F(HimoqTest, SpinsInItsDash) {
    room(AIR);
    const int picture = halves(100, 100);
    himoq e;
    place(e, 100, 100, 1);
    e.image = picture;
    // standing: as loaded, the right half green
    e.state = 0;
    gfxClear();
    e.draw();
    EXPECT_EQ(colourAt(180, 150), GREEN);
    EXPECT_EQ(colourAt(120, 150), RED);
    // dashing at t 1: turned by a third of a turn, the right half now lower left
    e.state = 3;
    e.stateTimer = 1;
    gfxClear();
    e.draw();
    EXPECT_EQ(colourAt(150 - 15, 150 + 26), GREEN);
    EXPECT_EQ(colourAt(150 - 15, 150 - 26), RED);
}

// The 300-wide himoq2 at (20, 20) centres on (170, 170). Its 100 px picture drawn three times
// enlarged covers 20 to 319, so a point 140 px right of the centre is still inside it and stays
// pure white while standing.
TEST_F(HimoqTest, BigFormDrawsThreeTimesEnlargedWithBlueCopiesInItsDash) {
    room(AIR);
    const int white = gfxMakeImage(100, 100);
    gfxSetDrawTarget(white);
    gfxDrawBox(0, 0, 100, 100, gfxGetColor(255, 255, 255), 1);
    gfxSetDrawTarget(GFX_SCREEN_BACK);
    himoq2 e;
    place(e, 20, 20, 1);
    e.image = white;
    e.state = 0;
    gfxClear();
    e.draw();
    const uint32_t standing = headless::backPixel(170 + 140, 170);  // 140 px right of the centre
    // The mask drops the top byte and compares only the colour channels.
    EXPECT_EQ(standing & 0xFFFFFF, 0xFFFFFFu) << "enlarged three times, untinted";
    e.state = 3;
    e.stateTimer = 0;
    gfxClear();
    e.draw();
    const uint32_t dashing = headless::backPixel(170, 170);
    // In the dash the centre pixel loses red but keeps full blue, which the test takes as
    // blue-tinted copies drawn over the body.
    EXPECT_LT(red(dashing), 255) << "blue-tinted copies over the body";
    EXPECT_EQ(blue(dashing), 255);
    // brightness restored afterwards
    gfxClear();
    // Drawing the plain picture again must give pure white, so the dash draw leaves no tint or
    // brightness change behind.
    gfxDrawImage(0, 0, white, 1);
    EXPECT_EQ(headless::backPixel(50, 50) & 0xFFFFFF, 0xFFFFFFu);
}

}  // namespace
