#include "engine/config_line.h"

#include <cctype>
#include <climits>
#include <cstring>

bool readConfigLine(std::FILE* file, char (&line)[100])
{
    if (!std::fgets(line, sizeof line, file)) return false;
    size_t n = std::strlen(line);
    while (n > 0 && (line[n - 1] == '\n' || line[n - 1] == '\r')) line[--n] = '\0';
    return true;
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
