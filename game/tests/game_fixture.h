// A headless platform with the stand-in asset pack, run inside a fresh working
// folder (the pack's folders linked in), so files the game writes stay apart.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/headless.h"
#include "platform/platform.h"
#include "engine/tests/scoped_workdir.h"
#include "engine/input.h"

class GameFolder {
public:
    GameFolder()
    {
        for (const char* folder : {"Image", "Sound"})
            std::filesystem::create_directory_symlink(std::filesystem::path(MORVELA_GAME_DIR) / folder, folder);
    }

private:
    ScopedWorkdir workdir_;
};

// Counts the sound effects played since the mark whose path contains `name`.
inline int soundsPlayedSince(size_t mark, const std::string& name)
{
    const auto& log = headless::soundLog();
    int n = 0;
    for (size_t i = mark; i < log.size(); ++i)
        if (log[i].path.find(name) != std::string::npos) ++n;
    return n;
}

// 0xRRGGBB of the front screen split into channels.
struct Rgb {
    int r, g, b;
};
inline Rgb rgb(uint32_t pixel)
{
    return {int(pixel >> 16 & 255), int(pixel >> 8 & 255), int(pixel & 255)};
}
