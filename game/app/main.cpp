// The game's program: the entry on the windowed platform.
#include "archive/archive.h"
#include "game/game.h"
#include "game/headless_options.h"
#include "platform/headless.h"
#include "platform/platform.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// MORVELA_BENCH_STARTUP=ID (tools/startup_times.sh): the start of a player
// who presses a button at the title's first frame and enters stage ID from
// the map at once. Two lines on standard error: the seconds from the
// program's start (MORVELA_BENCH_FROM, nanoseconds of the system clock taken
// just before the program was started; else the start of main) to the
// title's first shown frame, and from the stage's choice to its first shown
// frame; then the game ends as on Escape.
struct StartupBench {
    int stage = -1;
    double from = 0;  // seconds of the system clock
    double chosen = 0;
    int flipsAtChoice = 0;
};
StartupBench bench;

double clockSeconds()
{
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

void installStartupBench()
{
    const char* stage = std::getenv("MORVELA_BENCH_STARTUP");
    if (!stage || !*stage) return;
    bench.stage = std::atoi(stage);
    if (!isStartableStageId(bench.stage)) {
        std::fprintf(stderr, "MORVELA_BENCH_STARTUP takes a stage id\n");
        std::exit(2);
    }
    const char* from = std::getenv("MORVELA_BENCH_FROM");
    bench.from = from && *from ? std::strtod(from, nullptr) / 1e9 : clockSeconds();
    gameHooks.titleFrameEnded = [](Game&) {
        if (headless::flipCount() == 0) return false;
        std::fprintf(stderr, "title: %.3f s after the start\n", clockSeconds() - bench.from);
        return true;
    };
    gameHooks.beforeMainLoop = [](Game& game) {
        bench.chosen = clockSeconds();
        bench.flipsAtChoice = headless::flipCount();
        chooseStage(*game.player, bench.stage);
    };
    gameHooks.runEnds = [](Game&) {
        if (headless::flipCount() == bench.flipsAtChoice) return false;
        std::fprintf(stderr, "stage %d: %.3f s after it was chosen\n", bench.stage, clockSeconds() - bench.chosen);
        return true;
    };
}

}  // namespace

int main()
{
    installStartupBench();
    archive::install();
    return gameEntry();
}
