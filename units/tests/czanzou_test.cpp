// The afterimage trail.
#include <gtest/gtest.h>

#include <vector>

#include "units/czanzou.h"
#include "units/tests/units_fixture.h"

// With every 3 and max 5, samples fall at t 0, 3, ..., 18, and count climbs by one each third tick
// until it stops at 5 from t 15.
TEST(CzanzouRecord, SamplesEveryNthFrameAndCountsUpToTheMaximum) {
    Czanzou trail;
    std::vector<int> counts;
    for (int t = 0; t <= 20; ++t) {
        // x, y and image carry t so that each sample shows when it was taken. Facing is 0 for even
        // t and 1 for odd t.
        EXPECT_EQ(trail.record(3, t, 5, 1000 + t, 2000 + t, 50 + t, t % 2), t / 3);
        counts.push_back(trail.count);
        if (t == 7) {
            // Samples of t = 6, 3 and 0, newest first.
            EXPECT_EQ(trail.sampleX[0], 1006);
            EXPECT_EQ(trail.sampleX[1], 1003);
            EXPECT_EQ(trail.sampleX[2], 1000);
            EXPECT_EQ(trail.sampleY[1], 2003);
            EXPECT_EQ(trail.sampleImage[0], 56);
            EXPECT_EQ(trail.sampleFacing[0], 0);
            EXPECT_EQ(trail.sampleFacing[1], 1);
        }
    }
    const std::vector<int> expected = {0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 5, 5, 5};
    EXPECT_EQ(counts, expected);
    // Seven samples so far, newest first.
    EXPECT_EQ(trail.sampleX[0], 1018);
    // The samples of t 18 down to 0 in steps of 3 fill indices 0 to 6.
    EXPECT_EQ(trail.sampleX[6], 1000);

    trail.clear();
    EXPECT_EQ(trail.count, 0);
    EXPECT_EQ(trail.sampleX[0], 1018);  // the samples stay
}

TEST(CzanzouRecord, OutOfRangeArgumentsAreClamped) {
    Czanzou trail;
    // Fifteen samples taken every tick push out x 0 to 4, so index 9 holds t 5. A max of 12 is
    // held to 10.
    for (int t = 0; t < 15; ++t) trail.record(1, t, 12, t, 0, 0, 1);
    EXPECT_EQ(trail.count, 10);  // only ten samples exist
    EXPECT_EQ(trail.sampleX[9], 5);

    Czanzou zero;
    EXPECT_EQ(zero.record(0, 4, 5, 7, 8, 9, 1), 4);  // a step below 1 counts as 1
    EXPECT_EQ(zero.count, 4);
    EXPECT_EQ(zero.sampleX[0], 7);
    // A step of -3 also counts as 1, so t 2 takes a sample and gives 2.
    EXPECT_EQ(zero.record(-3, 2, 5, 1, 1, 1, 1), 2);
    EXPECT_EQ(zero.sampleX[0], 1);

    Czanzou negative;
    // A max of -1 is clamped to 0, so count stays 0 even though t / every is 2.
    negative.record(2, 4, -1, 0, 0, 0, 1);
    EXPECT_EQ(negative.count, 0);
}

class CzanzouDraw : public HeadlessScreen {};

TEST_F(CzanzouDraw, DrawsTheCountedSamplesTintedAndRestoresBrightness) {
    int image = markerImage(10, 10, 0, 0, 255, 255, 255);
    Czanzou trail;
    trail.record(1, 0, 10, 100, 100, image, 1);
    trail.record(1, 1, 10, 200, 100, image, 0);  // mirrored: the marker lands at the right end
    trail.record(1, 2, 10, 300, 100, image, 1);
    trail.count = 2;  // only the two newest
    trail.draw(110);
    uint32_t newest = headless::backPixel(300, 100);
    // A tint of 100, 100, 255 at alpha 110 turns the white marker's red into about 100 * 110 / 255
    // and its blue into about 110.
    EXPECT_NEAR(red(newest), 100 * 110 / 255, 2);
    EXPECT_NEAR(blue(newest), 110, 2);
    EXPECT_NEAR(blue(headless::backPixel(209, 100)), 110, 2);
    EXPECT_EQ(headless::backPixel(200, 100), 0u);
    // With count 2, the oldest sample at x 100 is not drawn.
    EXPECT_EQ(headless::backPixel(100, 100), 0u);

    gfxDrawImage(0, 0, image, 1);
    EXPECT_EQ(headless::backPixel(0, 0), 0xFFFFFFu);  // full brightness again

    gfxClear();
    trail.clear();
    // clear zeroes count, so draw returns before it paints anything.
    trail.draw(110);
    EXPECT_EQ(headless::backPixel(300, 100), 0u);
}
