// One open archive: opened from its file or from an image of the whole file,
// with its directory block in memory, walked in place for lookups and
// listings. Every offset read from the archive is checked before it is used;
// a damaged archive fails to open or its damaged entries are never found.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "archive/format.h"
#include "archive/plain_file.h"

namespace archive {

inline constexpr size_t kMaxArchivePath = 1024;  // bytes of a path with its zero
inline constexpr size_t kMaxPattern = 260;       // bytes of a listing pattern with its zero

struct Archive {
    ArchiveHeader header;
    int charset = 0;
    std::unique_ptr<PlainFile> file;   // file mode: kept open
    std::vector<uint8_t> image;        // memory mode: the whole file, unscrambled (owned)
    std::vector<uint8_t> ownedBlock;   // file mode: the directory block
    const uint8_t* block = nullptr;    // the block, in ownedBlock or in image
    uint32_t fileTable = 0;            // offsets inside the block
    uint32_t directoryTable = 0;
    uint32_t currentDirectory = 0;     // offset in the directory table; the root is 0
    std::string path;                  // the archive file (empty for an image handed in)
    ArchiveKey key{};
    bool memoryMode = false;
    uint64_t fileSize = 0;             // bytes of the file or image
    bool opened = false;
};

// One directory listing in progress.
struct ArchiveListing {
    Archive* archive = nullptr;
    std::string pattern;         // upper case
    uint32_t directory = 0;      // offset in the directory table
    int nextIndex = 0;           // ".", then ".." below the root, then the entries
};

void initArchiveState(Archive& archive);
// 0, or -1 with the archive left unopened and, in whyNot when given, what is
// wrong with the file in a few words ("cut short", ...).
int openArchiveFromFile(Archive& archive, const char* path, const char* keyString, std::string* whyNot = nullptr);
// Serves a copy of the image (a whole archive file, scrambled); the caller's
// bytes are never changed. 0 or -1.
int openArchiveFromMemory(Archive& archive, const uint8_t* image, size_t imageSize, const char* keyString);
// Reads the whole file at once and serves it from memory; members still open
// by the archive's path. 0, or -1 with whyNot as above.
int openArchiveLoaded(Archive& archive, const char* path, const char* keyString, std::string* whyNot = nullptr);
int closeArchive(Archive& archive);
int terminateArchive(Archive& archive);
const uint8_t* getArchiveImage(const Archive& archive);

// The member's absolute file offset and size; -1 if no such file.
int getMemberInfo(Archive& archive, const char* memberPath, uint64_t* dataOffset, uint32_t* size);
int enterDirectory(Archive& archive, const ArchiveNameKey& key);
int changeArchiveDirectory(Archive& archive, const char* path, int restore, ArchiveNameKey* keyOut);
std::optional<ArchiveFileEntry> findFileEntry(Archive& archive, const char* memberPath);

// The file part after the last "\", "/" or ":" and the directory part before it.
// -1 when the path is too long to be split.
int splitPath(const char* path, int charset, std::string& filePart, std::string& directoryPart);
// "*" any run of characters, "?" one character, a pattern ending in ".*" also
// matches names without an extension. 0 on a match, -1 otherwise.
int matchWildcard(const char* name, const char* pattern, int charset);

std::unique_ptr<ArchiveListing> findFirstInArchive(Archive& archive, const char* pathPattern, FileInfo* info);
int findNextInArchive(ArchiveListing& listing, FileInfo* info);

// Reads count bytes at the file's position and unscrambles them by that
// offset; the number of bytes read.
size_t readUnscrambled(PlainFile& file, uint8_t* buffer, size_t count, const ArchiveKey& key);

// Members of versions 2 to 4 may be compressed, per entry.
bool isCompressedMember(const Archive& archive, const ArchiveFileEntry& entry);

// Checked access to the directory block.
bool readDirectoryEntry(const Archive& archive, uint32_t offset, ArchiveDirectoryEntry& out);
bool readEntryOfDirectory(const Archive& archive, const ArchiveDirectoryEntry& directory, uint32_t index,
                          ArchiveFileEntry& out);
// The member's data range (plain bytes or compressed stream) lies inside the file.
bool memberRangeValid(const Archive& archive, const ArchiveFileEntry& entry);
uint64_t memberFileOffset(const Archive& archive, const ArchiveFileEntry& entry);

// Upper-cases a-z, keeping double-byte characters as they are.
std::string upperCase(const std::string& text, int charset);

}  // namespace archive
