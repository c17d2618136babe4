// Writes the stand-in asset pack: every picture, sound and music file the
// game loads, under FOLDER/Image and FOLDER/Sound. The output depends on
// nothing but this program, so every build gets the same files.
#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/assetgen/images.h"
#include "tools/assetgen/sounds.h"
#include "engine/asset_list.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path root = argv[1];
    const std::filesystem::path image = root / assets::kImageFolder, sound = root / assets::kSoundFolder;
    std::error_code ec;
    std::filesystem::create_directories(image, ec);
    std::filesystem::create_directories(sound, ec);
    int failures = 0;
    auto report = [&](const std::string& file) {
        std::fprintf(stderr, "cannot write %s\n", file.c_str());
        ++failures;
    };
    const int images = assetgen::writeImages(image.string(), report);
    const int sounds = assetgen::writeSounds(sound.string(), report);
    std::printf("%d pictures, %d sounds and music files written to %s\n", images, sounds, root.string().c_str());
    return failures ? 1 : 0;
}
