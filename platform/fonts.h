// The game's one type face, loaded once and opened at any pixel size.
#pragma once

#include <SDL_ttf.h>

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class FontFace {
public:
    FontFace() = default;
    ~FontFace();
    FontFace(FontFace&& other) noexcept;
    FontFace& operator=(FontFace&& other) noexcept;

    // Finds the face: MORVELA_FONT, else the system's IPA Gothic. A face named
    // by MORVELA_FONT that cannot be opened, or no face at all, is told in
    // one line on standard error naming what was tried.
    bool load();
    TTF_Font* open(int pixelHeight) const;
    const std::string& path() const { return path_; }

private:
    std::string path_;
    // The face file mapped read-only, so only the glyphs in use are ever
    // read in (a CJK face is several megabytes); read whole where it cannot be.
    const uint8_t* mapped_ = nullptr;
    size_t mappedSize_ = 0;
    std::vector<uint8_t> bytes_;
    const uint8_t* data() const { return mapped_ ? mapped_ : bytes_.data(); }
    size_t size() const { return mapped_ ? mappedSize_ : bytes_.size(); }
    bool map(const std::string& file);
    void unmap();
    // Takes the file as the face; false, with the reason, when it cannot be
    // read or is no type face.
    bool take(const std::string& file, std::string& why);
};

}  // namespace platform
