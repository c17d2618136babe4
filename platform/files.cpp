#include "platform/files.h"

#include <cstdio>
#include <mutex>

namespace platform {

namespace {
AssetReader g_reader = nullptr;
ArchiveSettings g_archive;
}  // namespace

std::string normalizePath(const char* path) {
    std::string out = path ? path : "";
    for (char& c : out)
        if (c == '\\') c = '/';
    return out;
}

bool readPlainFile(const std::string& path, std::vector<uint8_t>& out) {
    out.clear();
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    bool ok = true;
    uint8_t buffer[65536];
    for (;;) {
        size_t n = std::fread(buffer, 1, sizeof buffer, f);
        out.insert(out.end(), buffer, buffer + n);
        if (n < sizeof buffer) {
            ok = !std::ferror(f);
            break;
        }
    }
    std::fclose(f);
    if (!ok) out.clear();
    return ok;
}

bool readAssetFile(const char* path, std::vector<uint8_t>& out) {
    out.clear();
    if (!path || !*path) return false;
    std::string normalized = normalizePath(path);
    if (g_reader) return g_reader(normalized, out);
    return readPlainFile(normalized, out);
}

void setAssetReader(AssetReader reader) { g_reader = reader; }

const ArchiveSettings& archiveSettings() { return g_archive; }

ArchiveSettings& mutableArchiveSettings() { return g_archive; }

}  // namespace platform
