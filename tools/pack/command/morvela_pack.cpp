// morvela-pack FOLDER ARCHIVE [--key STRING] [--version N] [--compress]
// Packs the contents of FOLDER into ARCHIVE, the archive that stands in for
// that folder (Image -> Image.hal).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/pack/writer.h"

namespace {

// Prints the usage line and returns 2, the exit status for any bad command line.
int usage() {
    std::fprintf(stderr, "usage: morvela-pack FOLDER ARCHIVE [--key STRING] [--version N] [--compress]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string folder, archivePath;
    pack::PackOptions options;
    bool compress = false;
    // Options may come anywhere. The first two other arguments are FOLDER and ARCHIVE, and a third
    // is an error; an option missing its value, or any other argument starting with a dash, also
    // ends in usage.
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--key" && i + 1 < argc) {
            options.keyString = argv[++i];
        } else if (arg == "--version" && i + 1 < argc) {
            char* end = nullptr;
            // The whole argument must be a decimal number from 0 to 4, otherwise usage.
            long v = std::strtol(argv[++i], &end, 10);
            if (*end != '\0' || v < 0 || v > 4) return usage();
            options.version = int(v);
        } else if (arg == "--compress") {
            compress = true;
        } else if (!arg.empty() && arg[0] == '-') {
            return usage();
        } else if (folder.empty()) {
            folder = arg;
        } else if (archivePath.empty()) {
            archivePath = arg;
        } else {
            return usage();
        }
    }
    if (folder.empty() || archivePath.empty()) return usage();
    std::string error;
    // Exit status 1 means packing or writing failed; the error is printed first.
    if (!pack::packFolder(folder, archivePath, options, compress, error)) {
        std::fprintf(stderr, "morvela-pack: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
