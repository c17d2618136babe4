// Reading of the "Key:value" lines of the two text configuration files
// ("setting.dat" and "KeyConfig.ini").
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/files.h"

// One piece of a line as the game reads it: up to 99 characters (a longer
// line goes on as the next piece), the line end (LF or CRLF) removed.
struct ConfigLine {
    int number;        // the file's line it is read from, from 1
    std::string text;  // may hold NUL bytes; a key is matched up to the first
};

struct ConfigFile {
    platform::PlainRead read = platform::PlainRead::Missing;
    std::string reason;          // why it could not be read
    std::vector<uint8_t> bytes;  // the whole file
    std::vector<ConfigLine> lines;
};
ConfigFile readConfigFile(const std::string& path);

// True when the line starts with `key` followed by a colon, then optional
// blanks and a decimal int (optional sign); what follows the number is
// ignored. A number that does not fit an int makes the line not match.
// `value` is written only on a match.
bool parseConfigLine(const char* line, const char* key, int& value);

// Offers every line of a file that was read to `take`, which says whether it
// set something, and tells each line taken by nothing that is not blank on
// standard error by its number ("NAME line 3 ignored: ..."). Returns why the
// file did not load, or "" when it did (or is missing): a read error, or
// `nothingTaken` when not one line of a file with something in it was taken
// (then it is not a configuration file as the game reads it, and its lines
// are not told one by one).
std::string takeConfigLines(const std::string& name, const ConfigFile& file, const std::string& nothingTaken,
                            const std::function<bool(const ConfigLine&)>& take);

// A line as it is shown in a message: control bytes as '?'.
std::string shownConfigLine(const std::string& text);
