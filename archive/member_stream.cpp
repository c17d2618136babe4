/*
 * Reads one archive member through a stream state. openMemberStream looks up the entry and checks
 * its range. A compressed member is decoded whole at open time; a plain member is either copied
 * from the memory image or gets its own handle on the archive file. readMemberStream then serves
 * bytes from whichever of these three sources applies, advancing position; seekMemberStream only
 * moves position, and closeMemberStream releases everything.
 */
#include "archive/member_stream.h"

#include <algorithm>
#include <cstring>

#include "archive/lz.h"

namespace archive {

namespace {

// The decoded buffer's memory and the file handle are released here too, not just marked unused,
// so a closed stream holds nothing.
void clearStream(MemberStream& s) {
    s.archive = nullptr;
    s.entry = ArchiveFileEntry{};
    s.dataOffset = 0;
    s.decoded.clear();
    s.decoded.shrink_to_fit();
    s.hasDecoded = false;
    s.file.reset();
    s.endFlag = 0;
    s.position = 0;
    s.deferred = 0;
    s.opened = false;
}

// Checks the compressed stream's head against its entry and decodes it.
bool decodeMember(const uint8_t* stream, const ArchiveFileEntry& e, std::vector<uint8_t>& out) {
    const LzHead head = readLzHead(stream);
    // The head must repeat the entry's sizes exactly, so a stream whose head disagrees with its
    // directory entry counts as damaged.
    if (head.decodedSize != e.size || head.compressedSize != e.compressedSize) return false;
    if (e.size > kMaxDecodedMemberSize) return false;
    // This refuses a size that no stream of this length could decode to, before assign allocates
    // e.size bytes.
    if (e.size > (uint64_t(e.compressedSize) - kLzHeadSize) * kLzMaxExpansion) return false;
    out.assign(e.size, 0);
    return decodeArchiveLz(stream, e.compressedSize, out.data(), out.size()) == int64_t(e.size);
}

}  // namespace

int openMemberStream(MemberStream& s, Archive& a, const char* memberPath, int deferred) {
    clearStream(s);
    if (!a.opened || a.path.empty()) return -1;
    auto entry = findFileEntry(a, memberPath);
    if (!entry || !memberRangeValid(a, *entry)) return -1;

    s.archive = &a;
    s.entry = *entry;
    s.dataOffset = memberFileOffset(a, *entry);
    s.deferred = deferred;

    if (!isCompressedMember(a, *entry)) {
        // In memory mode reads come from a.image, so no file is opened.
        if (!a.memoryMode) {
            s.file = PlainFile::open(a.path.c_str());
            if (!s.file) {
                clearStream(s);
                return -1;
            }
        }
        s.opened = true;
        return 0;
    }

    bool ok;
    if (a.memoryMode) {
        ok = decodeMember(a.image.data() + s.dataOffset, *entry, s.decoded);
    } else {
        // Read once and decoded at once: the stream never touches the file again,
        // so it keeps no handle on it.
        auto file = PlainFile::open(a.path.c_str());
        // The buffer is sized from the entry, whose range memberRangeValid has already checked.
        std::vector<uint8_t> compressed(entry->compressedSize);
        ok = file && file->seek(int64_t(s.dataOffset), 0) == 0 &&
             readUnscrambled(*file, compressed.data(), compressed.size(), a.key) == compressed.size() &&
             decodeMember(compressed.data(), *entry, s.decoded);
    }
    if (!ok) {
        clearStream(s);
        return -1;
    }
    s.hasDecoded = true;
    s.opened = true;
    return 0;
}

uint64_t readMemberStream(MemberStream& s, void* buffer, uint64_t length) {
    if (!s.opened) return 0;
    if (s.endFlag) return 0;
    // endFlag is set only by a read at or past the end, so after reading up to the last byte, eof
    // reports 0 until the next read.
    if (s.position >= s.entry.size) {
        s.endFlag = 1;
        return 0;
    }
    uint64_t n = std::min<uint64_t>(length, s.entry.size - s.position);
    if (n == 0) return 0;
    uint8_t* out = static_cast<uint8_t*>(buffer);
    if (s.hasDecoded) {
        std::memcpy(out, s.decoded.data() + s.position, size_t(n));
    } else if (s.archive->memoryMode) {
        std::memcpy(out, s.archive->image.data() + s.dataOffset + s.position, size_t(n));
    } else {
        const int64_t offset = int64_t(s.dataOffset + s.position);
        // The seek is skipped when the handle already sits at the wanted offset, as it does
        // between consecutive reads.
        if (s.file->tell() != offset && s.file->seek(offset, 0) != 0) return 0;
        n = readUnscrambled(*s.file, out, size_t(n), s.archive->key);
    }
    // For file reads n is what readUnscrambled returned, so a short read advances position only by
    // the bytes delivered.
    s.position += uint32_t(n);
    s.endFlag = 0;
    return n;
}

int seekMemberStream(MemberStream& s, int64_t offset, int origin) {
    if (!s.opened) return 0;
    // Example: a 100-byte member with seek(-7, 2) lands on 93, and a following read of 100 returns
    // 7 bytes.
    int64_t base = origin == 1 ? s.position : origin == 2 ? int64_t(s.entry.size) : 0;
    // Members are below 4 GiB: any larger offset lands on a bound anyway.
    offset = std::clamp<int64_t>(offset, -(int64_t(1) << 40), int64_t(1) << 40);
    int64_t target = base + offset;
    // A target outside the member is clamped to 0 or to its size; it is not refused.
    target = std::clamp<int64_t>(target, 0, s.entry.size);
    s.position = uint32_t(target);
    s.endFlag = 0;
    return 0;
}

uint32_t tellMemberStream(const MemberStream& s) { return s.position; }

int eofMemberStream(const MemberStream& s) { return s.endFlag ? -1 : 0; }

// Reads finish before they return, so there is never anything pending.
int completeMemberRead(MemberStream&) { return 1; }

int closeMemberStream(MemberStream& s) {
    clearStream(s);
    return 0;
}

}  // namespace archive
