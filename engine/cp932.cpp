#include "engine/cp932.h"

#include <iconv.h>

#include <algorithm>
#include <cstring>

namespace {

// Length of the UTF-8 sequence starting at text[i], or 0 when it is not a
// valid one.
size_t sequenceLength(std::string_view text, size_t i) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    size_t n = 0;
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) n = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) n = 3;
    else if (lead >= 0xF0 && lead <= 0xF4) n = 4;
    else return 0;
    if (i + n > text.size()) return 0;
    for (size_t k = 1; k < n; ++k) {
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 0;
    }
    return n;
}

// Code-page-932 bytes of one UTF-8 character.
int characterBytes(std::string_view character) {
    if (character.size() == 1) return 1;
    static iconv_t converter = iconv_open("CP932", "UTF-8");
    if (converter == reinterpret_cast<iconv_t>(-1)) return 2;
    char in[4];
    char out[8];
    std::memcpy(in, character.data(), character.size());
    char* inPtr = in;
    char* outPtr = out;
    size_t inLeft = character.size();
    size_t outLeft = sizeof out;
    iconv(converter, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
    const size_t result = iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft);
    if (result == static_cast<size_t>(-1) || inLeft != 0) return 2;
    return static_cast<int>(sizeof out - outLeft);
}

// Walks the text character by character; stops before the first character
// that would take the total over limit. Returns the UTF-8 bytes kept and
// stores the code-page bytes they take.
size_t walk(std::string_view text, long limit, long& bytes) {
    bytes = 0;
    size_t i = 0;
    while (i < text.size()) {
        const size_t n = sequenceLength(text, i);
        const size_t take = n == 0 ? 1 : n;
        const int cost = n == 0 ? 1 : characterBytes(text.substr(i, n));
        if (bytes + cost > limit) break;
        bytes += cost;
        i += take;
    }
    return i;
}

}  // namespace

int cp932Length(std::string_view utf8) {
    long bytes = 0;
    walk(utf8, static_cast<long>(utf8.size()) * 2, bytes);
    return static_cast<int>(bytes);
}

std::string cp932Cut(std::string_view utf8, int maxBytes) {
    long bytes = 0;
    return std::string(utf8.substr(0, walk(utf8, std::max(maxBytes, 0), bytes)));
}
