// The frame lookup every enemy picture goes through: entry i of a frame
// sheet, held to the sheet's range, so a counter that runs past the last
// frame shows the last one instead of reading beyond the sheet.
#pragma once

#include <cstddef>

template <std::size_t N>
int sheetFrame(const int (&sheet)[N], int i) {
    if (i < 0) i = 0;
    if (i >= static_cast<int>(N)) i = static_cast<int>(N) - 1;
    return sheet[i];
}
