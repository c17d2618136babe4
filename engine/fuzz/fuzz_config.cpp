// libFuzzer target: any bytes as setting.dat and as KeyConfig.ini. The
// values read must be those of a plain reading of the lines (the last
// "Key:number" line of each key wins, a number that does not fit an int is no
// number, a line longer than 99 characters goes on as the next line), and
// every assigned button stays a pad button.
#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/settings.h"
#include "platform/fuzz/workdir.h"

namespace {

void check(bool condition) {
    if (!condition) __builtin_trap();
}

// The lines as a text stream reading of at most 99 characters at a time
// gives them, each ending at its first NUL, line ends removed.
std::vector<std::string> linesOf(const uint8_t* data, size_t size) {
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < size) {
        size_t end = at;
        while (end < size && end - at < 99) {
            if (data[end++] == '\n') break;
        }
        std::string line(reinterpret_cast<const char*>(data + at), end - at);
        line = line.c_str();
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
        lines.push_back(line);
        at = end;
    }
    return lines;
}

// The value of the last line "key:" + a number that fits an int.
bool lastValue(const std::vector<std::string>& lines, const std::string& key, int& value) {
    bool found = false;
    for (const std::string& line : lines) {
        if (line.compare(0, key.size() + 1, key + ":") != 0) continue;
        const char* number = line.c_str() + key.size() + 1;
        char* end = nullptr;
        errno = 0;
        const long long v = std::strtoll(number, &end, 10);
        if (end == number || errno == ERANGE || v < INT_MIN || v > INT_MAX) continue;
        value = int(v);
        found = true;
    }
    return found;
}

fuzzing::Workdir& workdir() {
    static fuzzing::Workdir dir;
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzzing::Workdir& dir = workdir();
    const std::vector<std::string> lines = linesOf(data, size);

    dir.write("setting.dat", data, size);
    dir.write("KeyConfig.ini", data, size);
    setDefaultSettings();
    InputState* keys = nullptr;
    dir.inside([&] {
        loadSettings();
        keys = new InputState;
    });

    Settings expected;
    lastValue(lines, "Screen", expected.screen);
    lastValue(lines, "SoundVol", expected.soundVol);
    lastValue(lines, "BGMVol", expected.bgmVol);
    lastValue(lines, "FrameSkip", expected.frameSkip);
    lastValue(lines, "AutoSave", expected.autoSave);
    lastValue(lines, "TimeView", expected.timeView);
    check(std::memcmp(&settings, &expected, sizeof expected) == 0);

    const char* const names[BUTTON_COUNT] = {"Attack", "Jump", "Action", "ManaWeaponChange", "ManaWeaponUse", "Pause"};
    for (int n = 0; n < BUTTON_COUNT; ++n) {
        int button = n;  // each button's default is its own number
        if (!lastValue(lines, names[n], button) || button < 0 || button >= InputState::PAD_BUTTONS) button = n;
        check(keys->buttonIndex[n] == button);
    }
    delete keys;
    return 0;
}
