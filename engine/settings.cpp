/*
 * Holds the one global Settings and moves it to and from a text file of "Key:value" lines. A table
 * of keys and member pointers drives both directions, so reading and writing share one key list
 * and one order. Loading hands each line to takeConfigLines, which tries every key in turn; when a
 * reason comes back, the file's bytes are set aside, a problem is reported and the current values
 * stay. Saving builds the whole text before one replacing write.
 */
#include "engine/settings.h"

#include <string>

#include "engine/config_line.h"
#include "platform/files.h"
#include "platform/report.h"

Settings settings;

namespace {

constexpr const char* SETTINGS_FILE = "setting.dat";

struct Entry {
    const char* key;
    // A pointer to an int member, so one loop can read or write any of the six fields through
    // settings.*field.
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
    const ConfigFile file = readConfigFile(SETTINGS_FILE);
    // The lambda claims a line as soon as one key parses it, writing the value straight into that
    // field; false leaves the line unclaimed.
    const std::string why = takeConfigLines(SETTINGS_FILE, file, "no setting in it", [](const ConfigLine& line) {
        for (const Entry& e : ENTRIES)
            if (parseConfigLine(line.text.c_str(), e.key, settings.*e.field)) return true;
        return false;
    });
    if (why.empty()) return;
    // Saving the options would replace it: its bytes are kept beside it first.
    const bool read = file.read == platform::PlainRead::Read;
    platform::reportProblem(std::string(SETTINGS_FILE) + " could not be loaded (" + why +
                            "): " + platform::keepAside(SETTINGS_FILE, read ? &file.bytes : nullptr) +
                            "; using the default settings");
}

bool saveSettings()
{
    std::string text;
    for (const Entry& e : ENTRIES) text += std::string(e.key) + ":" + std::to_string(settings.*e.field) + "\n";
    return platform::writeFileReplacing(SETTINGS_FILE, text.data(), text.size());
}
