// The one function through which every image, sound and music file is read
// (the archive layer installs itself underneath it), and the one through
// which the game's own files are written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// Backslashes become slashes; the path is relative to the working folder.
std::string normalizePath(const char* path);

// Reads a whole asset file. False when it cannot be read (the caller then
// gives -1). Goes through the installed reader, or the plain file system.
bool readAssetFile(const char* path, std::vector<uint8_t>& out);

// readAssetFile, for a process that loads the same files again and again (a
// test program starts the platform for every case, and each start loads the
// whole pack): a file whose bytes are the same as when last read through
// here comes back as the same shared buffer, so what was made of it once can
// be kept. Every call reads the file; only the content decides. Null when
// it cannot be read or is empty.
std::shared_ptr<const std::vector<uint8_t>> readAssetShared(const char* path);

// Reads a plain file of the file system, bypassing any installed reader.
bool readPlainFile(const std::string& path, std::vector<uint8_t>& out);

// How reading one of the game's own files went: a missing file is a first
// start, a file that is there but cannot be read is the player's and must
// not be taken for missing.
enum class PlainRead { Read, Missing, Failed };
// readPlainFile, telling a missing file from one that cannot be read; the
// system's reason in `reason` when Failed.
PlainRead readPlainFile(const std::string& path, std::vector<uint8_t>& out, std::string& reason);

// Keeps the file at `path` as it is now, beside it, under the first free name
// of path.bad, path.bad.1, path.bad.2 ... (an earlier copy is never
// replaced): a copy of `bytes`, the whole file as read, or, when it could not
// be read (bytes null), a second link to the file itself. Returns what the
// player is told: "kept as NAME", or why nothing could be kept.
std::string keepAside(const std::string& path, const std::vector<uint8_t>* bytes);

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

// Whether anything of an asset folder ("Image", "Sound") can be read: the
// folder is there, or, while archive lookup is on, its archive (the folder,
// a dot and the extension, in any case) is there and passes the installed
// archive check.
bool assetFolderPresent(const std::string& folder);

// Tells whether an archive file can be opened (and says why not); the
// archive layer installs it. nullptr: any regular file counts.
using ArchiveCheck = bool (*)(const std::string& archivePath);
void setArchiveCheck(ArchiveCheck check);

// The regular file named by path with any case of the letters a-z in its
// last component: path itself when it is one, else the first such name in
// byte order, else "". The archives were made on a system whose file names
// ignore case, where "IMAGE.HAL" and "image.hal" name the same file.
std::string findFileIgnoringCase(const std::string& path);

// Writes `size` bytes to `path` in the working folder through a temporary
// file beside it (the path and ".tmp") that is renamed over it once fully
// written, so a failed write never damages the old file. False on any
// failure, after one line on standard error naming the file and the
// system's reason.
bool writeFileReplacing(const std::string& path, const void* data, size_t size);

}  // namespace platform
