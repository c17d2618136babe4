// Reading of the "Key:value" lines of the two text configuration files
// ("setting.dat" and "KeyConfig.ini").
#pragma once

#include <cstdio>

// Reads one line of up to 99 characters (a longer line continues as the next
// one). The line end (LF or CRLF) is removed. False at the end of the file.
bool readConfigLine(std::FILE* file, char (&line)[100]);

// True when the line starts with `key` followed by a colon, then optional
// blanks and a decimal int (optional sign); what follows the number is
// ignored. A number that does not fit an int makes the line not match.
// `value` is written only on a match.
bool parseConfigLine(const char* line, const char* key, int& value);
