// The windowed platform, run on SDL's dummy video and audio drivers: no
// display is needed, but the window, renderer, mixer and event paths are the
// real ones.
#include "platform/backend.h"
#include "platform/headless.h"
#include "platform/letterbox.h"
#include "platform/platform.h"
#include "test_files.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>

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

// A virtual joypad for the test to move. SDL hears a joypad only while one of
// its windows has the focus, which no window gets on the dummy video driver,
// unless it is told to listen in the background.
struct VirtualPad {
    explicit VirtualPad(SDL_JoystickType type, int axes, int buttons, int hats) {
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        index = SDL_JoystickAttachVirtual(type, axes, buttons, hats);
        if (index >= 0) joystick = SDL_JoystickOpen(index);
    }
    ~VirtualPad() {
        if (joystick) SDL_JoystickClose(joystick);
        if (index >= 0) SDL_JoystickDetachVirtual(index);
        SDL_ResetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS);
    }
    int index = -1;
    SDL_Joystick* joystick = nullptr;
};

// The windowed platform opened on the dummy drivers, with the software
// renderer, in a window of 640 x 480.
class SdlWindow : public ::testing::Test {
protected:
    void SetUp() override {
        useDummyDrivers();
        sysSetWindowMode(1);
        ASSERT_EQ(sysInit(), 0);
        // The sound device's open, on a thread of its own, has finished
        // before a test calls SDL itself.
        platform::releaseSoundOpen();
    }
    void TearDown() override {
        pad.reset();
        backToHeadless();
    }
    std::optional<VirtualPad> pad;
};

constexpr uint32_t RED = 0xff0000, BLUE = 0x0000ff;

// The picture shown: red left half, blue right half.
void showHalves() {
    gfxClear();
    gfxDrawBox(0, 0, 320, 480, gfxGetColor(255, 0, 0), 1);
    gfxDrawBox(320, 0, 640, 480, gfxGetColor(0, 0, 255), 1);
    gfxFlip();
}

// The halves fill the rectangle (x, y, w, h) of the window and nothing
// else, with their seam in the middle blurred by at most one pixel; at a
// whole multiple of the picture's size every pixel is copied exactly, so the
// seam is not blurred at all.
void expectHalvesIn(SDL_Window* window, int x, int y, int w, int h) {
    const bool whole = w % platform::PICTURE_W == 0 && h * platform::PICTURE_W == w * platform::PICTURE_H;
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
    if (whole) {
        EXPECT_EQ(blurred, 0);
        EXPECT_EQ(reds, w / 2);
    } else {
        EXPECT_LE(blurred, 1);
        EXPECT_NEAR(reds, w / 2, 1);
    }
}

// The picture fills the height (at 4:3, centred) of the size the window has
// at the time, and a change of window mode shows the last picture in the new
// size and place at once, before the game draws its next frame.
TEST_F(SdlWindow, ThePictureFillsTheWindowsRealHeightAtOnce) {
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
                             Size{800, 600, 0, 0, 800, 600}, Size{600, 800, 0, 175, 600, 450},
                             Size{1280, 960, 0, 0, 1280, 960}, Size{1400, 960, 60, 0, 1280, 960}}) {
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
}

// A key as the window hears it going down or up.
void pushKey(SDL_Scancode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = key;
    e.key.keysym.sym = SDL_GetKeyFromScancode(key);
    ASSERT_EQ(SDL_PushEvent(&e), 1);
}

// Pad bits: 1 down, 2 left, 4 right, 8 up, 16 << i button i.
constexpr unsigned DOWN = 1, LEFT = 2, RIGHT = 4, UP = 8;
constexpr unsigned button(int i) { return 16u << i; }

// The keyboard's keys and the pad bit each sets: the cursor keys and the
// numeric pad's 2, 4, 6 and 8 are the directions; Z, X, C, A, S, D, Q, W,
// Escape and Space are buttons 0 to 9. Escape also ends the game.
TEST_F(SdlWindow, EachKeySetsItsPadBit) {
    struct Case {
        const char* name;
        SDL_Scancode key;
        unsigned bits;
    };
    const Case cases[] = {
        {"down", SDL_SCANCODE_DOWN, DOWN},      {"pad 2", SDL_SCANCODE_KP_2, DOWN},
        {"left", SDL_SCANCODE_LEFT, LEFT},      {"pad 4", SDL_SCANCODE_KP_4, LEFT},
        {"right", SDL_SCANCODE_RIGHT, RIGHT},   {"pad 6", SDL_SCANCODE_KP_6, RIGHT},
        {"up", SDL_SCANCODE_UP, UP},            {"pad 8", SDL_SCANCODE_KP_8, UP},
        {"Z", SDL_SCANCODE_Z, button(0)},       {"X", SDL_SCANCODE_X, button(1)},
        {"C", SDL_SCANCODE_C, button(2)},       {"A", SDL_SCANCODE_A, button(3)},
        {"S", SDL_SCANCODE_S, button(4)},       {"D", SDL_SCANCODE_D, button(5)},
        {"Q", SDL_SCANCODE_Q, button(6)},       {"W", SDL_SCANCODE_W, button(7)},
        {"Escape", SDL_SCANCODE_ESCAPE, button(8)}, {"Space", SDL_SCANCODE_SPACE, button(9)},
        {"E, no key of the game", SDL_SCANCODE_E, 0}, {"pad 5", SDL_SCANCODE_KP_5, 0},
        {"Return", SDL_SCANCODE_RETURN, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pushKey(c.key, true);
        EXPECT_EQ(inpGetPadState(0x1001), c.bits);
        EXPECT_EQ(inpCheckKey(1), c.key == SDL_SCANCODE_ESCAPE ? 1 : 0);
        pushKey(c.key, false);
        EXPECT_EQ(inpGetPadState(0x1001), 0u);
        EXPECT_EQ(inpCheckKey(1), 0);
    }
    // Keys held together, and let go one by one.
    pushKey(SDL_SCANCODE_LEFT, true);
    pushKey(SDL_SCANCODE_Z, true);
    pushKey(SDL_SCANCODE_KP_8, true);
    EXPECT_EQ(inpGetPadState(0x1001), LEFT | UP | button(0));
    pushKey(SDL_SCANCODE_LEFT, false);
    EXPECT_EQ(inpGetPadState(0x1001), UP | button(0));
    pushKey(SDL_SCANCODE_Z, false);
    pushKey(SDL_SCANCODE_KP_8, false);
    EXPECT_EQ(inpGetPadState(0x1001), 0u);
}

// A key pressed and let go between two frames (a quick tap, or a frame that
// ran late) counts as held for the next frame's pad state, and only for it;
// a quick tap of Escape still ends the game.
TEST_F(SdlWindow, AKeyTappedBetweenTwoFramesCountsForOneFrame) {
    (void)inpGetPadState(0x1001);
    pushKey(SDL_SCANCODE_Z, true);
    pushKey(SDL_SCANCODE_Z, false);
    pushKey(SDL_SCANCODE_LEFT, true);
    pushKey(SDL_SCANCODE_LEFT, false);
    EXPECT_EQ(inpGetPadState(0x1001), LEFT | button(0));
    EXPECT_EQ(inpGetPadState(0x1001), 0u);
    // Pressed, let go and pressed again: held on.
    pushKey(SDL_SCANCODE_X, true);
    pushKey(SDL_SCANCODE_X, false);
    pushKey(SDL_SCANCODE_X, true);
    EXPECT_EQ(inpGetPadState(0x1001), button(1));
    EXPECT_EQ(inpGetPadState(0x1001), button(1));
    pushKey(SDL_SCANCODE_X, false);
    EXPECT_EQ(inpGetPadState(0x1001), 0u);

    pushKey(SDL_SCANCODE_ESCAPE, true);
    pushKey(SDL_SCANCODE_ESCAPE, false);
    EXPECT_EQ(inpCheckKey(1), 1);
    EXPECT_EQ(inpCheckKey(1), 0);
}

// The first joypad as SDL attaches a virtual one. A plain joystick counts its
// buttons 0-27 as the pad's buttons, its first hat and its first stick (axes 0
// and 1) as the directions; a small push of the stick counts for nothing.
TEST_F(SdlWindow, AJoystickSetsThePadBits) {
    pad.emplace(SDL_JOYSTICK_TYPE_UNKNOWN, 2, 28, 1);
    SDL_Joystick* stick = pad->joystick;
    ASSERT_NE(stick, nullptr) << SDL_GetError();
    EXPECT_EQ(inpGetPadState(0x1001), 0u);
    for (int i = 0; i < 28; ++i) {
        SCOPED_TRACE("button " + std::to_string(i));
        SDL_JoystickSetVirtualButton(stick, i, SDL_PRESSED);
        EXPECT_EQ(inpGetPadState(0x1001), button(i));
        SDL_JoystickSetVirtualButton(stick, i, SDL_RELEASED);
    }
    struct Hat {
        const char* name;
        Uint8 hat;
        unsigned bits;
    };
    for (const Hat& h : {Hat{"down", SDL_HAT_DOWN, DOWN}, Hat{"left", SDL_HAT_LEFT, LEFT},
                         Hat{"right", SDL_HAT_RIGHT, RIGHT}, Hat{"up", SDL_HAT_UP, UP},
                         Hat{"left and up", SDL_HAT_LEFTUP, LEFT | UP}, Hat{"centred", SDL_HAT_CENTERED, 0}}) {
        SCOPED_TRACE(std::string("hat ") + h.name);
        SDL_JoystickSetVirtualHat(stick, 0, h.hat);
        EXPECT_EQ(inpGetPadState(0x1001), h.bits);
    }
    struct Axes {
        const char* name;
        Sint16 x, y;
        unsigned bits;
    };
    for (const Axes& a : {Axes{"down", 0, 32767, DOWN}, Axes{"left", -32768, 0, LEFT}, Axes{"right", 32767, 0, RIGHT},
                          Axes{"up", 0, -32768, UP}, Axes{"right and down", 30000, 30000, RIGHT | DOWN},
                          Axes{"a small push", 3000, -3000, 0}, Axes{"at rest", 0, 0, 0}}) {
        SCOPED_TRACE(std::string("stick ") + a.name);
        SDL_JoystickSetVirtualAxis(stick, 0, a.x);
        SDL_JoystickSetVirtualAxis(stick, 1, a.y);
        EXPECT_EQ(inpGetPadState(0x1001), a.bits);
    }
}

// A pad SDL knows as a game controller: the pad and the left stick are the
// directions; A, B, X, Y, the left and right shoulder buttons, Back, Start,
// the two stick presses and Guide are buttons 0-10, the left and right
// triggers 11 and 12 (so A attacks, B jumps, X acts, Y changes the mana
// weapon, the left shoulder uses it and the right one pauses).
TEST_F(SdlWindow, AGameControllerSetsThePadBits) {
    pad.emplace(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    // A virtual controller's buttons and axes are numbered as SDL names them.
    SDL_Joystick* controller = pad->joystick;
    ASSERT_NE(controller, nullptr) << SDL_GetError();
    ASSERT_TRUE(SDL_IsGameController(pad->index));
    EXPECT_EQ(inpGetPadState(0x1001), 0u);
    struct Button {
        const char* name;
        SDL_GameControllerButton button;
        unsigned bits;
    };
    const Button buttons[] = {
        {"pad down", SDL_CONTROLLER_BUTTON_DPAD_DOWN, DOWN},
        {"pad left", SDL_CONTROLLER_BUTTON_DPAD_LEFT, LEFT},
        {"pad right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT, RIGHT},
        {"pad up", SDL_CONTROLLER_BUTTON_DPAD_UP, UP},
        {"A", SDL_CONTROLLER_BUTTON_A, button(0)},
        {"B", SDL_CONTROLLER_BUTTON_B, button(1)},
        {"X", SDL_CONTROLLER_BUTTON_X, button(2)},
        {"Y", SDL_CONTROLLER_BUTTON_Y, button(3)},
        {"left shoulder", SDL_CONTROLLER_BUTTON_LEFTSHOULDER, button(4)},
        {"right shoulder", SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, button(5)},
        {"Back", SDL_CONTROLLER_BUTTON_BACK, button(6)},
        {"Start", SDL_CONTROLLER_BUTTON_START, button(7)},
        {"left stick press", SDL_CONTROLLER_BUTTON_LEFTSTICK, button(8)},
        {"right stick press", SDL_CONTROLLER_BUTTON_RIGHTSTICK, button(9)},
        {"Guide", SDL_CONTROLLER_BUTTON_GUIDE, button(10)},
    };
    for (const Button& b : buttons) {
        SCOPED_TRACE(b.name);
        SDL_JoystickSetVirtualButton(controller, b.button, SDL_PRESSED);
        EXPECT_EQ(inpGetPadState(0x1001), b.bits);
        SDL_JoystickSetVirtualButton(controller, b.button, SDL_RELEASED);
    }
    struct Axis {
        const char* name;
        SDL_GameControllerAxis axis;
        Sint16 value, rest;  // a trigger rests at the low end of its axis
        unsigned bits;
    };
    const Axis axes[] = {
        {"stick down", SDL_CONTROLLER_AXIS_LEFTY, 32767, 0, DOWN},
        {"stick left", SDL_CONTROLLER_AXIS_LEFTX, -32768, 0, LEFT},
        {"stick right", SDL_CONTROLLER_AXIS_LEFTX, 32767, 0, RIGHT},
        {"stick up", SDL_CONTROLLER_AXIS_LEFTY, -32768, 0, UP},
        {"a small push", SDL_CONTROLLER_AXIS_LEFTX, 3000, 0, 0},
        {"left trigger", SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767, -32768, button(11)},
        {"right trigger", SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767, -32768, button(12)},
    };
    for (const Axis& a : axes) {
        SCOPED_TRACE(a.name);
        SDL_JoystickSetVirtualAxis(controller, a.axis, a.value);
        EXPECT_EQ(inpGetPadState(0x1001), a.bits);
        SDL_JoystickSetVirtualAxis(controller, a.axis, a.rest);
        EXPECT_EQ(inpGetPadState(0x1001), 0u);
    }
}

// A scratch working folder holding Sound/blip.wav (a tenth of a second),
// Sound/long.wav (two seconds), Sound/bgm3.mp3 and Sound/bgm4.mp3 (WAVs too,
// of a tenth and two tenths of a second: the mixer reads them all the same).
class SoundFolder {
public:
    SoundFolder() {
        testfiles::writeWav(dir_ / "Sound/blip.wav", 800);
        testfiles::writeWav(dir_ / "Sound/long.wav", 16000);
        testfiles::writeWav(dir_ / "Sound/bgm3.mp3", 800);
        testfiles::writeWav(dir_ / "Sound/bgm4.mp3", 1600);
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

// The hold on the sound device's open let go by another thread, a while
// after the test's own thread went on (to wait for the device, or not).
std::thread releaseSoundOpenLater(std::atomic<bool>& released, int ms = 100) {
    return std::thread([&released, ms] {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        released = true;
        platform::releaseSoundOpen();
    });
}

// Without a sound device the game plays on silently and says so in one line
// of its own, with none of the sound library's; with one it prints nothing.
// So too when the sound device is found missing only after the game has
// loaded a sound and played it (the play waits for the device's open).
TEST(SdlBackend, WithoutASoundDeviceOneLineSaysSo) {
    struct Case {
        const char* name;
        const char* driver;
        const char* device;  // AUDIODEV, the device SDL asks the driver for
        bool sound;
        bool held;  // the device's open held until after the sound's load
    };
    const Case cases[] = {
        {"a device", "dummy", nullptr, true, false},
        {"no such driver", "morvela-no-driver", nullptr, false, false},
        {"a device the sound library cannot open", "alsa", "morvela-no-device", false, false},
        {"a device ready after the load", "dummy", nullptr, true, true},
        {"no such driver, found after the load", "morvela-no-driver", nullptr, false, true},
    };
    SoundFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        useDummyDrivers();
        setenv("SDL_AUDIODRIVER", c.driver, 1);
        if (c.device) setenv("AUDIODEV", c.device, 1);
        sysSetWindowMode(1);
        if (c.held) platform::holdSoundOpen();
        ::testing::internal::CaptureStderr();
        const int started = sysInit();
        const int sound = sndLoad("Sound\\blip.wav", 3, -1);
        std::atomic<bool> released = false;
        std::optional<std::thread> releaser;
        if (c.held) releaser.emplace(releaseSoundOpenLater(released));
        const int played = sndPlay(sound, 1, 1);
        if (releaser) {
            EXPECT_TRUE(released) << "the play waited for the device";
            releaser->join();
        }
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

// Without a display the windowed platform does not start on a driver that
// shows nothing: it says so in one line and fails at once. A driver asked
// for by SDL_VIDEODRIVER is used as asked (the tests' dummy driver), and one
// that cannot start is named with SDL's reason.
TEST(SdlBackend, WithoutADisplayOneLineSaysSo) {
    struct Case {
        const char* name;
        const char* driver;  // SDL_VIDEODRIVER, unset when null
        int started;
        std::string line;  // all that is printed; a line ending in "..." up to there
    };
    const Case cases[] = {
        {"no display, no driver asked", nullptr, -1,
         "morvela: no display to show the game on (neither DISPLAY nor WAYLAND_DISPLAY is set); start the game "
         "from a desktop session\n"},
        {"an empty driver is none asked", "", -1, "morvela: no display to show the game on ..."},
        {"a driver asked for that cannot start", "x11", -1, "morvela: cannot open the game's window (..."},
        {"the dummy driver asked for", "dummy", 0, ""},
    };
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const std::string savedDisplay = display ? display : "", savedWayland = wayland ? wayland : "";
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        useDummyDrivers();
        if (c.driver)
            setenv("SDL_VIDEODRIVER", c.driver, 1);
        else
            unsetenv("SDL_VIDEODRIVER");
        sysSetWindowMode(1);
        ::testing::internal::CaptureStderr();
        const int started = sysInit();
        sysEnd();
        const std::string printed = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(started, c.started);
        if (c.line.ends_with("...")) {
            EXPECT_TRUE(printed.starts_with(c.line.substr(0, c.line.size() - 3))) << printed;
            EXPECT_EQ(printed.find('\n'), printed.size() - 1) << printed;
        } else {
            EXPECT_EQ(printed, c.line);
        }
    }
    if (display) setenv("DISPLAY", savedDisplay.c_str(), 1);
    if (wayland) setenv("WAYLAND_DISPLAY", savedWayland.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    backToHeadless();
}

// The windowed platform started on the dummy drivers with the sound
// device's open held: the calls a test makes then come before the device
// is ready.
void startWithTheSoundDeviceHeld() {
    useDummyDrivers();
    sysSetWindowMode(1);
    platform::holdSoundOpen();
    ASSERT_EQ(sysInit(), 0);
}

// The device ready, and taken by the platform at its next pump (as a frame
// takes it).
void letTheSoundDeviceOpen() {
    platform::releaseSoundOpen();
    EXPECT_EQ(sysPumpMessages(), 0);
}

// The sound device opens on a thread of its own while the game starts: what
// the game asks of sound before it is ready takes effect once it is. The
// music last started plays then, at the volume last set; music stopped or
// replaced meanwhile does not; a sound effect's volume holds. A sound
// effect, loaded before (as the game loads them all before its title), has
// the three voices asked for, on channels 0-2.
TEST(SdlBackend, SoundAskedForBeforeTheDeviceIsReadyTakesEffectOnceItIs) {
    struct Case {
        const char* name;
        std::function<void(int effect)> before;  // the calls made before the device is ready
        double music;      // the seconds of the music then playing, 0 for none
        int musicVolume;   // the mixer's, 0-128
        int effectVolume;  // the effect's voices', 0-128
    };
    const Case cases[] = {
        {"nothing asked", [](int) {}, 0, 128, 128},
        {"music started", [](int) { sndPlayMusic("Sound\\bgm3.mp3", 3); }, 0.1, 128, 128},
        {"music started and its volume set, as the title does",
         [](int) {
             sndStopMusic();
             sndPlayMusic("Sound\\bgm3.mp3", 3);
             sndSetMusicVolume(100);
         },
         0.1, 50, 128},
        {"music's volume set, then music started",
         [](int) {
             sndSetMusicVolume(200);
             sndPlayMusic("Sound\\bgm4.mp3", 3);
         },
         0.2, 100, 128},
        {"music's volume set, no music", [](int) { sndSetMusicVolume(0); }, 0, 0, 128},
        {"music started and stopped",
         [](int) {
             sndPlayMusic("Sound\\bgm3.mp3", 3);
             sndStopMusic();
         },
         0, 128, 128},
        {"music replaced",
         [](int) {
             sndPlayMusic("Sound\\bgm3.mp3", 3);
             sndPlayMusic("Sound\\bgm4.mp3", 3);
         },
         0.2, 128, 128},
        {"music replaced by a file that is missing",
         [](int) {
             sndPlayMusic("Sound\\bgm3.mp3", 3);
             EXPECT_EQ(sndPlayMusic("Sound\\none.mp3", 3), -1);
         },
         0, 128, 128},
        {"the effect's volume set", [](int effect) { sndSetVolume(128, effect); }, 0, 128, 64},
        {"the effect's volume set twice",
         [](int effect) {
             sndSetVolume(0, effect);
             sndSetVolume(200, effect);
         },
         0, 128, 100},
    };
    SoundFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startWithTheSoundDeviceHeld();
        const int effect = sndLoad("Sound\\long.wav", 3, -1);
        ASSERT_GT(effect, 0);
        c.before(effect);
        letTheSoundDeviceOpen();
        EXPECT_EQ(Mix_PlayingMusic(), c.music > 0 ? 1 : 0);
        if (c.music > 0) {
            EXPECT_NEAR(Mix_MusicDuration(nullptr), c.music, 0.01);
        }
        EXPECT_EQ(Mix_VolumeMusic(-1), c.musicVolume);
        EXPECT_GE(Mix_AllocateChannels(-1), 3);
        for (int channel = 0; channel < 3; ++channel) {
            SCOPED_TRACE("channel " + std::to_string(channel));
            EXPECT_EQ(Mix_Volume(channel, -1), c.effectVolume);
        }
        // Played now, the effect plays on its first voice at its volume.
        EXPECT_EQ(Mix_Playing(-1), 0);
        EXPECT_EQ(sndPlay(effect, 1, 1), 0);
        EXPECT_EQ(Mix_Playing(0), 1);
        EXPECT_EQ(Mix_Volume(0, -1), c.effectVolume);
        sysEnd();
    }
    backToHeadless();
}

// The frames before the device is ready do not wait for it: the title's
// first frames show while it opens, with its music asked for; the frame
// after the open has finished takes the device, and the music plays.
TEST(SdlBackend, TheFramesDoNotWaitForTheSoundDevice) {
    SoundFolder folder;
    startWithTheSoundDeviceHeld();
    EXPECT_GT(sndLoad("Sound\\blip.wav", 3, -1), 0);
    EXPECT_EQ(sndPlayMusic("Sound\\bgm3.mp3", 3), 0);
    std::atomic<bool> released = false;
    std::thread releaser = releaseSoundOpenLater(released, 500);
    for (int frame = 0; frame < 2; ++frame) {
        gfxClear();
        EXPECT_EQ(gfxFlip(), 0);
        EXPECT_EQ(sysPumpMessages(), 0);
    }
    EXPECT_FALSE(released) << "the frames waited for the device";
    releaser.join();
    EXPECT_EQ(gfxFlip(), 0);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    sysEnd();
    backToHeadless();
}

// A sound effect played before the device is ready (the title's button,
// pressed at once) waits for the rest of the device's open, and plays: a
// play that goes on (type 1) is playing when the call returns, one that
// waits for its end (type 0) has played to its end (a tenth of a second,
// mixed a buffer ahead).
TEST(SdlBackend, AnEffectPlayedBeforeTheDeviceIsReadyWaitsForItAndPlays) {
    struct Case {
        const char* name;
        const char* file;
        int type;
        bool playingAfter;
        int64_t atLeastMicros;  // the play's own time, after the device's open
    };
    const Case cases[] = {
        {"a play that goes on", "Sound\\long.wav", 1, true, 0},
        {"a play that waits for its end", "Sound\\blip.wav", 0, false, 60000},
    };
    SoundFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startWithTheSoundDeviceHeld();
        const int effect = sndLoad(c.file, 3, -1);
        ASSERT_GT(effect, 0);
        EXPECT_EQ(sndSetVolume(128, effect), 0);
        const auto before = std::chrono::steady_clock::now();
        std::atomic<bool> released = false;
        std::thread releaser = releaseSoundOpenLater(released);
        EXPECT_EQ(sndPlay(effect, c.type, 1), 0);
        const auto took = std::chrono::steady_clock::now() - before;
        EXPECT_TRUE(released) << "the play waited for the device";
        releaser.join();
        EXPECT_EQ(Mix_Playing(0), c.playingAfter ? 1 : 0);
        EXPECT_EQ(Mix_Volume(0, -1), 64);
        EXPECT_GE(std::chrono::duration_cast<std::chrono::microseconds>(took).count(), 100000 + c.atLeastMicros);
        sysEnd();
    }
    backToHeadless();
}

// The threads of this process that open the sound device, as the system
// lists its threads.
int soundOpeners() {
    int openers = 0;
    for (const fs::directory_entry& task : fs::directory_iterator("/proc/self/task")) {
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        openers += name == "morvela-sound";
    }
    return openers;
}

// The platform ended while its sound device is still opening (the end lets
// a test's hold go), with a sound loaded and music started meanwhile: the
// open has ended with it, and the device is closed. Started again, its
// music plays.
TEST(SdlBackend, ThePlatformEndsWhileItsSoundDeviceOpensAndStartsAgain) {
    SoundFolder folder;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        startWithTheSoundDeviceHeld();
        EXPECT_EQ(soundOpeners(), 1);
        EXPECT_GT(sndLoad("Sound\\long.wav", 3, -1), 0);
        EXPECT_EQ(sndPlayMusic("Sound\\bgm3.mp3", 3), 0);
        sysEnd();
        EXPECT_EQ(soundOpeners(), 0);
        EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0) << "the device is closed";
    }
    useDummyDrivers();
    sysSetWindowMode(1);
    ASSERT_EQ(sysInit(), 0);
    EXPECT_EQ(sndPlayMusic("Sound\\bgm4.mp3", 3), 0);
    letTheSoundDeviceOpen();
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_NEAR(Mix_MusicDuration(nullptr), 0.2, 0.01);
    sysEnd();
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
