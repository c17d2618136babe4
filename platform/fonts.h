// The game's one type face, loaded once and opened at any pixel size.
#pragma once

#include <SDL_ttf.h>

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class FontFace {
public:
    // Finds the face: MORVELA_FONT, else the system's IPA Gothic.
    bool load();
    TTF_Font* open(int pixelHeight) const;
    const std::string& path() const { return path_; }

private:
    std::string path_;
    std::vector<uint8_t> bytes_;
};

}  // namespace platform
