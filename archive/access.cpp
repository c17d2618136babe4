/*
 * Opens an archive in one of two modes and answers lookups against its in-memory directory block.
 * File mode reads and unscrambles only the header and the directory block, and keeps the file open
 * for member data. Memory mode, for a handed-in image or a whole file read at once, unscrambles
 * the entire image and points the block into it. Both paths check the key, version and header
 * layout before any Archive field is set, then setTables fixes the table offsets and marks the
 * archive opened. findFileEntry and findFirstInArchive move currentDirectory while walking and put
 * it back, while changeArchiveDirectory leaves it at the target.
 */
#include "archive/access.h"

#include <cerrno>
#include <cstring>

#include "archive/lz.h"

namespace archive {

namespace {

size_t blockSize(const Archive& a) { return a.header.blockSize; }

constexpr const char* kNotAnArchive = "not an archive, or packed with another key";
constexpr const char* kCutShort = "cut short";

// Fails an open, saying why when the caller asked.
int refuse(std::string* whyNot, const std::string& reason) {
    if (whyNot) *whyNot = reason;
    return -1;
}

std::string versionTooNew(int version) {
    return "version " + std::to_string(version) + ", newer than the versions 0 to " +
           std::to_string(kMaxArchiveVersion) + " this game reads";
}

// The header's regions must lie inside the file and the tables inside the
// block, with room for the root's directory entry. Empty when they do.
std::string layoutProblem(const ArchiveHeader& h, uint64_t fileSize) {
    if (h.version > kMaxArchiveVersion) return versionTooNew(h.version);
    // The header size depends on the version: 24 bytes, or 28 from version 4, which adds the code
    // page.
    if (fileSize < headerSize(h.version)) return kCutShort;
    // Sums are taken in 64 bits so an offset near the 32-bit limit cannot wrap past the check; for
    // example 0xFFFFFFF0 + 0x20 stays 0x100000010.
    if (uint64_t(h.blockOffset) + h.blockSize > fileSize) return "its directory lies past the end of the file";
    // The root's directory entry sits at offset 0 of the directory table, so these 16 bytes must
    // fit for the first readDirectoryEntry to succeed.
    if (h.fileTableOffset > h.blockSize || uint64_t(h.directoryTableOffset) + kDirectoryEntrySize > h.blockSize)
        return "its tables lie outside its directory";
    if (h.dataOffset > fileSize) return "its data lies past the end of the file";
    return {};
}

void setTables(Archive& a) {
    // Code pages exist only in version 4 headers, so older archives use charset 0, whose lead
    // bytes come from isLeadByte's default ranges.
    a.charset = a.header.version >= 4 ? charsetForCodePage(a.header.codePage) : 0;
    a.fileTable = a.header.fileTableOffset;
    a.directoryTable = a.header.directoryTableOffset;
    // Every open starts in the root directory, at offset 0 of the directory table.
    a.currentDirectory = 0;
    a.opened = true;
}

bool magicMatches(const uint8_t* headBytes) { return readU16(headBytes) == kArchiveMagic; }

// Runs the key check on the first 8 bytes (still scrambled): the derived key,
// then the fallback key. The key that revealed the magic is left in key.
bool checkKey(const uint8_t* scrambled8, ArchiveKey& key) {
    uint8_t head[8];
    // The trial works on a copy, so the caller's bytes stay scrambled whichever key wins and can
    // then be unscrambled once with that key.
    std::memcpy(head, scrambled8, 8);
    xorWithArchiveKey(8, head, 0, key);
    if (magicMatches(head)) return true;
    // If this key fails too, key is left holding the fallback key, and the caller refuses the
    // open.
    key = fallbackArchiveKey();
    std::memcpy(head, scrambled8, 8);
    xorWithArchiveKey(8, head, 0, key);
    return magicMatches(head);
}

int openFromImage(Archive& a, std::vector<uint8_t>&& image, const char* keyString, const std::string& path,
                  std::string* whyNot) {
    // This is checked before initArchiveState so that an archive already open is left untouched
    // rather than reset.
    if (a.opened) return -1;
    initArchiveState(a);
    if (image.size() < 8) return refuse(whyNot, kCutShort);
    ArchiveKey key;
    makeArchiveKey(keyString, key);
    if (!checkKey(image.data(), key)) return refuse(whyNot, kNotAnArchive);
    // Unscrambling the whole image from file offset 0 makes every later read from it plain, with
    // no key work per read.
    xorWithArchiveKey(image.size(), image.data(), 0, key);
    // The version is read before parseHeader because it decides how many header bytes exist.
    const int version = readU16(image.data() + 2);
    if (version > kMaxArchiveVersion) return refuse(whyNot, versionTooNew(version));
    if (image.size() < headerSize(version)) return refuse(whyNot, kCutShort);
    ArchiveHeader header = parseHeader(image.data());
    if (std::string problem = layoutProblem(header, image.size()); !problem.empty()) return refuse(whyNot, problem);
    // Archive fields are set only after every check has passed, so a refused open leaves the state
    // that initArchiveState produced.
    a.image = std::move(image);
    a.header = header;
    a.key = key;
    a.fileSize = a.image.size();
    // block points inside image, so image must not be resized while the archive is open or this
    // pointer dangles.
    a.block = a.image.data() + header.blockOffset;
    a.memoryMode = true;
    a.path = path;
    setTables(a);
    return 0;
}

// Name entry: word count, sum, the upper-case name in whole words (ending in
// at least one zero), then the stored-case name with its zero.
bool nameMatches(const Archive& a, const ArchiveFileEntry& e, const ArchiveNameKey& key) {
    uint64_t off = e.nameOffset;
    // The 4-byte count and sum come first, and checking them before the bytes rejects most
    // non-matching names cheaply.
    if (off + 4 > blockSize(a)) return false;
    const uint8_t* p = a.block + off;
    // For a key made from "AB", words is 2/4+1 = 1 and sum is 65+66 = 131, so only entries with
    // exactly those two values reach the byte comparison.
    if (readU16(p) != key.words || readU16(p + 2) != key.sum) return false;
    uint64_t bytes = uint64_t(key.words) * 4;
    if (off + 4 + bytes > blockSize(a)) return false;
    // The key bytes are zero-padded, so comparing whole words also compares the padding zeros, and
    // a longer name with the same prefix does not match.
    return std::memcmp(p + 4, key.bytes.data(), size_t(bytes)) == 0;
}

bool entryNames(const Archive& a, const ArchiveFileEntry& e, std::string& upper, std::string& stored) {
    uint64_t off = e.nameOffset;
    if (off + 4 > blockSize(a)) return false;
    uint64_t words = readU16(a.block + off);
    uint64_t start = off + 4;
    // A word count of zero would leave no terminating zero to check.
    if (words == 0 || start + words * 4 > blockSize(a)) return false;
    const char* upperText = reinterpret_cast<const char*>(a.block + start);
    // The last byte of the upper-case words must be zero so that assign, which reads up to a zero,
    // cannot run past the words.
    if (upperText[words * 4 - 1] != '\0') return false;
    upper.assign(upperText);
    uint64_t storedStart = start + words * 4;
    if (storedStart >= blockSize(a)) return false;
    // The record does not bound the stored name, so a zero is required before the block end to
    // keep the following assign inside the block.
    const void* zero = std::memchr(a.block + storedStart, 0, size_t(blockSize(a) - storedStart));
    if (zero == nullptr) return false;
    stored.assign(reinterpret_cast<const char*>(a.block + storedStart));
    // The size must be strictly less, to leave room for the zero that findNextInArchive copies
    // into FileInfo::name.
    return stored.size() < sizeof(FileInfo::name);
}

std::optional<ArchiveFileEntry> findInCurrent(const Archive& a, const ArchiveNameKey& key, bool wantDirectory) {
    ArchiveDirectoryEntry dir;
    // The entries of the current directory are scanned in table order, and the first entry of the
    // wanted kind with a matching key wins.
    if (!readDirectoryEntry(a, a.currentDirectory, dir)) return std::nullopt;
    for (uint32_t i = 0; i < dir.entryCount; ++i) {
        ArchiveFileEntry e;
        // An entry past the block end ends the search, so the later entries of a damaged directory
        // are not found.
        if (!readEntryOfDirectory(a, dir, i, e)) return std::nullopt;
        if (e.isDirectory() == wantDirectory && nameMatches(a, e, key)) return e;
    }
    return std::nullopt;
}

bool hasSeparator(const char* path, int charset) {
    // The walk steps by whole characters, so the trail byte of a double-byte character is never
    // taken for a separator.
    for (const char* p = path; *p; p += charLength(p, charset))
        if (isSeparator(*p)) return true;
    return false;
}

void fillSpecial(FileInfo& info, const char* name) {
    // The special entries "." and ".." are reported as directories with zero size and times.
    info = FileInfo{};
    std::strcpy(info.name, name);
    info.directory = 1;
}

}  // namespace

size_t readUnscrambled(PlainFile& file, uint8_t* buffer, size_t count, const ArchiveKey& key) {
    // The key position is taken from the file's current offset, so a read at any position
    // unscrambles correctly. If the position cannot be told, nothing is read and 0 is returned.
    int64_t offset = file.tell();
    if (offset < 0) return 0;
    size_t n = file.read(buffer, 1, count);
    xorWithArchiveKey(n, buffer, uint64_t(offset), key);
    return n;
}

bool isCompressedMember(const Archive& a, const ArchiveFileEntry& e) {
    return a.header.version >= 2 && e.compressedSize != kPlainMember;
}

bool readDirectoryEntry(const Archive& a, uint32_t offset, ArchiveDirectoryEntry& out) {
    // The offset may come straight from an entry, so it is used only after this 64-bit bound
    // check.
    uint64_t at = uint64_t(a.directoryTable) + offset;
    if (at + kDirectoryEntrySize > blockSize(a)) return false;
    out = parseDirectoryEntry(a.block + at);
    return true;
}

bool readEntryOfDirectory(const Archive& a, const ArchiveDirectoryEntry& dir, uint32_t index, ArchiveFileEntry& out) {
    const uint64_t size = fileEntrySize(a.header.version);
    // Entries lie back to back from firstEntry. For example, fileTable 100, firstEntry 88 and
    // index 2 in version 2 give 100+88+2*44 = 276, which needs a blockSize of at least 320.
    uint64_t at = uint64_t(a.fileTable) + dir.firstEntry + uint64_t(index) * size;
    if (at + size > blockSize(a)) return false;
    out = parseFileEntry(a.block + at, a.header.version);
    return true;
}

uint64_t memberFileOffset(const Archive& a, const ArchiveFileEntry& e) {
    // An entry's data offset is relative to the data area, so the absolute position adds the
    // header's dataOffset, in 64 bits so the sum cannot wrap.
    return uint64_t(a.header.dataOffset) + e.dataOffset;
}

bool memberRangeValid(const Archive& a, const ArchiveFileEntry& e) {
    // A compressed member occupies compressedSize bytes in the file, and a plain one occupies size
    // bytes.
    uint64_t length = isCompressedMember(a, e) ? e.compressedSize : e.size;
    // A compressed stream shorter than its own head cannot be decoded.
    if (isCompressedMember(a, e) && length < kLzHeadSize) return false;
    // fileSize is the file's size in file mode and the image's size in memory mode.
    return memberFileOffset(a, e) + length <= a.fileSize;
}

std::string upperCase(const std::string& text, int charset) {
    std::string out = text;
    for (size_t i = 0; i < out.size();) {
        // The loop walks by characters so that only single-byte a-z change; a trail byte in the
        // a-z range stays as it is, which matches makeNameKey's upper-casing.
        size_t step = charLength(out.c_str() + i, charset);
        if (step == 0) break;  // an embedded zero ends the text
        if (step == 1 && out[i] >= 'a' && out[i] <= 'z') out[i] = char(out[i] - 'a' + 'A');
        i += step;
    }
    return out;
}

void initArchiveState(Archive& a) {
    a.header = ArchiveHeader{};
    a.charset = 0;
    a.file.reset();
    a.image.clear();
    // shrink_to_fit asks for the buffers to be released rather than only emptied, so that a closed
    // archive need not keep its image or block memory.
    a.image.shrink_to_fit();
    a.ownedBlock.clear();
    a.ownedBlock.shrink_to_fit();
    a.block = nullptr;
    a.fileTable = a.directoryTable = a.currentDirectory = 0;
    a.path.clear();
    a.key.fill(0);
    a.memoryMode = false;
    a.fileSize = 0;
    a.opened = false;
}

int openArchiveFromFile(Archive& a, const char* path, const char* keyString, std::string* whyNot) {
    // Both checks come before initArchiveState, so an archive already open, or a missing or
    // overlong path, leaves the state untouched and whyNot unset.
    if (a.opened || path == nullptr) return -1;
    if (std::strlen(path) >= kMaxArchivePath) return -1;
    initArchiveState(a);
    // errno is cleared so that a failed open that sets no error is reported as "not a regular
    // file" instead of with a stale message.
    errno = 0;
    auto file = PlainFile::open(path);
    if (!file) return refuse(whyNot, errno != 0 ? std::strerror(errno) : "not a regular file");
    const uint64_t fileSize = file->size();
    ArchiveKey key;
    makeArchiveKey(keyString, key);

    // The buffer has room for the largest header, 28 bytes in version 4.
    uint8_t head[28];
    // Only the first 8 bytes are read to test the keys, since the header size is unknown until the
    // version is unscrambled.
    if (fileSize < 8 || file->read(head, 1, 8) != 8) return refuse(whyNot, kCutShort);
    if (!checkKey(head, key)) return refuse(whyNot, kNotAnArchive);
    // checkKey worked on a copy, so head is unscrambled here with the key it settled on.
    xorWithArchiveKey(8, head, 0, key);
    const int version = readU16(head + 2);
    if (version > kMaxArchiveVersion) return refuse(whyNot, versionTooNew(version));
    const size_t rest = headerSize(version) - 8;
    // The rest of the header follows at file offset 8, and readUnscrambled picks up the key at
    // that same position.
    if (readUnscrambled(*file, head + 8, rest, key) != rest) return refuse(whyNot, kCutShort);
    ArchiveHeader header = parseHeader(head);
    if (std::string problem = layoutProblem(header, fileSize); !problem.empty()) return refuse(whyNot, problem);

    // Only the directory block is loaded; member data stays in the file and is read through the
    // handle kept open.
    std::vector<uint8_t> block(header.blockSize);
    // The block is unscrambled from its own file offset, blockOffset, because readUnscrambled
    // takes the key position from the file's position after the seek.
    if (file->seek(header.blockOffset, 0) != 0 ||
        readUnscrambled(*file, block.data(), block.size(), key) != block.size())
        return refuse(whyNot, "its directory cannot be read");

    a.header = header;
    a.key = key;
    a.fileSize = fileSize;
    a.ownedBlock = std::move(block);
    a.block = a.ownedBlock.data();
    a.file = std::move(file);
    a.path = path;
    a.memoryMode = false;
    setTables(a);
    return 0;
}

int openArchiveFromMemory(Archive& a, const uint8_t* image, size_t imageSize, const char* keyString) {
    if (a.opened || image == nullptr) return -1;
    // The image is copied and the copy is unscrambled. No path is kept and no reason text is given
    // for this kind of open.
    return openFromImage(a, std::vector<uint8_t>(image, image + imageSize), keyString, std::string(), nullptr);
}

int openArchiveLoaded(Archive& a, const char* path, const char* keyString, std::string* whyNot) {
    if (a.opened || path == nullptr || std::strlen(path) >= kMaxArchivePath) return -1;
    std::vector<uint8_t> image;
    errno = 0;
    // errno is handled as in openArchiveFromFile: a read failure that sets no errno is reported as
    // "cannot be read".
    if (!readWholePlainFile(path, image)) return refuse(whyNot, errno != 0 ? std::strerror(errno) : "cannot be read");
    return openFromImage(a, std::move(image), keyString, path, whyNot);
}

int closeArchive(Archive& a) {
    // Closing an archive that is not open succeeds and changes nothing.
    if (!a.opened) return 0;
    initArchiveState(a);
    return 0;
}

int terminateArchive(Archive& a) {
    closeArchive(a);
    initArchiveState(a);
    return 0;
}

// In memory mode the image returned is already unscrambled; file mode keeps no image and gives
// nullptr.
const uint8_t* getArchiveImage(const Archive& a) { return a.memoryMode ? a.image.data() : nullptr; }

int getMemberInfo(Archive& a, const char* memberPath, uint64_t* dataOffset, uint32_t* size) {
    auto e = findFileEntry(a, memberPath);
    // An entry whose data would run past the end of the file is reported as missing, the same as a
    // path that is absent.
    if (!e || !memberRangeValid(a, *e)) return -1;
    if (dataOffset) *dataOffset = memberFileOffset(a, *e);
    // size is the member's unpacked size, even for a compressed member whose stream length
    // differs.
    if (size) *size = e->size;
    return 0;
}

int enterDirectory(Archive& a, const ArchiveNameKey& key) {
    if (!a.opened) return -1;
    // Only directory entries are considered, so a file with the same name is skipped.
    auto e = findInCurrent(a, key, true);
    ArchiveDirectoryEntry sub;
    // The target's directory entry must be readable before currentDirectory moves, so a damaged
    // offset leaves the position unchanged.
    if (!e || !readDirectoryEntry(a, e->dataOffset, sub)) return -1;
    a.currentDirectory = e->dataOffset;
    return 0;
}

int changeArchiveDirectory(Archive& a, const char* path, int restore, ArchiveNameKey* keyOut) {
    if (!a.opened || path == nullptr) return -1;
    if (std::strcmp(path, ".") == 0) return 0;
    // A lone separator goes to the root.
    if (isSeparator(path[0]) && path[1] == '\0') {
        a.currentDirectory = 0;
        return 0;
    }
    if (std::strcmp(path, "..") == 0) {
        ArchiveDirectoryEntry cur, parent;
        // The root's parent is kNoParent, so ".." fails at the root. The parent's entry is read
        // before moving, so a damaged parent offset is refused.
        if (!readDirectoryEntry(a, a.currentDirectory, cur) || cur.parent == kNoParent) return -1;
        if (!readDirectoryEntry(a, cur.parent, parent)) return -1;
        a.currentDirectory = cur.parent;
        return 0;
    }

    ArchiveNameKey key;
    size_t length = 0;
    // A single name is entered directly; restore has no effect here because enterDirectory moves
    // nothing when it fails.
    if (!hasSeparator(path, a.charset)) {
        if (!makeNameKey(path, key, a.charset, &length)) return -1;
        if (keyOut) *keyOut = key;
        return enterDirectory(a, key);
    }

    const uint32_t saved = a.currentDirectory;
    int result = -1;
    size_t pos = 0;
    // The path is walked one component at a time. For example, "A/B/" enters A (pos 1), skips the
    // separator to pos 2, enters B (pos 3), and the trailing separator followed by the zero ends
    // with success.
    for (;;) {
        if (!makeNameKey(path + pos, key, a.charset, &length)) break;
        // keyOut ends up holding the key of the last component tried, including one that failed.
        if (keyOut) *keyOut = key;
        if (length == 0 && isSeparator(path[pos])) {
            a.currentDirectory = 0;  // a leading or doubled separator starts at the root
        } else if (enterDirectory(a, key) != 0) {
            break;
        }
        pos += length;
        if (path[pos] == '\0' || (isSeparator(path[pos]) && path[pos + 1] == '\0')) {
            result = 0;
            break;
        }
        pos += 1;  // the separator
    }
    // With restore set, a failed walk returns to where it started; without it, the directories
    // already entered stay current.
    if (result != 0 && restore) a.currentDirectory = saved;
    return result;
}

std::optional<ArchiveFileEntry> findFileEntry(Archive& a, const char* memberPath) {
    if (!a.opened || memberPath == nullptr) return std::nullopt;
    // The walk moves currentDirectory as it enters each component, and it is put back before
    // returning, whether or not the file was found.
    const uint32_t saved = a.currentDirectory;
    std::optional<ArchiveFileEntry> found;
    size_t pos = 0;
    // For "IMG/A.PNG", "IMG" gives length 3 and a separator at 3, so IMG is entered and pos
    // becomes 4; "A.PNG" then ends at the zero and is looked up as a non-directory entry.
    for (;;) {
        ArchiveNameKey key;
        size_t length = 0;
        if (!makeNameKey(memberPath + pos, key, a.charset, &length)) break;
        size_t next = pos + length;
        if (memberPath[next] == '\0') {
            if (length > 0) found = findInCurrent(a, key, false);
            break;  // a path ending with a separator names a directory: no file
        }
        // An empty component, from a leading or doubled separator, restarts at the root.
        if (length == 0) {
            a.currentDirectory = 0;
        } else if (enterDirectory(a, key) != 0) {
            break;
        }
        pos = next + 1;
    }
    a.currentDirectory = saved;
    return found;
}

int splitPath(const char* path, int charset, std::string& filePart, std::string& directoryPart) {
    filePart.clear();
    directoryPart.clear();
    if (path == nullptr || std::strlen(path) >= kMaxArchivePath) return -1;
    const char* last = nullptr;
    // The split is made at the last separator or colon found at the start of a character. For
    // example, "GFX\*.PNG" gives directory "GFX" and file "*.PNG", and "C:X" gives "C" and "X".
    for (const char* p = path; *p; p += charLength(p, charset))
        if (isSeparator(*p) || *p == ':') last = p;
    if (last == nullptr) {
        filePart = path;
    } else {
        directoryPart.assign(path, size_t(last - path));
        filePart = last + 1;
    }
    return 0;
}

namespace {

bool sameChar(const char* a, size_t la, const char* b, size_t lb) {
    // Characters are compared as whole byte runs, so a one-byte character never equals a
    // double-byte one.
    return la == lb && std::memcmp(a, b, la) == 0;
}

// Matching is greedy and backtracks only to the most recent star: on a mismatch the star takes one
// more name character and matching resumes after it. Against "*.PNG", "AB.PNG" fails with the star
// taking nothing, fails again with "A", and matches when the star takes "AB".
bool globMatch(const char* name, const char* pattern, int charset) {
    const char* n = name;
    const char* p = pattern;
    const char* starPattern = nullptr;
    const char* starName = nullptr;
    while (*n) {
        // A run of stars acts as one star.
        if (*p == '*') {
            while (*p == '*') ++p;
            starPattern = p;
            starName = n;
            continue;
        }
        size_t ln = charLength(n, charset);
        size_t lp = charLength(p, charset);
        // lp is 0 at the end of the pattern, which never matches a remaining name character. "?"
        // takes one whole character, of one byte or two.
        if (lp != 0 && ((lp == 1 && *p == '?') || sameChar(n, ln, p, lp))) {
            n += ln;
            p += lp;
            continue;
        }
        if (starPattern == nullptr) return false;
        // Let the last star take one more character and try again from there.
        starName += charLength(starName, charset);
        n = starName;
        p = starPattern;
    }
    while (*p == '*') ++p;
    return *p == '\0';
}

}  // namespace

int matchWildcard(const char* name, const char* pattern, int charset) {
    if (name == nullptr || pattern == nullptr) return -1;
    if (globMatch(name, pattern, charset)) return 0;
    // "NAME.*" also covers NAME without any extension ("*.*" every name).
    const char* lastDot = nullptr;
    const char* p = pattern;
    // The last dot is found by characters, so a trail byte equal to '.' is not counted.
    for (; *p; p += charLength(p, charset))
        if (*p == '.') lastDot = p;
    // The fallback applies only when the pattern ends in ".*" and the name has no dot. For
    // example, "README" fails "READ*.*" but matches its head "READ*".
    if (lastDot != nullptr && lastDot[1] == '*' && lastDot[2] == '\0' && std::strchr(name, '.') == nullptr) {
        std::string head(pattern, size_t(lastDot - pattern));
        if (globMatch(name, head.c_str(), charset)) return 0;
    }
    return -1;
}

std::unique_ptr<ArchiveListing> findFirstInArchive(Archive& a, const char* pathPattern, FileInfo* info) {
    if (!a.opened) return nullptr;
    std::string filePart, directoryPart;
    if (splitPath(pathPattern, a.charset, filePart, directoryPart) != 0) return nullptr;
    if (filePart.size() >= kMaxPattern) return nullptr;
    // Entries are matched against their upper-case names, so the pattern and the directory are
    // upper-cased first.
    filePart = upperCase(filePart, a.charset);
    directoryPart = upperCase(directoryPart, a.charset);

    auto listing = std::make_unique<ArchiveListing>();
    listing->archive = &a;
    const uint32_t saved = a.currentDirectory;
    if (!directoryPart.empty()) {
        // The directory is entered only to learn its offset. Restore 0 is enough because
        // currentDirectory is put back right after, whatever the result.
        int r = changeArchiveDirectory(a, directoryPart.c_str(), 0, nullptr);
        listing->directory = a.currentDirectory;
        a.currentDirectory = saved;
        if (r != 0) return nullptr;
    } else {
        listing->directory = a.currentDirectory;
    }
    listing->pattern = filePart;
    listing->nextIndex = 0;
    // A listing with no first match is not returned at all.
    if (findNextInArchive(*listing, info) != 0) return nullptr;
    // The index is stepped past the first result so the listing resumes after it.
    listing->nextIndex += 1;
    return listing;
}

int findNextInArchive(ArchiveListing& listing, FileInfo* info) {
    const Archive& a = *listing.archive;
    ArchiveDirectoryEntry dir;
    if (!a.opened || !readDirectoryEntry(a, listing.directory, dir)) return -1;
    // The root lists only "."; other directories list "." and "..". So a subdirectory with 3
    // entries has 5 indexes, and index 2 is entry 0.
    const int64_t specials = dir.parent == kNoParent ? 1 : 2;
    const int64_t total = specials + dir.entryCount;
    for (int64_t i = listing.nextIndex; i < total; ++i) {
        if (i < specials) {
            const char* name = i == 0 ? "." : "..";
            if (matchWildcard(name, listing.pattern.c_str(), a.charset) != 0) continue;
            if (info) fillSpecial(*info, name);
            listing.nextIndex = int(i);
            return 0;
        }
        ArchiveFileEntry e;
        if (!readEntryOfDirectory(a, dir, uint32_t(i - specials), e)) break;  // damaged tail
        std::string upper, stored;
        // Entries whose names cannot be read are skipped rather than ending the listing.
        if (!entryNames(a, e, upper, stored)) continue;
        // Matching uses the upper-case name, while the stored-case name is what gets reported.
        if (matchWildcard(upper.c_str(), listing.pattern.c_str(), a.charset) != 0) continue;
        if (info) {
            *info = FileInfo{};
            std::memcpy(info->name, stored.c_str(), stored.size() + 1);
            info->directory = e.isDirectory() ? 1 : 0;
            info->sizeLow = e.size;
            // Sizes are 32-bit in the archive, so the high part is always zero.
            info->sizeHigh = 0;
            info->creation = fileTimeToDate(e.creationTime);
            info->lastWrite = fileTimeToDate(e.lastWriteTime);
        }
        listing.nextIndex = int(i);
        return 0;
    }
    // At the end nextIndex is set past every index, clamped to fit an int, so later calls find
    // nothing.
    listing.nextIndex = total > INT32_MAX ? INT32_MAX : int(total);
    return -1;
}

}  // namespace archive
