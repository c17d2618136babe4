#include <cstdint>
#include <random>
#include <vector>

#include "platform/headless.h"
#include "platform/platform.h"

namespace headless {

namespace {

constexpr int ESCAPE_FLIPS = 30;
constexpr int PAUSE_PRESS_FLIPS = 2;
constexpr int PAUSE_OPEN_FLIPS = 60;   // longer than the menu's 30-flip opening veil
constexpr int PAUSE_AFTER_FLIPS = 40;  // longer than its closing veil
constexpr unsigned PAUSE_BUTTON = padButton(5);

}  // namespace

std::vector<InputLine> randomInputScript(uint64_t seed, int flips)
{
    // mt19937_64 gives the same numbers everywhere; the ranges are cut by
    // hand, as the library's distributions differ between implementations.
    std::mt19937_64 generator(seed);
    auto below = [&generator](unsigned n) { return static_cast<unsigned>(generator() % n); };
    auto chance = [&below](unsigned percent) { return below(100) < percent; };

    std::vector<InputLine> script;
    const int playEnd = flips > 2 * ESCAPE_FLIPS ? flips - ESCAPE_FLIPS : flips;
    int flip = 0;
    auto hold = [&script, &flip, playEnd](unsigned pad, int length) {
        if (flip >= playEnd) return;
        script.push_back(InputLine{flip, pad, false, false});
        flip += length;
    };
    while (flip < playEnd) {
        if (below(60) == 0) {
            hold(PAUSE_BUTTON, PAUSE_PRESS_FLIPS);
            hold(0, PAUSE_OPEN_FLIPS);
            hold(PAUSE_BUTTON, PAUSE_PRESS_FLIPS);
            hold(0, PAUSE_AFTER_FLIPS);
            continue;
        }
        unsigned pad = 0;
        const unsigned direction = below(100);
        if (direction < 35)
            pad |= PAD_RIGHT;
        else if (direction < 55)
            pad |= PAD_LEFT;
        else if (direction < 65)
            pad |= PAD_UP;
        else if (direction < 75)
            pad |= PAD_DOWN;
        if (chance(35)) pad |= padButton(0);  // Z attack
        if (chance(30)) pad |= padButton(1);  // X jump
        if (chance(10)) pad |= padButton(2);  // C action
        if (chance(8)) pad |= padButton(3);   // A weapon change
        if (chance(15)) pad |= padButton(4);  // S weapon use
        hold(pad, 2 + static_cast<int>(below(19)));
    }
    if (playEnd < flips) {
        bool escape = false, ok = false;
        const unsigned pad = keyNameToPad("Escape", escape, ok);
        script.push_back(InputLine{playEnd, pad, escape, false});
    }
    return script;
}

}  // namespace headless
