// The player's picture: flicker while blinking, the aura and shield rings,
// the teacher's hit marker and the dots of the second death voice.
#include <gtest/gtest.h>

#include "player/tests/deer_hero_fixture.h"
#include "game/game.h"
#include "engine/resources.h"

namespace {

// Makes a w by h picture of one colour by drawing a filled box into it, then points drawing back
// at the back screen, which the tests read.
int filledImage(int w, int h, int r, int g, int b) {
    int image = gfxMakeImage(w, h);
    gfxSetDrawTarget(image);
    gfxDrawBox(0, 0, w, h, gfxGetColor(r, g, b), 1);
    gfxSetDrawTarget(GFX_SCREEN_BACK);
    return image;
}

class PlayerDrawing : public HeroTest {
protected:
    // Each test starts from a cleared back screen, frame counter 0 and the hero at (200, 100).
    void SetUp() override {
        HeroTest::SetUp();
        gfxSetDrawTarget(GFX_SCREEN_BACK);
        gfxClear();
        frameCounter = 0;
        hero.x = 200;
        hero.y = 100;
        hero.image = markerImage(30, 30, 0, 0, 255, 255, 255);  // one white pixel at the body's corner
    }
    void TearDown() override {
        // These picture globals are shared with the draw code, so each test's pictures are reset
        // to -1 to keep them out of later tests.
        imgEfect57[0] = imgEfect57[1] = imgEfect57[2] = imgEfect18[1] = -1;
        imgSenseihit[0] = imgSenseihit[1] = imgSenseihit[2] = -1;
        imgReddot = -1;
        imgCharge[0] = imgCharge[1] = -1;
        frameCounter = 0;
        HeroTest::TearDown();
    }
    // The body's picture is 30 px square, so +15 on each axis is its centre.
    uint32_t centre() const { return headless::backPixel(hero.x + 15, hero.y + 15); }
    // Green in any pixel of the 9 x 9 square around the body centre.
    bool greenNearCentre() const {
        const std::vector<uint32_t> screen = headless::backPixels();
        for (int dy = -4; dy <= 4; ++dy) {
            for (int dx = -4; dx <= 4; ++dx) {
                const int px = hero.x + 15 + dx, py = hero.y + 15 + dy;
                // The back screen is read as rows of 640 pixels, so (px, py) is entry py * 640 +
                // px.
                if (green(screen[static_cast<size_t>(py * 640 + px)]) > 0) return true;
            }
        }
        return false;
    }
    // The marker's only white pixel is the picture's top-left one, so it lands at (x, y) only when
    // the body is drawn unmirrored.
    bool bodyShown() const { return headless::backPixel(hero.x, hero.y) == 0xFFFFFFu; }
    void redraw() {
        gfxClear();
        hero.draw();
    }
    // Hovering with the wing skill, Jump held; the wing a cyan picture.
    void hoverWithWings() {
        imgWing = filledImage(100, 70, 0, 255, 255);
        learn({SKILL_WING});
        hero.state = STATE_AIRBORNE;
        hero.landed = 0;
        hero.vy = 0;
        input.held[KEY_JUMP] = 1;
    }
};

// blinkTimer 0 and 1 show the body and 2 and 3 hide it, repeating: two frames on, two off.
TEST_F(PlayerDrawing, BlinkingBodyShowsTwoFramesInFour) {
    std::vector<int> shown;
    for (int blink = 0; blink < 8; ++blink) {
        hero.blinkTimer = blink;
        redraw();
        shown.push_back(bodyShown() ? 1 : 0);
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 1, 0, 0, 1, 1, 0, 0}));
}

TEST_F(PlayerDrawing, SuperModeShowsTheAuraAndKeepsTheBodyVisible) {
    imgEfect18[1] = filledImage(40, 40, 255, 200, 0);
    redraw();
    EXPECT_EQ(centre(), 0u) << "no aura outside the super mode";
    // With superTimer 100 the aura picture covers the centre, while blinkTimer 1 still lets the
    // body show.
    hero.superTimer = 100;
    hero.blinkTimer = 1;  // what the super mode holds it at
    redraw();
    EXPECT_GT(red(centre()), 0);
    EXPECT_TRUE(bodyShown());
}

TEST_F(PlayerDrawing, EachRaisedShieldAddsItsRings) {
    imgEfect57[0] = filledImage(40, 40, 255, 0, 0);
    imgEfect57[1] = filledImage(40, 40, 0, 255, 0);
    imgEfect57[2] = filledImage(40, 40, 0, 0, 255);
    // The strike shield alone brings only the red ring; the two other shields add green and blue.
    hero.strikeShield = 1;
    redraw();
    EXPECT_GT(red(centre()), 0);
    EXPECT_EQ(green(centre()), 0);
    hero.slashShield = 1;
    hero.magicShield = 1;
    redraw();
    EXPECT_GT(green(centre()), 0);
    EXPECT_GT(blue(centre()), 0);
    hero.state = PLAYER_DYING;
    redraw();
    EXPECT_EQ(centre(), 0u) << "a dying player shows no rings";
}

TEST_F(PlayerDrawing, TeacherHitMarkerCyclesZeroOneTwoOne) {
    imgSenseihit[0] = filledImage(8, 8, 255, 0, 0);
    imgSenseihit[1] = filledImage(8, 8, 0, 255, 0);
    imgSenseihit[2] = filledImage(8, 8, 0, 0, 255);
    hero.character = CHARACTER_SENSEI;
    std::vector<int> frames;
    // The marker steps every five frames: 0, 1, 2, 1, and back to 0 at frame 20.
    for (int fc : {0, 5, 10, 15, 20}) {
        frameCounter = fc;
        redraw();
        uint32_t p = centre();
        frames.push_back(red(p) > 0 ? 0 : green(p) > 0 ? 1 : blue(p) > 0 ? 2 : -1);
    }
    EXPECT_EQ(frames, (std::vector<int>{0, 1, 2, 1, 0}));
    // At 0 HP no marker is drawn at all.
    hero.hp = 0;
    redraw();
    EXPECT_EQ(centre(), 0u);
}

TEST_F(PlayerDrawing, SecondDeathVoiceSpreadsRedDots) {
    imgReddot = filledImage(1, 1, 255, 0, 0);
    hero.state = PLAYER_DYING;
    hero.stateTimer = 50;
    // With stateTimer 50, animCounter 6 is the death voice that spreads dots; 3, further down, is
    // one that draws none.
    hero.animCounter = 6;
    // The body is blank, so any red in the 230 px square can only come from the dots.
    hero.image = imgBlank;
    redraw();
    int dots = 0;
    const std::vector<uint32_t> screen = headless::backPixels();
    for (int y = hero.y - 100; y < hero.y + 130; ++y) {
        for (int x = hero.x - 100; x < hero.x + 130; ++x) dots += red(screen[static_cast<size_t>(y * 640 + x)]) > 0 ? 1 : 0;
    }
    EXPECT_GT(dots, 20);
    hero.animCounter = 3;  // a voice with particle shots: no dots
    redraw();
    EXPECT_EQ(red(centre()), 0);
}

TEST_F(PlayerDrawing, FacingLeftMirrorsTheBodyInItsOwnBox) {
    // The marker sits in the picture's top-left pixel.
    hero.facing = 1;
    redraw();
    EXPECT_TRUE(bodyShown());
    // Facing 1, the column at x + 29 stays dark. Facing 0, the marker moves there, so the picture
    // is mirrored within its own 30 px box.
    EXPECT_EQ(headless::backPixel(hero.x + 29, hero.y), 0u);
    hero.facing = 0;
    redraw();
    EXPECT_EQ(headless::backPixel(hero.x, hero.y), 0u);
    EXPECT_EQ(headless::backPixel(hero.x + 29, hero.y), 0xFFFFFFu);
}

TEST_F(PlayerDrawing, ChargeRingsTakeTheirFramesFromTheFrameCounter) {
    imgCharge[0] = filledImage(40, 40, 255, 0, 0);
    imgCharge[1] = filledImage(40, 40, 0, 255, 0);
    // fc 0 and 5: every ring on frame 0; fc 9: every ring on frame 1; fc 6:
    // only the brightest ring, (fc / 6) mod 2, on frame 1.
    struct Case {
        int fc;
        bool red, green;
    };
    for (const Case c : {Case{0, true, false}, Case{5, true, false}, Case{9, false, true}, Case{6, true, true}}) {
        frameCounter = c.fc;
        // With nothing charged the centre stays black whatever the frame counter; only charged 1
        // draws the rings.
        hero.charged = 0;
        redraw();
        EXPECT_EQ(centre(), 0u) << "nothing charged";
        hero.charged = 1;
        redraw();
        EXPECT_EQ(red(centre()) > 0, c.red) << c.fc;
        EXPECT_EQ(green(centre()) > 0, c.green) << c.fc;
    }
    imgCharge[0] = imgCharge[1] = -1;
}

TEST_F(PlayerDrawing, SpeedAfterimageTintsTheBodyGreenInTheMovingStates) {
    hero.image = filledImage(30, 30, 255, 255, 255);
    learn({SKILL_ACCELERATE});
    struct Case {
        int state;
        bool action;
        bool tinted;
    };
    // The tinted rows are airborne, grounded and states 4, 5, 8 and 9 with Action held. The attack
    // state, the weapon state and grounded without Action draw the plain white body.
    const Case cases[] = {
        {STATE_AIRBORNE, true, true}, {STATE_GROUNDED, true, true}, {4, true, true}, {5, true, true},
        {8, true, true},              {9, true, true},              {2, true, false}, {PLAYER_WEAPON, true, false},
        {STATE_GROUNDED, false, false},
    };
    for (const Case& c : cases) {
        hero.state = c.state;
        input.held[KEY_ACTION] = c.action ? 1 : 0;
        redraw();
        const uint32_t p = centre();
        // Green stays at 255 in every case; the green tint shows as red and blue below 255.
        EXPECT_EQ(green(p), 255) << c.state;
        EXPECT_EQ(red(p) < 255 && blue(p) < 255, c.tinted) << "state " << c.state << " action " << c.action;
    }
    input.held[KEY_ACTION] = 0;
}

TEST_F(PlayerDrawing, SpeedAfterimageFacesLeftWithTheBody) {
    // The marker pixel is the picture's top-left one: facing left both the
    // body and its afterimages show it at the right, none near the left corner.
    learn({SKILL_ACCELERATE});
    hero.state = STATE_GROUNDED;
    input.held[KEY_ACTION] = 1;
    for (int facing : {1, 0}) {
        hero.facing = facing;
        redraw();
        int lit = 0;
        // In the 14 x 14 square around the picture's top-left corner, something is lit only when
        // facing right.
        for (int y = hero.y - 10; y <= hero.y + 3; ++y) {
            for (int x = hero.x - 10; x <= hero.x + 3; ++x) lit += headless::backPixel(x, y) != 0 ? 1 : 0;
        }
        EXPECT_EQ(lit > 0, facing == 1) << facing;
    }
    input.held[KEY_ACTION] = 0;
}

TEST_F(PlayerDrawing, WingsSpreadBehindTheBody) {
    hoverWithWings();
    const int cx = hero.x + 15, cy = hero.y + 15;
    for (int facing : {1, 0}) {
        hero.facing = facing;
        redraw();
        // Tilted 22.5 degrees: 60 px out along the wing lies 55 px aside and 23 up.
        const int behind = facing == 1 ? cx - 55 : cx + 55;
        const int ahead = facing == 1 ? cx + 55 : cx - 55;
        EXPECT_GT(green(headless::backPixel(behind, cy - 23)), 0) << facing;
        EXPECT_EQ(headless::backPixel(ahead, cy - 23), 0u) << facing;
    }
    imgWing = -1;
}

TEST_F(PlayerDrawing, WingsOnlyWhileHovering) {
    hoverWithWings();
    redraw();
    EXPECT_TRUE(greenNearCentre());
    // Holding Action while hovering hides the wings.
    input.held[KEY_ACTION] = 1;
    redraw();
    EXPECT_FALSE(greenNearCentre());
    input.held[KEY_ACTION] = 0;
    hero.vy = 1;  // rising: no hover
    redraw();
    EXPECT_FALSE(greenNearCentre());
    imgWing = -1;
}

}  // namespace
