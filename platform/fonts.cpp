/*
 * Finds one type face file and keeps its bytes for SDL_ttf. load tries candidate files in order
 * and keeps the first that take accepts. take maps the file read-only, or reads it whole when
 * mapping fails. open then hands those bytes to SDL_ttf in place, at any pixel size.
 */
#include "platform/fonts.h"

#include "platform/files.h"
#include "platform/report.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>

#ifdef MORVELA_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace platform {

namespace {

// Empty when fontconfig is not built in, will not start, cannot parse the pattern, or matches a
// family without "IPA" in its name; load then passes the candidate over as not found.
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

// Why a file that could not be taken could not be read.
std::string unreadableReason(const std::string& file) {
    struct stat st {};
    // A missing or unreachable file gives the system's own text for the errno that stat set.
    if (::stat(file.c_str(), &st) != 0) return std::strerror(errno);
    if (S_ISDIR(st.st_mode)) return std::strerror(EISDIR);
    if (st.st_size == 0) return "an empty file";
    return "cannot be read";
}

// The platform may start more than once in a run; a problem is told once.
void reportOnce(const std::string& text) {
    // Only the last text is kept, so A, B, A tells A twice; only a text repeated in a row is
    // dropped.
    static std::string told;
    if (text == told) return;
    told = text;
    reportProblem(text);
}

}  // namespace

FontFace::~FontFace() { unmap(); }

// The moved-from face keeps no mapping, so its destructor cannot unmap what this one now owns.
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
    // Only a non-empty regular file of at most INT32_MAX bytes is mapped, because open passes the
    // size to SDL as an int. Anything else makes take fall back to reading the file whole.
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0 && st.st_size <= INT32_MAX)
        at = mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    ::close(fd);
    if (at == MAP_FAILED) return false;
    mapped_ = static_cast<const uint8_t*>(at);
    mappedSize_ = size_t(st.st_size);
    return true;
}

bool FontFace::take(const std::string& file, std::string& why) {
    // A file that reads but is empty is still refused, so a taken face never has size() zero.
    if (map(file) || (readPlainFile(file, bytes_) && !bytes_.empty())) {
        // Opened once here, so that a file that is no face is passed over
        // like a missing one instead of leaving every text undrawn.
        TTF_Font* probe = TTF_WasInit() ? open(16) : nullptr;
        // Without SDL_ttf started, no probe is possible and the file is taken unchecked.
        if (probe || !TTF_WasInit()) {
            if (probe) TTF_CloseFont(probe);
            path_ = file;
            return true;
        }
        why = "not a type face";
    } else {
        why = unreadableReason(file);
    }
    // Clears what the failed attempt mapped or read, so the next candidate starts from an empty
    // face.
    unmap();
    bytes_.clear();
    return false;
}

bool FontFace::load() {
    if (size() > 0) return true;
    struct Candidate {
        std::string file;
        std::string name;  // how the file was found, for the message
    };
    std::vector<Candidate> candidates;
    const char* env = std::getenv("MORVELA_FONT");
    const bool named = env && *env;
    if (named) candidates.push_back({env, "MORVELA_FONT " + std::string(env)});
    candidates.push_back({fontconfigMatch("IPAGothic"), "IPAGothic through fontconfig"});
    for (const char* file :
         {"/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf", "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf"})
        candidates.push_back({file, file});

    std::string tried, namedProblem;
    for (const Candidate& c : candidates) {
        std::string why = "not found";
        if (!c.file.empty() && take(c.file, why)) {
            // For example, MORVELA_FONT names a missing file and the fontconfig match opens. One
            // line then tells why the named file failed and which file is used instead.
            if (!namedProblem.empty()) reportOnce(namedProblem + "; using " + path_);
            return true;
        }
        // If no later candidate is taken, the named file's failure is told only within the list of
        // everything tried.
        if (named && &c == &candidates.front())
            namedProblem = "cannot open the type face " + c.file + " named by MORVELA_FONT (" + why + ")";
        tried += (tried.empty() ? "" : ", ") + c.name + " (" + why + ")";
    }
    reportOnce("no type face could be opened, texts are not drawn: tried " + tried);
    return false;
}

TTF_Font* FontFace::open(int pixelHeight) const {
    if (size() == 0) return nullptr;
    // The bytes are read in place, not copied. The 1 passed on makes SDL_ttf close the RWops along
    // with the font.
    SDL_RWops* rw = SDL_RWFromConstMem(data(), int(size()));
    if (!rw) return nullptr;
    return TTF_OpenFontRW(rw, 1, pixelHeight);
}

}  // namespace platform
