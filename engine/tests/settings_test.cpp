/*
 * Tests the global settings and the setting.dat file: the defaults, loading line by line over the
 * current values, keeping an unloadable file aside as a numbered .bad copy with a message on
 * stderr, and saving. Every test runs in its own empty working folder through the SettingsTest
 * fixture, so setting.dat and its copies never reach another test. The global settings object is
 * shared, so each test either sets every field first or calls setDefaultSettings before loading.
 */
#include "engine/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/tests/scoped_workdir.h"

// Found by argument-dependent lookup, so they live beside Settings.
static bool operator==(const Settings& a, const Settings& b)
{
    // Compares all six fields so EXPECT_EQ can compare whole settings.
    return a.screen == b.screen && a.soundVol == b.soundVol && a.bgmVol == b.bgmVol &&
           a.frameSkip == b.frameSkip && a.autoSave == b.autoSave && a.timeView == b.timeView;
}

static std::ostream& operator<<(std::ostream& os, const Settings& s)
{
    // Lets failed expectations print both sides field by field.
    return os << "{" << s.screen << ", " << s.soundVol << ", " << s.bgmVol << ", " << s.frameSkip << ", "
              << s.autoSave << ", " << s.timeView << "}";
}

namespace {

class SettingsTest : public ::testing::Test {
protected:
    // Created before each test body and destroyed after it, so each test starts in an empty
    // folder.
    ScopedWorkdir workdir;
};

TEST_F(SettingsTest, DefaultsAreFullScreenLoudSkippingAutosaving)
{
    // Sevens in every field show that setDefaultSettings overwrites each one.
    settings = Settings{7, 7, 7, 7, 7, 7};
    setDefaultSettings();
    EXPECT_EQ(settings, (Settings{0, 255, 255, 1, 1, 0}));
}

TEST_F(SettingsTest, LoadReadsKnownLinesOverTheCurrentValues)
{
    struct Case { const char* file; Settings expected; };
    // Values are taken as written, with no range checks; a later line overrides an earlier one; a
    // number outside int leaves the earlier value; blanks after the colon and text after the
    // number are allowed ("9 dB" gives 9). Keys are case-sensitive and need a colon.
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
        // Each case writes a new file and resets to the defaults, so the expected values are the
        // defaults plus only what the file sets.
        ScopedWorkdir::write("setting.dat", c.file);
        setDefaultSettings();
        loadSettings();
        EXPECT_EQ(settings, c.expected) << c.file;
    }
}

TEST_F(SettingsTest, AFileThatDoesNotLoadIsKeptAndNamedAndIgnoredLinesToo)
{
    struct Case {
        const char* what;
        std::string file;
        Settings expected;
        std::string printed;
        bool kept;  // as setting.dat.bad, byte for byte
    };
    const std::string notLoaded = "morvela: setting.dat could not be loaded (no setting in it): kept as "
                                  "setting.dat.bad; using the default settings\n";
    // A file is set aside only when no line set anything. A file with one good line loads, and
    // each bad line is reported with its 1-based number; empty or blank-line files load with no
    // message.
    const Case cases[] = {
        {"as the game writes it", "Screen:1\nSoundVol:128\nBGMVol:300\nFrameSkip:0\nAutoSave:0\nTimeView:1\n",
         {1, 128, 300, 0, 0, 1}, "", false},
        {"empty", "", {0, 255, 255, 1, 1, 0}, "", false},
        {"blank lines", "\n \t\r\n", {0, 255, 255, 1, 1, 0}, "", false},
        {"one line set nothing", "Screen:1\nJunk\n\nBGMVol:3\n", {1, 255, 3, 1, 1, 0},
         "morvela: setting.dat line 2 ignored: Junk\n", false},
        {"nothing but junk", "Screen=1\nvolume 3\n", {0, 255, 255, 1, 1, 0}, notLoaded, true},
        {"zero bytes", std::string(40, '\0'), {0, 255, 255, 1, 1, 0}, notLoaded, true},
        {"binary", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), {0, 255, 255, 1, 1, 0}, notLoaded, true},
    };
    for (const Case& c : cases) {
        // Removed first so the kept check reflects only this case's load.
        std::filesystem::remove("setting.dat.bad");
        ScopedWorkdir::write("setting.dat", c.file);
        setDefaultSettings();
        testing::internal::CaptureStderr();
        loadSettings();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.printed) << c.what;
        EXPECT_EQ(settings, c.expected) << c.what;
        EXPECT_EQ(std::filesystem::exists("setting.dat.bad"), c.kept) << c.what;
        if (c.kept) {
            EXPECT_EQ(ScopedWorkdir::read("setting.dat.bad"), c.file) << c.what;
        }
        // Loading never changes setting.dat itself, even when it copies it aside.
        EXPECT_EQ(ScopedWorkdir::read("setting.dat"), c.file) << c.what;
    }

    // Saving the options replaces the file, never the copy; a second damaged
    // file gets a copy of its own.
    EXPECT_TRUE(saveSettings());
    // cases[6] was the last to leave a copy, and saving leaves that copy untouched.
    EXPECT_EQ(ScopedWorkdir::read("setting.dat.bad"), cases[6].file);
    ScopedWorkdir::write("setting.dat", "garbage");
    testing::internal::CaptureStderr();
    loadSettings();
    // With setting.dat.bad already taken, the next copy gets the suffix .1.
    EXPECT_NE(testing::internal::GetCapturedStderr().find("kept as setting.dat.bad.1;"), std::string::npos);
    EXPECT_EQ(ScopedWorkdir::read("setting.dat.bad.1"), "garbage");
    EXPECT_EQ(ScopedWorkdir::read("setting.dat.bad"), cases[6].file);
}

TEST_F(SettingsTest, AFileThatCannotBeReadIsNamedAndKeepsTheDefaults)
{
    // A folder named setting.dat makes reading fail, and no copy can be made of it.
    std::filesystem::create_directory("setting.dat");
    settings = Settings{1, 2, 3, 4, 5, 6};
    testing::internal::CaptureStderr();
    loadSettings();
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "morvela: setting.dat could not be loaded (read error: Is a directory): no copy could be kept: "
              "Operation not permitted; using the default settings\n");
    // Despite the message's wording, the values set before loading stay in place.
    EXPECT_EQ(settings, (Settings{1, 2, 3, 4, 5, 6}));
}

TEST_F(SettingsTest, MissingFileKeepsTheCurrentValues)
{
    settings = Settings{1, 2, 3, 4, 5, 6};
    loadSettings();
    // A missing file is not an error: no value changes.
    EXPECT_EQ(settings, (Settings{1, 2, 3, 4, 5, 6}));
}

TEST_F(SettingsTest, SaveWritesExactlySixLinesInOrderAndReadsBack)
{
    // The junk line must vanish, since saving writes the whole file anew.
    ScopedWorkdir::write("setting.dat", "Screen:0\nJunk that goes away\n");
    settings = Settings{1, 128, 300, 0, 0, 1};
    EXPECT_TRUE(saveSettings());
    EXPECT_EQ(ScopedWorkdir::read("setting.dat"),
              "Screen:1\nSoundVol:128\nBGMVol:300\nFrameSkip:0\nAutoSave:0\nTimeView:1\n");
    // The save goes through setting.dat.tmp, which must not remain afterwards.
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
    // The save reports failure, and the old setting.dat stays byte for byte.
    EXPECT_FALSE(saveSettings());
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "morvela: cannot write setting.dat: setting.dat.tmp: Is a directory\n");
    EXPECT_EQ(ScopedWorkdir::read("setting.dat"), "Screen:1\n");
}

}  // namespace
