// morvela-save decode SAVE
//   Prints the save as "key:value" lines in the order of the file (see
//   tools/savetool/savetext.h); a file the game would not load (a new game
//   would start instead) is refused, naming the check it fails.
// morvela-save encode TEXT SAVE
//   Writes SAVE from the lines of TEXT, the numbers not named keeping a new
//   game's values, the check words computed as the game computes them. A bad
//   line is refused with its number and nothing is written; an existing SAVE
//   is replaced only once the new one is complete.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/files.h"
#include "player/savefile.h"
#include "tools/savetool/savetext.h"

namespace {

int usage() {
    std::fprintf(stderr, "usage: morvela-save decode SAVE | morvela-save encode TEXT SAVE\n");
    return 2;
}

int fail(const std::string& message) {
    std::fprintf(stderr, "morvela-save: %s\n", message.c_str());
    return 1;
}

int decode(const std::string& savePath) {
    std::vector<uint8_t> bytes;
    if (!platform::readPlainFile(savePath, bytes)) return fail("cannot read " + savePath);
    SaveFile file;
    if (const SaveCheck check = checkSaveFile(bytes.data(), bytes.size(), file); check.problem != SaveProblem::None)
        return fail(savePath + ": not a save the game loads (" + check.text() + "; it would start a new game)");
    const std::string text = savetext::toText(file);
    std::fwrite(text.data(), 1, text.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : fail("cannot write the lines");
}

int encode(const std::string& textPath, const std::string& savePath) {
    std::vector<uint8_t> text;
    if (!platform::readPlainFile(textPath, text)) return fail("cannot read " + textPath);
    SaveFile file;
    std::string error;
    if (!savetext::fromText(std::string(text.begin(), text.end()), file, error))
        return fail(textPath + ": " + error + "; nothing written");
    if (!writeSaveBytes(savePath.c_str(), encodeSaveFile(file))) return fail("cannot write " + savePath);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == "decode") return decode(args[1]);
    if (args.size() == 3 && args[0] == "encode") return encode(args[1], args[2]);
    return usage();
}
