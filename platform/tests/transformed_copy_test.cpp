// Scaled, turned and flipped pictures that reach past their target are drawn
// only where they reach it, and every pixel drawn is the one the software
// renderer's own path (a whole transformed copy, then clipped) draws: each
// case is drawn both ways and the screens compared. A picture far larger
// than any whole copy could be still draws what of it reaches the screen.
#include "platform/headless.h"
#include "platform/platform.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

class TransformedCopy : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("morvela-transformed-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        old_ = fs::current_path();
        fs::create_directories(dir_);
        fs::current_path(dir_);
        // Every pixel different, the alpha soft in places and nil in a
        // corner, so that a pixel taken from the wrong place, a blend or a
        // missed transparent pixel shows.
        ASSERT_TRUE(testfiles::writePng("Image/soft.png", 37, 23, [](int x, int y) {
            const uint32_t alpha = x < 4 && y < 3 ? 0 : (x * 7 + 60) & 0xFF;
            return alpha << 24 | uint32_t(x * 6 + 10) << 16 | uint32_t(y * 11) << 8 | uint32_t((x ^ y) * 5);
        }));
        ASSERT_TRUE(testfiles::writePng("Image/opaque.png", 29, 31, [](int x, int y) {
            return 0xFF000000u | uint32_t(x * 8) << 16 | uint32_t(y * 8) << 8 | uint32_t(x + y);
        }));
        ASSERT_TRUE(testfiles::writePng("Image/backdrop.png", 640, 480, [](int x, int y) {
            return 0xFF000000u | uint32_t(x & 0xFF) << 16 | uint32_t(y & 0xFF) << 8 | uint32_t((x + y) & 0xFF);
        }));
        ASSERT_TRUE(testfiles::writePng("Image/halves.png", 1, 2,
                                        [](int, int y) { return y == 0 ? 0xFFFF0000u : 0xFF0000FFu; }));
        ASSERT_TRUE(testfiles::writePng("Image/white.png", 1, 1, [](int, int) { return 0xFFFFFFFFu; }));
    }
    void TearDown() override {
        sysEnd();
        headless::release();
        fs::current_path(old_);
        fs::remove_all(dir_);
    }

    struct Pictures {
        int soft, opaque, backdrop, captured;
    };

    using Draw = std::function<void(const Pictures&)>;

    // The back screen after each of `draws`, over the backdrop, drawn through
    // the software renderer's own path or through the part that reaches the
    // target; the bare backdrop first.
    std::vector<std::vector<uint32_t>> screensAfter(bool whole, const std::vector<Draw>& draws) {
        headless::Config config;
        config.wholeTransformedCopies = whole;
        headless::use(config);
        EXPECT_EQ(sysInit(), 0);
        Pictures p{gfxLoadImage("Image\\soft.png"), gfxLoadImage("Image\\opaque.png"),
                   gfxLoadImage("Image\\backdrop.png"), gfxMakeImage(90, 70)};
        // A render target as a picture: the screen captured, as a talk or the
        // map's zoom does.
        gfxDrawImage(0, 0, p.backdrop, 0);
        gfxDrawImage(20, 30, p.soft, 1);
        gfxCaptureScreen(10, 20, 100, 90, p.captured, 0);
        std::vector<std::vector<uint32_t>> screens;
        for (size_t i = 0; i <= draws.size(); ++i) {
            gfxClear();
            gfxDrawImage(0, 0, p.backdrop, 0);
            if (i > 0) draws[i - 1](p);
            gfxSetBlendMode(0, 255);
            gfxSetBright(255, 255, 255);
            gfxSetDrawTarget(GFX_SCREEN_BACK);
            screens.push_back(headless::backPixels());
        }
        sysEnd();
        return screens;
    }

    fs::path dir_, old_;
};

TEST_F(TransformedCopy, EveryPixelIsTheOneTheRenderersOwnPathDraws) {
    struct Case {
        const char* name;
        Draw draw;
    };
    const double degree = M_PI / 180;
    const Case cases[] = {
        {"enlarged six times over the whole screen, as the iris",
         [](auto& p) { gfxDrawImageRotated(320, 240, 30.0, 0, p.soft, 1, 0); }},
        {"enlarged past the left and top edges at a fraction of a pixel",
         [](auto& p) { gfxDrawImageRotated(3, 5, 2.5, 0, p.soft, 1, 0); }},
        {"enlarged past the right and bottom edges",
         [](auto& p) { gfxDrawImageRotated(630, 470, 3.7, 0, p.soft, 1, 0); }},
        {"shrunk across the left edge", [](auto& p) { gfxDrawImageRotated(2, 100, 0.6, 0, p.soft, 1, 0); }},
        {"mirrored, its own size, across the right edge",
         [](auto& p) { gfxDrawImageMirrored(620, 200, p.soft, 1); }},
        {"stretched back to front and upside down across the bottom",
         [](auto& p) { gfxDrawImageStretched(500, 520, 100, 400, p.soft, 1); }},
        {"a quarter turn, mirrored, across the top",
         [degree](auto& p) { gfxDrawImageRotated(300, 10, 4.0, 90 * degree, p.soft, 1, 1); }},
        {"half a turn across the left edge",
         [degree](auto& p) { gfxDrawImageRotated(10, 240, 5.5, 180 * degree, p.soft, 1, 0); }},
        {"three quarter turns across a corner",
         [degree](auto& p) { gfxDrawImageRotated(635, 5, 6.0, 270 * degree, p.soft, 1, 0); }},
        {"turned 30 degrees, enlarged over the screen",
         [degree](auto& p) { gfxDrawImageRotated(320, 240, 25.0, 30 * degree, p.soft, 1, 0); }},
        {"turned back 45 degrees and mirrored across the right edge",
         [degree](auto& p) { gfxDrawImageRotated(630, 300, 7.0, -45 * degree, p.soft, 1, 1); }},
        {"turned 123.4 degrees upside down (a negative scale) across the bottom",
         [degree](auto& p) { gfxDrawImageRotated(200, 470, -3.3, 123.4 * degree, p.soft, 1, 0); }},
        {"turned about a point of its own across the top",
         [degree](auto& p) { gfxDrawImageRotatedAt(320, 2, 30, 4, 5.0, 17 * degree, p.soft, 1, 0); }},
        {"unblended, enlarged across the left edge",
         [](auto& p) { gfxDrawImageRotated(0, 300, 4.5, 0, p.soft, 0, 0); }},
        {"unblended, turned 20 degrees across the top: its corners keep the backdrop",
         [degree](auto& p) { gfxDrawImageRotated(320, 20, 6.0, 20 * degree, p.soft, 0, 0); }},
        {"unblended, mirrored and opaque across the right edge",
         [](auto& p) { gfxDrawImageRotated(630, 100, 3.0, 0, p.opaque, 0, 1); }},
        {"half transparent and darkened, enlarged over the screen",
         [](auto& p) {
             gfxSetBlendMode(1, 140);
             gfxSetBright(200, 120, 255);
             gfxDrawImageRotated(320, 240, 24.0, 0, p.soft, 1, 0);
         }},
        {"half transparent, turned 60 degrees across the bottom",
         [degree](auto& p) {
             gfxSetBlendMode(1, 90);
             gfxDrawImageRotated(320, 470, 8.0, 60 * degree, p.opaque, 1, 0);
         }},
        {"a captured screen enlarged across the left edge",
         [](auto& p) { gfxDrawImageRotated(30, 240, 4.0, 0, p.captured, 1, 0); }},
        {"a captured screen turned 200 degrees and darkened across the top",
         [degree](auto& p) {
             gfxSetBright(128, 255, 64);
             gfxDrawImageRotated(320, 30, 3.0, 200 * degree, p.captured, 1, 1);
         }},
        {"into a picture's own part, enlarged and turned past its edges",
         [degree](auto& p) {
             const int target = gfxMakeImage(200, 160);
             const int part = gfxDeriveImage(30, 20, 120, 100, target);
             gfxSetDrawTarget(part);
             gfxDrawImageRotated(10, 90, 5.0, 35 * degree, p.soft, 1, 0);
             gfxDrawImageRotated(110, 10, 3.0, 0, p.opaque, 1, 1);
             gfxSetDrawTarget(GFX_SCREEN_BACK);
             gfxDrawImage(100, 100, target, 1);
         }},
    };
    std::vector<Draw> draws;
    for (const Case& c : cases) draws.push_back(c.draw);
    const auto whole = screensAfter(true, draws);
    const auto part = screensAfter(false, draws);
    ASSERT_EQ(whole.size(), draws.size() + 1);
    ASSERT_EQ(part.size(), whole.size());
    EXPECT_EQ(part[0], whole[0]);  // the bare backdrop
    for (size_t i = 1; i < whole.size(); ++i) {
        SCOPED_TRACE(cases[i - 1].name);
        ASSERT_EQ(whole[i].size(), size_t(640 * 480));
        ASSERT_EQ(part[i].size(), whole[i].size());
        int differ = 0;
        size_t first = 0;
        for (size_t at = 0; at < whole[i].size(); ++at)
            if (whole[i][at] != part[i][at] && differ++ == 0) first = at;
        EXPECT_EQ(differ, 0) << "first at " << first % 640 << ", " << first / 640 << ": " << std::hex
                             << whole[i][first] << " drawn as " << part[i][first];
        // The picture drew something.
        EXPECT_NE(part[i], part[0]);
    }
}

// The renderer's own path would copy these whole: gigabytes, or, past 65535
// pixels, nothing at all (it refuses to scale that far and drew nothing).
TEST_F(TransformedCopy, APictureFarLargerThanTheScreenDrawsWhatReachesIt) {
    headless::use();
    ASSERT_EQ(sysInit(), 0);
    const int halves = gfxLoadImage("Image\\halves.png");  // red above blue
    const int white = gfxLoadImage("Image\\white.png");
    struct Case {
        const char* name;
        std::function<void()> draw;
        uint32_t top, bottom;  // above row 240, and from it on
    };
    const Case cases[] = {
        {"stretched 70,000 pixels wide", [&] { gfxDrawImageStretched(-34680, 190, 35320, 290, halves, 1); },
         0xFF0000, 0x0000FF},
        {"stretched 70,000 pixels wide, back to front",
         [&] { gfxDrawImageStretched(35320, 190, -34680, 290, halves, 1); }, 0xFF0000, 0x0000FF},
        {"stretched 70,000 pixels wide, upside down",
         [&] { gfxDrawImageStretched(-34680, 290, 35320, 190, halves, 1); }, 0x0000FF, 0xFF0000},
        {"a pixel 60,000 wide turned 45 degrees covers the screen",
         [&] { gfxDrawImageRotated(320, 240, 60000.0, M_PI / 4, white, 1, 0); }, 0xFFFFFF, 0xFFFFFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gfxClear();
        c.draw();
        for (int x : {0, 1, 320, 638, 639}) {
            SCOPED_TRACE(x);
            EXPECT_EQ(headless::backPixel(x, 239), c.top);
            EXPECT_EQ(headless::backPixel(x, 240), c.bottom);
        }
        if (c.top != c.bottom) {
            // Its own rows only: 190 to 289.
            EXPECT_EQ(headless::backPixel(320, 189), 0u);
            EXPECT_EQ(headless::backPixel(320, 190), c.top);
            EXPECT_EQ(headless::backPixel(320, 289), c.bottom);
            EXPECT_EQ(headless::backPixel(320, 290), 0u);
        }
    }
}

}  // namespace
