// Drawing of shot kinds 56-115 on the headless screen: where the heal flash
// and the damage number appear, the random numbers the drawings take from
// the game's generator, and the fades that decide what is visible.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "shots/tests/kinds_056_115_fixture.h"

using namespace kinds56test;

namespace {

// An opaque white square of side n.
int whiteSquare(int n) {
    int image = gfxMakeImage(n, n);
    gfxSetDrawTarget(image);
    gfxDrawBox(0, 0, n, n, gfxGetColor(255, 255, 255), 1);
    gfxSetDrawTarget(GFX_SCREEN_BACK);
    return image;
}

struct Lit {
    int count = 0;
    double cx = 0, cy = 0;  // centroid of the lit pixels
    int brightest = 0;      // of the red channel
    int greenCount = 0;     // pixels with green but no red
};

Lit litPixels() {
    Lit lit;
    std::vector<uint32_t> pixels = headless::backPixels();
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) {
            uint32_t p = pixels[static_cast<size_t>(y * 640 + x)];
            if (p == 0) continue;
            if (red(p) == 0 && green(p) > 0) {
                ++lit.greenCount;
                continue;
            }
            ++lit.count;
            lit.cx += x;
            lit.cy += y;
            lit.brightest = std::max(lit.brightest, red(p));
        }
    }
    if (lit.count > 0) {
        lit.cx /= lit.count;
        lit.cy /= lit.count;
    }
    return lit;
}

// The next number the generator gives after `draw`, and after `replay` of the
// calls the drawing should make, both from the same seed.
std::pair<int, int> nextAfter(const std::function<void()>& draw, const std::function<void()>& replay) {
    sysSeedRand(12345);
    draw();
    const int drawn = sysRand(1 << 30);
    sysSeedRand(12345);
    replay();
    const int replayed = sysRand(1 << 30);
    return {drawn, replayed};
}

class ShotDrawing : public ShotKinds {
protected:
    void SetUp() override {
        ShotKinds::SetUp();
        square = whiteSquare(8);
    }
    int square = -1;
};

}  // namespace

// The heal flash's (x, y) is the player's centre, where deer::act puts it
// every frame: the flash is drawn around that point, not from a box corner,
// and shows no digits.
TEST_F(ShotDrawing, HealFlashIsDrawnAroundThePlayersCentre) {
    for (int& frame : imgEfect84) frame = square;
    for (int& digit : imgGnum) digit = markerImage(4, 4, 0, 0, 0, 255, 0);
    cameraX = 100;
    cameraY = 50;
    Shot flash = spawned(SHOT_KIND_HEAL_FLASH, 0, 0, 1, 0, 30);
    for (int i = 0; i < 20; ++i) {
        flash.update();
        flash.setPosition(400, 300);  // the player's centre this frame
    }
    gfxClear();
    flash.draw();
    Lit lit = litPixels();
    ASSERT_GT(lit.count, 0);
    EXPECT_NEAR(lit.cx, 300, 1.0);
    EXPECT_NEAR(lit.cy, 250, 1.0);
    EXPECT_EQ(lit.greenCount, 0);
    // Scale 1 + 10 / 24 of an 8-pixel square, alpha 5 x 20.
    EXPECT_NEAR(lit.count, 11 * 11, 30);
    EXPECT_NEAR(lit.brightest, 100, 3);
}

TEST_F(ShotDrawing, DamageNumberDrawsItsDigits26PixelsApart) {
    for (int d = 0; d < 10; ++d) imgGnum[d] = markerImage(2, 2, 0, 0, 255, 255, 255);
    Shot number = spawned(95, 200, 100, 0, 0, 1234);
    for (int i = 0; i < 20; ++i) number.update();
    gfxClear();
    number.draw();
    std::vector<int> columns;
    for (int x = 0; x < 640; ++x) {
        if (headless::backPixel(x, 100) != 0) columns.push_back(x);
    }
    EXPECT_EQ(columns, (std::vector<int>{200, 226, 252, 278}));
    EXPECT_NEAR(red(headless::backPixel(200, 100)), 210, 2);

    Shot fresh = spawned(95, 200, 100, 0, 0, 7);
    for (int i = 0; i < 5; ++i) fresh.update();
    gfxClear();
    fresh.draw();
    EXPECT_NEAR(red(headless::backPixel(200, 100)), 70, 2);  // fading in, 14 a frame
}

TEST_F(ShotDrawing, DrawingsTakeTheirRandomNumbersInOrder) {
    imgEfect83 = square;
    for (int& f : imgEfect85) f = square;
    imgEfect13[0] = square;
    for (int& f : imgEfect19) f = square;
    for (int& f : imgEfect45) f = square;

    auto drawAt = [](Shot& s, int updates) {
        for (int i = 0; i < updates; ++i) s.update();
        gfxClear();
        s.draw();
    };
    auto none = [] {};

    // The beam: nothing while it opens, two numbers per layer afterwards.
    Shot beam = spawned(106, 0, 0, 1);
    auto [opening, unchanged] = nextAfter([&] { drawAt(beam, 19); }, none);
    EXPECT_EQ(opening, unchanged);
    auto [beamDrawn, beamReplayed] = nextAfter([&] { drawAt(beam, 1); }, [] {
        for (int i = 25; i >= 0; --i) {
            sysRand(2 * i);
            sysRand(2 * i);
        }
    });
    EXPECT_EQ(beamDrawn, beamReplayed);

    // The spear pillar: none while it grows, one per quadrilateral after.
    Shot pillar = spawned(109, 100, 0, 1);
    auto [growing, still] = nextAfter([&] { drawAt(pillar, 1); }, none);
    EXPECT_EQ(growing, still);
    auto [pillarDrawn, pillarReplayed] = nextAfter([&] { drawAt(pillar, 4); }, [] {
        for (int i = 0; i < 10; ++i) sysRand(2);
    });
    EXPECT_EQ(pillarDrawn, pillarReplayed);

    // The earth burst: angle, two distances, alpha, scale for each of 30.
    Shot burst = spawned(111, 100, 100, 0);
    auto [burstDrawn, burstReplayed] = nextAfter([&] { drawAt(burst, 1); }, [] {
        for (int p = 0; p < 30; ++p) {
            sysRand(100);
            sysRand(90);
            sysRand(90);
            sysRand(30);
            sysRand(10);
        }
    });
    EXPECT_EQ(burstDrawn, burstReplayed);

    // The light arrow: no numbers for the star, twenty for each swirl.
    Shot arrow = spawned(115, 100, 100, 1);
    auto [star, unmoved] = nextAfter([&] { drawAt(arrow, 10); }, none);
    EXPECT_EQ(star, unmoved);
    auto swirl = [] {
        for (int k = 0; k < 20; ++k) sysRand(10);
    };
    auto [swirlDrawn, swirlReplayed] = nextAfter([&] { drawAt(arrow, 25); }, swirl);  // counter 35
    EXPECT_EQ(swirlDrawn, swirlReplayed);
    auto [strikeDrawn, strikeReplayed] = nextAfter([&] { drawAt(arrow, 10); }, swirl);  // counter 45
    EXPECT_EQ(strikeDrawn, strikeReplayed);
}

// A stunned owner's shots are drawn before their first update.
TEST_F(ShotDrawing, LightArrowDrawnBeforeItsFirstUpdate) {
    Shot arrow = spawned(115, 300, 200, 1);
    arrow.image = square;
    arrow.width = 20;
    arrow.height = 20;
    gfxClear();
    arrow.draw();
    Lit lit = litPixels();
    ASSERT_GT(lit.count, 0);
    EXPECT_NEAR(lit.cx, 310, 1.0);
    EXPECT_NEAR(lit.cy, 210, 1.0);
    EXPECT_NEAR(lit.brightest, 180, 3);  // scale 1.5, alpha 180
}

TEST_F(ShotDrawing, FadesDecideWhatIsVisible) {
    imgEfect23 = square;
    for (int& f : imgEfect77) f = square;
    imgEfect74 = square;

    struct Case {
        int kind;
        double angle;
        int counter;  // drawn after this many updates
        int alpha;    // of the brightest pixel; 0 nothing visible, -1 visible
    };
    const Case cases[] = {
        {113, 1, 14, 255}, {113, 1, 15, 255}, {113, 1, 24, 39},  // the sparkle grows and fades
        {92, 1, 21, -1},   {92, 1, 22, 0},    {92, 1, 34, 0},    // the charge flash has faded by 22
        {92, 0, 21, -1},   {92, 0, 22, 0},    {92, 2, 21, -1},   {92, 2, 22, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " angle " << c.angle << " counter " << c.counter);
        Shot s = spawned(c.kind, 320, 240, c.angle);
        for (int i = 0; i < c.counter; ++i) s.update();
        ASSERT_EQ(s.counter, c.counter);
        gfxClear();
        s.draw();
        const Lit lit = litPixels();
        if (c.alpha < 0) {
            EXPECT_GT(lit.brightest, 0);
        } else {
            EXPECT_NEAR(lit.brightest, c.alpha, 3);
        }
    }

    // The field strike's warning box blinks two frames in five.
    Shot strike = spawned(89, 1300, 1200, 1);
    std::vector<int> shown;
    for (int i = 0; i < 10; ++i) {
        strike.update();
        gfxClear();
        strike.draw();
        const Lit lit = litPixels();
        shown.push_back(lit.count + lit.greenCount > 0 ? 1 : 0);
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 0, 0, 0, 1, 1, 0, 0, 0, 1}));
}

TEST_F(ShotDrawing, ShadowWaveRestoresFullBrightness) {
    imgBan[0] = square;
    Shot wave = spawned(107, 100, 100, 1);
    for (int i = 0; i < 10; ++i) wave.update();
    gfxClear();
    wave.draw();
    Lit shadows = litPixels();
    EXPECT_GT(shadows.count, 0);
    EXPECT_LE(shadows.brightest, 50);  // dark silhouettes
    gfxClear();
    drawCameraAlpha(10, 10, 1, square, 255);
    EXPECT_EQ(headless::backPixel(12, 12), 0xFFFFFFu);
}
