// The operating system's side of the file layer: plain files read
// synchronously, and directory searches of the file system.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace archive {

// A date in local time.
struct DateRecord {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

// What a directory listing reports of one element.
struct FileInfo {
    char name[260] = {};
    int directory = 0;
    uint32_t sizeLow = 0, sizeHigh = 0;
    DateRecord creation;
    DateRecord lastWrite;
};

// FILETIME (100 ns since 1601-01-01 UTC) to local time; 0 gives all zeros.
DateRecord fileTimeToDate(uint64_t fileTime);
uint64_t unixTimeToFileTime(int64_t seconds, int64_t nanoseconds = 0);

// "\" and "/" both separate folders; the file system takes "/".
std::string toSystemPath(const char* path);

// A regular file opened for reading. Reads complete when they return.
class PlainFile {
public:
    static std::unique_ptr<PlainFile> open(const char* path);
    ~PlainFile();
    PlainFile(const PlainFile&) = delete;
    PlainFile& operator=(const PlainFile&) = delete;

    int64_t tell();
    int seek(int64_t offset, int origin);  // 0 start, 1 current, 2 end; 0 or -1
    // Whole elements read (a final partial element is consumed, not counted).
    size_t read(void* buffer, size_t elementSize, size_t count);
    int eof();                              // -1 at the end, else 0
    uint64_t size() const { return size_; }

private:
    explicit PlainFile(FILE* f, uint64_t size) : file_(f), size_(size) {}
    FILE* file_;
    uint64_t size_;
};

// Reads a whole plain file; false when it cannot be read.
bool readWholePlainFile(const char* path, std::vector<uint8_t>& out);

// A snapshot of the elements of one folder that match a pattern ("dir/*.png"),
// sorted by name; "." and ".." included when they match. Empty when the
// folder cannot be read or nothing matches.
std::vector<FileInfo> searchFileSystem(const char* pattern);

}  // namespace archive
