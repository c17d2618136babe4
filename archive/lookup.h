// Which archive stands in for a path: the archive named after one of the
// path's folders (the folder's path, a dot and the extension), outermost
// folder first, among the folders under the game's working folder. Opened
// archives stay in a cache with reference counts; the last archive found is
// remembered so that the next file of its folder needs no search.
//
// None of these take the layer's lock; the stream functions call them under it.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <set>
#include <string>

#include "archive/access.h"

namespace archive {

inline constexpr int kMaxArchives = 4096;
inline constexpr size_t kMaxExtension = 63;
inline constexpr size_t kMaxKeyString = 12;
inline constexpr size_t kMaxComponent = 255;

struct ArchiveSlot {
    int referenceCount = 0;  // open member streams and listings using the archive
    Archive archive;
    std::string path;
};

struct LookupState {
    std::array<std::unique_ptr<ArchiveSlot>, kMaxArchives> slots;
    int archiveCount = 0;
    std::string extension;     // empty: "ARC"
    bool keyStringSet = false;
    std::string keyString;     // at most 12 bytes
    int cachedSlot = -1;
    std::string cachedArchivePath;
    std::string cachedFolder;       // the folder it stands in for, as the path spelled it
    size_t cachedPrefixLength = 0;  // 0: nothing cached
    std::string baseFolder;         // archives serve only folders below it
    std::set<std::string> reportedDamaged;  // archives already named as damaged
};
LookupState& lookupState();

int arcSetExtensionImpl(const char* extension);
int arcSetKeyStringImpl(const char* keyString);

// The absolute path of path (relative to the current folder, or absolute), "/"
// between components, "." and ".." resolved except as the last component.
// The caller's case is kept. 0, or -1 when a component is longer than 255
// bytes or the result does not fit kMaxArchivePath.
int makeFullPath(std::string& out, const char* path);

enum : int { kArchiveFound = 0, kNoArchive = -1, kPathRefused = -2 };
// kArchiveFound with one reference taken on slot, kNoArchive, or
// kPathRefused for a path too long to handle. The archive of a folder is
// the file named after it in any case (see platform::findFileIgnoringCase);
// archivePath receives the name as it is on the disk. An archive that is
// there but cannot be opened is no candidate: it is named once on standard
// error with the reason, and the walk goes on.
int findArchiveForPath(const char* path, int& slot, std::string* archivePath, std::string* memberPath);
// The archive's slot with one reference taken, or -1 (with the reason in
// whyNot when the file is there but is no archive that can be read).
int openArchiveByPath(int hint, const std::string& archivePath, int memoryLoad, int asynchronous,
                      std::string* whyNot = nullptr);
// Whether the archive file at path opens (it then stays in the cache); when
// it does not, it is named once as damaged, as the walk does.
bool archiveOpens(const std::string& path);
// Closes every archive nobody uses.
void freeUnusedArchives();

void releaseArchiveReference(int slot);
Archive* archiveInSlot(int slot);
int archiveReferenceCount(int slot);  // -1 for an empty slot

// Where archives may be found: the folders below this one (the working folder
// when the layer started). Clears the remembered archive.
void setLookupBaseFolder(const std::string& folder);
bool currentFolder(std::string& out);

}  // namespace archive
