// The headless runner: runs the game's entry on the headless platform.
//   morvela-headless --workdir DIR [--frames N] [--input FILE | --random-input SEED]
//                    [--shots DIR --every K] [--seed S] [program options]
// --random-input plays headless::randomInputScript(SEED, N) and needs --frames.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

// An option the program adds to the runner's own, taking one value, or none
// when it has no value name (a switch: `parse` gets an empty value).
struct RunnerOption {
    std::string name;       // "--stage"
    std::string valueName;  // "ID", for the usage line; empty for a switch
    // Takes the value; false refuses the command line, with `error` saying why.
    std::function<bool(const std::string& value, std::string& error)> parse;
};

// What a program adds to the runner: options, and fields appended to the
// summary line after the runner's own.
struct RunnerExtension {
    std::vector<RunnerOption> options;
    // " name=value ..." (each field led by a space); called after the entry returned.
    std::function<std::string()> summary;
};

// Parses the command line, sets up the headless platform, changes to the work
// folder, calls the entry and prints the summary line. Returns the exit status
// of the process: 0 when the entry returned 0, 1 when it returned anything
// else, 2 for a bad command line.
int runHeadless(int argc, char** argv, int (*entry)(), const RunnerExtension& extension = {});

}  // namespace platform
