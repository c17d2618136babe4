/*
 * Splits a plain text file into numbered lines, parses "key: integer" lines, and offers each line
 * to a caller's taker, reporting the ones left over. readConfigFile comes first and fills a
 * ConfigFile even when the read fails, which takeConfigLines then checks; a taker may call
 * parseConfigLine on a line's text. Lines over 99 bytes become pieces sharing one number, and such
 * a line is reported once.
 */
#include "engine/config_line.h"

#include <cctype>
#include <climits>
#include <cstring>

#include "platform/report.h"

namespace {

constexpr size_t LINE_CHARACTERS = 99;

bool blank(const std::string& text)
{
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c))) return false;
    return true;
}

}  // namespace

ConfigFile readConfigFile(const std::string& path)
{
    ConfigFile file;
    file.read = platform::readPlainFile(path, file.bytes, file.reason);
    int number = 1;
    size_t at = 0;
    const size_t size = file.bytes.size();
    while (at < size) {
        size_t end = at;
        bool lineEnd = false;
        while (end < size && end - at < LINE_CHARACTERS && !lineEnd) lineEnd = file.bytes[end++] == '\n';
        std::string text(file.bytes.begin() + static_cast<std::ptrdiff_t>(at),
                         file.bytes.begin() + static_cast<std::ptrdiff_t>(end));
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
        file.lines.push_back({number, std::move(text)});
        if (lineEnd) ++number;
        at = end;
    }
    return file;
}

bool parseConfigLine(const char* line, const char* key, int& value)
{
    const size_t keyLength = std::strlen(key);
    if (std::strncmp(line, key, keyLength) != 0 || line[keyLength] != ':') return false;
    const char* p = line + keyLength + 1;
    while (std::isspace(static_cast<unsigned char>(*p))) ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = *p++ == '-';
    if (!std::isdigit(static_cast<unsigned char>(*p))) return false;
    // Accumulate as a negative number so INT_MIN is representable.
    long long acc = 0;
    for (; std::isdigit(static_cast<unsigned char>(*p)); ++p) {
        // For "-2147483648" acc ends exactly at INT_MIN; "2147483648" also passes this loop and is
        // refused at the INT_MAX test below.
        acc = acc * 10 - (*p - '0');
        if (acc < INT_MIN) return false;
    }
    if (!negative) {
        if (-acc > INT_MAX) return false;
        acc = -acc;
    }
    value = static_cast<int>(acc);
    return true;
}

std::string takeConfigLines(const std::string& name, const ConfigFile& file, const std::string& nothingTaken,
                            const std::function<bool(const ConfigLine&)>& take)
{
    if (file.read == platform::PlainRead::Failed) return "read error: " + file.reason;
    bool anyTaken = false;
    std::vector<const ConfigLine*> ignored;
    for (const ConfigLine& line : file.lines) {
        if (take(line)) anyTaken = true;
        // A long line read in pieces is told once.
        else if (!blank(line.text) && (ignored.empty() || ignored.back()->number != line.number))
            ignored.push_back(&line);
    }
    // If nothing was taken but some non-blank line was left over, the caller's nothingTaken
    // message is returned instead of per-line reports; an empty or all-blank file returns "" with
    // nothing reported.
    if (!anyTaken && !ignored.empty()) return nothingTaken;
    for (const ConfigLine* line : ignored)
        platform::reportProblem(name + " line " + std::to_string(line->number) +
                                " ignored: " + shownConfigLine(line->text));
    return "";
}

std::string shownConfigLine(const std::string& text)
{
    std::string shown;
    for (char c : text) shown += static_cast<unsigned char>(c) < 32 || c == 127 ? '?' : c;
    return shown;
}
