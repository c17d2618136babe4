// The windowed platform: an SDL2 window with its renderer, SDL_mixer for sound
// and music, the keyboard and the first joypad.
#include "platform/backend.h"
#include "platform/letterbox.h"
#include "platform/report.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#if MORVELA_HAVE_ALSA
#include <alsa/asoundlib.h>
#endif
#if MORVELA_HAVE_X11
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

#include <malloc.h>
#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <unordered_map>

namespace {

constexpr int kStickDeadZone = 12000;

// The keyboard's share of the pad state: the cursor keys and the numeric
// pad's 2, 4, 6 and 8 for the directions (1 down, 2 left, 4 right, 8 up), and
// the ten keys of buttons 0-9.
struct KeyBit {
    SDL_Scancode key;
    unsigned bit;
};
constexpr KeyBit kKeyBits[] = {
    {SDL_SCANCODE_DOWN, 1},       {SDL_SCANCODE_KP_2, 1},       {SDL_SCANCODE_LEFT, 2},    {SDL_SCANCODE_KP_4, 2},
    {SDL_SCANCODE_RIGHT, 4},      {SDL_SCANCODE_KP_6, 4},       {SDL_SCANCODE_UP, 8},      {SDL_SCANCODE_KP_8, 8},
    {SDL_SCANCODE_Z, 16u << 0},   {SDL_SCANCODE_X, 16u << 1},   {SDL_SCANCODE_C, 16u << 2}, {SDL_SCANCODE_A, 16u << 3},
    {SDL_SCANCODE_S, 16u << 4},   {SDL_SCANCODE_D, 16u << 5},   {SDL_SCANCODE_Q, 16u << 6}, {SDL_SCANCODE_W, 16u << 7},
    {SDL_SCANCODE_ESCAPE, 16u << 8}, {SDL_SCANCODE_SPACE, 16u << 9},
};

#if MORVELA_HAVE_ALSA
// The sound library loaded by SDL writes its own complaints to standard error
// (eight lines on a machine without a sound card); the game says what matters
// in one line of its own instead.
void quietSoundLibrary(const char*, int, const char*, int, const char*, ...) {}
#endif

struct Voice {
    int channel = -1;
    uint64_t started = 0;
};

struct Sound {
    Mix_Chunk* chunk = nullptr;
    std::vector<Voice> voices;
    int volume = 255;
    // A sound effect's file, until the mixer's samples are made of it: at
    // its first play, or a few between frames (afterFlip).
    std::shared_ptr<const std::vector<uint8_t>> file;
};

// The time a flip spends making the mixer's samples of sounds loaded.
constexpr uint64_t kSoundsMicrosPerFlip = 2000;

// The opens of the sound device under way, and, for the tests alone, a hold
// that keeps them from starting (platform::holdSoundOpen).
struct SoundOpenGate {
    std::mutex mutex;
    std::condition_variable changed;
    bool held = false;
    int opening = 0;
};

SoundOpenGate& soundOpenGate() {
    static SoundOpenGate gate;
    return gate;
}

// A test's hold let go: the platform's end does not wait for a release.
void letGoOfHold() {
    SoundOpenGate& gate = soundOpenGate();
    {
        std::lock_guard lock(gate.mutex);
        gate.held = false;
    }
    gate.changed.notify_all();
}

class SdlBackend final : public platform::Backend {
public:
    ~SdlBackend() override {
        // Ended without close(): the opener is not left running.
        if (opener_.joinable()) {
            letGoOfHold();
            opener_.join();
        }
    }

    bool open(const std::string& title, bool windowed, const std::vector<uint8_t>& iconPng) override {
        if (!startVideo()) return false;
        SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_JOYSTICK);
        start_ = SDL_GetPerformanceCounter();
        frequency_ = SDL_GetPerformanceFrequency();

        Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        SDL_Rect place{int(SDL_WINDOWPOS_CENTERED), int(SDL_WINDOWPOS_CENTERED), platform::PICTURE_W,
                       platform::PICTURE_H};
        // Full screen starts hidden: whether a window manager is there to
        // be asked for it is known only once the window is made.
        if (!windowed) {
            flags |= SDL_WINDOW_HIDDEN;
            desktopBounds(0, place);
        }
        window_ = SDL_CreateWindow(title.c_str(), place.x, place.y, place.w, place.h, flags);
        if (!window_) {
            reportNoWindow();
            SDL_Quit();
            return false;
        }
        windowManager_ = hasWindowManager(window_);
        if (!windowed) {
            if (windowManager_) SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
            SDL_ShowWindow(window_);
        }
        SDL_SetWindowMinimumSize(window_, platform::PICTURE_W / 2, platform::PICTURE_H / 2);
        if (!softwareRenderer())
            renderer_ = SDL_CreateRenderer(window_, -1,
                                           SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC |
                                               SDL_RENDERER_TARGETTEXTURE);
        if (!renderer_) {
            // The software renderer draws into the window's own pixels. SDL
            // would otherwise show them through an accelerated renderer of
            // its own, whose start alone takes half a second where the
            // graphics library itself draws in software (a virtual display).
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
        }
        if (!renderer_) {
            reportNoWindow();
            SDL_DestroyWindow(window_);
            window_ = nullptr;
            SDL_Quit();
            return false;
        }
        if (!iconPng.empty()) setIcon(iconPng);
        openAudio();
        openFirstPad();
        return true;
    }

    void close() override {
        // The open still under way ends first (a hold is let go): what it
        // opened is closed below with the rest.
        if (audio_ == Audio::opening) {
            letGoOfHold();
            finishOpen();
        }
        if (music_) {
            Mix_HaltMusic();
            Mix_FreeMusic(music_);
            music_ = nullptr;
        }
        for (auto& [handle, sound] : sounds_) Mix_FreeChunk(sound.chunk);
        sounds_.clear();
        pendingSounds_.clear();
        musicBytes_.reset();
        if (audio_ == Audio::on) {
            Mix_CloseAudio();
            Mix_Quit();
        }
        audio_ = Audio::off;
        closePad();
        if (enlarged_) SDL_DestroyTexture(enlarged_);
        enlarged_ = nullptr;
        enlargedMultiple_ = 0;
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        renderer_ = nullptr;
        window_ = nullptr;
        shown_ = nullptr;
        SDL_Quit();
    }

    SDL_Renderer* renderer() override { return renderer_; }
    bool decodesInBackground() const override { return true; }

    void pump() override {
        takeOpenedDevice();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT:
                    closed_ = true;
                    break;
                case SDL_WINDOWEVENT:
                    if (e.window.event == SDL_WINDOWEVENT_CLOSE) closed_ = true;
                    break;
                case SDL_KEYDOWN:
                case SDL_KEYUP:
                    // Kept from the events, which SDL also sends for keys
                    // let go while the window had no focus.
                    if (e.key.keysym.scancode < SDL_NUM_SCANCODES) {
                        keyHeld_[e.key.keysym.scancode] = e.type == SDL_KEYDOWN;
                        if (e.type == SDL_KEYDOWN) {
                            keyTapped_[e.key.keysym.scancode] = true;
                            if (e.key.keysym.scancode == SDL_SCANCODE_ESCAPE) escapeTapped_ = true;
                        }
                    }
                    break;
                case SDL_CONTROLLERDEVICEADDED:
                case SDL_JOYDEVICEADDED:
                    if (!controller_ && !joystick_) openFirstPad();
                    break;
                case SDL_CONTROLLERDEVICEREMOVED:
                case SDL_JOYDEVICEREMOVED:
                    if (padRemoved(e.jdevice.which)) {
                        closePad();
                        openFirstPad();
                    }
                    break;
                default:
                    break;
            }
        }
    }

    bool closed() const override { return closed_; }

    uint64_t randomSeed() override { return SDL_GetPerformanceCounter(); }

    int64_t nowMicros() override {
        uint64_t ticks = SDL_GetPerformanceCounter() - start_;
        return int64_t((ticks / frequency_) * 1000000 + (ticks % frequency_) * 1000000 / frequency_);
    }

    void sleepUntil(int64_t micros) override {
        for (;;) {
            pump();
            int64_t left = micros - nowMicros();
            if (left <= 0) return;
            if (left > 2000)
                SDL_Delay(Uint32(std::min<int64_t>((left - 1000) / 1000, 10)));
            else if (left > 200)
                SDL_Delay(0);
        }
    }

    void present(SDL_Texture* front) override {
        SDL_SetRenderTarget(renderer_, nullptr);
        // The renderer moves its viewport only when it reads the window's size
        // event, which may come frames after a change of mode: take the
        // output as it is now, so the first frame after a switch is placed
        // in the new size already (the viewport is reset below).
        int ow = platform::PICTURE_W, oh = platform::PICTURE_H;
        SDL_GetRendererOutputSize(renderer_, &ow, &oh);
        const platform::Letterbox box = platform::letterbox(ow, oh);
        const bool whole = box.w == platform::PICTURE_W * box.multiple && box.h == platform::PICTURE_H * box.multiple;
        SDL_Texture* picture = whole ? front : enlarged(front, box.multiple);
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderSetViewport(renderer_, nullptr);
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_SetTextureScaleMode(picture, whole ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
        SDL_Rect dst{box.x, box.y, box.w, box.h};
        SDL_RenderCopy(renderer_, picture, nullptr, &dst);
        SDL_RenderPresent(renderer_);
        shown_ = front;
    }

    void setWindowMode(bool windowed) override {
        if (!window_) return;
        if (windowed) {
            SDL_SetWindowFullscreen(window_, 0);
            SDL_SetWindowSize(window_, platform::PICTURE_W, platform::PICTURE_H);
            SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        } else {
            SDL_Rect desktop;
            if (desktopBounds(SDL_GetWindowDisplayIndex(window_), desktop)) {
                SDL_SetWindowPosition(window_, desktop.x, desktop.y);
                SDL_SetWindowSize(window_, desktop.w, desktop.h);
                // The window has grown already; the change of state below
                // may wait a while for a window manager's answer.
                showAgain();
            }
            if (windowManager_) SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
        }
        // Reads the size events the switch caused, so the renderer and what
        // it reports agree, then shows the last picture again in the new
        // size and place: the game's next frame may be seconds away (the
        // switch reloads every image), and until then the window would show
        // what it held before, cut or shifted.
        SDL_PumpEvents();
        showAgain();
    }

    void setTitle(const std::string& title) override {
        if (window_) SDL_SetWindowTitle(window_, title.c_str());
    }

    unsigned padState() override {
        pump();
        unsigned bits = 0;
        for (const KeyBit& k : kKeyBits) {
            if (keyHeld_[k.key] || keyTapped_[k.key]) bits |= k.bit;
            keyTapped_[k.key] = false;
        }
        return bits | padBits();
    }

    bool keyDown(int scanCode) override {
        if (scanCode != 1) return false;
        pump();
        const bool tapped = escapeTapped_;
        escapeTapped_ = false;
        return keyHeld_[SDL_SCANCODE_ESCAPE] || tapped;
    }

    void soundLoaded(int handle, const std::string&, const std::shared_ptr<const std::vector<uint8_t>>& file,
                     int voices) override {
        const std::vector<uint8_t>& bytes = *file;
        // A WAV is checked without the mixer; any other kind of file only
        // the mixer can read, which it waits for.
        const bool wave = isWave(bytes);
        if (!wave) awaitDevice();
        if (audio_ == Audio::off) {
            // No audio device: the sound counts as loaded and plays nothing.
            sounds_[handle] = Sound{};
            return;
        }
        Sound sound;
        if (wave) {
            // Resampling for the mixer is the slow part of the game's start:
            // here the file is only checked, and its samples made later.
            sound.file = file;
            pendingSounds_.push_back(handle);
        } else {
            sound.chunk = chunkOf(bytes);
            if (!sound.chunk) return;
        }
        for (int i = 0; i < voices; ++i) sound.voices.push_back(Voice{nextChannel_++, 0});
        if (audio_ == Audio::on) Mix_AllocateChannels(nextChannel_);
        sounds_[handle] = std::move(sound);
    }

    void afterFlip() override {
        takeOpenedDevice();
        const uint64_t start = SDL_GetPerformanceCounter();
        const uint64_t budget = frequency_ * kSoundsMicrosPerFlip / 1000000;
        if (audio_ != Audio::on || pendingSounds_.empty()) return;
        while (!pendingSounds_.empty() && SDL_GetPerformanceCounter() - start < budget) {
            auto it = sounds_.find(pendingSounds_.front());
            pendingSounds_.pop_front();
            if (it != sounds_.end()) makeSamples(it->second);
        }
        // The conversions' larger buffers and the files are gone: their
        // room goes back to the system, not kept by the heap.
        if (pendingSounds_.empty()) malloc_trim(0);
    }

    bool soundValid(int handle) override { return sounds_.count(handle) != 0; }

    void soundDeleted(int handle) override {
        auto it = sounds_.find(handle);
        if (it == sounds_.end()) return;
        // Samples exist only once the device is open.
        if (audio_ == Audio::on) {
            for (const Voice& v : it->second.voices) Mix_HaltChannel(v.channel);
            if (it->second.chunk) Mix_FreeChunk(it->second.chunk);
        }
        sounds_.erase(it);
    }

    void soundPlay(int handle, int type) override {
        if (sounds_.find(handle) == sounds_.end()) return;
        // A sound played before the device is ready waits for it (the rest
        // of its open), so that nothing the player should hear is lost.
        awaitDevice();
        auto it = sounds_.find(handle);
        if (it == sounds_.end() || audio_ != Audio::on) return;
        makeSamples(it->second);
        if (!it->second.chunk || it->second.voices.empty()) return;
        Sound& s = it->second;
        // A free voice, or else the one that started longest ago.
        Voice* voice = nullptr;
        for (Voice& v : s.voices)
            if (!Mix_Playing(v.channel)) {
                voice = &v;
                break;
            }
        if (!voice)
            voice = &*std::min_element(s.voices.begin(), s.voices.end(),
                                       [](const Voice& a, const Voice& b) { return a.started < b.started; });
        voice->started = ++playSerial_;
        Mix_Volume(voice->channel, s.volume * MIX_MAX_VOLUME / 255);
        if (Mix_PlayChannel(voice->channel, s.chunk, 0) < 0) return;
        if (type == 0) {
            int channel = voice->channel;
            while (Mix_Playing(channel) && !closed_) {
                pump();
                SDL_Delay(2);
            }
        }
    }

    void soundVolume(int handle, int volume) override {
        auto it = sounds_.find(handle);
        if (it == sounds_.end()) return;
        it->second.volume = volume;
        if (audio_ == Audio::on)
            for (const Voice& v : it->second.voices) Mix_Volume(v.channel, volume * MIX_MAX_VOLUME / 255);
    }

    void musicPlay(const std::string&, std::shared_ptr<const std::vector<uint8_t>> bytes) override {
        musicStop();
        if (audio_ == Audio::off) return;
        // Read from memory while it plays: held until it stops. Before the
        // device is ready it is only kept, and starts once it is.
        musicBytes_ = std::move(bytes);
        if (audio_ == Audio::on) startMusic();
    }

    void musicStop() override {
        if (music_) {
            Mix_HaltMusic();
            Mix_FreeMusic(music_);
            music_ = nullptr;
        }
        // Let go only once the mixer no longer reads it.
        musicBytes_.reset();
    }

    void musicVolume(int volume) override {
        musicVolume_ = volume;
        if (audio_ == Audio::on) Mix_VolumeMusic(volume * MIX_MAX_VOLUME / 255);
    }

private:
    // The music kept in musicBytes_ loaded and started, at the volume set.
    void startMusic() {
        SDL_RWops* rw = SDL_RWFromConstMem(musicBytes_->data(), int(musicBytes_->size()));
        music_ = rw ? Mix_LoadMUS_RW(rw, 1) : nullptr;
        if (!music_) {
            musicBytes_.reset();
            return;
        }
        Mix_VolumeMusic(musicVolume_ * MIX_MAX_VOLUME / 255);
        Mix_PlayMusic(music_, -1);
    }

    // Full screen covers the desktop with a window of the desktop's own size
    // and place. A window manager would resize the window itself; without
    // one nobody does, while SDL takes the window for full screen all the
    // same and draws for the desktop's size into the smaller window. And
    // without one the window is not made full screen at all: on X11, SDL
    // asks the window manager and waits a tenth of a second for an answer
    // that never comes (a virtual display, a bare X server), before the
    // title's first frame; a window of the desktop's size and place, with no
    // manager to frame it, already covers the screen.
    static bool desktopBounds(int display, SDL_Rect& bounds) {
        SDL_Rect found;
        if (display < 0 || SDL_GetDisplayBounds(display, &found) != 0) return false;
        bounds = found;
        return true;
    }

    // Whether a window manager runs on the window's display: one that
    // follows the desktop conventions names its own window on the root
    // window, and that window names itself. Assumed on anything but X11.
    static bool hasWindowManager(SDL_Window* window) {
#if MORVELA_HAVE_X11
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
        Display* display = info.info.x11.display;
        const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
        if (check == None) return false;
        // A manager that has ended leaves its window named: reading it then
        // is an error, which must not end the game.
        XSync(display, False);
        static bool failed;
        failed = false;
        auto* previous = XSetErrorHandler([](Display*, XErrorEvent*) {
            failed = true;
            return 0;
        });
        auto named = [&](Window on, Window& found) {
            Atom type = None;
            int format = 0;
            unsigned long count = 0, left = 0;
            unsigned char* data = nullptr;
            const bool ok = XGetWindowProperty(display, on, check, 0, 1, False, XA_WINDOW, &type, &format, &count,
                                               &left, &data) == Success &&
                            type == XA_WINDOW && format == 32 && count == 1 && data;
            if (ok) found = *reinterpret_cast<Window*>(data);
            if (data) XFree(data);
            XSync(display, False);
            return ok && !failed;
        };
        Window manager = None, itself = None;
        const bool found = named(DefaultRootWindow(display), manager) && named(manager, itself) && itself == manager;
        XSetErrorHandler(previous);
        return found;
#else
        (void)window;
        return true;
#endif
    }

    // present() once more with the last picture shown, leaving the draw
    // target and its clip as the drawing left them.
    void showAgain() {
        if (!shown_) return;
        SDL_Texture* target = SDL_GetRenderTarget(renderer_);
        SDL_Rect clip{};
        SDL_RenderGetClipRect(renderer_, &clip);
        const bool clipped = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
        present(shown_);
        SDL_SetRenderTarget(renderer_, target);
        SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    }

    // The front screen enlarged by a whole multiple with hard pixel edges, in
    // a texture kept for the next frames; the front screen itself when no
    // such texture can be made (larger than the renderer allows).
    SDL_Texture* enlarged(SDL_Texture* front, int multiple) {
        if (multiple <= 1) return front;
        if (multiple != enlargedMultiple_) {
            if (enlarged_) SDL_DestroyTexture(enlarged_);
            Uint32 format = SDL_PIXELFORMAT_ARGB8888;
            SDL_QueryTexture(front, &format, nullptr, nullptr, nullptr);
            enlarged_ = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, platform::PICTURE_W * multiple,
                                          platform::PICTURE_H * multiple);
            enlargedMultiple_ = multiple;
        }
        if (!enlarged_ || SDL_SetRenderTarget(renderer_, enlarged_) != 0) return front;
        SDL_RenderSetViewport(renderer_, nullptr);
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetTextureScaleMode(front, SDL_ScaleModeNearest);
        SDL_SetTextureBlendMode(front, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer_, front, nullptr, nullptr);
        return enlarged_;
    }

    void setIcon(const std::vector<uint8_t>& png) {
        SDL_RWops* rw = SDL_RWFromConstMem(png.data(), int(png.size()));
        if (SDL_Surface* s = rw ? IMG_Load_RW(rw, 1) : nullptr) {
            SDL_SetWindowIcon(window_, s);
            SDL_FreeSurface(s);
        }
    }

    // Left to itself SDL falls back, without a display, to drivers that open
    // no window at all (offscreen, dummy): the game would run unseen, busy,
    // and out of reach of Escape. Those serve only when SDL_VIDEODRIVER asks
    // for them. A desktop's driver is tried only where its display is named
    // (DISPLAY, WAYLAND_DISPLAY): elsewhere it cannot connect and would only
    // complain. What fails is said in one line.
    static bool startVideo() {
        const char* asked = std::getenv("SDL_VIDEODRIVER");
        const bool driverAsked = asked && *asked;
        const bool desktop = hasEnv("DISPLAY") || hasEnv("WAYLAND_DISPLAY");
        if (!driverAsked) {
            std::string drivers;
            for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
                const std::string name = SDL_GetVideoDriver(i);
                if (name == "offscreen" || name == "dummy" || name == "evdev") continue;
                if ((name == "x11" && !hasEnv("DISPLAY")) || (name == "wayland" && !hasEnv("WAYLAND_DISPLAY")))
                    continue;
                drivers += (drivers.empty() ? "" : ",") + name;
            }
            if (drivers.empty()) {
                reportNoDisplay();
                return false;
            }
            // Over the environment: an empty SDL_VIDEODRIVER asks for none.
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_OVERRIDE);
        }
        const bool started = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) == 0;
        if (!started) {
            if (!driverAsked && !desktop)
                reportNoDisplay();
            else
                reportNoWindow();
            SDL_Quit();
        }
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        return started;
    }

    // MORVELA_SOFTWARE_RENDERER=1 draws with SDL's software renderer, =0
    // with an accelerated one where one starts. Unset, the software renderer
    // is chosen on a Linux machine without a graphics device (a virtual
    // display such as Xvfb, a remote desktop, a container): OpenGL would draw
    // on the processor there too, and its start alone keeps the title from
    // the screen for a quarter of a second or more.
    static bool softwareRenderer() {
        const char* asked = std::getenv("MORVELA_SOFTWARE_RENDERER");
        if (asked && *asked) return *asked == '1';
#if defined(__linux__)
        std::error_code ignored;
        for (const char* device : {"/dev/dri", "/dev/nvidia0", "/dev/nvidiactl"})
            if (std::filesystem::exists(device, ignored)) return false;
        return true;
#else
        return false;
#endif
    }

    static bool hasEnv(const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    }

    static void reportNoDisplay() {
        platform::reportProblem(
            "no display to show the game on (neither DISPLAY nor WAYLAND_DISPLAY is set); start the game from a "
            "desktop session");
    }

    static void reportNoWindow() {
        std::string where;
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
            if (hasEnv(name)) where += std::string(where.empty() ? " on display " : " or ") + std::getenv(name);
        platform::reportProblem("cannot open the game's window" + where + " (" + SDL_GetError() + ")");
    }

    // The sound device opens on a thread of its own, so that the window's
    // first frames and the loading before the title do not wait for it. The
    // main thread calls the mixer only once the open has finished: it looks
    // at each pump and frame without waiting (takeOpenedDevice), and waits
    // only where a sound must play, or a file only the mixer reads is loaded
    // (awaitDevice). The sounds, music and volumes asked for meanwhile are
    // kept, and take effect then (finishOpen). Where no thread can be
    // started the device opens here, as the game starts. Without a sound
    // device the game plays on silently, and says so once.
    void openAudio() {
#if MORVELA_HAVE_ALSA
        snd_lib_error_set_handler(quietSoundLibrary);
#endif
        audio_ = Audio::opening;
        openFinished_.store(false);
        {
            std::lock_guard lock(soundOpenGate().mutex);
            ++soundOpenGate().opening;
        }
        try {
            opener_ = std::thread([this] {
                openDevice(true);
                // SDL keeps a thread's error text for it; its own threads
                // let it go when they end, other threads must say so.
                SDL_TLSCleanup();
            });
            pthread_setname_np(opener_.native_handle(), "morvela-sound");
        } catch (const std::system_error&) {
            openDevice(false);
            finishOpen();
        }
    }

    // The device and the mixer opened, on the opener's thread (or, failing
    // one, the main thread's): what came of it is read once openFinished_ is
    // set. A test's hold (platform::holdSoundOpen) is waited out first.
    void openDevice(bool mayBeHeld) {
        SoundOpenGate& gate = soundOpenGate();
        if (mayBeHeld) {
            std::unique_lock lock(gate.mutex);
            gate.changed.wait(lock, [&gate] { return !gate.held; });
        }
        opened_ = false;
        // SDL keeps its last error for each thread: the reason is taken here.
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            openFailure_ = SDL_GetError();
        } else {
            Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
            if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
                openFailure_ = SDL_GetError();
                Mix_Quit();
                SDL_QuitSubSystem(SDL_INIT_AUDIO);
            } else {
                opened_ = true;
                Mix_AllocateChannels(16);
            }
        }
        openFinished_.store(true, std::memory_order_release);
        {
            std::lock_guard lock(gate.mutex);
            --gate.opening;
        }
        gate.changed.notify_all();
    }

    // The device taken over once its open has finished, without waiting.
    void takeOpenedDevice() {
        if (audio_ == Audio::opening && openFinished_.load(std::memory_order_acquire)) finishOpen();
    }

    // The device taken over, waiting for the rest of its open if need be.
    void awaitDevice() {
        if (audio_ == Audio::opening) finishOpen();
    }

    // The opener joined, and what was asked of sound meanwhile done: the
    // channels for the voices loaded and their volumes, the music's volume
    // and the music last started. Without a device every sound loaded stays
    // loaded and silent, and the music is let go.
    void finishOpen() {
        if (opener_.joinable()) opener_.join();
        if (!opened_) {
            audio_ = Audio::off;
            reportNoSound(openFailure_);
            for (auto& [handle, sound] : sounds_) sound = Sound{};
            pendingSounds_.clear();
            musicBytes_.reset();
            return;
        }
        audio_ = Audio::on;
        if (nextChannel_ > 0) Mix_AllocateChannels(nextChannel_);
        for (const auto& [handle, sound] : sounds_)
            for (const Voice& v : sound.voices) Mix_Volume(v.channel, sound.volume * MIX_MAX_VOLUME / 255);
        Mix_VolumeMusic(musicVolume_ * MIX_MAX_VOLUME / 255);
        if (musicBytes_) startMusic();
    }

    // A file the mixer reads as a WAV: the checks it makes before
    // converting the samples (which then cannot fail for want of memory
    // alone).
    static bool isWave(const std::vector<uint8_t>& bytes) {
        if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0) return false;
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
        SDL_AudioSpec spec;
        Uint8* samples = nullptr;
        Uint32 length = 0;
        if (!rw || !SDL_LoadWAV_RW(rw, 1, &spec, &samples, &length)) return false;
        SDL_FreeWAV(samples);
        return true;
    }

    // The mixer's samples of a sound file, or null.
    static Mix_Chunk* chunkOf(const std::vector<uint8_t>& bytes) {
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
        Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
        if (!chunk) return nullptr;
        // The mixer converts into a buffer sized for the conversion's worst
        // case, several times the samples it keeps; give the rest back.
        if (chunk->allocated && chunk->abuf && chunk->alen > 0) {
            if (auto* exact = static_cast<Uint8*>(SDL_realloc(chunk->abuf, chunk->alen))) chunk->abuf = exact;
        }
        return chunk;
    }

    // A sound loaded and not yet converted gets its samples (or, should the
    // conversion fail after all, stays silent).
    static void makeSamples(Sound& sound) {
        if (!sound.file) return;
        sound.chunk = chunkOf(*sound.file);
        sound.file.reset();
    }

    static void reportNoSound(const std::string& reason) {
        platform::reportProblem("no sound device (" + reason + "); playing without sound");
    }

    void openFirstPad() {
        for (int i = 0; i < SDL_NumJoysticks(); ++i) {
            if (SDL_IsGameController(i)) {
                controller_ = SDL_GameControllerOpen(i);
                if (controller_) {
                    padId_ = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller_));
                    return;
                }
            }
            joystick_ = SDL_JoystickOpen(i);
            if (joystick_) {
                padId_ = SDL_JoystickInstanceID(joystick_);
                return;
            }
        }
    }

    bool padRemoved(SDL_JoystickID id) const { return (controller_ || joystick_) && id == padId_; }

    void closePad() {
        if (controller_) SDL_GameControllerClose(controller_);
        if (joystick_) SDL_JoystickClose(joystick_);
        controller_ = nullptr;
        joystick_ = nullptr;
        padId_ = -1;
    }

    static unsigned axisBits(int x, int y) {
        unsigned bits = 0;
        if (y > kStickDeadZone) bits |= 1;
        if (x < -kStickDeadZone) bits |= 2;
        if (x > kStickDeadZone) bits |= 4;
        if (y < -kStickDeadZone) bits |= 8;
        return bits;
    }

    unsigned padBits() {
        unsigned bits = 0;
        if (controller_) {
            SDL_GameController* c = controller_;
            if (SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_DOWN)) bits |= 1;
            if (SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_LEFT)) bits |= 2;
            if (SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_RIGHT)) bits |= 4;
            if (SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_UP)) bits |= 8;
            bits |= axisBits(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX),
                             SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTY));
            // Face buttons first, then shoulders and the rest, as a pad numbers them.
            static const SDL_GameControllerButton order[] = {
                SDL_CONTROLLER_BUTTON_A,          SDL_CONTROLLER_BUTTON_B,         SDL_CONTROLLER_BUTTON_X,
                SDL_CONTROLLER_BUTTON_Y,          SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
                SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, SDL_CONTROLLER_BUTTON_BACK,   SDL_CONTROLLER_BUTTON_START,
                SDL_CONTROLLER_BUTTON_LEFTSTICK,  SDL_CONTROLLER_BUTTON_RIGHTSTICK, SDL_CONTROLLER_BUTTON_GUIDE,
            };
            int i = 0;
            for (SDL_GameControllerButton b : order) {
                if (SDL_GameControllerGetButton(c, b)) bits |= 16u << i;
                ++i;
            }
            if (SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_TRIGGERLEFT) > kStickDeadZone) bits |= 16u << i;
            if (SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_TRIGGERRIGHT) > kStickDeadZone) bits |= 16u << (i + 1);
        } else if (joystick_) {
            SDL_Joystick* j = joystick_;
            if (SDL_JoystickNumHats(j) > 0) {
                Uint8 hat = SDL_JoystickGetHat(j, 0);
                if (hat & SDL_HAT_DOWN) bits |= 1;
                if (hat & SDL_HAT_LEFT) bits |= 2;
                if (hat & SDL_HAT_RIGHT) bits |= 4;
                if (hat & SDL_HAT_UP) bits |= 8;
            }
            if (SDL_JoystickNumAxes(j) >= 2) bits |= axisBits(SDL_JoystickGetAxis(j, 0), SDL_JoystickGetAxis(j, 1));
            int n = std::min(SDL_JoystickNumButtons(j), 28);
            for (int i = 0; i < n; ++i)
                if (SDL_JoystickGetButton(j, i)) bits |= 16u << i;
        }
        return bits;
    }

    SDL_Window* window_ = nullptr;
    bool windowManager_ = true;  // full screen is asked of it (see desktopBounds)
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* shown_ = nullptr;  // the core's front screen, once presented
    SDL_Texture* enlarged_ = nullptr;
    int enlargedMultiple_ = 0;  // what enlarged_ was made for (it may be null)
    bool closed_ = false;
    bool keyHeld_[SDL_NUM_SCANCODES] = {};
    // Pressed since the pad state was last read: a key pressed and let go
    // between two frames (a quick tap, or a frame that ran late) still
    // counts as held for the next frame. Escape's own check keeps its own.
    bool keyTapped_[SDL_NUM_SCANCODES] = {};
    bool escapeTapped_ = false;
    uint64_t start_ = 0, frequency_ = 1;

    // off: no device (none found, or the platform closed); opening: the
    // opener's thread is opening it, and no mixer call may be made here;
    // on: the mixer is open.
    enum class Audio { off, opening, on };
    Audio audio_ = Audio::off;
    std::thread opener_;
    std::atomic<bool> openFinished_{false};
    // Written by the opener before it sets openFinished_.
    bool opened_ = false;
    std::string openFailure_;
    std::unordered_map<int, Sound> sounds_;
    std::deque<int> pendingSounds_;  // sounds whose samples are still to be made, in the order loaded
    int nextChannel_ = 0;
    uint64_t playSerial_ = 0;
    Mix_Music* music_ = nullptr;
    // The music playing, read from memory; or, while the device opens, the
    // music to start once it is open.
    std::shared_ptr<const std::vector<uint8_t>> musicBytes_;
    int musicVolume_ = 255;

    SDL_GameController* controller_ = nullptr;
    SDL_Joystick* joystick_ = nullptr;
    SDL_JoystickID padId_ = -1;
};

}  // namespace

namespace platform {

std::unique_ptr<Backend> makeSdlBackend() { return std::make_unique<SdlBackend>(); }

// A test makes its calls while the device is not ready yet (the platform's
// end lets a hold go too).
void holdSoundOpen() {
    std::lock_guard lock(soundOpenGate().mutex);
    soundOpenGate().held = true;
}

void releaseSoundOpen() {
    letGoOfHold();
    SoundOpenGate& gate = soundOpenGate();
    std::unique_lock lock(gate.mutex);
    gate.changed.wait(lock, [&gate] { return gate.opening == 0; });
}

}  // namespace platform
