// morvela-fuzz-seeds SOURCE_ROOT
// Writes the fuzz targets' seed inputs into the source tree: small archives in
// every version (plain and compressed members, nested folders, code-page-932
// names) as their plain bytes, LZ streams, save files, and the two text
// configuration files. The seeds are checked in; run this again when a
// format changes.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "stage/stage.h"
#include "player/deer.h"
#include "player/savefile.h"
#include "tools/pack/writer.h"

namespace fs = std::filesystem;

namespace {

// The text's bytes, with no terminating zero.
std::vector<uint8_t> bytes(const std::string& text) { return {text.begin(), text.end()}; }

// Deterministic bytes: every fifth byte comes from a linear congruential step and the rest from i
// * 7 + seed truncated to a byte, so the data mixes repeats with noise. Seed 3 gives 10 and 17 at
// positions 1 and 2.
std::vector<uint8_t> pattern(size_t n, uint32_t seed) {
    std::vector<uint8_t> out(n);
    uint32_t x = seed;
    for (size_t i = 0; i < n; ++i) {
        x = x * 1103515245u + 12345u;
        out[i] = uint8_t(i % 5 == 0 ? x >> 16 : i * 7 + seed);
    }
    return out;
}

// Numbered lines that repeat every nine, with CRLF endings, giving text that compresses well.
std::vector<uint8_t> lines(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += "Line " + std::to_string(i % 9) + " of the member\r\n";
    return bytes(text);
}

// Creates the folder as needed and replaces any existing file. If opening or writing fails, the
// program ends with status 1.
void writeSeed(const fs::path& folder, const std::string& name, const std::vector<uint8_t>& data) {
    fs::create_directories(folder);
    std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
    if (!out) {
        std::fprintf(stderr, "morvela-fuzz-seeds: cannot write %s\n", (folder / name).c_str());
        std::exit(1);
    }
}

// Code-page-932 names: "画像" (a folder), "絵.txt", half-width "ｱ.bin", and
// "表.txt" and "ソ.png", whose second bytes are the folder separator's value.
const std::string kPictures = "\x89\xe6\x91\x9c";
const std::string kPicture = "\x8a\x47.txt";
const std::string kTable = "\x95\x5c.txt";
const std::string kSo = "\x83\x5c.png";
const std::string kHalfWidth = "\xb1.bin";

// The same members go into every version: nested folders made by their file paths, an empty file
// and an empty folder, plus the code-page-932 names when japanese is set. It returns buildPlain's
// unscrambled image, so the key string does not affect the bytes; a name that cannot be stored
// ends the program.
std::vector<uint8_t> archiveSeed(int version, bool compress, bool japanese) {
    pack::PackOptions options;
    options.version = version;
    options.keyString = "quavermostbird";
    pack::ArchiveWriter w(options);
    w.addFile("door.png", pattern(48, 3), compress);
    w.addFile("title.txt", lines(12), compress);
    w.addFile("SUB/inner.txt", bytes("inner"), compress);
    w.addFile("SUB/DEEPER/x.bin", pattern(70, 9), compress);
    w.addFile("empty.bin", {}, compress);
    w.addDirectory("EMPTY");
    if (japanese) {
        w.addFile(kPictures + "/" + kPicture, lines(5), compress);
        w.addFile(kHalfWidth, bytes("half"), compress);
        w.addFile(kPictures + "/" + kTable, lines(3), compress);
        // This member is never compressed, so the compressed seeds still hold one plain member.
        w.addFile(kPictures + "/" + kSo, pattern(20, 5), false);
    }
    std::string error;
    if (!w.valid(error)) {
        std::fprintf(stderr, "morvela-fuzz-seeds: %s\n", error.c_str());
        std::exit(1);
    }
    return w.buildPlain();
}

// A save with varied values in each field: flags, skills and owned weapons in short repeating
// patterns, every fourth great time at TIME_LIMIT_FRAMES, and some set slots at -1.
SaveFile progressed() {
    SaveFile f;
    for (int i = 0; i < 20; ++i) f.progressFlags[i] = i % 3 == 1;
    for (int i = 0; i < 35; ++i) f.skills[i] = i % 3;
    for (int i = 0; i < 30; ++i) f.deerWeaponsOwned[i] = i % 2;
    for (int i = 0; i < 10; ++i) f.mariWeaponsOwned[i] = 1;
    for (int i = 0; i < 5; ++i) f.senseiWeaponsOwned[i] = i % 2;
    for (int i = 0; i < 100; ++i) {
        f.cellState[i] = i % 5;
        f.clearTime[i] = 600 + 13 * i;
        f.greatTime[i] = i % 4 == 0 ? TIME_LIMIT_FRAMES : 900 + 29 * i;
    }
    f.deerSet[0] = 16;
    f.deerSet[1] = -1;
    f.deerSet[2] = 2;
    f.mariSet[0] = 6;
    f.mariSet[1] = -1;
    f.mariSet[2] = 0;
    f.senseiSet[0] = -1;
    f.senseiSet[1] = 3;
    f.senseiSet[2] = 1;
    f.stars = 99;
    f.mapColumn = 8;
    f.mapRow = 4;
    return f;
}

// Copies the encoded save image into a byte vector.
std::vector<uint8_t> saveSeed(const SaveFile& f) {
    const SaveBytes image = encodeSaveFile(f);
    return {image.begin(), image.end()};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: morvela-fuzz-seeds SOURCE_ROOT\n");
        return 2;
    }
    const fs::path root = argv[1];

    const fs::path archives = root / "archive/fuzz/seeds/archive";
    // Versions 0 to 4 get two seeds each, plus a compressed one from version 2 on, for 13 archive
    // seeds.
    for (int version = 0; version <= 4; ++version) {
        const std::string v = "v" + std::to_string(version);
        writeSeed(archives, v + "-plain.bin", archiveSeed(version, false, false));
        writeSeed(archives, v + "-cp932.bin", archiveSeed(version, false, true));
        // Members are compressed from version 2 on.
        if (version >= 2) writeSeed(archives, v + "-compressed-cp932.bin", archiveSeed(version, true, true));
    }

    const fs::path lz = root / "archive/fuzz/seeds/lz";
    // Empty input gives a stream that is the LZ header alone.
    writeSeed(lz, "empty.bin", pack::encodeLz(nullptr, 0));
    const std::vector<uint8_t> text = lines(40);
    writeSeed(lz, "text.bin", pack::encodeLz(text.data(), text.size()));
    const std::vector<uint8_t> noise = pattern(300, 11);
    writeSeed(lz, "noise.bin", pack::encodeLz(noise.data(), noise.size()));
    // A frequent escape byte: escaped literals among the references.
    writeSeed(lz, "escaped.bin", pack::encodeLz(text.data(), text.size(), uint8_t(' ')));
    // A run of 9000 equal bytes encodes as one literal, then a reference of 8195 bytes at distance
    // 1, the longest allowed, then one for the remaining 804.
    const std::vector<uint8_t> run(9000, 0x41);
    writeSeed(lz, "long-run.bin", pack::encodeLz(run.data(), run.size()));

    const fs::path saves = root / "player/fuzz/seeds";
    deer fresh;
    // One save comes from a default-constructed deer and one from progressed().
    writeSeed(saves, "new-game.dat", saveSeed(saveFileFrom(fresh)));
    writeSeed(saves, "progressed.dat", saveSeed(progressed()));

    const fs::path config = root / "engine/fuzz/seeds";
    // LF-separated lines, including negative and plus-signed values.
    writeSeed(config, "setting.dat",
              bytes("Screen:1\nSoundVol:200\nBGMVol:-12\nFrameSkip:0\nAutoSave:1\nTimeView:+1\n"));
    // CRLF lines with a space and a tab before values, 2147483648 (one past the largest 32-bit
    // signed int), a trailing ; comment and a # comment line.
    writeSeed(config, "KeyConfig.ini",
              bytes("Attack:3\r\nJump: 0\r\nAction:\t27\r\nManaWeaponChange:28\r\nManaWeaponUse:2147483648\r\n"
                    "Pause:5 ; start\r\n# comment\r\n"));
    return 0;
}
