// The two platform implementations behind one interface: the SDL2 window and
// the headless test platform. The drawing itself (platform/core.cpp) is shared:
// both hand it an SDL renderer, so tests see the same pixels as players.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Backend {
public:
    virtual ~Backend() = default;

    // Opens the window (or the off-screen surface) and the renderer.
    virtual bool open(const std::string& title, bool windowed, const std::vector<uint8_t>& iconPng) = 0;
    virtual void close() = 0;
    virtual SDL_Renderer* renderer() = 0;

    // Events; returns true once the window has been closed.
    virtual void pump() = 0;
    virtual bool closed() const = 0;

    virtual uint64_t randomSeed() = 0;

    virtual int64_t nowMicros() = 0;
    // Sleeps (or advances the virtual clock) until the given time; pumps messages.
    virtual void sleepUntil(int64_t micros) = 0;

    // Shows the front image. Called after the back screen was copied into it.
    virtual void present(SDL_Texture* front) = 0;
    // Whether drawing may be kept as commands and rasterized only when a
    // screen is read (nothing is shown, so nothing else needs the pixels).
    virtual bool drawsLazily() const { return false; }
    // Whether a scaled or turned picture is left to the renderer's own
    // whole transformed copy (for comparing with the part drawn in its place).
    virtual bool drawsWholeTransformedCopies() const { return false; }
    // Whether one process starts the platform and loads the same files
    // again and again (the test platform: a start per test case). Pictures,
    // sounds and music are then read through readAssetShared, and the
    // renderer stays from one start to the next (close() keeps it), with
    // what was made on it: pictures' textures and spare render targets.
    virtual bool startsAgainAndAgain() const { return false; }
    // Whether a picture's load only reads its file and its size, and leaves
    // the decoding to worker threads (the windowed game, which loads every
    // picture before its title).
    virtual bool decodesInBackground() const { return false; }
    virtual void afterFlip() {}

    virtual void setWindowMode(bool windowed) = 0;
    virtual void setTitle(const std::string& title) = 0;

    // Random numbers: a backend may answer a draw of sysRand(n) itself
    // (n >= 1), and hears of every draw made.
    virtual bool scriptedRand(int n, int& answer) { (void)n; (void)answer; return false; }
    virtual void randDrawn(int n, int answer) { (void)n; (void)answer; }

    virtual unsigned padState() = 0;
    virtual bool keyDown(int scanCode) = 0;

    // Sounds, identified by the platform's handle.
    virtual void soundLoaded(int handle, const std::string& path, const std::shared_ptr<const std::vector<uint8_t>>& bytes,
                             int voices) = 0;
    virtual bool soundValid(int handle) = 0;
    virtual void soundDeleted(int handle) = 0;
    virtual void soundPlay(int handle, int type) = 0;
    virtual void soundVolume(int handle, int volume) = 0;
    virtual void musicPlay(const std::string& path, std::shared_ptr<const std::vector<uint8_t>> bytes) = 0;
    virtual void musicStop() = 0;
    virtual void musicVolume(int volume) = 0;
};

std::unique_ptr<Backend> makeSdlBackend();
// For tests of the windowed platform, whose sound device opens on a thread of
// its own: held, its next opens wait before they begin; the release lets them
// go and returns once every open under way has finished (the platform takes
// the device at its next pump or frame).
void holdSoundOpen();
void releaseSoundOpen();
std::unique_ptr<Backend> makeHeadlessBackend();

// The backend chosen for the next sysInit (headless::use switches it).
bool headlessSelected();

// For the headless backend: the shared core's front and back screens.
SDL_Texture* frontTexture();
SDL_Texture* backTexture();
std::vector<uint32_t> readTexturePixels(SDL_Texture* texture);
// The same into `pixels` (resized; its room is kept from call to call).
void readTexturePixelsInto(SDL_Texture* texture, std::vector<uint32_t>& pixels);
// One pixel of a screen (0 outside it or when it cannot be read).
uint32_t readTexturePixel(SDL_Texture* texture, int x, int y);

}  // namespace platform
