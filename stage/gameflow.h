// The controller that builds the current stage: the first one at start-up,
// the one chosen on the field map, and the rooms behind gates.
#pragma once

class STAGE;
class deer;

// Destroys the current stage, builds the stage of `id` as currentStage and
// returns it.
STAGE* createStage(int id);

class GameFlow {
public:
    int stageChanged = 0;  // 1 from a stage or room being built until the next start or gate step

    explicit GameFlow(deer& player);
    GameFlow(const GameFlow&) = delete;
    GameFlow& operator=(const GameFlow&) = delete;
    ~GameFlow();

    void startStage(deer& player, int id);
    void gateStep(deer& player);
    int getStageChanged() const { return stageChanged; }
};
