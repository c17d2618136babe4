// The file functions through which assets are read: a file is served as a
// member of the archive that stands in for its folder, or opened plain when no
// archive covers it. A folder covered by an archive is that archive alone: a
// member missing there is not looked for among the plain files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "archive/lookup.h"
#include "archive/member_stream.h"
#include "archive/plain_file.h"

namespace archive {

inline constexpr int kMaxOpenStreams = 32768;
inline constexpr int kMaxFindHandles = 32768;
inline constexpr uint32_t kStreamHandleTag = 0xF0000000u;
inline constexpr uint32_t kStreamIndexMask = 0x0FFFFFFFu;

// Handle values carry the tag and the slot index; 0 is never a handle.
using StreamHandleValue = uint32_t;

struct StreamHandle {
    int kind = 0;  // 0 plain file, 1 archive member
    std::unique_ptr<PlainFile> plain;
    int archiveSlot = -1;
    MemberStream member;
};

struct FindHandle {
    int kind = 0;  // 0 file-system search, 1 archive listing
    int archiveSlot = -1;
    std::unique_ptr<ArchiveListing> listing;
    std::vector<FileInfo> found;  // file-system search: every match, in order
    size_t next = 0;
};

StreamHandleValue openStream(const char* path, int buffering, int flag, int asynchronous);
int closeStream(StreamHandleValue handle);
int64_t tellStream(StreamHandleValue handle);
int seekStream(StreamHandleValue handle, int64_t offset, int origin);
int64_t readStream(void* buffer, size_t elementSize, size_t count, StreamHandleValue handle);
int eofStream(StreamHandleValue handle);
int isReadFinished(StreamHandleValue handle);
int setCurrentDir(const char* path);
int getCurrentDir(char* buffer);  // 256 bytes; -1 (and "") when the folder does not fit
int findFirstStream(const char* pattern, FileInfo* info);  // find handle, or -1
int findNextStream(int findHandle, FileInfo* info);
int findCloseStream(int findHandle);
int initArchiveLayer();
int endArchiveLayer();

struct StreamFunctionTable {
    StreamHandleValue (*open)(const char*, int, int, int);
    int (*close)(StreamHandleValue);
    int64_t (*tell)(StreamHandleValue);
    int (*seek)(StreamHandleValue, int64_t, int);
    int64_t (*read)(void*, size_t, size_t, StreamHandleValue);
    int (*eof)(StreamHandleValue);
    int (*readFinished)(StreamHandleValue);
    int (*setCurrentDir)(const char*);
    int (*getCurrentDir)(char*);
    int (*findFirst)(const char*, FileInfo*);
    int (*findNext)(int, FileInfo*);
    int (*findClose)(int);
};
const StreamFunctionTable& archiveStreamFunctions();

// Sets the extension (without the dot; empty: "ARC") and the key string
// (empty: none) under the layer's lock.
void configureArchiveLookup(const char* extension, const char* keyString);

// Whether the archive file at path opens, under the layer's lock (see
// archiveOpens); starts the layer when it has not started.
bool checkArchiveFile(const std::string& path);

// A whole-file load as the asset loaders make it: open, seek to the end, tell,
// back to the start, one read, close. False when the file cannot be opened
// or read.
bool readWholeFile(const char* path, std::vector<uint8_t>& out);

// Where the layer's error messages go (none by default: the game keeps no log).
using ArchiveLogSink = void (*)(const char* message);
void setArchiveLogSink(ArchiveLogSink sink);

// For tests: used handle slots.
int openStreamCount();

}  // namespace archive
