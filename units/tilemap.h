// TileMap: the solid ground, walls and water of a stage as a grid of 50-pixel
// cells, stored column after column.
#pragma once

enum : int {
    TILE_EMPTY = 0,
    TILE_WATER = 5,
};

class TileMap {
public:
    static constexpr int CELL = 50;     // pixels per cell side
    static constexpr int MAX_CELLS = 60;  // columns and rows at most

    int widthPx = 0;
    int heightPx = 0;
    int cells[MAX_CELLS * MAX_CELLS] = {};  // cells[column * 60 + row]

    TileMap() = default;

    // Set the size, then copy the map's cells from a column-major table with
    // 20, 40 or 60 entries per column.
    void load20(int widthPx, int heightPx, const int* table);
    void load40(int widthPx, int heightPx, const int* table);
    void load60(int widthPx, int heightPx, const int* table);

    // Kind of the cell holding pixel (x, y); 0 outside the map.
    int cellAt(int x, int y) const;
    // Writes cell (column, row) for a script that changes the map; a cell
    // outside the map is refused (false) and nothing is written.
    bool setCell(int column, int row, int kind);

    int columns() const;  // (widthPx + 49) / 50, at most 60
    int rows() const;     // (heightPx + 49) / 50, at most 60

    void draw() const;       // solid tiles, drawn before the units
    void drawWater() const;  // translucent water, drawn after them

private:
    void load(int widthPx, int heightPx, const int* table, int stride);
    void drawAutoTile(int column, int row, int kind) const;
};
