// Writes data archives: a folder tree of members, stored plain or
// LZ-compressed, in versions 0 to 4, scrambled with the key of a key string.
// Used to pack the game's asset folders and by the reader's tests, which also
// take the plain layout apart to damage it on purpose.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "archive/format.h"

namespace pack {

struct PackOptions {
    int version = 4;                        // 0 to 4
    uint32_t codePage = 932;                // written by version 4 only
    std::optional<std::string> keyString;   // none: the key of no string
    bool compressOnlyWhenSmaller = false;   // members asked to be compressed stay plain otherwise
};

// Where the writer put things, as file offsets in the archive.
struct LayoutItem {
    std::string path;            // inside the archive, "/" between folders
    bool directory = false;
    uint64_t fileEntryOffset = 0;
    uint64_t nameEntryOffset = 0;
    uint64_t dataOffset = 0;     // files: the stored bytes; directories: 0
    uint64_t storedSize = 0;     // plain size, or the compressed stream's length
    bool compressed = false;
    uint64_t directoryEntryOffset = 0;  // directories: their directory entry
};

struct Layout {
    archive::ArchiveHeader header;
    uint64_t rootDirectoryEntryOffset = 0;
    std::vector<LayoutItem> items;
    const LayoutItem* find(const std::string& path) const;
};

class ArchiveWriter {
public:
    explicit ArchiveWriter(PackOptions options = {});
    ~ArchiveWriter();

    // path with "/" between folders; missing folders are made on the way.
    // Compression is honoured from version 2 on.
    void addFile(const std::string& path, std::vector<uint8_t> data, bool compress = false,
                 uint64_t creationTime = 0, uint64_t lastWriteTime = 0);
    void addDirectory(const std::string& path, uint64_t creationTime = 0, uint64_t lastWriteTime = 0);

    // False with a message when a name cannot be stored (a separator in it, or a
    // double-byte lead byte at its end in the archive's character set).
    bool valid(std::string& error) const;

    std::vector<uint8_t> buildPlain(Layout* layout = nullptr) const;  // unscrambled
    std::vector<uint8_t> build(Layout* layout = nullptr) const;       // as stored

    const PackOptions& options() const { return options_; }

private:
    struct Node;
    Node* folder(const std::string& path, bool create);
    PackOptions options_;
    std::unique_ptr<Node> root_;
};

// Scrambles (or unscrambles) a whole archive image in place.
void scramble(std::vector<uint8_t>& image, const std::optional<std::string>& keyString);

// The archive's LZ stream of data (head included); the escape byte is the
// least frequent byte unless one is given.
std::vector<uint8_t> encodeLz(const uint8_t* data, size_t size, std::optional<uint8_t> escape = std::nullopt);

// Packs the contents of folder as the archive that stands in for it. Members
// are compressed (versions 2 to 4) where that makes them smaller.
bool packFolder(const std::string& folder, const std::string& archivePath, const PackOptions& options,
                bool compress, std::string& error);

}  // namespace pack
