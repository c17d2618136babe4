// The game's program: the entry on the windowed platform.
#include "archive/archive.h"
#include "game/game.h"

int main()
{
    archive::install();
    return gameEntry();
}
