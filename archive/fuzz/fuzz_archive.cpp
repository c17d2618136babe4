// libFuzzer target: archive opens, listings and member reads on any bytes.
#include <cstddef>
#include <cstdint>

#include "archive/fuzz/exercise.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::exerciseArchive(data, size);
    return 0;
}
