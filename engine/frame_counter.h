// The game's animation phase, read by every screen that animates: 0..1280 on
// the title, 0..60000 in the game (the main loop advances and wraps it).
#pragma once

extern int frameCounter;
