// The headless platform keeps each screen's drawing as commands and rasterizes
// it only when the screen is read. What is read must be exactly what drawing
// at once gives; a picture is decoded only when it is first rasterized.
#include "platform/headless.h"
#include "platform/platform.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

class DeferredDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("morvela-deferred-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        old_ = fs::current_path();
        fs::create_directories(dir_);
        fs::current_path(dir_);
        // A picture with soft alpha, for blending and modulation; a screen-sized
        // backdrop; a small opaque one. Each of them unique to this test, so
        // the process's decode cache cannot have seen them.
        static uint32_t tests = 0;
        const uint32_t salt = ++tests;
        ASSERT_TRUE(testfiles::writePng("Image/soft.png", 32, 24, [salt](int x, int y) {
            return uint32_t((x * 8) & 0xFF) << 24 | uint32_t(x * 7) << 16 | uint32_t(y * 9) << 8 | salt;
        }));
        ASSERT_TRUE(testfiles::writePng("Image/backdrop.png", 640, 480, [salt](int x, int y) {
            return 0xFF000000u | uint32_t(x & 0xFF) << 16 | uint32_t(y & 0xFF) << 8 | (salt ^ 0x5A);
        }));
        ASSERT_TRUE(testfiles::writePng("Image/never.png", 8, 8, [salt](int, int) { return 0xFF00FF00u | salt; }));
    }
    void TearDown() override {
        sysEnd();
        headless::release();
        fs::current_path(old_);
        fs::remove_all(dir_);
    }

    void start(bool eager) {
        headless::Config config;
        config.eagerDrawing = eager;
        headless::use(config);
        ASSERT_EQ(sysInit(), 0);
        gfxSetDrawTarget(GFX_SCREEN_BACK);
    }

    fs::path dir_, old_;
};

// A run of drawing, flips and reads; every read (front or back screen) is
// recorded. The same run drawn at once and deferred must read the same.
using Reads = std::vector<std::vector<uint32_t>>;

Reads play(const std::function<void(Reads&)>& scene) {
    Reads reads;
    scene(reads);
    return reads;
}

void busyFrame(int frame, int soft, int backdrop, int capture) {
    gfxClear();
    if (frame % 3 == 0) gfxDrawImage(0, 0, backdrop, 0);
    for (int i = 0; i < 12; ++i) {
        gfxSetBlendMode(1, 40 + i * 17);
        gfxSetBright(255, 200 - i * 10, 120 + i * 9);
        gfxDrawImageRotated(60 + i * 45, 100 + frame * 3, 1.0 + i * 0.25, 0.3 * i + frame * 0.1, soft, 1, i & 1);
        gfxDrawImageQuad(i * 50, 300, i * 50 + 40, 310, i * 50 + 35, 350, i * 50 + 5, 340, soft, 1);
    }
    gfxSetBright(255, 255, 255);
    gfxSetBlendMode(1, 128);
    gfxDrawBox(100, 100, 400, 200, gfxGetColor(30, 200, 90), 1);
    gfxDrawCircle(320, 240, 40 + frame, gfxGetColor(200, 10, 10), frame & 1);
    gfxDrawLine(0, 0, 640, 480, gfxGetColor(255, 255, 0), 3);
    gfxSetBlendMode(0, 0);
    gfxDrawLine(0, 479, 639, 0, gfxGetColor(0, 255, 255), 1);
    fntDrawFormatted(20, 20 + frame, gfxGetColor(255, 255, 255), "フレーム %d", frame);
    if (capture > 0 && frame > 0) gfxDrawImageStretched(500, 380, 640, 480, capture, 0);
}

}  // namespace

TEST_F(DeferredDrawing, EveryScreenReadEqualsTheEagerlyDrawnOne) {
    auto scene = [this](bool eager) {
        return play([&](Reads& reads) {
            start(eager);
            const int soft = gfxLoadImage("Image/soft.png");
            const int backdrop = gfxLoadImage("Image/backdrop.png");
            const int capture = gfxMakeImage(640, 480);
            ASSERT_GT(soft, 0);
            ASSERT_GT(backdrop, 0);
            for (int frame = 0; frame < 12; ++frame) {
                busyFrame(frame, soft, backdrop, capture);
                if (frame == 4) reads.push_back(headless::backPixels());  // a read in the middle of a frame
                gfxFlip();
                if (frame % 4 == 1) reads.push_back(headless::frontPixels());
                if (frame == 6) {
                    // The capture a pause menu makes, while the back screen's
                    // log still draws the old capture.
                    gfxSetDrawTarget(GFX_SCREEN_FRONT);
                    gfxCaptureScreen(0, 0, 640, 480, capture, 1);
                    gfxSetDrawTarget(GFX_SCREEN_BACK);
                }
            }
            // A scene drawn over itself without a clear, read on some flips:
            // its front lags one frame behind the back screen.
            for (int frame = 0; frame < 30; ++frame) {
                gfxDrawBox(frame * 7, 0, frame * 7 + 5, 480, gfxGetColor(frame * 8, 0, 255 - frame * 8), 1);
                gfxSetBlendMode(1, 60);
                gfxSetBright(255, 180, 90);
                gfxDrawImage(frame * 19 % 600, frame * 13 % 450, soft, 1);
                gfxSetBright(255, 255, 255);
                gfxSetBlendMode(0, 0);
                gfxFlip();
                gfxDrawCircle(600, 40, frame, gfxGetColor(255, 255, 255), 0);  // drawn after the flip
                if (frame % 7 == 3) reads.push_back(headless::frontPixels());
                if (frame % 11 == 5) reads.push_back(headless::backPixels());
            }
            // Drawing straight onto the front screen, over its deferred picture.
            gfxSetDrawTarget(GFX_SCREEN_FRONT);
            gfxDrawBox(10, 10, 50, 50, gfxGetColor(1, 2, 3), 1);
            gfxSetDrawTarget(GFX_SCREEN_BACK);
            reads.push_back(headless::frontPixels());
            reads.push_back(headless::backPixels());
            sysEnd();
        });
    };
    const Reads eager = scene(true);
    const Reads deferred = scene(false);
    ASSERT_EQ(eager.size(), 13u);
    ASSERT_EQ(deferred.size(), eager.size());
    for (size_t i = 0; i < eager.size(); ++i) {
        ASSERT_EQ(deferred[i].size(), 640u * 480u) << "read " << i;
        size_t differing = 0;
        for (size_t p = 0; p < eager[i].size(); ++p) differing += eager[i][p] != deferred[i][p];
        EXPECT_EQ(differing, 0u) << "read " << i;
    }
    // The reads are not all the same picture.
    EXPECT_NE(eager[0], eager[1]);
    EXPECT_NE(eager[4], eager[5]);
}

TEST_F(DeferredDrawing, APictureIsDecodedWhenFirstRasterizedAndOncePerProcess) {
    start(false);
    const int decodes = headless::imageDecodeCount();
    const int soft = gfxLoadImage("Image/soft.png");
    int never[4];
    ASSERT_EQ(gfxLoadImageDivided("Image/never.png", 4, 2, 2, 4, 4, never), 0);
    int w = 0, h = 0;
    ASSERT_EQ(gfxGetImageSize(soft, &w, &h), 0);  // known from the file's header
    EXPECT_EQ(w, 32);
    EXPECT_EQ(h, 24);
    ASSERT_EQ(gfxGetImageSize(never[3], &w, &h), 0);
    EXPECT_EQ(w, 4);
    EXPECT_EQ(headless::imageDecodeCount(), decodes) << "loading decodes nothing";

    gfxClear();
    gfxDrawImage(0, 0, soft, 1);
    gfxFlip();
    gfxClear();
    gfxDrawImage(0, 0, never[0], 1);
    gfxFlip();  // a frame nobody reads: its picture stays undecoded
    EXPECT_EQ(headless::imageDecodeCount(), decodes);
    gfxClear();
    gfxDrawImage(0, 0, soft, 1);
    EXPECT_NE(headless::backPixel(20, 10), 0u);
    EXPECT_EQ(headless::imageDecodeCount(), decodes + 1);

    // A new start of the platform finds the picture decoded.
    sysEnd();
    start(false);
    const int again = gfxLoadImage("Image/soft.png");
    gfxClear();
    gfxDrawImage(0, 0, again, 1);
    EXPECT_NE(headless::backPixel(20, 10), 0u);
    EXPECT_EQ(headless::imageDecodeCount(), decodes + 1);
}

// A stage draws its whole tile map every frame, mostly off the screen: a
// picture that paints no pixel of what is drawn into is dropped (it is not
// even decoded), while one that shows a single pixel is drawn. The size that
// counts is that of the picture drawn into, when it is not the screen.
TEST_F(DeferredDrawing, APictureWhollyOffTheDrawTargetIsDroppedAndOnePixelOnIsDrawn) {
    start(false);
    int piece[4];  // 4 x 4 quarters of never.png
    ASSERT_EQ(gfxLoadImageDivided("Image/never.png", 4, 2, 2, 4, 4, piece), 0);
    const int small = gfxMakeImage(100, 60), wide = gfxMakeImage(800, 60);
    ASSERT_GT(small, 0);
    ASSERT_GT(wide, 0);
    struct Case {
        int target, x, y;
        bool turned;  // an eighth turn about the middle
        bool shows;   // one pixel of it lies on the target
        const char* what;
    };
    const Case cases[] = {
        {GFX_SCREEN_BACK, -14, 100, false, false, "10 pixels left of the screen"},
        {GFX_SCREEN_BACK, 650, 100, false, false, "10 pixels right of the screen"},
        {GFX_SCREEN_BACK, 100, -14, false, false, "10 pixels above the screen"},
        {GFX_SCREEN_BACK, 100, 490, false, false, "10 pixels below the screen"},
        // Turned, its corners sweep a circle of 2.8 pixels about (-6, 100).
        {GFX_SCREEN_BACK, -6, 100, true, false, "turned, left of the screen"},
        {small, 110, 20, false, false, "right of a picture 100 wide"},
        {small, 20, 70, false, false, "below a picture 60 high"},
        {GFX_SCREEN_BACK, -3, 100, false, true, "one column on at the left"},
        {GFX_SCREEN_BACK, 100, 479, false, true, "one row on at the bottom"},
        {wide, 700, 20, false, true, "past the screen's width on a picture 800 wide"},
    };
    const int decodes = headless::imageDecodeCount();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gfxSetDrawTarget(c.target);
        gfxClear();
        if (c.turned)
            gfxDrawImageRotated(c.x, c.y, 1.0, M_PI / 4, piece[0], 1, 0);
        else
            gfxDrawImage(c.x, c.y, piece[0], 1);
        gfxSetDrawTarget(GFX_SCREEN_BACK);
        if (c.target != GFX_SCREEN_BACK) {
            gfxClear();
            gfxDrawImage(c.target == wide ? -200 : 0, 0, c.target, 0);
        }
        std::vector<uint32_t> shown = headless::backPixels();
        const bool lit = std::any_of(shown.begin(), shown.end(), [](uint32_t p) { return p != 0; });
        EXPECT_EQ(lit, c.shows);
        if (!c.shows) {
            EXPECT_EQ(headless::imageDecodeCount(), decodes) << "a picture that shows nothing is not even decoded";
        }
    }
}

TEST_F(DeferredDrawing, ATruncatedPictureIsRefusedAtLoadAsAnEagerDecodeWould) {
    start(false);
    std::vector<uint8_t> bytes;
    {
        std::ifstream in("Image/soft.png", std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    ASSERT_GT(bytes.size(), 40u);
    std::ofstream("Image/cut.png", std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), 40);
    EXPECT_EQ(gfxLoadImage("Image/cut.png"), -1);
}
