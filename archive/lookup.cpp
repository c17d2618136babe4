/*
 * Decides which archive serves a path and keeps every opened archive in a fixed table of
 * reference-counted slots. makeFullPath turns the caller's path into an absolute one.
 * findArchiveForPath first tries the archive it remembered last, then tries each folder of the
 * path in turn, outermost first, looking for a file named after that folder with the extension.
 * openArchiveByPath shares a slot among all users of one archive path, and freeUnusedArchives
 * closes any slot whose count has dropped to zero. All of these share one process-wide
 * LookupState.
 */
#include "archive/lookup.h"

#include <unistd.h>

#include <cstring>

#include "platform/files.h"
#include "platform/report.h"

namespace archive {

// A function-local static, so the state is built on first use rather than at some point in static
// initialisation.
LookupState& lookupState() {
    static LookupState state;
    return state;
}

// Only a non-empty extension of at most 63 bytes is kept; anything else clears it, and the lookup
// then uses "ARC".
int arcSetExtensionImpl(const char* extension) {
    LookupState& st = lookupState();
    if (extension != nullptr && *extension != '\0' && std::strlen(extension) <= kMaxExtension)
        st.extension = extension;
    else
        st.extension.clear();
    return 0;
}

int arcSetKeyStringImpl(const char* keyString) {
    LookupState& st = lookupState();
    // An empty string cannot be repeated into a key: it counts as none.
    if (keyString == nullptr || *keyString == '\0') {
        st.keyStringSet = false;
        st.keyString.clear();
    } else {
        st.keyStringSet = true;
        // strnlen caps the copy at 12 bytes, so a longer key string is cut short rather than
        // refused.
        st.keyString.assign(keyString, strnlen(keyString, kMaxKeyString));
    }
    return 0;
}

bool currentFolder(std::string& out) {
    char buffer[kMaxArchivePath];
    if (getcwd(buffer, sizeof buffer) == nullptr) return false;
    out = buffer;
    return true;
}

// Example: with cwd "/game", "data/../x/./y" becomes "/game/data", then "/game" at "..", then
// "/game/x"; "." adds nothing, and the last "y" gives "/game/x/y".
int makeFullPath(std::string& out, const char* path) {
    std::string cwd;
    if (!currentFolder(cwd)) return -1;
    if (path == nullptr) {
        out = cwd;
        return 0;
    }
    if (std::strlen(path) >= kMaxArchivePath) return -1;

    // Operating-system paths are UTF-8: every "/" or "\" separates.
    std::string result;
    const char* p = path;
    // An absolute path drops every leading separator and starts from an empty result. A relative
    // path starts from cwd, except when cwd is "/", which would otherwise give "//".
    if (isSeparator(*p)) {
        while (isSeparator(*p)) ++p;
    } else if (cwd != "/") {
        result = cwd;
    }
    std::string component;
    for (;; ++p) {
        const char c = *p;
        if (c != '\0' && !isSeparator(c)) {
            component += c;
            // The check runs as each byte is added, so an overlong component is refused before the
            // rest of the path is read.
            if (component.size() > kMaxComponent) return -1;
            continue;
        }
        if (c == '\0') {
            // The last component is kept as it stands, even "." or "..".
            if (!component.empty()) result += "/" + component;
            break;
        }
        if (component.empty()) continue;
        if (component == "..") {
            size_t slash = result.rfind('/');
            // When the only slash is the one at index 0, the result becomes empty, and the root is
            // put back after the loop.
            if (slash != std::string::npos) result.resize(slash);  // never above the root
        } else if (component != ".") {
            result += "/" + component;
        }
        component.clear();
        // The check runs after every component, so the result never grows far past the limit while
        // it is being built.
        if (result.size() >= kMaxArchivePath) return -1;
    }
    if (result.empty()) result.push_back('/');  // the root itself
    if (result.size() >= kMaxArchivePath) return -1;
    out = result;
    return 0;
}

namespace {

// A folder whose archive lies at or under the base folder.
bool servedFolder(const std::string& prefix, const std::string& base) {
    // Example: base "/game" serves "/game/data" but neither "/gamex" nor "/game" itself; base "/"
    // serves every folder except the root.
    if (base == "/") return prefix.size() > 1;
    return prefix.size() > base.size() && prefix.compare(0, base.size(), base) == 0 &&
           prefix[base.size()] == '/';
}

void forgetCachedArchive(LookupState& st) {
    st.cachedSlot = -1;
    st.cachedArchivePath.clear();
    st.cachedFolder.clear();
    st.cachedPrefixLength = 0;
}

// A damaged archive would otherwise only show as every file of its folder
// failing to load, one by one: it is named itself, once a run.
void reportDamaged(const std::string& archivePath, const std::string& reason) {
    LookupState& st = lookupState();
    // insert returns false as its second value when the path is already in the set, so each
    // archive is reported at most once per run.
    if (!st.reportedDamaged.insert(archivePath).second) return;
    std::string name = archivePath;
    // Inside the base folder the message names the archive relative to it, so "/game/data.ARC" is
    // shown as "data.ARC".
    if (!st.baseFolder.empty() && name.compare(0, st.baseFolder.size(), st.baseFolder) == 0 &&
        name.size() > st.baseFolder.size() && name[st.baseFolder.size()] == '/')
        name.erase(0, st.baseFolder.size() + 1);
    platform::reportProblem(name + " is damaged (" + reason + ") and is not used");
}

// The archive that stands in for the folder at prefix, as a slot with one
// reference taken, or -1.
int openFolderArchive(const std::string& prefix, const std::string& extension, std::string& archivePath) {
    // Example: prefix "/game/data" with extension "ARC" looks for "/game/data.ARC", letting the
    // disk decide the case.
    const std::string named = prefix + "." + extension;
    const std::string onDisk = platform::findFileIgnoringCase(named);
    // A file gone from the disk may still be open in the cache under its name.
    archivePath = onDisk.empty() ? named : onDisk;
    std::string whyNot;
    const int slot = openArchiveByPath(-1, archivePath, 0, 0, &whyNot);
    // Only a file that really exists and gave a reason is reported; a missing archive is the
    // normal case and stays silent.
    if (slot < 0 && !onDisk.empty() && !whyNot.empty()) reportDamaged(archivePath, whyNot);
    return slot;
}

}  // namespace

void setLookupBaseFolder(const std::string& folder) {
    LookupState& st = lookupState();
    st.baseFolder = folder;
    forgetCachedArchive(st);
}

int findArchiveForPath(const char* path, int& slot, std::string* archivePath, std::string* memberPath) {
    LookupState& st = lookupState();
    std::string full;
    if (makeFullPath(full, path) != 0) return kPathRefused;
    if (st.baseFolder.empty() && !currentFolder(st.baseFolder)) return kNoArchive;

    const size_t cached = st.cachedPrefixLength;
    // The cache matches only when the folder is followed by a '/', so a cached "/game/data" does
    // not catch "/game/database/x".
    if (cached != 0 && full.size() > cached && full.compare(0, cached, st.cachedFolder) == 0 && full[cached] == '/') {
        // The cached slot is passed as a hint, so a hit takes its reference without scanning the
        // table.
        int s = openArchiveByPath(st.cachedSlot, st.cachedArchivePath, 0, 0);
        if (s >= 0) {
            slot = s;
            if (archivePath) *archivePath = st.cachedArchivePath;
            if (memberPath) *memberPath = full.substr(cached + 1);
            return kArchiveFound;
        }
        // Gone since: forget it and search again.
        forgetCachedArchive(st);
    }

    const std::string extension = st.extension.empty() ? std::string("ARC") : st.extension;
    // Outermost folder first; the root and the file name itself are never tried.
    for (size_t j = 1; j < full.size(); ++j) {
        if (full[j] != '/') continue;
        const std::string prefix = full.substr(0, j);
        if (!servedFolder(prefix, st.baseFolder)) continue;
        // A candidate too long to name ends the whole search, because every later prefix is longer
        // still.
        if (prefix.size() + 1 + extension.size() >= kMaxArchivePath) return kNoArchive;
        std::string candidate;
        int s = openFolderArchive(prefix, extension, candidate);
        if (s < 0) continue;
        st.cachedSlot = s;
        st.cachedArchivePath = candidate;
        st.cachedFolder = prefix;
        st.cachedPrefixLength = prefix.size();
        slot = s;
        if (archivePath) *archivePath = candidate;
        if (memberPath) *memberPath = full.substr(j + 1);
        return kArchiveFound;
    }
    return kNoArchive;
}

int openArchiveByPath(int hint, const std::string& archivePath, int memoryLoad, int /*asynchronous*/,
                      std::string* whyNot) {
    LookupState& st = lookupState();
    if (archivePath.empty() || archivePath.size() >= kMaxArchivePath) return -1;
    // The hint is trusted only when its slot holds this same path; otherwise the table is scanned.
    if (hint >= 0 && hint < kMaxArchives && st.slots[hint] && st.slots[hint]->path == archivePath) {
        st.slots[hint]->referenceCount += 1;
        return hint;
    }
    int lastFree = -1;
    int seen = 0;
    // The scan stops once it has seen every occupied slot, so lastFree is the last empty slot met
    // before that point, or -1.
    for (int i = 0; i < kMaxArchives && seen < st.archiveCount; ++i) {
        if (!st.slots[i]) {
            lastFree = i;
            continue;
        }
        ++seen;
        if (st.slots[i]->path == archivePath) {
            st.slots[i]->referenceCount += 1;
            return i;
        }
    }
    if (st.archiveCount >= kMaxArchives) {
        // With the table full, unused archives are closed first. lastFree is reset because the
        // slots freed here are found by the scan that follows.
        freeUnusedArchives();
        if (st.archiveCount >= kMaxArchives) return -1;
        lastFree = -1;
    }
    int chosen = lastFree;
    for (int i = 0; chosen < 0 && i < kMaxArchives; ++i)
        if (!st.slots[i]) chosen = i;
    if (chosen < 0) return -1;

    auto slot = std::make_unique<ArchiveSlot>();
    const char* key = st.keyStringSet ? st.keyString.c_str() : nullptr;
    int r = memoryLoad ? openArchiveLoaded(slot->archive, archivePath.c_str(), key, whyNot)
                       : openArchiveFromFile(slot->archive, archivePath.c_str(), key, whyNot);
    // On failure the new slot is destroyed here, and neither the table nor the count changes.
    if (r != 0) return -1;
    slot->referenceCount = 1;
    slot->path = archivePath;
    st.slots[chosen] = std::move(slot);
    st.archiveCount += 1;
    return chosen;
}

// The reference taken by the open is given back at once, so a successful check leaves the archive
// cached with its count unchanged.
bool archiveOpens(const std::string& path) {
    std::string full;
    if (makeFullPath(full, path.c_str()) != 0) return false;
    std::string whyNot;
    const int slot = openArchiveByPath(-1, full, 0, 0, &whyNot);
    if (slot < 0) {
        if (!whyNot.empty()) reportDamaged(full, whyNot);
        return false;
    }
    releaseArchiveReference(slot);
    return true;
}

void freeUnusedArchives() {
    LookupState& st = lookupState();
    for (auto& slot : st.slots) {
        // Slots at zero or below count as unused, and archiveCount is reduced for each slot that
        // is cleared.
        if (slot && slot->referenceCount <= 0) {
            closeArchive(slot->archive);
            slot.reset();
            st.archiveCount -= 1;
        }
    }
}

void releaseArchiveReference(int slot) {
    LookupState& st = lookupState();
    if (slot < 0 || slot >= kMaxArchives || !st.slots[slot]) return;
    // The count stops at zero, so an extra release cannot make it negative.
    if (st.slots[slot]->referenceCount > 0) st.slots[slot]->referenceCount -= 1;
}

Archive* archiveInSlot(int slot) {
    LookupState& st = lookupState();
    if (slot < 0 || slot >= kMaxArchives || !st.slots[slot]) return nullptr;
    return &st.slots[slot]->archive;
}

int archiveReferenceCount(int slot) {
    LookupState& st = lookupState();
    if (slot < 0 || slot >= kMaxArchives || !st.slots[slot]) return -1;
    return st.slots[slot]->referenceCount;
}

}  // namespace archive
