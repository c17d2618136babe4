// The windowed platform, run on SDL's dummy video and audio drivers: no
// display is needed, but the window, renderer, mixer and event paths are the
// real ones.
#include "platform/headless.h"
#include "platform/letterbox.h"
#include "platform/platform.h"
#include "test_files.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

TEST(Letterbox, ThePictureIsCentredWholeInTheOutputItHas) {
    struct Case {
        const char* name;
        int outW, outH;
        platform::Letterbox box;
    };
    const Case cases[] = {
        {"the picture's own size", 640, 480, {0, 0, 640, 480, true}},
        {"a larger desktop, no whole multiple but 1", 1024, 768, {192, 144, 640, 480, true}},
        {"wide: twice, bars at the sides", 1920, 1080, {320, 60, 1280, 960, true}},
        {"exactly twice", 1280, 960, {0, 0, 1280, 960, true}},
        {"tall", 800, 1200, {80, 360, 640, 480, true}},
        {"smaller: scaled down smoothly", 320, 240, {0, 0, 320, 240, false}},
        {"narrow and smaller", 400, 480, {0, 90, 400, 300, false}},
        {"one pixel short", 639, 480, {0, 0, 639, 479, false}},
        {"no pixels", 0, 0, {0, 0, 0, 0, false}},
        {"a bad size", -5, 480, {0, 0, 0, 0, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const platform::Letterbox box = platform::letterbox(c.outW, c.outH);
        EXPECT_EQ(box.x, c.box.x);
        EXPECT_EQ(box.y, c.box.y);
        EXPECT_EQ(box.w, c.box.w);
        EXPECT_EQ(box.h, c.box.h);
        EXPECT_EQ(box.nearest, c.box.nearest);
    }
}

// The window the SDL platform opened (dummy drivers: the only one).
SDL_Window* openWindow() {
    for (Uint32 id = 1; id < 16; ++id)
        if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
    return nullptr;
}

// What the window shows at (x, y), as 0xRRGGBB: the dummy video driver keeps
// the software renderer's last presented pixels in the window's surface.
uint32_t shownPixel(SDL_Window* window, int x, int y) {
    SDL_Surface* s = SDL_GetWindowSurface(window);
    if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h || s->format->BytesPerPixel != 4) return 0xdeadbeef;
    const Uint32 raw = *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4);
    Uint8 r, g, b;
    SDL_GetRGB(raw, s->format, &r, &g, &b);
    return uint32_t(r) << 16 | uint32_t(g) << 8 | b;
}

// The picture is placed by the size the window has at the time, and a
// change of window mode shows the last picture in the new size and place at
// once, before the game draws its next frame.
TEST(SdlBackend, ThePictureFollowsTheWindowsRealSizeAtOnce) {
    headless::release();
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("MORVELA_SOFTWARE_RENDERER", "1", 1);
    sysSetWindowMode(1);
    ASSERT_EQ(sysInit(), 0);
    SDL_Window* window = openWindow();
    ASSERT_NE(window, nullptr);
    constexpr uint32_t RED = 0xff0000;
    auto showRed = [] {
        gfxClear();
        gfxDrawBox(0, 0, 640, 480, gfxGetColor(255, 0, 0), 1);
        gfxFlip();
    };
    // (x, y) of the picture's top-left corner: red there and to the lower
    // right, black just outside.
    auto expectPictureAt = [&](int x, int y, const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(shownPixel(window, x, y), RED);
        EXPECT_EQ(shownPixel(window, x + 639, y + 479), RED);
        if (x > 0) {
            EXPECT_EQ(shownPixel(window, x - 1, y), 0u);
        }
        if (y > 0) {
            EXPECT_EQ(shownPixel(window, x, y - 1), 0u);
        }
    };
    showRed();
    expectPictureAt(0, 0, "windowed");

    // Someone else sizes the window: the next picture is centred in it.
    SDL_SetWindowSize(window, 1024, 768);
    showRed();
    expectPictureAt(192, 144, "a window of 1024 x 768");
    SDL_SetWindowSize(window, 640, 480);
    showRed();

    SDL_Rect desktop{};
    ASSERT_EQ(SDL_GetDisplayBounds(0, &desktop), 0);
    ASSERT_GE(desktop.w, 640);
    ASSERT_GE(desktop.h, 480);
    const platform::Letterbox full = platform::letterbox(desktop.w, desktop.h);
    sysSetWindowMode(0);
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    EXPECT_EQ(w, desktop.w);
    EXPECT_EQ(h, desktop.h);
    ASSERT_EQ(full.w, 640);  // the dummy desktop holds one picture: no scaling to read around
    expectPictureAt(full.x, full.y, "full screen, before the next frame");
    sysSetWindowMode(1);
    expectPictureAt(0, 0, "windowed again, before the next frame");

    unsetenv("MORVELA_SOFTWARE_RENDERER");
    headless::use();  // later tests of this program run headless
    sysEnd();
}

TEST(SdlBackend, RunsOnDummyDrivers) {
    headless::release();
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    fs::path dir = fs::temp_directory_path() / ("morvela-sdl-" + std::to_string(::getpid()));
    fs::create_directories(dir / "Sound");
    testfiles::writeWav(dir / "Sound/blip.wav", 800);
    testfiles::writeWav(dir / "Sound/bgm3.mp3", 800);
    fs::path old = fs::current_path();
    fs::current_path(dir);

    sysSetWindowMode(1);
    sysSetWindowTitle("モルベラ");
    ASSERT_EQ(sysInit(), 0);
    EXPECT_FALSE(headless::active());
    int sound = sndLoad("Sound\\blip.wav", 3, -1);
    EXPECT_GT(sound, 0);
    EXPECT_EQ(sndSetVolume(128, sound), 0);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(sndPlay(sound, 1, 1), 0);  // more plays than voices
    EXPECT_EQ(sndPlayMusic("Sound\\bgm3.mp3", 3), 0);
    sndSetMusicVolume(200);
    int image = gfxMakeImage(32, 32, 0);
    int64_t before = timNowMicros();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(sysPumpMessages(), 0);
        gfxClear();
        gfxDrawBox(10, 10, 100, 100, gfxGetColor(255, 0, 0), 1);
        gfxDrawImage(0, 0, image, 1);
        fntDrawFormatted(10, 10, gfxGetColor(255, 255, 255), "%d", i);
        EXPECT_EQ(gfxFlip(), 0);
    }
    // Three flips after the first take at least two frames of real time.
    EXPECT_GE(timNowMicros() - before, 33000);
    EXPECT_GE(timNowMs(), 10000);
    sysSetWindowMode(0);
    sysSetWindowMode(1);
    EXPECT_EQ(gfxImageIsValid(image), 1);
    (void)inpGetPadState(0x1001);
    EXPECT_EQ(inpCheckKey(1), 0);
    sndStopMusic();
    sysEnd();
    sysEnd();

    fs::current_path(old);
    fs::remove_all(dir);
    headless::use();  // later tests of this program run headless
    sysEnd();
}

}  // namespace
