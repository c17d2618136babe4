// The game's animation phase, read by every screen that animates: 0..1280 on
// the title, 0..60000 in the game (the main loop advances and wraps it).
#pragma once

extern int frameCounter;

// In the game the counter wraps to 0 after this value (on the map and in a
// stage, where each wrap also counts a time block).
inline constexpr int GAME_COUNTER_WRAP = 60000;
