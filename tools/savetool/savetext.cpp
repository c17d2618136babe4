/*
 * Turns a SaveFile into text lines and back again. toText walks every number with
 * forEachSaveNumber and writes one line per number, named by keyOf. fromText starts from a new
 * game's record and walks the same numbers to map each key to a pointer into that record, along
 * with its range. It then checks and stores each line's value through those pointers, and copies
 * the record out only once every line has passed. Both directions name numbers through keyOf, so a
 * key that toText prints is always one that fromText accepts.
 */
#include "tools/savetool/savetext.h"

#include <charconv>
#include <map>
#include <sstream>

#include "player/deer.h"

namespace savetext {

namespace {

// Single numbers go by the bare field name. Array entries get "." and their index, and only the
// per-stage arrays pad it to two digits: index 8 of cellState gives "cellState.08", while index 5
// of skills stays "skills.5".
std::string keyOf(const SaveNumber& n) {
    std::string key = n.field;
    if (n.count == 1) return key;
    std::string index = std::to_string(n.index);
    if (n.count == deer::STAGE_ENTRIES && index.size() < 2) index = "0" + index;
    return key + "." + index;
}

// Strips spaces, tabs and the '\r' of CRLF line ends. A line made only of blanks comes back empty,
// so it is skipped like a blank line.
std::string trimmed(const std::string& text) {
    const char* blanks = " \t\r";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// The number a key names in the record being filled, its range, and the
// line that gave it (0 none yet).
struct Slot {
    // Points into the record that fromText fills, so it stays valid only while that record does.
    int32_t* value;
    int32_t low, high;
    int givenOn = 0;
};

}  // namespace

SaveFile newGame() {
    // The constructor leaves the record as the loader does without a file.
    const deer fresh;
    return saveFileFrom(fresh);
}

std::string toText(const SaveFile& file) {
    // forEachSaveNumber hands out writable references, so the const record is walked through a
    // copy.
    SaveFile copy = file;
    std::string text;
    forEachSaveNumber(copy, [&](const SaveNumber& n, int32_t& value) {
        text += keyOf(n) + ":" + std::to_string(value) + "\n";
    });
    return text;
}

bool fromText(const std::string& text, SaveFile& file, std::string& error) {
    // Keys that no line names keep a new game's values instead of zeros.
    SaveFile result = newGame();
    std::map<std::string, Slot> slots;
    forEachSaveNumber(result, [&](const SaveNumber& n, int32_t& value) {
        slots.emplace(keyOf(n), Slot{&value, n.low, n.high});
    });

    std::istringstream lines(text);
    std::string line;
    for (int lineNo = 1; std::getline(lines, line); ++lineNo) {
        auto refuse = [&](const std::string& why) {
            error = "line " + std::to_string(lineNo) + ": " + why;
            return false;
        };
        line = trimmed(line);
        if (line.empty() || line[0] == '#') continue;
        const size_t colon = line.find(':');
        if (colon == std::string::npos) return refuse("not a key:value line");
        const std::string key = trimmed(line.substr(0, colon));
        const std::string value = trimmed(line.substr(colon + 1));
        const auto slot = slots.find(key);
        if (slot == slots.end()) return refuse("unknown key '" + key + "'");
        Slot& s = slot->second;
        int32_t number = 0;
        const char* end = value.data() + value.size();
        // from_chars fails with an error on values past int32 (4294967296) and stops early at
        // trailing junk ("1x"). Either case, or an empty value, is refused.
        const auto [stop, failure] = std::from_chars(value.data(), end, number);
        if (value.empty() || failure != std::errc() || stop != end)
            return refuse(key + " takes a whole number, not '" + value + "'");
        if (number < s.low || number > s.high)
            return refuse(key + " takes " + std::to_string(s.low) + ".." + std::to_string(s.high) + ", not " + value);
        // The range is checked before repeats, so a repeated key with a bad value reports the
        // range first.
        if (s.givenOn != 0)
            return refuse(key + " was given already on line " + std::to_string(s.givenOn));
        s.givenOn = lineNo;
        *s.value = number;
    }
    // The record is copied out only when every line has passed, so on a refusal `file` keeps its
    // old value.
    file = result;
    return true;
}

}  // namespace savetext
