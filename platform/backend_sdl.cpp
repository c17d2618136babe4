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

#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <string>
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

class SdlBackend final : public platform::Backend {
public:
    bool open(const std::string& title, bool windowed, const std::vector<uint8_t>& iconPng) override {
        if (!startVideo()) return false;
        SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_JOYSTICK);
        start_ = SDL_GetPerformanceCounter();
        frequency_ = SDL_GetPerformanceFrequency();

        Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        SDL_Rect place{int(SDL_WINDOWPOS_CENTERED), int(SDL_WINDOWPOS_CENTERED), platform::PICTURE_W,
                       platform::PICTURE_H};
        if (!windowed) {
            flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
            desktopBounds(0, place);
        }
        window_ = SDL_CreateWindow(title.c_str(), place.x, place.y, place.w, place.h, flags);
        if (!window_) {
            reportNoWindow();
            SDL_Quit();
            return false;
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
        if (music_) {
            Mix_HaltMusic();
            Mix_FreeMusic(music_);
            music_ = nullptr;
        }
        for (auto& [handle, sound] : sounds_) Mix_FreeChunk(sound.chunk);
        sounds_.clear();
        pendingSounds_.clear();
        if (audio_) {
            Mix_CloseAudio();
            Mix_Quit();
            audio_ = false;
        }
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
            SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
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
        if (!audio_) {
            // No audio device: the sound counts as loaded and plays nothing.
            sounds_[handle] = Sound{};
            return;
        }
        Sound sound;
        if (isWave(bytes)) {
            // Resampling for the mixer is the slow part of the game's start:
            // here the file is only checked, and its samples made later.
            sound.file = file;
            pendingSounds_.push_back(handle);
        } else {
            sound.chunk = chunkOf(bytes);
            if (!sound.chunk) return;
        }
        for (int i = 0; i < voices; ++i) sound.voices.push_back(Voice{nextChannel_++, 0});
        Mix_AllocateChannels(nextChannel_);
        sounds_[handle] = std::move(sound);
    }

    void afterFlip() override {
        const uint64_t start = SDL_GetPerformanceCounter();
        const uint64_t budget = frequency_ * kSoundsMicrosPerFlip / 1000000;
        if (pendingSounds_.empty()) return;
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
        for (const Voice& v : it->second.voices) Mix_HaltChannel(v.channel);
        if (it->second.chunk) Mix_FreeChunk(it->second.chunk);
        sounds_.erase(it);
    }

    void soundPlay(int handle, int type) override {
        auto it = sounds_.find(handle);
        if (it == sounds_.end()) return;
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
        for (const Voice& v : it->second.voices) Mix_Volume(v.channel, volume * MIX_MAX_VOLUME / 255);
    }

    void musicPlay(const std::string&, std::shared_ptr<const std::vector<uint8_t>> bytes) override {
        musicStop();
        if (!audio_) return;
        // Read from memory while it plays: held until it stops.
        musicBytes_ = std::move(bytes);
        SDL_RWops* rw = SDL_RWFromConstMem(musicBytes_->data(), int(musicBytes_->size()));
        music_ = rw ? Mix_LoadMUS_RW(rw, 1) : nullptr;
        if (!music_) {
            musicBytes_.reset();
            return;
        }
        Mix_VolumeMusic(musicVolume_ * MIX_MAX_VOLUME / 255);
        Mix_PlayMusic(music_, -1);
    }

    void musicStop() override {
        if (!music_) return;
        Mix_HaltMusic();
        Mix_FreeMusic(music_);
        music_ = nullptr;
        musicBytes_.reset();
    }

    void musicVolume(int volume) override {
        musicVolume_ = volume;
        if (audio_) Mix_VolumeMusic(volume * MIX_MAX_VOLUME / 255);
    }

private:
    // Full screen covers the desktop with a window of the desktop's own size
    // and place. A window manager would resize the window itself; without
    // one nobody does, while SDL takes the window for full screen all the
    // same and draws for the desktop's size into the smaller window.
    static bool desktopBounds(int display, SDL_Rect& bounds) {
        SDL_Rect found;
        if (display < 0 || SDL_GetDisplayBounds(display, &found) != 0) return false;
        bounds = found;
        return true;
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

    // Without a sound device the game plays on silently, and says so once.
    void openAudio() {
#if MORVELA_HAVE_ALSA
        snd_lib_error_set_handler(quietSoundLibrary);
#endif
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            reportNoSound();
            return;
        }
        Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            reportNoSound();
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return;
        }
        audio_ = true;
        Mix_AllocateChannels(16);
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

    static void reportNoSound() {
        platform::reportProblem(std::string("no sound device (") + SDL_GetError() + "); playing without sound");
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

    bool audio_ = false;
    std::unordered_map<int, Sound> sounds_;
    std::deque<int> pendingSounds_;  // sounds whose samples are still to be made, in the order loaded
    int nextChannel_ = 0;
    uint64_t playSerial_ = 0;
    Mix_Music* music_ = nullptr;
    std::shared_ptr<const std::vector<uint8_t>> musicBytes_;
    int musicVolume_ = 255;

    SDL_GameController* controller_ = nullptr;
    SDL_Joystick* joystick_ = nullptr;
    SDL_JoystickID padId_ = -1;
};

}  // namespace

namespace platform {

std::unique_ptr<Backend> makeSdlBackend() { return std::make_unique<SdlBackend>(); }

}  // namespace platform
