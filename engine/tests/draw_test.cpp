// The drawing helpers, checked by the pixels they leave on the back screen.
#include "engine/draw.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/platform.h"

namespace {

// Colours as 0xRRGGBB, the form rgb() leaves a pixel in.
constexpr uint32_t kBlack = 0x000000, kRed = 0xFF0000, kBlue = 0x0000FF, kWhite = 0xFFFFFF;

// Drops the top byte so that a read-back pixel compares equal to the constants above.
uint32_t rgb(uint32_t c) { return c & 0xFFFFFF; }

class DrawTest : public ::testing::Test {
protected:
    // Each test starts on a cleared back screen with the camera at the origin, so camera draws
    // land at their world coordinates unless a test moves it.
    void SetUp() override {
        headless::use();
        ASSERT_EQ(sysInit(), 0);
        gfxSetDrawTarget(GFX_SCREEN_BACK);
        gfxClear();
        cameraX = 0;
        cameraY = 0;
    }
    void TearDown() override { sysEnd(); }

    // An opaque picture of w x h in one colour, or left half / right half in two.
    static int solid(int w, int h, uint32_t left, uint32_t right) {
        // Width 10 gives red columns 0-4 and the second colour in 5-9.
        const int image = gfxMakeImage(w, h);
        gfxSetDrawTarget(image);
        auto colour = [](uint32_t c) { return gfxGetColor(int(c >> 16 & 255), int(c >> 8 & 255), int(c & 255)); };
        gfxDrawBox(0, 0, w / 2, h, colour(left), 1);
        gfxDrawBox(w / 2, 0, w, h, colour(right), 1);
        // The draw target goes back to the back screen, or the test's own draws would land in this
        // image.
        gfxSetDrawTarget(GFX_SCREEN_BACK);
        return image;
    }
    static int solid(int w, int h, uint32_t c) { return solid(w, h, c, c); }

    static uint32_t at(int x, int y) { return rgb(headless::backPixel(x, y)); }
};

// Ten 4 x 4 digit pictures, digit d in the colour d * 20 + 10 of red.
struct Digits {
    int images[10];
    // Digit 3, for example, is a box of red 70; colour(3) gives 0x460000 to compare with.
    Digits() {
        for (int d = 0; d < 10; ++d) {
            const int image = gfxMakeImage(4, 4);
            gfxSetDrawTarget(image);
            gfxDrawBox(0, 0, 4, 4, gfxGetColor(d * 20 + 10, 0, 0), 1);
            images[d] = image;
        }
        gfxSetDrawTarget(GFX_SCREEN_BACK);
    }
    static uint32_t colour(int d) { return uint32_t(d * 20 + 10) << 16; }
};

}  // namespace

TEST_F(DrawTest, NumberDrawsEachDigitOneStepApart) {
    const Digits digits;
    struct Case {
        int64_t number;
        std::string shown;
    };
    // Each digit k is checked at x 10 + 5k, one row inside the 4 x 4 picture; -5 is expected to
    // show as a single 0, and the last two cases need more than 32 bits.
    for (const Case& c : {Case{0, "0"}, Case{7, "7"}, Case{1234, "1234"}, Case{1000, "1000"}, Case{-5, "0"},
                          Case{9999999999LL, "9999999999"}, Case{123456789012345LL, "123456789012345"}}) {
        gfxClear();
        drawNumber(10, 20, 5, digits.images, c.number, 255);
        for (size_t k = 0; k < c.shown.size(); ++k)
            EXPECT_EQ(at(10 + int(k) * 5, 21), Digits::colour(c.shown[k] - '0')) << c.number << " digit " << k;
        // The column one step past the last digit must be empty, so no leading or extra digit was
        // drawn.
        EXPECT_EQ(at(10 + int(c.shown.size()) * 5, 21), kBlack) << c.number << " has an extra digit";
    }
}

TEST_F(DrawTest, NumberOf1234AtStep20) {
    const Digits digits;
    drawNumber(100, 50, 20, digits.images, 1234, 255);
    EXPECT_EQ(at(100, 50), Digits::colour(1));
    EXPECT_EQ(at(120, 50), Digits::colour(2));
    EXPECT_EQ(at(140, 50), Digits::colour(3));
    EXPECT_EQ(at(160, 50), Digits::colour(4));
    EXPECT_EQ(at(180, 50), kBlack);
}

TEST_F(DrawTest, CameraNumberIsCameraRelative) {
    const Digits digits;
    cameraX = 300;
    cameraY = 200;
    // The camera is subtracted: (310 - 300, 220 - 200) puts the 4 at (10, 20) and the 2 one step
    // of 10 later.
    drawCameraNumber(310, 220, 10, digits.images, 42, 255);
    EXPECT_EQ(at(10, 20), Digits::colour(4));
    EXPECT_EQ(at(20, 20), Digits::colour(2));
}

// A horizontal gauge, 100 x 8 at (10, 10), fills from the left in
// proportion to value / max; a vertical one, 9 x 50 at (10, 10), is empty
// from the top by value / max, so it fills from the bottom.
TEST_F(DrawTest, GaugesFillInProportion) {
    const unsigned red = gfxGetColor(255, 0, 0);
    struct Case {
        bool vertical;
        int value, max;
        int filled;  // pixels along the gauge, from the side it fills from
    };
    // Horizontal 1 of 30 over 100 pixels fills 3; a max of 0 or below fills nothing. Vertical 0 of
    // 50 leaves the gauge full, and 60 of 50 empties it without going past.
    const Case cases[] = {
        {false, 0, 30, 0}, {false, -3, 30, 0}, {false, 30, 30, 100}, {false, 15, 30, 50},
        {false, 1, 30, 3}, {false, 5, 0, 0},   {false, 5, -4, 0},
        {true, 0, 50, 50}, {true, 50, 50, 0},  {true, 60, 50, 0},    {true, 25, 50, 25},
        {true, 10, 0, 0},  {true, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.vertical ? "vertical " : "horizontal ") << c.value << "/" << c.max);
        gfxClear();
        if (c.vertical) {
            drawGaugeV(10, 10, 9, 50, c.value, c.max, red);
        } else {
            drawGaugeH(10, 10, 100, 8, c.value, c.max, red);
        }
        // The pixel k along the gauge, on its far edge across (x 18 or y 17).
        auto along = [&](int k) { return c.vertical ? at(18, 59 - k) : at(10 + k, 17); };
        // Only a gauge with some fill has a last filled pixel to check.
        if (c.filled > 0) {
            EXPECT_EQ(along(c.filled - 1), kRed);
        }
        // The pixel just past the fill must be empty, so the fill length is exact, not merely
        // non-zero.
        EXPECT_EQ(along(c.filled), kBlack);
        EXPECT_EQ(along(-1), kBlack) << "nothing before the gauge";
        EXPECT_EQ(c.vertical ? at(19, 59) : at(10, 18), kBlack) << "no wider than the gauge";
    }
}

TEST_F(DrawTest, AlphaDrawsAreTranslucentAndLeaveBlendingOff) {
    const int red = solid(8, 8, kRed);
    const Digits digits;
    const unsigned blue = gfxGetColor(0, 0, 255);
    const std::vector<std::pair<std::string, std::function<void()>>> draws = {
        {"drawImageAlpha", [&] { drawImageAlpha(0, 0, 1, red, 100); }},
        {"drawImageAlpha mirrored", [&] { drawImageAlpha(0, 0, 0, red, 100); }},
        {"drawCameraAlpha", [&] { drawCameraAlpha(0, 0, 1, red, 100); }},
        {"drawCameraRota", [&] { drawCameraRota(4, 4, 1.0, 0.0, red, 100); }},
        {"drawCameraRotaTurn", [&] { drawCameraRotaTurn(4, 4, 1.0, 0.0, red, 100, 1); }},
        {"drawCameraRota2", [&] { drawCameraRota2(4, 4, 4, 4, 1.0, 0.0, red, 100, 0); }},
        {"drawCameraModiAlpha", [&] { drawCameraModiAlpha(0, 0, 8, 0, 8, 8, 0, 8, red, 1, 100); }},
        {"drawCameraExtend", [&] { drawCameraExtend(0, 0, 8, 8, red, 1, 100); }},
        {"drawCameraNumber", [&] { drawCameraNumber(2, 2, 4, digits.images, 5, 100); }},
        {"drawRectImageAlpha", [&] { drawRectImageAlpha(0, 0, 0, 0, 8, 8, red, 1, 0, 100); }},
        {"drawRotaAlpha", [&] { drawRotaAlpha(4, 4, 1.0, 0.0, red, 100); }},
        {"drawRotaAlphaTurn", [&] { drawRotaAlphaTurn(4, 4, 1.0, 0.0, red, 100, 1); }},
        {"drawExtendAlpha", [&] { drawExtendAlpha(0, 0, 8, 8, red, 0, 100); }},
        {"drawNumber", [&] { drawNumber(2, 2, 4, digits.images, 5, 100); }},
        {"drawWindowBox", [&] { drawWindowBox(0, 0, 20, 20, blue, 100); }},
        {"drawWindowRect", [&] { drawWindowRect(2, 2, 20, 20, blue, 100); }},
    };
    for (const auto& [name, draw] : draws) {
        gfxClear();
        // Each draw uses alpha 100 of 255 and covers (4, 4).
        draw();
        const uint32_t drawn = at(4, 4);
        EXPECT_NE(drawn, kBlack) << name << " drew nothing";
        // Translucent over black: coloured, yet no channel reaches 200.
        EXPECT_LT(std::max({drawn >> 16 & 255, drawn >> 8 & 255, drawn & 255}), 200u) << name << " drew opaque";
        gfxClear();
        // An opaque draw right after must come out pure red; a blend mode left on would dim it.
        gfxDrawImage(0, 0, red, 1);
        EXPECT_EQ(at(4, 4), kRed) << name << " left blending on";
    }
}

TEST_F(DrawTest, CameraRelativeDrawing) {
    const int red = solid(4, 4, kRed);
    cameraX = 1000;
    cameraY = 500;
    drawCamera(1010, 520, red, 1);
    EXPECT_EQ(at(10, 20), kRed);
    EXPECT_EQ(at(9, 20), kBlack);
    EXPECT_EQ(at(13, 23), kRed);

    gfxClear();
    // Parallax divides the offset from the camera by 4: (1100 - 1000) / 4 = 25 and (580 - 500) / 4
    // = 20.
    drawCameraParallax(1100, 580, red, 1, 4);  // (100 / 4, 80 / 4)
    EXPECT_EQ(at(25, 20), kRed);
    EXPECT_EQ(at(24, 20), kBlack);

    gfxClear();
    drawCameraParallax(990, 500, red, 1, 4);  // -10 / 4 truncates to -2
    // At x -2 the 4-wide picture covers columns -2 to 1 only.
    EXPECT_EQ(at(1, 0), kRed);
    EXPECT_EQ(at(2, 0), kBlack);

    gfxClear();
    // Centre (100, 100) on screen, radius 5, so (100, 110) lies outside.
    drawCameraCircle(1100, 600, 5, gfxGetColor(255, 0, 0), 1);
    EXPECT_EQ(at(100, 100), kRed);
    EXPECT_EQ(at(100, 110), kBlack);
}

TEST_F(DrawTest, MirroredDrawsAlignTheRightEdge) {
    // 10 x 4: left half red, right half blue; mirrored it shows blue first.
    const int image = solid(10, 4, kRed, kBlue);
    cameraX = 200;
    cameraY = 100;
    // With the right edge at 50 the 10-wide picture covers 40-49: blue 40-44, then red 45-49.
    drawCameraMirrored(220, 110, image, 30);  // right edge at screen x 20 + 30
    EXPECT_EQ(at(39, 10), kBlack);
    EXPECT_EQ(at(40, 10), kBlue);
    EXPECT_EQ(at(44, 10), kBlue);
    EXPECT_EQ(at(45, 10), kRed);
    EXPECT_EQ(at(49, 10), kRed);
    EXPECT_EQ(at(50, 10), kBlack);

    gfxClear();
    // Aligned to x 90, the picture spans 80-89, mirrored.
    drawTurnRightAligned(0, 0, image, 90);  // a face of width 90
    EXPECT_EQ(at(80, 0), kBlue);
    EXPECT_EQ(at(89, 0), kRed);
    EXPECT_EQ(at(90, 0), kBlack);
}

TEST_F(DrawTest, WindowBoxHasTwoWhiteOutlinesAroundTheFill) {
    const unsigned blue = gfxGetColor(0, 0, 255);
    // Given by corners: outlines at 10 and 11, the fill inside them.
    drawWindowBox(10, 10, 50, 40, blue, 255);
    EXPECT_EQ(at(10, 10), kWhite);
    EXPECT_EQ(at(11, 11), kWhite);
    EXPECT_EQ(at(12, 12), kBlue);
    EXPECT_EQ(at(47, 37), kBlue);
    EXPECT_EQ(at(9, 9), kBlack);

    gfxClear();
    // Given by size: the outlines sit outside the fill, at 8 and 9.
    drawWindowRect(10, 10, 40, 30, blue, 255);  // fill (10, 10)-(48, 38)
    EXPECT_EQ(at(8, 8), kWhite);
    EXPECT_EQ(at(9, 9), kWhite);
    EXPECT_EQ(at(10, 10), kBlue);
    EXPECT_EQ(at(47, 37), kBlue);
    EXPECT_EQ(at(7, 7), kBlack);
}

TEST_F(DrawTest, FadeOutDarkensOverThirtyFlipsAndRestoresBrightness) {
    // A full-screen white picture is flipped so the fade starts from a known front screen.
    const int white = solid(640, 480, kWhite);
    gfxDrawImage(0, 0, white, 0);
    gfxFlip();
    std::vector<uint32_t> shown;
    // The hook samples the middle of the front screen at every flip of the fade.
    headless::setFlipHook([&](int) { shown.push_back(rgb(headless::frontPixel(320, 240))); });
    const int before = gfxMakeImage(1, 1);
    const int flips = headless::flipCount();
    fadeOutScreen();
    const int after = gfxMakeImage(1, 1);
    headless::setFlipHook(nullptr);

    EXPECT_EQ(headless::flipCount() - flips, 30);
    ASSERT_EQ(shown.size(), 30u);
    // The first flip is already dimmed to 232 in blue; each later flip must be strictly darker,
    // ending on black.
    EXPECT_EQ(shown.front() & 255, 232u);
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_LT(shown[i] & 255, shown[i - 1] & 255) << "flip " << i;
    EXPECT_EQ(rgb(headless::frontPixel(320, 240)), kBlack);
    // The capture made in between is gone.
    ASSERT_EQ(after, before + 2);
    EXPECT_EQ(gfxImageIsValid(before + 1), 0);
    // Full brightness for whatever is drawn next.
    gfxClear();
    gfxDrawImage(0, 0, white, 0);
    EXPECT_EQ(at(320, 240), kWhite);
}
