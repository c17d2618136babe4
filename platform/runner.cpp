/*
 * Parses the headless runner's command line, builds an input script from a file or from a random
 * seed, and then runs the game's entry on the headless platform. Options are read in one pass, and
 * the program's own options from the extension are tried only after the built-in ones. The shots
 * folder is resolved against the starting folder before changing into the work folder, so a
 * relative path keeps pointing where the runner was started. When the entry returns, one summary
 * line goes to standard output, then the flip hook is cleared and the platform ended.
 */
#include "platform/runner.h"

#include "platform/headless.h"
#include "platform/platform.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace platform {

namespace {

// Lists every extension option after the built-in ones, with its value name when it has one; 2 is
// the runner's status for a bad command line.
int printUsage(const std::string& message, const RunnerExtension& extension) {
    std::string line = "usage: morvela-headless --workdir DIR [--frames N] [--input FILE | --random-input SEED] [--shots DIR --every K] "
        "[--seed S]";
    for (const RunnerOption& option : extension.options)
        line += " [" + option.name + (option.valueName.empty() ? "" : " " + option.valueName) + "]";
    std::fprintf(stderr, "morvela-headless: %s\n%s\n", message.c_str(), line.c_str());
    return 2;
}

const RunnerOption* findOption(const RunnerExtension& extension, const std::string& name) {
    for (const RunnerOption& option : extension.options)
        if (option.name == name) return &option;
    return nullptr;
}

bool parseNumber(const char* text, long long& out) {
    char* end = nullptr;
    out = std::strtoll(text, &end, 10);
    // Only a whole decimal number passes: "12" does, while "12x" and "" fail, because the end must
    // reach the terminator and must have moved past the start.
    return end && *end == '\0' && end != text;
}

}  // namespace

int runHeadless(int argc, char** argv, int (*entry)(), const RunnerExtension& extension) {
    auto usage = [&extension](const std::string& message) { return printUsage(message, extension); };
    std::string workdir, inputFile, shots;
    long long frames = -1, every = 0, seed = 1, randomInputSeed = -1;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Consumes the next argument; when none is left it returns null, so the option falls
        // through to the last branch and is reported as incomplete.
        auto value = [&](const char* name) -> const char* {
            if (i + 1 >= argc) return nullptr;
            (void)name;
            return argv[++i];
        };
        const char* v = nullptr;
        if (arg == "--workdir" && (v = value("--workdir"))) {
            workdir = v;
        } else if (arg == "--frames" && (v = value("--frames"))) {
            if (!parseNumber(v, frames) || frames < 0) return usage("--frames takes a number of flips");
        } else if (arg == "--input" && (v = value("--input"))) {
            inputFile = v;
        } else if (arg == "--shots" && (v = value("--shots"))) {
            shots = v;
        } else if (arg == "--every" && (v = value("--every"))) {
            if (!parseNumber(v, every) || every <= 0) return usage("--every takes a positive number");
        } else if (arg == "--random-input" && (v = value("--random-input"))) {
            if (!parseNumber(v, randomInputSeed) || randomInputSeed < 0)
                return usage("--random-input takes a seed (a number from 0)");
        } else if (arg == "--seed" && (v = value("--seed"))) {
            if (!parseNumber(v, seed)) return usage("--seed takes a number");
        } else if (const RunnerOption* option = findOption(extension, arg);
                   option && (option->valueName.empty() || (v = value(arg.c_str())))) {
            std::string error;
            // A switch leaves v null, so its parse receives an empty value.
            if (!option->parse(v ? v : "", error)) return usage(arg + ": " + error);
        } else {
            return usage(("unknown or incomplete option " + arg).c_str());
        }
    }
    if (workdir.empty()) return usage("--workdir is required");
    // Shots without --every are saved on every flip.
    if (!shots.empty() && every == 0) every = 1;
    if (randomInputSeed >= 0 && !inputFile.empty()) return usage("--random-input and --input exclude each other");
    // The bound keeps the int conversion for randomInputScript exact.
    if (randomInputSeed >= 0 && (frames < 0 || frames > INT32_MAX)) return usage("--random-input needs --frames");

    std::vector<headless::InputLine> script;
    if (!inputFile.empty()) {
        std::ifstream in(inputFile);
        if (!in) return usage(("cannot read " + inputFile).c_str());
        std::stringstream text;
        text << in.rdbuf();
        std::string error;
        if (!headless::parseInputScript(text.str(), script, error)) return usage(error.c_str());
    }
    if (randomInputSeed >= 0) script = headless::randomInputScript(uint64_t(randomInputSeed), int(frames));
    // Shots are written relative to where the runner was started.
    char cwd[4096];
    std::string startDir = getcwd(cwd, sizeof cwd) ? cwd : ".";
    // Absolute paths stay as given; relative ones are prefixed so the chdir below does not move
    // them.
    if (!shots.empty() && shots[0] != '/') shots = startDir + "/" + shots;
    if (!shots.empty()) {
        std::error_code error;
        std::filesystem::create_directories(shots, error);
        if (error) return usage(("cannot create " + shots).c_str());
    }

    if (chdir(workdir.c_str()) != 0) return usage(("cannot enter " + workdir).c_str());

    headless::Config config;
    config.seed = uint64_t(seed);
    // Both the default -1 and any count above INT32_MAX become a flip limit of -1.
    config.flipLimit = frames > INT32_MAX ? -1 : int(frames);
    headless::use(config);
    headless::setInputScript(script);
    if (!shots.empty()) {
        // every is at least 1 here, so the modulo is defined; with every 10, flip 30 writes
        // frame-000030.png and flip 35 writes nothing.
        headless::setFlipHook([shots, every](int flip) {
            if (flip % every != 0) return;
            char name[64];
            std::snprintf(name, sizeof name, "/frame-%06d.png", flip);
            headless::saveFrontPng(shots + name);
        });
    }

    int result = entry();
    // The extension's fields are appended directly, as in "flips=600 exit=0 bgm=3 sounds=12
    // stage=2".
    const std::string extra = extension.summary ? extension.summary() : std::string();
    std::printf("flips=%d exit=%d bgm=%d sounds=%zu%s\n", headless::flipCount(), result, headless::lastMusicNumber(),
                headless::soundLog().size(), extra.c_str());
    std::fflush(stdout);
    headless::setFlipHook(nullptr);
    sysEnd();
    // An entry that failed (its files missing, the platform not starting)
    // fails the process too, as the windowed program's would.
    return result == 0 ? 0 : 1;
}

}  // namespace platform
