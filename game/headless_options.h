// The game's part of the headless runner: the options it adds and the fields
// it appends to the summary line.
//   updates=N  main-loop iterations run (title and iris not counted)
#pragma once

#include "platform/runner.h"

// Sets the game's run hooks (gameHooks) and returns what the runner needs.
platform::RunnerExtension gameRunnerExtension();
