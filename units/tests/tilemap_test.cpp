// The tile map: cell look-up, the loaders and both drawing passes.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "engine/resources.h"
#include "units/tilemap.h"
#include "units/tests/units_fixture.h"

TEST(TileMapCells, CellAtReadsColumnMajorAndIsEmptyOutside) {
    TileMap map;
    GridTable grid = gridTable({
        "1.2",
        ".34",
    });
    map.load20(grid.widthPx, grid.heightPx, grid.table.data());
    ASSERT_EQ(map.widthPx, 150);
    ASSERT_EQ(map.heightPx, 100);
    struct Case { int x, y, kind; };
    const Case cases[] = {
        {0, 0, 1},     {49, 49, 1},  {50, 0, 0},   {100, 0, 2},  {149, 0, 2}, {50, 50, 3},
        {149, 99, 4},  {-1, 0, 0},   {0, -1, 0},   {150, 0, 0},  {0, 100, 0}, {149, 100, 0},
        {-50, 50, 0},  {-49, 0, 0},  // a pixel just left of the map is not column 0
    };
    for (const Case& c : cases) EXPECT_EQ(map.cellAt(c.x, c.y), c.kind) << c.x << "," << c.y;
    EXPECT_EQ(map.cells[1 * 60 + 1], 3);  // column 1, row 1
}

TEST(TileMapCells, LoadersUseTheirColumnStride) {
    for (int stride : {20, 40, 60}) {
        std::vector<int> table(static_cast<size_t>(3 * stride), 0);
        table[0 * stride + 2] = 1;  // column 0, row 2
        table[2 * stride + 0] = 6;  // column 2, row 0
        table[1 * stride + stride - 1] = 8;  // column 1, last row of the table
        TileMap map;
        int height = stride * 50;
        if (stride == 20) map.load20(150, height, table.data());
        if (stride == 40) map.load40(150, height, table.data());
        if (stride == 60) map.load60(150, height, table.data());
        EXPECT_EQ(map.cellAt(10, 110), 1) << stride;
        EXPECT_EQ(map.cellAt(110, 10), 6) << stride;
        EXPECT_EQ(map.cellAt(60, height - 1), 8) << stride;
        EXPECT_EQ(map.rows(), stride);
        EXPECT_EQ(map.columns(), 3);
    }
}

TEST(TileMapCells, LoadersClampToTheTableAndTheMap) {
    // Taller than the table: rows past the table's 20 stay empty, and the
    // loader reads nothing past the (exactly sized) table.
    std::vector<int> tall(2 * 20, 1);
    TileMap a;
    a.load20(100, 1500, tall.data());
    EXPECT_EQ(a.rows(), 30);
    EXPECT_EQ(a.cellAt(10, 999), 1);
    EXPECT_EQ(a.cellAt(10, 1000), 0);
    EXPECT_EQ(a.cellAt(60, 1499), 0);

    // Wider than 60 columns: only the 60 columns of the map are copied.
    std::vector<int> wide(62 * 20, 0);
    for (int c = 0; c < 62; ++c) wide[static_cast<size_t>(c * 20)] = c % 9 + 1;
    TileMap b;
    b.load20(3100, 100, wide.data());
    EXPECT_EQ(b.columns(), 60);
    EXPECT_EQ(b.cellAt(2999, 0), 59 % 9 + 1);
    EXPECT_EQ(b.cellAt(3000, 0), 0);
    EXPECT_EQ(b.cellAt(3099, 0), 0);

    // A width that is not a multiple of 50 still loads its partial column.
    std::vector<int> partial(3 * 20, 2);
    TileMap c;
    c.load20(120, 50, partial.data());
    EXPECT_EQ(c.columns(), 3);
    EXPECT_EQ(c.cellAt(119, 0), 2);
    EXPECT_EQ(c.cellAt(120, 0), 0);
}

// ---- Drawing ------------------------------------------------------------------

namespace {

// Every sheet frame marks one pixel in its own colour: the 16 quarters at
// their centre (12, 12) in red 100 + frame, the single tiles at (25, 25) in
// green, the water frame 0 at (5, 5) in blue and the rim frame 1 at (0, 0)
// in white.
class TileDrawing : public HeadlessScreen {
protected:
    void SetUp() override {
        HeadlessScreen::SetUp();
        std::copy(&imgMapTiles[0][0], &imgMapTiles[0][0] + 8 * 16, &saved[0][0]);
        for (int f = 0; f < 16; ++f) quarters[f] = markerImage(25, 25, 12, 12, 100 + f, 0, 0);
        for (int kind : {2, 3, 6, 8}) std::copy(quarters, quarters + 16, imgMapTiles[kind - 1]);
        for (int kind : {1, 4, 7}) imgMapTiles[kind - 1][0] = markerImage(50, 50, 25, 25, 0, 200 + kind, 0);
        imgMapTiles[4][0] = markerImage(50, 50, 5, 5, 0, 0, 255);
        imgMapTiles[4][1] = markerImage(50, 50, 0, 0, 255, 255, 255);
    }
    void TearDown() override {
        std::copy(&saved[0][0], &saved[0][0] + 8 * 16, &imgMapTiles[0][0]);
        HeadlessScreen::TearDown();
    }

    // Quarter frame drawn with its centre at screen (x, y), or -1.
    static int quarterAt(int x, int y) {
        uint32_t p = headless::backPixel(x, y);
        if (green(p) != 0 || blue(p) != 0 || red(p) < 100 || red(p) > 115) return -1;
        return red(p) - 100;
    }
    // The four quarters of the cell at (column, row): TL, TR, BR, BL.
    static std::vector<int> quartersOf(int column, int row) {
        int X = column * 50, Y = row * 50;
        return {quarterAt(X + 12, Y + 12), quarterAt(X + 37, Y + 12), quarterAt(X + 37, Y + 37),
                quarterAt(X + 12, Y + 37)};
    }
    // Screen points where a rim frame was drawn.
    static std::set<std::pair<int, int>> rimPoints() {
        std::set<std::pair<int, int>> points;
        std::vector<uint32_t> pixels = headless::backPixels();
        for (int y = 0; y < 480; ++y) {
            for (int x = 0; x < 640; ++x) {
                uint32_t p = pixels[static_cast<size_t>(y * 640 + x)];
                if (red(p) > 60 && red(p) == green(p) && green(p) == blue(p)) points.insert({x, y});
            }
        }
        return points;
    }

    int quarters[16] = {};
    int saved[8][16] = {};
};

}  // namespace

TEST_F(TileDrawing, AutoTileQuartersFollowTheNeighbours) {
    struct Case {
        std::vector<std::string> rows;
        int column, row;
        std::vector<int> frames;  // TL, TR, BR, BL
        const char* what;
    };
    const Case cases[] = {
        {{"...", ".2.", "..."}, 1, 1, {0, 3, 15, 12}, "lone cell"},
        {{"222", "..."}, 1, 0, {10, 9, 13, 14}, "middle of a run on the top row"},
        {{"222", "..."}, 0, 0, {10, 9, 13, 14}, "no left neighbour in column 0"},
        {{"222", "..."}, 2, 0, {10, 9, 13, 14}, "no right neighbour in the last column"},
        {{".2.", ".2.", ".2."}, 1, 1, {8, 11, 7, 4}, "middle of a column"},
        {{"...", ".23", "..."}, 1, 1, {0, 3, 15, 12}, "another auto-tiled kind does not join"},
        {{"...", ".23", "..."}, 2, 1, {0, 1, 13, 12}, "the other kind shows its edge too"},
        {{"...", ".66", ".66"}, 1, 1, {0, 1, 5, 4}, "top-left cell of a 2 x 2 block"},
        {{"121", "..."}, 1, 0, {8, 11, 15, 12}, "a single tile is not the same kind"},
    };
    for (const Case& c : cases) {
        TileMap map;
        loadGrid(map, c.rows);
        gfxClear();
        map.draw();
        EXPECT_EQ(quartersOf(c.column, c.row), c.frames) << c.what;
        EXPECT_TRUE(rimPoints().empty()) << c.what;
    }
}

TEST_F(TileDrawing, TheLastLoadedColumnAndRowHaveNoOuterNeighbour) {
    // 120 x 120 loads three columns and three rows; the third is the last.
    std::vector<int> table(3 * 20, 0);
    table[1 * 20 + 1] = 2;  // (1, 1), with empty cells right and below
    table[2 * 20 + 2] = 2;  // (2, 2), the corner cell of the map
    TileMap map;
    map.load20(120, 120, table.data());
    map.draw();
    EXPECT_EQ(quartersOf(1, 1), (std::vector<int>{0, 3, 15, 12}));
    EXPECT_EQ(quartersOf(2, 2), (std::vector<int>{0, 1, 5, 4}));
}

TEST_F(TileDrawing, SingleTilesDrawOneFrameAndWaterWaitsForItsOwnPass) {
    TileMap map;
    loadGrid(map, {"1475.9"});
    map.draw();
    EXPECT_EQ(green(headless::backPixel(25, 25)), 201);
    EXPECT_EQ(green(headless::backPixel(75, 25)), 204);
    EXPECT_EQ(green(headless::backPixel(125, 25)), 207);
    EXPECT_EQ(headless::backPixel(155, 5), 0u);  // water: not in the solid pass
    EXPECT_EQ(headless::backPixel(275, 25), 0u);  // kind 9: nothing
    EXPECT_TRUE(rimPoints().empty());  // water beside a single tile has no rim

    gfxClear();
    map.drawWater();
    uint32_t water = headless::backPixel(155, 5);
    EXPECT_EQ(red(water), 0);
    EXPECT_NEAR(blue(water), 150, 1);  // alpha 150 over black
    EXPECT_EQ(headless::backPixel(25, 25), 0u);
}

TEST_F(TileDrawing, WaterRimsLineTheSidesFacingWater) {
    auto ring = [](int X, int Y, std::initializer_list<std::pair<int, int>> offsets) {
        std::set<std::pair<int, int>> points;
        for (auto [dx, dy] : offsets) points.insert({X + dx, Y + dy});
        return points;
    };
    struct Case {
        std::vector<std::string> rows;
        std::set<std::pair<int, int>> points;
        const char* what;
    };
    const Case cases[] = {
        {{"...", ".2.", ".5."}, ring(50, 50, {{10, 40}, {20, 40}, {30, 40}, {0, 40}, {40, 40}}), "water below"},
        {{".5.", ".2.", "..."}, ring(50, 50, {{10, 0}, {20, 0}, {30, 0}, {0, 0}, {40, 0}}), "water above"},
        {{"...", "52.", "..."}, ring(50, 50, {{0, 10}, {0, 20}, {0, 30}, {0, 0}, {0, 40}}), "water left"},
        {{"...", ".25", "..."}, ring(50, 50, {{40, 10}, {40, 20}, {40, 30}, {40, 0}, {40, 40}}), "water right"},
        {{"...", ".25", ".5."},
         ring(50, 50, {{40, 10}, {40, 20}, {40, 30}, {10, 40}, {20, 40}, {30, 40}, {40, 0}, {0, 40}, {40, 40}}),
         "water right and below"},
        {{"5..", ".2.", "..."}, {}, "diagonal water is no neighbour"},
        {{"..."}, {}, "no auto-tiled cell"},
    };
    for (const Case& c : cases) {
        TileMap map;
        loadGrid(map, c.rows);
        gfxClear();
        map.draw();
        EXPECT_EQ(rimPoints(), c.points) << c.what;
    }
}

TEST_F(TileDrawing, DrawingIsCameraRelative) {
    TileMap map;
    loadGrid(map, {"...", ".2."});
    cameraX = 30;
    cameraY = 20;
    map.draw();
    EXPECT_EQ(quarterAt(50 - 30 + 12, 50 - 20 + 12), 0);
    EXPECT_EQ(quarterAt(50 + 12, 50 + 12), -1);
}

TEST_F(TileDrawing, ACellPartlyOnTheScreenIsDrawnAtEachEdge) {
    // A lone auto-tiled cell at (4, 4) and a water cell at (8, 8) of a map
    // larger than the screen; the camera puts each part way over an edge.
    TileMap map;
    loadGrid(map, {"..........", "..........", "..........", "..........", "....2.....", "..........",
                   "..........", "..........", "........5.", ".........."});
    struct Case {
        int cameraX, cameraY;
        int x, y;   // a marker still on the screen
        int frame;  // the quarter it shows, or -1 for the water's pass
        const char* what;
    };
    const Case cases[] = {
        {230, 0, 7, 212, 3, "cell 30 pixels over the left edge: its top-right quarter"},
        {-420, 0, 632, 212, 0, "cell starting at x 620: its top-left quarter"},
        {0, 230, 212, 7, 12, "cell 30 pixels over the top edge: its bottom-left quarter"},
        {0, -260, 212, 472, 0, "cell starting at y 460: its top-left quarter"},
        {405, 0, 0, 405, -1, "water 5 pixels over the left edge"},
        {0, 405, 405, 0, -1, "water 5 pixels over the top edge"},
    };
    for (const Case& c : cases) {
        cameraX = c.cameraX;
        cameraY = c.cameraY;
        gfxClear();
        if (c.frame >= 0) {
            map.draw();
            EXPECT_EQ(quarterAt(c.x, c.y), c.frame) << c.what;
        } else {
            map.drawWater();
            EXPECT_NEAR(blue(headless::backPixel(c.x, c.y)), 150, 1) << c.what;
        }
    }
    cameraX = 0;
    cameraY = 0;
}

TEST_F(TileDrawing, ARimReachingTheScreenFromACellJustOffItIsDrawn) {
    // The rim frame's last pixel, 49 right and below its corner: a rim on a
    // cell's right or bottom side starts 40 pixels in, so this pixel lies 89
    // pixels right of or below the cell's corner, in the next cell.
    imgMapTiles[4][1] = markerImage(50, 50, 49, 49, 255, 255, 255);
    struct Case {
        std::vector<std::string> rows;
        int cameraX, cameraY;
        std::set<std::pair<int, int>> points;
        const char* what;
    };
    const Case cases[] = {
        {{"25"}, 89, 0, {{0, 49}, {0, 59}, {0, 69}, {0, 79}, {0, 89}}, "cell 89 pixels left of the screen, water right"},
        {{"2", "5"}, 0, 89, {{49, 0}, {59, 0}, {69, 0}, {79, 0}, {89, 0}}, "cell 89 pixels above the screen, water below"},
    };
    for (const Case& c : cases) {
        TileMap map;
        loadGrid(map, c.rows);
        cameraX = c.cameraX;
        cameraY = c.cameraY;
        gfxClear();
        map.draw();
        EXPECT_EQ(rimPoints(), c.points) << c.what;
    }
    cameraX = 0;
    cameraY = 0;
}
