#include "engine/settings.h"

#include <cstdio>

#include "engine/config_line.h"

Settings settings;

namespace {

constexpr const char* SETTINGS_FILE = "setting.dat";
constexpr const char* SETTINGS_TEMP = "setting.dat.tmp";

struct Entry {
    const char* key;
    int Settings::*field;
};
// The order in which the file is written.
constexpr Entry ENTRIES[] = {
    {"Screen", &Settings::screen},       {"SoundVol", &Settings::soundVol}, {"BGMVol", &Settings::bgmVol},
    {"FrameSkip", &Settings::frameSkip}, {"AutoSave", &Settings::autoSave}, {"TimeView", &Settings::timeView},
};

}  // namespace

void setDefaultSettings()
{
    settings = Settings{};
}

void loadSettings()
{
    std::FILE* file = std::fopen(SETTINGS_FILE, "r");
    if (!file) return;
    char line[100];
    while (readConfigLine(file, line))
        for (const Entry& e : ENTRIES)
            if (parseConfigLine(line, e.key, settings.*e.field)) break;
    std::fclose(file);
}

void saveSettings()
{
    // Written beside the old file and renamed over it, so a failed write never
    // leaves a truncated settings file behind.
    std::FILE* file = std::fopen(SETTINGS_TEMP, "w");
    if (!file) return;
    bool ok = true;
    for (const Entry& e : ENTRIES)
        if (std::fprintf(file, "%s:%d\n", e.key, settings.*e.field) < 0) ok = false;
    if (std::fflush(file) != 0) ok = false;
    if (std::fclose(file) != 0) ok = false;
    if (!ok || std::rename(SETTINGS_TEMP, SETTINGS_FILE) != 0) std::remove(SETTINGS_TEMP);
}
