// A stand-in stage for tests that need a plain stage behind an id: a flat
// floor with a goal at its right end, so it can be entered, played and left.
//
//   1000 x 500 px, the bottom row solid; start (50, 420); background 1,
//   music 3; no gates, no enemies. Reaching x 900 meets the goal
//   (clearState 1, great when no damage was taken); the goal's picture
//   stands there.
#pragma once

#include <iterator>

#include "engine/draw.h"
#include "engine/resources.h"
#include "player/deer.h"
#include "stage/stage.h"

class PlaceholderStage : public STAGE {
public:
    static constexpr int GOAL_X = 900;

    const char* className;  // the class this placeholder stands in for

    explicit PlaceholderStage(const char* className);

    void script(deer& player) override;
    void drawExtras() override;
    void build() override;
};

namespace placeholder_map {

// clang-format off
inline const char* const MAP[] = {
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "11111111111111111111",
};
// clang-format on
constexpr int MAP_ROWS = static_cast<int>(std::size(MAP));
constexpr int MAP_COLUMNS = 20;

}  // namespace placeholder_map

inline PlaceholderStage::PlaceholderStage(const char* name) : className(name)
{
    build();
}

inline void PlaceholderStage::build()
{
    bgmNumber = 3;
    backgroundNumber = 1;
    startX = 50;
    startY = 420;
    gateCount = 0;
    setUnitCount(0);

    int table[placeholder_map::MAP_COLUMNS * 20] = {};
    for (int row = 0; row < placeholder_map::MAP_ROWS; ++row)
        for (int column = 0; column < placeholder_map::MAP_COLUMNS; ++column)
            table[column * 20 + row] = placeholder_map::MAP[row][column] == '.' ? 0 : placeholder_map::MAP[row][column] - '0';
    tileMap.load20(placeholder_map::MAP_COLUMNS * TileMap::CELL, placeholder_map::MAP_ROWS * TileMap::CELL, table);
}

inline void PlaceholderStage::script(deer& player)
{
    if (clearState != 0) return;
    if (player.x >= GOAL_X) {
        clearState = 1;
        greatAchieved = damageTaken == 0 ? 1 : 0;
    }
}

inline void PlaceholderStage::drawExtras()
{
    drawCamera(GOAL_X, placeholder_map::MAP_ROWS * TileMap::CELL - 100, imgGoal[0], 1);
}
