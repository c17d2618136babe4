/*
 * Routes the asset readers' stream and find calls either to a member of an archive or to a plain
 * file, chosen for each path by findArchiveForPath. One process-wide LayerState, guarded by one
 * mutex, holds the fixed table of stream handles, a growable table of find handles and the log
 * sink, and the calls that touch them take that lock first. The layer starts on the first open,
 * search or archive check, or through initArchiveLayer. endArchiveLayer marks it stopped, so the
 * next use starts it again. An archive-backed handle holds a reference to its archive slot, which
 * is released when the handle closes or when opening the member fails.
 */
#include "archive/streams.h"

#include <unistd.h>

#include <array>
#include <cstring>
#include <limits>
#include <mutex>

namespace archive {

namespace {

// Shared by the functions below. openCount equals the number of non-null entries in handles,
// because openStream fills and counts a slot together and closeStream empties and uncounts it
// together. finds only grows; closed find slots are set to null and reused.
struct LayerState {
    std::mutex lock;  // the handle tables, the archive cache and the lookups
    // Set by startLocked and cleared by endArchiveLayer. While it is false, opens, searches and
    // archive checks start the layer themselves.
    bool started = false;
    // The index into this array is the low bits of a stream handle value; a null entry is a free
    // slot.
    std::array<std::unique_ptr<StreamHandle>, kMaxOpenStreams> handles;
    int openCount = 0;
    // The index into this vector is the find handle given to callers.
    std::vector<std::unique_ptr<FindHandle>> finds;
    ArchiveLogSink log = nullptr;
};

// Allocated on the first call; a function-local static is initialized once, even when callers
// arrive concurrently.
LayerState& layer() {
    static LayerState* state = new LayerState;  // outlives every static user
    return *state;
}

// Callers hold the layer lock. When no sink is set, the message is dropped.
void logError(const char* message) {
    if (layer().log) layer().log(message);
}

// Must run with the lock held. It drops archives that nothing references, then bases later lookups
// on the current working folder, or on an empty folder when that cannot be read.
void startLocked() {
    LayerState& L = layer();
    freeUnusedArchives();
    std::string cwd;
    setLookupBaseFolder(currentFolder(cwd) ? cwd : std::string());
    L.started = true;
}

// Maps a handle value back to its slot. Example: 0xF0000005 carries the tag in its top four bits
// and gives index 5. Zero, or any value whose top bits differ from the tag, is rejected, so a zero
// handle never resolves. A free slot gives null too.
StreamHandle* handleFor(StreamHandleValue h) {
    if ((h & ~kStreamIndexMask) != kStreamHandleTag) return nullptr;
    uint32_t index = h & kStreamIndexMask;
    if (index >= uint32_t(kMaxOpenStreams)) return nullptr;
    return layer().handles[index].get();
}

// Negative or out-of-range find handles and closed slots all give null.
FindHandle* findFor(int h) {
    LayerState& L = layer();
    if (h < 0 || size_t(h) >= L.finds.size()) return nullptr;
    return L.finds[size_t(h)].get();
}

}  // namespace

// buffering and flag are ignored. Returns 0 on any failure: a null path, every slot in use, a path
// the lookup refuses, or a member or plain file that does not open. The new handle is stored only
// after it opened, so a failed open leaves no slot taken.
StreamHandleValue openStream(const char* path, int /*buffering*/, int /*flag*/, int asynchronous) {
    LayerState& L = layer();
    std::lock_guard<std::mutex> guard(L.lock);
    if (!L.started) startLocked();
    if (path == nullptr) return 0;
    // This is the case that is reported through the log sink.
    if (L.openCount >= kMaxOpenStreams) {
        logError("同時に開けるファイルの数が限界を超えました\n");
        return 0;
    }
    // Takes the lowest free slot, so closed slots are reused before higher ones.
    int index = 0;
    while (index < kMaxOpenStreams && L.handles[size_t(index)]) ++index;
    if (index == kMaxOpenStreams) return 0;

    auto h = std::make_unique<StreamHandle>();
    int slot = -1;
    std::string member;
    // On kArchiveFound, slot names an archive that now holds a reference for this open, and member
    // is the path inside that archive.
    const int found = findArchiveForPath(path, slot, nullptr, &member);
    if (found == kPathRefused) return 0;
    if (found == kArchiveFound) {
        h->kind = 1;
        h->archiveSlot = slot;
        if (openMemberStream(h->member, *archiveInSlot(slot), member.c_str(), asynchronous) != 0) {
            releaseArchiveReference(slot);
            return 0;  // the archive is the folder: no plain file is tried
        }
    } else {
        h->kind = 0;
        // Separators are converted before the operating system sees the path.
        h->plain = PlainFile::open(toSystemPath(path).c_str());
        if (!h->plain) return 0;
    }
    L.handles[size_t(index)] = std::move(h);
    L.openCount += 1;
    // Example: slot 3 is returned as 0xF0000003.
    return StreamHandleValue(index) | kStreamHandleTag;
}

int closeStream(StreamHandleValue handle) {
    LayerState& L = layer();
    std::lock_guard<std::mutex> guard(L.lock);
    StreamHandle* h = handleFor(handle);
    if (h == nullptr) return -1;
    if (h->kind == 1) {
        // The stream points into the archive: close it before letting the archive go.
        closeMemberStream(h->member);
        releaseArchiveReference(h->archiveSlot);
    }
    // The index comes from the handle value that handleFor has already checked.
    L.handles[handle & kStreamIndexMask].reset();
    L.openCount -= 1;
    return 0;
}

int64_t tellStream(StreamHandleValue handle) {
    std::lock_guard<std::mutex> guard(layer().lock);
    StreamHandle* h = handleFor(handle);
    if (h == nullptr) return -1;
    // A member position is widened to int64_t; an invalid handle gives -1.
    return h->kind == 1 ? int64_t(tellMemberStream(h->member)) : h->plain->tell();
}

int seekStream(StreamHandleValue handle, int64_t offset, int origin) {
    std::lock_guard<std::mutex> guard(layer().lock);
    StreamHandle* h = handleFor(handle);
    if (h == nullptr) return -1;
    return h->kind == 1 ? seekMemberStream(h->member, offset, origin) : h->plain->seek(offset, origin);
}

int64_t readStream(void* buffer, size_t elementSize, size_t count, StreamHandleValue handle) {
    std::lock_guard<std::mutex> guard(layer().lock);
    StreamHandle* h = handleFor(handle);
    if (h == nullptr) return -1;
    // A request for zero bytes returns 0 without touching the stream.
    if (elementSize == 0 || count == 0 || buffer == nullptr) return 0;
    if (h->kind == 0) return int64_t(h->plain->read(buffer, elementSize, count));
    // Members are below 4 GiB, so a product that overflows asks for everything left.
    uint64_t total = count > std::numeric_limits<uint64_t>::max() / elementSize
                         ? std::numeric_limits<uint64_t>::max()
                         : uint64_t(elementSize) * count;
    uint64_t delivered = readMemberStream(h->member, buffer, total);
    // Only whole elements count. With elementSize 4 and 10 bytes delivered, 2 is returned, and the
    // two trailing bytes are still consumed.
    return int64_t(delivered / elementSize);
}

int eofStream(StreamHandleValue handle) {
    std::lock_guard<std::mutex> guard(layer().lock);
    StreamHandle* h = handleFor(handle);
    if (h == nullptr) return -1;
    return h->kind == 1 ? eofMemberStream(h->member) : h->plain->eof();
}

int isReadFinished(StreamHandleValue handle) {
    std::lock_guard<std::mutex> guard(layer().lock);
    StreamHandle* h = handleFor(handle);
    if (h == nullptr) return -1;
    // Plain reads finish before they return, so a plain handle always counts as finished; a member
    // asks its own stream.
    return h->kind == 1 ? completeMemberRead(h->member) : 1;
}

int setCurrentDir(const char* path) {
    if (path != nullptr) {
        // Backslashes become slashes before chdir; a null path changes nothing.
        int r = chdir(toSystemPath(path).c_str());
        (void)r;
    }
    return 0;
}

// buffer must hold 256 bytes: a folder of 255 characters plus its terminator fits, and one of 256
// does not. This call does not take the layer lock.
int getCurrentDir(char* buffer) {
    std::string cwd;
    if (!currentFolder(cwd) || cwd.size() >= 256) {
        buffer[0] = '\0';
        return -1;
    }
    std::memcpy(buffer, cwd.c_str(), cwd.size() + 1);
    return 0;
}

// Returns the find handle and fills info with the first match. It returns -1 when the pattern is
// null, the table is full, the lookup refuses the path, or nothing matches. As in openStream, the
// handle is stored only once a first match exists.
int findFirstStream(const char* pattern, FileInfo* info) {
    LayerState& L = layer();
    std::lock_guard<std::mutex> guard(L.lock);
    if (!L.started) startLocked();
    if (pattern == nullptr) return -1;
    // Reuses the lowest closed slot. An index equal to the vector's size means a new slot is
    // appended further down.
    size_t index = 0;
    while (index < L.finds.size() && L.finds[index]) ++index;
    if (index >= size_t(kMaxFindHandles)) return -1;

    auto f = std::make_unique<FindHandle>();
    int slot = -1;
    std::string member;
    const int found = findArchiveForPath(pattern, slot, nullptr, &member);
    if (found == kPathRefused) return -1;
    if (found == kArchiveFound) {
        f->kind = 1;
        f->archiveSlot = slot;
        f->listing = findFirstInArchive(*archiveInSlot(slot), member.c_str(), info);
        if (!f->listing) {
            releaseArchiveReference(slot);
            return -1;
        }
    } else {
        f->kind = 0;
        // The whole folder is read at this point; later calls walk this snapshot and do not see
        // later changes to the folder.
        f->found = searchFileSystem(pattern);
        if (f->found.empty()) return -1;
        if (info) *info = f->found[0];
        // found[0] has already been handed out, so the next call starts at 1.
        f->next = 1;
    }
    if (index == L.finds.size()) L.finds.emplace_back();
    L.finds[index] = std::move(f);
    return int(index);
}

int findNextStream(int findHandle, FileInfo* info) {
    std::lock_guard<std::mutex> guard(layer().lock);
    FindHandle* f = findFor(findHandle);
    if (f == nullptr) return -1;
    if (f->kind == 0) {
        // Example: with three matches, the next two calls give found[1] and found[2], and the call
        // after that gives -1.
        if (f->next >= f->found.size()) return -1;
        if (info) *info = f->found[f->next];
        f->next += 1;
        return 0;
    }
    if (findNextInArchive(*f->listing, info) != 0) return -1;
    // The listing's position moves on here, and only after a successful fetch.
    f->listing->nextIndex += 1;
    return 0;
}

int findCloseStream(int findHandle) {
    LayerState& L = layer();
    std::lock_guard<std::mutex> guard(L.lock);
    FindHandle* f = findFor(findHandle);
    if (f == nullptr) return -1;
    if (f->kind == 1) {
        // The listing is dropped before the archive reference it was made from.
        f->listing.reset();
        releaseArchiveReference(f->archiveSlot);
    }
    L.finds[size_t(findHandle)].reset();
    return 0;
}

// Gives -1 when the layer is already running, including when an open or a search started it
// implicitly.
int initArchiveLayer() {
    LayerState& L = layer();
    std::lock_guard<std::mutex> guard(L.lock);
    if (L.started) return -1;
    startLocked();
    return 0;
}

// Only drops archives that nothing references; streams and finds that are still open keep their
// references and their slots.
int endArchiveLayer() {
    LayerState& L = layer();
    std::lock_guard<std::mutex> guard(L.lock);
    if (!L.started) return -1;
    freeUnusedArchives();
    L.started = false;
    return 0;
}

const StreamFunctionTable& archiveStreamFunctions() {
    // The initialization is positional, so this order must match the field order of
    // StreamFunctionTable.
    static const StreamFunctionTable table = {
        openStream,     closeStream,     tellStream,    seekStream,
        readStream,     eofStream,       isReadFinished, setCurrentDir,
        getCurrentDir,  findFirstStream, findNextStream, findCloseStream,
    };
    return table;
}

void configureArchiveLookup(const char* extension, const char* keyString) {
    std::lock_guard<std::mutex> guard(layer().lock);
    // Does not start the layer.
    arcSetExtensionImpl(extension);
    arcSetKeyStringImpl(keyString);
}

bool checkArchiveFile(const std::string& path) {
    LayerState& L = layer();
    std::lock_guard<std::mutex> guard(L.lock);
    if (!L.started) startLocked();
    return archiveOpens(path);
}

// Goes through the function table, so archive members and plain files load the same way. The size
// comes from seeking to the end and telling, and sizes above half of the size_t range are refused
// before the resize. The read asks for one element of the whole size, so it returns 1 only when
// every byte arrived: a 40-byte file is read as read(data, 40, 1). An empty file succeeds without
// a read, because readStream returns 0 for a zero element size.
bool readWholeFile(const char* path, std::vector<uint8_t>& out) {
    out.clear();
    const StreamFunctionTable& fn = archiveStreamFunctions();
    StreamHandleValue h = fn.open(path, 0, 1, 0);
    if (h == 0) return false;
    bool ok = false;
    if (fn.seek(h, 0, 2) == 0) {
        int64_t size = fn.tell(h);
        if (size >= 0 && uint64_t(size) <= std::numeric_limits<size_t>::max() / 2 && fn.seek(h, 0, 0) == 0) {
            out.resize(size_t(size));
            ok = size == 0 || fn.read(out.data(), out.size(), 1, h) == 1;
        }
    }
    fn.close(h);
    // A failed load never leaves a partial buffer behind.
    if (!ok) out.clear();
    return ok;
}

// Taken under the lock, so the sink does not change while an open is logging.
void setArchiveLogSink(ArchiveLogSink sink) {
    std::lock_guard<std::mutex> guard(layer().lock);
    layer().log = sink;
}

// Counts occupied stream slots only; find handles are not included.
int openStreamCount() {
    std::lock_guard<std::mutex> guard(layer().lock);
    return layer().openCount;
}

}  // namespace archive
