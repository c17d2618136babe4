// Layout of a data archive: header, directory block records, the 12-byte key
// that scrambles every byte of the file, and the name keys through which
// member names are compared.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace archive {

inline constexpr uint16_t kArchiveMagic = 0x5844;  // "DX"
inline constexpr int kMaxArchiveVersion = 4;
inline constexpr uint32_t kPlainMember = 0xFFFFFFFFu;   // compressed size of a plain member
inline constexpr uint32_t kNoParent = 0xFFFFFFFFu;      // parent of the root directory
inline constexpr uint32_t kDirectoryAttribute = 0x10u;
inline constexpr size_t kDirectoryEntrySize = 16;
inline constexpr size_t kNameKeyRoom = 1024;            // bytes of an upper-case name with its zeros

inline constexpr size_t headerSize(int version) { return version >= 4 ? 28 : 24; }
inline constexpr size_t fileEntrySize(int version) { return version <= 1 ? 40 : 44; }

// Character sets of archive names, chosen by the code page. kNoCharset means
// no double-byte characters at all (operating-system paths).
inline constexpr int kNoCharset = -1;
int charsetForCodePage(uint32_t codePage);
bool isLeadByte(uint8_t byte, int charset);
// Bytes of the character at s: 2 for a lead byte followed by a non-zero byte,
// 1 for any other byte, 0 at the terminating zero.
size_t charLength(const char* s, int charset);

struct ArchiveHeader {
    uint16_t magic = 0;
    uint16_t version = 0;
    uint32_t blockSize = 0;
    uint32_t dataOffset = 0;            // file offset of the data area
    uint32_t blockOffset = 0;           // file offset of the directory block
    uint32_t fileTableOffset = 0;       // inside the block
    uint32_t directoryTableOffset = 0;  // inside the block
    uint32_t codePage = 0;              // version 4 only
};

struct ArchiveFileEntry {
    uint32_t nameOffset = 0;
    uint32_t attributes = 0;
    uint64_t creationTime = 0;   // FILETIME
    uint64_t lastWriteTime = 0;  // FILETIME
    uint32_t dataOffset = 0;     // file: from the data area; directory: in the directory table
    uint32_t size = 0;
    uint32_t compressedSize = kPlainMember;  // always plain in versions 0 and 1

    bool isDirectory() const { return (attributes & kDirectoryAttribute) != 0; }
};

struct ArchiveDirectoryEntry {
    uint32_t parent = kNoParent;  // offset in the directory table
    uint32_t entryCount = 0;
    uint32_t firstEntry = 0;      // offset in the file table
};

// A name as it is compared with name entries: upper case (a-z only), padded
// with zeros to whole 4-byte words, with its byte sum and word count.
struct ArchiveNameKey {
    std::array<uint8_t, kNameKeyRoom> bytes{};
    uint16_t sum = 0;
    uint16_t words = 0;
};

using ArchiveKey = std::array<uint8_t, 12>;

// Key string of 1 or more characters, or none (nullptr or ""), to the key.
void makeArchiveKey(const char* keyString, ArchiveKey& out);
// Tried when the derived key does not reveal the magic: the key of no string.
const ArchiveKey& fallbackArchiveKey();
// XORs count bytes that lie at fileOffset in the archive; twice restores them.
void xorWithArchiveKey(size_t count, uint8_t* buffer, uint64_t fileOffset, const ArchiveKey& key);

// Reads one path component from the start of name (up to a zero byte, "\" or
// "/" that is not the second byte of a double-byte character) into out.
// length receives the bytes consumed (0 when name starts with a separator).
// False when the component does not fit a name key (1024 bytes or more).
bool makeNameKey(const char* name, ArchiveNameKey& out, int charset, size_t* length);

inline bool isSeparator(char c) { return c == '\\' || c == '/'; }

// Little-endian field access.
inline uint16_t readU16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }
inline uint32_t readU32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
inline uint64_t readU64(const uint8_t* p) { return uint64_t(readU32(p)) | uint64_t(readU32(p + 4)) << 32; }
inline void writeU16(uint8_t* p, uint16_t v) { p[0] = uint8_t(v); p[1] = uint8_t(v >> 8); }
inline void writeU32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = uint8_t(v >> (8 * i));
}
inline void writeU64(uint8_t* p, uint64_t v) {
    writeU32(p, uint32_t(v));
    writeU32(p + 4, uint32_t(v >> 32));
}

// Parses a header from its first headerSize(version) bytes (the code page is
// read for version 4 only).
ArchiveHeader parseHeader(const uint8_t* bytes);
ArchiveFileEntry parseFileEntry(const uint8_t* bytes, int version);
ArchiveDirectoryEntry parseDirectoryEntry(const uint8_t* bytes);

}  // namespace archive
