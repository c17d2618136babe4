// The platform's operations, checked by the pixels of the frames they produce.
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "platform/runner.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF, kBlack = 0;

// Writes a PNG whose pixels come from fn(x, y) as 0xAARRGGBB.
void writePng(const fs::path& path, int w, int h, const std::function<uint32_t(int, int)>& fn) {
    ASSERT_TRUE(testfiles::writePng(path, w, h, fn));
}

class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("morvela-platform-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "Image");
        old_ = fs::current_path();
        fs::current_path(dir_);
        headless::use();
        ASSERT_EQ(sysInit(), 0);
        gfxSetDrawTarget(GFX_SCREEN_BACK);
    }
    void TearDown() override {
        sysSetFlipObserver(nullptr);
        sysEnd();
        fs::current_path(old_);
        fs::remove_all(dir_);
    }

    // A 4 x 2 picture: left half red, right half blue, all opaque.
    int leftRightImage() {
        writePng(dir_ / "Image/lr.png", 4, 2, [](int x, int) { return x < 2 ? 0xFFFF0000u : 0xFF0000FFu; });
        return gfxLoadImage("Image\\lr.png");
    }

    uint32_t back(int x, int y) { return headless::backPixel(x, y); }

    fs::path dir_, old_;
};

TEST_F(PlatformTest, TransparencyFlagHonoursOrIgnoresAlpha) {
    // Left column opaque green, right column fully transparent black.
    writePng(dir_ / "Image/half.png", 2, 1, [](int x, int) { return x == 0 ? 0xFF00FF00u : 0x00000000u; });
    int img = gfxLoadImage("Image/half.png");
    ASSERT_GT(img, 0);
    gfxDrawBox(0, 0, 640, 480, gfxGetColor(255, 255, 255), 1);
    gfxDrawImage(10, 10, img, 1);
    EXPECT_EQ(back(10, 10), kGreen);
    EXPECT_EQ(back(11, 10), kWhite);  // transparent pixel left the background
    gfxDrawImage(20, 20, img, 0);
    EXPECT_EQ(back(20, 20), kGreen);
    EXPECT_EQ(back(21, 20), kBlack);  // drawn opaque: its black shows
}

TEST_F(PlatformTest, MirrorStretchAndSwappedCorners) {
    int img = leftRightImage();
    ASSERT_GT(img, 0);
    gfxDrawImageMirrored(0, 0, img, 1);
    EXPECT_EQ(back(0, 0), kBlue);
    EXPECT_EQ(back(3, 1), kRed);

    gfxDrawImageStretched(100, 100, 140, 120, img, 1);  // 10x scale, half-open
    EXPECT_EQ(back(100, 100), kRed);
    EXPECT_EQ(back(119, 119), kRed);
    EXPECT_EQ(back(120, 100), kBlue);
    EXPECT_EQ(back(139, 119), kBlue);
    EXPECT_EQ(back(140, 100), kBlack);
    EXPECT_EQ(back(100, 120), kBlack);

    gfxDrawImageStretched(240, 200, 200, 220, img, 1);  // swapped x: mirrored into [200, 240)
    EXPECT_EQ(back(200, 200), kBlue);
    EXPECT_EQ(back(239, 219), kRed);

    gfxDrawImageRect(300, 300, 1, 0, 2, 2, img, 1, 0);  // the middle two columns
    EXPECT_EQ(back(300, 300), kRed);
    EXPECT_EQ(back(301, 300), kBlue);
    EXPECT_EQ(back(302, 300), kBlack);
    gfxDrawImageRect(310, 300, 1, 0, 2, 2, img, 1, 1);
    EXPECT_EQ(back(310, 300), kBlue);
    EXPECT_EQ(back(311, 300), kRed);
}

TEST_F(PlatformTest, RotationAndNegativeScale) {
    // 20 x 10: left half red, right half blue.
    writePng(dir_ / "Image/bar.png", 20, 10, [](int x, int) { return x < 10 ? 0xFFFF0000u : 0xFF0000FFu; });
    int img = gfxLoadImage("Image/bar.png");
    ASSERT_GT(img, 0);
    gfxDrawImageRotated(100, 100, 1.0, 0.0, img, 1, 0);  // centred
    EXPECT_EQ(back(91, 100), kRed);
    EXPECT_EQ(back(108, 100), kBlue);
    EXPECT_EQ(back(89, 100), kBlack);

    gfxDrawImageRotated(300, 100, 1.0, M_PI / 2, img, 1, 0);  // clockwise: the left end points up
    EXPECT_EQ(back(300, 93), kRed);
    EXPECT_EQ(back(300, 107), kBlue);

    gfxDrawImageRotated(500, 100, -1.0, 0.0, img, 1, 0);  // negative scale turns it round
    EXPECT_EQ(back(493, 100), kBlue);
    EXPECT_EQ(back(507, 100), kRed);

    gfxDrawImageRotated(100, 300, 2.0, 0.0, img, 1, 1);  // doubled and mirrored
    EXPECT_EQ(back(82, 300), kBlue);
    EXPECT_EQ(back(118, 300), kRed);
    EXPECT_EQ(back(79, 300), kBlack);

    gfxDrawImageRotated(300, 300, 0.0, 0.0, img, 1, 0);  // scale 0 draws nothing
    EXPECT_EQ(back(300, 300), kBlack);

    // The image point (0, 0) at (400, 300), turned a quarter clockwise: the bar hangs down-left.
    gfxDrawImageRotatedAt(400, 300, 0, 0, 1.0, M_PI / 2, img, 1, 0);
    EXPECT_EQ(back(395, 303), kRed);
    EXPECT_EQ(back(395, 315), kBlue);
    EXPECT_EQ(back(405, 303), kBlack);
}

TEST_F(PlatformTest, QuadMapsCorners) {
    int img = leftRightImage();
    gfxDrawImageQuad(0, 0, 40, 0, 40, 20, 0, 20, img, 1);
    EXPECT_EQ(back(5, 10), kRed);
    EXPECT_EQ(back(35, 10), kBlue);
    EXPECT_EQ(back(45, 10), kBlack);
}

TEST_F(PlatformTest, BlendAlphaAndBrightnessUntilReset) {
    writePng(dir_ / "Image/white.png", 4, 4, [](int, int) { return 0xFFFFFFFFu; });
    int img = gfxLoadImage("Image/white.png");
    gfxSetBlendMode(1, 128);
    gfxDrawImage(0, 0, img, 1);
    gfxDrawBox(10, 0, 14, 4, kWhite, 1);
    gfxSetBlendMode(0, 0);
    gfxDrawImage(20, 0, img, 1);
    uint32_t half = back(1, 1);
    EXPECT_NEAR(int(half & 0xFF), 128, 2);
    EXPECT_NEAR(int(back(11, 1) & 0xFF), 128, 2);
    EXPECT_EQ(back(21, 1), kWhite);

    gfxSetBlendMode(1, 999);  // clamped to 255: opaque
    gfxDrawImage(30, 0, img, 1);
    gfxSetBlendMode(0, 0);
    EXPECT_EQ(back(31, 1), kWhite);

    gfxSetBright(255, 0, 0);
    gfxDrawImage(40, 0, img, 1);
    gfxDrawImage(50, 0, img, 0);
    gfxDrawBox(60, 0, 64, 4, kWhite, 1);  // shapes keep their colour
    gfxSetBright(255, 255, 255);
    gfxDrawImage(70, 0, img, 1);
    EXPECT_EQ(back(41, 1), kRed);
    EXPECT_EQ(back(51, 1), kRed);
    EXPECT_EQ(back(61, 1), kWhite);
    EXPECT_EQ(back(71, 1), kWhite);
}

TEST_F(PlatformTest, DerivedAndDividedImagesShareOnePixelStore) {
    // 3 x 2 frames of 2 x 2 pixels, each frame its own shade of red.
    writePng(dir_ / "Image/sheet.png", 6, 4, [](int x, int y) { return 0xFF000000u | uint32_t(((y / 2) * 3 + x / 2 + 1) * 40) << 16; });
    int frames[5];
    ASSERT_EQ(gfxLoadImageDivided("Image/sheet.png", 5, 3, 2, 2, 2, frames), 0);
    for (int i = 0; i < 5; ++i) {
        int w = 0, h = 0;
        ASSERT_EQ(gfxGetImageSize(frames[i], &w, &h), 0);
        EXPECT_EQ(w, 2);
        EXPECT_EQ(h, 2);
        gfxDrawImage(i * 10, 0, frames[i], 1);
        EXPECT_EQ(back(i * 10 + 1, 1), uint32_t((i + 1) * 40) << 16) << "frame " << i;
    }

    int canvas = gfxMakeImage(8, 8, 0);
    int w = 0, h = 0;
    gfxGetImageSize(canvas, &w, &h);
    EXPECT_EQ(w, 8);
    int corner = gfxDeriveImage(4, 4, 4, 4, canvas);
    ASSERT_GT(corner, 0);
    gfxGetImageSize(corner, &w, &h);
    EXPECT_EQ(w, 4);
    // Draw into the canvas; the derived view sees the change.
    ASSERT_EQ(gfxSetDrawTarget(canvas), 0);
    gfxDrawBox(4, 4, 8, 8, kGreen, 1);
    gfxSetDrawTarget(GFX_SCREEN_BACK);
    gfxDrawBox(100, 100, 120, 120, kWhite, 1);
    gfxDrawImage(100, 100, corner, 1);
    EXPECT_EQ(back(101, 101), kGreen);
    // A made image starts fully transparent.
    gfxDrawImage(110, 110, canvas, 1);
    EXPECT_EQ(back(111, 111), kWhite);

    EXPECT_EQ(gfxDeriveImage(6, 6, 4, 4, canvas), -1);  // outside the picture
    gfxDeleteImage(canvas);
    gfxDrawImage(200, 200, corner, 1);  // the view keeps the pixels alive
    EXPECT_EQ(back(201, 201), kGreen);
}

TEST_F(PlatformTest, FailedLoadsGiveMinusOne) {
    int frames[4] = {7, 7, 7, 7};
    EXPECT_EQ(gfxLoadImageDivided("Image/missing.png", 4, 2, 2, 10, 10, frames), -1);
    for (int f : frames) EXPECT_EQ(f, -1);
    // A sheet too small for its grid fails whole.
    writePng(dir_ / "Image/small.png", 10, 10, [](int, int) { return 0xFFFFFFFFu; });
    EXPECT_EQ(gfxLoadImageDivided("Image/small.png", 4, 2, 2, 10, 10, frames), -1);
    EXPECT_EQ(frames[0], -1);
    EXPECT_EQ(gfxLoadImage("Image/missing.png"), -1);
    std::ofstream("Image/garbage.png") << "not a picture";
    EXPECT_EQ(gfxLoadImage("Image/garbage.png"), -1);
    EXPECT_EQ(sndLoad("Sound/missing.wav", 3, -1), -1);
    EXPECT_EQ(sndPlayMusic("Sound/missing.mp3", 3), -1);
}

TEST_F(PlatformTest, HandleRules) {
    int a = leftRightImage();
    int b = gfxMakeImage(2, 2, 0);
    EXPECT_GE(a, 1);
    EXPECT_NE(a, b);
    EXPECT_EQ(gfxDeleteImage(a), 0);
    EXPECT_EQ(gfxDeleteImage(a), -1);  // stale
    int c = gfxMakeImage(2, 2, 0);
    EXPECT_NE(c, a);  // never reused
    EXPECT_GT(c, b);
    // Every operation takes -1, stale and never-made handles quietly.
    for (int bad : {-1, 0, a, 123456}) {
        EXPECT_EQ(gfxDrawImage(0, 0, bad, 1), -1);
        EXPECT_EQ(gfxDrawImageRotated(0, 0, 1, 0, bad, 1, 0), -1);
        EXPECT_EQ(gfxDrawImageQuad(0, 0, 1, 0, 1, 1, 0, 1, bad, 1), -1);
        EXPECT_EQ(gfxDeriveImage(0, 0, 1, 1, bad), -1);
        int w = 5;
        EXPECT_EQ(gfxGetImageSize(bad, &w, &w), -1);
        EXPECT_EQ(w, 5);
        EXPECT_EQ(sndPlay(bad, 1, 1), -1);
        EXPECT_EQ(sndSetVolume(100, bad), -1);
        EXPECT_EQ(fntDelete(bad), -1);
        EXPECT_EQ(gfxCaptureScreen(0, 0, 10, 10, bad, 1), -1);
    }
    EXPECT_EQ(fntTextWidth("abc", 3, 98765), 0);
}

TEST_F(PlatformTest, CaptureCopiesTheLastShownFrame) {
    gfxDrawBox(0, 0, 640, 480, kRed, 1);
    gfxFlip();
    gfxClear();
    gfxDrawBox(0, 0, 640, 480, kBlue, 1);  // drawn, not shown
    int cap = gfxMakeImage(640, 480, 0);
    gfxSetDrawTarget(GFX_SCREEN_FRONT);
    ASSERT_EQ(gfxCaptureScreen(0, 0, 640, 480, cap, 1), 0);
    gfxSetDrawTarget(GFX_SCREEN_BACK);
    gfxClear();
    gfxDrawImage(0, 0, cap, 1);  // the capture is opaque, though made transparent
    EXPECT_EQ(back(320, 240), kRed);
    gfxFlip();
    EXPECT_EQ(headless::frontPixel(639, 479), kRed);

    // Before the first flip of a run the front screen is black.
    sysEnd();
    headless::use();
    ASSERT_EQ(sysInit(), 0);
    int cap2 = gfxMakeImage(640, 480, 0);
    gfxSetDrawTarget(GFX_SCREEN_FRONT);
    gfxCaptureScreen(0, 0, 640, 480, cap2, 1);
    gfxSetDrawTarget(GFX_SCREEN_BACK);
    gfxDrawBox(0, 0, 640, 480, kWhite, 1);
    gfxDrawImage(0, 0, cap2, 1);
    EXPECT_EQ(back(5, 5), kBlack);
}

TEST_F(PlatformTest, BoxesLinesAndCircles) {
    gfxDrawBox(10, 10, 20, 15, kGreen, 1);
    EXPECT_EQ(back(10, 10), kGreen);
    EXPECT_EQ(back(19, 14), kGreen);
    EXPECT_EQ(back(20, 14), kBlack);
    EXPECT_EQ(back(19, 15), kBlack);
    gfxDrawBox(30, 30, 40, 40, kWhite, 0);
    EXPECT_EQ(back(30, 35), kWhite);
    EXPECT_EQ(back(39, 35), kWhite);
    EXPECT_EQ(back(35, 35), kBlack);
    gfxDrawLine(50, 50, 60, 50, kBlue, 1);
    EXPECT_EQ(back(55, 50), kBlue);
    gfxDrawCircle(100, 100, 10, kRed, 1);
    EXPECT_EQ(back(100, 100), kRed);
    EXPECT_EQ(back(109, 100), kRed);
    EXPECT_EQ(back(108, 108), kBlack);
    gfxDrawCircle(200, 100, 10, kRed, 0);
    EXPECT_EQ(back(210, 100), kRed);
    EXPECT_EQ(back(200, 100), kBlack);
}

TEST_F(PlatformTest, TextIsMeasuredDrawnAndCached) {
    int font = fntCreate(nullptr, 20, -1);
    ASSERT_GT(font, 0);
    const char* text = "モルベラ 123";
    int whole = fntTextWidth(text, int(std::strlen(text)), font);
    int part = fntTextWidth(text, 3, font);  // the first character only
    int cut = fntTextWidth(text, 4, font);   // never inside a character
    EXPECT_GT(whole, part);
    EXPECT_GT(part, 0);
    EXPECT_EQ(cut, part);
    EXPECT_GT(fntTextWidthDefault("abc", 3), 0);
    EXPECT_EQ(fntTextWidth("abc", 0, font), 0);

    int before = headless::textRenderCount();
    for (int i = 0; i < 3; ++i) fntDrawText(10, 10, text, kWhite, font);
    fntDrawFormattedWith(10, 100, kWhite, font, "%s", text);
    EXPECT_EQ(headless::textRenderCount(), before + 1);  // one render, then copies
    fntDrawFormatted(10, 200, gfxGetColor(255, 0, 0), "%d", 42);
    auto pixels = headless::backPixels();
    int lit = 0, red = 0;
    for (int y = 10; y < 40; ++y)
        for (int x = 10; x < 10 + whole; ++x) lit += pixels[size_t(y) * 640 + size_t(x)] != 0;
    for (int y = 200; y < 220; ++y)
        for (int x = 10; x < 40; ++x) red += pixels[size_t(y) * 640 + size_t(x)] == kRed;
    EXPECT_GT(lit, 50);
    EXPECT_GT(red, 5);
    EXPECT_EQ(fntDelete(font), 0);
    EXPECT_EQ(fntDrawText(10, 10, text, kWhite, font), -1);
}

// The stage's clock draws a new text every frame. Texts not drawn in the last
// three flips go once the cache's pixels pass a megabyte; one drawn again
// after that is rendered anew, with the same pixels, while a text drawn every
// frame stays rendered once.
TEST_F(PlatformTest, TextsNotDrawnLatelyGoOnceTheCacheHoldsAMegabyte) {
    sysEnd();
    headless::Config eager;
    eager.eagerDrawing = true;  // every text rendered as it is drawn
    headless::use(eager);
    ASSERT_EQ(sysInit(), 0);
    gfxSetDrawTarget(GFX_SCREEN_BACK);
    const int font = fntCreate(nullptr, 40, -1);
    ASSERT_GT(font, 0);
    auto drawEarly = [font] {
        gfxClear();
        fntDrawText(0, 0, "はじめの言葉", kWhite, font);
        return headless::backPixels();
    };
    // In 40-pixel type a clock's text holds some 60 KB of pixels.
    auto clockFrames = [font](int from, int count) {
        for (int i = from; i < from + count; ++i) {
            gfxClear();
            fntDrawText(0, 100, "いつも", kWhite, font);
            fntDrawFormattedWith(0, 200, kWhite, font, "Time:%02d:%02d:%02d", i / 3600, i / 60 % 60, i % 60);
            gfxFlip();
        }
    };
    const int start = headless::textRenderCount();
    const std::vector<uint32_t> first = drawEarly();
    gfxFlip();
    clockFrames(0, 5);  // about 0.4 MB in all: every text stays
    drawEarly();
    EXPECT_EQ(headless::textRenderCount(), start + 2 + 5);
    gfxFlip();
    clockFrames(5, 60);  // past the megabyte
    EXPECT_EQ(drawEarly(), first);
    EXPECT_EQ(headless::textRenderCount(), start + 2 + 65 + 1);
}

TEST_F(PlatformTest, VirtualClockAndFlipPacing) {
    EXPECT_EQ(timNowMicros(), 0);
    EXPECT_GE(timNowMs(), 10000);
    gfxFlip();  // the first flip shows at once
    EXPECT_EQ(timNowMicros(), 0);
    gfxFlip();
    EXPECT_EQ(timNowMicros(), 16667);
    gfxFlip();
    EXPECT_EQ(timNowMicros(), 33334);
    timWaitMs(5);
    EXPECT_EQ(timNowMicros(), 38334);
    timWaitMs(0);
    timWaitMs(-3);
    EXPECT_EQ(timNowMicros(), 38334);
    gfxFlip();  // due at 50000
    EXPECT_EQ(timNowMicros(), 50000);
    headless::addWorkMicros(30000);  // late: the flip does not wait
    gfxFlip();
    EXPECT_EQ(timNowMicros(), 80000);
    gfxFlip();  // paced from the late flip
    EXPECT_EQ(timNowMicros(), 96667);
    EXPECT_EQ(headless::flipCount(), 6);
    EXPECT_EQ(timNowMs(), 10096);
}

// A frame's work runs from the end of the wait that paced the flip before it
// (or from the start) to the start of its own flip's wait; the game's own
// waits in between are not work either.
TEST_F(PlatformTest, FrameWorkLeavesOutEveryWait) {
    headless::addWorkMicros(2500);
    gfxFlip();  // shows at once
    EXPECT_EQ(timLastFrameWorkMicros(), 2500);
    headless::addWorkMicros(4000);
    timWaitMs(5);
    headless::addWorkMicros(1000);
    gfxFlip();  // waits for its slot, until 19167
    EXPECT_EQ(timLastFrameWorkMicros(), 5000);
    EXPECT_EQ(timNowMicros(), 19167);
    headless::addWorkMicros(30000);  // late: the flip does not wait
    gfxFlip();
    EXPECT_EQ(timLastFrameWorkMicros(), 30000);
    gfxFlip();
    EXPECT_EQ(timLastFrameWorkMicros(), 0);
}

// The observer hears each flip once its wait is over, with that frame's
// work to read, across a new start of the platform, until it is taken away.
TEST_F(PlatformTest, TheFlipObserverHearsEveryFlipAfterItsWait) {
    struct Heard { int flips; int64_t now, work; bool operator==(const Heard&) const = default; };
    static std::vector<Heard> heard;
    heard.clear();
    sysSetFlipObserver([] { heard.push_back({headless::flipCount(), timNowMicros(), timLastFrameWorkMicros()}); });
    headless::addWorkMicros(1000);
    gfxFlip();
    headless::addWorkMicros(3000);
    gfxFlip();
    EXPECT_EQ(heard, (std::vector<Heard>{{1, 1000, 1000}, {2, 17667, 3000}}));
    sysEnd();
    headless::use();
    ASSERT_EQ(sysInit(), 0);
    gfxFlip();
    EXPECT_EQ(heard.size(), 3u);
    sysSetFlipObserver(nullptr);
    gfxFlip();
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(PlatformTest, ScriptedInputAndStickyClose) {
    std::vector<headless::InputLine> script;
    std::string error;
    ASSERT_TRUE(headless::parseInputScript("0 Z Left\n2 Escape\n3\n5 close\n", script, error)) << error;
    headless::setInputScript(script);
    EXPECT_EQ(inpGetPadState(0x1001), padButton(0) | PAD_LEFT);
    EXPECT_EQ(inpCheckKey(1), 0);
    gfxFlip();
    EXPECT_EQ(inpGetPadState(0x1001), padButton(0) | PAD_LEFT);
    gfxFlip();
    EXPECT_EQ(inpCheckKey(1), 1);
    EXPECT_EQ(inpGetPadState(0x1001), padButton(8));
    gfxFlip();
    EXPECT_EQ(inpGetPadState(0x1001), 0u);
    EXPECT_EQ(sysPumpMessages(), 0);
    gfxFlip();
    gfxFlip();
    EXPECT_NE(sysPumpMessages(), 0);
    EXPECT_NE(sysPumpMessages(), 0);  // sticky

    EXPECT_FALSE(headless::parseInputScript("x Z\n", script, error));
    EXPECT_FALSE(headless::parseInputScript("3 Banana\n", script, error));
}

TEST_F(PlatformTest, QuitRequestReadsAsAClosedWindowUntilTheNextStart) {
    EXPECT_EQ(sysPumpMessages(), 0);
    EXPECT_EQ(sysQuitRequested(), 0);
    sysRequestQuit();
    EXPECT_EQ(sysQuitRequested(), 1);
    EXPECT_NE(sysPumpMessages(), 0);
    // The platform itself still runs: drawing and flipping work until sysEnd.
    int image = gfxMakeImage(4, 4);
    EXPECT_EQ(gfxImageIsValid(image), 1);
    EXPECT_EQ(gfxFlip(), 0);
    EXPECT_NE(sysPumpMessages(), 0);
    sysEnd();
    headless::use();
    ASSERT_EQ(sysInit(), 0);
    EXPECT_EQ(sysQuitRequested(), 0);
    EXPECT_EQ(sysPumpMessages(), 0);
}

TEST_F(PlatformTest, FlipLimitClosesTheWindow) {
    sysEnd();
    headless::Config config;
    config.flipLimit = 3;
    headless::use(config);
    ASSERT_EQ(sysInit(), 0);
    int flips = 0;
    while (!sysPumpMessages() && flips < 100) {
        gfxFlip();
        ++flips;
    }
    EXPECT_EQ(flips, 3);
}

TEST_F(PlatformTest, RandIsDeterministicUnderASeed) {
    auto draw = [](uint64_t seed) {
        sysSeedRand(seed);
        std::vector<int> v;
        for (int i = 0; i < 50; ++i) v.push_back(sysRand(99));
        return v;
    };
    EXPECT_EQ(draw(7), draw(7));
    EXPECT_NE(draw(7), draw(8));
    // A fixed generator: the same first values on every library.
    sysSeedRand(1);
    std::vector<int> first;
    for (int i = 0; i < 5; ++i) first.push_back(sysRand(1000));
    EXPECT_EQ(first, (std::vector<int>{567, 746, 971, 444, 444}));
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int r = sysRand(4);
        ASSERT_GE(r, 0);
        ASSERT_LE(r, 4);
        seen.insert(r);
    }
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(sysRand(0), 0);
    EXPECT_EQ(sysRand(-5), 0);
    // The widest range: 0 .. INT32_MAX without overflow, so no draw is
    // negative and the upper half is reached too.
    int highest = 0;
    for (int i = 0; i < 100; ++i) {
        const int r = sysRand(INT32_MAX);
        ASSERT_GE(r, 0);
        highest = std::max(highest, r);
    }
    EXPECT_GT(highest, INT32_MAX / 2);
}

TEST_F(PlatformTest, ScriptedRandAnswersInOrderThenTheGeneratorResumes) {
    sysSeedRand(1);
    headless::startRandLog();
    headless::scriptRand({249, 250});
    headless::scriptRand({1000});
    EXPECT_EQ(sysRand(1000), 249);
    EXPECT_EQ(sysRand(0), 0);  // n <= 0 answers 0 and takes no scripted answer
    EXPECT_EQ(sysRand(1000), 250);
    EXPECT_EQ(sysRand(1000), 1000);
    EXPECT_EQ(headless::scriptedRandLeft(), 0);
    // The generator picks up where it stood: the script took none of its numbers.
    EXPECT_EQ(sysRand(1000), 567);
    const std::vector<std::pair<int, int>> expected = {{1000, 249}, {0, 0}, {1000, 250}, {1000, 1000}, {1000, 567}};
    ASSERT_EQ(headless::randLog().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(headless::randLog()[i].n, expected[i].first) << i;
        EXPECT_EQ(headless::randLog()[i].answer, expected[i].second) << i;
    }
    EXPECT_TRUE(headless::randFaults().empty());

    // An answer the draw cannot give is reported, and the draw stays in range.
    headless::scriptRand({5, -1});
    EXPECT_EQ(sysRand(4), 4);
    EXPECT_EQ(sysRand(4), 0);
    EXPECT_EQ(headless::randFaults().size(), 2u);

    // A new platform start forgets the script and the log.
    headless::scriptRand({3});
    headless::use();
    ASSERT_EQ(sysInit(), 0);
    EXPECT_EQ(headless::scriptedRandLeft(), 0);
    EXPECT_TRUE(headless::randLog().empty());
    EXPECT_TRUE(headless::randFaults().empty());
}

TEST_F(PlatformTest, SoundsMusicAndLogs) {
    testfiles::writeWav("Sound.wav", 80);
    fs::create_directories("Sound");
    fs::copy_file("Sound.wav", "Sound/blip.wav");
    fs::copy_file("Sound.wav", "Sound/bgm7.mp3");
    int s = sndLoad("Sound\\blip.wav", 3, -1);
    ASSERT_GT(s, 0);
    EXPECT_EQ(sndSetVolume(300, s), 0);
    EXPECT_EQ(headless::soundVolume(s), 255);
    sndSetVolume(-4, s);
    EXPECT_EQ(headless::soundVolume(s), 0);
    sndPlay(s, 1, 1);
    sndPlay(s, 0, 1);  // returns at once here
    ASSERT_EQ(headless::soundLog().size(), 2u);
    EXPECT_EQ(headless::soundLog()[0].path, "Sound/blip.wav");
    EXPECT_EQ(sndPlayMusic("Sound\\bgm7.mp3", 3), 0);
    EXPECT_EQ(headless::lastMusicNumber(), 7);
    EXPECT_TRUE(headless::musicPlaying());
    sndSetMusicVolume(999);
    EXPECT_EQ(headless::musicVolume(), 255);
    sndStopMusic();
    EXPECT_EQ(headless::musicLog().back(), "stop");
    EXPECT_FALSE(headless::musicPlaying());
    EXPECT_EQ(headless::lastMusicNumber(), 7);
}

TEST_F(PlatformTest, EverythingIsHarmlessAfterEnd) {
    int img = leftRightImage();
    sysEnd();
    sysEnd();
    EXPECT_EQ(gfxDrawImage(0, 0, img, 1), -1);
    EXPECT_EQ(gfxFlip(), -1);
    EXPECT_EQ(gfxLoadImage("Image/lr.png"), -1);
    EXPECT_EQ(fntDrawFormatted(0, 0, 0, "%d", 1), -1);
    EXPECT_NE(sysPumpMessages(), 0);
    EXPECT_EQ(inpGetPadState(0x1001), 0u);
    EXPECT_EQ(timWaitMs(10), -1);
}

TEST_F(PlatformTest, WindowModeSwitchKeepsHandles) {
    int img = leftRightImage();
    sysSetWindowMode(1);
    sysSetWindowMode(0);
    EXPECT_EQ(headless::windowModeLog(), (std::vector<int>{1, 0}));
    EXPECT_EQ(gfxImageIsValid(img), 1);
}

TEST_F(PlatformTest, AssetReaderSitsUnderEveryLoad) {
    static std::vector<std::string> asked;
    asked.clear();
    platform::setAssetReader([](const std::string& path, std::vector<uint8_t>& out) {
        asked.push_back(path);
        return platform::readPlainFile(path, out);
    });
    leftRightImage();
    sndLoad("Sound\\none.wav", 3, -1);
    platform::setAssetReader(nullptr);
    EXPECT_EQ(asked, (std::vector<std::string>{"Image/lr.png", "Sound/none.wav"}));
}

TEST_F(PlatformTest, PicturesPartlyOverAnEdgeOrTurnedOntoTheScreenAreDrawn) {
    // 20 x 10: left half red, right half blue.
    writePng(dir_ / "Image/bar.png", 20, 10, [](int x, int) { return x < 10 ? 0xFFFF0000u : 0xFF0000FFu; });
    writePng(dir_ / "Image/long.png", 200, 10, [](int, int) { return 0xFF00FF00u; });
    const int bar = gfxLoadImage("Image/bar.png");
    writePng(dir_ / "Image/square.png", 20, 20, [](int, int) { return 0xFF00FF00u; });
    const int longBar = gfxLoadImage("Image/long.png");
    const int square = gfxLoadImage("Image/square.png");
    ASSERT_GT(bar, 0);
    ASSERT_GT(longBar, 0);
    ASSERT_GT(square, 0);
    struct Case {
        std::function<void()> draw;
        int x, y;
        uint32_t colour;
        const char* what;
    };
    const Case cases[] = {
        {[&] { gfxDrawImage(-15, 100, bar, 1); }, 2, 105, kBlue, "15 pixels over the left edge"},
        {[&] { gfxDrawImage(635, 100, bar, 1); }, 637, 105, kRed, "5 pixels in from the right edge"},
        {[&] { gfxDrawImage(100, -8, bar, 1); }, 102, 1, kRed, "8 pixels over the top edge"},
        {[&] { gfxDrawImage(100, 478, bar, 1); }, 115, 479, kBlue, "2 pixels in from the bottom edge"},
        {[&] { gfxDrawImageMirrored(-15, 200, bar, 1); }, 2, 205, kRed, "mirrored over the left edge"},
        // Unturned, the bar would lie right of the screen (650 .. 850); turned
        // half round its left end it reaches back to 450.
        {[&] { gfxDrawImageRotatedAt(650, 100, 0, 5, 1.0, M_PI, longBar, 1, 0); }, 500, 100, kGreen,
         "turned onto the screen about a point outside it"},
        // Centred at (320, -60), a quarter turn makes it hang down to y 40.
        {[&] { gfxDrawImageRotated(320, -60, 1.0, M_PI / 2, longBar, 1, 0); }, 320, 30, kGreen,
         "turned about its middle above the screen"},
        // The last pixel on at each edge: one column or row of the bar shows.
        {[&] { gfxDrawImage(-19, 100, bar, 1); }, 0, 105, kBlue, "one pixel in from the left edge"},
        {[&] { gfxDrawImage(639, 100, bar, 1); }, 639, 105, kRed, "one pixel in from the right edge"},
        {[&] { gfxDrawImage(100, -9, bar, 1); }, 100, 0, kRed, "one pixel in from the top edge"},
        {[&] { gfxDrawImage(100, 479, bar, 1); }, 119, 479, kBlue, "one pixel in from the bottom edge"},
        // A 20 x 20 square turned an eighth about its middle at (-12, 100):
        // its corner reaches x 2.1, although its unturned sides (and the
        // largest of its half sides, 10) end left of the screen.
        {[&] { gfxDrawImageRotated(-12, 100, 1.0, M_PI / 4, square, 1, 0); }, 0, 100, kGreen,
         "turned so that only a corner reaches the left edge"},
        {[&] { gfxDrawImageRotated(320, 492, 1.0, M_PI / 4, square, 1, 0); }, 320, 479, kGreen,
         "turned so that only a corner reaches the bottom edge"},
    };
    for (const Case& c : cases) {
        gfxClear();
        c.draw();
        EXPECT_EQ(back(c.x, c.y), c.colour) << c.what;
    }
}

TEST_F(PlatformTest, AnImageMadeAfterOneWasLetGoStartsTransparent) {
    // A talk or menu makes a screen-sized image each time it opens and
    // deletes it when it closes.
    for (int round = 0; round < 3; ++round) {
        const int image = gfxMakeImage(640, 480);
        ASSERT_GT(image, 0);
        gfxDrawBox(0, 0, 640, 480, kGreen, 1);
        gfxDrawImage(0, 0, image, 1);
        EXPECT_EQ(back(320, 240), kGreen) << "round " << round;
        gfxDrawImage(0, 0, image, 0);  // its transparent pixels are black
        EXPECT_EQ(back(5, 5), kBlack) << "round " << round;
        ASSERT_EQ(gfxSetDrawTarget(image), 0);
        gfxDrawBox(0, 0, 640, 480, kRed, 1);
        gfxSetDrawTarget(GFX_SCREEN_BACK);
        gfxDrawImage(0, 0, image, 1);
        EXPECT_EQ(back(320, 240), kRed) << "round " << round;
        if (round == 1) {
            // Let go with the platform's end; the next start makes its own.
            sysEnd();
            headless::use();
            ASSERT_EQ(sysInit(), 0);
            continue;
        }
        EXPECT_EQ(gfxDeleteImage(image), 0);
    }
    // A picture shown in one start shows the same in the next.
    const int before = leftRightImage();
    gfxDrawImage(0, 0, before, 1);
    EXPECT_EQ(back(0, 0), kRed);
    EXPECT_EQ(back(3, 1), kBlue);
    sysEnd();
    headless::use();
    ASSERT_EQ(sysInit(), 0);
    const int after = gfxLoadImage("Image/lr.png");
    gfxDrawImageMirrored(0, 0, after, 1);
    EXPECT_EQ(back(0, 0), kBlue);
    EXPECT_EQ(back(3, 1), kRed);
    EXPECT_EQ(back(4, 0), kBlack);
}

TEST_F(PlatformTest, AFileReadAgainUnchangedIsOneBufferAndAChangedOneIsReadAnew) {
    auto write = [](const char* path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    };
    write("Image/a.bin", "abcd");
    const auto first = platform::readAssetShared("Image\\a.bin");
    ASSERT_TRUE(first);
    EXPECT_EQ(platform::readAssetShared("Image/a.bin").get(), first.get());
    write("Image/a.bin", "aXcd");  // the same size, rewritten in place at once
    const auto changed = platform::readAssetShared("Image/a.bin");
    ASSERT_TRUE(changed);
    EXPECT_EQ(std::string(changed->begin(), changed->end()), "aXcd");
    EXPECT_EQ(std::string(first->begin(), first->end()), "abcd") << "a buffer given out never changes";
    write("Image/a.bin", "");
    EXPECT_FALSE(platform::readAssetShared("Image/a.bin"));
    fs::remove("Image/a.bin");
    EXPECT_FALSE(platform::readAssetShared("Image/a.bin"));

    // What the platform made of a file follows the file: a sound that became
    // noise no longer loads, a picture drawn again shows its new pixels.
    testfiles::writeWav("Sound/s.wav", 80);
    EXPECT_GT(sndLoad("Sound\\s.wav", 1, -1), 0);
    const auto size = fs::file_size("Sound/s.wav");
    write("Sound/s.wav", std::string(size_t(size), 'x'));
    EXPECT_EQ(sndLoad("Sound\\s.wav", 1, -1), -1);
    testfiles::writeWav("Sound/s.wav", 80);
    EXPECT_GT(sndLoad("Sound\\s.wav", 1, -1), 0);

    writePng(dir_ / "Image/p.png", 4, 2, [](int, int) { return 0xFFFF0000u; });
    gfxDrawImage(0, 0, gfxLoadImage("Image/p.png"), 1);
    EXPECT_EQ(back(1, 1), kRed);
    writePng(dir_ / "Image/p.png", 4, 2, [](int, int) { return 0xFF0000FFu; });
    gfxDrawImage(0, 0, gfxLoadImage("Image/p.png"), 1);
    EXPECT_EQ(back(1, 1), kBlue);
}

TEST_F(PlatformTest, FrontHashIsTheHashOfTheFrontPixels) {
    auto fnv = [](const std::vector<uint32_t>& pixels) {
        uint64_t h = 0xcbf29ce484222325ull;
        for (uint32_t p : pixels) h = (h ^ p) * 0x100000001b3ull;
        return h;
    };
    gfxDrawBox(10, 10, 50, 50, kRed, 1);
    gfxFlip();
    const uint64_t red = headless::frontHash();
    EXPECT_EQ(red, fnv(headless::frontPixels()));
    gfxClear();
    gfxDrawBox(10, 10, 50, 50, kBlue, 1);
    gfxFlip();
    EXPECT_EQ(headless::frontHash(), fnv(headless::frontPixels()));
    EXPECT_NE(headless::frontHash(), red);
}

TEST_F(PlatformTest, APadSetIsHeldUntilSetAgainAndTheScriptsCloseStays) {
    headless::setInputScript({{0, PAD_LEFT}, {1, PAD_UP}, {4, 0, false, true}});
    EXPECT_EQ(inpGetPadState(0x1001), unsigned(PAD_LEFT));
    headless::setPad(PAD_RIGHT);
    for (int flip = 0; flip < 4; ++flip) {
        EXPECT_EQ(inpGetPadState(0x1001), unsigned(PAD_RIGHT)) << flip;
        EXPECT_EQ(sysPumpMessages(), 0) << flip;
        gfxFlip();
    }
    EXPECT_NE(sysPumpMessages(), 0);
}

// ---- The headless runner ----

int demoEntry() {
    if (sysInit() != 0) return -1;
    int frame = 0;
    while (!sysPumpMessages()) {
        if (inpCheckKey(1)) break;
        gfxClear();
        unsigned pad = inpGetPadState(0x1001);
        gfxDrawBox(0, 0, 640, 480, (pad & padButton(0)) ? gfxGetColor(0, 255, 0) : gfxGetColor(0, 0, 255), 1);
        gfxFlip();
        ++frame;
    }
    return 7;
}

TEST_F(PlatformTest, RunnerRunsTheEntryAndWritesFrames) {
    sysEnd();
    std::ofstream("input.txt") << "0\n2 Z\n4 Escape\n";
    std::string shots = (dir_ / "shots/new").string();  // made by the runner
    std::string input = (dir_ / "input.txt").string();
    std::string work = dir_.string();
    const char* argv[] = {"morvela-headless", "--workdir", work.c_str(), "--frames", "50", "--input", input.c_str(),
                          "--shots", shots.c_str(), "--every", "2"};
    ::testing::internal::CaptureStdout();
    int status = platform::runHeadless(11, const_cast<char**>(argv), demoEntry);
    std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(status, 1);  // an entry's result other than 0 fails the process
    EXPECT_EQ(out, "flips=4 exit=7 bgm=-1 sounds=0\n");
    EXPECT_TRUE(fs::exists(dir_ / "shots/new/frame-000002.png"));
    EXPECT_TRUE(fs::exists(dir_ / "shots/new/frame-000004.png"));
    EXPECT_FALSE(fs::exists(dir_ / "shots/new/frame-000003.png"));
    SDL_Surface* s = IMG_Load((dir_ / "shots/new/frame-000004.png").c_str());
    ASSERT_NE(s, nullptr);
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB888, 0);
    EXPECT_EQ(static_cast<uint32_t*>(rgb->pixels)[0] & 0xFFFFFF, kGreen);  // Z held from flip 2
    SDL_FreeSurface(rgb);
    SDL_FreeSurface(s);

    const char* bad[] = {"morvela-headless", "--frames", "x"};
    EXPECT_EQ(platform::runHeadless(3, const_cast<char**>(bad), demoEntry), 2);
}

TEST_F(PlatformTest, RunnerTakesSwitchesWithoutAValue) {
    sysEnd();
    std::string seen;
    platform::RunnerExtension extension;
    extension.options = {
        {"--flag", "", [&](const std::string& value, std::string&) {
             seen += "flag[" + value + "]";
             return true;
         }},
        {"--count", "N", [&](const std::string& value, std::string&) {
             seen += "count[" + value + "]";
             return true;
         }},
    };
    std::string work = dir_.string();
    const char* argv[] = {"morvela-headless", "--flag", "--count", "3", "--workdir", work.c_str(), "--frames", "2"};
    ::testing::internal::CaptureStdout();
    EXPECT_NE(platform::runHeadless(8, const_cast<char**>(argv), demoEntry, extension), 2);  // not refused
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(seen, "flag[]count[3]");

    // A valued option still needs its value.
    const char* missing[] = {"morvela-headless", "--workdir", work.c_str(), "--count"};
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(platform::runHeadless(4, const_cast<char**>(missing), demoEntry, extension), 2);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("[--flag] [--count N]"), std::string::npos);
}

}  // namespace
