#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <unordered_map>

#include "platform/report.h"

namespace platform {

namespace {
AssetReader g_reader = nullptr;
ArchiveCheck g_archiveCheck = nullptr;
ArchiveSettings g_archive;

bool sameIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    auto upper = [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; };
    for (size_t i = 0; i < a.size(); ++i)
        if (upper(a[i]) != upper(b[i])) return false;
    return true;
}
}  // namespace

std::string normalizePath(const char* path) {
    std::string out = path ? path : "";
    for (char& c : out)
        if (c == '\\') c = '/';
    return out;
}

PlainRead readPlainFile(const std::string& path, std::vector<uint8_t>& out, std::string& reason) {
    out.clear();
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        reason = std::strerror(errno);
        return errno == ENOENT ? PlainRead::Missing : PlainRead::Failed;
    }
    bool ok = true;
    // Read straight into room for the whole file: growing the buffer chunk by
    // chunk allocates and copies a picture file several times over.
    struct stat info {};
    if (fstat(fileno(f), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
        out.resize(size_t(info.st_size));
        const size_t n = std::fread(out.data(), 1, out.size(), f);
        out.resize(n);
        if (n < size_t(info.st_size) && std::ferror(f)) {
            reason = std::strerror(errno);
            std::fclose(f);
            out.clear();
            return PlainRead::Failed;
        }
    }
    uint8_t buffer[65536];
    for (;;) {
        size_t n = std::fread(buffer, 1, sizeof buffer, f);
        out.insert(out.end(), buffer, buffer + n);
        if (n < sizeof buffer) {
            ok = !std::ferror(f);
            if (!ok) reason = std::strerror(errno);
            break;
        }
    }
    std::fclose(f);
    if (!ok) out.clear();
    return ok ? PlainRead::Read : PlainRead::Failed;
}

bool readPlainFile(const std::string& path, std::vector<uint8_t>& out) {
    std::string reason;
    return readPlainFile(path, out, reason) == PlainRead::Read;
}

bool readAssetFile(const char* path, std::vector<uint8_t>& out) {
    out.clear();
    if (!path || !*path) return false;
    std::string normalized = normalizePath(path);
    if (g_reader) return g_reader(normalized, out);
    return readPlainFile(normalized, out);
}

std::shared_ptr<const std::vector<uint8_t>> readAssetShared(const char* path) {
    // One buffer for every read: it grows to the largest file once, where a
    // fresh buffer per file would be mapped, filled and unmapped each time.
    static std::vector<uint8_t> scratch;
    static std::unordered_map<std::string, std::shared_ptr<const std::vector<uint8_t>>> known;
    if (!readAssetFile(path, scratch) || scratch.empty()) return nullptr;
    auto& entry = known[normalizePath(path)];
    if (!entry || *entry != scratch) entry = std::make_shared<const std::vector<uint8_t>>(scratch);
    return entry;
}

void setAssetReader(AssetReader reader) { g_reader = reader; }

const ArchiveSettings& archiveSettings() { return g_archive; }

ArchiveSettings& mutableArchiveSettings() { return g_archive; }

void setArchiveCheck(ArchiveCheck check) { g_archiveCheck = check; }

bool assetFolderPresent(const std::string& folder) {
    std::error_code error;
    if (std::filesystem::is_directory(folder, error)) return true;
    if (!g_archive.enabled) return false;
    const std::string archive = findFileIgnoringCase(folder + "." + g_archive.extension);
    return !archive.empty() && (g_archiveCheck == nullptr || g_archiveCheck(archive));
}

std::string findFileIgnoringCase(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    if (fs::is_regular_file(path, error)) return path;
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // Directory order differs between file systems: the smallest name is
    // taken so that every run chooses the same file.
    std::string best;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string candidate = it->path().filename().string();
        if (!sameIgnoringCase(candidate, name) || (!best.empty() && candidate >= best)) continue;
        std::error_code kind;
        if (fs::is_regular_file(it->path(), kind)) best = candidate;
    }
    if (best.empty()) return {};
    return slash == std::string::npos ? best : path.substr(0, slash + 1) + best;
}

namespace {

// The whole buffer, or false with errno set.
bool writeAll(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= size_t(n);
    }
    return true;
}

constexpr int MAX_KEPT_COPIES = 10000;

// Writes a new file `name` holding `bytes`; never replaces one (EEXIST). A
// partly written copy is removed. 0, or the errno of the failure.
int writeNewFile(const std::string& name, const std::vector<uint8_t>& bytes) {
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return errno;
    bool ok = writeAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    int reason = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        reason = errno;
    }
    if (!ok) ::unlink(name.c_str());
    return reason;
}

}  // namespace

std::string keepAside(const std::string& path, const std::vector<uint8_t>* bytes) {
    // The name only, as the player knows the file: save.dat.bad beside save.dat.
    const std::string shown = std::filesystem::path(path).filename().string();
    for (int n = 0; n < MAX_KEPT_COPIES; ++n) {
        const std::string suffix = n == 0 ? ".bad" : ".bad." + std::to_string(n);
        const int reason = bytes ? writeNewFile(path + suffix, *bytes)
                                 : (::link(path.c_str(), (path + suffix).c_str()) == 0 ? 0 : errno);
        if (reason == 0) return "kept as " + shown + suffix;
        if (reason != EEXIST) return std::string("no copy could be kept: ") + std::strerror(reason);
    }
    return "no copy could be kept: " + std::to_string(MAX_KEPT_COPIES) + " copies are there already";
}

bool writeFileReplacing(const std::string& path, const void* data, size_t size) {
    const std::string temp = path + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        reportProblem("cannot write " + path + ": " + temp + ": " + std::strerror(errno));
        return false;
    }
    // Flushed to the disk before the rename, so that a crash just after it
    // cannot leave an empty file where the old one was.
    bool ok = writeAll(fd, static_cast<const uint8_t*>(data), size) && ::fsync(fd) == 0;
    int reason = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        reason = errno;
    }
    if (ok && std::rename(temp.c_str(), path.c_str()) == 0) return true;
    if (ok) reason = errno;
    std::remove(temp.c_str());
    reportProblem("cannot write " + path + ": " + std::strerror(reason));
    return false;
}

}  // namespace platform
