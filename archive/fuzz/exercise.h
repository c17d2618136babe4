// Runs one input through everything a damaged archive can reach: the LZ
// decoder, archive opens from a file and from memory, listings of every
// folder and reads of every member. The input is the archive's plain bytes;
// it is scrambled here so that mutations act on the layout itself.
#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include "archive/lz.h"
#include "archive/member_stream.h"

namespace fuzzing {

inline constexpr const char* kFuzzKey = "quavermostbird";

// Walks the archive's folder tree. Depth stops after four nested levels, and the budget, shared by
// every level, limits how many listing entries are taken. Together they bound the work on a
// listing that never ends or loops.
inline void walkFolder(archive::Archive& a, const std::string& folder, int depth, int& budget) {
    if (depth > 4) return;
    archive::FileInfo info;
    const std::string pattern = folder + "*";
    auto listing = archive::findFirstInArchive(a, pattern.c_str(), &info);
    std::vector<std::pair<std::string, bool>> found;
    while (listing && budget-- > 0) {
        std::string name = info.name;
        // Names are collected first and visited only after the listing loop ends, so member
        // streams and deeper listings never run while this listing is in progress.
        if (name != "." && name != "..") found.push_back({name, info.directory != 0});
        if (archive::findNextInArchive(*listing, &info) != 0) break;
        listing->nextIndex += 1;
    }
    for (const auto& [name, directory] : found) {
        const std::string path = folder + name;
        if (directory) {
            walkFolder(a, path + "\\", depth + 1, budget);
            continue;
        }
        archive::MemberStream s;
        if (archive::openMemberStream(s, a, path.c_str(), 0) != 0) continue;
        uint8_t buffer[4096];
        // Reads to the end in 4 KiB pieces, so every byte of each member is decoded or
        // unscrambled.
        while (archive::readMemberStream(s, buffer, sizeof buffer) > 0) {
        }
        // Seeks to 7 bytes before the end and asks for 100, which exercises a read cut short at
        // the member's end.
        archive::seekMemberStream(s, -7, 2);
        archive::readMemberStream(s, buffer, 100);
        archive::closeMemberStream(s);
        uint64_t offset = 0;
        uint32_t size = 0;
        archive::getMemberInfo(a, path.c_str(), &offset, &size);
    }
}

inline void exerciseArchive(const uint8_t* data, size_t size) {
    // The input as an LZ stream.
    if (size >= archive::kLzHeadSize) {
        // A fixed 64 KiB output, so a head claiming more than that is refused by the size check.
        std::vector<uint8_t> out(1 << 16);
        archive::decodeArchiveLz(data, size, out.data(), out.size());
    }

    std::vector<uint8_t> image(data, data + size);
    archive::ArchiveKey key;
    archive::makeArchiveKey(kFuzzKey, key);
    // The plain input is scrambled with the same key string the opens are given, so the archive
    // code reads back the bytes the fuzzer chose.
    archive::xorWithArchiveKey(image.size(), image.data(), 0, key);

    // An anonymous memory file gives the open-from-file path a real file without touching the
    // disk; it is reached through its /proc path.
    int fd = memfd_create("archive", 0);
    if (fd < 0) return;
    size_t written = 0;
    while (written < image.size()) {
        ssize_t n = write(fd, image.data() + written, image.size() - written);
        if (n <= 0) break;
        written += size_t(n);
    }
    const std::string path = "/proc/self/fd/" + std::to_string(fd);
    archive::Archive fromFile;
    if (archive::openArchiveFromFile(fromFile, path.c_str(), kFuzzKey) == 0) {
        int budget = 256;
        walkFolder(fromFile, "", 0, budget);
        archive::ArchiveNameKey nameKey;
        // A path with ".." exercises the directory change.
        archive::changeArchiveDirectory(fromFile, "A\\B\\..", 1, &nameKey);
        archive::closeArchive(fromFile);
    }
    close(fd);

    archive::Archive fromMemory;
    // The same scrambled image is then opened from memory, which reads members from the image
    // instead of through a file.
    if (archive::openArchiveFromMemory(fromMemory, image.data(), image.size(), kFuzzKey) == 0) {
        int budget = 256;
        walkFolder(fromMemory, "", 0, budget);
        archive::closeArchive(fromMemory);
    }
}

}  // namespace fuzzing
