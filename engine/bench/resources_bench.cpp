// Start-up loading on the headless platform: all 293 pictures, the 114 sound
// effects, and reading the 23 music files, from the stand-in pack. The pack
// folder is MORVELA_GAME_DIR (compile definition or environment variable).
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "engine/asset_list.h"
#include "engine/resources.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

std::filesystem::path packFolder() {
    if (const char* env = std::getenv("MORVELA_GAME_DIR")) return env;
#ifdef MORVELA_GAME_DIR
    return MORVELA_GAME_DIR;
#else
    return "build/game";
#endif
}

// Argument 1: every picture decoded at load (as the windowed game did before
// it left the decoding to worker threads); 0: the headless platform's way,
// pictures sized from their headers.
void BM_LoadAllAssets(benchmark::State& state) {
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(packFolder());
    headless::Config config;
    config.eagerDrawing = state.range(0) != 0;
    headless::use(config);
    sysInit();
    std::vector<uint8_t> bytes;
    for (auto _ : state) {
        loadImages();
        loadSounds();
        int music = 0;
        for (int n = 0; n < assets::kMusicCount; ++n)
            if (assets::isMusicNumber(n))
                music += platform::readAssetFile(("Sound\\" + assets::musicFile(n)).c_str(), bytes) ? 1 : 0;
        benchmark::DoNotOptimize(music);
    }
    if (!gfxImageIsValid(imgTitle1) || sndEnter == -1) state.SkipWithError("the asset pack did not load");
    sysEnd();
    std::filesystem::current_path(previous);
}
BENCHMARK(BM_LoadAllAssets)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
