// The archive's own LZ77 stream: a 9-byte head (decoded size, whole stream
// size, escape byte) followed by literals and escaped back-references.
#pragma once

#include <cstddef>
#include <cstdint>

namespace archive {

inline constexpr size_t kLzHeadSize = 9;
// The longest back-reference (8195 bytes) needs at least 4 token bytes, so no
// stream decodes to more than this many bytes per token byte.
inline constexpr uint64_t kLzMaxExpansion = 2049;

struct LzHead {
    uint32_t decodedSize = 0;
    uint32_t compressedSize = 0;
    uint8_t escape = 0;
};
LzHead readLzHead(const uint8_t* stream);  // needs kLzHeadSize bytes

// Without a destination: the decoded size from the head (the tokens are not
// read), or -1 when streamSize cannot hold a head. With one: decodes the whole
// stream into destination and returns the decoded size, or -1 when the stream
// is damaged: a head claiming more than streamSize or less than its own 9
// bytes, a decoded size above destinationSize, a token running past the
// stream's end, output past the decoded size, a distance before the start of
// the output, a distance-size code of 3, or output left short at the end.
int64_t decodeArchiveLz(const uint8_t* stream, size_t streamSize, uint8_t* destination,
                        size_t destinationSize);

}  // namespace archive
