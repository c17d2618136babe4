// Control of the headless platform, for tests and the headless runner.
// The headless platform renders exactly as the windowed one, without a
// window: a virtual clock, scripted input and logs of what was played.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace headless {

struct Config {
    uint64_t seed = 1;        // sysRand seed
    int flipLimit = -1;       // after this many flips the window counts as closed (-1: none)
    // Rasterize every frame as it is drawn, instead of only the frames that
    // are read. For comparing the two; the pixels read are the same.
    bool eagerDrawing = false;
    // Leave a scaled or turned picture that reaches past the target to the
    // software renderer's own path (a whole transformed copy, then clipped)
    // instead of drawing only the part that reaches it. For comparing the
    // two; the pixels are the same.
    bool wholeTransformedCopies = false;
};

// Chooses the headless platform for the next sysInit (and resets its state).
void use(const Config& config = {});
bool active();
// Ends the platform and makes the next sysInit open a real window again.
void release();

// ---- Clock ----
int64_t nowMicros();
void addWorkMicros(int64_t micros);  // pretend the game computed this long

// ---- Input ----
struct InputLine {
    int flip = 0;          // from this flip on (flip count = flips done so far)
    unsigned pad = 0;      // pad bits as inpGetPadState reports them
    bool escape = false;
    bool close = false;    // the window is closed at this flip
};
void setInputScript(std::vector<InputLine> lines);
void setPad(unsigned pad, bool escape = false);  // held until set again (replaces the script's input lines)
void requestClose();
// Parses the runner's script format ("FLIP KEY..."); false with a message on error.
bool parseInputScript(const std::string& text, std::vector<InputLine>& out, std::string& error);
unsigned keyNameToPad(const std::string& name, bool& escape, bool& ok);
// A script of seeded random play for `flips` flips, the same for the same
// seed: runs of 2-20 flips each holding a direction or none (right the most
// often) and each of Z, X, C, A and S by its own chance; now and then a
// pause, D pressed alone, 60 flips of nothing, D again, 40 flips of nothing;
// the last 30 flips (of a script longer than 60) hold Escape alone. A line
// holds until the next.
std::vector<InputLine> randomInputScript(uint64_t seed, int flips);

// ---- Random numbers ----
// Answers for the next draws of sysRand, in order (appended to those still
// queued); once they run out the seeded generator answers again. A draw with
// n <= 0 answers 0 and takes no scripted answer, as the generator takes no
// number. A scripted answer outside 0..n is a fault: it is logged and the
// draw answers the nearest bound instead.
void scriptRand(const std::vector<int>& answers);
int scriptedRandLeft();
struct RandDraw { int n; int answer; };
// Every draw since the log was started (n, answer), in order.
void startRandLog();
const std::vector<RandDraw>& randLog();
const std::vector<std::string>& randFaults();

// ---- Frames ----
int flipCount();
// Called after every flip with the flip count (for the runner's screenshots).
void setFlipHook(std::function<void(int)> hook);
// The front image (the last frame shown) as 0xRRGGBB pixels, 640 x 480.
std::vector<uint32_t> frontPixels();
uint32_t frontPixel(int x, int y);
// A 64-bit hash (FNV-1a over the 0xRRGGBB pixels, row by row) of the front
// image, for tests that compare every frame of two runs: read into one
// buffer kept for the process, where frontPixels makes a new one each time.
uint64_t frontHash();
// The back screen (what has been drawn since the last clear).
std::vector<uint32_t> backPixels();
uint32_t backPixel(int x, int y);
bool saveFrontPng(const std::string& path);

// ---- Logs ----
struct SoundEvent { int flip; int handle; std::string path; int type; };
const std::vector<SoundEvent>& soundLog();
int lastMusicNumber();             // the N of the last "bgmN" file started (-1: none yet)
bool musicPlaying();               // started and not stopped since
const std::vector<std::string>& musicLog();  // "play <path>", "stop", "volume <v>"
int musicVolume();
int soundVolume(int handle);       // -1 for an unknown handle
const std::vector<int>& windowModeLog();
void clearLogs();

// Counters for tests of the text cache and of deferred drawing. Reading the
// text count rasterizes the screens first (texts are rendered then).
int textRenderCount();
int imageDecodeCount();  // pictures decoded in this process

}  // namespace headless
