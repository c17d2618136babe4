// The stand-in for a stage class that is not built yet: a flat floor with a
// goal at its right end, so every id can be entered, played and left.
//
//   1000 x 500 px, the bottom row solid; start (50, 420); background 1,
//   music 3; no gates, no enemies. Reaching x 900 meets the goal
//   (clearState 1, great when no damage was taken); the goal's picture
//   stands there.
#pragma once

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
