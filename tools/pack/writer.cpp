/*
 * Builds archive images in memory from a tree of named nodes, and writes them to disk.
 * ArchiveWriter collects files and directories through addFile and addDirectory. valid checks
 * every stored name against the character set the version implies. buildPlain lays out a header,
 * then the data area, then a block holding the name entries, the file table and the directory
 * table, and build XORs that image with the key. encodeLz produces the compressed member format
 * used from version 2 on, and packFolder runs the whole path from a folder on disk to an archive
 * file, with addFolder walking the tree in sorted order.
 */
#include "tools/pack/writer.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

#include "archive/lz.h"
#include "archive/plain_file.h"

namespace pack {

using archive::writeU16;
using archive::writeU32;
using archive::writeU64;

// One tree node, and the root owns the whole tree through children. A directory has children and
// no data; a file keeps its bytes uncompressed plus a request for compression, which buildPlain
// grants or refuses. Times start at zero and are stored as given.
struct ArchiveWriter::Node {
    std::string name;
    bool directory = false;
    std::vector<uint8_t> data;
    bool compress = false;
    uint64_t creationTime = 0;
    uint64_t lastWriteTime = 0;
    std::vector<std::unique_ptr<Node>> children;
};

// Linear search that returns the first item whose path matches exactly, or null. Paths are
// slash-joined from the root with no leading or trailing slash, e.g. "SUB/inner.txt" or "SUB".
const LayoutItem* Layout::find(const std::string& path) const {
    for (const LayoutItem& item : items)
        if (item.path == path) return &item;
    return nullptr;
}

// The root is a directory with an empty name. It gets no file entry of its own, only the first
// slot of the directory table.
ArchiveWriter::ArchiveWriter(PackOptions options) : options_(std::move(options)), root_(new Node) {
    root_->directory = true;
}

ArchiveWriter::~ArchiveWriter() = default;

namespace {

// Splits on '/' only and drops empty components, so "a//b/" gives a and b, and "" or "/" gives
// none. A backslash is kept in the name here; nameStorable rejects it later.
std::vector<std::string> splitComponents(const std::string& path) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : path) {
        if (c == '/') {
            if (!part.empty()) parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty()) parts.push_back(part);
    return parts;
}

}  // namespace

// Walks one component at a time and matches only directory children, so a file with the same name
// does not stop a directory from being created beside it. With create false it returns null at the
// first missing component; an empty path returns the root.
ArchiveWriter::Node* ArchiveWriter::folder(const std::string& path, bool create) {
    Node* node = root_.get();
    for (const std::string& part : splitComponents(path)) {
        Node* next = nullptr;
        for (auto& child : node->children)
            if (child->directory && child->name == part) next = child.get();
        if (next == nullptr) {
            if (!create) return nullptr;
            node->children.push_back(std::make_unique<Node>());
            next = node->children.back().get();
            next->name = part;
            next->directory = true;
        }
        node = next;
    }
    return node;
}

// A path with no components is ignored. Missing parent folders are created with zero times, and
// the file is appended after the existing children of its folder, which is the order the file
// table keeps.
void ArchiveWriter::addFile(const std::string& path, std::vector<uint8_t> data, bool compress,
                            uint64_t creationTime, uint64_t lastWriteTime) {
    std::vector<std::string> parts = splitComponents(path);
    if (parts.empty()) return;
    std::string parent;
    for (size_t i = 0; i + 1 < parts.size(); ++i) parent += parts[i] + "/";
    Node* dir = folder(parent, true);
    auto node = std::make_unique<Node>();
    node->name = parts.back();
    node->data = std::move(data);
    node->compress = compress;
    node->creationTime = creationTime;
    node->lastWriteTime = lastWriteTime;
    dir->children.push_back(std::move(node));
}

// Creates every missing folder on the path but sets the times of the last one only. For an
// existing folder it just replaces the times, and an empty path sets the root's.
void ArchiveWriter::addDirectory(const std::string& path, uint64_t creationTime, uint64_t lastWriteTime) {
    Node* dir = folder(path, true);
    dir->creationTime = creationTime;
    dir->lastWriteTime = lastWriteTime;
}

namespace {

// Versions before 4 store no code page and always use charset 0.
int charsetOf(const PackOptions& o) {
    return o.version >= 4 ? archive::charsetForCodePage(o.codePage) : 0;
}

// A stored name as the reader walks it: no separator, and no lead byte left
// alone at its end (the reader would pair it with the separator after it).
// A second byte of 0x5C ("ソ", "表") is part of its character, not a separator.
bool nameStorable(const std::string& name, int charset) {
    // An empty name, or one with an embedded NUL that would end the stored zero-terminated copy
    // early, is refused.
    if (name.empty() || name.find('\0') != std::string::npos) return false;
    size_t i = 0;
    while (i < name.size()) {
        if (archive::isLeadByte(uint8_t(name[i]), charset)) {
            if (i + 1 >= name.size()) return false;
            i += 2;
        } else {
            if (name[i] == '/' || name[i] == '\\') return false;
            i += 1;
        }
    }
    // Besides the character rules, the name's length must stay below kNameKeyRoom.
    return name.size() < archive::kNameKeyRoom;
}

}  // namespace

// Depth first with an explicit stack; it stops at the first child whose name cannot be stored and
// puts that child's slash-joined path into error. The root's own empty name is never checked.
bool ArchiveWriter::valid(std::string& error) const {
    const int charset = charsetOf(options_);
    std::vector<std::pair<const Node*, std::string>> stack = {{root_.get(), ""}};
    while (!stack.empty()) {
        auto [node, path] = stack.back();
        stack.pop_back();
        for (const auto& child : node->children) {
            std::string childPath = path + child->name;
            if (!nameStorable(child->name, charset)) {
                error = "name cannot be stored in this archive: " + childPath;
                return false;
            }
            if (child->directory) stack.push_back({child.get(), childPath + "/"});
        }
    }
    return true;
}

// The same bytes as buildPlain, then XORed with the key. Scrambling changes no lengths, so offsets
// recorded in layout still hold.
std::vector<uint8_t> ArchiveWriter::build(Layout* layout) const {
    std::vector<uint8_t> image = buildPlain(layout);
    scramble(image, options_.keyString);
    return image;
}

std::vector<uint8_t> ArchiveWriter::buildPlain(Layout* layout) const {
    const int version = options_.version;
    const int charset = charsetOf(options_);
    const size_t headSize = archive::headerSize(version);
    const size_t entrySize = archive::fileEntrySize(version);

    // Directories breadth first; each one's entries lie together in the file table.
    struct Dir {
        const Node* node;
        std::string path;
        uint32_t parent;
        uint32_t offset;
        uint32_t firstEntry = 0;
    };
    // Breadth first: a directory's offset is its index times kDirectoryEntrySize, and parent holds
    // the parent's offset rather than its index. For example, with root children A and B and C
    // inside A, the offsets run root 0, A 1, B 2, C 3 entries in, and C's parent is A's offset.
    std::vector<Dir> dirs = {{root_.get(), "", archive::kNoParent, 0}};
    // dirs.size() is read again on each pass, so directories pushed during the loop are visited
    // too; the vector is its own queue.
    for (size_t d = 0; d < dirs.size(); ++d) {
        for (const auto& child : dirs[d].node->children)
            if (child->directory)
                dirs.push_back({child.get(), dirs[d].path + child->name + "/", dirs[d].offset,
                                uint32_t(dirs.size() * archive::kDirectoryEntrySize)});
    }

    struct Entry {
        const Node* node;
        std::string path;
        uint32_t nameOffset = 0;
        uint32_t dataOffset = 0;      // from the data area, or a directory entry offset
        std::vector<uint8_t> stored;  // files: bytes as stored
        bool compressed = false;
        size_t dirIndex = 0;
    };
    std::vector<Entry> entries;
    std::vector<uint8_t> names;
    std::vector<uint8_t> data;
    for (Dir& dir : dirs) {
        // A byte offset into the file table. A directory's entries are contiguous because all of
        // its children are pushed in this one loop.
        dir.firstEntry = uint32_t(entries.size() * entrySize);
        for (const auto& child : dir.node->children) {
            Entry e;
            e.node = child.get();
            e.path = dir.path + child->name;
            // Name entry: words, sum, upper-case words, stored name, zero; 4-aligned.
            archive::ArchiveNameKey key;
            size_t length = 0;
            archive::makeNameKey(child->name.c_str(), key, charset, &length);
            e.nameOffset = uint32_t(names.size());
            size_t at = names.size();
            // Worked size: a key of 3 words takes 4 + 12 bytes, then the name and a zero, padded
            // to a multiple of 4. A 9-byte name therefore ends at 26 and the next entry starts at
            // 28.
            names.resize(at + 4 + key.words * 4u);
            writeU16(&names[at], key.words);
            writeU16(&names[at + 2], key.sum);
            std::memcpy(&names[at + 4], key.bytes.data(), key.words * 4u);
            names.insert(names.end(), child->name.begin(), child->name.end());
            names.push_back(0);
            while (names.size() % 4) names.push_back(0);

            if (child->directory) {
                // Finds the child's own Dir record by pointer to take its directory-table offset.
                for (size_t d = 0; d < dirs.size(); ++d)
                    if (dirs[d].node == child.get()) {
                        e.dataOffset = dirs[d].offset;
                        e.dirIndex = d;
                    }
            } else {
                // Compression is requested per file but applied only from version 2; earlier
                // versions store the bytes as they are.
                if (child->compress && version >= 2) {
                    e.stored = encodeLz(child->data.data(), child->data.size());
                    e.compressed = true;
                }
                // When compressOnlyWhenSmaller is set, a stream no shorter than the original is
                // dropped. An empty member, for instance, encodes to at least the LZ header and so
                // is stored plain.
                if (e.compressed && options_.compressOnlyWhenSmaller && e.stored.size() >= child->data.size())
                    e.compressed = false;
                if (!e.compressed) {
                    e.stored = child->data;
                }
                // Relative to the start of the data area; members sit back to back with no
                // alignment.
                e.dataOffset = uint32_t(data.size());
                data.insert(data.end(), e.stored.begin(), e.stored.end());
            }
            entries.push_back(std::move(e));
        }
    }

    // Offsets inside the block: name entries from 0, then the file table, then the directory
    // table.
    const uint32_t fileTableOffset = uint32_t(names.size());
    const uint32_t dirTableOffset = uint32_t(fileTableOffset + entries.size() * entrySize);
    const uint32_t blockSize = uint32_t(dirTableOffset + dirs.size() * archive::kDirectoryEntrySize);
    const uint32_t dataAreaOffset = uint32_t(headSize);
    // The image runs header, data area, block, so the block starts right after the last member's
    // bytes.
    const uint32_t blockOffset = uint32_t(headSize + data.size());

    // Zero-filled, so any header bytes past the written fields stay zero.
    std::vector<uint8_t> image(blockOffset + blockSize, 0);
    uint8_t* h = image.data();
    writeU16(h, archive::kArchiveMagic);
    writeU16(h + 2, uint16_t(version));
    writeU32(h + 4, blockSize);
    writeU32(h + 8, dataAreaOffset);
    writeU32(h + 12, blockOffset);
    writeU32(h + 16, fileTableOffset);
    writeU32(h + 20, dirTableOffset);
    if (version >= 4) writeU32(h + 24, options_.codePage);
    std::copy(data.begin(), data.end(), image.begin() + dataAreaOffset);
    uint8_t* block = image.data() + blockOffset;
    std::copy(names.begin(), names.end(), block);

    // Layout offsets are absolute positions in the image, not offsets relative to the block.
    if (layout) {
        *layout = Layout{};
        layout->header = archive::parseHeader(image.data());
        layout->rootDirectoryEntryOffset = blockOffset + dirTableOffset;
    }
    for (size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        uint8_t* p = block + fileTableOffset + i * entrySize;
        writeU32(p, e.nameOffset);
        // Every file gets the attribute 0x20; directories get kDirectoryAttribute.
        writeU32(p + 4, e.node->directory ? archive::kDirectoryAttribute : 0x20u);
        writeU64(p + 8, e.node->creationTime);
        writeU64(p + 16, e.node->lastWriteTime);  // the reader skips this copy
        writeU64(p + 24, e.node->lastWriteTime);
        writeU32(p + 32, e.dataOffset);
        // The original size for files and zero for directories. From version 2 the field at 40
        // holds the stored size of a compressed member, or kPlainMember when the bytes are stored
        // as they are.
        writeU32(p + 36, e.node->directory ? 0u : uint32_t(e.node->data.size()));
        if (version >= 2)
            writeU32(p + 40, e.compressed ? uint32_t(e.stored.size()) : archive::kPlainMember);
        if (layout) {
            LayoutItem item;
            item.path = e.path;
            item.directory = e.node->directory;
            item.fileEntryOffset = blockOffset + fileTableOffset + i * entrySize;
            item.nameEntryOffset = blockOffset + e.nameOffset;
            if (e.node->directory) {
                // For a directory, e.dataOffset holds its directory-table offset, so this points
                // at its directory entry.
                item.directoryEntryOffset = blockOffset + dirTableOffset + e.dataOffset;
            } else {
                item.dataOffset = dataAreaOffset + e.dataOffset;
                item.storedSize = e.stored.size();
                item.compressed = e.compressed;
            }
            layout->items.push_back(item);
        }
    }
    // A directory entry is a zero word, the parent's table offset, the child count with
    // subdirectories included, and the byte offset of its first file-table entry.
    for (size_t d = 0; d < dirs.size(); ++d) {
        uint8_t* p = block + dirTableOffset + dirs[d].offset;
        writeU32(p, 0);
        writeU32(p + 4, dirs[d].parent);
        uint32_t count = uint32_t(dirs[d].node->children.size());
        writeU32(p + 8, count);
        writeU32(p + 12, dirs[d].firstEntry);
    }
    return image;
}

void scramble(std::vector<uint8_t>& image, const std::optional<std::string>& keyString) {
    archive::ArchiveKey key;
    // An absent key string passes null to makeArchiveKey. The whole image, header included, is
    // XORed starting from position 0.
    archive::makeArchiveKey(keyString ? keyString->c_str() : nullptr, key);
    archive::xorWithArchiveKey(image.size(), image.data(), 0, key);
}

// Greedy LZ: at each position it takes the longest match among the most recent kChainDepth earlier
// positions with the same 3-byte hash, or else emits a literal. The output is a kLzHeadSize
// header, followed by literals with the escape byte doubled and by references that begin with the
// escape byte.
std::vector<uint8_t> encodeLz(const uint8_t* data, size_t size, std::optional<uint8_t> escapeChoice) {
    uint8_t escape;
    if (escapeChoice) {
        escape = *escapeChoice;
    } else {
        std::array<size_t, 256> counts{};
        for (size_t i = 0; i < size; ++i) counts[data[i]] += 1;
        // With no choice given, the escape is the least frequent byte value, the lowest one on a
        // tie. For empty input every count is zero, so the escape is 0.
        escape = uint8_t(std::min_element(counts.begin(), counts.end()) - counts.begin());
    }

    std::vector<uint8_t> out(archive::kLzHeadSize, 0);
    constexpr size_t kMaxLength = 8195;
    constexpr size_t kMaxDistance = 16777216;
    constexpr int kHashBits = 16;
    constexpr int kChainDepth = 16;
    constexpr size_t kGoodEnough = 256;  // stop searching once a match is this long
    // The chain heads are kept between calls and put back to empty at the end
    // (only the slots this input can have touched), so encoding many small
    // members does not fill half a megabyte each time.
    thread_local std::vector<int64_t> head(size_t(1) << kHashBits, -1);
    // prev[i] links position i to the previous position with the same hash, so each hash has a
    // chain ordered newest first.
    std::vector<int64_t> prev(size, -1);
    // Reads three bytes at i; each caller makes sure i + 3 <= size first.
    auto hashAt = [&](size_t i) {
        uint32_t v = uint32_t(data[i]) | uint32_t(data[i + 1]) << 8 | uint32_t(data[i + 2]) << 16;
        return (v * 2654435761u) >> (32 - kHashBits);
    };
    struct HeadReset {
        std::vector<int64_t>& head;
        size_t size;
        decltype(hashAt)& hash;
        // Clears every slot insert can have set for this input, because insert runs only where i +
        // 3 <= size. It runs on every exit from the function.
        ~HeadReset() {
            for (size_t i = 0; i + 3 <= size; ++i) head[hash(i)] = -1;
        }
    } headReset{head, size, hashAt};
    auto insert = [&](size_t i) {
        if (i + 3 > size) return;
        uint32_t h = hashAt(i);
        prev[i] = head[h];
        head[h] = int64_t(i);
    };
    auto literal = [&](uint8_t b) {
        out.push_back(b);
        if (b == escape) out.push_back(escape);
    };
    auto distanceBytes = [](size_t distance) {
        // The distance is stored minus one in 1 to 3 bytes: distance 256 fits in 1 byte, 257 needs
        // 2, and anything up to kMaxDistance, 16777216, fits in 3.
        size_t field = distance - 1;
        return field < 0x100 ? 1u : field < 0x10000 ? 2u : 3u;
    };

    size_t i = 0;
    while (i < size) {
        size_t bestLength = 0, bestDistance = 0;
        // A match needs at least 4 bytes, so the last 3 positions are never searched.
        if (i + 4 <= size) {
            int depth = 0;
            for (int64_t j = head[hashAt(i)]; j >= 0 && depth < kChainDepth; j = prev[size_t(j)], ++depth) {
                size_t distance = i - size_t(j);
                // Chains run newest first, so distances only grow, and the first one that is too
                // far ends the search.
                if (distance > kMaxDistance) break;
                size_t limit = std::min(kMaxLength, size - i);
                size_t length = 0;
                while (length < limit && data[size_t(j) + length] == data[i + length]) ++length;
                if (length > bestLength) {
                    bestLength = length;
                    bestDistance = distance;
                    if (length >= kGoodEnough) break;
                }
            }
        }
        // A reference costs the escape, a code byte, one extra length byte from length 36 on, and
        // the distance bytes. It is used only when shorter than what it replaces: length 4 at
        // distance 10 costs 3 and is taken, while length 4 at distance 300 costs 4 and stays
        // literal.
        const size_t cost = bestLength >= 36 ? 3 + distanceBytes(bestDistance) : 2 + distanceBytes(bestDistance);
        if (bestLength >= 4 && cost < bestLength) {
            size_t field = bestLength - 4;
            unsigned dbytes = distanceBytes(bestDistance);
            // Bits 3 to 7 hold the low 5 bits of length minus 4, bit 2 says a length byte follows,
            // and bits 0 and 1 hold the distance byte count minus one. Length 36 at distance 300
            // gives field 32, code 5 and an extra byte of 1.
            unsigned code = unsigned(field & 31) << 3 | (field >= 32 ? 4u : 0u) | (dbytes - 1);
            out.push_back(escape);
            // Codes at or above the escape move up by one, so the byte after an escape equals the
            // escape only for a doubled literal. The largest code is 254, so the shift never
            // overflows a byte.
            out.push_back(uint8_t(code >= escape ? code + 1 : code));
            if (field >= 32) out.push_back(uint8_t(field >> 5));
            size_t distanceField = bestDistance - 1;
            for (unsigned k = 0; k < dbytes; ++k) out.push_back(uint8_t(distanceField >> (8 * k)));
            // Every matched position still joins the chains, so later searches can reach it.
            for (size_t k = 0; k < bestLength; ++k) insert(i + k);
            i += bestLength;
        } else {
            literal(data[i]);
            insert(i);
            i += 1;
        }
    }
    // The header holds the original size at 0, the total stream size at 4 and the escape byte at
    // 8.
    writeU32(out.data(), uint32_t(size));
    writeU32(out.data() + 4, uint32_t(out.size()));
    out[8] = escape;
    return out;
}

namespace {

// Adds the folder's entries under the archive path inner and recurses into subfolders. Names are
// sorted bytewise, so archive order does not follow readdir order. Entries that stat fails on, and
// anything that is neither a directory nor a regular file, are skipped; an unopenable folder or an
// unreadable file stops the walk with error set.
bool addFolder(ArchiveWriter& writer, const std::string& folder, const std::string& inner, bool compress,
               std::string& error) {
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) {
        error = "cannot read folder " + folder;
        return false;
    }
    std::vector<std::string> names;
    while (struct dirent* e = readdir(dir)) {
        std::string name = e->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    // The handle is closed before recursing, so only one directory is open at a time.
    closedir(dir);
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        const std::string path = folder + "/" + name;
        struct stat st {};
        if (stat(path.c_str(), &st) != 0) continue;
        // The modification time serves as both the creation time and the last-write time.
        const uint64_t written = archive::unixTimeToFileTime(st.st_mtim.tv_sec, st.st_mtim.tv_nsec);
        if (S_ISDIR(st.st_mode)) {
            writer.addDirectory(inner + name, written, written);
            if (!addFolder(writer, path, inner + name + "/", compress, error)) return false;
        } else if (S_ISREG(st.st_mode)) {
            std::vector<uint8_t> bytes;
            if (!archive::readWholePlainFile(path.c_str(), bytes)) {
                error = "cannot read " + path;
                return false;
            }
            writer.addFile(inner + name, std::move(bytes), compress, written, written);
        }
    }
    return true;
}

}  // namespace

// Works on its own copy of the options with compressOnlyWhenSmaller forced on. It validates names
// before building and writes the scrambled image; when a write fails, error is set and a partly
// written file can remain.
bool packFolder(const std::string& folder, const std::string& archivePath, const PackOptions& options,
                bool compress, std::string& error) {
    if (options.version < 0 || options.version > archive::kMaxArchiveVersion) {
        error = "version must be 0 to 4";
        return false;
    }
    PackOptions packing = options;
    packing.compressOnlyWhenSmaller = true;
    ArchiveWriter writer(packing);
    if (!addFolder(writer, folder, "", compress, error)) return false;
    if (!writer.valid(error)) return false;
    std::vector<uint8_t> image = writer.build();
    FILE* f = std::fopen(archivePath.c_str(), "wb");
    if (f == nullptr) {
        error = "cannot write " + archivePath;
        return false;
    }
    bool ok = std::fwrite(image.data(), 1, image.size(), f) == image.size();
    // fclose runs even after a failed fwrite, so the file is closed either way, and success needs
    // both calls to succeed.
    ok = std::fclose(f) == 0 && ok;
    if (!ok) error = "cannot write " + archivePath;
    return ok;
}

}  // namespace pack
