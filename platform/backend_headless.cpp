// The headless platform: the same software renderer as a window would use, an
// off-screen surface, a virtual clock, scripted input and logs of what was
// played. Every test of the game runs on it. Nothing is shown, so a frame is
// rasterized only when something reads it (see platform/core.cpp).
#include "platform/headless.h"

#include "platform/backend.h"
#include "platform/platform.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <unordered_map>
#include <cctype>
#include <sstream>

namespace platform {
// These counters belong to the shared core. The flip count decides which input line is in force,
// when the runner closes and at which flip a sound is logged; the last two are only passed on by
// the headless functions at the end.
int textRenderCount();
int imageDecodeCount();
int flipCountInternal();
}  // namespace platform

namespace {

// Everything one headless session knows, in one struct. headless::use assigns State{} to it, so
// each initializer here is the value a session starts with, logs included.
struct State {
    bool selected = false;
    headless::Config config;
    int64_t now = 0;
    // Kept sorted by flip: setInputScript sorts it, and setPad puts its line first at flip 0.
    // Close lines and input lines share it, marked by their close flag.
    std::vector<headless::InputLine> script;
    bool closeRequested = false;
    std::function<void(int)> flipHook;
    std::vector<headless::SoundEvent> sounds;
    std::vector<std::string> music;
    int lastMusic = -1;
    bool musicPlaying = false;
    int musicVolume = 255;
    std::vector<int> windowModes;
    std::unordered_map<int, std::string> soundPaths;
    std::unordered_map<int, int> soundVolumes;
    // Answers handed out front first by scriptedRand; once it is empty, the core draws its own
    // numbers.
    std::deque<int> randScript;
    bool logRand = false;
    std::vector<headless::RandDraw> randLog;
    std::vector<std::string> randFaults;
};

// A function-local static, made on first use and shared by every HeadlessBackend object and every
// headless function, so it outlives each backend made per start.
State& st() {
    static State s;
    return s;
}

// The input line in force at the given flip count.
const headless::InputLine* lineAt(int flip) {
    // Keeps the last non-close line whose flip has come; since the script is sorted by flip, that
    // is the latest to start. With lines at 0 (Right) and 100 (Z), flip 50 gives Right and flips
    // 100 onward give Z. Before the first line it gives nullptr, which reads as no keys held.
    const headless::InputLine* found = nullptr;
    for (const auto& line : st().script)
        if (line.flip <= flip && !line.close) found = &line;
    return found;
}

// Reads the digits right after the last "bgm" in the path: "bgm12.ogg" gives 12, while "bgm.ogg"
// or a path with no "bgm" gives -1.
int musicNumber(const std::string& path) {
    auto pos = path.rfind("bgm");
    if (pos == std::string::npos) return -1;
    pos += 3;
    int n = 0;
    bool any = false;
    while (pos < path.size() && std::isdigit(static_cast<unsigned char>(path[pos]))) {
        n = n * 10 + (path[pos++] - '0');
        any = true;
    }
    return any ? n : -1;
}

// One off-screen surface and software renderer for the whole process: a
// test program starts the platform for every case, and a renderer that
// stays lets what was made on it stay too (see startsAgainAndAgain).
struct OffScreen {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
};

OffScreen& offScreen() {
    static OffScreen screen;
    return screen;
}

class HeadlessBackend final : public platform::Backend {
public:
    // The first open makes a 640x480 RGB888 surface and a software renderer on it; later opens
    // reuse both. If the renderer fails, the surface is kept for the next try.
    bool open(const std::string&, bool, const std::vector<uint8_t>&) override {
        OffScreen& screen = offScreen();
        if (!screen.renderer) {
            if (!screen.surface) screen.surface = SDL_CreateRGBSurfaceWithFormat(0, 640, 480, 32, SDL_PIXELFORMAT_RGB888);
            if (!screen.surface) return false;
            screen.renderer = SDL_CreateSoftwareRenderer(screen.surface);
            if (!screen.renderer) return false;
        }
        // As a new renderer comes: drawing on its own surface, unclipped.
        SDL_SetRenderTarget(screen.renderer, nullptr);
        SDL_RenderSetClipRect(screen.renderer, nullptr);
        SDL_SetRenderDrawBlendMode(screen.renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(screen.renderer, 0, 0, 0, 0);
        renderer_ = screen.renderer;
        return true;
    }

    // The renderer stays for the next start.
    void close() override { renderer_ = nullptr; }
    bool startsAgainAndAgain() const override { return true; }

    SDL_Renderer* renderer() override { return renderer_; }

    // closed_ is only ever set, never cleared, for the life of this object. Three causes close it:
    // requestClose, reaching the flip limit (a negative limit turns that off) and any close line
    // whose flip has come. With flipLimit 2000, the pump at flip 2000 closes.
    void pump() override {
        State& s = st();
        int flips = platform::flipCountInternal();
        if (s.closeRequested) closed_ = true;
        if (s.config.flipLimit >= 0 && flips >= s.config.flipLimit) closed_ = true;
        for (const auto& line : s.script)
            if (line.close && line.flip <= flips) closed_ = true;
    }

    bool closed() const override { return closed_; }

    uint64_t randomSeed() override { return st().config.seed; }

    // Scripted answers may be anything from 0 to n inclusive. Any other answer is recorded as a
    // fault text and clamped: with n = 3, an answer of 5 logs a fault and gives 3.
    bool scriptedRand(int n, int& answer) override {
        State& s = st();
        if (s.randScript.empty()) return false;
        answer = s.randScript.front();
        s.randScript.pop_front();
        if (answer < 0 || answer > n) {
            s.randFaults.push_back("sysRand(" + std::to_string(n) + ") was scripted to answer " +
                                   std::to_string(answer));
            answer = std::clamp(answer, 0, n);
        }
        return true;
    }

    // Draws are logged only after startRandLog has been called.
    void randDrawn(int n, int answer) override {
        if (st().logRand) st().randLog.push_back({n, answer});
    }

    int64_t nowMicros() override { return st().now; }

    // The virtual clock jumps straight to the target with no real waiting, and never moves
    // backward. Pumping here lets a close that has come due be noticed while the game waits.
    void sleepUntil(int64_t micros) override {
        st().now = std::max(st().now, micros);
        pump();
    }

    void present(SDL_Texture*) override {}
    // Lazy unless the config asks for eager drawing; see drawsLazily in the interface.
    bool drawsLazily() const override { return !st().config.eagerDrawing; }
    bool drawsWholeTransformedCopies() const override { return st().config.wholeTransformedCopies; }

    void afterFlip() override {
        if (st().flipHook) st().flipHook(platform::flipCountInternal());
    }

    void setWindowMode(bool windowed) override { st().windowModes.push_back(windowed ? 1 : 0); }
    void setTitle(const std::string&) override {}

    unsigned padState() override {
        const auto* line = lineAt(platform::flipCountInternal());
        return line ? line->pad : 0;
    }

    // Only scan code 1 gets an answer, taken from the escape flag of the line in force; every
    // other code reads as up.
    bool keyDown(int scanCode) override {
        if (scanCode != 1) return false;
        const auto* line = lineAt(platform::flipCountInternal());
        return line && line->escape;
    }

    void soundLoaded(int handle, const std::string& path, const std::shared_ptr<const std::vector<uint8_t>>& bytes,
                     int) override {
        // Bytes that fail the check get no path, so soundValid stays false for that handle.
        if (playable(bytes)) {
            st().soundPaths[handle] = path;
            st().soundVolumes[handle] = 255;
        }
    }

    bool soundValid(int handle) override { return st().soundPaths.count(handle) != 0; }

    void soundDeleted(int handle) override {
        st().soundPaths.erase(handle);
        st().soundVolumes.erase(handle);
    }

    void soundPlay(int handle, int type) override {
        // Each play is logged with the flip it happened on and the path loaded for the handle.
        st().sounds.push_back({platform::flipCountInternal(), handle, st().soundPaths[handle], type});
    }

    void soundVolume(int handle, int volume) override { st().soundVolumes[handle] = volume; }

    // Besides the log entry, the number from the file name is kept for lastMusicNumber.
    void musicPlay(const std::string& path, std::shared_ptr<const std::vector<uint8_t>>) override {
        st().music.push_back("play " + path);
        st().lastMusic = musicNumber(path);
        st().musicPlaying = true;
    }

    void musicStop() override {
        st().music.push_back("stop");
        st().musicPlaying = false;
    }

    void musicVolume(int volume) override {
        st().music.push_back("volume " + std::to_string(volume));
        st().musicVolume = volume;
    }

private:
    // Only content the windowed platform could play counts as loaded. A
    // file read again unchanged comes as the same buffer and is not looked
    // at again: each test case loads the whole pack.
    static bool playable(const std::shared_ptr<const std::vector<uint8_t>>& file) {
        // Keyed by buffer address. The shared_ptr held in the value keeps each buffer alive, so a
        // later buffer cannot take over an address that is already cached.
        static std::unordered_map<const std::vector<uint8_t>*, std::pair<std::shared_ptr<const std::vector<uint8_t>>, bool>>
            seen;  // holds each buffer, so no address is reused
        if (auto it = seen.find(file.get()); it != seen.end()) return it->second.second;
        const std::vector<uint8_t>& bytes = *file;
        bool ok = false;
        SDL_AudioSpec spec;
        Uint8* buffer = nullptr;
        Uint32 length = 0;
        // SDL is asked to decode the file as WAV; the 1 makes SDL_LoadWAV_RW close the RWops
        // whether it succeeds or not.
        if (SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()))) {
            if (SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length)) {
                SDL_FreeWAV(buffer);
                ok = true;
            }
        }
        // If it is not WAV, only the header is checked: an ID3 tag, an MPEG frame sync (0xFF, then
        // the top three bits set) or the Ogg "OggS" mark.
        if (!ok && bytes.size() >= 3) {
            bool id3 = bytes[0] == 'I' && bytes[1] == 'D' && bytes[2] == '3';
            bool mpegFrame = bytes[0] == 0xFF && (bytes[1] & 0xE0) == 0xE0;
            bool ogg = bytes.size() >= 4 && bytes[0] == 'O' && bytes[1] == 'g' && bytes[2] == 'g' && bytes[3] == 'S';
            ok = id3 || mpegFrame || ogg;
        }
        seen.emplace(file.get(), std::make_pair(file, ok));
        return ok;
    }

    SDL_Renderer* renderer_ = nullptr;
    bool closed_ = false;
};

}  // namespace

namespace platform {

bool headlessSelected() { return st().selected; }

std::unique_ptr<Backend> makeHeadlessBackend() { return std::make_unique<HeadlessBackend>(); }

}  // namespace platform

namespace headless {

// sysEnd comes first, so a running session stops before its state is wiped. The wipe comes after
// sysSetWindowMode, so anything that call logs is cleared and the session starts with empty logs.
void use(const Config& config) {
    sysEnd();
    // As a new process: full screen until something asks for a window (a
    // window chosen in an earlier session is not carried into this one).
    sysSetWindowMode(0);
    State& s = st();
    s = State{};
    s.selected = true;
    s.config = config;
}

bool active() { return st().selected; }

// Appends to any answers still waiting; it does not replace them.
void scriptRand(const std::vector<int>& answers) {
    for (int a : answers) st().randScript.push_back(a);
}

int scriptedRandLeft() { return static_cast<int>(st().randScript.size()); }

// Every call starts the log afresh.
void startRandLog() {
    st().logRand = true;
    st().randLog.clear();
}

const std::vector<RandDraw>& randLog() { return st().randLog; }

const std::vector<std::string>& randFaults() { return st().randFaults; }

void release() {
    sysEnd();
    st().selected = false;
}

int64_t nowMicros() { return st().now; }

// Zero or negative amounts are ignored, so the clock never goes back.
void addWorkMicros(int64_t micros) {
    if (micros > 0) st().now += micros;
}

void setInputScript(std::vector<InputLine> lines) {
    // The sort is stable so lines with the same flip keep their order. parseInputScript puts a
    // close line before its input line, and lineAt relies on the later of two equal flips winning.
    std::stable_sort(lines.begin(), lines.end(), [](const InputLine& a, const InputLine& b) { return a.flip < b.flip; });
    st().script = std::move(lines);
}

void setPad(unsigned pad, bool escape) {
    auto& script = st().script;
    // The pad is held until it is set again: every input line of the script
    // is spent and only the close lines stay. A test that sets the pad each
    // flip keeps a script of one line, not one a flip.
    std::erase_if(script, [](const InputLine& l) { return !l.close; });
    // Flip 0 is the smallest, so the line at the front keeps the order sorted, and lineAt finds it
    // at every flip until another line overrides it.
    script.insert(script.begin(), InputLine{0, pad, escape, false});
}

void requestClose() { st().closeRequested = true; }

// Names must match exactly, case included. Escape sets both the escape flag and its own pad bit.
// The flag is only ever set here, never cleared, so it builds up over a line's keys.
unsigned keyNameToPad(const std::string& name, bool& escape, bool& ok) {
    static const struct {
        const char* name;
        unsigned bits;
    } keys[] = {
        {"Down", PAD_DOWN}, {"Left", PAD_LEFT},      {"Right", PAD_RIGHT},     {"Up", PAD_UP},
        {"Z", padButton(0)}, {"X", padButton(1)},    {"C", padButton(2)},      {"A", padButton(3)},
        {"S", padButton(4)}, {"D", padButton(5)},    {"Q", padButton(6)},      {"W", padButton(7)},
        {"Escape", padButton(8)}, {"Space", padButton(9)},
    };
    ok = true;
    for (const auto& k : keys) {
        if (name == k.name) {
            if (name == "Escape") escape = true;
            return k.bits;
        }
    }
    ok = false;
    return 0;
}

// Each line is a flip number followed by key names. Blank lines and lines starting with # are
// skipped, and a trailing CR is dropped so CRLF files parse too. "120 Right Z" holds Right and Z
// from flip 120 on.
bool parseInputScript(const std::string& text, std::vector<InputLine>& out, std::string& error) {
    out.clear();
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream words(line);
        std::string first;
        if (!(words >> first) || first[0] == '#') continue;
        InputLine entry;
        try {
            size_t used = 0;
            // stoi throws on text that is not a number or is out of range; the used check also
            // rejects trailing junk such as "12a", and the flip may not be negative.
            entry.flip = std::stoi(first, &used);
            if (used != first.size() || entry.flip < 0) throw std::invalid_argument(first);
        } catch (const std::exception&) {
            error = "line " + std::to_string(lineNo) + ": bad flip number '" + first + "'";
            return false;
        }
        std::string key;
        while (words >> key) {
            if (key == "close") {
                entry.close = true;
                continue;
            }
            bool ok = false;
            entry.pad |= keyNameToPad(key, entry.escape, ok);
            if (!ok) {
                error = "line " + std::to_string(lineNo) + ": unknown key '" + key + "'";
                return false;
            }
        }
        // Take "300 close": this gives a close line at 300 and then an input line at 300 with no
        // keys, which releases whatever was held before.
        if (entry.close) {
            // A close line is an event of its own; the keys of the line still apply.
            InputLine closeLine{entry.flip, 0, false, true};
            out.push_back(closeLine);
            entry.close = false;
        }
        out.push_back(entry);
    }
    return true;
}

int flipCount() { return platform::flipCountInternal(); }

void setFlipHook(std::function<void(int)> hook) { st().flipHook = std::move(hook); }

std::vector<uint32_t> frontPixels() { return platform::readTexturePixels(platform::frontTexture()); }

// The hash is FNV-1a's offset basis and prime, applied to each 32-bit pixel word rather than to
// each byte. The static buffer keeps its room from one call to the next.
uint64_t frontHash() {
    static std::vector<uint32_t> pixels;
    platform::readTexturePixelsInto(platform::frontTexture(), pixels);
    uint64_t h = 0xcbf29ce484222325ull;
    for (uint32_t p : pixels) h = (h ^ p) * 0x100000001b3ull;
    return h;
}
std::vector<uint32_t> backPixels() { return platform::readTexturePixels(platform::backTexture()); }

// Points outside the 640x480 screen give 0 without reading the texture.
uint32_t frontPixel(int x, int y) {
    if (x < 0 || y < 0 || x >= 640 || y >= 480) return 0;
    return platform::readTexturePixel(platform::frontTexture(), x, y);
}

uint32_t backPixel(int x, int y) {
    if (x < 0 || y < 0 || x >= 640 || y >= 480) return 0;
    return platform::readTexturePixel(platform::backTexture(), x, y);
}

bool saveFrontPng(const std::string& path) {
    auto pixels = frontPixels();
    if (pixels.empty()) return false;
    // The surface wraps the pixel vector in place with a 640*4 byte pitch, so the vector must
    // outlive it; it is freed before the function returns.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), 640, 480, 32, 640 * 4, SDL_PIXELFORMAT_RGB888);
    if (!s) return false;
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

const std::vector<SoundEvent>& soundLog() { return st().sounds; }
int lastMusicNumber() { return st().lastMusic; }
bool musicPlaying() { return st().musicPlaying; }
const std::vector<std::string>& musicLog() { return st().music; }
int musicVolume() { return st().musicVolume; }

// Gives -1 for a handle that was never loaded as playable, or that has been deleted.
int soundVolume(int handle) {
    auto it = st().soundVolumes.find(handle);
    return it == st().soundVolumes.end() ? -1 : it->second;
}

const std::vector<int>& windowModeLog() { return st().windowModes; }

// Clears the sound, music and window-mode logs only; the rand log, the faults and the music state
// are kept.
void clearLogs() {
    st().sounds.clear();
    st().music.clear();
    st().windowModes.clear();
}

int textRenderCount() { return platform::textRenderCount(); }
int imageDecodeCount() { return platform::imageDecodeCount(); }

}  // namespace headless
