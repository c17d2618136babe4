#include "engine/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/tests/scoped_workdir.h"

// Found by argument-dependent lookup, so they live beside Settings.
static bool operator==(const Settings& a, const Settings& b)
{
    return a.screen == b.screen && a.soundVol == b.soundVol && a.bgmVol == b.bgmVol &&
           a.frameSkip == b.frameSkip && a.autoSave == b.autoSave && a.timeView == b.timeView;
}

static std::ostream& operator<<(std::ostream& os, const Settings& s)
{
    return os << "{" << s.screen << ", " << s.soundVol << ", " << s.bgmVol << ", " << s.frameSkip << ", "
              << s.autoSave << ", " << s.timeView << "}";
}

namespace {

class SettingsTest : public ::testing::Test {
protected:
    ScopedWorkdir workdir;
};

TEST_F(SettingsTest, DefaultsAreFullScreenLoudSkippingAutosaving)
{
    settings = Settings{7, 7, 7, 7, 7, 7};
    setDefaultSettings();
    EXPECT_EQ(settings, (Settings{0, 255, 255, 1, 1, 0}));
}

TEST_F(SettingsTest, LoadReadsKnownLinesOverTheCurrentValues)
{
    struct Case { const char* file; Settings expected; };
    const Case cases[] = {
        {"", {0, 255, 255, 1, 1, 0}},
        {"Screen:1\n", {1, 255, 255, 1, 1, 0}},
        {"BGMVol:300\nSoundVol:-5\n", {0, -5, 300, 1, 1, 0}},  // taken as written
        {"TimeView:1\nAutoSave:0\nFrameSkip:0\nBGMVol:3\nSoundVol:2\nScreen:1\n", {1, 2, 3, 0, 0, 1}},
        {"SoundVol:10\nSoundVol:20\n", {0, 20, 255, 1, 1, 0}},               // later line wins
        {"SoundVol:10\nSoundVol:2147483648\n", {0, 10, 255, 1, 1, 0}},       // overflow changes nothing
        {"SoundVol:-2147483648\n", {0, -2147483647 - 1, 255, 1, 1, 0}},
        {"Screen:1\r\nTimeView:1\r\n", {1, 255, 255, 1, 1, 1}},               // CRLF
        {"Screen:  1\nSoundVol:\t9 dB\n", {1, 9, 255, 1, 1, 0}},
        {"screen:1\nScreen=1\nBGMVol:\nBGMVol:loud\nVolume:3\n", {0, 255, 255, 1, 1, 0}},
    };
    for (const Case& c : cases) {
        ScopedWorkdir::write("setting.dat", c.file);
        setDefaultSettings();
        loadSettings();
        EXPECT_EQ(settings, c.expected) << c.file;
    }
}

TEST_F(SettingsTest, MissingFileKeepsTheCurrentValues)
{
    settings = Settings{1, 2, 3, 4, 5, 6};
    loadSettings();
    EXPECT_EQ(settings, (Settings{1, 2, 3, 4, 5, 6}));
}

TEST_F(SettingsTest, SaveWritesExactlySixLinesInOrderAndReadsBack)
{
    ScopedWorkdir::write("setting.dat", "Screen:0\nJunk that goes away\n");
    settings = Settings{1, 128, 300, 0, 0, 1};
    EXPECT_TRUE(saveSettings());
    EXPECT_EQ(ScopedWorkdir::read("setting.dat"),
              "Screen:1\nSoundVol:128\nBGMVol:300\nFrameSkip:0\nAutoSave:0\nTimeView:1\n");
    EXPECT_FALSE(std::filesystem::exists("setting.dat.tmp"));

    setDefaultSettings();
    loadSettings();
    EXPECT_EQ(settings, (Settings{1, 128, 300, 0, 0, 1}));
}

TEST_F(SettingsTest, SaveThatCannotWriteLeavesTheOldFileAndSaysWhy)
{
    ScopedWorkdir::write("setting.dat", "Screen:1\n");
    std::filesystem::create_directory("setting.dat.tmp");  // the temporary file cannot be created
    settings = Settings{0, 1, 1, 1, 1, 1};
    testing::internal::CaptureStderr();
    EXPECT_FALSE(saveSettings());
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "morvela: cannot write setting.dat: setting.dat.tmp: Is a directory\n");
    EXPECT_EQ(ScopedWorkdir::read("setting.dat"), "Screen:1\n");
}

}  // namespace
