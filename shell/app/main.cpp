// The game's program: the entry on the windowed platform.
#include "archive/archive.h"
#include "shell/game.h"

int main()
{
    archive::install();
    return gameEntry();
}
