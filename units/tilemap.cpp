#include "units/tilemap.h"

#include <algorithm>

#include "engine/draw.h"
#include "engine/resources.h"

namespace {

constexpr int WATER_ROW = TILE_WATER - 1;  // row of the water sheet in imgMapTiles
constexpr int WATER_ALPHA = 150;

bool autoTiled(int kind) { return kind == 2 || kind == 3 || kind == 6 || kind == 8; }
bool singleTile(int kind) { return kind == 1 || kind == 4 || kind == 7; }

// A map is many screens wide and drawn every frame; only the cells whose
// pictures can reach the screen are drawn. A cell's pictures lie within two
// cells of its corner (a water rim starts 40 pixels in and is 50 wide).
constexpr int SCREEN_W = 640;
constexpr int SCREEN_H = 480;
constexpr int CELL_REACH = 2 * TileMap::CELL;

bool reachesScreen(int from, int cameraAt, int screenSize) {
    const int at = from - cameraAt;
    return at < screenSize && at + CELL_REACH > 0;
}

}  // namespace

void TileMap::load(int w, int h, const int* table, int stride) {
    widthPx = w;
    heightPx = h;
    if (table == nullptr) return;
    // Only the map's own cells are written; a table column holds `stride`
    // rows, so a taller map keeps empty rows below them.
    int cols = columns();
    int rowsToCopy = std::min(rows(), stride);
    for (int c = 0; c < cols; ++c) {
        for (int r = 0; r < rowsToCopy; ++r) cells[c * MAX_CELLS + r] = table[c * stride + r];
    }
}

void TileMap::load20(int w, int h, const int* table) { load(w, h, table, 20); }
void TileMap::load40(int w, int h, const int* table) { load(w, h, table, 40); }
void TileMap::load60(int w, int h, const int* table) { load(w, h, table, 60); }

int TileMap::columns() const { return std::clamp((widthPx + CELL - 1) / CELL, 0, MAX_CELLS); }
int TileMap::rows() const { return std::clamp((heightPx + CELL - 1) / CELL, 0, MAX_CELLS); }

int TileMap::cellAt(int x, int y) const {
    if (x < 0 || x >= widthPx || y < 0 || y >= heightPx) return TILE_EMPTY;
    int c = x / CELL;
    int r = y / CELL;
    if (c >= MAX_CELLS || r >= MAX_CELLS) return TILE_EMPTY;
    return cells[c * MAX_CELLS + r];
}

bool TileMap::setCell(int column, int row, int kind) {
    if (column < 0 || column >= columns() || row < 0 || row >= rows()) return false;
    cells[column * MAX_CELLS + row] = kind;
    return true;
}

void TileMap::draw() const {
    int cols = columns();
    int rowCount = rows();
    for (int c = 0; c < cols; ++c) {
        if (!reachesScreen(c * CELL, cameraX, SCREEN_W)) continue;
        for (int r = 0; r < rowCount; ++r) {
            if (!reachesScreen(r * CELL, cameraY, SCREEN_H)) continue;
            int kind = cells[c * MAX_CELLS + r];
            if (singleTile(kind)) {
                drawCamera(c * CELL, r * CELL, imgMapTiles[kind - 1][0], 1);
            } else if (autoTiled(kind)) {
                drawAutoTile(c, r, kind);
            }
        }
    }
}

void TileMap::drawAutoTile(int c, int r, int kind) const {
    const int lastCol = columns() - 1;
    const int lastRow = rows() - 1;
    // A neighbour beyond the map's edge counts as the same kind.
    auto kindAt = [&](int nc, int nr) { return cells[nc * MAX_CELLS + nr]; };
    int left = c > 0 ? kindAt(c - 1, r) : kind;
    int right = c < lastCol ? kindAt(c + 1, r) : kind;
    int top = r > 0 ? kindAt(c, r - 1) : kind;
    int bottom = r < lastRow ? kindAt(c, r + 1) : kind;
    bool sameL = left == kind, sameR = right == kind, sameT = top == kind, sameB = bottom == kind;
    bool waterL = !sameL && left == TILE_WATER;
    bool waterR = !sameR && right == TILE_WATER;
    bool waterT = !sameT && top == TILE_WATER;
    bool waterB = !sameB && bottom == TILE_WATER;

    const int X = c * CELL;
    const int Y = r * CELL;

    // Water rim: the water's edge frame dotted along the sides facing water.
    const int rim = imgMapTiles[WATER_ROW][1];
    auto rimAt = [&](int px, int py) { drawCameraAlpha(px, py, 1, rim, WATER_ALPHA); };
    for (int d = 10; d <= 30; d += 10) {
        if (waterT) rimAt(X + d, Y);
    }
    for (int d = 10; d <= 30; d += 10) {
        if (waterB) rimAt(X + d, Y + 40);
    }
    for (int d = 10; d <= 30; d += 10) {
        if (waterL) rimAt(X, Y + d);
    }
    for (int d = 10; d <= 30; d += 10) {
        if (waterR) rimAt(X + 40, Y + d);
    }
    if (waterT || waterL) rimAt(X, Y);
    if (waterT || waterR) rimAt(X + 40, Y);
    if (waterB || waterL) rimAt(X, Y + 40);
    if (waterB || waterR) rimAt(X + 40, Y + 40);

    // Quarters from the 4 x 4 sheet (frame = row * 4 + column): the inner
    // rows and columns join the neighbour of the same kind, the outer ones
    // show the tile's edge.
    const int colL = sameL ? 2 : 0;
    const int colR = sameR ? 1 : 3;
    const int rowT = sameT ? 2 : 0;
    const int rowB = sameB ? 1 : 3;
    const int* sheet = imgMapTiles[kind - 1];
    drawCamera(X, Y, sheet[rowT * 4 + colL], 1);
    drawCamera(X + 25, Y, sheet[rowT * 4 + colR], 1);
    drawCamera(X + 25, Y + 25, sheet[rowB * 4 + colR], 1);
    drawCamera(X, Y + 25, sheet[rowB * 4 + colL], 1);
}

void TileMap::drawWater() const {
    int cols = columns();
    int rowCount = rows();
    for (int c = 0; c < cols; ++c) {
        if (!reachesScreen(c * CELL, cameraX, SCREEN_W)) continue;
        for (int r = 0; r < rowCount; ++r) {
            if (!reachesScreen(r * CELL, cameraY, SCREEN_H)) continue;
            if (cells[c * MAX_CELLS + r] == TILE_WATER) {
                drawCameraAlpha(c * CELL, r * CELL, 1, imgMapTiles[WATER_ROW][0], WATER_ALPHA);
            }
        }
    }
}
