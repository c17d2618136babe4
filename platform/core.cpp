// The platform operations the game calls. Drawing, text and handle keeping are
// shared by both backends; the backend supplies the renderer, the clock, input
// and audio.
#include "platform/platform.h"

#include "platform/backend.h"
#include "platform/files.h"
#include "platform/fonts.h"
#include "platform/picture_decoder.h"
#include "platform/report.h"
#include "platform/transformed_copy.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {
ArchiveSettings& mutableArchiveSettings();
}

namespace {

using platform::Backend;

constexpr int kScreenW = 640;
constexpr int kScreenH = 480;
constexpr double kFrameMicros = 1000000.0 / 60.0;
// The time a flip spends making textures of pictures decoded on the workers.
constexpr int64_t kFinishedPicturesMicros = 2000;

void releaseTexture(SDL_Texture* tex, bool target);
platform::PictureDecoder& decoder();

// A texture shared by an image and every view derived from it.
struct Texture {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
    bool target = false;
    uint64_t serial = 0;    // identifies the pixels in the modulation cache
    bool readable = false;  // a software renderer's streaming texture: its pixels can be read
    // A picture loaded lazily: its file, kept until it is first drawn and
    // decoded (headless only; the size came from the file's header).
    std::shared_ptr<const std::vector<uint8_t>> encoded;
    uint64_t lastRecorded = 0;  // the command serial that last drew it into a screen's log
    bool borrowed = false;      // tex belongs to the process's decoded picture, not to this texture
    // A picture whose pixels a worker thread is decoding (windowed only;
    // the size came from the file's header).
    std::shared_ptr<platform::DecodeJob> decoding;
    Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture() {
        if (decoding) decoder().drop(*decoding);
        if (tex && !borrowed) releaseTexture(tex, target);
    }
};

// The software renderer blends modulated pictures (global alpha, brightness)
// through a slow generic blitter. Pictures drawn with the same modulation frame
// after frame are modulated once and then blended on the fast path.
struct ModKey {
    uint64_t serial;
    int x, y, w, h;
    uint32_t mod;  // alpha, red, green, blue
    bool operator==(const ModKey&) const = default;
};

struct ModKeyHash {
    size_t operator()(const ModKey& k) const {
        uint64_t h = k.serial * 0x9E3779B97F4A7C15ull;
        for (uint64_t v : {uint64_t(k.x), uint64_t(k.y), uint64_t(k.w), uint64_t(k.h), uint64_t(k.mod)})
            h = (h ^ v) * 0x100000001B3ull;
        return size_t(h ^ (h >> 29));
    }
};

struct ModEntry {
    SDL_Texture* tex = nullptr;
    int lastUse = 0;
    size_t bytes = 0;
};

// Modulated copies not drawn in this flip or the last one are let go once the
// cache holds this many entries or this many bytes of pixels: a fade of a
// whole-screen picture makes a new copy every flip.
constexpr size_t kModCacheEntries = 2048;
constexpr size_t kModCacheBytes = 4u << 20;

struct Image {
    std::shared_ptr<Texture> texture;
    SDL_Rect src{};  // the view inside the texture
};

// An open size of the face. Shared with the drawing commands that still have
// to be rasterized, so a font closed in between still draws them.
struct Font {
    TTF_Font* font = nullptr;
    int size = 0;
    Font(TTF_Font* f, int s) : font(f), size(s) {}
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font() {
        if (font) TTF_CloseFont(font);
    }
};

struct CachedText {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
    int lastUse = 0;
};

// Rendered texts not drawn in this flip or the two before are let go once the
// cache holds this many texts or this many bytes of pixels: texts drawn once
// must not pile up (the stage's clock shows a new one every frame, about
// 7 KB each).
constexpr size_t kTextCacheEntries = 4096;
constexpr size_t kTextCacheBytes = 1u << 20;

size_t textBytes(const CachedText& text) { return size_t(text.w) * size_t(text.h) * 4; }

struct SoundInfo {
    std::string path;
};

// ---- Deferred drawing (headless) --------------------------------------------
// On the headless platform a screen's drawing is kept as a list of commands and
// rasterized only when something reads the screen (a test, a screenshot, the
// game capturing it). Each command carries the draw state it was issued with,
// so replaying it gives the pixels an immediate draw would have given.

struct DrawState {
    int alpha = 255;
    int r = 255, g = 255, b = 255;
};

enum class Op : uint8_t { Clear, Picture, Quad, Text, Box, Line, Polygon, Circle };

struct Command {
    Op op = Op::Clear;
    DrawState state;
    int t = 0;                 // Picture, Quad: honour the picture's alpha
    int flip = SDL_FLIP_NONE;  // Picture
    int filled = 0;            // Box, Circle
    unsigned colour = 0;       // Text and shapes
    SDL_Rect rect{};           // Picture: the source; Box: the box; Line: x1, y1, x2, y2; Circle: x, y, r
    SDL_FRect dst{};           // Picture
    double degrees = 0;        // Picture
    bool centred = true;       // Picture: turns about the middle, or about `pivot`
    SDL_FPoint pivot{};
    SDL_Vertex vertices[4]{};  // Quad, Polygon
    std::shared_ptr<Texture> texture;
    std::shared_ptr<Font> font;  // Text
    int fontHandle = -1;
    std::string text;
};

// The commands drawn on a screen since its pixels were last made. A log that
// begins with a clear stands alone; any other log draws over the back screen's
// pixels as they are (its base).
struct Log {
    std::vector<Command> commands;
    bool standsAlone = false;
    uint64_t firstSerial = 0;  // the serial of its oldest command
};

// A log that never clears (a scene drawn over itself) is rasterized once it
// holds this many commands, so memory stays bounded.
constexpr size_t kLogLimit = 20000;

// splitmix64: small, fast and the same on every compiler and library.
struct Rng {
    uint64_t state = 1;
    uint64_t next() {
        uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
};

struct Core {
    std::unique_ptr<Backend> backend;
    SDL_Renderer* renderer = nullptr;
    bool started = false;
    bool ended = false;
    bool quitRequested = false;

    // Values set before (or after) start-up.
    bool windowed = false;
    std::string title;
    int iconResource = -1;
    bool logEnabled = true;

    std::shared_ptr<Texture> back, front;
    int drawTarget = GFX_SCREEN_BACK;

    std::unordered_map<int, Image> images;
    std::unordered_map<int, std::shared_ptr<Font>> fonts;
    std::unordered_map<int, SoundInfo> sounds;

    int blendMode = 0;
    int blendValue = 255;
    int brightR = 255, brightG = 255, brightB = 255;

    int defaultFontSize = 16;
    int defaultFont = -1;
    platform::FontFace face;

    std::unordered_map<std::string, CachedText> textCache;
    size_t textCacheBytes = 0;
    int textCacheSweptAt = -1;  // the flip of the last sweep for bytes (one a flip is enough)
    int textRenders = 0;

    bool software = false;
    std::unordered_map<ModKey, ModEntry, ModKeyHash> modCache;
    size_t modCacheBytes = 0;
    int modCacheSweptAt = -1;  // the flip of the last sweep for bytes (one a flip is enough)

    double lastFlipMicros = -1e18;
    int flips = 0;
    // The game's work on the frame being made began at the end of the last
    // flip's wait (or at the start); its own waits (timWaitMs) are not work.
    int64_t frameBegan = 0;
    int64_t waitedInFrame = 0;
    int64_t lastFrameWork = 0;

    // Deferred drawing: a screen whose log is set has not been rasterized.
    bool lazy = false;
    // The back screen draws its whole log; the front screen the first
    // `frontCount` commands of its own, which is the back screen's log while
    // the back screen goes on drawing after a flip without clearing.
    std::shared_ptr<Log> backLog, frontLog, spareLog;
    size_t frontCount = 0;
    uint64_t commandSerial = 0;

    // Render targets let go, kept for the next image of their size and
    // format: a talk or a menu captures the screen into a new 640 x 480
    // image each time it opens, and making one anew maps and clears 1.2 MB
    // that deleting it unmaps again.
    std::vector<SDL_Texture*> spareTargets;

    // The software renderer draws the part of a scaled or turned picture
    // that reaches the target through this (platform/transformed_copy.h).
    platform::ScratchTexture scratch;
    bool wholeTransformedCopies = false;  // leaves every such copy to SDL, for comparing

    Rng rng;
};

// Handle numbers are never reused in a run, even across sysInit/sysEnd.
uint64_t g_nextTextureSerial = 1;
int g_nextImage = 1;
int g_nextFont = 1;
int g_nextSound = 1;

Core& core() {
    static Core c;
    return c;
}

// Outside the core, which each start makes anew: set before the start.
using FlipObserver = void (*)();
FlipObserver& flipObserver() {
    static FlipObserver observer = nullptr;
    return observer;
}

bool live() {
    Core& c = core();
    return c.started && !c.ended && c.renderer;
}

int clamp255(int v) { return std::clamp(v, 0, 255); }

// ---- Render targets -------------------------------------------------------

SDL_Texture* targetTexture(int target) {
    Core& c = core();
    if (target == GFX_SCREEN_BACK) return c.back ? c.back->tex : nullptr;
    if (target == GFX_SCREEN_FRONT) return c.front ? c.front->tex : nullptr;
    auto it = c.images.find(target);
    if (it == c.images.end() || !it->second.texture->target) return nullptr;
    return it->second.texture->tex;
}

void bindDrawTarget() {
    Core& c = core();
    SDL_Texture* t = targetTexture(c.drawTarget);
    if (!t && c.back) t = c.back->tex;
    SDL_SetRenderTarget(c.renderer, t);
}

// The clip of an image target is its view; screens are unclipped.
void applyTargetClip() {
    Core& c = core();
    auto it = c.images.find(c.drawTarget);
    if (it != c.images.end() && it->second.texture->target) {
        SDL_RenderSetClipRect(c.renderer, &it->second.src);
    } else {
        SDL_RenderSetClipRect(c.renderer, nullptr);
    }
}

constexpr size_t kSpareTargets = 8;

// Spare render targets of a renderer that outlives the platform's starts,
// kept from one start to the next.
struct KeptTargets {
    SDL_Renderer* renderer = nullptr;
    std::vector<SDL_Texture*> targets;
};
KeptTargets& keptTargets() {
    static KeptTargets kept;
    return kept;
}

void releaseTexture(SDL_Texture* tex, bool target) {
    Core& c = core();
    if (target && live() && c.spareTargets.size() < kSpareTargets) {
        c.spareTargets.push_back(tex);
        return;
    }
    SDL_DestroyTexture(tex);
}

// A render target of the size and format, a spare one if there is one.
SDL_Texture* targetOfSize(int w, int h, Uint32 format) {
    Core& c = core();
    for (auto it = c.spareTargets.begin(); it != c.spareTargets.end(); ++it) {
        Uint32 spareFormat = 0;
        int spareW = 0, spareH = 0;
        SDL_QueryTexture(*it, &spareFormat, nullptr, &spareW, &spareH);
        if (spareFormat != format || spareW != w || spareH != h) continue;
        SDL_Texture* tex = *it;
        c.spareTargets.erase(it);
        // As a new texture comes.
        SDL_SetTextureBlendMode(tex, SDL_ISPIXELFORMAT_ALPHA(format) ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
        return tex;
    }
    return SDL_CreateTexture(c.renderer, format, SDL_TEXTUREACCESS_TARGET, w, h);
}

std::shared_ptr<Texture> makeTargetTexture(int w, int h, Uint32 format, bool transparent) {
    Core& c = core();
    auto t = std::make_shared<Texture>();
    t->tex = targetOfSize(w, h, format);
    if (!t->tex) return nullptr;
    t->w = w;
    t->h = h;
    t->target = true;
    SDL_SetRenderTarget(c.renderer, t->tex);
    SDL_SetRenderDrawBlendMode(c.renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(c.renderer, 0, 0, 0, transparent ? 0 : 255);
    SDL_RenderSetClipRect(c.renderer, nullptr);
    SDL_RenderClear(c.renderer);
    bindDrawTarget();
    applyTargetClip();
    return t;
}

const Image* findImage(int handle) {
    if (!live()) return nullptr;
    auto& images = core().images;
    auto it = images.find(handle);
    return it == images.end() ? nullptr : &it->second;
}

int addImage(std::shared_ptr<Texture> texture, SDL_Rect src) {
    int handle = g_nextImage++;
    core().images[handle] = Image{std::move(texture), src};
    return handle;
}

// ---- Image drawing --------------------------------------------------------

int currentAlpha() {
    Core& c = core();
    return c.blendMode == 1 ? c.blendValue : 255;
}

DrawState currentState() {
    Core& c = core();
    return DrawState{currentAlpha(), c.brightR, c.brightG, c.brightB};
}

// Prepares the texture's colour, alpha and blending for one draw.
void prepareTexture(SDL_Texture* tex, int t, const DrawState& state) {
    SDL_SetTextureColorMod(tex, Uint8(state.r), Uint8(state.g), Uint8(state.b));
    SDL_SetTextureAlphaMod(tex, Uint8(state.alpha));
    SDL_SetTextureBlendMode(tex, (t || state.alpha < 255) ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
}

SDL_Texture* streamingTexture(const SDL_Surface* argb);

// The view of a picture with the given alpha and brightness applied to its
// pixels, or nullptr when there is nothing to apply or no pixels to apply it to.
SDL_Texture* modulatedTexture(const Texture& texture, const SDL_Rect& src, const DrawState& state) {
    Core& c = core();
    if (!c.software || !texture.readable) return nullptr;
    const int alpha = state.alpha;
    if (alpha == 255 && state.r == 255 && state.g == 255 && state.b == 255) return nullptr;
    ModKey key{texture.serial, src.x, src.y, src.w, src.h,
               uint32_t(alpha) << 24 | uint32_t(state.r) << 16 | uint32_t(state.g) << 8 | uint32_t(state.b)};
    if (auto it = c.modCache.find(key); it != c.modCache.end()) {
        it->second.lastUse = c.flips;
        return it->second.tex;
    }
    const size_t bytes = size_t(src.w) * size_t(src.h) * 4;
    const bool overBytes = c.modCacheBytes + bytes > kModCacheBytes && c.modCacheSweptAt != c.flips;
    if (c.modCache.size() >= kModCacheEntries || overBytes) {
        if (overBytes) c.modCacheSweptAt = c.flips;
        for (auto it = c.modCache.begin(); it != c.modCache.end();) {
            if (c.flips - it->second.lastUse > 1) {
                SDL_DestroyTexture(it->second.tex);
                c.modCacheBytes -= it->second.bytes;
                it = c.modCache.erase(it);
            } else {
                ++it;
            }
        }
        if (c.modCache.size() >= kModCacheEntries) return nullptr;
    }
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, src.w, src.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    // The software renderer keeps a streaming texture's pixels in memory and
    // locks them in place, so this reads the picture without a copy of its own.
    void* locked = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture.tex, &src, &locked, &pitch) != 0) {
        SDL_FreeSurface(out);
        return nullptr;
    }
    for (int y = 0; y < src.h; ++y) {
        const uint32_t* from = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(locked) + size_t(y) * size_t(pitch));
        uint32_t* to = static_cast<uint32_t*>(out->pixels) + size_t(y) * size_t(out->pitch / 4);
        for (int x = 0; x < src.w; ++x) {
            uint32_t p = from[x];
            uint32_t a = ((p >> 24) * uint32_t(alpha)) / 255;
            uint32_t r = (((p >> 16) & 0xFF) * uint32_t(state.r)) / 255;
            uint32_t g = (((p >> 8) & 0xFF) * uint32_t(state.g)) / 255;
            uint32_t b = ((p & 0xFF) * uint32_t(state.b)) / 255;
            to[x] = a << 24 | r << 16 | g << 8 | b;
        }
    }
    SDL_UnlockTexture(texture.tex);
    // Streaming too: a scaled or turned draw reads its pixels in place.
    SDL_Texture* tex = streamingTexture(out);
    SDL_FreeSurface(out);
    if (!tex) return nullptr;
    c.modCache[key] = ModEntry{tex, c.flips, bytes};
    c.modCacheBytes += bytes;
    return tex;
}

// The part of a view given by a source rectangle in view coordinates.
bool subRect(const Image& img, int sx, int sy, int w, int h, SDL_Rect& out) {
    int x1 = std::max(sx, 0), y1 = std::max(sy, 0);
    int x2 = std::min(sx + w, img.src.w), y2 = std::min(sy + h, img.src.h);
    if (x2 <= x1 || y2 <= y1) return false;
    out = SDL_Rect{img.src.x + x1, img.src.y + y1, x2 - x1, y2 - y1};
    return true;
}

// ---- Text -----------------------------------------------------------------

Font* findFont(int handle) {
    if (!live()) return nullptr;
    Core& c = core();
    if (handle == -1) handle = c.defaultFont;
    auto it = c.fonts.find(handle);
    return it == c.fonts.end() ? nullptr : it->second.get();
}

int openFont(int size) {
    Core& c = core();
    if (!live() || size <= 0) return -1;
    TTF_Font* f = c.face.open(size);
    if (!f) return -1;
    int handle = g_nextFont++;
    c.fonts[handle] = std::make_shared<Font>(f, size);
    return handle;
}

void closeFont(int handle) {
    Core& c = core();
    auto it = c.fonts.find(handle);
    if (it == c.fonts.end()) return;
    c.fonts.erase(it);
    std::string prefix = std::to_string(handle) + '\x1f';
    for (auto t = c.textCache.begin(); t != c.textCache.end();) {
        if (t->first.compare(0, prefix.size(), prefix) == 0) {
            SDL_DestroyTexture(t->second.tex);
            c.textCacheBytes -= textBytes(t->second);
            t = c.textCache.erase(t);
        } else {
            ++t;
        }
    }
}

// Whole characters only: never cut a UTF-8 sequence.
std::string utf8Prefix(const char* text, int length) {
    size_t n = std::strlen(text);
    if (length >= 0 && size_t(length) < n) {
        n = size_t(length);
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    }
    return std::string(text, n);
}

const CachedText* renderText(Font& font, int fontHandle, const std::string& text) {
    Core& c = core();
    if (text.empty()) return nullptr;
    std::string key = std::to_string(fontHandle) + '\x1f' + text;
    auto it = c.textCache.find(key);
    if (it != c.textCache.end()) {
        it->second.lastUse = c.flips;
        return &it->second;
    }
    // Rendered white; the colour is applied as a colour modulation when drawn.
    SDL_Surface* s = TTF_RenderUTF8_Blended(font.font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return nullptr;
    SDL_Texture* tex = SDL_CreateTextureFromSurface(c.renderer, s);
    CachedText entry{tex, s->w, s->h, c.flips};
    SDL_FreeSurface(s);
    if (!tex) return nullptr;
    ++c.textRenders;
    const bool overBytes = c.textCacheBytes + textBytes(entry) > kTextCacheBytes && c.textCacheSweptAt != c.flips;
    if (c.textCache.size() >= kTextCacheEntries || overBytes) {
        if (overBytes) c.textCacheSweptAt = c.flips;
        for (auto t = c.textCache.begin(); t != c.textCache.end();) {
            if (c.flips - t->second.lastUse > 2) {
                SDL_DestroyTexture(t->second.tex);
                c.textCacheBytes -= textBytes(t->second);
                t = c.textCache.erase(t);
            } else {
                ++t;
            }
        }
    }
    c.textCacheBytes += textBytes(entry);
    return &(c.textCache[key] = entry);
}

void submit(Command&& command);

int drawText(int x, int y, const std::string& text, unsigned colour, int font) {
    if (!live()) return -1;
    Core& c = core();
    const int handle = font == -1 ? c.defaultFont : font;
    auto it = c.fonts.find(handle);
    if (it == c.fonts.end() || text.empty()) return text.empty() ? 0 : -1;
    Command command;
    command.op = Op::Text;
    command.state = currentState();
    if (command.state.alpha <= 0) return 0;
    command.font = it->second;
    command.fontHandle = handle;
    command.text = text;
    command.colour = colour;
    command.rect = SDL_Rect{x, y, 0, 0};
    submit(std::move(command));
    return 0;
}

std::string vformat(const char* format, va_list args) {
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (n <= 0) return {};
    std::string out(size_t(n) + 1, '\0');
    std::vsnprintf(out.data(), out.size(), format, args);
    out.resize(size_t(n));
    return out;
}

// ---- Shapes ---------------------------------------------------------------

void setShapeColour(unsigned colour, int alpha) {
    Core& c = core();
    SDL_SetRenderDrawColor(c.renderer, Uint8(colour >> 16), Uint8(colour >> 8), Uint8(colour), Uint8(alpha));
    SDL_SetRenderDrawBlendMode(c.renderer, alpha < 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
}

void drawCircle(int x, int y, int r, int filled) {
    Core& c = core();
    if (filled) {
        std::vector<SDL_Rect> rows;
        rows.reserve(size_t(2 * r + 1));
        for (int dy = -r; dy <= r; ++dy) {
            int dx = int(std::sqrt(double(r) * r - double(dy) * dy));
            rows.push_back(SDL_Rect{x - dx, y + dy, 2 * dx + 1, 1});
        }
        SDL_RenderFillRects(c.renderer, rows.data(), int(rows.size()));
        return;
    }
    // Midpoint circle, each point once.
    std::vector<SDL_Point> points;
    int px = r, py = 0, err = 1 - r;
    while (px >= py) {
        const SDL_Point octants[8] = {{x + px, y + py}, {x + py, y + px}, {x - py, y + px}, {x - px, y + py},
                                      {x - px, y - py}, {x - py, y - px}, {x + py, y - px}, {x + px, y - py}};
        for (const SDL_Point& p : octants) {
            bool seen = false;
            for (size_t i = points.size() >= 8 ? points.size() - 8 : 0; i < points.size(); ++i)
                if (points[i].x == p.x && points[i].y == p.y) seen = true;
            if (!seen) points.push_back(p);
        }
        ++py;
        if (err < 0) {
            err += 2 * py + 1;
        } else {
            --px;
            err += 2 * (py - px) + 1;
        }
    }
    SDL_RenderDrawPoints(c.renderer, points.data(), int(points.size()));
}

// ---- Pictures decoded on first use --------------------------------------------

// The width and height a PNG file declares, when the file is a whole PNG
// (every chunk within the file, up to its end chunk).
bool pngSize(const std::vector<uint8_t>& bytes, int& w, int& h) {
    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    auto word = [&](size_t at) {
        return uint32_t(bytes[at]) << 24 | uint32_t(bytes[at + 1]) << 16 | uint32_t(bytes[at + 2]) << 8 | bytes[at + 3];
    };
    if (bytes.size() < 33 || std::memcmp(bytes.data(), signature, 8) != 0) return false;
    if (word(8) != 13 || std::memcmp(&bytes[12], "IHDR", 4) != 0) return false;
    const uint32_t width = word(16), height = word(20);
    if (width == 0 || height == 0 || width > 16384 || height > 16384) return false;
    for (size_t at = 8; at + 12 <= bytes.size();) {
        const uint64_t length = word(at);
        if (at + 12 + length > bytes.size()) return false;
        if (std::memcmp(&bytes[at + 4], "IEND", 4) == 0) {
            w = int(width);
            h = int(height);
            return true;
        }
        at += 12 + size_t(length);
    }
    return false;
}

// Pictures decoded in this process, by the buffer their file's bytes came
// in: a test program starts the platform once per test and draws the same
// few pictures again, and a file read again unchanged comes as the same
// buffer (readAssetShared). Each entry holds its buffer, so no address is
// reused while it is a key.
struct DecodedPicture {
    std::shared_ptr<const std::vector<uint8_t>> bytes;
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface{nullptr, SDL_FreeSurface};  // ARGB8888, keyed
    // Its pixels as a texture of the renderer that stays from one start to
    // the next, made once and lent to every picture loaded from these bytes.
    SDL_Texture* texture = nullptr;
    SDL_Renderer* madeOn = nullptr;
};
int g_decodes = 0;

SDL_Surface* decodeBytes(const std::vector<uint8_t>& bytes);
SDL_Surface* applyColourKey(SDL_Surface* argb);

DecodedPicture& decodedPicture(const std::shared_ptr<const std::vector<uint8_t>>& bytes) {
    static std::unordered_map<const std::vector<uint8_t>*, DecodedPicture> pictures;
    auto [it, added] = pictures.try_emplace(bytes.get());
    DecodedPicture& picture = it->second;
    if (added) {
        ++g_decodes;
        SDL_Surface* s = decodeBytes(*bytes);
        if (s) s = applyColourKey(s);
        picture.bytes = bytes;
        picture.surface.reset(s);
    }
    return picture;
}

SDL_Surface* decodePicture(const std::vector<uint8_t>& bytes) {
    SDL_Surface* s = decodeBytes(bytes);
    return s ? applyColourKey(s) : nullptr;
}

// Never destroyed: pictures still held when the program ends without
// sysEnd let their jobs go into it (sysEnd ends its workers).
platform::PictureDecoder& decoder() {
    static auto* pictures = new platform::PictureDecoder(decodePicture);
    return *pictures;
}

// Gives a picture decoding on the workers its pixels and texture, at once.
// A file that cannot be decoded is named once a run and draws nothing, as a
// picture that cannot be loaded.
bool finishDecoding(Texture& texture) {
    auto job = std::move(texture.decoding);
    SDL_Surface* s = decoder().take(*job);
    if (s && s->w == texture.w && s->h == texture.h) {
        Core& c = core();
        if (c.software) {
            texture.tex = streamingTexture(s);
            texture.readable = texture.tex != nullptr;
        } else {
            texture.tex = SDL_CreateTextureFromSurface(c.renderer, s);
        }
    }
    if (s) SDL_FreeSurface(s);
    static std::set<std::string> reported;
    if (!texture.tex && reported.insert(job->path).second) platform::reportProblem("cannot load " + job->path);
    return texture.tex != nullptr;
}

// Makes textures of the pictures the workers have finished, for about
// `budgetMicros`, so that later frames find them ready.
void takeFinishedPictures(int64_t budgetMicros) {
    static bool taken = false;  // since the workers were last idle
    const uint64_t start = SDL_GetPerformanceCounter();
    const uint64_t budget = SDL_GetPerformanceFrequency() * uint64_t(budgetMicros) / 1000000;
    while (SDL_GetPerformanceCounter() - start < budget) {
        std::shared_ptr<platform::DecodeJob> job = decoder().nextFinished();
        if (!job) break;
        taken = true;
        auto* texture = static_cast<Texture*>(job->owner);
        if (texture && texture->decoding == job) finishDecoding(*texture);
    }
    if (taken && decoder().idle()) {
        // The workers' pixels were freed by this thread into the workers'
        // own heaps, which keep them for their next decoding: give them
        // back, so that a picture is held once, in its texture.
        malloc_trim(0);
        taken = false;
    }
}

// Gives a lazily loaded picture its pixels; false when it has none.
bool ensureDecoded(Texture& texture) {
    if (texture.tex) return true;
    if (texture.decoding) return finishDecoding(texture);
    if (!texture.encoded) return false;
    auto encoded = std::move(texture.encoded);
    DecodedPicture& picture = decodedPicture(encoded);
    const SDL_Surface* s = picture.surface.get();
    if (!s || s->w != texture.w || s->h != texture.h) return false;
    Core& c = core();
    if (c.backend->startsAgainAndAgain()) {
        // Pictures are never drawn into, so one texture serves them all.
        if (picture.madeOn != c.renderer || !picture.texture) {
            picture.texture = streamingTexture(s);
            picture.madeOn = c.renderer;
        }
        texture.tex = picture.texture;
        texture.borrowed = true;
    } else {
        texture.tex = streamingTexture(s);
    }
    texture.readable = texture.tex != nullptr;
    return texture.readable;
}

// ---- Commands -------------------------------------------------------------

// Draws one command on the renderer's current target.
void execute(const Command& command) {
    Core& c = core();
    const DrawState& state = command.state;
    switch (command.op) {
    case Op::Clear:
        SDL_SetRenderDrawBlendMode(c.renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(c.renderer, 0, 0, 0, 255);
        SDL_RenderFillRect(c.renderer, nullptr);
        break;
    case Op::Picture: {
        Texture& texture = *command.texture;
        if (!ensureDecoded(texture)) break;
        SDL_Texture* tex = texture.tex;
        SDL_Rect from = command.rect;
        if (SDL_Texture* modulated = modulatedTexture(texture, command.rect, state)) {
            tex = modulated;
            from = SDL_Rect{0, 0, command.rect.w, command.rect.h};
            SDL_SetTextureBlendMode(tex, command.t || state.alpha < 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        } else {
            prepareTexture(tex, command.t, state);
        }
        const SDL_FPoint* pivot = command.centred ? nullptr : &command.pivot;
        const auto flip = SDL_RendererFlip(command.flip);
        if (c.software && !c.wholeTransformedCopies &&
            platform::drawTransformedPart(c.renderer, tex, from, command.dst, command.degrees, pivot, flip, c.scratch))
            break;
        SDL_RenderCopyExF(c.renderer, tex, &from, &command.dst, command.degrees, pivot, flip);
        break;
    }
    case Op::Quad: {
        Texture& texture = *command.texture;
        if (!ensureDecoded(texture)) break;
        SDL_SetTextureColorMod(texture.tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture.tex, 255);
        SDL_SetTextureBlendMode(texture.tex, (command.t || state.alpha < 255) ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(c.renderer, texture.tex, command.vertices, 4, indices, 6);
        break;
    }
    case Op::Text: {
        const CachedText* t = renderText(*command.font, command.fontHandle, command.text);
        if (!t) break;
        const unsigned colour = command.colour;
        SDL_SetTextureColorMod(t->tex, Uint8(colour >> 16), Uint8(colour >> 8), Uint8(colour));
        SDL_SetTextureAlphaMod(t->tex, Uint8(state.alpha));
        SDL_SetTextureBlendMode(t->tex, SDL_BLENDMODE_BLEND);
        SDL_Rect dst{command.rect.x, command.rect.y, t->w, t->h};
        SDL_RenderCopy(c.renderer, t->tex, nullptr, &dst);
        break;
    }
    case Op::Box:
        setShapeColour(command.colour, state.alpha);
        if (command.filled)
            SDL_RenderFillRect(c.renderer, &command.rect);
        else
            SDL_RenderDrawRect(c.renderer, &command.rect);
        break;
    case Op::Line:
        setShapeColour(command.colour, state.alpha);
        SDL_RenderDrawLine(c.renderer, command.rect.x, command.rect.y, command.rect.w, command.rect.h);
        break;
    case Op::Polygon: {
        setShapeColour(command.colour, state.alpha);
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(c.renderer, nullptr, command.vertices, 4, indices, 6);
        break;
    }
    case Op::Circle:
        setShapeColour(command.colour, state.alpha);
        drawCircle(command.rect.x, command.rect.y, command.rect.w, command.filled);
        break;
    }
}

// Rasterizes the first `count` commands of a log onto a screen texture.
void replay(const Log& log, size_t count, SDL_Texture* target) {
    Core& c = core();
    SDL_SetRenderTarget(c.renderer, target);
    SDL_RenderSetClipRect(c.renderer, nullptr);
    for (size_t i = 0; i < count && i < log.commands.size(); ++i) execute(log.commands[i]);
    bindDrawTarget();
    applyTargetClip();
}

// Copies the back screen's pixels over the front screen's.
void copyBackToFront() {
    Core& c = core();
    SDL_SetRenderTarget(c.renderer, c.front->tex);
    SDL_RenderSetClipRect(c.renderer, nullptr);
    SDL_SetTextureBlendMode(c.back->tex, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(c.back->tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(c.back->tex, 255);
    SDL_RenderCopy(c.renderer, c.back->tex, nullptr, nullptr);
    bindDrawTarget();
    applyTargetClip();
}

std::shared_ptr<Log> freshLog(bool standsAlone) {
    Core& c = core();
    std::shared_ptr<Log> log;
    if (c.spareLog && c.spareLog.use_count() == 1) {
        log = std::move(c.spareLog);
        log->commands.clear();
    } else {
        log = std::make_shared<Log>();
    }
    log->standsAlone = standsAlone;
    log->firstSerial = c.commandSerial + 1;
    return log;
}

// The front screen's pixels made: its commands drawn over its base (the back
// screen's pixels, when the log does not stand alone).
void materializeFront() {
    Core& c = core();
    if (!c.frontLog) return;
    auto log = std::move(c.frontLog);
    const size_t count = c.frontCount;
    if (log->standsAlone) {
        replay(*log, count, c.front->tex);
        return;
    }
    if (log == c.backLog) {
        // A scene drawn over itself: the back screen's pixels move on to the
        // front's picture and keep only the commands drawn since, so a
        // screen read every frame never replays the whole scene again.
        replay(*log, count, c.back->tex);
        copyBackToFront();
        auto rest = freshLog(false);
        rest->firstSerial = log->firstSerial;
        rest->commands.assign(std::make_move_iterator(log->commands.begin() + std::ptrdiff_t(count)),
                              std::make_move_iterator(log->commands.end()));
        c.backLog = std::move(rest);
        return;
    }
    copyBackToFront();
    replay(*log, count, c.front->tex);
}

void materializeBack() {
    Core& c = core();
    if (!c.backLog) return;
    // A front log drawn over the back screen's pixels needs them as they are.
    if (c.frontLog && !c.frontLog->standsAlone) materializeFront();
    if (!c.backLog) return;
    auto log = std::move(c.backLog);
    replay(*log, log->commands.size(), c.back->tex);
}

void materializeScreens() {
    materializeBack();
    materializeFront();
}

// Whether a screen's log still draws the texture (so its pixels must not change).
bool drawnByLogs(const Texture& texture) {
    Core& c = core();
    if (texture.lastRecorded == 0) return false;
    for (const auto* log : {c.backLog.get(), c.frontLog.get()})
        if (log && texture.lastRecorded >= log->firstSerial) return true;
    return false;
}

// Whether a command paints every pixel of the screen over whatever was there
// (a clear, or an opaque box or picture over the whole screen): what the
// screen's log drew before it can no longer be seen.
bool coversScreen(const Command& command) {
    const DrawState& state = command.state;
    switch (command.op) {
    case Op::Clear:
        return true;
    case Op::Box:
        return command.filled && state.alpha == 255 && command.rect.x <= 0 && command.rect.y <= 0 &&
               command.rect.x + command.rect.w >= kScreenW && command.rect.y + command.rect.h >= kScreenH;
    case Op::Picture:
        // Drawn without blending, so even the picture's transparent pixels
        // replace what was there. A picture that cannot be decoded draws
        // nothing: only a decoded one, or one whose file looked whole, counts.
        return command.t == 0 && state.alpha == 255 && command.degrees == 0 &&
               (command.texture->tex || command.texture->encoded) && command.dst.x == 0 && command.dst.y == 0 &&
               command.dst.w == float(kScreenW) && command.dst.h == float(kScreenH);
    default:
        return false;
    }
}

// Draws a command now, or keeps it in the back screen's log.
void submit(Command&& command) {
    Core& c = core();
    if (!c.lazy) {
        execute(command);
        return;
    }
    if (c.drawTarget == GFX_SCREEN_FRONT) {
        materializeFront();
        execute(command);
        return;
    }
    if (c.drawTarget != GFX_SCREEN_BACK) {
        // An image target: drawn at once, after any log that still shows it.
        auto it = c.images.find(c.drawTarget);
        if (it != c.images.end() && drawnByLogs(*it->second.texture)) materializeScreens();
        execute(command);
        return;
    }
    if (coversScreen(command)) {
        // What the back screen drew before is gone; a log the front screen
        // does not show is cleared and used again.
        if (c.backLog && c.backLog != c.frontLog) c.spareLog = std::move(c.backLog);
        c.backLog = freshLog(true);
    } else if (!c.backLog) {
        c.backLog = freshLog(false);
    }
    ++c.commandSerial;
    if (command.texture) command.texture->lastRecorded = c.commandSerial;
    c.backLog->commands.push_back(std::move(command));
    if (c.backLog->commands.size() >= kLogLimit) materializeBack();
}

void destroyAll() {
    Core& c = core();
    c.backLog.reset();
    c.frontLog.reset();
    c.spareLog.reset();
    for (auto& [key, entry] : c.textCache) SDL_DestroyTexture(entry.tex);
    c.textCache.clear();
    c.textCacheBytes = 0;
    for (auto& [key, entry] : c.modCache) SDL_DestroyTexture(entry.tex);
    c.modCache.clear();
    c.modCacheBytes = 0;
    c.scratch.release();
    c.fonts.clear();
    c.images.clear();
    c.back.reset();
    c.front.reset();
    if (c.backend->startsAgainAndAgain()) {
        keptTargets() = KeptTargets{c.renderer, std::move(c.spareTargets)};
    } else {
        for (SDL_Texture* tex : c.spareTargets) SDL_DestroyTexture(tex);
    }
    c.spareTargets.clear();
    for (auto& [handle, info] : c.sounds) c.backend->soundDeleted(handle);
    c.sounds.clear();
    c.defaultFont = -1;
}

}  // namespace

// ==== Internal access for the backends ======================================

namespace platform {

SDL_Texture* frontTexture() { return core().front ? core().front->tex : nullptr; }
SDL_Texture* backTexture() { return core().back ? core().back->tex : nullptr; }

namespace {

// Reads a rectangle of a screen as 0xRRGGBB pixels, after rasterizing it.
bool readScreen(SDL_Texture* texture, const SDL_Rect* rect, uint32_t* pixels, int pitch) {
    if (!live() || !texture) return false;
    Core& c = core();
    if (c.back && texture == c.back->tex) materializeBack();
    if (c.front && texture == c.front->tex) materializeFront();
    SDL_SetRenderTarget(c.renderer, texture);
    SDL_RenderSetClipRect(c.renderer, nullptr);
    const bool ok = SDL_RenderReadPixels(c.renderer, rect, SDL_PIXELFORMAT_RGB888, pixels, pitch) == 0;
    bindDrawTarget();
    applyTargetClip();
    return ok;
}

}  // namespace

void readTexturePixelsInto(SDL_Texture* texture, std::vector<uint32_t>& pixels) {
    pixels.clear();
    if (!live() || !texture) return;
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    pixels.assign(size_t(w) * size_t(h), 0);
    readScreen(texture, nullptr, pixels.data(), w * 4);
    for (auto& p : pixels) p &= 0xFFFFFF;
}

std::vector<uint32_t> readTexturePixels(SDL_Texture* texture) {
    std::vector<uint32_t> pixels;
    readTexturePixelsInto(texture, pixels);
    return pixels;
}

uint32_t readTexturePixel(SDL_Texture* texture, int x, int y) {
    uint32_t pixel = 0;
    const SDL_Rect one{x, y, 1, 1};
    if (!readScreen(texture, &one, &pixel, 4)) return 0;
    return pixel & 0xFFFFFF;
}

int textRenderCount() {
    // Texts are rendered when their screen is rasterized: count them all.
    if (live()) materializeScreens();
    return core().textRenders;
}
int imageDecodeCount() { return g_decodes; }
int flipCountInternal() { return core().flips; }
void resetFlipPacing() {
    core().lastFlipMicros = -1e18;
    core().flips = 0;
}

}  // namespace platform

// ==== System ================================================================

int sysInit() {
    Core& c = core();
    if (c.started && !c.ended) return 0;
    {
        // Window mode, caption and icon may be set before start-up.
        Core fresh;
        fresh.windowed = c.windowed;
        fresh.title = c.title;
        fresh.iconResource = c.iconResource;
        fresh.logEnabled = c.logEnabled;
        fresh.defaultFontSize = c.defaultFontSize;
        c = std::move(fresh);
    }
    c.backend = platform::headlessSelected() ? platform::makeHeadlessBackend() : platform::makeSdlBackend();

    std::vector<uint8_t> icon;
    if (c.iconResource >= 0) platform::readAssetFile("Image/icon.png", icon);
    if (!c.backend->open(c.title.empty() ? "" : c.title, c.windowed, icon)) {
        c.backend.reset();
        return -1;
    }
    c.renderer = c.backend->renderer();
    c.frameBegan = c.backend->nowMicros();
    c.lazy = c.backend->drawsLazily();
    c.wholeTransformedCopies = c.backend->drawsWholeTransformedCopies();
    if (keptTargets().renderer == c.renderer) c.spareTargets = std::move(keptTargets().targets);
    keptTargets() = KeptTargets{};
    SDL_RendererInfo info;
    c.software = SDL_GetRendererInfo(c.renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    if (TTF_WasInit() == 0) TTF_Init();
    // Once here: the workers that decode pictures must find the decoder ready.
    if (c.backend->decodesInBackground()) IMG_Init(IMG_INIT_PNG);
    c.started = true;
    c.ended = false;
    c.rng.state = c.backend->randomSeed();

    c.back = makeTargetTexture(kScreenW, kScreenH, SDL_PIXELFORMAT_RGB888, false);
    c.front = makeTargetTexture(kScreenW, kScreenH, SDL_PIXELFORMAT_RGB888, false);
    if (!c.back || !c.front) {
        sysEnd();
        return -1;
    }
    c.drawTarget = GFX_SCREEN_BACK;
    bindDrawTarget();
    c.face.load();
    c.defaultFont = openFont(c.defaultFontSize);
    return 0;
}

void sysEnd() {
    Core& c = core();
    if (!c.started || c.ended) return;
    destroyAll();
    decoder().stop();
    c.backend->close();
    c.renderer = nullptr;
    c.ended = true;
}

int sysPumpMessages() {
    Core& c = core();
    if (!c.started || !c.backend) return 1;
    if (c.ended) return 1;
    c.backend->pump();
    return c.backend->closed() || c.quitRequested ? 1 : 0;
}

void sysRequestQuit() { core().quitRequested = true; }

int sysQuitRequested() { return core().quitRequested ? 1 : 0; }

int sysRand(int n) {
    Core& c = core();
    int answer = 0;
    if (n > 0 && !(c.backend && c.backend->scriptedRand(n, answer))) {
        uint64_t r = c.rng.next() >> 32;
        answer = int((r * (uint64_t(n) + 1)) >> 32);
    }
    if (c.backend) c.backend->randDrawn(n, answer);
    return answer;
}

void sysSeedRand(uint64_t seed) { core().rng.state = seed; }

void sysSetLogEnabled(int enabled) { core().logEnabled = enabled != 0; }

void sysSetWindowMode(int windowed) {
    Core& c = core();
    c.windowed = windowed != 0;
    if (live()) c.backend->setWindowMode(c.windowed);
}

int sysIsWindowed() { return core().windowed ? 1 : 0; }

void sysSetWindowIcon(int resourceId) { core().iconResource = resourceId; }

void sysSetWindowTitle(const char* title) {
    Core& c = core();
    c.title = title ? title : "";
    if (live()) c.backend->setTitle(c.title);
}

// ==== Archives ===============================================================

void arcSetEnabled(int enabled) { platform::mutableArchiveSettings().enabled = enabled != 0; }
void arcSetExtension(const char* extension) { platform::mutableArchiveSettings().extension = extension ? extension : ""; }
void arcSetKeyString(const char* key) { platform::mutableArchiveSettings().keyString = key ? key : ""; }

// ==== Images =================================================================

namespace {

// A picture or sound file's bytes; null when it cannot be read or is empty.
std::shared_ptr<const std::vector<uint8_t>> readAsset(const char* path) {
    if (core().backend->startsAgainAndAgain()) return platform::readAssetShared(path);
    std::vector<uint8_t> bytes;
    if (!platform::readAssetFile(path, bytes) || bytes.empty()) return nullptr;
    return std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
}

SDL_Surface* decodeBytes(const std::vector<uint8_t>& bytes) {
    if (bytes.empty()) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!rw) return nullptr;
    SDL_Surface* s = IMG_Load_RW(rw, 1);
    if (!s) return nullptr;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    return argb;
}

// Takes an ARGB8888 surface; gives it with its colour key (if any) turned
// into transparency, as SDL_CreateTextureFromSurface would turn it, or null.
SDL_Surface* applyColourKey(SDL_Surface* argb) {
    if (argb->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_FreeSurface(argb);
        return nullptr;
    }
    if (!SDL_HasColorKey(argb)) return argb;
    SDL_Surface* keyed = SDL_ConvertSurface(argb, argb->format, 0);
    SDL_FreeSurface(argb);
    return keyed;
}

// A streaming texture holding the surface's pixels, for the software
// renderer: the modulation cache reads its pixels in place.
SDL_Texture* streamingTexture(const SDL_Surface* argb) {
    SDL_Texture* tex = SDL_CreateTexture(core().renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                         argb->w, argb->h);
    if (tex && SDL_UpdateTexture(tex, nullptr, argb->pixels, argb->pitch) != 0) {
        SDL_DestroyTexture(tex);
        tex = nullptr;
    }
    if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    return tex;
}

// Takes the surface. On the software renderer the texture is a streaming one:
// the decoded picture is kept once, in the texture. Its pixels are those
// SDL_CreateTextureFromSurface would give.
std::shared_ptr<Texture> textureFromSurface(SDL_Surface* s) {
    auto t = std::make_shared<Texture>();
    t->serial = g_nextTextureSerial++;
    t->w = s->w;
    t->h = s->h;
    if (core().software && s->format->format == SDL_PIXELFORMAT_ARGB8888) {
        if (SDL_Surface* keyed = applyColourKey(s)) {
            t->tex = streamingTexture(keyed);
            SDL_FreeSurface(keyed);
        }
        t->readable = t->tex != nullptr;
    } else {
        t->tex = SDL_CreateTextureFromSurface(core().renderer, s);
        SDL_FreeSurface(s);
    }
    if (!t->tex) return nullptr;
    return t;
}

// A picture file made a texture: decoded now, or, when the file is a whole
// PNG, only sized from its header and decoded when first drawn (where
// drawing is deferred) or on the worker threads (in the windowed game;
// `onDemand`: only once prepared or drawn).
std::shared_ptr<Texture> loadTexture(const char* path, bool onDemand) {
    auto bytes = readAsset(path);
    if (!bytes) return nullptr;
    int w = 0, h = 0;
    if (core().lazy && core().software && pngSize(*bytes, w, h)) {
        auto t = std::make_shared<Texture>();
        t->serial = g_nextTextureSerial++;
        t->w = w;
        t->h = h;
        t->encoded = std::move(bytes);
        return t;
    }
    if (core().backend->decodesInBackground() && pngSize(*bytes, w, h)) {
        auto t = std::make_shared<Texture>();
        t->serial = g_nextTextureSerial++;
        t->w = w;
        t->h = h;
        t->decoding = decoder().submit(std::move(bytes), t.get(), platform::normalizePath(path), onDemand);
        return t;
    }
    SDL_Surface* s = decodeBytes(*bytes);
    if (!s) return nullptr;
    return textureFromSurface(s);
}

}  // namespace

namespace {

int loadImage(const char* path, bool onDemand) {
    if (!live()) return -1;
    auto t = loadTexture(path, onDemand);
    if (!t) return -1;
    SDL_Rect src{0, 0, t->w, t->h};
    return addImage(std::move(t), src);
}

}  // namespace

int gfxLoadImage(const char* path) { return loadImage(path, false); }

int gfxLoadImageOnDemand(const char* path) { return loadImage(path, true); }

int gfxLoadImageDivided(const char* path, int count, int across, int down, int w, int h, int* handles) {
    if (!handles || count <= 0) return -1;
    for (int i = 0; i < count; ++i) handles[i] = -1;
    if (!live() || across <= 0 || down <= 0 || w <= 0 || h <= 0 || count > across * down) return -1;
    std::shared_ptr<Texture> t = loadTexture(path, false);
    if (!t) return -1;
    if (t->w < across * w || t->h < down * h) return -1;
    for (int i = 0; i < count; ++i) {
        SDL_Rect src{(i % across) * w, (i / across) * h, w, h};
        handles[i] = addImage(t, src);
    }
    return 0;
}

int gfxDeriveImage(int x, int y, int w, int h, int image) {
    const Image* img = findImage(image);
    if (!img || w <= 0 || h <= 0 || x < 0 || y < 0 || x + w > img->src.w || y + h > img->src.h) return -1;
    SDL_Rect src{img->src.x + x, img->src.y + y, w, h};
    return addImage(img->texture, src);
}

int gfxMakeImage(int w, int h, int /*flags*/) {
    if (!live() || w <= 0 || h <= 0) return -1;
    auto t = makeTargetTexture(w, h, SDL_PIXELFORMAT_ARGB8888, true);
    if (!t) return -1;
    return addImage(std::move(t), SDL_Rect{0, 0, w, h});
}

int gfxDeleteImage(int image) {
    if (!live()) return -1;
    Core& c = core();
    auto it = c.images.find(image);
    if (it == c.images.end()) return -1;
    bool wasTarget = c.drawTarget == image;
    c.images.erase(it);
    if (wasTarget) {
        c.drawTarget = GFX_SCREEN_BACK;
        bindDrawTarget();
        applyTargetClip();
    }
    return 0;
}

int gfxGetImageSize(int image, int* w, int* h) {
    const Image* img = findImage(image);
    if (!img) return -1;
    if (w) *w = img->src.w;
    if (h) *h = img->src.h;
    return 0;
}

int gfxImageIsValid(int image) { return findImage(image) ? 1 : 0; }

int gfxPrepareImage(int image) {
    const Image* img = findImage(image);
    if (!img) return -1;
    if (img->texture->decoding) decoder().hurry(img->texture->decoding);
    return 0;
}

// ==== Screen =================================================================

int gfxSetDrawTarget(int target) {
    if (!live()) return -1;
    if (!targetTexture(target)) return -1;
    core().drawTarget = target;
    bindDrawTarget();
    applyTargetClip();
    return 0;
}

int gfxClear() {
    if (!live()) return -1;
    submit(Command{});
    return 0;
}

int gfxFlip() {
    if (!live()) return -1;
    Core& c = core();
    if (c.lazy) {
        // The front screen becomes what the back screen's log draws; the
        // front's old log is let go unread (and kept for reuse).
        if (!c.backLog) c.backLog = freshLog(false);
        if (c.frontLog && c.frontLog != c.backLog) c.spareLog = std::move(c.frontLog);
        c.frontLog = c.backLog;
        c.frontCount = c.backLog->commands.size();
    } else {
        copyBackToFront();
    }

    // One flip lasts one 60 Hz frame, whatever the display's rate. The wait
    // comes after presenting, so that on a 60 Hz display the vertical blank
    // alone paces the flips and the wait never makes one miss a blank.
    c.backend->present(c.front->tex);
    if (!live()) return -1;  // the backend may have ended the platform
    // The workers take every picture once the first frame is shown, and
    // those they finished become textures a few at a time, in the frame's
    // spare time, so that no later frame waits for them.
    if (c.backend->decodesInBackground()) {
        decoder().release();
        takeFinishedPictures(kFinishedPicturesMicros);
    }
    double due = c.lastFlipMicros + kFrameMicros;
    int64_t now = c.backend->nowMicros();
    c.lastFrameWork = now - c.frameBegan - c.waitedInFrame;
    if (double(now) < due) {
        c.backend->sleepUntil(int64_t(std::ceil(due)));
        c.lastFlipMicros = due;
    } else {
        c.lastFlipMicros = double(now);
    }
    ++c.flips;
    if (flipObserver()) flipObserver()();
    c.frameBegan = c.backend->nowMicros();
    c.waitedInFrame = 0;
    bindDrawTarget();
    applyTargetClip();
    c.backend->afterFlip();
    return 0;
}

int gfxCaptureScreen(int x1, int y1, int x2, int y2, int image, int /*useAlpha*/) {
    if (!live()) return -1;
    Core& c = core();
    auto it = c.images.find(image);
    if (it == c.images.end() || !it->second.texture->target) return -1;
    SDL_Texture* source = targetTexture(c.drawTarget == GFX_SCREEN_FRONT ? GFX_SCREEN_FRONT : GFX_SCREEN_BACK);
    if (!source) return -1;
    if (c.lazy) {
        // Reads a screen and changes an image that a log may still draw.
        materializeScreens();
    }
    SDL_Rect src{std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1)};
    SDL_Rect screen{0, 0, kScreenW, kScreenH};
    SDL_Rect clipped;
    if (!SDL_IntersectRect(&src, &screen, &clipped)) return -1;
    const Image& dstImage = it->second;
    SDL_Rect dst{dstImage.src.x + (clipped.x - src.x), dstImage.src.y + (clipped.y - src.y), clipped.w, clipped.h};
    SDL_SetRenderTarget(c.renderer, dstImage.texture->tex);
    SDL_RenderSetClipRect(c.renderer, &dstImage.src);
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(source, 255, 255, 255);
    SDL_SetTextureAlphaMod(source, 255);
    SDL_RenderCopy(c.renderer, source, &clipped, &dst);
    bindDrawTarget();
    applyTargetClip();
    return 0;
}

// ==== Drawing ================================================================

namespace {

// The size of the texture drawn into.
SDL_Point drawTargetSize() {
    Core& c = core();
    if (c.drawTarget != GFX_SCREEN_BACK && c.drawTarget != GFX_SCREEN_FRONT) {
        auto it = c.images.find(c.drawTarget);
        if (it != c.images.end() && it->second.texture->target)
            return SDL_Point{it->second.texture->w, it->second.texture->h};
    }
    return SDL_Point{kScreenW, kScreenH};
}

// Whether a picture placed at `dst`, turned about its middle or `center`,
// surely paints no pixel of the draw target. A stage draws its whole tile map
// every frame, mostly outside the screen; such pictures are dropped before
// they cost a command. Turned pictures are bounded by the circle their
// corners sweep, and a margin of two pixels covers the renderer's rounding.
bool outsideDrawTarget(const SDL_FRect& dst, double angleRad, const SDL_FPoint* center) {
    const SDL_Point size = drawTargetSize();
    constexpr float margin = 2;
    float left = dst.x, top = dst.y, right = dst.x + dst.w, bottom = dst.y + dst.h;
    if (angleRad != 0) {
        const float cx = dst.x + (center ? center->x : dst.w / 2), cy = dst.y + (center ? center->y : dst.h / 2);
        const float dx = std::max(std::abs(left - cx), std::abs(right - cx));
        const float dy = std::max(std::abs(top - cy), std::abs(bottom - cy));
        const float radius = std::sqrt(dx * dx + dy * dy);
        left = cx - radius;
        right = cx + radius;
        top = cy - radius;
        bottom = cy + radius;
    }
    return right <= -margin || bottom <= -margin || left >= float(size.x) + margin || top >= float(size.y) + margin;
}

int drawView(const Image& img, const SDL_Rect& src, const SDL_FRect& dst, double angleRad, const SDL_FPoint* center,
             int flip, int t) {
    if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) return 0;
    if (outsideDrawTarget(dst, angleRad, center)) return 0;
    Command command;
    command.op = Op::Picture;
    command.state = currentState();
    if (command.state.alpha <= 0) return 0;
    command.texture = img.texture;
    command.rect = src;
    command.dst = dst;
    command.degrees = angleRad * (180.0 / M_PI);
    command.centred = center == nullptr;
    if (center) command.pivot = *center;
    command.flip = flip;
    command.t = t;
    submit(std::move(command));
    return 0;
}

}  // namespace

int gfxDrawImage(int x, int y, int image, int t) {
    const Image* img = findImage(image);
    if (!img) return -1;
    SDL_FRect dst{float(x), float(y), float(img->src.w), float(img->src.h)};
    return drawView(*img, img->src, dst, 0, nullptr, SDL_FLIP_NONE, t);
}

int gfxDrawImageMirrored(int x, int y, int image, int t) {
    const Image* img = findImage(image);
    if (!img) return -1;
    SDL_FRect dst{float(x), float(y), float(img->src.w), float(img->src.h)};
    return drawView(*img, img->src, dst, 0, nullptr, SDL_FLIP_HORIZONTAL, t);
}

int gfxDrawImageRect(int x, int y, int sx, int sy, int w, int h, int image, int t, int mirror) {
    const Image* img = findImage(image);
    if (!img) return -1;
    SDL_Rect src;
    if (!subRect(*img, sx, sy, w, h, src)) return 0;
    // Clipping the source moves the visible part on screen by the same amount.
    int offsetX = src.x - (img->src.x + sx);
    int offsetY = src.y - (img->src.y + sy);
    if (mirror) offsetX = (sx + w) - (src.x - img->src.x + src.w);
    SDL_FRect dst{float(x + offsetX), float(y + offsetY), float(src.w), float(src.h)};
    return drawView(*img, src, dst, 0, nullptr, mirror ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE, t);
}

int gfxDrawImageStretched(int x1, int y1, int x2, int y2, int image, int t) {
    const Image* img = findImage(image);
    if (!img) return -1;
    int flip = SDL_FLIP_NONE;
    if (x2 < x1) {
        std::swap(x1, x2);
        flip |= SDL_FLIP_HORIZONTAL;
    }
    if (y2 < y1) {
        std::swap(y1, y2);
        flip |= SDL_FLIP_VERTICAL;
    }
    SDL_FRect dst{float(x1), float(y1), float(x2 - x1), float(y2 - y1)};
    return drawView(*img, img->src, dst, 0, nullptr, flip, t);
}

int gfxDrawImageRotated(int cx, int cy, double scale, double angle, int image, int t, int mirror) {
    const Image* img = findImage(image);
    if (!img) return -1;
    if (scale == 0) return 0;
    int flip = mirror ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
    if (scale < 0) {  // a negative scale turns the picture upside down and back to front
        scale = -scale;
        flip ^= SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL;
    }
    float w = float(img->src.w * scale), h = float(img->src.h * scale);
    SDL_FRect dst{float(cx) - w / 2, float(cy) - h / 2, w, h};
    return drawView(*img, img->src, dst, angle, nullptr, flip, t);
}

int gfxDrawImageRotatedAt(int x, int y, int ox, int oy, double scale, double angle, int image, int t, int mirror) {
    const Image* img = findImage(image);
    if (!img) return -1;
    if (scale == 0) return 0;
    int flip = mirror ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
    double px = ox, py = oy;
    if (scale < 0) {
        scale = -scale;
        flip ^= SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL;
        px = img->src.w - ox;
        py = img->src.h - oy;
    }
    SDL_FPoint pivot{float(px * scale), float(py * scale)};
    SDL_FRect dst{float(x) - pivot.x, float(y) - pivot.y, float(img->src.w * scale), float(img->src.h * scale)};
    return drawView(*img, img->src, dst, angle, &pivot, flip, t);
}

int gfxDrawImageQuad(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int image, int t) {
    const Image* img = findImage(image);
    if (!img) return -1;
    Command command;
    command.op = Op::Quad;
    command.state = currentState();
    if (command.state.alpha <= 0) return 0;
    const DrawState& state = command.state;
    float tw = float(img->texture->w), th = float(img->texture->h);
    float u1 = img->src.x / tw, v1 = img->src.y / th;
    float u2 = (img->src.x + img->src.w) / tw, v2 = (img->src.y + img->src.h) / th;
    SDL_Color colour{Uint8(state.r), Uint8(state.g), Uint8(state.b), Uint8(state.alpha)};
    command.vertices[0] = {{float(x1), float(y1)}, colour, {u1, v1}};
    command.vertices[1] = {{float(x2), float(y2)}, colour, {u2, v1}};
    command.vertices[2] = {{float(x3), float(y3)}, colour, {u2, v2}};
    command.vertices[3] = {{float(x4), float(y4)}, colour, {u1, v2}};
    command.texture = img->texture;
    command.t = t;
    submit(std::move(command));
    return 0;
}

int gfxDrawBox(int x1, int y1, int x2, int y2, unsigned colour, int filled) {
    if (!live()) return -1;
    if (currentAlpha() <= 0) return 0;
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    if (x2 == x1 || y2 == y1) return 0;
    Command command;
    command.op = Op::Box;
    command.state = currentState();
    command.colour = colour;
    command.filled = filled;
    command.rect = SDL_Rect{x1, y1, x2 - x1, y2 - y1};
    submit(std::move(command));
    return 0;
}

int gfxDrawLine(int x1, int y1, int x2, int y2, unsigned colour, int width) {
    if (!live()) return -1;
    if (currentAlpha() <= 0) return 0;
    Command command;
    command.state = currentState();
    command.colour = colour;
    if (width <= 1) {
        command.op = Op::Line;
        command.rect = SDL_Rect{x1, y1, x2, y2};
        submit(std::move(command));
        return 0;
    }
    double dx = x2 - x1, dy = y2 - y1;
    double len = std::sqrt(dx * dx + dy * dy);
    if (len == 0) return 0;
    float nx = float(-dy / len * width / 2), ny = float(dx / len * width / 2);
    SDL_Color col{Uint8(colour >> 16), Uint8(colour >> 8), Uint8(colour), Uint8(command.state.alpha)};
    command.op = Op::Polygon;
    command.vertices[0] = {{x1 + nx, y1 + ny}, col, {0, 0}};
    command.vertices[1] = {{x2 + nx, y2 + ny}, col, {0, 0}};
    command.vertices[2] = {{x2 - nx, y2 - ny}, col, {0, 0}};
    command.vertices[3] = {{x1 - nx, y1 - ny}, col, {0, 0}};
    submit(std::move(command));
    return 0;
}

int gfxDrawCircle(int x, int y, int r, unsigned colour, int filled) {
    if (!live()) return -1;
    if (r < 0 || currentAlpha() <= 0) return 0;
    Command command;
    command.op = Op::Circle;
    command.state = currentState();
    command.colour = colour;
    command.filled = filled;
    command.rect = SDL_Rect{x, y, r, 0};
    submit(std::move(command));
    return 0;
}

// ==== Draw state =============================================================

int gfxSetBlendMode(int mode, int value) {
    Core& c = core();
    c.blendMode = mode == 1 ? 1 : 0;
    c.blendValue = c.blendMode ? clamp255(value) : 255;
    return 0;
}

int gfxSetBright(int r, int g, int b) {
    Core& c = core();
    c.brightR = clamp255(r);
    c.brightG = clamp255(g);
    c.brightB = clamp255(b);
    return 0;
}

unsigned gfxGetColor(int r, int g, int b) {
    return (unsigned(clamp255(r)) << 16) | (unsigned(clamp255(g)) << 8) | unsigned(clamp255(b));
}

// ==== Text ===================================================================

int fntSetDefaultSize(int size) {
    Core& c = core();
    if (size <= 0) return -1;
    c.defaultFontSize = size;
    if (!live()) return 0;
    int old = c.defaultFont;
    c.defaultFont = openFont(size);
    closeFont(old);
    return 0;
}

int fntCreate(const char* /*face*/, int size, int /*thickness*/) {
    if (size < 0) size = core().defaultFontSize;
    return openFont(size);
}

int fntDelete(int font) {
    if (!live()) return -1;
    Core& c = core();
    if (font == c.defaultFont || !c.fonts.count(font)) return -1;
    closeFont(font);
    return 0;
}

int fntTextWidth(const char* text, int length, int font) {
    Font* f = findFont(font);
    if (!f || !text) return 0;
    std::string s = utf8Prefix(text, length);
    if (s.empty()) return 0;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(f->font, s.c_str(), &w, &h) != 0) return 0;
    return w;
}

int fntTextWidthDefault(const char* text, int length) { return fntTextWidth(text, length, -1); }

int fntDrawText(int x, int y, const char* text, unsigned colour, int font) {
    if (!text) return -1;
    return drawText(x, y, text, colour, font);
}

int fntDrawFormatted(int x, int y, unsigned colour, const char* format, ...) {
    if (!live() || !format) return -1;
    va_list args;
    va_start(args, format);
    std::string text = vformat(format, args);
    va_end(args);
    return drawText(x, y, text, colour, -1);
}

int fntDrawFormattedWith(int x, int y, unsigned colour, int font, const char* format, ...) {
    if (!live() || !format) return -1;
    va_list args;
    va_start(args, format);
    std::string text = vformat(format, args);
    va_end(args);
    return drawText(x, y, text, colour, font);
}

// ==== Sound ==================================================================

int sndLoad(const char* path, int voices, int /*reserved*/) {
    if (!live()) return -1;
    Core& c = core();
    auto bytes = readAsset(path);
    if (!bytes) return -1;
    int handle = g_nextSound++;
    c.backend->soundLoaded(handle, platform::normalizePath(path), bytes, std::clamp(voices, 1, 16));
    if (!c.backend->soundValid(handle)) {
        c.backend->soundDeleted(handle);
        return -1;
    }
    c.sounds[handle] = SoundInfo{platform::normalizePath(path)};
    return handle;
}

int sndDelete(int sound) {
    if (!live()) return -1;
    Core& c = core();
    if (!c.sounds.erase(sound)) return -1;
    c.backend->soundDeleted(sound);
    return 0;
}

int sndPlay(int sound, int type, int /*fromStart*/) {
    if (!live()) return -1;
    Core& c = core();
    if (!c.sounds.count(sound)) return -1;
    c.backend->soundPlay(sound, type);
    return 0;
}

int sndSetVolume(int volume, int sound) {
    if (!live()) return -1;
    Core& c = core();
    if (!c.sounds.count(sound)) return -1;
    c.backend->soundVolume(sound, clamp255(volume));
    return 0;
}

int sndPlayMusic(const char* path, int /*type*/) {
    if (!live()) return -1;
    Core& c = core();
    auto bytes = readAsset(path);
    if (!bytes) {
        c.backend->musicStop();
        return -1;
    }
    c.backend->musicPlay(platform::normalizePath(path), std::move(bytes));
    return 0;
}

int sndStopMusic() {
    if (!live()) return -1;
    core().backend->musicStop();
    return 0;
}

int sndSetMusicVolume(int volume) {
    if (!live()) return -1;
    core().backend->musicVolume(clamp255(volume));
    return 0;
}

// ==== Input ==================================================================

unsigned inpGetPadState(int /*which*/) {
    if (!live()) return 0;
    return core().backend->padState();
}

int inpCheckKey(int scanCode) {
    if (!live()) return 0;
    return core().backend->keyDown(scanCode) ? 1 : 0;
}

// ==== Time ===================================================================

int64_t timNowMicros() {
    Core& c = core();
    if (!c.backend) return 0;
    return c.backend->nowMicros();
}

int timNowMs() { return int(10000 + timNowMicros() / 1000); }

int timWaitMs(int ms) {
    Core& c = core();
    if (!live()) return -1;
    if (ms <= 0) return 0;
    const int64_t from = c.backend->nowMicros();
    c.backend->sleepUntil(from + int64_t(ms) * 1000);
    c.waitedInFrame += c.backend->nowMicros() - from;
    return 0;
}

int64_t timLastFrameWorkMicros() { return core().lastFrameWork; }

void sysSetFlipObserver(void (*observer)()) { flipObserver() = observer; }
