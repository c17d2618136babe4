// The stand-in for a stage class that is not built yet: a flat floor with a
// goal at its right end, so every id can be entered, played and left.
//
//   1000 x 500 px, the bottom row solid; start (50, 420); background 1,
//   music 3; no gates, no enemies. Reaching x 900 meets the goal
//   (clearState 1, great when no damage was taken); the goal's picture
//   stands there. The opening's stand-in instead leaves to the map on its
//   10th update, as the real opening leaves without the clear sequence.
#pragma once

#include "stage/stage.h"

class PlaceholderStage : public STAGE {
public:
    enum Ending : int {
        GOAL_AT_RIGHT = 0,
        LEAVES_BY_ITSELF = 1,
    };
    static constexpr int GOAL_X = 900;
    static constexpr int LEAVE_ON_UPDATE = 10;

    const char* className;  // the class this placeholder stands in for
    int ending;
    int updates = 0;        // script calls so far

    explicit PlaceholderStage(const char* className, int ending = GOAL_AT_RIGHT);

    void script(deer& player) override;
    void drawExtras() override;
    void build() override;
};
