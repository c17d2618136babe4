/*
 * Plain files, time conversions and searches of the operating system's folders. PlainFile wraps a
 * stdio handle on a regular file and records its size when it opens. searchFileSystem lists a
 * folder and keeps the names that match the pattern's last component in any case. It sorts these
 * names, then fills each FileInfo from stat. Times become 100-ns counts from 1601 and then local
 * calendar fields.
 */
#include "archive/plain_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <ctime>

#include "archive/access.h"

namespace archive {

namespace {

// Seconds between 1601-01-01 and 1970-01-01.
constexpr int64_t kFileTimeEpochOffset = 11644473600LL;

void fillInfo(FileInfo& info, const std::string& name, const struct stat* st) {
    // Callers pass only names shorter than FileInfo::name, so the name and its terminating NUL
    // fit.
    std::memcpy(info.name, name.c_str(), name.size() + 1);
    // Without stat data only the name is filled in.
    if (st == nullptr) return;
    info.directory = S_ISDIR(st->st_mode) ? 1 : 0;
    uint64_t size = S_ISREG(st->st_mode) ? uint64_t(st->st_size) : 0;
    info.sizeLow = uint32_t(size);
    info.sizeHigh = uint32_t(size >> 32);
    // The file system keeps no reliable creation time: the last change stands in.
    info.lastWrite = fileTimeToDate(unixTimeToFileTime(st->st_mtim.tv_sec, st->st_mtim.tv_nsec));
    info.creation = info.lastWrite;
}

std::string upperAscii(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return s;
}

}  // namespace

DateRecord fileTimeToDate(uint64_t fileTime) {
    DateRecord d;
    if (fileTime == 0) return d;
    // fileTime counts 100-ns ticks since 1601; dividing by 10^7 gives seconds, and subtracting the
    // offset moves them to the Unix epoch.
    int64_t seconds = int64_t(fileTime / 10000000ULL) - kFileTimeEpochOffset;
    time_t t = time_t(seconds);
    struct tm tmv {};
    if (localtime_r(&t, &tmv) == nullptr) return d;
    d.year = tmv.tm_year + 1900;
    d.month = tmv.tm_mon + 1;
    d.day = tmv.tm_mday;
    d.hour = tmv.tm_hour;
    d.minute = tmv.tm_min;
    d.second = tmv.tm_sec;
    return d;
}

uint64_t unixTimeToFileTime(int64_t seconds, int64_t nanoseconds) {
    // Example: Unix second 0 becomes 11644473600 seconds, which is 116444736000000000 ticks. A
    // time before 1601 gives 0, which fileTimeToDate turns into an empty record.
    int64_t s = seconds + kFileTimeEpochOffset;
    if (s < 0) return 0;
    return uint64_t(s) * 10000000ULL + uint64_t(nanoseconds / 100);
}

std::string toSystemPath(const char* path) {
    std::string p = path ? path : "";
    std::replace(p.begin(), p.end(), '\\', '/');
    return p;
}

std::unique_ptr<PlainFile> PlainFile::open(const char* path) {
    if (path == nullptr || *path == '\0') return nullptr;
    FILE* f = std::fopen(path, "rb");
    if (f == nullptr) return nullptr;
    struct stat st {};
    // fstat on the open handle, so the type checked is that of the file actually opened; folders
    // and devices are refused.
    if (fstat(fileno(f), &st) != 0 || !S_ISREG(st.st_mode)) {
        std::fclose(f);
        return nullptr;
    }
    return std::unique_ptr<PlainFile>(new PlainFile(f, uint64_t(st.st_size)));
}

PlainFile::~PlainFile() { std::fclose(file_); }

int64_t PlainFile::tell() { return int64_t(ftello(file_)); }

int PlainFile::seek(int64_t offset, int origin) {
    int whence = origin == 1 ? SEEK_CUR : origin == 2 ? SEEK_END : SEEK_SET;
    return fseeko(file_, off_t(offset), whence) == 0 ? 0 : -1;
}

size_t PlainFile::read(void* buffer, size_t elementSize, size_t count) {
    if (elementSize == 0 || count == 0) return 0;
    return std::fread(buffer, elementSize, count, file_);
}

int PlainFile::eof() { return std::feof(file_) ? -1 : 0; }

bool readWholePlainFile(const char* path, std::vector<uint8_t>& out) {
    auto file = PlainFile::open(path);
    if (!file) return false;
    out.resize(size_t(file->size()));
    // The whole file is read as one element, so a short read fails the call; an empty file
    // succeeds without a read.
    return out.empty() || file->read(out.data(), out.size(), 1) == 1;
}

std::vector<FileInfo> searchFileSystem(const char* pattern) {
    std::vector<FileInfo> found;
    // Operating-system paths: "/" alone separates, and no byte pairs up with the next.
    const std::string path = toSystemPath(pattern);
    size_t slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    std::string filePart = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::string upperPattern = upperAscii(filePart);

    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) return found;
    std::vector<std::string> names;
    while (struct dirent* e = readdir(dir)) {
        std::string name = e->d_name;
        // Names too long for FileInfo::name are skipped here, which is what keeps the copy in
        // fillInfo inside the buffer.
        if (name.size() >= sizeof(FileInfo::name)) continue;
        // Like the archive listings, the file system is searched without regard to case.
        if (matchWildcard(upperAscii(name).c_str(), upperPattern.c_str(), kNoCharset) == 0)
            names.push_back(std::move(name));
    }
    closedir(dir);
    // readdir gives no order, so sorting makes the results the same from one run to the next.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        FileInfo info;
        struct stat st {};
        std::string full = folder + "/" + name;
        // A name whose stat fails is still listed, with only its name set.
        fillInfo(info, name, stat(full.c_str(), &st) == 0 ? &st : nullptr);
        found.push_back(info);
    }
    return found;
}

}  // namespace archive
