// The ending: how long the scroll and the credits run for each text, which
// lines are shown and where, where the credit texts stand and on which side
// the darkening lies, each section's picture, the way out on a closed window,
// and a stage that plays it inside one frame of the main loop and then
// clears as usual.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/cp932.h"
#include "engine/input.h"
#include "engine/resources.h"
#include "engine/settings.h"
#include "engine/tests/scoped_workdir.h"
#include "stage/ending.h"
#include "fieldmap/fieldmap.h"
#include "game/game.h"
#include "game/headless_options.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "player/deer.h"
#include "stage/stage.h"
#include "stage/stage_factory.h"
#include "stages/tests/placeholder_stage.h"

namespace {

constexpr int W = 640;
constexpr int H = 480;
constexpr int CREDIT_FRAMES = 6 * 180;

using Pixels = std::vector<uint32_t>;

int channel(uint32_t p, int shift) { return int(p >> shift & 255); }
int brightness(uint32_t p) { return channel(p, 16) + channel(p, 8) + channel(p, 0); }

// A box around the pixels of a mask.
struct Bounds {
    int left = W, top = H, right = -1, bottom = -1;
    bool empty() const { return right < 0; }
    void add(int x, int y) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
};

// The pixels of `frame` that differ from `base` within rows [y1, y2).
Bounds changed(const Pixels& frame, const Pixels& base, int y1, int y2) {
    Bounds b;
    for (int y = std::max(0, y1); y < std::min(H, y2); ++y)
        for (int x = 0; x < W; ++x)
            if (frame[size_t(y * W + x)] != base[size_t(y * W + x)]) b.add(x, y);
    return b;
}

// The non-black pixels of a frame within rows [y1, y2).
Bounds lit(const Pixels& frame, int y1, int y2) {
    return changed(frame, Pixels(size_t(W * H), 0u), y1, y2);
}

class EndingTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* folder : {"Image", "Sound"})
            std::filesystem::create_directory_symlink(std::filesystem::path(MORVELA_GAME_DIR) / folder, folder);
        headless::Config config;
        config.flipLimit = 20000;  // an ending that never ends closes the window here
        headless::use(config);
        ASSERT_EQ(sysInit(), 0);
        gfxSetDrawTarget(GFX_SCREEN_BACK);
        loadImages();
        createFonts();
        currentStage = &stage;
    }
    void TearDown() override {
        headless::setFlipHook(nullptr);
        currentStage = nullptr;
        sysEnd();
    }

    // Runs the ending; `seen` gets the ending's counter after each of its
    // flips, and the flip's index from 0. Returns the flips it took.
    int run(Ending& ending, const std::function<void(int flip, int counter)>& seen = nullptr) {
        const int start = headless::flipCount();
        headless::setFlipHook([&](int count) {
            if (seen) seen(count - start - 1, ending.counter);
        });
        EXPECT_EQ(ending.update(player), 0);
        headless::setFlipHook(nullptr);
        return headless::flipCount() - start;
    }

    // The picture as the screen shows it drawn alone.
    static Pixels picture(int image) {
        gfxClear();
        gfxDrawImage(0, 0, image, 0);
        Pixels p = headless::backPixels();
        gfxClear();
        return p;
    }

    ScopedWorkdir workdir;
    STAGE stage;
    deer player;
};

// One whole run of each text (the credits are costly to draw, so each run
// is read for everything at once): the counter after every flip, which
// lines cross the middle of the screen, where the first line enters, and
// each section's first frame.
struct TextCase {
    int first;   // text set before (-1: none, the constructor's stays)
    int second;  // the text played
    int lines;
    int scroll;  // flips of the scroll
    int row;     // row of the ending pictures
    std::vector<bool> shown;  // lines 0..13 seen crossing the screen
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << "text " << c.second << " after " << c.first; }

class EndingTextTest : public EndingTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(EndingTextTest, ScrollsItsLinesThenRollsSixSectionsOverItsPictures) {
    const TextCase& c = GetParam();
    Ending ending;
    ending.setText(c.first);
    ending.setText(c.second);
    EXPECT_EQ(ending.lineCount, c.lines);
    const std::string first = ending.lines[0];

    std::vector<int> counters;
    std::vector<bool> shown(c.shown.size(), false);
    Bounds entering, at30;
    std::vector<Pixels> openings;
    stage.noFrameSkip = 0;
    const int flips = run(ending, [&](int flip, int counter) {
        counters.push_back(counter);
        if (flip < c.scroll) {
            // Line i stands at y 480 + 60i - counter: at y 200 when the
            // counter is 280 + 60i; its row band is 60 pixels high.
            const int i = (counter - 280) / 60;
            if (counter >= 280 && (counter - 280) % 60 == 0 && i < int(shown.size()))
                shown[size_t(i)] = !lit(headless::frontPixels(), 200, 260).empty();
            if (flip == 0) entering = lit(headless::frontPixels(), 0, H);
            if (counter == 30) at30 = lit(headless::frontPixels(), 0, H);
        } else if ((flip - c.scroll) % 180 == 0) {
            openings.push_back(headless::frontPixels());
        }
    });

    // Flips: the scroll's, then 180 for each of the six sections.
    ASSERT_EQ(flips, c.scroll + CREDIT_FRAMES);
    std::vector<int> expected;
    for (int i = 1; i <= c.scroll; ++i) expected.push_back(i);
    for (int s = 0; s < 6; ++s)
        for (int i = 1; i <= 180; ++i) expected.push_back(i);
    EXPECT_EQ(counters, expected);
    EXPECT_EQ(stage.noFrameSkip, 1);  // the stage draws the frame after it

    // Blank lines keep their row and show nothing; so do the lines a shorter
    // text left behind.
    EXPECT_EQ(shown, c.shown);

    // The first line enters at the bottom (the first flip shows at most its
    // top row at y 479) and is centred on x 320 by its width.
    EXPECT_TRUE(entering.empty() || entering.top >= 479);
    ASSERT_FALSE(at30.empty());
    EXPECT_GE(at30.top, 450);
    EXPECT_LE(at30.top, 456);
    EXPECT_NEAR((at30.left + at30.right) / 2.0, 320, 3);
    EXPECT_NEAR(at30.right - at30.left, fntTextWidthDefault(first.c_str(), int(first.size())), 4);

    // Each section opens on its picture alone: the title is still above the
    // screen, the names below it.
    ASSERT_EQ(openings.size(), 6u);
    for (int s = 0; s < 6; ++s) {
        SCOPED_TRACE(s);
        EXPECT_TRUE(openings[size_t(s)] == picture(imgEnding[c.row][s]));
    }
}

constexpr bool Y = true, N = false;
std::string textCaseName(const ::testing::TestParamInfo<TextCase>& info) {
    static const char* const names[] = {"MainStory", "Teacher", "Mari", "DeerAfterMari"};
    return names[info.index];
}
INSTANTIATE_TEST_SUITE_P(
    Texts, EndingTextTest,
    ::testing::Values(
        TextCase{-1, -1, 12, 1300, 0, {Y, Y, N, Y, Y, Y, N, Y, Y, N, N, Y, N, N}},
        TextCase{-1, 0, 13, 1360, 1, {Y, Y, N, Y, Y, Y, N, Y, Y, N, Y, Y, Y, N}},
        // Lines 8..11 keep the constructor's text, unseen.
        TextCase{-1, 1, 8, 1060, 2, {Y, N, Y, N, N, Y, N, Y, N, N, N, N, N, N}},
        // The deer's text keeps the pictures of the text before it.
        TextCase{1, 2, 13, 1360, 2, {Y, N, Y, N, N, N, Y, N, N, N, N, Y, Y, N}}),
    textCaseName);

// Every text fits the rows the game kept them in: 59 code-page-932 bytes a
// line, 29 a title or name.
TEST(EndingTexts, FitTheirRows) {
    for (int type : {-1, 0, 1, 2}) {
        Ending ending;
        ending.setText(type);
        for (int i = 0; i < ending.lineCount; ++i)
            EXPECT_LT(cp932Length(ending.lines[i]), Ending::LINE_BYTES) << type << ": " << ending.lines[i];
    }
    Ending ending;
    ASSERT_EQ(ending.sectionCount, 6);
    for (int s = 0; s < ending.sectionCount; ++s) {
        EXPECT_LT(cp932Length(ending.sectionTitle[s]), Ending::NAME_BYTES);
        for (const std::string& name : ending.creditNames[s]) EXPECT_LT(cp932Length(name), Ending::NAME_BYTES) << name;
    }
}

// Frames 20, 100 and 170 of every section of one run.
class CreditFrames : public EndingTest {
protected:
    void SetUp() override {
        EndingTest::SetUp();
        ending.emplace();  // after the pictures are loaded
        const int scroll = ending->scrollFrames();
        run(*ending, [&](int flip, int) {
            if (flip < scroll) return;
            const int c = (flip - scroll) % 180;
            if (c == 20 || c == 100 || c == 170) frames[c].push_back(headless::frontPixels());
        });
    }

    std::optional<Ending> ending;
    std::map<int, std::vector<Pixels>> frames;
};

// Frame 20 ends the fly-in with the title at y 50 and the names at 160,
// 210, ...; the darkening has not begun, so only the texts differ from the
// picture. Even sections stand in the left column, odd ones in the right.
// In the hold (frame 100) the stripes darken the text's side most: an even
// section's left edge keeps about 42% of the picture's brightness, its
// right edge 84%, an odd section the other way round. On frame 170 the title
// has risen to y 0 and the names have fallen to 320, 370 and 420; the veil
// is still on, so only the texts are pure white.
TEST_F(CreditFrames, TextsStandInTheirColumnWithTheDarkeningDeepestOnTheirSide) {
    ASSERT_EQ(frames[20].size(), 6u);
    ASSERT_EQ(frames[100].size(), 6u);
    ASSERT_EQ(frames[170].size(), 6u);
    const int names[6] = {1, 1, 1, 2, 1, 3};
    for (int s = 0; s < 6; ++s) {
        SCOPED_TRACE(s);
        const Pixels bg = picture(ending->sectionImage[s]);
        const int centre = s % 2 == 0 ? 170 : 470;

        // Frame 20: rows 50..97 hold the title, 160 + 50j .. +25 name j.
        const Pixels& landed = frames[20][size_t(s)];
        std::vector<std::pair<int, int>> bands = {{50, 98}};
        for (int j = 0; j < names[s]; ++j) bands.push_back({160 + 50 * j, 186 + 50 * j});
        int last = 0;
        for (auto [top, bottom] : bands) {
            EXPECT_TRUE(changed(landed, bg, last, top).empty()) << "rows " << last << ".." << top;
            const Bounds b = changed(landed, bg, top, bottom);
            ASSERT_FALSE(b.empty()) << "rows " << top;
            EXPECT_LE(b.top, top + 12);
            EXPECT_NEAR((b.left + b.right) / 2.0, centre, 4);
            last = bottom;
        }
        EXPECT_TRUE(changed(landed, bg, last, H).empty());

        // Frame 100: the bottom rows hold no text.
        const Pixels& held = frames[100][size_t(s)];
        auto kept = [&](int x) {
            double sum = 0, base = 0;
            for (int y = 440; y < H; ++y) {
                sum += brightness(held[size_t(y * W + x)]);
                base += brightness(bg[size_t(y * W + x)]);
            }
            return sum / base;
        };
        EXPECT_NEAR(kept(s % 2 == 0 ? 2 : 637), (1 - 40 / 255.0) * (1 - 128 / 255.0), 0.05);
        EXPECT_NEAR(kept(s % 2 == 0 ? 637 : 2), (1 - 40 / 255.0) * (1 - 1 / 255.0), 0.05);

        // Frame 170.
        const Pixels& leaving = frames[170][size_t(s)];
        auto white = [&](int y1, int y2) {
            Bounds b;
            for (int y = y1; y < y2; ++y)
                for (int x = 0; x < W; ++x)
                    if (leaving[size_t(y * W + x)] == 0xFFFFFFu) b.add(x, y);
            return b;
        };
        bands = {{0, 48}};
        for (int j = 0; j < names[s]; ++j) bands.push_back({320 + 50 * j, 346 + 50 * j});
        last = 0;
        for (auto [top, bottom] : bands) {
            EXPECT_TRUE(white(last, top).empty()) << "rows " << last << ".." << top;
            const Bounds b = white(top, bottom);
            ASSERT_FALSE(b.empty()) << "rows " << top;
            EXPECT_NEAR((b.left + b.right) / 2.0, centre, 4);
            last = bottom;
        }
        EXPECT_TRUE(white(last, H).empty());
    }
}

// A window closed at flip n: the ending returns after exactly n flips, with
// both of its fonts made and deleted again.
class EndingClosedTest : public EndingTest, public ::testing::WithParamInterface<int> {};

TEST_P(EndingClosedTest, ReturnsAtOnceWithItsFontsDeleted) {
    const int n = GetParam();  // 0: the program's end was asked for before
    Ending ending;
    const int probe = fntCreate(nullptr, 12);
    if (n == 0) sysRequestQuit();
    else headless::setInputScript({{headless::flipCount() + n, 0, false, true}});
    EXPECT_EQ(run(ending), n);
    const int after = fntCreate(nullptr, 12);
    EXPECT_EQ(after, probe + 3);  // two fonts were made in between...
    EXPECT_EQ(fntDelete(probe + 1), -1);  // ...and both are gone
    EXPECT_EQ(fntDelete(probe + 2), -1);
}

// Before it, on its first flip, in the scroll, on the scroll's last flip, on
// the first section's first frame, one flip before the end.
INSTANTIATE_TEST_SUITE_P(Flips, EndingClosedTest, ::testing::Values(0, 1, 700, 1300, 1301, 2379));

// ---- A stage that ends with it ---------------------------------------------

// Runs its ending on the second update of its script, then meets its goal,
// great when no damage was taken, as the last stages of the story do.
class EndingStage : public PlaceholderStage {
public:
    static constexpr int ENDING_ON_UPDATE = 2;

    Ending finale;
    bool played = false;
    int updates = 0;  // script calls so far

    EndingStage() : PlaceholderStage("stage77") {}

    void script(deer& player) override {
        ++updates;
        if (played || updates < ENDING_ON_UPDATE) return;
        played = true;
        finale.update(player);
        clearState = 1;
        if (damageTaken == 0) greatAchieved = 1;
    }
};

class EndingInTheMainLoop : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* folder : {"Image", "Sound"})
            std::filesystem::create_directory_symlink(std::filesystem::path(MORVELA_GAME_DIR) / folder, folder);
        headless::use();
        input = InputState();
        fieldMap = FieldMap();
        ASSERT_EQ(game.startUp(), 0);
        settings.timeView = 0;
    }
    void TearDown() override { game.shutdown(); }

    ScopedWorkdir workdir;
    ScopedStageMaker maker{77, [] { return new EndingStage(); }};
    Game game;
};

TEST_F(EndingInTheMainLoop, TheEndingRunsInOneFrameThenTheStageClearsAndReturnsToTheMap) {
    deer& player = *game.player;
    const int stars = player.getStars();
    chooseStage(player, 77);  // as the map's zoom into cell 77 ends
    ASSERT_TRUE(game.mainLoopStep());  // the stage starts: its first update
    auto* stage = dynamic_cast<EndingStage*>(currentStage);
    ASSERT_NE(stage, nullptr);
    EXPECT_FALSE(stage->played);

    const int before = headless::flipCount();
    ASSERT_TRUE(game.mainLoopStep());
    EXPECT_TRUE(stage->played);
    EXPECT_EQ(headless::flipCount() - before, 1300 + CREDIT_FRAMES + 1);  // the ending, then the frame's own
    EXPECT_EQ(stage->clearState, 1);
    EXPECT_EQ(stage->greatAchieved, 1);

    // The ordinary clear sequence follows, then the map with a result to book.
    int steps = 0;
    while (stage->clearState == 1 && steps < 1000) {
        ASSERT_TRUE(game.mainLoopStep());
        ++steps;
    }
    EXPECT_EQ(steps, 270 + 60);  // 60 more for the great goal
    ASSERT_TRUE(game.mainLoopStep());
    EXPECT_EQ(fieldMap.getMode(), FM_MODE_MAP);
    EXPECT_EQ(fieldMap.state, FM_AFTER_CLEAR);

    // The booking 50 frames later: both goals with their rewards (the two
    // notices turned by Action and Down held), and as the main story's end
    // the new cells 80 and 08 and the 9 x 9 map.
    for (int i = 0; i < FM_BOOKING_DELAY; ++i) ASSERT_TRUE(game.mainLoopStep());
    EXPECT_FALSE(cellCleared(player, 77));
    headless::setPad(padButton(2) | PAD_DOWN);
    ASSERT_TRUE(game.mainLoopStep());
    headless::setPad(0);
    EXPECT_TRUE(cellGreat(player, 77));
    EXPECT_EQ(player.getStars(), stars + 2);
    EXPECT_EQ(player.cellState[80], CELL_REVEALING);
    EXPECT_EQ(player.cellState[8], CELL_REVEALING);
    EXPECT_EQ(fieldMapLayout(player).cells, 9);
}

}  // namespace
