// The controller that builds the current stage: the first one at start-up,
// the one chosen on the field map, and the rooms behind gates, carrying the
// stage's running totals (title, kills, damage, time) from room to room.
#pragma once

#include "stage/stage_factory.h"

class STAGE;
class deer;

// Puts the player (px, py) inside the middle band of the view (x 200..440,
// y 200..280 on screen), then keeps the view on a map of the given size: a
// negative camera becomes 0, one past the right or bottom edge is pulled
// back (a map narrower or lower than the screen thus ends with a negative
// camera).
void placeCamera(int px, int py, int mapWidthPx, int mapHeightPx);

// Advances frameCounter for one main-loop frame in a stage.
void countStageFrame();

class GameFlow {
public:
    int stageChanged = 0;  // 1 from a stage or room being built until the next start or gate step

    // Builds the stage of the player's stage id and places the camera.
    explicit GameFlow(deer& player);
    GameFlow(const GameFlow&) = delete;
    GameFlow& operator=(const GameFlow&) = delete;
    ~GameFlow();  // destroys the current stage

    // Starts a stage chosen on the field map: the player fresh at its start,
    // the time from 0, its title and its music.
    void startStage(deer& player, int id);
    // Once per frame in a stage: moves the player through the first gate of
    // the current stage that is entered or fired by the script.
    void gateStep(deer& player);
    int getStageChanged() const { return stageChanged; }

    // One frame of the current stage as the main loop runs it while the
    // pause menu is closed (the main loop and the tests' frame stepper share
    // it): clearState 1 with the player alive steps the clear sequence; 0,
    // or 1 with the player dead, runs the gate step, the update of the
    // (possibly new) current stage and the player's frame step; 2 and other
    // values do nothing here (at 2 the main loop returns to the map).
    void stageFrame(deer& player);
};
