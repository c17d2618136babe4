// libFuzzer target: any bytes as save.dat. Loading gives either the saved
// state, every field within the loader's ranges and saved again to the same
// state, or a new game; never a crash. The bytes are loaded as they are and
// once more with both check words made to fit, so the range checks behind
// them are reached too.
#include <cstddef>
#include <cstdint>

#include "platform/fuzz/workdir.h"
#include "player/deer.h"
#include "player/savefile.h"

namespace {

void check(bool condition) {
    if (!condition) __builtin_trap();
}

bool sameSave(const deer& a, const deer& b) {
    const SaveBytes x = encodeSaveFile(saveFileFrom(a));
    const SaveBytes y = encodeSaveFile(saveFileFrom(b));
    return x == y;
}

void load(const fuzzing::Workdir& dir, const uint8_t* data, size_t size) {
    dir.write("save.dat", data, size);
    deer player;
    // A marker in every kind of saved field, so a refused file that leaves
    // anything of the record as it was is told from a new game.
    player.stars = 42;
    player.mapColumn = 5;
    player.cellState[3] = 4;
    player.deerSet[1] = 7;
    player.skills[9] = 2;
    int result = 1;
    dir.inside([&] { result = player.load(); });

    if (result == 0) {
        const SaveFile loaded = saveFileFrom(player);
        check(saveFileInRange(loaded));
        // Saved again, the state reads back unchanged.
        const SaveBytes again = encodeSaveFile(loaded);
        SaveFile reread;
        check(decodeSaveFile(again.data(), again.size(), reread));
        check(encodeSaveFile(reread) == again);
    } else {
        check(result == 1);
        deer fresh;
        fresh.reset();
        check(sameSave(player, fresh));
    }
}

fuzzing::Workdir& workdir() {
    static fuzzing::Workdir dir;
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzzing::Workdir& dir = workdir();
    load(dir, data, size);
    if (size >= size_t(SaveFile::SIZE)) {
        // The same fields under the signature and check words that fit them.
        const SaveBytes fitted = encodeSaveFile(saveFileFields(data));
        load(dir, fitted.data(), fitted.size());
    }
    return 0;
}
