// The program entry: start-up, the title screen and its iris transition, the
// 60 frames-per-second main loop with frame skip and mode switching, and
// shutdown.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/frame_counter.h"

class deer;
class GameFlow;
class PauseMenu;

// frameCounter as it was when the pause menu opened; restored when it closes.
extern int pausedFrameCounter;

inline constexpr double FRAME_MICROSECONDS = 16666.66666666;
// At most this much time is credited to one frame, so a process that was
// suspended does not fast-forward through skipped frames afterwards.
inline constexpr int64_t MAX_FRAME_CREDIT_MICROS = 250000;

inline constexpr int TITLE_COUNTER_WRAP = 1280;
inline constexpr int GAME_COUNTER_WRAP = 60000;
inline constexpr int IRIS_STEPS = 30;
inline constexpr int TITLE_MUSIC = 6;
inline constexpr int MUSIC_OFF = 16;
inline constexpr int SCAN_ESCAPE = 1;

// The frame timing shared by the title, iris and main loops.
struct FrameTiming {
    int64_t frameAccumulator = 0;  // microseconds run up since the last drawn frame's wait
    int64_t lastMicros = 0;

    void start();
    // Credits the time since the last reading. True when the frame is late
    // and may skip its drawing (drawRequired false): the excess carries over.
    bool skipFrame(bool drawRequired);
    // Waits out the rest of the frame in whole milliseconds (0 when late) and
    // restarts the accumulator.
    void waitForFrame();
};

// What the entry function keeps for the whole run, with the loops split into
// steps.
class Game {
public:
    std::unique_ptr<deer> player;
    std::unique_ptr<PauseMenu> pauseMenu;
    std::unique_ptr<GameFlow> gameFlow;
    bool paused = false;
    int forceDraw = 0;      // 1: the next frame is drawn whatever the accumulator says
    int irisStep = 0;       // 0..30, 30 fully closed
    bool running = false;   // cleared by the pause menu's quit entry
    FrameTiming timing;

    Game();
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // The whole run: 0 after a normal end, -1 when the platform cannot start.
    int run();

    // Settings, window, resources, player, menu and controller; -1 when the
    // platform cannot start.
    int startUp();
    // False when Escape ended the program; a closed window ends the loop too,
    // and the following loops then end at their first check.
    bool titleLoop();
    bool irisClose();
    // One main-loop iteration; false when the loop ends.
    bool mainLoopStep();
    void shutdown();

    // True when nothing asks for this frame to be drawn.
    bool maySkip() const;
    // Whether a Pause press this frame opens the menu: only where the menu
    // runs in the same frame.
    bool pauseMenuCanOpen() const;

private:
    template <class Draw>
    void finishFrame(Draw draw);
    void drawTitle() const;
    void drawIris() const;
    void closePauseMenu();
};

// The game's entry: the whole life of the program.
int WinMain();

// Constructs the run-long globals (input, hud, fieldMap, in this order), then
// runs WinMain. Called by main and by the headless runner.
int gameEntry();
