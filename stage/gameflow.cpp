#include "stage/gameflow.h"

#include "engine/frame_counter.h"
#include "stage/stage.h"
#include "player/deer.h"

STAGE* createStage(int)
{
    delete currentStage;
    currentStage = new STAGE();
    return currentStage;
}

GameFlow::GameFlow(deer& player)
{
    createStage(player.getStageId());
    stageChanged = 1;
}

GameFlow::~GameFlow()
{
    delete currentStage;
    currentStage = nullptr;
}

void GameFlow::startStage(deer& player, int id)
{
    stageChanged = 0;
    player.setStageId(id);
    createStage(id);
    frameCounter = 0;
    stageChanged = 1;
}

void GameFlow::gateStep(deer&)
{
    stageChanged = 0;
}
