#include "engine/settings.h"

#include <cstdio>
#include <string>

#include "engine/config_line.h"
#include "platform/files.h"

Settings settings;

namespace {

constexpr const char* SETTINGS_FILE = "setting.dat";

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

bool saveSettings()
{
    std::string text;
    for (const Entry& e : ENTRIES) text += std::string(e.key) + ":" + std::to_string(settings.*e.field) + "\n";
    return platform::writeFileReplacing(SETTINGS_FILE, text.data(), text.size());
}
