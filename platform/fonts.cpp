#include "platform/fonts.h"

#include "platform/files.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <utility>

#ifdef MORVELA_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace platform {

namespace {

std::string fontconfigMatch(const char* pattern) {
#ifdef MORVELA_HAVE_FONTCONFIG
    std::string result;
    if (!FcInit()) return result;
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    if (!pat) return result;
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult res;
    FcPattern* match = FcFontMatch(nullptr, pat, &res);
    if (match) {
        FcChar8* file = nullptr;
        FcChar8* family = nullptr;
        // Only take the match when it is the face asked for, not a fallback.
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
            FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
            std::string(reinterpret_cast<char*>(family)).find("IPA") != std::string::npos)
            result = reinterpret_cast<char*>(file);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
    FcFini();
    return result;
#else
    (void)pattern;
    return {};
#endif
}

}  // namespace

FontFace::~FontFace() { unmap(); }

FontFace::FontFace(FontFace&& other) noexcept
    : path_(std::move(other.path_)), mapped_(std::exchange(other.mapped_, nullptr)),
      mappedSize_(std::exchange(other.mappedSize_, 0)), bytes_(std::move(other.bytes_)) {}

FontFace& FontFace::operator=(FontFace&& other) noexcept {
    if (this != &other) {
        unmap();
        path_ = std::move(other.path_);
        mapped_ = std::exchange(other.mapped_, nullptr);
        mappedSize_ = std::exchange(other.mappedSize_, 0);
        bytes_ = std::move(other.bytes_);
    }
    return *this;
}

void FontFace::unmap() {
    if (mapped_) munmap(const_cast<uint8_t*>(mapped_), mappedSize_);
    mapped_ = nullptr;
    mappedSize_ = 0;
}

bool FontFace::map(const std::string& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    void* at = MAP_FAILED;
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0 && st.st_size <= INT32_MAX)
        at = mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    ::close(fd);
    if (at == MAP_FAILED) return false;
    mapped_ = static_cast<const uint8_t*>(at);
    mappedSize_ = size_t(st.st_size);
    return true;
}

bool FontFace::load() {
    if (size() > 0) return true;
    std::vector<std::string> candidates;
    if (const char* env = std::getenv("MORVELA_FONT"); env && *env) candidates.push_back(env);
    candidates.push_back(fontconfigMatch("IPAGothic"));
    candidates.push_back("/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf");
    candidates.push_back("/usr/share/fonts/truetype/fonts-japanese-gothic.ttf");
    for (const std::string& c : candidates) {
        if (c.empty()) continue;
        if (map(c) || (readPlainFile(c, bytes_) && !bytes_.empty())) {
            path_ = c;
            return true;
        }
    }
    bytes_.clear();
    return false;
}

TTF_Font* FontFace::open(int pixelHeight) const {
    if (size() == 0) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(data(), int(size()));
    if (!rw) return nullptr;
    return TTF_OpenFontRW(rw, 1, pixelHeight);
}

}  // namespace platform
