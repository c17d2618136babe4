// The busiest stage frame: one main-loop frame of a stage (gate step, update,
// player, drawing and flip on the headless software renderer), measured once
// the fight is under way. The player is kept alive (hit points refilled
// before each frame) and talks are paged with Down, as the play tests do, so
// the fight runs on. The pack folder is MORVELA_GAME_DIR (compile definition
// or environment variable).
//
//   stage_frame_bench [--stage ID] [--warmup N] [benchmark options]
//   stage_frame_bench --survey [FRAMES]   shots on screen per stage: mean, most
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/frame_counter.h"
#include "engine/input.h"
#include "engine/resources.h"
#include "game/headless_options.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "player/deer.h"
#include "shots/shot.h"
#include "stage/gameflow.h"
#include "stage/hud.h"
#include "stage/stage.h"

namespace {

// The fight with the most shots on screen once under way (--survey): the
// teacher against the guard of the hole, about 260 shots a frame.
int g_stage = 38;
int g_warmup = 600;

std::filesystem::path packFolder() {
    if (const char* env = std::getenv("MORVELA_GAME_DIR")) return env;
#ifdef MORVELA_GAME_DIR
    return MORVELA_GAME_DIR;
#else
    return "build/game";
#endif
}

// One stage played as the main loop plays it, on a fresh headless platform.
class Fight {
public:
    explicit Fight(int id) : flow_(player_) {
        const std::filesystem::path previous = std::filesystem::current_path();
        std::filesystem::current_path(packFolder());
        headless::Config config;
        config.eagerDrawing = true;  // every frame rasterized, as a window draws it
        headless::use(config);
        ok_ = sysInit() == 0;
        gfxSetDrawTarget(GFX_SCREEN_BACK);
        loadImages();
        loadSounds();
        createFonts();
        std::filesystem::current_path(previous);
        // Modal windows flip inside a frame: page them with Down.
        headless::setFlipHook([this](int flip) {
            if (inFrame_) headless::setPad(flip % 2 == 0 ? PAD_DOWN : 0u);
        });
        player_.reset();
        chooseStage(player_, id);
        countStageFrame();
        inFrame_ = true;
        flow_.startStage(player_, id);
        currentStage->update(player_);
        inFrame_ = false;
        draw();
    }
    ~Fight() {
        headless::setFlipHook(nullptr);
        sysEnd();
    }
    Fight(const Fight&) = delete;
    Fight& operator=(const Fight&) = delete;

    bool ok() const { return ok_ && gfxImageIsValid(imgTitle1); }

    void frame() {
        player_.hp = player_.maxHp;
        headless::setPad(0);
        input.update();
        countStageFrame();
        inFrame_ = true;
        flow_.stageFrame(player_);
        inFrame_ = false;
        headless::setPad(0);
        draw();
    }

    // Shots in flight: the player's and every enemy's, body boxes not counted.
    int shotsOnScreen() const {
        auto count = [](const UNIT& u) {
            return int(std::count_if(u.shots.begin(), u.shots.end(), [](const Shot& s) {
                return s.kind != SHOT_KIND_FREE && s.kind != SHOT_KIND_BODY;
            }));
        };
        int n = count(player_);
        if (currentStage)
            for (const ENEMY* e : currentStage->enemies)
                if (e) n += count(*e);
        return n;
    }

private:
    void draw() {
        gfxClear();
        currentStage->draw(player_, hud);
        gfxFlip();
    }

    deer player_;
    GameFlow flow_;
    bool ok_ = false;
    bool inFrame_ = false;
};

void BM_BusiestStageFrame(benchmark::State& state) {
    Fight fight(g_stage);
    if (!fight.ok()) {
        state.SkipWithError("the asset pack did not load");
        return;
    }
    for (int i = 0; i < g_warmup; ++i) fight.frame();
    long long shots = 0;
    for (auto _ : state) {
        fight.frame();
        shots += fight.shotsOnScreen();
    }
    state.counters["stage"] = g_stage;
    state.counters["shots"] = double(shots) / double(std::max<benchmark::IterationCount>(1, state.iterations()));
}
BENCHMARK(BM_BusiestStageFrame)->Unit(benchmark::kMillisecond)->Iterations(1200);

// Every startable stage for `frames` frames: the shots on screen, mean and
// most, and the time a frame took.
int survey(int frames) {
    std::printf("stage  mean-shots  most-shots  ms/frame\n");
    for (int id = 0; id <= 200; ++id) {
        if (!isStartableStageId(id)) continue;
        Fight fight(id);
        if (!fight.ok()) return 1;
        long long total = 0;
        int most = 0;
        const auto begin = std::chrono::steady_clock::now();
        for (int i = 0; i < frames; ++i) {
            fight.frame();
            const int n = fight.shotsOnScreen();
            total += n;
            most = std::max(most, n);
        }
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
        std::printf("%5d  %10.1f  %10d  %8.3f\n", id, double(total) / frames, most, ms / frames);
        std::fflush(stdout);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<char*> rest = {argv[0]};
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--survey") == 0) {
            const int frames = i + 1 < argc ? std::atoi(argv[i + 1]) : 1800;
            return survey(frames > 0 ? frames : 1800);
        }
        if (std::strcmp(argv[i], "--stage") == 0 && i + 1 < argc) {
            g_stage = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--warmup") == 0 && i + 1 < argc) {
            g_warmup = std::atoi(argv[++i]);
        } else {
            rest.push_back(argv[i]);
        }
    }
    if (!isStartableStageId(g_stage)) {
        std::fprintf(stderr, "stage_frame_bench: no stage %d\n", g_stage);
        return 2;
    }
    int count = int(rest.size());
    benchmark::Initialize(&count, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
