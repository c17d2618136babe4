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

// Full screen fills the screen's height (or width, on a tall screen) at 4:3,
// centred, enlarged first by the smallest whole multiple at least as large.
TEST(Letterbox, TheLargest43RectangleCentredInTheOutput) {
    struct Case {
        const char* name;
        int outW, outH;
        platform::Letterbox box;
    };
    const Case cases[] = {
        {"the picture's own size", 640, 480, {0, 0, 640, 480, 1}},
        {"800 x 600", 800, 600, {0, 0, 800, 600, 2}},
        {"1024 x 768", 1024, 768, {0, 0, 1024, 768, 2}},
        {"1366 x 768: bars at the sides", 1366, 768, {171, 0, 1024, 768, 2}},
        {"1600 x 900", 1600, 900, {200, 0, 1200, 900, 2}},
        {"1920 x 1080", 1920, 1080, {240, 0, 1440, 1080, 3}},
        {"2560 x 1440: exactly three times", 2560, 1440, {320, 0, 1920, 1440, 3}},
        {"exactly twice", 1280, 960, {0, 0, 1280, 960, 2}},
        {"1280 x 1024: bars above and below", 1280, 1024, {0, 32, 1280, 960, 2}},
        {"tall", 768, 1024, {0, 224, 768, 576, 2}},
        {"a height that 4:3 does not divide", 1366, 767, {172, 0, 1022, 767, 2}},
        {"smaller: scaled down", 320, 240, {0, 0, 320, 240, 1}},
        {"narrow and smaller", 400, 480, {0, 90, 400, 300, 1}},
        {"one pixel short", 639, 480, {0, 0, 639, 479, 1}},
        {"no pixels", 0, 0, {0, 0, 0, 0, 1}},
        {"a bad size", -5, 480, {0, 0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const platform::Letterbox box = platform::letterbox(c.outW, c.outH);
        EXPECT_EQ(box.x, c.box.x);
        EXPECT_EQ(box.y, c.box.y);
        EXPECT_EQ(box.w, c.box.w);
        EXPECT_EQ(box.h, c.box.h);
        EXPECT_EQ(box.multiple, c.box.multiple);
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

// SDL's dummy drivers and the software renderer, whose last presented pixels
// the window keeps in its surface.
void useDummyDrivers() {
    headless::release();
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("MORVELA_SOFTWARE_RENDERER", "1", 1);
}

// Back to the headless platform for the later tests of this program.
void backToHeadless() {
    unsetenv("MORVELA_SOFTWARE_RENDERER");
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    headless::use();
    sysEnd();
}

constexpr uint32_t RED = 0xff0000, BLUE = 0x0000ff;

// The picture shown: red left half, blue right half.
void showHalves() {
    gfxClear();
    gfxDrawBox(0, 0, 320, 480, gfxGetColor(255, 0, 0), 1);
    gfxDrawBox(320, 0, 640, 480, gfxGetColor(0, 0, 255), 1);
    gfxFlip();
}

// The halves fill the rectangle (x, y, w, h) of the window and nothing
// else, with their seam in the middle blurred by at most one pixel.
void expectHalvesIn(SDL_Window* window, int x, int y, int w, int h) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    for (int row : {y, y + h / 2, y + h - 1}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(shownPixel(window, x, row), RED);
        EXPECT_EQ(shownPixel(window, x + w - 1, row), BLUE);
        if (x > 0) {
            EXPECT_EQ(shownPixel(window, x - 1, row), 0u);
        }
        if (x + w < ww) {
            EXPECT_EQ(shownPixel(window, x + w, row), 0u);
        }
    }
    for (int column : {x, x + w / 2 - 2, x + w / 2 + 1, x + w - 1}) {
        SCOPED_TRACE(column);
        if (y > 0) {
            EXPECT_EQ(shownPixel(window, column, y - 1), 0u);
        }
        if (y + h < wh) {
            EXPECT_EQ(shownPixel(window, column, y + h), 0u);
        }
    }
    int blurred = 0, reds = 0;
    for (int column = x; column < x + w; ++column) {
        const uint32_t p = shownPixel(window, column, y + h / 2);
        reds += p == RED;
        blurred += p != RED && p != BLUE;
    }
    EXPECT_LE(blurred, 1);
    EXPECT_NEAR(reds, w / 2, 1);
}

// The picture fills the height (at 4:3, centred) of the size the window has
// at the time, and a change of window mode shows the last picture in the new
// size and place at once, before the game draws its next frame.
TEST(SdlBackend, ThePictureFillsTheWindowsRealHeightAtOnce) {
    useDummyDrivers();
    sysSetWindowMode(1);
    ASSERT_EQ(sysInit(), 0);
    SDL_Window* window = openWindow();
    ASSERT_NE(window, nullptr);
    showHalves();
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 480);
    {
        SCOPED_TRACE("windowed");
        expectHalvesIn(window, 0, 0, 640, 480);
    }

    // Someone else sizes the window: the next picture fills it.
    struct Size {
        int w, h;
        int x, y, pictureW, pictureH;
    };
    for (const Size& size : {Size{1366, 768, 171, 0, 1024, 768}, Size{1920, 1080, 240, 0, 1440, 1080},
                             Size{800, 600, 0, 0, 800, 600}, Size{600, 800, 0, 175, 600, 450}}) {
        SCOPED_TRACE(std::to_string(size.w) + " x " + std::to_string(size.h));
        SDL_SetWindowSize(window, size.w, size.h);
        showHalves();
        expectHalvesIn(window, size.x, size.y, size.pictureW, size.pictureH);
    }
    SDL_SetWindowSize(window, 640, 480);
    showHalves();

    // Full screen on the dummy driver's desktop of 1024 x 768.
    SDL_Rect desktop{};
    ASSERT_EQ(SDL_GetDisplayBounds(0, &desktop), 0);
    ASSERT_EQ(desktop.w, 1024);
    ASSERT_EQ(desktop.h, 768);
    sysSetWindowMode(0);
    SDL_GetWindowSize(window, &w, &h);
    EXPECT_EQ(w, 1024);
    EXPECT_EQ(h, 768);
    {
        SCOPED_TRACE("full screen, before the next frame");
        expectHalvesIn(window, 0, 0, 1024, 768);
    }
    showHalves();
    {
        SCOPED_TRACE("full screen");
        expectHalvesIn(window, 0, 0, 1024, 768);
    }
    sysSetWindowMode(1);
    {
        SCOPED_TRACE("windowed again, before the next frame");
        expectHalvesIn(window, 0, 0, 640, 480);
    }
    backToHeadless();
}

// A scratch working folder holding Sound/blip.wav and Sound/bgm3.mp3 (a
// WAV too: the mixer reads it all the same).
class SoundFolder {
public:
    SoundFolder() {
        testfiles::writeWav(dir_ / "Sound/blip.wav", 800);
        testfiles::writeWav(dir_ / "Sound/bgm3.mp3", 800);
        fs::current_path(dir_);
    }
    ~SoundFolder() {
        fs::current_path(old_);
        fs::remove_all(dir_);
    }

private:
    fs::path dir_ = fs::temp_directory_path() / ("morvela-sdl-" + std::to_string(::getpid()));
    fs::path old_ = fs::current_path();
};

// Without a sound device the game plays on silently and says so in one line
// of its own, with none of the sound library's; with one it prints nothing.
TEST(SdlBackend, WithoutASoundDeviceOneLineSaysSo) {
    struct Case {
        const char* name;
        const char* driver;
        const char* device;  // AUDIODEV, the device SDL asks the driver for
        bool sound;
    };
    const Case cases[] = {
        {"a device", "dummy", nullptr, true},
        {"no such driver", "morvela-no-driver", nullptr, false},
        {"a device the sound library cannot open", "alsa", "morvela-no-device", false},
    };
    SoundFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        useDummyDrivers();
        setenv("SDL_AUDIODRIVER", c.driver, 1);
        if (c.device) setenv("AUDIODEV", c.device, 1);
        sysSetWindowMode(1);
        ::testing::internal::CaptureStderr();
        const int started = sysInit();
        const int sound = sndLoad("Sound\\blip.wav", 3, -1);
        const int played = sndPlay(sound, 1, 1);
        const int music = sndPlayMusic("Sound\\bgm3.mp3", 3);
        sysEnd();
        const std::string printed = ::testing::internal::GetCapturedStderr();
        unsetenv("AUDIODEV");
        EXPECT_EQ(started, 0);
        EXPECT_GT(sound, 0);
        EXPECT_EQ(played, 0);
        EXPECT_EQ(music, 0);
        if (c.sound) {
            EXPECT_EQ(printed, "");
        } else {
            const std::string head = "morvela: no sound device (", tail = "); playing without sound\n";
            EXPECT_TRUE(printed.starts_with(head) && printed.ends_with(tail) &&
                        printed.find('\n') == printed.size() - 1)
                << printed;
            EXPECT_GT(printed.size(), head.size() + tail.size()) << "the reason is given";
        }
    }
    backToHeadless();
}

TEST(SdlBackend, RunsOnDummyDrivers) {
    headless::release();
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SoundFolder folder;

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

    headless::use();  // later tests of this program run headless
    sysEnd();
}

}  // namespace
