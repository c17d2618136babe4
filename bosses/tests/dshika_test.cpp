// The god of chaos: the head's dip and choice, its volleys by life band, the
// last phase's wall strikes, both dying sequences, the hands' spin-in and
// volleys, and a fight with two pairs of hands to the head's end. The room
// is one screen wide with a floor for the player, as the last battle has.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "bosses/dshika.h"
#include "bosses/kit.h"
#include "bosses/tests/boss_draw.h"
#include "bosses/tests/boss_rig.h"
#include "stage/tests/draw_fixture.h"

namespace {

// Expected fan and ring angles are built from this constant, so they can be compared with the
// spawned angles under EXPECT_DOUBLE_EQ and EXPECT_NEAR.
constexpr double PI_C = 3.1415926205;

// 13 x 10 cells: open, a floor at y 450.
const std::vector<std::string> SCREEN = {
    ".............", ".............", ".............", ".............", ".............",
    ".............", ".............", ".............", ".............", "3333333333333",
};
// Passed to place as the room's floor. The fight also stands the player on it.
constexpr int SCREEN_FLOOR_Y = 450;

// Fixture for any of the three parts. Every test puts its part into SCREEN through placeIn, and
// filters the spawn calls in made through ofKind.
template <class Part>
class Chaos : public BossRig<Part> {
protected:
    void placeIn(int x, int y, int facing = 1) { this->place(x, y, facing, SCREEN, SCREEN_FLOOR_Y); }
    // Keeps the spawn order, so index i in a test is the i-th spawn of that kind.
    std::vector<UNIT::SpawnCall> ofKind(int kind) const {
        std::vector<UNIT::SpawnCall> out;
        for (const UNIT::SpawnCall& c : this->made)
            if (c.kind == kind) out.push_back(c);
        return out;
    }
};

using Head = Chaos<dshika2>;
using LeftHand = Chaos<dshika_l>;
using RightHand = Chaos<dshika_r>;

TEST_F(Head, ChoiceAtTheBottomOfTheDip) {
    struct Row { int hp; int r; int state; size_t pillars, bullets; };
    // Rows are hp, draw, resulting state, pillars, bullets. A draw below 25 stays in the dip and
    // drops 4 pillars, and at hp 4665 or less also 16 bullets. Draws 25, 50 and 75 open states 2,
    // 3 and 4. At hp 2332 the head enters state 5 without drawing.
    const Row rows[] = {
        {7000, 0, 0, 4, 0},  {7000, 24, 0, 4, 0}, {4666, 10, 0, 4, 0},  {4665, 10, 0, 4, 16}, {2333, 10, 0, 4, 16},
        {7000, 25, 2, 0, 0}, {7000, 49, 2, 0, 0}, {7000, 50, 3, 0, 0},  {4665, 74, 3, 0, 0},  {7000, 75, 4, 0, 0},
        {7000, 100, 4, 0, 0}, {2332, -1, 5, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "hp " << row.hp << " r " << row.r);
        placeIn(220, 100);
        dshika2& e = boss();
        e.hp = row.hp;
        // At t 29 the next step is frame 30, the bottom of the dip, where the choice happens.
        e.stateTimer = 29;
        // A draw of -1 marks the last-phase row, which takes no draw at all.
        if (row.r >= 0) headless::scriptRand({row.r});
        cutIns.clear();
        // The log's size before the step, so draws(100, before) counts only this step's draws.
        const size_t before = headless::randLog().size();
        const int x = e.x, y = e.y;
        step();
        EXPECT_EQ(e.state, row.state);
        // Staying in the dip leaves t at 30. Each other branch starts its state at t 0.
        EXPECT_EQ(e.stateTimer, row.state == 0 ? 30 : 0);
        const auto pillars = ofKind(79);
        ASSERT_EQ(pillars.size(), row.pillars);
        // Pillar x offsets from the head's x, in spawn order.
        const int dx[] = {50, 100, 0, 150};
        for (size_t i = 0; i < pillars.size(); ++i) {
            EXPECT_EQ(pillars[i].x, x + dx[i]);
            EXPECT_EQ(pillars[i].y, y - 100);
            EXPECT_EQ(pillars[i].damage, 45);
            EXPECT_EQ(pillars[i].angle, 1.0);
        }
        EXPECT_EQ(ofKind(61).size(), row.bullets);
        // Entering the last phase shows one centred cut-in and lifts the head 50 px, without a
        // draw.
        if (row.state == 5) {
            ASSERT_EQ(cutIns.size(), 1u);
            EXPECT_EQ(cutIns[0].style, CUT_IN_CENTERED);
            EXPECT_EQ(cutIns[0].index, 0);
            EXPECT_EQ(e.y, y - 50);
            EXPECT_EQ(draws(100, before), 0);
        } else {
            EXPECT_TRUE(cutIns.empty());
            EXPECT_EQ(draws(100, before), 1);
        }
    }
}

// Dipping, frames 0 and 1 for ten frames each by the new t.
TEST_F(Head, DipFramesTenEach) {
    placeIn(220, 100);
    dshika2& e = boss();
    // Each pass sets t - 1 so one think lands on t. The picture is (t / 10) % 2, so t 19 gives 1
    // and t 20 gives 0.
    for (auto [t, frame] : {std::pair{1, 0}, {9, 0}, {10, 1}, {19, 1}, {20, 0}, {29, 0}, {30, 1}}) {
        if (t == 30) headless::scriptRand({30});  // the choice: the fan rows, which keep the frame
        e.state = 0;
        e.stateTimer = t - 1;
        e.think(player);
        EXPECT_EQ(e.image, imgDshika[frame]) << "t " << t;
    }
    // The turning clock counts 0 to 100 and starts over.
    e.state = 0;
    // t 1 keeps the head away from the choice at 30 while the clock's wrap is checked.
    e.stateTimer = 1;
    e.animCounter = 99;
    e.think(player);
    EXPECT_EQ(e.animCounter, 100);
    e.think(player);
    EXPECT_EQ(e.animCounter, 0);
}

TEST_F(Head, EachCycleEndsWhereItBegan) {
    struct Row { int r; int frames; };  // the stomp stays in the dip's 205 frames
    // The draw picks the branch as in the choice table: 0 dip, 25 fan rows, 50 walking pillars, 75
    // turning fans. Frames is how many steps bring the head back to state 0, t 0 and its first y.
    for (const Row& row : {Row{0, 205}, Row{25, 230}, Row{50, 180}, Row{75, 360}}) {
        SCOPED_TRACE(row.r);
        placeIn(220, 100);
        dshika2& e = boss();
        const int y = e.y;
        headless::scriptRand({row.r});
        steps(row.frames);
        EXPECT_EQ(e.state, 0);
        EXPECT_EQ(e.stateTimer, 0);
        EXPECT_EQ(e.y, y);
    }
}

// State 2 fires a volley every 20 frames from t 0 to 160, and a row of five pillars at t 40, 100
// and 160. Above 4665 hp a volley is one aimed bullet. At or below that it is three, the outer two
// at plus and minus pi/6.
TEST_F(Head, FanRowsByLifeBand) {
    for (int hp : {7000, 4665}) {
        SCOPED_TRACE(hp);
        placeIn(220, 100);
        dshika2& e = boss();
        e.hp = hp;
        e.state = 2;
        e.stateTimer = 0;
        std::vector<int> volleys, rows;
        for (int n = 0; e.state == 2 && n < 300; ++n) {
            const int t = e.stateTimer;
            // Aim and y are read before the step whose volley uses them.
            const double a = e.aimFromCenter(player);
            const int y = e.y;
            step();
            const auto bullets = ofKind(61);
            if (!bullets.empty()) {
                volleys.push_back(t);
                ASSERT_EQ(bullets.size(), hp == 7000 ? 1u : 3u);
                EXPECT_EQ(bullets[0].angle, a);
                EXPECT_EQ(bullets[0].extra, 4);
                if (bullets.size() == 3) {
                    EXPECT_DOUBLE_EQ(bullets[1].angle, a + PI_C / 6);
                    EXPECT_DOUBLE_EQ(bullets[2].angle, a - PI_C / 6);
                }
            }
            const auto pillars = ofKind(79);
            if (!pillars.empty()) {
                rows.push_back(t);
                ASSERT_EQ(pillars.size(), 5u);
                // Fixed x positions that do not depend on where the head stands.
                const int xs[] = {0, 142, 284, 426, 570};
                for (size_t i = 0; i < 5; ++i) {
                    EXPECT_EQ(pillars[i].x, xs[i]);
                    EXPECT_EQ(pillars[i].y, y - 200);
                }
            }
        }
        EXPECT_EQ(volleys, (std::vector<int>{0, 20, 40, 60, 80, 100, 120, 140, 160}));
        EXPECT_EQ(rows, (std::vector<int>{40, 100, 160}));
    }
}

TEST_F(Head, WalkingPillarsStepLeft) {
    for (int hp : {7000, 4665}) {
        SCOPED_TRACE(hp);
        placeIn(220, 100);
        dshika2& e = boss();
        e.hp = hp;
        e.state = 3;
        e.stateTimer = 0;
        // The one draw is taken away from every pillar's x.
        headless::scriptRand({7});
        std::vector<int> xs;
        for (int n = 0; e.state == 3 && n < 200; ++n) {
            step();
            for (const UNIT::SpawnCall& c : ofKind(79)) {
                xs.push_back(c.x);
                EXPECT_EQ(c.y, e.y - 200);
            }
        }
        std::vector<int> expected;
        for (int k = 0; k <= 8; ++k) {
            if (hp == 7000) {
                // Above the band one pillar steps 85 px left each time: k 2 gives 620 - 170 - 7 =
                // 443.
                expected.push_back(220 + 400 - 85 * k - 7);
            } else {
                // Below the band two pillars come each time, 50 px apart, stepping 135.
                expected.push_back(220 + 400 - 135 * k - 7);
                expected.push_back(220 + 350 - 135 * k - 7);
            }
        }
        EXPECT_EQ(xs, expected);
    }
}

TEST_F(Head, TurningFansKeepTheirFirstTarget) {
    playerX = 100;
    placeIn(220, 100);
    dshika2& e = boss();
    e.state = 4;
    e.stateTimer = 0;
    // The target is aimed once at state entry. Moving the player later must not change any volley.
    const double target = e.aimFromCenter(player);
    std::vector<int> volleys;
    for (int n = 0; e.state == 4 && n < 400; ++n) {
        const int t = e.stateTimer;
        step();
        player.x = 500;  // moving after the first volley changes nothing
        if (made.empty()) continue;
        volleys.push_back(t);
        ASSERT_EQ(made.size(), 11u);
        // The fan turns pi/20 for each 3 frames of t. The volley at t 12 is turned 4 pi/20, that
        // is pi/5, from the target.
        const double d = (t / 3.0) * PI_C / 20 + target;
        EXPECT_DOUBLE_EQ(made[0].angle, d);
        // Eleven bullets: the centre, then for i 1 to 5 a pair at plus and then minus i pi/8.
        for (size_t i = 1; i <= 5; ++i) {
            EXPECT_DOUBLE_EQ(made[2 * i - 1].angle, d + static_cast<double>(i) * PI_C / 8);
            EXPECT_DOUBLE_EQ(made[2 * i].angle, d - static_cast<double>(i) * PI_C / 8);
        }
        for (const UNIT::SpawnCall& c : made) EXPECT_EQ(c.extra, 2);
    }
    // Twenty volleys every 12 frames, the first at t 0 and the last at 19 x 12 = 228.
    ASSERT_EQ(volleys.size(), 20u);
    EXPECT_EQ(volleys[1], 12);
    EXPECT_EQ(volleys[2], 24);
    EXPECT_EQ(volleys.back(), 228);
}

TEST_F(Head, LastPhaseWallStrikes) {
    struct Row { int kindDraw, kind, offset, extra; };
    // Each row is the kind draw and then the expected kind, offset and extra. Kinds 20 and 61
    // spawn 15 px up and left of the centre with extra 3. The others spawn 50 px off with extra 0.
    const Row rows[] = {{0, 76, 50, 0}, {1, 26, 50, 0}, {2, 3, 50, 0}, {3, 20, 15, 3}, {4, 61, 15, 3}, {5, 61, 15, 3}};
    playerX = 100;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        // One step of 3 px reaches the wall at 450, where the head turns to facing 0.
        placeIn(447, 100, 1);  // 3 px from the right edge
        dshika2& e = boss();
        e.hp = 2000;
        e.state = 5;
        e.stateTimer = 1;
        arena->backgroundNumber = 0;
        // The background draw is scripted as kindDraw + 2. The wall strike sets the background to
        // that draw plus one.
        headless::scriptRand({row.kindDraw + 2, row.kindDraw});  // background, then kind
        step();
        EXPECT_EQ(e.x, 450);
        EXPECT_EQ(e.facing, 0);
        EXPECT_EQ(arena->backgroundNumber, row.kindDraw + 3);
        ASSERT_EQ(made.size(), 6u);
        // Aim from the head's centre (x + 100, y + 100) to the player's centre. The six shots fan
        // from 0 to 5a/3 in steps of a/3.
        const double a = std::atan2(static_cast<double>(player.y + player.height / 2 - (e.y + 100)),
                                    static_cast<double>(player.x + player.width / 2 - (e.x + 100)));
        for (size_t i = 0; i < 6; ++i) {
            EXPECT_EQ(made[i].kind, row.kind);
            EXPECT_EQ(made[i].x, e.x + 100 - row.offset);
            EXPECT_EQ(made[i].y, e.y + 100 - row.offset);
            EXPECT_EQ(made[i].extra, row.extra);
            EXPECT_EQ(made[i].damage, 30);
            EXPECT_DOUBLE_EQ(made[i].angle, static_cast<double>(i) * a / 3);
        }
        // Sweeping on without a wall: the background stays.
        steps(5);
        EXPECT_EQ(arena->backgroundNumber, row.kindDraw + 3);
        // Five frames from 450 leave 425, a sweep of 5 px a frame leftward.
        EXPECT_EQ(e.x, 425);
    }
}

TEST_F(Head, LastPhaseMotesEveryThirtyFrames) {
    placeIn(200, 100, 1);
    dshika2& e = boss();
    e.hp = 2000;
    e.state = 5;
    struct Row { int t; size_t motes; };
    // A burst of 30 motes comes at t 0, 30 and 300, and none at 29, 31 or 320. At 320 the state's
    // clock starts over instead.
    for (const Row& row : {Row{0, 30}, Row{29, 0}, Row{30, 30}, Row{31, 0}, Row{300, 30}, Row{320, 0}}) {
        SCOPED_TRACE(row.t);
        e.stateTimer = row.t;
        step();  // the sweep's step comes first
        const int x = e.x, y = e.y;
        const auto motes = ofKind(81);
        ASSERT_EQ(motes.size(), row.motes);
        for (size_t i = 0; i < motes.size(); ++i) {
            EXPECT_EQ(motes[i].x, x + 100 - 15);
            EXPECT_EQ(motes[i].y, y + 100 - 115);
            // Thirty motes are spaced pi/15 apart round a full turn. The whole ring is offset by a
            // term that grows with t.
            EXPECT_DOUBLE_EQ(motes[i].angle, static_cast<double>(i) * PI_C / 15 + row.t * 0.13089969252083333 / 80);
        }
        EXPECT_EQ(e.stateTimer, row.t < 320 ? row.t + 1 : 0);
    }
}

TEST_F(Head, DrawnRedderThenTurning) {
    const int saved = imgDshika[0];
    const int white = solidImage(200, 200, 255, 255, 255);
    struct Row { int hp; bool tinted; };
    // At 4665 hp and below the head is drawn redder: blue at the centre drops to 100 or less but
    // stays above 50, and red stays above 200.
    for (const Row& row : {Row{7000, false}, Row{4666, false}, Row{4665, true}, Row{2332, true}}) {
        SCOPED_TRACE(row.hp);
        placeIn(220, 140);  // centred on the screen
        dshika2& e = boss();
        e.hp = row.hp;
        e.image = white;
        e.animCounter = 25;  // a quarter turn below a third
        cameraX = 0;
        cameraY = 0;
        fillScreen(0, 0, 0);
        e.draw();
        const uint32_t centre = headless::backPixel(320, 240);
        EXPECT_GT(red(centre), 200);
        EXPECT_EQ(blue(centre) <= 100, row.tinted);
        EXPECT_GT(blue(centre), 50);
    }
    // Below a third the picture turns by animCounter / 100 of a turn: a level
    // bar stands upright at 25.
    dshika2& e = boss();
    e.hp = 2332;
    // A 200 by 20 bar turned a quarter by animCounter 25 stands upright. So 80 px above the centre
    // is lit and 80 px to the right is black.
    e.image = solidImage(200, 20, 255, 255, 255);
    e.animCounter = 25;
    fillScreen(0, 0, 0);
    e.draw();
    EXPECT_GT(red(headless::backPixel(320, 240 - 80)), 200);
    EXPECT_EQ(red(headless::backPixel(320 + 80, 240)), 0);
    imgDshika[0] = saved;
}

TEST_F(Head, DiesInFortyNineFramesWithItsBlast) {
    placeIn(220, 100);
    dshika2& e = boss();
    e.hp = 30;
    headless::clearLogs();
    // 100 slash damage against 30 hp starts the death, counted once as a kill.
    hit(100, ATTR_SLASH);
    EXPECT_EQ(kills(), 1);
    int frames = 0;
    int counter = e.animCounter;
    std::vector<int> blasts;
    while (e.alive == 1 && frames < 100) {
        step();
        frames += 1;
        // The turning clock keeps running while dying and wraps after 100.
        EXPECT_EQ(e.animCounter, counter < 100 ? counter + 1 : 0);
        counter = e.animCounter;
        // The contact box stays off for the whole death.
        EXPECT_EQ(e.shots[0].hitActive, 0);
        // The first 28 frames alternate pictures 0 and 1. sndEBom2 first sounds on frame 29, when
        // the blast pictures begin.
        if (frames <= 28) {
            EXPECT_EQ(e.image, imgDshika[(frames - 1) % 2]) << "t " << frames - 1;  // frames 0 and 1 by turns
        }
        if (frames == 28) {
            EXPECT_EQ(sounds(sndEBom2), 0);
        }
        if (frames == 29) {
            EXPECT_EQ(sounds(sndEBom2), 1);
        }
        // Records each blast picture once as it appears, while the head is still alive.
        for (int k = 0; k < 5; ++k)
            if (e.alive == 1 && e.image == imgEfect35[k] && (blasts.empty() || blasts.back() != k)) blasts.push_back(k);
    }
    EXPECT_EQ(frames, 49);
    EXPECT_EQ(sounds(sndNochi00), 1);
    EXPECT_EQ(blasts, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(kills(), 1);
}

TEST_F(Head, ContactBoxDarkAndRates) {
    placeIn(220, 100);
    dshika2& e = boss();
    EXPECT_EQ(e.shots[0].kind, SHOT_KIND_BODY);
    EXPECT_EQ(e.shots[0].attribute, ATTR_DARK);
    hit(45, ATTR_LIGHT);
    // 45 light costs 68 hp. The later 45 dark costs 22.
    EXPECT_EQ(e.hp, 7000 - 68);
    steps(10);
    hit(45, ATTR_DARK);
    EXPECT_EQ(e.hp, 7000 - 68 - 22);
}

// Bobbing, each hand shows frames 0 and 1 of its own sheet for ten frames
// each by the new t.
TEST_F(LeftHand, BobFramesTenEach) {
    placeIn(0, 0, 1);
    dshika_l& e = boss();
    for (auto [t, frame] : {std::pair{1, 0}, {9, 0}, {10, 1}, {19, 1}, {20, 0}, {30, 0}, {45, 0}, {55, 1}}) {
        e.state = 0;
        e.stateTimer = t - 1;
        e.think(player);
        EXPECT_EQ(e.image, imgDshikaL[frame]) << "t " << t;
    }
}

// setAi(60, 0) starts a spin-in whose count aiA falls by 1 a frame, from 60 to 0.
TEST_F(LeftHand, SpinsInRingsEveryTwoHundredAndDies) {
    placeIn(0, 0, 1);
    dshika_l& e = boss();
    e.setAi(60, 0);
    EXPECT_EQ(e.shots[0].attribute, ATTR_DARK);
    std::vector<int> volleys;
    for (int n = 1; n <= 450; ++n) {
        const int t = e.stateTimer;
        const double a = e.aimFromCenter(player);
        step();
        if (n <= 60) {
            EXPECT_EQ(e.aiA, 60 - n);
        }
        if (made.empty()) continue;
        volleys.push_back(n);
        // A volley is spawned on the frame its t reaches 30, and again every 200 frames.
        EXPECT_EQ(t + 1, 30);
        ASSERT_EQ(made.size(), 8u);
        for (size_t k = 0; k < 8; ++k) {
            // Eight bullets at pi/4 steps make a full ring starting at the aim.
            EXPECT_NEAR(made[k].angle, a + static_cast<double>(k) * PI_C / 4, 1e-12);
            EXPECT_EQ(made[k].kind, 61);
            EXPECT_EQ(made[k].extra, 3);
            EXPECT_EQ(made[k].damage, 45);
        }
    }
    EXPECT_EQ(volleys, (std::vector<int>{30, 230, 430}));
}

TEST_F(RightHand, OrbEveryTwoHundredTenAndHittableWhileSpinning) {
    placeIn(540, 100, 0);
    dshika_r& e = boss();
    e.setAi(60, 0);
    // hit already runs frame 1, so the loop counts from 2. The hand takes damage even with aiA
    // still above 0.
    hit(45, ATTR_DARK);  // resisted, and taken while it spins in
    EXPECT_EQ(e.hp, 800 - 22);
    EXPECT_GT(e.aiA, 0);
    std::vector<int> volleys;
    for (int n = 2; n <= 460; ++n) {
        step();
        if (made.empty()) continue;
        volleys.push_back(n);
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(made[0].kind, 78);
        EXPECT_EQ(made[0].extra, 4);
        EXPECT_EQ(made[0].x, e.x);  // (cx - 50, cy - 50) of a 100 x 100 body
    }
    // Orbs come every 210 frames from frame 30.
    EXPECT_EQ(volleys, (std::vector<int>{30, 240, 450}));
}

TEST_F(LeftHand, SpinInScale) {
    // The hand drawn as a solid square: its scale shows in its area.
    struct Row { int aiA, facing; double scale; };
    // The scale is (60 - aiA) / 60. aiA 30 gives 0.5, an area of 2500 of the square's 10000 px.
    const Row rows[] = {{60, 1, 0}, {60, 0, 0}, {30, 0, 0.5}, {30, 1, 0.5}, {1, 0, 59.0 / 60}, {0, 1, 1}};
    const int white = solidImage(100, 100, 255, 255, 255);
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "aiA " << row.aiA << " facing " << row.facing);
        placeIn(270, 190, row.facing);
        dshika_l& e = boss();
        e.image = white;
        e.aiA = row.aiA;
        e.blinkTimer = 2;  // the spin-in ignores the blink
        // Rows with aiA above 0 check that the blink is ignored. The finished hand draws with the
        // blink cleared.
        if (row.aiA == 0) e.blinkTimer = 0;
        cameraX = 0;
        cameraY = 0;
        fillScreen(0, 0, 0);
        e.draw();
        const double area = 10000 * row.scale * row.scale;
        // The tolerance is 6% of the area plus 50 px.
        EXPECT_NEAR(litPixelsIn(0, 0, 640, 480), area, 0.06 * area + 50);
    }
    // Spinning in it is mirrored either way: by its negative scale facing
    // right, by the turn flag facing left. A picture red on its left half
    // shows red on the right of the centre (turned only 6 degrees at aiA 1).
    const int halves = halvesPicture(100, gfxGetColor(255, 0, 0), gfxGetColor(0, 255, 0));
    // At aiA 1 the scale is 59/60 and the turn is small, so 30 px either side of the centre still
    // falls inside each half.
    for (int facing : {0, 1}) {
        placeIn(270, 190, facing);
        boss().image = halves;
        boss().aiA = 1;
        const uint32_t right = pixelAtCentre(boss(), 30, 0);
        const uint32_t left = pixelAtCentre(boss(), -30, 0);
        EXPECT_TRUE(red(right) == 255 && green(right) == 0) << "facing " << facing;
        EXPECT_TRUE(red(left) == 0 && green(left) == 255) << "facing " << facing;
    }
}

TEST_F(RightHand, DiesInTwentyNineFrames) {
    placeIn(540, 100, 0);
    dshika_r& e = boss();
    e.hp = 10;
    headless::clearLogs();
    hit(100);
    int frames = 0;
    while (e.alive == 1 && frames < 100) {
        step();
        frames += 1;
        // The contact box stays off through the 29 dying frames.
        EXPECT_EQ(e.shots[0].hitActive, 0);
    }
    EXPECT_EQ(frames, 29);
    EXPECT_EQ(sounds(sndNochi00), 1);
    EXPECT_EQ(kills(), 1);
}

// The last battle's room: the head, and two pairs of hands placed when it
// falls below 6000 and then 4000, each spinning in.
class ChaosRoom : public STAGE {
public:
    // Slots for one head and two of each hand, which matches setUnitCount(5).
    std::array<dshika2, 1> head;
    std::array<dshika_r, 2> right;
    std::array<dshika_l, 2> left;
    // The stage that was current before this room. The destructor puts it back.
    STAGE* previous;

    ChaosRoom() {
        loadGrid(tileMap, SCREEN);
        setUnitCount(5);
        fillEnemyList(head, 1);
        previous = currentStage;
        // Installs the room as currentStage for as long as it lives.
        currentStage = this;
    }
    ~ChaosRoom() override { currentStage = previous; }
    // Spawns one right and one left hand at the given spots. setAi(60, 0) makes each spin in.
    void pair(int rx, int ry, int lx, int ly, int facing) {
        right[static_cast<size_t>(spawnEnemy(right, rx, ry, facing))].setAi(60, 0);
        left[static_cast<size_t>(spawnEnemy(left, lx, ly, facing))].setAi(60, 0);
    }
};

class ChaosFight : public StageRigTest {};

TEST_F(ChaosFight, HeadFallsWithBothPairsOfHandsInPlay) {
    ChaosRoom room;
    ASSERT_EQ(room.spawnEnemy(room.head, 220, 0, 1), 0);
    dshika2& head = room.head[0];
    player.x = 300;
    player.y = SCREEN_FLOOR_Y - player.height;
    int frames = 0;
    for (; head.alive == 1 && frames < 20000; ++frames) {
        // spawnCount 1 means only the head is in play. The first pair comes below 6000 hp, making
        // 3 units. The second comes below 4000, making 5.
        if (room.spawnCount == 1 && head.hp < 6000) room.pair(0, 0, 540, 0, 1);
        else if (room.spawnCount == 3 && head.hp < 4000) room.pair(540, 100, 0, 100, 0);
        // Refreshing the blink and hp each frame keeps the player alive through the whole fight.
        player.blinkTimer = 1000;
        player.hp = player.maxHp;
        // Every 20 frames a body shot covering the head deals 150 slash. It is reset right after
        // the update, so it lands only on that frame.
        if (frames % 20 == 0 && head.state != STATE_DYING) {
            Shot& s = player.shots[0];
            s.reset();
            s.kind = SHOT_KIND_BODY;
            s.x = head.x;
            s.y = head.y;
            s.width = head.width;
            s.height = head.height;
            s.damage = 150;
            s.attribute = ATTR_SLASH;
            s.hitActive = 1.0;
            s.blinkFrames = 5;
        }
        room.update(player);
        player.shots[0].reset();
        player.frameStep();
        // Drawing every frame runs the parts' draw code during the fight too.
        gfxClear();
        room.draw(player, hud);
        gfxFlip();
    }
    EXPECT_EQ(head.alive, 0);
    EXPECT_EQ(room.spawnCount, 5);
    int hands = 0;
    for (const ENEMY& e : room.right) hands += e.alive;
    for (const ENEMY& e : room.left) hands += e.alive;
    // All four hands must still be alive when the head dies.
    EXPECT_EQ(hands, 4) << "the hands outlive the head";
    EXPECT_GE(room.killCount, 1);
    // A background number of 1 or more shows the last phase reached a wall.
    EXPECT_GE(room.backgroundNumber, 1) << "the last phase struck a wall";
}

}  // namespace
