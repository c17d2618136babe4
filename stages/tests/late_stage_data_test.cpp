// The late stages' data in one table: map size, the cells each stage names,
// its doors, and the opening placement measured against its enemy list.
// Each late stage adds its row; the talk tables are measured by the kit's
// test of every listed talk. Beside it the opening talks' timing: the update
// a stage's first talk runs on, whether the updates before it ask for their
// frames to be drawn, and the music playing once it has run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stage/tests/stage_play.h"

namespace {

struct Cell {
    int column, row, kind;
};
struct DataRow {
    int id;
    int width, height;
    std::vector<Cell> cells;
    int openingSpawns;  // spawnCount after the first update
};

// clang-format off
const DataRow ROWS[] = {
    {30, 1000, 1000, {{0, 16, 3}, {0, 17, 3}, {19, 19, 3}, {19, 5, 0}, {18, 5, 3}, {0, 5, 3}, {2, 14, 3},
                      {7, 14, 3}, {8, 14, 3}, {13, 14, 3}, {14, 14, 3}, {19, 14, 3}, {3, 14, 0}, {0, 1, 3},
                      {1, 1, 0}, {19, 0, 3}, {1, 16, 0}}, 29},
    {31, 1000, 1000, {{0, 16, 3}, {0, 17, 3}, {19, 5, 0}, {18, 5, 3}, {12, 6, 3}, {11, 11, 3}, {4, 12, 3},
                      {6, 15, 3}, {15, 15, 3}, {16, 15, 0}, {16, 11, 3}, {19, 14, 3}, {13, 13, 3}}, 28},
    {32, 650, 1000, {{0, 8, 0}, {0, 9, 4}, {12, 9, 4}, {6, 10, 3}, {12, 19, 3}}, 1},
    // The warren: the ledges of row 5 under the worms, the block (17, 7)-(18, 7),
    // the tunnel floor of row 16 and the ledge (13, 15)-(14, 15).
    {34, 1000, 1000, {{0, 4, 3}, {1, 4, 0}, {2, 4, 0}, {1, 5, 3}, {4, 5, 0}, {12, 5, 3}, {9, 5, 0},
                      {17, 7, 3}, {18, 7, 3}, {17, 6, 0}, {8, 15, 0}, {8, 16, 3}, {13, 15, 3}, {14, 14, 0}}, 6},
    // The start block, the upper floor to column 36 and its gap, the hollow
    // of the worm, the ground under the goal, the closed frame at the top.
    {35, 2000, 1000, {{5, 5, 3}, {6, 5, 0}, {5, 8, 3}, {0, 9, 3}, {36, 9, 3}, {37, 9, 0}, {38, 9, 0},
                      {39, 9, 0}, {14, 6, 0}, {15, 6, 0}, {14, 7, 3}, {24, 13, 3}, {23, 13, 0}, {38, 16, 3},
                      {38, 15, 0}, {27, 16, 0}, {27, 17, 3}, {32, 0, 1}, {39, 4, 1}, {33, 1, 0}, {22, 0, 1}}, 65},
    // The first shaft: the door on (0, 3) under the ceiling, the passage of
    // column 12 right of the wall of column 11, the floor of row 34.
    {37, 650, 2000, {{0, 0, 1}, {0, 2, 0}, {0, 3, 1}, {8, 1, 1}, {11, 10, 1}, {12, 10, 0}, {12, 12, 0},
                     {11, 12, 1}, {12, 15, 1}, {1, 18, 0}, {2, 18, 1}, {8, 26, 1}, {9, 26, 0}, {0, 33, 0},
                     {0, 34, 3}, {12, 39, 3}}, 24},
    // The second shaft: the exit above (19, 2), the passage of column 0 left
    // of the wall of column 1, the zigzag of ledges, the floor of row 34.
    {113, 1000, 2000, {{19, 1, 0}, {19, 2, 1}, {0, 2, 0}, {0, 4, 0}, {1, 4, 1}, {0, 12, 1}, {18, 12, 0},
                       {17, 19, 1}, {16, 19, 0}, {11, 21, 1}, {5, 23, 1}, {0, 25, 1}, {5, 27, 1}, {11, 29, 1},
                       {17, 31, 1}, {0, 33, 0}, {0, 34, 3}, {19, 39, 3}}, 34},
    // No solid cell: the invisible platforms are the floor.
    {38, 640, 480, {{0, 0, 0}, {6, 8, 0}, {12, 9, 0}}, 15},
    // The slope from the start down to the right; the door on (19, 2).
    {36, 1000, 1000, {{0, 3, 3}, {0, 2, 0}, {1, 6, 3}, {3, 9, 3}, {4, 9, 0}, {6, 10, 3}, {9, 11, 3},
                      {12, 12, 3}, {14, 13, 3}, {16, 14, 3}, {17, 14, 0}, {19, 15, 3}, {19, 1, 0}, {19, 2, 3},
                      {18, 1, 3}}, 7},
    // The tunnel's two sloping floors and Gorozo's corner.
    {140, 2000, 1000, {{0, 6, 3}, {0, 7, 0}, {0, 9, 3}, {7, 7, 3}, {16, 10, 3}, {12, 9, 0}, {21, 9, 3},
                       {39, 10, 3}, {39, 11, 0}, {39, 13, 0}, {39, 14, 3}, {20, 13, 0}, {21, 13, 3}}, 39},
    // The other world: the meadow with the door on (38, 3)-(39, 3), the
    // second meadow stepping down at x 1400, the shaft to the floor of row 29.
    {80, 2000, 1000, {{38, 3, 2}, {39, 3, 2}, {38, 2, 0}, {0, 9, 2}, {10, 9, 0}, {33, 10, 0}, {33, 11, 2},
                      {14, 3, 2}, {8, 7, 2}}, 12},
    {125, 2000, 1000, {{27, 9, 2}, {28, 9, 0}, {39, 10, 0}, {39, 11, 2}, {14, 5, 2}, {27, 4, 2}, {28, 7, 2}}, 16},
    {126, 1000, 2000, {{0, 9, 1}, {3, 9, 0}, {9, 9, 1}, {0, 17, 1}, {2, 20, 1}, {13, 24, 1}, {19, 24, 1},
                       {12, 24, 0}, {0, 28, 0}, {0, 29, 2}, {19, 39, 2}}, 19},
    {141, 2000, 1000, {{38, 3, 2}, {39, 3, 2}, {0, 9, 2}}, 12},
    {142, 2000, 1000, {{27, 9, 2}, {39, 11, 2}}, 16},
    {143, 1000, 2000, {{13, 24, 1}, {0, 29, 2}}, 19},
    // The town: the pit under (3, 12)-(4, 12) down to row 15, the block (2, 7)
    // under the upper level of row 6, the top ledge (5, 3)-(11, 3).
    {33, 650, 1000, {{2, 12, 1}, {3, 12, 0}, {4, 12, 0}, {5, 12, 1}, {3, 14, 0}, {4, 13, 1}, {4, 15, 1},
                     {2, 7, 1}, {3, 6, 1}, {8, 6, 0}, {12, 6, 1}, {4, 3, 0}, {5, 3, 1}, {11, 3, 1}, {12, 3, 0},
                     {0, 16, 3}}, 1},
    // The side fight: the opening of the left wall on rows 7-8 above (0, 9).
    {103, 700, 1000, {{0, 6, 1}, {0, 7, 0}, {0, 8, 0}, {0, 9, 1}, {13, 7, 0}, {1, 10, 1}, {2, 11, 1},
                      {2, 10, 0}, {6, 12, 3}}, 1},
    {60, 1000, 1000, {{0, 0, 3}, {19, 0, 3}, {0, 1, 0}, {19, 8, 0}, {0, 9, 3}, {19, 9, 3}, {10, 19, 3}}, 14},
    // The tribe's arena: inside x 50-599, y 50-549.
    {61, 650, 1000, {{0, 0, 6}, {12, 0, 6}, {0, 10, 6}, {12, 10, 6}, {1, 1, 0}, {11, 10, 0}, {6, 11, 6},
                     {12, 19, 6}}, 3},
    {62, 650, 1000, {{0, 0, 6}, {0, 10, 6}, {1, 1, 0}, {11, 10, 0}, {6, 11, 6}, {12, 19, 6}}, 3},
    {64, 650, 1000, {{0, 8, 0}, {12, 8, 0}, {0, 9, 3}, {12, 9, 3}, {6, 19, 3}}, 1},
    // Mari's duel: the flat floor of kind 6 from row 9.
    {67, 650, 1000, {{0, 8, 0}, {12, 8, 0}, {0, 9, 6}, {12, 9, 6}, {6, 19, 6}}, 1},
    // Death's arena: not one solid cell under the invisible floor.
    {68, 640, 480, {{0, 0, 0}, {12, 9, 0}, {6, 8, 0}, {0, 9, 0}}, 15},
    {81, 1000, 1000, {{12, 5, 2}, {14, 5, 2}, {15, 5, 0}, {0, 9, 2}, {9, 9, 2}, {10, 9, 0}, {0, 13, 0},
                      {12, 13, 0}, {13, 13, 2}, {16, 13, 2}, {19, 13, 0}, {0, 14, 2}, {13, 19, 0}, {16, 19, 0},
                      {19, 19, 2}}, 3},
    {127, 700, 1000, {{0, 0, 2}, {13, 1, 2}, {0, 2, 0}, {13, 10, 0}, {0, 11, 2}, {13, 19, 2}}, 1},
    {85, 1000, 1000, {{16, 5, 2}, {15, 5, 0}, {15, 6, 2}, {14, 7, 2}, {13, 8, 2}, {0, 9, 2}, {1, 9, 0},
                      {12, 9, 2}, {11, 10, 2}, {19, 10, 2}, {19, 11, 0}, {0, 11, 2}, {3, 12, 2}, {6, 13, 2},
                      {7, 14, 2}, {8, 15, 2}, {9, 15, 0}, {19, 16, 2}}, 1},
    {139, 700, 1000, {{0, 0, 2}, {13, 1, 2}, {0, 2, 0}, {13, 10, 0}, {0, 11, 2}, {13, 19, 2}}, 1},
    // The caves take all 60 columns; the last column's cells as drawn.
    {82, 3000, 1000, {{59, 0, 2}, {59, 7, 2}, {59, 8, 0}, {59, 9, 0}, {59, 10, 2}, {56, 9, 0}, {55, 9, 2},
                      {33, 10, 0}, {39, 10, 0}, {33, 11, 2}, {0, 9, 2}, {0, 8, 0}}, 9},
    {128, 3000, 1000, {{59, 3, 2}, {59, 4, 2}, {59, 5, 0}, {59, 10, 2}, {59, 11, 0}, {59, 16, 2}, {58, 10, 0},
                       {0, 16, 2}, {2, 16, 2}, {3, 16, 0}, {0, 15, 0}, {0, 9, 2}, {0, 8, 0}}, 17},
    {129, 3000, 1000, {{59, 7, 2}, {59, 6, 0}, {59, 17, 0}, {58, 17, 0}, {57, 17, 2}, {59, 18, 2}, {39, 8, 2},
                       {45, 8, 2}, {51, 2, 2}, {51, 3, 2}, {50, 4, 2}, {0, 15, 2}, {1, 15, 0}}, 11},
    {130, 700, 1000, {{0, 2, 2}, {1, 2, 0}, {12, 10, 0}, {13, 10, 2}, {6, 11, 2}, {6, 1, 2}}, 1},
    // The square and its memory share one map.
    {83, 1000, 1000, {{0, 4, 2}, {6, 5, 2}, {7, 4, 0}, {0, 6, 0}, {9, 8, 0}, {10, 8, 2}, {19, 10, 2},
                      {0, 11, 2}, {9, 10, 0}, {19, 19, 2}}, 0},
    {131, 1000, 1000, {{0, 4, 2}, {6, 5, 2}, {7, 4, 0}, {9, 8, 0}, {10, 8, 2}, {0, 11, 2}}, 1},
    {84, 650, 1000, {{0, 8, 0}, {12, 8, 0}, {0, 9, 2}, {12, 9, 2}, {6, 19, 2}}, 1},
    {86, 800, 1000, {{0, 0, 7}, {15, 3, 7}, {0, 4, 0}, {15, 10, 0}, {0, 11, 7}, {15, 11, 7}, {0, 12, 3},
                     {15, 19, 3}}, 1},
    {88, 750, 1000, {{0, 0, 0}, {1, 1, 7}, {13, 1, 7}, {14, 1, 0}, {2, 2, 0}, {12, 10, 0}, {1, 11, 7},
                     {13, 11, 7}, {7, 12, 0}}, 3},
    // The arch's top at columns 21-22 of row 6 over the floor of row 15.
    {44, 2000, 1000, {{0, 15, 3}, {39, 15, 3}, {0, 14, 0}, {21, 6, 1}, {22, 6, 1}, {20, 6, 0}, {23, 6, 0},
                      {5, 14, 1}, {6, 14, 1}, {35, 13, 1}, {35, 14, 0}, {39, 10, 1}}, 9},
    // The shaft's wall at column 34, rows 0-9, and the steps up to the door.
    {106, 2000, 1000, {{34, 0, 1}, {34, 9, 1}, {34, 10, 0}, {39, 0, 1}, {39, 1, 0}, {39, 9, 3}, {36, 6, 3},
                       {39, 3, 3}, {4, 2, 3}, {0, 15, 3}, {9, 12, 1}}, 9},
    // The arrival block, the bars of row 8, the goal's block.
    {136, 2000, 1000, {{0, 15, 3}, {39, 15, 3}, {0, 13, 3}, {0, 12, 0}, {2, 11, 3}, {4, 9, 3}, {6, 7, 3},
                       {16, 8, 3}, {19, 8, 3}, {20, 8, 0}, {29, 8, 3}, {32, 8, 3}, {39, 5, 3}, {39, 4, 0}}, 51},
    // Row 9's ceiling open at columns 0-1, 16 and 38-39.
    {46, 2000, 1000, {{0, 9, 0}, {1, 9, 0}, {2, 9, 6}, {15, 9, 6}, {16, 9, 0}, {17, 9, 6}, {37, 9, 6},
                      {38, 9, 0}, {39, 9, 0}, {39, 4, 6}, {14, 4, 6}, {18, 3, 6}, {0, 14, 6}, {0, 15, 3}}, 10},
    // The upper corridor's floor, row 6, ends at column 35.
    {114, 2000, 1000, {{0, 6, 6}, {35, 6, 6}, {36, 6, 0}, {35, 7, 6}, {36, 7, 0}, {14, 5, 6}, {0, 15, 6},
                       {0, 16, 0}}, 11},
    {115, 2000, 1000, {{0, 6, 6}, {35, 6, 6}, {36, 6, 0}, {21, 7, 0}, {22, 7, 6}, {35, 7, 6}, {14, 5, 0},
                       {0, 15, 6}, {0, 16, 0}}, 5},
    // The arena's floor, rows 9-15.
    {116, 1000, 1000, {{0, 8, 0}, {0, 9, 6}, {19, 9, 6}, {19, 15, 6}, {0, 16, 0}}, 1},
    // Ledges of row 10 at columns 4-5, 10-11 and 15-16 over the ground of row 15.
    {63, 1000, 1000, {{4, 10, 6}, {5, 10, 6}, {6, 10, 0}, {10, 10, 6}, {11, 10, 6}, {15, 10, 6}, {16, 10, 6},
                      {17, 10, 0}, {0, 14, 0}, {0, 15, 6}, {19, 15, 6}, {19, 16, 3}}, 8},
    // The door's notch at (39, 7); the blocks on the ground, the ledge of
    // row 6, the ceiling's wall down column 26 to the ledge of row 4.
    {65, 2000, 1000, {{39, 6, 3}, {39, 7, 0}, {39, 8, 3}, {38, 8, 0}, {8, 8, 3}, {19, 8, 3}, {28, 8, 3},
                      {10, 6, 0}, {11, 6, 3}, {18, 6, 3}, {19, 6, 0}, {25, 0, 0}, {26, 0, 3}, {39, 0, 3},
                      {26, 3, 3}, {27, 3, 0}, {31, 4, 3}, {32, 4, 0}, {0, 8, 0}, {0, 9, 3}}, 10},
    // The slope from row 9 at the left edge down to the ground of row 14,
    // and the plateau over columns 19-28, rows 12-13.
    {118, 2000, 1000, {{0, 8, 0}, {0, 9, 3}, {2, 9, 3}, {3, 9, 0}, {4, 10, 3}, {5, 11, 3}, {7, 12, 3},
                       {9, 13, 3}, {10, 13, 0}, {18, 12, 0}, {19, 12, 3}, {28, 12, 3}, {29, 12, 0},
                       {29, 14, 3}, {39, 13, 0}, {39, 14, 3}}, 8},
    {119, 2000, 1000, {{0, 8, 0}, {0, 9, 3}, {3, 9, 0}, {9, 13, 3}, {10, 13, 0}, {19, 12, 3}, {28, 13, 3},
                       {29, 12, 0}, {39, 13, 0}, {39, 14, 3}}, 5},
    // The door's recess at column 18, rows 6-7, on cell (18, 8).
    {66, 1000, 1000, {{18, 5, 6}, {18, 6, 0}, {18, 7, 0}, {19, 7, 6}, {18, 8, 6}, {17, 8, 0}, {0, 8, 0},
                      {0, 9, 3}, {19, 19, 3}}, 4},
    // The open zigzag: drops at (18, 9) and (1, 11), the door at (19, 16).
    {121, 1000, 1000, {{0, 3, 6}, {0, 4, 0}, {19, 4, 6}, {17, 9, 6}, {18, 9, 0}, {19, 9, 6}, {0, 11, 6},
                       {1, 11, 0}, {2, 11, 6}, {19, 12, 0}, {19, 16, 0}, {19, 17, 6}}, 6},
    // The closed zigzag before its barriers open.
    {122, 1000, 1000, {{0, 2, 0}, {11, 2, 6}, {11, 8, 6}, {12, 8, 0}, {18, 9, 6}, {1, 11, 0}, {11, 12, 6},
                       {11, 16, 6}, {12, 16, 0}, {19, 16, 0}, {19, 17, 6}}, 8},
    // The staircase from (4, 16) to the door's step at columns 37-39, row 5.
    {123, 2000, 1000, {{0, 16, 0}, {0, 17, 6}, {4, 16, 6}, {6, 16, 6}, {7, 16, 0}, {7, 15, 6}, {34, 6, 6},
                       {36, 6, 6}, {37, 6, 0}, {36, 5, 0}, {37, 5, 6}, {39, 5, 6}, {39, 4, 0}}, 8},
    {124, 650, 1000, {{0, 16, 0}, {12, 16, 0}, {0, 17, 6}, {12, 19, 6}}, 1},
    // Ground from row 9, the two-cell block of row 8.
    {45, 650, 1000, {{0, 9, 3}, {12, 19, 3}, {0, 8, 0}, {8, 8, 0}, {9, 8, 3}, {10, 8, 3}, {11, 8, 0}}, 1},
    // The ceiling row, the floor from row 16 (its top at y 800).
    {47, 1000, 1000, {{0, 0, 1}, {19, 0, 1}, {0, 1, 0}, {10, 15, 0}, {0, 16, 6}, {19, 19, 6}}, 15},
    // Not one solid cell.
    {48, 640, 480, {{0, 0, 0}, {12, 9, 0}, {6, 8, 0}, {0, 9, 0}}, 15},
    // The ceiling rows 0-3 and the floor's top row 11 of kind 7; no side walls.
    {55, 800, 1000, {{0, 0, 7}, {15, 3, 7}, {0, 4, 0}, {15, 10, 0}, {0, 11, 7}, {15, 11, 7}, {0, 12, 3},
                     {15, 19, 3}}, 1},
    // No solid cell, though the build's table holds ground under row 9.
    {56, 650, 500, {{0, 0, 0}, {12, 9, 0}, {0, 9, 0}, {6, 9, 0}}, 15},
    // The ring: the outer walls, the central block's walls of columns 3 and 9
    // and rows 3 and 8 around the sealed hollow, solid from row 11.
    {51, 650, 1000, {{0, 0, 6}, {12, 0, 6}, {0, 10, 6}, {12, 10, 6}, {1, 1, 0}, {11, 10, 0}, {3, 3, 6},
                     {9, 3, 6}, {3, 8, 6}, {9, 8, 6}, {6, 3, 6}, {6, 8, 6}, {3, 5, 6}, {9, 5, 6}, {4, 4, 0},
                     {8, 7, 0}, {2, 5, 0}, {10, 5, 0}, {6, 2, 0}, {6, 9, 0}, {6, 11, 6}, {12, 19, 6}}, 6},
    // The chimney: walls of columns 4 and 7 over rows 2-28 (the left one open
    // at rows 19-20) under the cap of row 1; the bar of row 19 over columns
    // 7-31; the floor of rows 37-39.
    {52, 2000, 2000, {{5, 1, 1}, {6, 1, 1}, {4, 1, 0}, {7, 1, 0}, {5, 0, 0}, {4, 2, 1}, {7, 2, 1}, {5, 2, 0},
                      {6, 28, 0}, {4, 18, 1}, {4, 19, 0}, {4, 20, 0}, {4, 21, 1}, {4, 28, 1}, {7, 28, 1},
                      {4, 29, 0}, {7, 29, 0}, {6, 19, 0}, {7, 19, 1}, {31, 19, 1}, {32, 19, 0}, {0, 36, 0},
                      {0, 37, 3}, {39, 37, 3}, {39, 39, 3}}, 61},
    // Open sky over ground of kind 2 from row 9.
    {53, 650, 1000, {{0, 8, 0}, {12, 8, 0}, {0, 9, 2}, {12, 9, 2}, {6, 0, 0}, {12, 19, 2}}, 1},
    // The upper floor ends at column 36, the drop at column 39, the pit at
    // columns 27-28 of the lower floor, the worm's shelf of kind 1.
    {54, 2000, 1000, {{36, 9, 3}, {37, 9, 0}, {39, 9, 0}, {39, 10, 0}, {39, 11, 3}, {26, 17, 3}, {27, 17, 0},
                      {28, 18, 0}, {29, 17, 3}, {27, 19, 3}, {32, 4, 1}, {39, 4, 1}, {31, 10, 3}, {0, 5, 3},
                      {3, 5, 3}, {13, 6, 3}}, 108},
    {40, 2000, 2000, {{13, 15, 0}, {12, 15, 1}, {1, 1, 0}, {0, 37, 3}}, 79},
    {41, 2000, 1000, {{36, 10, 3}, {37, 10, 0}, {4, 5, 3}, {3, 5, 0}}, 14},
    {42, 750, 1000, {{0, 3, 1}, {14, 2, 1}, {14, 9, 3}, {15, 3, 0}}, 4},
    {43, 1000, 1000, {{0, 14, 0}, {0, 15, 3}, {4, 3, 3}, {17, 7, 3}}, 17},
    // Started by id the counter reads 0: a bomb joins the three.
    {104, 2000, 1000, {{0, 14, 3}, {39, 14, 3}, {0, 10, 3}, {3, 10, 0}}, 4},
    // The upper floor of row 9 to column 31 with its posts at columns 10 and
    // 24, the block of row 10 at columns 32-35, the ground floor of row 15.
    {71, 2000, 1000, {{0, 9, 6}, {31, 9, 6}, {32, 9, 0}, {10, 7, 6}, {10, 8, 6}, {10, 6, 0}, {24, 7, 6},
                      {24, 8, 6}, {11, 8, 0}, {31, 10, 0}, {32, 10, 6}, {35, 10, 6}, {36, 10, 0},
                      {0, 8, 0}, {0, 14, 0}, {0, 15, 6}, {39, 15, 6}, {39, 16, 3}}, 12},
    // The wall of column 3 over rows 2-11, the top floor of row 4 from column
    // 3, the block of columns 7-12 over rows 9-14.
    {110, 2000, 1000, {{3, 1, 0}, {3, 2, 6}, {3, 11, 6}, {3, 12, 0}, {2, 4, 0}, {3, 4, 6}, {39, 4, 6},
                       {4, 5, 0}, {7, 9, 6}, {12, 9, 6}, {7, 14, 6}, {12, 14, 6}, {13, 14, 0}, {6, 14, 0},
                       {13, 10, 0}, {31, 7, 6}, {32, 10, 6}, {36, 10, 6}, {37, 10, 0}, {0, 15, 6}}, 24},
    // The slab of row 15 with its gap at columns 38-39; the walls of columns
    // 15, 18 and 30; the floor of rows 37-39.
    {73, 2000, 2000, {{0, 0, 1}, {0, 15, 1}, {37, 15, 1}, {38, 15, 0}, {39, 15, 0}, {15, 21, 1},
                      {15, 35, 1}, {15, 20, 0}, {18, 18, 1}, {18, 28, 1}, {18, 29, 0}, {30, 20, 1},
                      {30, 35, 1}, {31, 25, 0}, {2, 8, 1}, {38, 10, 1}, {26, 12, 1}, {0, 36, 0},
                      {0, 37, 3}, {39, 39, 3}}, 93},
    // Not one solid cell under the invisible floor.
    {58, 640, 480, {{0, 0, 0}, {12, 9, 0}, {0, 9, 0}}, 15},
    // The father's closed hall: ceiling rows 0-2, walls at columns 0 and 13, floor row 11.
    {72, 700, 1000, {{0, 0, 6}, {13, 2, 6}, {5, 2, 6}, {0, 5, 6}, {13, 10, 6}, {1, 3, 0}, {12, 10, 0},
                     {6, 11, 6}, {6, 12, 3}}, 1},
    // The block on the floor in the middle.
    {74, 650, 1000, {{6, 8, 3}, {5, 8, 0}, {7, 8, 0}, {0, 9, 3}, {12, 19, 3}}, 6},
    {75, 650, 1000, {{0, 9, 4}, {12, 9, 4}, {0, 10, 3}, {12, 19, 3}, {6, 8, 0}}, 1},
    // The sealed pocket in the ground.
    {26, 1000, 1000, {{0, 9, 3}, {19, 9, 3}, {0, 8, 0}, {1, 16, 0}, {8, 16, 3}, {7, 17, 0}}, 2},
    // The hole, columns 34-36, open to the bottom, a block on each lip.
    {27, 2000, 1000, {{33, 8, 3}, {37, 8, 3}, {34, 9, 0}, {36, 19, 0}, {33, 9, 3}, {37, 9, 3}}, 9},
    {111, 650, 2000, {{0, 0, 0}, {6, 20, 0}, {12, 39, 0}}, 89},
    // The two nooks of rows 27-29 and the floor from row 34.
    {112, 650, 2000, {{0, 27, 1}, {0, 28, 0}, {2, 28, 1}, {10, 28, 1}, {12, 28, 0}, {6, 33, 0}, {0, 34, 3},
                      {12, 39, 3}}, 35},
    // No solid cell, though the build's table holds ground under row 9.
    {28, 640, 480, {{0, 0, 0}, {12, 9, 0}, {6, 9, 0}}, 15},    // The god's domain. Room 87: the door's ledge (38-39, 3), the corridor
    // under the central block, the opening to the right part at row 11.
    {87, 2000, 1000, {{0, 0, 8}, {16, 0, 8}, {17, 0, 6}, {0, 14, 0}, {0, 15, 2}, {17, 12, 0}, {18, 14, 6},
                      {37, 11, 0}, {38, 11, 0}, {39, 11, 6}, {38, 12, 6}, {37, 2, 6}, {39, 2, 0}, {38, 3, 6},
                      {39, 3, 6}, {39, 19, 2}}, 6},
    // The top-left shelf under the door, the floor of row 14.
    {132, 2000, 1000, {{0, 0, 6}, {0, 1, 0}, {0, 2, 6}, {8, 2, 6}, {9, 2, 0}, {9, 3, 6}, {39, 12, 6},
                       {0, 13, 0}, {0, 14, 6}, {39, 19, 6}}, 9},
    // Forty rows a column: the door's cell (10, 2), the floor of row 37.
    {133, 1000, 2000, {{10, 1, 0}, {10, 2, 6}, {9, 2, 0}, {11, 2, 0}, {0, 25, 6}, {3, 25, 0}, {15, 34, 6},
                       {17, 34, 6}, {18, 34, 0}, {0, 36, 0}, {0, 37, 6}, {19, 39, 6}}, 10},
    // The arena between rows 1 and 11, no door until the guard is gone.
    {134, 700, 1000, {{0, 1, 6}, {13, 1, 6}, {0, 2, 0}, {13, 10, 0}, {12, 10, 0}, {0, 11, 6}, {12, 11, 6},
                      {13, 19, 6}}, 4},
    // The three ledges and the floor of row 15.
    {135, 1000, 1000, {{0, 0, 6}, {0, 1, 0}, {11, 4, 0}, {12, 4, 6}, {19, 4, 6}, {19, 3, 0}, {6, 7, 6},
                       {9, 7, 6}, {10, 7, 0}, {1, 11, 0}, {2, 11, 6}, {5, 11, 6}, {0, 14, 0}, {0, 15, 6},
                       {19, 19, 6}}, 5},
};
// clang-format on

// One test a row, so the rows run side by side.
class LateStageData : public StagePlayTest, public testing::WithParamInterface<DataRow> {};

TEST_P(LateStageData, MapsDoorsAndOpeningPlacements) {
    {
        const DataRow& row = GetParam();
        start(row.id);
        const STAGE& s = stage();
        EXPECT_EQ(s.tileMap.widthPx, row.width);
        EXPECT_EQ(s.tileMap.heightPx, row.height);
        for (const Cell& at : row.cells) EXPECT_EQ(cell(at.column, at.row), at.kind) << at.column << "," << at.row;
        EXPECT_EQ(s.spawnCount, row.openingSpawns);
        EXPECT_LE(s.spawnCount, s.unitCount);
        // Every door stands in an open cell on a solid one.
        for (int g = 0; g < s.gateCount; ++g) {
            const StageGate& door = s.gates[static_cast<size_t>(g)];
            if (door.trigger != GATE_DOOR || door.active == 0) continue;
            const int column = door.x / TileMap::CELL, rowAt = door.y / TileMap::CELL;
            EXPECT_EQ(cell(column, rowAt), 0) << "door " << g;
            EXPECT_NE(cell(column, rowAt + 1), 0) << "door " << g;
        }
    }
}

// The opening talk of a stage, or none within the first updates.
struct TalkTiming {
    int id;
    int talkUpdate;       // 1 = the first update (the frame the map starts it on); 0 = none
    bool countingDrawn;   // every update before the talk asks for its frame to be drawn
    int musicAfter;       // music playing once the talk has run (or at the end, without one)
    const char* firstLine;  // the talk's first line ("" without a talk)
};

constexpr int SILENCE = 16;       // the music number that plays nothing
constexpr int NO_TALK_WINDOW = 240;  // updates watched for a stage without an opening talk

// clang-format off
const TalkTiming TIMINGS[] = {
    {30, 0, false, 3, ""},
    {31, 0, false, 3, ""},
    {32, 7, false, 5, "あっ、ネトロじゃないか！"},
    {33, 0, false, 7, ""},
    {34, 0, false, 3, ""},
    {36, 3, true, 16, "戦争は終わったはずなのに……"},
    {80, 6, true, 10, "散歩をしていたら、"},
    {141, 6, true, 10, "うわっ！"},
    {37, 7, false, 4, "穴の底まで落ちてしまった鹿。"},
    {113, 0, false, 4, ""},
    {38, 3, true, 20, "プルチーーーン！！"},
    {35, 0, false, 3, ""},
    {103, 0, false, 22, ""},
    {60, 0, false, 3, ""},
    {44, 0, false, 3, ""},
    {46, 3, true, 4, "この砦を抜ければ、人間たちの本拠地はすぐそこだ。"},
    {61, 7, false, 2, "あなたがウペペ族の長ですか？"},
    {62, 0, false, 13, ""},
    {63, 0, false, 3, ""},
    // Its counting updates 1-5 are drawn, the arming update 6 is not.
    {64, 7, false, 2, "……ん？　何だか、やけに素早いカニがいるぞ。"},
    {67, 7, false, 1, "そろそろ王の間が近いはずなんだけど……。"},  // the arming update is not drawn
    {68, 3, true, 20, "神の座は、もう目と鼻の先じゃ。"},
    {65, 0, false, 3, ""},
    {66, 0, false, 3, ""},
    {118, 0, false, 3, ""},
    {119, 0, false, 3, ""},
    {121, 0, false, 4, ""},
    {122, 0, false, 4, ""},
    {123, 0, false, 4, ""},
    {124, 0, false, 2, ""},
    {45, 7, false, 20, "プルチーン！　プルチーーン！！"},
    {47, 3, true, 18, "待つだ！　そこの強そうなニンゲン！"},
    {48, 3, true, 18, "ふう、そろそろ着く頃かのう。"},
    {131, 6, false, 2, "　　　２年前"},
    {84, 7, false, 1, "あれ？"},  // the arming update is not drawn
    {86, 3, true, 18, "おなかすいたなあ……。"},
    {88, 3, true, 22, "ほう、お前はマリだな。"},
    {81, 0, false, 7, ""},
    {127, 0, false, 8, ""},
    {85, 0, false, 7, ""},
    {139, 0, false, 8, ""},
    {82, 0, false, 10, ""},
    {128, 0, false, 4, ""},
    {129, 0, false, 4, ""},
    {130, 0, false, 2, ""},
    {55, 3, true, 18, "おなかすいたなー。"},
    {56, 3, true, 18, "戦のほうは、もう鹿に任せてよかろう。"},
    {51, 3, true, 13, "ここがウペペ族のアジトか……。"},
    {52, 0, false, 13, ""},
    {53, 7, false, 1, "鹿がたどり着いた場所には、"},
    {54, 0, false, 3, ""},
    {58, 3, true, 0, "ついに神域まで来たか……。"},
    {40, 0, false, 3, ""},
    {41, 0, false, 3, ""},
    {42, 0, false, 2, ""},
    {43, 0, false, 3, ""},
    {104, 0, false, 3, ""},
    {106, 0, false, 3, ""},
    {136, 0, false, 3, ""},
    {114, 0, false, 4, ""},
    {115, 0, false, 4, ""},
    {116, 0, false, 4, ""},
    {71, 0, false, 3, ""},
    {110, 0, false, 3, ""},
    {73, 0, false, 3, ""},
    {72, 3, true, 17, "盗賊たちが、みんな倒れている……？"},
    {74, 7, false, 20, "……ん？"},
    {75, 7, false, 18, "ネトロ！？"},
    {26, 0, false, 2, ""},
    {27, 0, false, 3, ""},
    {111, 0, false, 4, ""},
    {112, 0, false, 4, ""},
    {28, 0, false, 10, ""},
    {87, 3, true, 10, "ここに神様がいるのかな……？"},
    {132, 0, false, 0, ""},
    {133, 0, false, 0, ""},
    {134, 0, false, 0, ""},
    {135, 0, false, 0, ""},
};
// clang-format on

class LateStageTalks : public StagePlayTest, public testing::WithParamInterface<TalkTiming> {};

TEST_P(LateStageTalks, OpeningTalkTiming) {
    {
        const TalkTiming& row = GetParam();
        start(row.id);
        int update = 1;
        bool allDrawn = stage().noFrameSkip != 0;
        const int limit = row.talkUpdate > 0 ? row.talkUpdate : NO_TALK_WINDOW;
        while (talks.empty() && update < limit) {
            // The player kept out of harm's way at the start point, so no
            // enemy ends the watch early.
            player.hp = player.maxHp;
            stage().noFrameSkip = 0;
            step();
            ++update;
            if (talks.empty()) allDrawn = allDrawn && stage().noFrameSkip != 0;
        }
        if (row.talkUpdate == 0) {
            EXPECT_TRUE(talks.empty()) << "a talk ran on update " << update;
        } else {
            ASSERT_FALSE(talks.empty()) << "no talk by update " << update;
            EXPECT_EQ(update, row.talkUpdate);
            EXPECT_EQ(talks[0].firstLine, row.firstLine);
            if (row.talkUpdate > 1) {
                EXPECT_EQ(allDrawn, row.countingDrawn);
            }
        }
        if (row.musicAfter == SILENCE) {
            EXPECT_FALSE(headless::musicPlaying());
        } else {
            EXPECT_EQ(music(), row.musicAfter);
        }
    }
}

// ctest lists each row by its stage id, not as a dump of its bytes.
void PrintTo(const DataRow& row, std::ostream* out) { *out << "stage " << row.id; }
void PrintTo(const TalkTiming& row, std::ostream* out) { *out << "stage " << row.id; }

template <class Row>
std::string rowName(const testing::TestParamInfo<Row>& info) {
    return "id" + std::to_string(info.param.id) + "_" + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(Rows, LateStageData, testing::ValuesIn(ROWS), rowName<DataRow>);
INSTANTIATE_TEST_SUITE_P(Rows, LateStageTalks, testing::ValuesIn(TIMINGS), rowName<TalkTiming>);

}  // namespace
