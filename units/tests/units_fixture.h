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

inline GridTable gridTable(const std::vector<std::string>& lines, int stride = 20) {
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

inline GridTable gridTable(std::initializer_list<const char*> rows, int stride = 20) {
    return gridTable(std::vector<std::string>(rows.begin(), rows.end()), stride);
}

inline void loadGrid(TileMap& map, const std::vector<std::string>& rows) {
    GridTable grid = gridTable(rows, 20);
    map.load20(grid.widthPx, grid.heightPx, grid.table.data());
}

inline void loadGrid(TileMap& map, std::initializer_list<const char*> rows) {
    loadGrid(map, std::vector<std::string>(rows.begin(), rows.end()));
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

// ---- Drawing on the headless platform ------------------------------------------

#include "platform/headless.h"
#include "platform/platform.h"
#include "engine/draw.h"

class HeadlessScreen : public ::testing::Test {
protected:
    void SetUp() override {
        headless::use();
        ASSERT_EQ(sysInit(), 0);
        gfxSetDrawTarget(GFX_SCREEN_BACK);
        gfxClear();
        cameraX = 0;
        cameraY = 0;
    }
    void TearDown() override {
        cameraX = 0;
        cameraY = 0;
        sysEnd();
    }
};

// A transparent w x h image with one opaque pixel at (px, py), so that a test
// can read back exactly where each draw put its image.
inline int markerImage(int w, int h, int px, int py, int r, int g, int b) {
    int image = gfxMakeImage(w, h);
    gfxSetDrawTarget(image);
    gfxDrawBox(px, py, px + 1, py + 1, gfxGetColor(r, g, b), 1);
    gfxSetDrawTarget(GFX_SCREEN_BACK);
    return image;
}

inline int red(uint32_t pixel) { return static_cast<int>((pixel >> 16) & 0xFF); }
inline int green(uint32_t pixel) { return static_cast<int>((pixel >> 8) & 0xFF); }
inline int blue(uint32_t pixel) { return static_cast<int>(pixel & 0xFF); }
