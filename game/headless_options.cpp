#include "game/headless_options.h"

#include <string>

#include "game/game.h"

namespace {

// Read when the loops end, while the player and the stage still exist.
struct RunSummary {
    long long updates = 0;
};
RunSummary summary;

}  // namespace

platform::RunnerExtension gameRunnerExtension()
{
    summary = RunSummary();
    gameHooks.loopsEnded = [](Game& game) { summary.updates = game.mainLoopUpdates; };

    platform::RunnerExtension extension;
    extension.summary = [] { return " updates=" + std::to_string(summary.updates); };
    return extension;
}
