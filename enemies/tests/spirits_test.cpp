// The element spirits and the floating casters on a small stage.
#include <cmath>
#include <utility>

#include "enemies/majin.h"
#include "enemies/spirits.h"
#include "enemies/tests/field_fixture.h"
#include "units/angles.h"

using namespace fieldtest;

namespace {

// Open above, a floor at y 250.
class SpiritField : public EnemyField {};

// A room closed on every side: 16 x 8 cells, inside x 50..749, y 50..349.
class SpiritRoom : public EnemyField {
protected:
    // The wall cells ("1") form a one-cell border, so the open 14 x 6 cells are all the room there
    // is; the wind and earth tests depend on its floor and ceiling stopping them.
    SpiritRoom()
        : EnemyField({"1111111111111111", "1..............1", "1..............1", "1..............1",
                      "1..............1", "1..............1", "1..............1", "1111111111111111"}) {}
};

}  // namespace

// ---- hono1 -------------------------------------------------------------------------------

TEST_F(SpiritField, HonoSpeedStepsByOneEveryTenFramesUpToThree) {
    // A one-slot pool, so spawn can put the spirit in only one place; the reference it returns is
    // watched for the whole test.
    hono1 pool[1];
    hono1& h = spawn(pool, 100, 0, 1);
    placePlayer(700, 220);  // right and below
    // Each entry is the loop index i of a frame after which aiA differs from the frame before;
    // last starts at 0, so a first step away from 0 is seen at i 1.
    std::vector<int> changes;  // frames at which aiA changed
    int last = 0;
    for (int i = 1; i <= 63; ++i) {
        frame();
        if (h.aiA != last) changes.push_back(i);
        last = h.aiA;
        // With the player right of and below it, the two speeds move in lockstep, so aiB is held
        // to aiA on every frame rather than checked only at the end.
        ASSERT_LE(h.aiA, 3);
        ASSERT_EQ(h.aiA, h.aiB);
    }
    // t = 0, 10 and 20 of each 21-frame cycle; capped at 3 after three steps.
    EXPECT_EQ(changes, (std::vector<int>{1, 11, 21}));
    EXPECT_EQ(h.aiA, 3);
    // Worked: speed 1 for frames 1..10, 2 for 11..20, then 3 for frames 21..63 (43 frames): 100 +
    // 10 + 20 + 129 = 259, so each new speed already moves it on the frame it changes.
    EXPECT_EQ(h.x, 100 + 1 * 10 + 2 * 10 + 3 * 43);
    // Now the player is behind it and far above: six steps from +3 to -3.
    placePlayer(0, -1000);
    // Only the position is reset; aiA and last are still 3, so the loop below counts only the
    // steps down from +3.
    h.x = 600;
    h.y = 100;
    changes.clear();
    for (int i = 1; i <= 84; ++i) {
        frame();
        if (h.aiA != last) changes.push_back(i);
        last = h.aiA;
        // aiB is not held equal to aiA here, because the player is now above it; it may only never
        // pass -3.
        ASSERT_GE(h.aiB, -3);
    }
    // The 84 frames span four of the 21-frame cycles, at up to three steps each, so there is room
    // for all six steps and the count proves no extra ones.
    EXPECT_EQ(changes.size(), 6u);
    EXPECT_EQ(h.aiA, -3);
    EXPECT_EQ(h.aiB, -3) << "the player above it too: capped at -3 upward";
}

// One of each element, spaced apart on x; weakTo pairs fire with water and wind with earth both
// ways, so each spirit must resist its own element and be weak to the opposite one after a single
// frame.
TEST_F(SpiritField, SpiritsTouchWithTheirElement) {
    hono1 fire[1];
    wota1 water[1];
    wind1 wind[1];
    earth1 earth[1];
    const ENEMY* spirits[4] = {&spawn(fire, 100, 0, 1), &spawn(water, 300, 0, 1), &spawn(wind, 500, 0, 1),
                               &spawn(earth, 650, 0, 1)};
    const int element[4] = {ATTR_FIRE, ATTR_WATER, ATTR_WIND, ATTR_EARTH};
    const int weakTo[4] = {ATTR_WATER, ATTR_FIRE, ATTR_EARTH, ATTR_WIND};
    frame();
    for (int i = 0; i < 4; ++i) {
        // shots[0] is checked as the body hit box; hitActive 1.0 is what makes a touch count.
        EXPECT_EQ(spirits[i]->shots[0].kind, SHOT_KIND_BODY);
        EXPECT_EQ(spirits[i]->shots[0].attribute, element[i]);
        EXPECT_EQ(spirits[i]->shots[0].hitActive, 1.0);
        EXPECT_EQ(spirits[i]->attributeRate[element[i]], RATE_RESIST);
        EXPECT_EQ(spirits[i]->attributeRate[weakTo[i]], RATE_WEAK);
    }
}

TEST_F(SpiritField, TouchingHonoBurns) {
    hono1 pool[1];
    spawn(pool, 300, 100, 1);
    // The player's box starts 30 px right of and 40 px below the spirit's corner, close enough
    // that the first frame's touch costs 30 hp.
    placePlayer(330, 140);
    int hp = player.hp;
    frame();
    EXPECT_EQ(player.hp, hp - 30);
    int fireSparks = 0;
    // Only sparks of the fire kind are counted, so a spark of any other element, or any other
    // effect, does not satisfy the test.
    for (const HitEffect& e : stage.effects) fireSparks += e.state == EFFECT_SPARK && e.kind == ATTR_FIRE ? 1 : 0;
    EXPECT_EQ(fireSparks, 1);
}

TEST_F(SpiritField, SpiritsAndCastersDieIn28FramesOnTheirTwoFrames) {
    hono1 pool[1];
    hono1& h = spawn(pool, 100, 0, 1);
    // hp 0 starts the death on the next frame: frame 0 of sheet 26 with the body hit off, then
    // frame 1.
    h.hp = 0;
    frame();
    EXPECT_EQ(h.image, frameId(26, 0));
    EXPECT_EQ(h.shots[0].hitActive, 0.0);
    frame();
    EXPECT_EQ(h.image, frameId(26, 1));
    // After 28 frames in all it is still alive; the 29th clears alive and plays sndNochi00 once.
    frames(26);
    EXPECT_EQ(h.alive, 1);
    frame();
    EXPECT_EQ(h.alive, 0);
    EXPECT_EQ(plays(sndNochi00), 1);
}

// ---- wota1 -------------------------------------------------------------------------------

TEST_F(SpiritField, WotaTurnsDownAtTheMapTop) {
    wota1 pool[1];
    wota1& w = spawn(pool, 300, 0, 1);
    frame();  // aiB 0: up, to y -1, and at once down again
    // y -1 shows that the upward step is taken before the turn at the map top; the turn only sets
    // aiB to 1, and the step down comes on the next frame.
    EXPECT_EQ(w.y, -1);
    EXPECT_EQ(w.aiB, 1);
    frame();
    EXPECT_EQ(w.y, 0);
}

TEST_F(SpiritField, WotaRingIsTurnedAtRandomAndItsDirectionsDrawnAfter) {
    struct Case {
        int playerY;
        bool farAbove;
    };
    // The wota's top is at 60, so a player at 220 is 160 px below it (near) and one at 500 is 440
    // px below (far).
    for (const Case& c : {Case{220, false}, Case{500, true}}) {
        wota1 pool[1];
        wota1& w = spawn(pool, 300, 60, 1);
        placePlayer(300, c.playerY);
        frames(20);
        // The bounds of the three draws the ring frame makes, in order: the ring's turn out of
        // 100, aiA out of 1, then aiB's draw out of 1 or 10; the expectations are built from the
        // values returned.
        std::vector<int> draws = peekRand({100, 1, c.farAbove ? 1 : 10}, 11);
        frame();  // t = 20: the ring
        auto ring = shotsOf(w, 76);
        ASSERT_EQ(ring.size(), 7u);
        for (int k = 0; k < 7; ++k) {
            // Seven shots 2π/7 apart, all turned by draw·π/700; a draw of 100 would turn the ring
            // π/7, half the gap between two shots.
            EXPECT_DOUBLE_EQ(ring[k]->angle, 2 * k * PI / 7 + draws[0] * PI / 700);
        }
        EXPECT_EQ(w.aiA, draws[1]);
        // Near the player a 0..10 draw below 8 gives 0 (up) and 8 or more gives 1 (down); far
        // above, the coin value is used as it is.
        EXPECT_EQ(w.aiB, c.farAbove ? draws[2] : (draws[2] < 8 ? 0 : 1));
        forget(w);
    }
}

TEST_F(SpiritField, WotaGoesMostlyUpUnlessMoreThan200PxAboveThePlayer) {
    struct Case {
        int playerY;     // the wota's top is at 60
        bool coin;       // its vertical direction is a coin toss, else a draw of 0..10
        int draw, aiB;
        const char* what;
    };
    // The boundary cases: at player y 260 the wota's top is exactly 200 px above, at 261 it is 201
    // px above, and only the latter switches to the coin.
    const Case cases[] = {
        {260, false, 7, 0, "200 px above: up for a draw below 8"},
        {260, false, 8, 1, "200 px above: down for a draw of 8"},
        {260, false, 10, 1, "200 px above: down for a draw of 10"},
        {261, true, 0, 0, "201 px above: the coin, 0 up"},
        {261, true, 1, 1, "201 px above: the coin, 1 down"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wota1 pool[1];
        wota1& w = spawn(pool, 300, 60, 1);
        placePlayer(300, c.playerY);
        // Setting the timer to 20 makes the next frame the ring frame without waiting out the
        // first 20.
        w.stateTimer = 20;
        // Scripted in draw order: ring turn 0, aiA 1, then the vertical draw under test.
        headless::scriptRand({0, 1, c.draw});
        headless::startRandLog();
        frame();  // t = 20: the ring, then the directions
        const std::vector<headless::RandDraw>& log = headless::randLog();
        ASSERT_EQ(log.size(), 3u);
        // The third draw's bound tells the two rules apart: 1 for the coin, 10 for the 0..10 draw.
        EXPECT_EQ(log[2].n, c.coin ? 1 : 10);
        EXPECT_EQ(w.aiA, 1);
        EXPECT_EQ(w.aiB, c.aiB);
        forget(w);
    }
}

// ---- wind1 -------------------------------------------------------------------------------

TEST_F(SpiritRoom, WindGoesDownFirstThenFansFiveAtTheBottomAndSevenAtTheTop) {
    wind1 pool[1];
    wind1& w = spawn(pool, 300, 200, 1);
    placePlayer(600, 300);
    // Down 3 px a frame until the floor (y 250) stops it.
    int frame1 = 0;
    // The 50-frame cap turns a wind that never lands into a failed assert instead of an endless
    // loop.
    while (w.state == 0 && frame1 < 50) {
        frame();
        ++frame1;
    }
    ASSERT_EQ(w.state, 2);
    EXPECT_EQ(w.y, 250);
    EXPECT_EQ(w.facing, 0);
    // The landing frame's animCounter; the fan is due when it reaches 60, so at most 60 - a more
    // frames are run, stopping at the first frame that fires kind 20.
    int a = w.animCounter;
    int fired = 0;
    for (int i = 0; i < 60 - a && fired == 0; ++i) fired = frameFiring(w, 20);
    EXPECT_EQ(fired, 5);
    // Firing the fan ends the stop at once: state 0 again, now heading up.
    EXPECT_EQ(w.state, 0);
    // Then up to the ceiling (y 50).
    while (w.state == 0) frame();
    EXPECT_EQ(w.y, 50);
    EXPECT_EQ(w.facing, 1);
    fired = 0;
    for (int i = 0; i < 61 && fired == 0; ++i) fired = frameFiring(w, 20);
    EXPECT_EQ(fired, 7);
}

TEST_F(SpiritField, WindTurnsAtTheMapTopWithoutACeiling) {
    wind1 pool[1];
    // Spawned facing 0 at y 7 with nothing above it: 3 px a frame gives 4, 1, then -2, and only at
    // -2, past the map top, does it stop and turn.
    wind1& w = spawn(pool, 300, 7, 0);
    frame();
    EXPECT_EQ(w.y, 4);
    EXPECT_EQ(w.state, 0);
    frame();
    EXPECT_EQ(w.y, 1);
    EXPECT_EQ(w.state, 0);
    frame();
    EXPECT_EQ(w.y, -2);
    EXPECT_EQ(w.state, 2);
    EXPECT_EQ(w.facing, 1);
}

TEST_F(SpiritField, WindFanAnglesAroundTheAim) {
    wind1 pool[1];
    wind1& w = spawn(pool, 300, 100, 1);
    placePlayer(600, 220);
    // State 2 facing 1 with animCounter 59 is the frame just before the top fan, so the next frame
    // fires all seven.
    w.state = 2;
    w.facing = 1;
    w.animCounter = 59;
    frame();
    auto fan = shotsOf(w, 20);
    ASSERT_EQ(fan.size(), 7u);
    // The aim from (350, 150) to (615, 235), the points the fan angles are measured between.
    double aimed = std::atan2(235 - 150.0, 615 - 350.0);
    // 0, then ±π/10, ±π/5 and ±3π/10 in pairs: the first shot goes straight along the aim and each
    // pair widens on both sides.
    const double offsets[7] = {0, 0.31415926535, -0.31415926535, 0.6283185307, -0.6283185307,
                               0.94247779605, -0.94247779605};
    for (int i = 0; i < 7; ++i) EXPECT_DOUBLE_EQ(fan[i]->angle, aimed + offsets[i]);
    EXPECT_EQ(fan[0]->damage, 15);
}

TEST_F(SpiritField, WindOverlayIsDrawnEvenWhileBlinking) {
    wind1 pool[1];
    wind1& w = spawn(pool, 100, 100, 1);
    int body = markerImage(100, 100, 10, 10, 255, 0, 0);
    int overlay = markerImage(100, 100, 50, 50, 0, 255, 0);
    w.image = body;
    // Slot 2 of imgWind01 is taken as the overlay, a green mark at (50, 50) so it is told apart
    // from the red body mark.
    imgWind01[2] = overlay;
    w.blinkTimer = 2;  // a hidden phase of the blink
    gfxClear();
    w.draw();
    // Blink timer 2 hides the body (no red at its mark) while the overlay's green is still drawn;
    // with timer 0 the body shows again.
    EXPECT_EQ(red(headless::backPixel(110, 110)), 0);
    EXPECT_EQ(green(headless::backPixel(150, 150)), 255);
    w.blinkTimer = 0;
    gfxClear();
    w.draw();
    EXPECT_EQ(red(headless::backPixel(110, 110)), 255);
}

// ---- earth1 ------------------------------------------------------------------------------

TEST_F(SpiritRoom, EarthDriftsInThenDashesAtThePlayersTopLeftCorner) {
    earth1 pool[1];
    earth1& e = spawn(pool, 300, 60, 1);
    placePlayer(600, 250);
    frames(80);
    // 80 frames of drift at 2 px right and 1 px down a frame: x 460, y 140.
    EXPECT_EQ(e.x, 300 + 2 * 80);
    EXPECT_EQ(e.y, 60 + 80);
    EXPECT_EQ(e.image, frameId(29, 1));
    frame();
    EXPECT_EQ(e.state, 2);
    std::vector<int> draws = peekRand({40}, 5);
    frame();  // t = 0 of the dash: aimed from corner to corner
    // From the earth's corner (460, 140) to the player's (600, 250), minus 0.2, plus a draw of
    // 0..40 over 200, so the dash lies between 0.2 below the aim and the aim itself.
    double d = std::atan2(250 - 140.0, 600 - 460.0) - 0.2 + draws[0] / 200.0;
    // Speed 8 split into x and y, each cut toward zero by the int cast.
    EXPECT_EQ(e.aiA, static_cast<int>(std::cos(d) * 8));
    EXPECT_EQ(e.aiB, static_cast<int>(std::sin(d) * 8));
    int x = e.x;
    frames(20);
    EXPECT_EQ(e.x, x);  // holds still for 21 frames
    frame();
    // After holding still, the first moving frame adds aiA once and restarts animCounter at 1.
    EXPECT_EQ(e.x, x + e.aiA);
    EXPECT_EQ(e.animCounter, 1);
}

TEST_F(SpiritField, EarthHoverFiresThreeWayAt30And60) {
    earth1 pool[1];
    earth1& e = spawn(pool, 300, 60, 1);
    // State 3 is the hover; frames count from 1, so volleys on frames 30 and 60 and a return to
    // state 2 within 121 frames.
    e.state = 3;
    std::vector<int> volleys;
    for (int i = 1; i <= 121; ++i) {
        int n = frameFiring(e, 3);
        if (n > 0) {
            EXPECT_EQ(n, 3);
            volleys.push_back(i);
        }
    }
    EXPECT_EQ(volleys, (std::vector<int>{30, 60}));
    EXPECT_EQ(e.state, 2);
}

TEST_F(SpiritField, EarthIsDrawnTurnedAndNeverMirrored) {
    earth1 pool[1];
    // Spawned facing 0 (left), yet the red mark at (190, 150) stays where it was loaded, so the
    // draw does not mirror.
    earth1& e = spawn(pool, 100, 100, 0);
    e.image = markerImage(100, 100, 90, 50, 255, 0, 0);
    e.animCounter = 0;
    gfxClear();
    e.draw();
    EXPECT_EQ(red(headless::backPixel(190, 150)), 255);  // as loaded, though facing left
    // Half a turn about the centre (150, 150) sends (190, 150) to (110, 150); the 4 x 4 search
    // around it allows for rounding in the turned picture.
    e.animCounter = 50;                                   // half a turn
    gfxClear();
    e.draw();
    EXPECT_EQ(red(headless::backPixel(190, 150)), 0);
    int found = 0;  // the marker turned to the other side of the centre
    for (int y = 148; y <= 151; ++y) {
        for (int x = 108; x <= 111; ++x) found += red(headless::backPixel(x, y)) > 0 ? 1 : 0;
    }
    EXPECT_GT(found, 0);
}

// ---- majin2 ------------------------------------------------------------------------------

TEST_F(SpiritRoom, Majin2BobsNearTheTopAndCastsABigShotWithARing) {
    majin2 pool[1];
    majin2& m = spawn(pool, 300, 60, 1);
    placePlayer(300, 300);
    int casts = 0;
    // A fixed seed makes the 2000 frames repeat the same way every run.
    sysSeedRand(21);
    for (int i = 0; i < 2000; ++i) {
        int big = frameFiring(m, 78);
        if (big > 0) {
            ++casts;
            EXPECT_EQ(big, 1);
            auto big78 = shotsOf(m, 78);
            EXPECT_EQ(big78[0]->extra, 6);
            auto ring = shotsOf(m, 61);
            ASSERT_EQ(ring.size(), 16u);
            for (int k = 0; k < 16; ++k) {
                // Sixteen ring shots each an eighth of the π value written here apart, so the ring
                // closes on a full turn.
                EXPECT_NEAR(ring[k]->angle - ring[0]->angle, k * 3.1415926205 / 8, 1e-12);
                EXPECT_EQ(ring[k]->extra, 4);
            }
            // Clearing all its shots after a cast lets the next cast's shotsOf find only new
            // shots.
            for (Shot& s : m.shots) s.reset();
        }
        ASSERT_GE(m.y, 50 - 3);
        // On every frame y stays within 47..103, near the room's top.
        ASSERT_LE(m.y, 103);
    }
    EXPECT_GT(casts, 5);
}

TEST_F(SpiritField, Majin2CastsOnADrawOf400AndLeavesMostlyTowardThePlayer) {
    // The choice (state 2): speed, side, then sysRand(1000): below 400 it
    // floats on (state 0), from 400 it casts (state 3).
    // Its vertical speed is sysRand(6) - 3, its side a coin toss.
    struct Choice {
        int speedDraw, side, draw;
        int aiB, state;
    };
    // Speed draw 0 gives aiB -3 and 6 gives +3; the side draw becomes facing; 399 floats on and
    // 400 casts.
    for (const Choice& c : {Choice{0, 0, 399, -3, 0}, Choice{6, 1, 400, 3, 3}}) {
        majin2 pool[1];
        majin2& m = spawn(pool, 300, 60, 1);
        m.state = 2;
        headless::scriptRand({c.speedDraw, c.side, c.draw});
        frame();
        EXPECT_EQ(headless::scriptedRandLeft(), 0);
        EXPECT_EQ(m.aiB, c.aiB) << "speed draw " << c.speedDraw;
        EXPECT_EQ(m.facing, c.side);
        EXPECT_EQ(m.state, c.state) << "draw " << c.draw;
        forget(m);
    }
    // The end of a cast: a draw below 21 of 0..50 leaves away from him.
    struct Case {
        int playerX, draw, facing;
        const char* what;
    };
    const Case cases[] = {
        {100, 20, 1, "player left, 20: away"},
        {100, 21, 0, "player left, 21: toward"},
        {600, 20, 0, "player right, 20: away"},
        {600, 21, 1, "player right, 21: toward"},
    };
    for (const Case& c : cases) {
        majin2 pool[1];
        majin2& m = spawn(pool, 300, 60, 1);
        placePlayer(c.playerX, 220);
        m.state = 3;
        // Timer 50 is the cast's last frame, where a single 0..50 draw picks the side; with the
        // player left at 100, facing 1 is away and 0 toward.
        m.stateTimer = 50;
        headless::scriptRand({c.draw});
        frame();
        EXPECT_EQ(m.state, 0) << c.what;
        EXPECT_EQ(m.facing, c.facing) << c.what;
        EXPECT_EQ(headless::scriptedRandLeft(), 0) << c.what;
        forget(m);
    }
}

TEST_F(SpiritField, Majin2AtTheTopWithSpeedZeroStaysThere) {
    majin2 pool[1];
    // Spawned above the map top with aiB 0: with no vertical speed it is not moved for 10 frames
    // and y stays -2.
    majin2& m = spawn(pool, 300, -2, 1);
    frames(10);
    EXPECT_EQ(m.y, -2);
    EXPECT_EQ(m.aiB, 0);
}

// ---- majin3 ------------------------------------------------------------------------------

TEST_F(SpiritField, Majin3FirstCastIsAtAngleZeroThenRingsTurnTowardItsJump) {
    majin3 pool[1];
    majin3& m = spawn(pool, 300, 50, 1);
    frames(29);
    // Each pair of the ring draws sysRand(2) twice, in order: the first
    // shot's extra value is its draw + 3, the second's its draw + 4.
    std::vector<int> ringDraws;
    // Draw 1 at every third index and 0 elsewhere, so neighbouring draws differ and the order of
    // the two draws of a pair can be checked.
    for (int k = 0; k < 32; ++k) ringDraws.push_back(k % 3 == 0 ? 1 : 0);
    headless::scriptRand(ringDraws);
    int n = frameFiring(m, 61);  // t = 30
    ASSERT_EQ(n, 32);
    EXPECT_EQ(headless::scriptedRandLeft(), 0);
    std::vector<const Shot*> ring = shotsOf(m, 61);
    EXPECT_DOUBLE_EQ(ring[0]->angle, 0.0);
    // The ring's shots are a sixteenth of the π value written here apart, 32 of them for a full
    // turn.
    EXPECT_DOUBLE_EQ(ring[1]->angle, 0.19634953878125);
    EXPECT_DOUBLE_EQ(ring[2]->angle, 3.1415926205 / 8);
    for (size_t k = 0; k < ring.size(); ++k) EXPECT_EQ(ring[k]->extra, ringDraws[k] + (k % 2 == 0 ? 3 : 4)) << k;
    // The frame after the cast fires nothing more.
    EXPECT_EQ(frameFiring(m, 61), 0);
    for (Shot& s : m.shots) s.reset();
    frames(29 + 61);  // to the hidden state
    ASSERT_EQ(m.state, 3);
    for (int i = 0; i < 29; ++i) {
        // Each of the 29 hidden frames has a player shot over it; hp stays 3000 and nothing is
        // drawn.
        playerShot(m.x, m.y, 100, 100, 10);
        frame();
        ASSERT_EQ(m.hp, 3000);  // the player's shots pass through
        ASSERT_EQ(m.image, BLANK);
    }
    // The shot is cleared so it cannot hit on the jump frame.
    player.shots[0].reset();
    int x = m.x;
    int y = m.y;
    std::vector<int> draws = peekRand({1000}, 9);
    frame();  // the jump
    // A draw of 0..999 spreads g over a whole turn; aiA and aiB are cos g and sin g times 10000,
    // cut by the int cast.
    double g = draws[0] * 3.1415926205 / 500;
    EXPECT_EQ(m.aiA, static_cast<int>(std::cos(g) * 10000));
    EXPECT_EQ(m.aiB, static_cast<int>(std::sin(g) * 10000));
    // The jump is 200 px (0.02 × 10000) against g, then held to x 0..700 and y 0..100.
    int ex = static_cast<int>(x - m.aiA * 0.02);
    int ey = static_cast<int>(y - m.aiB * 0.02);
    EXPECT_EQ(m.x, std::clamp(ex, 0, 700));
    EXPECT_EQ(m.y, std::clamp(ey, 0, 100));
    while (m.state != 0) frame();
    frames(29);
    for (Shot& s : m.shots) s.reset();
    ASSERT_EQ(frameFiring(m, 61), 32);
    // The next ring's first shot points along (aiA, aiB), the direction g of the jump.
    EXPECT_NEAR(shotsOf(m, 61)[0]->angle, std::atan2(m.aiB, m.aiA), 1e-12);
}

TEST_F(SpiritField, Majin3LandsInsideTheRoomWhateverTheDraw) {
    struct Case {
        int x, y;
        int draw;  // sysRand(1000)
        int wantX, wantY;
    };
    // g = draw * pi / 500; the jump is 200 px away from g.
    const Case cases[] = {
        {50, 50, 0, 0, 50},       // g 0: left, held at 0
        {650, 50, 500, 700, 50},  // g pi: right, held at 800 - 100
        {300, 50, 250, 300, 0},   // g pi/2: up, held at 0
        {300, 50, 750, 300, 100}, // g 3pi/2: down, held at 100
    };
    for (const Case& c : cases) {
        majin3 pool[1];
        majin3& m = spawn(pool, c.x, c.y, 1);
        m.state = 3;
        m.stateTimer = 29;
        uint64_t seed = 1;
        while (peekRand({1000}, seed)[0] != c.draw && seed < 200000) ++seed;
        ASSERT_EQ(peekRand({1000}, seed)[0], c.draw);
        frame();
        EXPECT_EQ(m.x, c.wantX) << c.draw;
        EXPECT_EQ(m.y, c.wantY) << c.draw;
        forget(m);
    }
}

TEST_F(SpiritField, Majin3InAMapNarrowerThanItselfOrWithoutAStageJumpsToTheLeftEdge) {
    majin3 pool[1];
    majin3& m = spawn(pool, 300, 50, 1);
    // A map only 50 px wide: whatever the draw, the jump ends at x 0.
    loadGrid(stage.tileMap, {".", "."});  // 50 px wide
    m.state = 3;
    m.stateTimer = 29;
    frame();
    EXPECT_EQ(m.x, 0);
    currentStage = nullptr;
    m.x = 300;
    m.y = 50;
    m.state = 3;
    m.stateTimer = 29;
    // A draw of 32: g = 0.2010619 (cos 0.9798, sin 0.1997), a jump to
    // (300 - 195.96, 50 - 39.94): x 104 held at the left edge, y 10 kept.
    headless::scriptRand({32});
    // With no current stage, update is called straight on the majin with the player.
    deer& p = player;
    m.update(p);
    // The one scripted draw is used and no more.
    EXPECT_EQ(headless::scriptedRandLeft(), 0);
    EXPECT_EQ(m.x, 0);
    EXPECT_EQ(m.y, 10);
}
