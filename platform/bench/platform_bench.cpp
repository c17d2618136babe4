// One representative frame on the headless (software) renderer: a full-screen
// background, 600 sprites of 25-100 px (a third rotated or stretched, half
// with blend alpha), 20 cached texts, and the flip. And the frames of the
// title's iris: a 640 x 480 ring enlarged up to six times over the screen,
// drawn where it reaches the screen (argument 0) or as the renderer's own
// whole enlarged copy (argument 1).
#include "platform/headless.h"
#include "platform/platform.h"
#include "platform/tests/test_files.h"

#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// A filled disc of one colour on a transparent square.
void writeDisc(const std::string& path, int w, int h, uint32_t colour) {
    testfiles::writePng(path, w, h, [&](int x, int y) {
        bool inside = (x - w / 2) * (x - w / 2) + (y - h / 2) * (y - h / 2) < (w / 2) * (h / 2);
        return inside ? (0xFF000000u | colour) : 0u;
    });
}

void BM_RepresentativeFrame(benchmark::State& state) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / "morvela-bench";
    fs::create_directories(dir);
    headless::Config config;
    config.eagerDrawing = true;  // every frame rasterized, as a window draws it
    headless::use(config);
    sysInit();
    writeDisc((dir / "back.png").string(), 640, 480, 0x336699);
    int background = gfxLoadImage((dir / "back.png").c_str());
    std::vector<int> sprites;
    for (int i = 0; i < 4; ++i) {
        int size = 25 + 25 * i;
        std::string path = (dir / ("sprite" + std::to_string(i))).string() + ".png";
        writeDisc(path, size, size, 0x102030u * uint32_t(i + 1));
        sprites.push_back(gfxLoadImage(path.c_str()));
    }
    int font = fntCreate(nullptr, 16, -1);
    unsigned white = gfxGetColor(255, 255, 255);
    int frame = 0;
    for (auto _ : state) {
        gfxClear();
        gfxDrawImage(0, 0, background, 0);
        for (int i = 0; i < 600; ++i) {
            int img = sprites[size_t(i % 4)];
            int x = (i * 37 + frame) % 640, y = (i * 53) % 480;
            if (i % 2) gfxSetBlendMode(1, 128);
            switch (i % 6) {
                case 0: gfxDrawImageRotated(x, y, 1.0, (i + frame) * 0.05, img, 1, 0); break;
                case 3: gfxDrawImageStretched(x, y, x + 60, y + 40, img, 1); break;
                default: gfxDrawImage(x, y, img, 1); break;
            }
            if (i % 2) gfxSetBlendMode(0, 0);
        }
        for (int i = 0; i < 20; ++i) fntDrawFormattedWith(10, 10 + i * 20, white, font, "スコア %d", i * 100);
        gfxFlip();
        ++frame;
    }
    sysEnd();
    fs::remove_all(dir);
}
BENCHMARK(BM_RepresentativeFrame)->Unit(benchmark::kMillisecond);

void BM_IrisFrames(benchmark::State& state) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / "morvela-bench-iris";
    fs::create_directories(dir);
    headless::Config config;
    config.eagerDrawing = true;
    config.wholeTransformedCopies = state.range(0) != 0;
    headless::use(config);
    sysInit();
    writeDisc((dir / "back.png").string(), 640, 480, 0x336699);
    testfiles::writePng((dir / "ring.png").string(), 640, 480, [](int x, int y) {
        const int d2 = (x - 320) * (x - 320) + (y - 240) * (y - 240);
        return d2 < 40 * 40 ? 0u : 0xFF000000u;  // black with a hole in the middle
    });
    const int background = gfxLoadImage((dir / "back.png").c_str());
    const int ring = gfxLoadImage((dir / "ring.png").c_str());
    int step = 0;
    for (auto _ : state) {
        gfxClear();
        gfxDrawImage(0, 0, background, 0);
        gfxDrawImageRotated(320, 240, (30 - step) / 5.0, 0.0, ring, 1, 0);
        gfxFlip();
        step = (step + 1) % 25;  // scales 6 down to 1.2, as the iris closes
    }
    sysEnd();
    fs::remove_all(dir);
}
BENCHMARK(BM_IrisFrames)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
