// Shared helpers of the unit tests: tile maps written as text grids and a
// current stage that holds them.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "stage/stage.h"
#include "units/tilemap.h"

// A text grid, one string per row of cells: '.' is kind 0, a digit its kind.
// Returns the column-major table with `stride` entries per column that the
// loaders take, and the size in pixels.
struct GridTable {
    std::vector<int> table;
    int widthPx = 0;
    int heightPx = 0;
};

inline GridTable gridTable(std::initializer_list<const char*> rows, int stride = 20) {
    std::vector<std::string> lines(rows.begin(), rows.end());
    GridTable grid;
    int columns = lines.empty() ? 0 : static_cast<int>(lines[0].size());
    grid.widthPx = columns * TileMap::CELL;
    grid.heightPx = static_cast<int>(lines.size()) * TileMap::CELL;
    grid.table.assign(static_cast<size_t>(columns * stride), 0);
    for (size_t r = 0; r < lines.size(); ++r) {
        for (int c = 0; c < columns; ++c) {
            char ch = lines[r][static_cast<size_t>(c)];
            grid.table[static_cast<size_t>(c * stride) + r] = ch == '.' ? 0 : ch - '0';
        }
    }
    return grid;
}

inline void loadGrid(TileMap& map, std::initializer_list<const char*> rows) {
    GridTable grid = gridTable(rows, 20);
    map.load20(grid.widthPx, grid.heightPx, grid.table.data());
}

// A plain stage made current for the duration of a test.
class StageScope {
public:
    explicit StageScope(std::initializer_list<const char*> rows) {
        loadGrid(stage.tileMap, rows);
        currentStage = &stage;
    }
    ~StageScope() { currentStage = nullptr; }
    StageScope(const StageScope&) = delete;
    StageScope& operator=(const StageScope&) = delete;

    STAGE stage;
};
