// Shared by the archive tests that use the archive writer: small archive
// builders on top of the scratch folder.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "scratch_folder.h"
#include "tools/pack/writer.h"

namespace testing_archive {

// 0..n-1 bytes of a repeating but not trivial pattern.
inline std::vector<uint8_t> patternBytes(size_t n, uint32_t seed = 1) {
    std::vector<uint8_t> out(n);
    uint32_t x = seed;
    for (size_t i = 0; i < n; ++i) {
        x = x * 1103515245u + 12345u;
        out[i] = uint8_t((i % 7 == 0) ? (x >> 16) : (i * 13 + seed));
    }
    return out;
}

}  // namespace testing_archive

namespace testing_archive {

// A small archive: door.png and title.png (plain), packed.bin (compressed
// from version 2 on), SUB/inner.txt and SUB/DEEPER/x.bin, a.b.png, EMPTY/.
struct ReferenceArchive {
    std::vector<uint8_t> plain;  // unscrambled
    pack::Layout layout;
    pack::PackOptions options;

    std::vector<uint8_t> stored() const {
        std::vector<uint8_t> image = plain;
        pack::scramble(image, options.keyString);
        return image;
    }
};

inline std::vector<uint8_t> doorBytes() { return patternBytes(40, 3); }
inline std::vector<uint8_t> packedBytes() {
    std::vector<uint8_t> out;
    for (int i = 0; i < 300; ++i) {
        std::string line = "line " + std::to_string(i % 17) + " of the packed member\n";
        out.insert(out.end(), line.begin(), line.end());
    }
    return out;
}

inline ReferenceArchive referenceArchive(int version = 4, uint32_t codePage = 932,
                                         std::optional<std::string> key = std::string("quavermostbird")) {
    pack::PackOptions options;
    options.version = version;
    options.codePage = codePage;
    options.keyString = key;
    pack::ArchiveWriter writer(options);
    // 2001-02-03 04:05:06 UTC and 2010-01-01 00:00:00 UTC as FILETIME
    const uint64_t created = 126256467060000000ULL, written = 129067776000000000ULL;
    writer.addFile("door.png", doorBytes(), false, created, written);
    writer.addFile("packed.bin", packedBytes(), true, created, written);
    writer.addFile("SUB/inner.txt", bytesOf("inner text"));
    writer.addFile("SUB/DEEPER/x.bin", bytesOf("xx"));
    writer.addFile("a.b.png", bytesOf("ab"));
    writer.addDirectory("EMPTY");
    writer.addFile("title.png", bytesOf("title"));
    ReferenceArchive r;
    r.options = options;
    r.plain = writer.buildPlain(&r.layout);
    return r;
}

}  // namespace testing_archive
