// Hit sparks and the weak / resist / immune marks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/resources.h"
#include "stage/stage.h"
#include "units/hiteffect.h"
#include "units/tests/units_fixture.h"

namespace {

// Pairs each spark kind with the handle of the sound it plays and its length in frames, matching
// sparkFrames.
struct SparkSound {
    int kind;
    // Points at the global handle so that SetUp can overwrite it and TearDown can restore it.
    int* handle;
    int frames;
};

const SparkSound kSparks[] = {
    {0, &sndHitMu, 15},      {1, &sndHitZangeki, 16}, {2, &sndHitTsuki, 16}, {3, &sndHitHi, 15},
    {4, &sndHitWo, 15},      {5, &sndHitWi, 15},      {6, &sndHitSo, 15},    {7, &sndHitLi, 15},
    {8, &sndHitDark, 15},    {9, &sndEBom2, 30},
};

// Loads a distinct sound for each spark style and numbers the frames of the
// spark sheets (sheet * 100 + frame), restoring the tables afterwards.
class HitEffects : public HeadlessScreen {
protected:
    void SetUp() override {
        HeadlessScreen::SetUp();
        // The process id in the name gives each running test process its own directory.
        dir = std::filesystem::temp_directory_path() / ("morvela-hit-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        for (const SparkSound& s : kSparks) {
            savedSounds.push_back(*s.handle);
            // Each kind gets its own file and so its own handle, which lets the sound log tell the
            // kinds apart.
            std::string path = (dir / ("spark" + std::to_string(s.kind) + ".mp3")).string();
            std::FILE* f = std::fopen(path.c_str(), "wb");
            std::fputs("ID3 stand-in", f);
            std::fclose(f);
            *s.handle = sndLoad(path.c_str(), 3, -1);
            ASSERT_GT(*s.handle, 0);
        }
        // Frames are numbered sheet * 100 + frame, so 203 is imgHit02[3]. Each count is the
        // highest index the update reaches plus one. For example, kind 1 runs 16 frames, c / 2
        // reaches 7, so the count is 8.
        number(imgHit01, 8, 1);
        number(imgHit02, 4, 2);
        number(imgHit03, 2, 3);
        number(imgHit04, 2, 4);
        number(imgHit05, 2, 5);
        number(imgHit06, 5, 6);
        number(imgHit07, 5, 7);
        number(imgHit08, 2, 8);
        number(imgHit09, 8, 9);
        number(imgHit10, 5, 10);
        number(imgWeakpoint, 3, 11);
        // The resist and immune marks use one image each, so the plain numbers 1200 and 1300 are
        // enough to identify them.
        imgResistpoint = 1200;
        imgBlockpoint = 1300;
        headless::clearLogs();
    }
    void TearDown() override {
        // Restores the handles in the same order SetUp saved them.
        for (size_t i = 0; i < savedSounds.size(); ++i) *kSparks[i].handle = savedSounds[i];
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
        HeadlessScreen::TearDown();
    }
    static void number(int* sheet, int count, int id) {
        for (int i = 0; i < count; ++i) sheet[i] = id * 100 + i;
    }

    // Runs an effect to its end; the images it showed, one per frame drawn.
    static std::vector<int> run(HitEffect& e, std::vector<int>* counters = nullptr, std::vector<int>* ys = nullptr) {
        std::vector<int> images;
        // The guard of 100 updates is above the longest effect, 30 frames, so a record that never
        // frees fails the test instead of hanging it.
        for (int guard = 0; guard < 100; ++guard) {
            e.update();
            // The update that frees the record leaves nothing to draw, so its image is not
            // collected. A 15-frame spark therefore yields 14 images.
            if (e.state == EFFECT_FREE) return images;
            images.push_back(e.image);
            if (counters) counters->push_back(e.counter);
            if (ys) ys->push_back(e.y);
        }
        ADD_FAILURE() << "the effect never ended";
        return images;
    }

    std::filesystem::path dir;
    std::vector<int> savedSounds;
};

// A fresh record has counter 0, so the first update is the start frame, which plays the sound and
// picks the angle.
HitEffect started(int state, int kind, int x = 100, int y = 100) {
    HitEffect e;
    e.state = state;
    e.kind = kind;
    e.x = x;
    e.y = y;
    return e;
}

}  // namespace

TEST_F(HitEffects, EachSparkPlaysItsSoundOnceAndLastsItsFrames) {
    for (const SparkSound& s : kSparks) {
        headless::clearLogs();
        HitEffect e = started(EFFECT_SPARK, s.kind);
        std::vector<int> counters;
        std::vector<int> images = run(e, &counters);
        // N frames: drawn with counters 1 .. N - 1, freed during the N-th update.
        EXPECT_EQ(static_cast<int>(images.size()), s.frames - 1) << "kind " << s.kind;
        ASSERT_FALSE(counters.empty());
        EXPECT_EQ(counters.front(), 1);
        EXPECT_EQ(counters.back(), s.frames - 1);
        // Freeing a record resets its counter to 0.
        EXPECT_EQ(e.counter, 0);
        ASSERT_EQ(headless::soundLog().size(), 1u) << "kind " << s.kind;
        EXPECT_EQ(headless::soundLog()[0].handle, *s.handle) << "kind " << s.kind;
    }
}

TEST_F(HitEffects, SparkFramesFollowTheCounter) {
    HitEffect slash = started(EFFECT_SPARK, 1);
    std::vector<int> images = run(slash);
    EXPECT_EQ(std::set<int>(images.begin(), images.end()).size(), 8u);
    EXPECT_EQ(images.front(), 100);  // imgHit01[0]
    EXPECT_EQ(images.back(), 107);   // c = 14 shows frame 7; c = 15 frees it

    HitEffect strike = started(EFFECT_SPARK, 0);
    // Strike frames: c 0 to 5 show frame 0, c 6 to 8 frame 1, c 9 to 11 frame 2 and c 12 to 13
    // frame 3. c 14 is the last frame and frees the record.
    std::vector<int> expected = {200, 200, 200, 200, 200, 200, 201, 201, 201, 202, 202, 202, 203, 203};
    EXPECT_EQ(run(strike), expected);

    HitEffect fire = started(EFFECT_SPARK, 3);
    std::vector<int> flicker = run(fire);
    // Fire flickers by (c % 6) / 3, giving three frames of 0, then three of 1, then 0 again.
    EXPECT_EQ(std::vector<int>(flicker.begin(), flicker.begin() + 7),
              (std::vector<int>{300, 300, 300, 301, 301, 301, 300}));

    HitEffect universal = started(EFFECT_SPARK, 9);
    std::vector<int> blast = run(universal);
    // The universal spark shows c / 6, so c 5 is frame 0, c 6 is frame 1, and the last one drawn,
    // c 28, is frame 4.
    EXPECT_EQ(blast[5], 1000);
    EXPECT_EQ(blast[6], 1001);
    EXPECT_EQ(blast.back(), 1004);
}

TEST_F(HitEffects, SomeSparksTurnAtRandom) {
    // Slash, thrust, wind and light draw sysRand(100) once, on the first
    // frame, as hundredths of 6.2831853: an answer of 37 gives 2.324778561.
    // The thrust spark then turns on by pi/16 (0.196349540625) a frame; the
    // others keep angle 0, whatever an earlier spark left in the record.
    struct Case {
        int kind;
        double first, second;  // the angle after the first and second frames
    };
    // For thrust, the first angle is 2.324778561 + 0.196349540625 = 2.521128101625, and one more
    // turn gives 2.71747764225.
    const Case cases[] = {
        {0, 0, 0},
        {3, 0, 0},
        {4, 0, 0},
        {6, 0, 0},
        {8, 0, 0},
        {9, 0, 0},
        {1, 2.324778561, 2.324778561},
        {5, 2.324778561, 2.324778561},
        {7, 2.324778561, 2.324778561},
        {2, 2.521128101625, 2.71747764225},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        // Only the spinning kinds have a nonzero first angle, and only they should draw a random
        // number.
        const bool random = c.first != 0.0;
        HitEffect e = started(EFFECT_SPARK, c.kind);
        e.angle = 5.0;
        headless::startRandLog();
        // Scripting one answer and then finding none left shows that the spark draws exactly once.
        if (random) headless::scriptRand({37});
        e.update();
        EXPECT_NEAR(e.angle, c.first, 1e-12);
        e.update();
        EXPECT_NEAR(e.angle, c.second, 1e-12);
        ASSERT_EQ(headless::randLog().size(), random ? 1u : 0u);
        if (random) {
            EXPECT_EQ(headless::randLog()[0].n, 100);
        }
        EXPECT_EQ(headless::scriptedRandLeft(), 0);
    }
}

TEST_F(HitEffects, MarksLastTwentyFramesSilentlyAndTheGuardMarksSink) {
    // The weak mark cycles (c / 2) % 3 over its 20 frames, giving 19 images drawn.
    HitEffect weak = started(EFFECT_WEAK, 0);
    std::vector<int> ys;
    std::vector<int> images = run(weak, nullptr, &ys);
    EXPECT_EQ(images.size(), 19u);
    EXPECT_EQ(std::vector<int>(images.begin(), images.begin() + 8),
              (std::vector<int>{1100, 1100, 1101, 1101, 1102, 1102, 1100, 1100}));
    EXPECT_EQ(ys.back(), 100);  // the weak mark does not sink

    for (int state : {EFFECT_RESIST, EFFECT_IMMUNE}) {
        HitEffect mark = started(state, 0);
        std::vector<int> markYs;
        std::vector<int> markImages = run(mark, nullptr, &markYs);
        ASSERT_EQ(markImages.size(), 19u);
        EXPECT_EQ(markImages[0], state == EFFECT_RESIST ? 1200 : 1300);
        // y after the updates with c = 0..18: still for c <= 5, then 1 px a frame.
        EXPECT_EQ(markYs[5], 100);
        EXPECT_EQ(markYs[6], 101);
        // c 6 to 18 is 13 frames of sinking, so y goes from 100 to 113.
        EXPECT_EQ(markYs[18], 113);
    }
    EXPECT_TRUE(headless::soundLog().empty());
}

TEST_F(HitEffects, UnknownStylesAreFreedAtOnce) {
    // Kinds 10 and -1 have no spark length and states 7 and -2 have no mark length, so counter 0
    // is already out of range and the first update frees them without sound.
    const std::pair<int, int> styles[] = {{EFFECT_SPARK, 10}, {EFFECT_SPARK, -1}, {7, 0}, {-2, 0}};
    for (auto [state, kind] : styles) {
        HitEffect e = started(state, kind);
        e.update();
        EXPECT_EQ(e.state, EFFECT_FREE);
        EXPECT_EQ(e.counter, 0);
    }
    EXPECT_TRUE(headless::soundLog().empty());
}

TEST_F(HitEffects, MarksAreDrawnCentredWithFadingAlpha) {
    imgResistpoint = markerImage(10, 10, 5, 5, 255, 255, 255);
    struct Case { int counter; int alpha; };
    // Alpha is 190 up to counter 9 and 360 - 16 * c after that, so 200 at 10 and 120 at 15. The
    // marker pixel at the image centre lands at world x 130 minus cameraX 30, that is screen (100,
    // 90).
    for (Case c : {Case{3, 190}, Case{9, 190}, Case{10, 200}, Case{15, 120}}) {
        HitEffect e = started(EFFECT_RESIST, 0, 130, 90);
        e.image = imgResistpoint;
        e.counter = c.counter;
        cameraX = 30;
        gfxClear();
        e.draw();
        EXPECT_NEAR(red(headless::backPixel(100, 90)), c.alpha, 1) << "counter " << c.counter;
    }
    // A default-built record is EFFECT_FREE, which draw skips.
    HitEffect freeRecord;
    freeRecord.image = imgResistpoint;
    freeRecord.x = 130;
    freeRecord.y = 90;
    gfxClear();
    freeRecord.draw();
    EXPECT_EQ(headless::backPixel(100, 90), 0u);
}

TEST(StageEffects, AddEffectTakesTheFirstFreeRecordOrDropsTheEffect) {
    STAGE stage;
    stage.effects[0].state = EFFECT_SPARK;
    // Record 0 is busy, so the first free record, index 1, takes the mark.
    stage.addEffect(stage.effects, 40, 50, EFFECT_WEAK, 0);
    EXPECT_EQ(stage.effects[1].state, EFFECT_WEAK);
    EXPECT_EQ(stage.effects[1].x, 40);
    EXPECT_EQ(stage.effects[1].y, 50);
    stage.addEffect(stage.effects, 1, 2, EFFECT_SPARK, 7);
    EXPECT_EQ(stage.effects[2].kind, 7);

    for (HitEffect& e : stage.effects) e.state = EFFECT_SPARK;
    stage.effects[29].kind = 3;
    // With all thirty records busy, the effect is dropped and no record changes, so index 29 keeps
    // kind 3.
    stage.addEffect(stage.effects, 9, 9, EFFECT_IMMUNE, 0);
    for (const HitEffect& e : stage.effects) EXPECT_EQ(e.state, EFFECT_SPARK);
    EXPECT_EQ(stage.effects[29].kind, 3);
}
