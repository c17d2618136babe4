// The game's program: the entry on the windowed platform.
#include "archive/archive.h"
#include "game/game.h"
#include "game/headless_options.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "player/deer.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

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

// The stage id a benchmark's variable names; -1 when it is not set. Any
// other value ends the program.
int benchStage(const char* variable)
{
    const char* stage = std::getenv(variable);
    if (!stage || !*stage) return -1;
    const int id = std::atoi(stage);
    if (!isStartableStageId(id)) {
        std::fprintf(stderr, "%s takes a stage id\n", variable);
        std::exit(2);
    }
    return id;
}

void installStartupBench()
{
    bench.stage = benchStage("MORVELA_BENCH_STARTUP");
    if (bench.stage < 0) return;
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

// MORVELA_BENCH_FRAMES=ID (tools/frame_times.sh): how long the game works on
// each frame, and how much memory it holds, on a player's way into a fight:
// a second of the title, a button, the iris closing, the map (the iris
// opening again, then a while on it), stage ID entered from the map as the
// runner's --stage enters it, and 20 s of play there. The play is the
// headless runner's seeded random input (headless::randomInputScript), its
// keys pushed as key events into SDL's queue after the same flips of every
// run, so that they reach the game as a player's would; its Pause presses
// (the flips around them stay, with no key held) and its closing Escape are
// left out, so the fight runs on. The game's random numbers are seeded when the
// stage is chosen, and the player's hit points and mana are filled after
// every main-loop step while he lives (as the runner's --refill fills them),
// so every run plays the same fight to the end. A frame's time is
// timLastFrameWorkMicros: the time the game worked on it, not the pacing
// wait. One line per part on standard error, then the game ends as on
// Escape:
//
//   part NAME: frames=N over16=N over33=N worst=MICROS rss=KB [entry=MICROS] [updates=N]
//   end: rss=KB peak=KB
//
// over16 and over33 count the frames that took over 1/60 s and 2/60 s; rss
// is the resident size when the part ended. The title's first frame (the
// start-up) and the stage's (its building) are given as entry and left out
// of the part's counts; the stage's updates are its main-loop steps.
constexpr int BENCH_TITLE_FLIPS = 60;
constexpr int BENCH_MAP_FLIPS = 120;     // the iris opening (30), then 1.5 s on the map
constexpr int BENCH_STAGE_FLIPS = 1200;
constexpr uint64_t BENCH_INPUT_SEED = 6;  // a seed whose play pages the stage's opening talk early
constexpr uint64_t BENCH_RAND_SEED = 1;

struct FramesBench {
    int stage = -1;
    std::vector<int64_t> work;  // per flip, the first at [0]
    // The flip count at the end of each part and the resident size then.
    int titleEnd = -1, irisEnd = -1, mapEnd = -1, stageEnd = -1;
    long titleRss = 0, irisRss = 0, mapRss = 0, stageRss = 0;
    long long updatesAtChoice = 0;  // the main-loop steps before the stage
    std::vector<headless::InputLine> script;
    size_t nextLine = 0;
    unsigned held = 0;  // the pad bits whose keys are down
};
FramesBench frames;

// Kilobytes of a "Name: N kB" line of /proc/self/status, 0 when not there.
long statusKb(const std::string& name)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.compare(0, name.size() + 1, name + ":") == 0) return std::atol(line.c_str() + name.size() + 1);
    return 0;
}

void pushKey(SDL_Scancode key, bool down)
{
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = key;
    event.key.keysym.sym = SDL_GetKeyFromScancode(key);
    SDL_PushEvent(&event);
}

// The keys of the pad bits the random input holds; Pause (D) is left out.
struct PadKey {
    unsigned bit;
    SDL_Scancode key;
};
constexpr PadKey PAD_KEYS[] = {
    {PAD_DOWN, SDL_SCANCODE_DOWN}, {PAD_LEFT, SDL_SCANCODE_LEFT}, {PAD_RIGHT, SDL_SCANCODE_RIGHT},
    {PAD_UP, SDL_SCANCODE_UP},     {padButton(0), SDL_SCANCODE_Z}, {padButton(1), SDL_SCANCODE_X},
    {padButton(2), SDL_SCANCODE_C}, {padButton(3), SDL_SCANCODE_A}, {padButton(4), SDL_SCANCODE_S},
};

// Lets go of the keys held and presses those of `pad`.
void holdPad(unsigned pad)
{
    for (const PadKey& k : PAD_KEYS)
        if ((frames.held & k.bit) && !(pad & k.bit)) pushKey(k.key, false);
    for (const PadKey& k : PAD_KEYS)
        if (!(frames.held & k.bit) && (pad & k.bit)) pushKey(k.key, true);
    frames.held = pad;
}

// The script's lines due once `done` flips of the stage are shown: read by
// the game at its next pump of events.
void pushDueLines(int done)
{
    while (frames.nextLine < frames.script.size() && frames.script[frames.nextLine].flip <= done)
        holdPad(frames.script[frames.nextLine++].pad);
}

// After every flip: the frame's time, and in the stage the keys of the next
// frame, until the stage's last flip ends the game.
void frameShown()
{
    frames.work.push_back(timLastFrameWorkMicros());
    if (frames.mapEnd < 0 || frames.stageEnd >= 0) return;
    const int done = headless::flipCount() - frames.mapEnd;
    if (done >= BENCH_STAGE_FLIPS) {
        frames.stageEnd = headless::flipCount();
        frames.stageRss = statusKb("VmRSS");
        sysRequestQuit();
        return;
    }
    pushDueLines(done);
}

// One part's line: the frames after flip `from` up to flip `to`, the first
// of them apart when `entry` is set; `more` ends the line.
void printPart(const char* name, int from, int to, long rss, bool entry, const std::string& more = "")
{
    int first = from + 1;
    if (entry) ++first;
    int count = 0, over16 = 0, over33 = 0;
    int64_t worst = 0;
    for (int flip = first; flip <= to && flip <= int(frames.work.size()); ++flip) {
        const int64_t micros = frames.work[size_t(flip) - 1];
        ++count;
        if (micros * 60 > 1000000) ++over16;
        if (micros * 30 > 1000000) ++over33;
        worst = std::max(worst, micros);
    }
    std::fprintf(stderr, "part %s: frames=%d over16=%d over33=%d worst=%lld rss=%ld", name, count, over16, over33,
                 static_cast<long long>(worst), rss);
    if (entry && from < int(frames.work.size()))
        std::fprintf(stderr, " entry=%lld", static_cast<long long>(frames.work[size_t(from)]));
    std::fprintf(stderr, "%s\n", more.c_str());
}

void installFramesBench()
{
    frames.stage = benchStage("MORVELA_BENCH_FRAMES");
    if (frames.stage < 0) return;
    frames.work.reserve(size_t(BENCH_TITLE_FLIPS + IRIS_STEPS + BENCH_MAP_FLIPS + BENCH_STAGE_FLIPS) + 60);
    for (const headless::InputLine& line : headless::randomInputScript(BENCH_INPUT_SEED, BENCH_STAGE_FLIPS))
        if (!line.escape) frames.script.push_back({line.flip, line.pad & ~padButton(5), false, false});
    sysSetFlipObserver(frameShown);
    gameHooks.titleFrameEnded = [](Game&) {
        if (frames.titleEnd < 0 && headless::flipCount() >= BENCH_TITLE_FLIPS) {
            frames.titleEnd = headless::flipCount();
            frames.titleRss = statusKb("VmRSS");
            pushKey(SDL_SCANCODE_Z, true);  // seen by the title's next frame, as a player's press
        }
        return false;
    };
    gameHooks.beforeMainLoop = [](Game& game) {
        frames.irisEnd = headless::flipCount();
        frames.irisRss = statusKb("VmRSS");
        pushKey(SDL_SCANCODE_Z, false);
        game.player->progressFlags[0] = 1;  // the map, not the opening a new game starts with
    };
    gameHooks.frameEnded = [](Game& game) {
        if (frames.mapEnd >= 0) {
            refillPlayer(*game.player);
            return;
        }
        if (headless::flipCount() - frames.irisEnd < BENCH_MAP_FLIPS) return;
        frames.mapEnd = headless::flipCount();
        frames.mapRss = statusKb("VmRSS");
        frames.updatesAtChoice = game.mainLoopUpdates;
        startRoomAtItsEntrance(frames.stage);
        chooseStage(*game.player, frames.stage);
        sysSeedRand(BENCH_RAND_SEED);
        pushDueLines(0);
    };
    gameHooks.loopsEnded = [](Game& game) {
        if (frames.stageEnd < 0) {
            std::fprintf(stderr, "the run ended before the stage's last frame\n");
            return;
        }
        printPart("title", 0, frames.titleEnd, frames.titleRss, true);
        printPart("iris", frames.titleEnd, frames.irisEnd, frames.irisRss, false);
        printPart("map", frames.irisEnd, frames.mapEnd, frames.mapRss, false);
        printPart("stage", frames.mapEnd, frames.stageEnd, frames.stageRss, true,
                  " updates=" + std::to_string(game.mainLoopUpdates - frames.updatesAtChoice));
        std::fprintf(stderr, "end: rss=%ld peak=%ld\n", statusKb("VmRSS"), statusKb("VmHWM"));
    };
}

// The heap's thresholds, fixed, and one arena. Left to itself glibc raises
// the size from which a block gets a mapping of its own to the largest
// block freed (up to 32 MB: a decoded picture, a modulated copy, the software
// renderer's copy of a turned sprite) and keeps up to twice that free at the
// top of each heap; and each picture worker allocates in an arena of its
// own, which still held 40 MB of freed pixels when the title had shown for a
// second. At 4 MB the renderer's copies of turned sprites (a few a frame, up
// to about 650 KB) still come from the heap without page faults, while
// larger blocks and a free top over 4 MB go back at once; in one arena the
// workers' freed memory goes back with the main heap's.
void fixHeapThresholds()
{
    mallopt(M_MMAP_THRESHOLD, 4 << 20);
    mallopt(M_TRIM_THRESHOLD, 4 << 20);
    mallopt(M_ARENA_MAX, 1);
}

}  // namespace

int main()
{
    fixHeapThresholds();
    installStartupBench();
    installFramesBench();
    archive::install();
    return gameEntry();
}
