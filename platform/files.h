// The one function through which every image, sound and music file is read.
// The archive layer installs itself underneath it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Backslashes become slashes; the path is relative to the working folder.
std::string normalizePath(const char* path);

// Reads a whole asset file. False when it cannot be read (the caller then
// gives -1). Goes through the installed reader, or the plain file system.
bool readAssetFile(const char* path, std::vector<uint8_t>& out);

// Reads a plain file of the file system, bypassing any installed reader.
bool readPlainFile(const std::string& path, std::vector<uint8_t>& out);

// A reader receives the normalised path. Returning false means "not found".
using AssetReader = bool (*)(const std::string& normalizedPath, std::vector<uint8_t>& out);
void setAssetReader(AssetReader reader);  // nullptr restores the plain reader

// What arcSetEnabled / arcSetExtension / arcSetKeyString stored.
struct ArchiveSettings {
    bool enabled = false;
    std::string extension;
    std::string keyString;
};
const ArchiveSettings& archiveSettings();

}  // namespace platform
