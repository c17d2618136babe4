/*
 * Builds the 12-byte scrambling key from a key string, applies it to any byte range by its file
 * offset, and parses little-endian header, file-entry and directory-entry records from raw bytes.
 * Name keys and character lengths follow the archive's character set, so separators and a-z
 * upper-casing are considered only at the start of a character, never in the second byte of a
 * double-byte one.
 */
#include "archive/format.h"

namespace archive {

namespace {

// The key of no key string starts from this fill; every key byte then goes
// through a transform of its position. Archives for the game are written with
// the same values (the pack tool links this file).
constexpr ArchiveKey kDefaultKeyFill = {0x3A, 0xC5, 0x71, 0x0E, 0x9B, 0x24,
                                        0xE8, 0x56, 0xD3, 0x8F, 0x12, 0x67};

// The byte is XORed with a value that depends on its position, then rotated left by 1 to 7 bits.
// For example, position 2 XORs with 0x5C + 0x5E = 0xBA and rotates by 3, and position 7 rotates by
// 1 again.
uint8_t transformKeyByte(uint8_t byte, int position) {
    uint8_t t = uint8_t(byte ^ uint8_t(0x5C + 0x2F * position));
    int r = position % 7 + 1;
    return uint8_t(t << r | t >> (8 - r));
}

}  // namespace

int charsetForCodePage(uint32_t codePage) {
    // Code pages other than these four give charset 0, which isLeadByte handles with its default
    // lead-byte ranges.
    switch (codePage) {
    case 932: return 1;
    case 949: return 2;
    case 950: return 3;
    case 936: return 4;
    default: return 0;
    }
}

bool isLeadByte(uint8_t byte, int charset) {
    switch (charset) {
    case kNoCharset: return false;
    case 2:
    case 3:
    // These charsets take any byte from 0x80 up as a lead byte.
    case 4: return byte >= 0x80;
    default: return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
    }
}

size_t charLength(const char* s, int charset) {
    if (*s == '\0') return 0;
    // A lead byte just before the terminating zero counts as one byte, so a walk by charLength
    // never steps over the zero.
    if (isLeadByte(uint8_t(*s), charset) && s[1] != '\0') return 2;
    return 1;
}

void makeArchiveKey(const char* keyString, ArchiveKey& out) {
    size_t length = keyString ? std::strlen(keyString) : 0;
    if (length == 0) {
        // No string, or an empty one (which cannot be repeated to 12 bytes).
        out = kDefaultKeyFill;
    } else {
        // The string is repeated to fill 12 bytes, so "ab" gives a b a b and so on; only the first
        // 12 characters of a longer string count.
        for (size_t i = 0; i < out.size(); ++i) out[i] = uint8_t(keyString[i % length]);
    }
    // Both branches pass through the same transform, so the key of no string differs from the raw
    // fill.
    for (size_t i = 0; i < out.size(); ++i) out[i] = transformKeyByte(out[i], int(i));
}

const ArchiveKey& fallbackArchiveKey() {
    // The key is computed once, on first use; the initialization of a function-local static is
    // thread-safe in C++11.
    static const ArchiveKey key = [] {
        ArchiveKey k;
        makeArchiveKey(nullptr, k);
        return k;
    }();
    return key;
}

void xorWithArchiveKey(size_t count, uint8_t* buffer, uint64_t fileOffset, const ArchiveKey& key) {
    // The key position is the file offset mod 12, so any slice can be unscrambled on its own. For
    // example, offset 26 with count 30 starts at key byte 2: 10 head bytes, one 12-byte round,
    // then 8 tail bytes from key byte 0.
    size_t k = size_t(fileOffset % key.size());
    size_t i = 0;
    // Head up to key byte 0, then whole 12-byte rounds as three words, then the tail.
    for (; i < count && k != 0; ++i) {
        buffer[i] ^= key[k];
        k = k == 11 ? 0 : k + 1;
    }
    uint32_t words[3];
    // Copying with memcpy into words and data keeps the XOR identical, byte for byte, to the
    // per-byte loops on any byte order, and avoids unaligned access.
    std::memcpy(words, key.data(), sizeof words);
    // count - i never underflows, because i never exceeds count.
    for (; count - i >= 12; i += 12) {
        uint32_t data[3];
        std::memcpy(data, buffer + i, sizeof data);
        data[0] ^= words[0];
        data[1] ^= words[1];
        data[2] ^= words[2];
        std::memcpy(buffer + i, data, sizeof data);
    }
    // After the head, k is 0 or count is used up, and the tail is under 12 bytes, so k stays
    // within the key.
    for (; i < count; ++i, ++k) buffer[i] ^= key[k];
}

bool makeNameKey(const char* name, ArchiveNameKey& out, int charset, size_t* length) {
    out.bytes.fill(0);
    size_t n = 0;
    uint16_t sum = 0;
    // Separators are tested only at character starts, so a trail byte equal to a separator stays
    // part of the name.
    while (name[n] != '\0' && !isSeparator(name[n])) {
        size_t step = charLength(name + n, charset);
        // The name fails once it would fill all 1024 bytes, so at least one zero byte always
        // follows it.
        if (n + step >= kNameKeyRoom) return false;  // leaves no room for a zero byte
        for (size_t j = 0; j < step; ++j) {
            uint8_t b = uint8_t(name[n + j]);
            if (step == 1 && b >= 'a' && b <= 'z') b = uint8_t(b - 'a' + 'A');
            out.bytes[n + j] = b;
            // The sum is taken over the upper-cased bytes and wraps at 16 bits.
            sum = uint16_t(sum + b);
        }
        n += step;
    }
    out.sum = sum;
    // The count is one word more than the whole words of name, so a zero always follows: 3 bytes
    // give 1 word and 4 bytes give 2 words.
    out.words = uint16_t(n / 4 + 1);
    if (length) *length = n;
    return true;
}

ArchiveHeader parseHeader(const uint8_t* b) {
    ArchiveHeader h;
    h.magic = readU16(b);
    h.version = readU16(b + 2);
    h.blockSize = readU32(b + 4);
    h.dataOffset = readU32(b + 8);
    h.blockOffset = readU32(b + 12);
    h.fileTableOffset = readU32(b + 16);
    h.directoryTableOffset = readU32(b + 20);
    // Bytes 24 to 27 exist only in version 4 headers.
    h.codePage = h.version >= 4 ? readU32(b + 24) : 0;
    return h;
}

ArchiveFileEntry parseFileEntry(const uint8_t* b, int version) {
    ArchiveFileEntry e;
    e.nameOffset = readU32(b);
    e.attributes = readU32(b + 4);
    e.creationTime = readU64(b + 8);
    // Bytes 16 to 23 of the entry are not read.
    e.lastWriteTime = readU64(b + 24);
    e.dataOffset = readU32(b + 32);
    e.size = readU32(b + 36);
    // Entries of versions 0 and 1 are 40 bytes with no compressed size, so they read as plain.
    e.compressedSize = version >= 2 ? readU32(b + 40) : kPlainMember;
    return e;
}

ArchiveDirectoryEntry parseDirectoryEntry(const uint8_t* b) {
    ArchiveDirectoryEntry d;
    // Bytes 0 to 3 of the 16-byte entry are not read.
    d.parent = readU32(b + 4);
    d.entryCount = readU32(b + 8);
    d.firstEntry = readU32(b + 12);
    return d;
}

}  // namespace archive
