// Seeded random play: the script's shape and the runner's --random-input.
#include <gtest/gtest.h>
#include <unistd.h>

#include <bit>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/platform.h"
#include "platform/runner.h"

namespace fs = std::filesystem;

namespace {

// The pad words the script uses to pause and to end the run. The checks below compare whole pad
// words against them, so a line that holds either one must hold nothing else.
constexpr unsigned PAUSE = padButton(5);
constexpr unsigned ESCAPE = padButton(8);

// Two scripts match only if they have the same length and every line agrees on flip, pad, escape
// and close. The size check runs first so the loop can index b safely.
bool sameScript(const std::vector<headless::InputLine>& a, const std::vector<headless::InputLine>& b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].flip != b[i].flip || a[i].pad != b[i].pad || a[i].escape != b[i].escape || a[i].close != b[i].close)
            return false;
    return true;
}

TEST(RandomInput, TheSameSeedPlaysTheSameAndAnotherSeedOtherwise)
{
    EXPECT_TRUE(sameScript(headless::randomInputScript(5, 3600), headless::randomInputScript(5, 3600)));
    EXPECT_FALSE(sameScript(headless::randomInputScript(5, 3600), headless::randomInputScript(6, 3600)));
    // A shorter run is the start of the longer one.
    const auto longer = headless::randomInputScript(5, 3600);
    const auto shorter = headless::randomInputScript(5, 1000);
    // The shorter script's last line is its own escape, at flip 970 (1000 - 30), so it is not in
    // the longer script. Only the lines before it must match.
    for (size_t i = 0; i + 1 < shorter.size(); ++i) {
        EXPECT_EQ(shorter[i].flip, longer[i].flip) << i;
        EXPECT_EQ(shorter[i].pad, longer[i].pad) << i;
    }
}

TEST(RandomInput, PlaysEveryKeyPausesCleanlyAndEndsOnEscape)
{
    for (uint64_t seed : {0u, 1u, 2u, 77u, 123456u}) {
        SCOPED_TRACE(seed);
        // The run is long enough for each seed to press every key and to pause more than twice.
        const int flips = 20000;
        const auto script = headless::randomInputScript(seed, flips);
        ASSERT_GE(script.size(), 3u);
        EXPECT_EQ(script.front().flip, 0);
        unsigned seen = 0;
        int pauses = 0;
        for (size_t i = 0; i < script.size(); ++i) {
            const headless::InputLine& line = script[i];
            EXPECT_FALSE(line.close);
            const bool last = i + 1 == script.size();
            if (last) {
                // Escape comes 30 flips before the end of the run: 20000 - 30 = 19970.
                EXPECT_EQ(line.flip, flips - 30);
                EXPECT_TRUE(line.escape);
                EXPECT_EQ(line.pad, ESCAPE);
                continue;
            }
            EXPECT_FALSE(line.escape) << line.flip;
            // The number of flips this line's pad word is held before the next line replaces it.
            const int length = script[i + 1].flip - line.flip;
            seen |= line.pad;
            if (line.pad & PAUSE) {
                // Pause alone, then the menu left open untouched, then closed
                // with Pause and left alone while its veil lifts.
                EXPECT_EQ(line.pad, PAUSE) << line.flip;
                // A pause takes this line and the three after it. If the run ends before all four
                // fit, the check stops here.
                if (i + 4 >= script.size()) break;  // cut by the end
                EXPECT_EQ(length, 2);
                EXPECT_EQ(script[i + 1].pad, 0u);
                EXPECT_EQ(script[i + 2].flip - script[i + 1].flip, 60);
                EXPECT_EQ(script[i + 2].pad, PAUSE);
                EXPECT_EQ(script[i + 3].pad, 0u);
                EXPECT_GE(script[i + 3].flip - script[i + 2].flip, 2);
                ++pauses;
                // The three lines of the pause are skipped because they are not ordinary holds.
                // The menu's 60 flips would fail the limit of 20 below.
                i += 3;
                continue;
            }
            if (i + 2 < script.size()) {  // the last may be cut by the end
                EXPECT_GE(length, 2) << line.flip;
            }
            EXPECT_LE(length, 20) << line.flip;
            // Left, right, up and down are never pressed together. Diagonals and opposite
            // directions are both excluded.
            EXPECT_LE(std::popcount(line.pad & (PAD_LEFT | PAD_RIGHT | PAD_UP | PAD_DOWN)), 1)
                << "one direction at a time, at " << line.flip;
        }
        for (unsigned key : {unsigned(PAD_LEFT), unsigned(PAD_RIGHT), unsigned(PAD_UP), unsigned(PAD_DOWN), padButton(0), padButton(1), padButton(2),
                             padButton(3), padButton(4), PAUSE})
            EXPECT_NE(seen & key, 0u) << key;
        EXPECT_GT(pauses, 2);
    }
}

TEST(RandomInput, ShortRunsHaveNoEscapeAndAnEmptyRunNothing)
{
    // A run of zero flips has no lines at all.
    EXPECT_TRUE(headless::randomInputScript(3, 0).empty());
    // None of these runs is long enough to end on Escape. Every line still starts inside the run.
    for (int flips : {1, 40, 60}) {
        const auto script = headless::randomInputScript(3, flips);
        ASSERT_FALSE(script.empty()) << flips;
        for (const headless::InputLine& line : script) {
            EXPECT_FALSE(line.escape) << flips;
            EXPECT_LT(line.flip, flips);
        }
    }
    // One flip more than 60 gives a script whose last line is the escape line.
    EXPECT_TRUE(headless::randomInputScript(3, 61).back().escape);
}

// Flips until Escape or a closed window.
int escapeEntry()
{
    // The entry fails with -1 if the platform does not start. Otherwise it returns 3, which the
    // runner reports as exit=3.
    if (sysInit() != 0) return -1;
    while (!sysPumpMessages() && !inpCheckKey(1)) {
        gfxClear();
        gfxFlip();
    }
    return 3;
}

class RandomInputRunner : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder name includes the process id, so separate test processes never share a
        // working folder.
        dir_ = fs::temp_directory_path() / ("morvela-random-input-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        // The runner's --workdir changes the current folder. The old one is saved so each run and
        // TearDown can return to it.
        old_ = fs::current_path();
    }
    void TearDown() override
    {
        fs::current_path(old_);
        fs::remove_all(dir_);
    }

    int run(std::vector<std::string> args, std::string* out = nullptr)
    {
        // The program name and --workdir are placed first, so the entry sees a full command line.
        args.insert(args.begin(), {"morvela-headless", "--workdir", dir_.string()});
        std::vector<char*> argv;
        // The argv pointers point into args, which outlives the call below.
        for (std::string& a : args) argv.push_back(a.data());
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        const int status = platform::runHeadless(static_cast<int>(argv.size()), argv.data(), escapeEntry);
        const std::string printed = ::testing::internal::GetCapturedStdout();
        const std::string errors = ::testing::internal::GetCapturedStderr();
        // Stdout and stderr are joined, so a message is found wherever it was printed.
        if (out != nullptr) *out = printed + errors;
        fs::current_path(old_);
        return status;
    }

    fs::path dir_, old_;
};

TEST_F(RandomInputRunner, PlaysTheScriptUpToItsEscape)
{
    std::string out;
    // With 100 frames, the script's Escape comes at flip 70 (100 - 30). escapeEntry stops there,
    // so the flip count is 70.
    EXPECT_EQ(run({"--frames", "100", "--random-input", "9"}, &out), 1);  // the entry's 3
    EXPECT_EQ(out, "flips=70 exit=3 bgm=-1 sounds=0\n");
}

TEST_F(RandomInputRunner, RefusesWhatItCannotPlay)
{
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const Case cases[] = {
        {{"--random-input", "9"}, "--random-input needs --frames"},
        {{"--frames", "100", "--random-input", "-1"}, "--random-input takes a seed"},
        {{"--frames", "100", "--random-input", "x"}, "--random-input takes a seed"},
        {{"--frames", "100", "--random-input", "9", "--input", "in.txt"}, "exclude each other"},
    };
    for (const Case& c : cases) {
        std::string out;
        // Each refused command line returns status 2 and prints its reason somewhere in the
        // output.
        EXPECT_EQ(run(c.args, &out), 2) << c.message;
        EXPECT_NE(out.find(c.message), std::string::npos) << out;
    }
}

}  // namespace
