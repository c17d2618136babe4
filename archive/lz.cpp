/*
 * Decodes the archive's LZ77 streams. readLzHead reads the 9-byte head. decodeArchiveLz then
 * copies literals and expands back-references into the destination, and it refuses a stream as
 * soon as a token would read or write outside its bounds.
 */
#include "archive/lz.h"

#include "archive/format.h"

namespace archive {

LzHead readLzHead(const uint8_t* stream) {
    LzHead h;
    h.decodedSize = readU32(stream);
    h.compressedSize = readU32(stream + 4);
    h.escape = stream[8];
    return h;
}

int64_t decodeArchiveLz(const uint8_t* stream, size_t streamSize, uint8_t* destination,
                        size_t destinationSize) {
    if (stream == nullptr || streamSize < kLzHeadSize) return -1;
    const LzHead head = readLzHead(stream);
    // Only the head is read here, so the size returned is unchecked against the tokens.
    if (destination == nullptr) return head.decodedSize;
    if (head.compressedSize < kLzHeadSize || head.compressedSize > streamSize) return -1;
    if (head.decodedSize > destinationSize) return -1;

    const uint8_t* in = stream + kLzHeadSize;
    const uint8_t* const end = stream + head.compressedSize;
    uint8_t* out = destination;
    uint8_t* const outEnd = destination + head.decodedSize;
    const uint8_t escape = head.escape;

    while (in < end) {
        uint8_t b = *in++;
        if (b != escape) {
            if (out == outEnd) return -1;
            *out++ = b;
            continue;
        }
        if (in == end) return -1;
        uint8_t m = *in++;
        if (m == escape) {
            if (out == outEnd) return -1;
            *out++ = escape;
            continue;
        }
        // Codes skip the escape value, leaving 255 codes. Example: escape 0xFF and m 0x0D give
        // code 13. Bits 3 and up give length 1; bit 2 adds a byte, so 2 adds 64; length becomes 69
        // with the 4 added below. Bits 0–1 give a 2-byte distance.
        unsigned code = m < escape ? m : m - 1u;
        size_t length = code >> 3;
        if (code & 4) {
            if (in == end) return -1;
            length += size_t(*in++) << 5;
        }
        length += 4;
        unsigned distanceBytes = (code & 3) + 1;
        if (distanceBytes == 4) return -1;
        if (size_t(end - in) < distanceBytes) return -1;
        size_t distance = 0;
        for (unsigned i = 0; i < distanceBytes; ++i) distance |= size_t(in[i]) << (8 * i);
        in += distanceBytes;
        distance += 1;
        // The stored distance is one less than the real one, so 0 means the byte just written.
        if (distance > size_t(out - destination)) return -1;
        if (length > size_t(outEnd - out)) return -1;
        // Byte by byte: a distance shorter than the length repeats the last bytes.
        const uint8_t* from = out - distance;
        for (size_t i = 0; i < length; ++i) out[i] = from[i];
        out += length;
    }
    // A stream that ends before filling the decoded size is refused, just as overflowing output
    // is.
    if (out != outEnd) return -1;
    return head.decodedSize;
}

}  // namespace archive
