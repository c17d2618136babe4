// The frame stepper: runs stages as the main loop does, one frame at a time,
// through a GameFlow controller, on the headless platform of the stage rig.
// Tests put stages of their own behind ids (and so behind gates) with
// ScopedStageMaker (stage/stage_factory.h):
//
//   ScopedStageMaker room(500, [] { auto* s = new TestStage<>(0); ...; return s; });
//   FrameStepper run(player);
//   run.start(500);   // the frame on which the map's choice starts the stage
//   run.steps(10);    // ten frames in the stage, each drawn and flipped
#pragma once

#include "engine/frame_counter.h"
#include "platform/platform.h"
#include "player/deer.h"
#include "stage/gameflow.h"
#include "stage/hud.h"
#include "stage/stage.h"

class FrameStepper {
public:
    // The controller builds the stage of the player's stage id, as at start-up.
    explicit FrameStepper(deer& runner) : player(runner), flow(runner) {}

    // The frame on which a stage chosen on the map starts: the stage is
    // built, updated once and drawn.
    void start(int id)
    {
        countStageFrame();
        flow.startStage(player, id);
        currentStage->update(player);
        draw();
    }
    // One main-loop frame in a stage with the pause menu closed: the stage's
    // frame (gate step, update, player; or the clear sequence), drawn.
    void step()
    {
        countStageFrame();
        flow.stageFrame(player);
        draw();
    }
    void steps(int n)
    {
        for (int i = 0; i < n; ++i) step();
    }
    void draw()
    {
        gfxClear();
        currentStage->draw(player, hud);
        gfxFlip();
    }

    deer& player;
    GameFlow flow;
};
