// One archive member read as a file of its own. A compressed member is
// decoded whole when the stream opens; a plain member is read from the
// archive file at each read and unscrambled by its file offset.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "archive/access.h"

namespace archive {

// No member decodes to more than this; a larger size marks a damaged entry.
inline constexpr uint32_t kMaxDecodedMemberSize = 256u << 20;

struct MemberStream {
    Archive* archive = nullptr;
    ArchiveFileEntry entry;
    uint64_t dataOffset = 0;           // absolute file offset of the member's bytes
    std::vector<uint8_t> decoded;      // compressed members: the whole member
    bool hasDecoded = false;
    std::unique_ptr<PlainFile> file;   // own handle on the archive file (plain members)
    int endFlag = 0;
    uint32_t position = 0;
    int deferred = 0;                  // kept; reads complete when they return
    bool opened = false;
};

// 0, or -1 when the member is missing, a directory, damaged, or the archive
// has no file to reopen (opened from an image handed in).
int openMemberStream(MemberStream& stream, Archive& archive, const char* memberPath, int deferred);
uint64_t readMemberStream(MemberStream& stream, void* buffer, uint64_t length);
int seekMemberStream(MemberStream& stream, int64_t offset, int origin);
uint32_t tellMemberStream(const MemberStream& stream);
int eofMemberStream(const MemberStream& stream);
int completeMemberRead(MemberStream& stream);  // 1: nothing pending
int closeMemberStream(MemberStream& stream);

}  // namespace archive
