// The headless runner: the same entry on the headless platform, driven by an
// input script, for tests and recordings.
#include "archive/archive.h"
#include "platform/runner.h"
#include "game/game.h"
#include "game/headless_options.h"

int main(int argc, char** argv)
{
    // The runner enters the work folder first; archives are looked for from
    // the folder the archive layer starts in.
    return platform::runHeadless(
        argc, argv,
        [] {
            archive::install();
            return gameEntry();
        },
        gameRunnerExtension());
}
