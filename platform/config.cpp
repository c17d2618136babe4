// Installation settings of the platform that are not the player's options.
#include "platform/platform.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace {

// The key of the data archives the game ships with. An installation may use
// archives written with another key: MORVELA_ARCHIVE_KEY, or an ArchiveKey=
// line in "platform.ini", replaces it.
constexpr const char* kDefaultArchiveKey = "quavermostbird";

std::string readKey() {
    if (const char* env = std::getenv("MORVELA_ARCHIVE_KEY"); env && *env) return env;
    std::ifstream in("platform.ini");
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        static const std::string prefix = "ArchiveKey=";
        if (line.compare(0, prefix.size(), prefix) == 0 && line.size() > prefix.size())
            return line.substr(prefix.size());
    }
    return kDefaultArchiveKey;
}

}  // namespace

const char* arcConfiguredKeyString() {
    static std::string key;
    key = readKey();
    return key.c_str();
}
