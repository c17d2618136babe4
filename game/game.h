// The program entry: start-up, the title screen and its iris transition, the
// 60 frames-per-second main loop with frame skip and mode switching, and
// shutdown.
#pragma once

#include <cstdint>
#include <functional>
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
inline constexpr int IRIS_STEPS = 30;
inline constexpr int TITLE_MUSIC = 6;
inline constexpr int MUSIC_OFF = 16;
inline constexpr int SCAN_ESCAPE = 1;
// The program's exit status when it cannot start: no window can open (no
// display), or its pictures or sounds cannot be found. The reason is said
// on standard error first.
inline constexpr int CANNOT_START_STATUS = 1;

// The frame timing shared by the title, iris and main loops. Every update
// owns a slot of 1/60 s; the accumulator says how far the clock has run past
// the start of the current slot. A drawn frame ends its slot exactly one
// frame after it began, so what follows (drawing, and the flip holding the
// picture to the display's rate) is counted once, against the next slot,
// and the slots never drift against the flips.
struct FrameTiming {
    double frameAccumulator = 0;  // microseconds; negative while a slot has not begun
    int64_t lastMicros = 0;

    void start();
    // Credits the time since the last reading. True when the frame is late
    // and may skip its drawing (drawRequired false): the excess carries over.
    bool skipFrame(bool drawRequired);
    // Waits out the rest of the frame in whole milliseconds (0 when late) and
    // starts the next slot. A frame drawn late (because it had to be) drops
    // the lateness instead of skipping the following drawings to catch up.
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
    long long mainLoopUpdates = 0;  // main-loop iterations run (title and iris not counted)
    bool saveNotLoaded = false;     // save.dat was there but did not load: the title says so

    Game();
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // The whole run: 0 after a normal end, CANNOT_START_STATUS when the
    // platform cannot start or the pictures or sounds cannot be found.
    int run();

    // Settings, window, resources, player, menu and controller; 0, or
    // CANNOT_START_STATUS when the platform cannot start (the platform says
    // why) or when the pictures or sounds cannot be found (said on standard
    // error, and in a message box in the windowed game; the platform is
    // ended then).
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
    void drawSaveNotLoaded() const;
    void drawIris() const;
    void closePauseMenu();
};

// Calls into a run that the headless runner's options make; the game itself
// sets none.
struct GameHooks {
    std::function<void(Game&)> beforeMainLoop;  // the iris has closed; the main loop is about to start
    std::function<void(Game&)> loopsEnded;      // the loops have ended (from the title too), before shutdown
    bool skipTitle = false;                     // straight from start-up into the main loop
    std::function<void(Game&)> frameEnded;      // after each main-loop step that goes on, before runEnds
    std::function<bool(Game&)> runEnds;         // after each main-loop step: true ends the loop
    std::function<bool(Game&)> titleFrameEnded; // after each title frame: true leaves it as a button would
};
extern GameHooks gameHooks;

// The game's entry: the whole life of the program.
int WinMain();

// Constructs the run-long globals (input, hud, fieldMap, in this order), then
// runs WinMain. Called by main and by the headless runner.
int gameEntry();
