// The headless runner: runs the game's entry on the headless platform.
//   morvela-headless --workdir DIR [--frames N] [--input FILE]
//                    [--shots DIR --every K] [--seed S]
#pragma once

namespace platform {

// Parses the command line, sets up the headless platform, changes to the work
// folder, calls the entry and prints the summary line. Returns the exit status
// of the process (2 for a bad command line).
int runHeadless(int argc, char** argv, int (*entry)());

}  // namespace platform
