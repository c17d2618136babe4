// The sixteen background styles: fixed pictures, parallax rows, tints and the
// two falling pictures.
#include <gtest/gtest.h>

#include <vector>

#include "engine/resources.h"
#include "stage/stage.h"
#include "stage/tests/draw_fixture.h"

namespace {

// A picture whose lower half is transparent, so a draw that ignores
// transparency shows.
int halfFilled(int w, int h, int r, int g, int b) {
    // Fills only rows 0 to h/2 of a new image and puts the draw target back on the back screen, so
    // later draws in the test land on the screen and not in the picture.
    const int image = gfxMakeImage(w, h);
    gfxSetDrawTarget(image);
    gfxDrawBox(0, 0, w, h / 2, gfxGetColor(r, g, b), 1);
    gfxSetDrawTarget(GFX_SCREEN_BACK);
    return image;
}

// One parallax row: copies of the image every 640 × factor world pixels, placed on screen at
// (world − camera) / factor.
struct Layer {
    int* image;
    int factor;
    int aboveBottom;  // world y = stage height - aboveBottom
};

// The colour handed to gfxSetBright. With overFixed the fixed picture is tinted as well; otherwise
// only the layers drawn after it are.
struct Tint {
    int r = 255, g = 255, b = 255;
    bool overFixed = false;  // set before the fixed picture
};

struct Style {
    int number;
    int* fixed;  // nullptr: none
    Tint tint;
    std::vector<Layer> layers;
};

// The stage is set to 3000 × 1000 pixels, and the camera at (1500, 300) stays inside it.
constexpr int W = 3000, H = 1000;

const Tint kNone{};
const Tint kRedFirst{255, 150, 150, true};
const Tint kBlueAfter{100, 100, 150, false};
const Tint kBlueFirst{100, 100, 150, true};

const std::vector<Layer> kHills = {{&imgBack1B, 2, 780}, {&imgBack1B, 2, 480}};
const std::vector<Layer> kForest = {{&imgBack9, 8, 480}, {&imgBack6, 4, 480}};
const std::vector<Layer> kTowers = {{&imgBack3B, 16, 480}, {&imgBack3, 12, 480}};

// The expected drawing of each style in the table. Styles 6, 13 and 14 are left out here and have
// tests of their own.
const std::vector<Style> kStyles = {
    {1, &imgBack1, kNone, kHills},       {2, &imgBack1, kRedFirst, kHills},
    {3, &imgBack1Y, kBlueAfter, kHills}, {4, &imgBack1, kNone, kForest},
    {5, &imgBack1, kRedFirst, kForest},  {7, &imgBack7, kNone, {}},
    {8, &imgBack1, kNone, kTowers},      {9, &imgBack1, kRedFirst, kTowers},
    {10, &imgBack1Y, kBlueFirst, kTowers}, {11, &imgBack5, kNone, {}},
    {12, &imgBack12, kNone, {}},         {15, &imgBack10, kNone, {}},
    {16, &imgBack8, kNone, {{&imgBack8B, 4, 480}}},
};

class Backgrounds : public DrawTest {
protected:
    // Each picture gets a different shade, so drawing the wrong picture for a style changes the
    // pixels and fails the comparison.
    void SetUp() override {
        DrawTest::SetUp();
        int shade = 40;
        for (int* fixed : {&imgBack1, &imgBack1Y, &imgBack7, &imgBack5, &imgBack12, &imgBack10, &imgBack8}) {
            *fixed = halfFilled(640, 480, shade, 250 - shade, 200);
            shade += 25;
        }
        for (int* layer : {&imgBack1B, &imgBack9, &imgBack6, &imgBack3B, &imgBack3, &imgBack8B, &imgBack11}) {
            *layer = halfFilled(300, 200, 250 - shade, 200, shade);
            shade += 15;
        }
        stage.tileMap.widthPx = W;
        stage.tileMap.heightPx = H;
        cameraX = 1500;
        cameraY = 300;
    }
    // The fixture gives every handle it set back as -1, as DrawTest asks of its tests.
    void TearDown() override {
        for (int* image : {&imgBack1, &imgBack1Y, &imgBack7, &imgBack5, &imgBack12, &imgBack10, &imgBack8,
                           &imgBack1B, &imgBack9, &imgBack6, &imgBack3B, &imgBack3, &imgBack8B, &imgBack11})
            *image = -1;
        DrawTest::TearDown();
    }

    // The grey fill stays wherever drawBackground draws nothing, so drawn pixels can be told apart
    // from untouched ones.
    std::vector<uint32_t> drawn(int number) {
        fillScreen(90, 90, 90);
        stage.backgroundNumber = number;
        stage.drawBackground();
        return headless::backPixels();
    }

    STAGE stage;
};

}  // namespace

TEST_F(Backgrounds, EachStyleDrawsItsPicturesRowsAndTint) {
    for (const Style& style : kStyles) {
        SCOPED_TRACE(style.number);
        // The reference, straight from the table: the fixed picture opaque at
        // the screen's corner, each layer's copies every 640 N world pixels.
        fillScreen(90, 90, 90);
        // The order matters. The tint goes on before the fixed picture only for overFixed styles,
        // then again for the layers, and is reset to white at the end.
        if (style.tint.overFixed) gfxSetBright(style.tint.r, style.tint.g, style.tint.b);
        if (style.fixed != nullptr) gfxDrawImage(0, 0, *style.fixed, 0);
        gfxSetBright(style.tint.r, style.tint.g, style.tint.b);
        for (const Layer& layer : style.layers) {
            const int step = 640 * layer.factor;
            // The loop runs past W, so the copy that sticks out over the stage's right edge is
            // drawn too. Hills, factor 2, step 1280: x = 0, 1280, 2560, 3840 land at screen x
            // −750, −110, 530, 1170, and the row at 780 lands at y (1000 − 780 − 300) / 2 = −40.
            for (int x = 0; x < W + step; x += step)
                gfxDrawImage((x - cameraX) / layer.factor, (H - layer.aboveBottom - cameraY) / layer.factor,
                             *layer.image, 1);
        }
        gfxSetBright(255, 255, 255);
        const std::vector<uint32_t> expected = headless::backPixels();

        EXPECT_EQ(drawn(style.number), expected);
        // The tint is gone for whatever is drawn next.
        const int probe = solidImage(4, 4, 200, 200, 200);
        gfxDrawImage(0, 0, probe, 0);
        EXPECT_EQ(headless::backPixel(1, 1), rgbOf(200, 200, 200));
    }
}

TEST_F(Backgrounds, NumbersOutsideTheTableDrawNothing) {
    fillScreen(90, 90, 90);
    const std::vector<uint32_t> untouched = headless::backPixels();
    // Zero, negatives and numbers above 16 must each leave the grey screen as it was.
    for (int number : {0, 17, -1, 100}) EXPECT_EQ(drawn(number), untouched) << number;
}

TEST_F(Backgrounds, GridStyleTilesTheWholeStageThroughTheCamera) {
    // Style 6: copies of back11 at every 640 x 480 world position, camera-relative.
    fillScreen(90, 90, 90);
    // Rows and columns run one picture past the stage edge, so the bottom and right borders are
    // covered.
    for (int y = 0; y < H + 480; y += 480)
        for (int x = 0; x < W + 640; x += 640) gfxDrawImage(x - cameraX, y - cameraY, imgBack11, 1);
    const std::vector<uint32_t> expected = headless::backPixels();
    EXPECT_EQ(drawn(6), expected);
    // The copy at world (1280, 480) lands at screen (-220, 180).
    EXPECT_NE(headless::backPixel(0, 180), rgbOf(90, 90, 90));
}

TEST_F(Backgrounds, FallingPictureMovesOnePixelPerFrameWithoutASeam) {
    // A full, opaque picture with one marked row at its top.
    imgBack11 = solidImage(640, 480, 0, 200, 0);
    gfxSetDrawTarget(imgBack11);
    gfxDrawBox(0, 0, 640, 1, gfxGetColor(255, 0, 0), 1);
    gfxSetDrawTarget(GFX_SCREEN_BACK);
    cameraX = cameraY = 0;
    stage.tileMap.heightPx = 480;
    // The frames include both sides of the 480-row wrap. 59999 % 480 = 479, so the mark is
    // expected on the last row. No grey pixels means the two copies always meet with no seam.
    for (int frame : {0, 1, 2, 240, 479, 480, 481, 59999}) {
        SCOPED_TRACE(frame);
        frameCounter = frame;
        const std::vector<uint32_t> screen = drawn(13);
        int markedRow = -1, gaps = 0;
        for (int y = 0; y < 480; ++y) {
            // Only column 320 is sampled, at index y × 640 + 320.
            const uint32_t p = screen[static_cast<size_t>(y * 640 + 320)];
            if (p == rgbOf(255, 0, 0)) markedRow = y;
            if (p == rgbOf(90, 90, 90)) ++gaps;
        }
        EXPECT_EQ(markedRow, frame % 480);
        EXPECT_EQ(gaps, 0);
    }
}

TEST_F(Backgrounds, StyleFourteenShowsTheFallingPictureOnceBelowAFixedBand) {
    imgBack11 = solidImage(640, 480, 0, 200, 0);
    imgBack10 = solidImage(640, 480, 0, 0, 200);
    frameCounter = 1000;  // offset 40
    drawn(14);
    // Above the offset the fixed band of back10 shows. From row 40 to the bottom there is only the
    // falling picture, with no wrapped copy above it.
    EXPECT_EQ(headless::backPixel(320, 39), rgbOf(0, 0, 200));
    EXPECT_EQ(headless::backPixel(320, 40), rgbOf(0, 200, 0));
    EXPECT_EQ(headless::backPixel(320, 479), rgbOf(0, 200, 0));
}

TEST_F(Backgrounds, FallingPicturesIgnoreTransparency) {
    // back11 (300 x 200) has a transparent lower half here: styles 13 and 14
    // still cover what lies below it.
    frameCounter = 0;
    stage.tileMap.heightPx = 480;
    for (int number : {13, 14}) {
        drawn(number);
        // Pixel (20, 150) lies in the picture's transparent lower half. With offset 0, only a draw
        // that ignores transparency covers it.
        EXPECT_NE(headless::backPixel(20, 150), rgbOf(90, 90, 90)) << number;
    }
}
