// The windowed platform, run on SDL's dummy video and audio drivers: no
// display is needed, but the window, renderer, mixer and event paths are the
// real ones.
#include "platform/headless.h"
#include "platform/platform.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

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
