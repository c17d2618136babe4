#include "platform/fonts.h"

#include "platform/files.h"

#include <cstdlib>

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

bool FontFace::load() {
    if (!bytes_.empty()) return true;
    std::vector<std::string> candidates;
    if (const char* env = std::getenv("MORVELA_FONT"); env && *env) candidates.push_back(env);
    candidates.push_back(fontconfigMatch("IPAGothic"));
    candidates.push_back("/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf");
    candidates.push_back("/usr/share/fonts/truetype/fonts-japanese-gothic.ttf");
    for (const std::string& c : candidates) {
        if (c.empty()) continue;
        if (readPlainFile(c, bytes_) && !bytes_.empty()) {
            path_ = c;
            return true;
        }
    }
    bytes_.clear();
    return false;
}

TTF_Font* FontFace::open(int pixelHeight) const {
    if (bytes_.empty()) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes_.data(), int(bytes_.size()));
    if (!rw) return nullptr;
    return TTF_OpenFontRW(rw, 1, pixelHeight);
}

}  // namespace platform
