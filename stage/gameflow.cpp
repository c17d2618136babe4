#include "stage/gameflow.h"

#include <map>
#include <string>

#include "engine/draw.h"
#include "engine/frame_counter.h"
#include "engine/resources.h"
#include "player/deer.h"
#include "stage/stage.h"
#include "stage/stage_info.h"

// ---- Factory -------------------------------------------------------------------

namespace {

std::map<int, StageMaker>& installedMakers()
{
    static std::map<int, StageMaker> makers;
    return makers;
}

void resetPlayerShots(deer& player)
{
    for (int i = 0; i < player.shotCount && i < static_cast<int>(player.shots.size()); ++i) player.shots[i].reset();
}

void placeCameraOn(const deer& player, const STAGE& stage)
{
    placeCamera(player.x, player.y, stage.tileMap.widthPx, stage.tileMap.heightPx);
}

}  // namespace

StageMaker installStageMaker(int id, StageMaker maker)
{
    auto& makers = installedMakers();
    StageMaker previous;
    if (auto it = makers.find(id); it != makers.end()) {
        previous = std::move(it->second);
        makers.erase(it);
    }
    if (maker) makers.emplace(id, std::move(maker));
    return previous;
}

STAGE* createStage(int id)
{
    delete currentStage;
    currentStage = nullptr;
    const auto& makers = installedMakers();
    const auto it = makers.find(id);
    currentStage = it != makers.end() ? it->second() : makeTableStage(id);
    return currentStage;
}

// ---- Camera --------------------------------------------------------------------

void placeCamera(int px, int py, int mapWidthPx, int mapHeightPx)
{
    if (px - cameraX > 440) cameraX = px - 440;
    else if (px - cameraX < 200) cameraX = px - 200;
    if (py - cameraY > 280) cameraY = py - 280;
    else if (py - cameraY < 200) cameraY = py - 200;
    if (cameraX < 0) cameraX = 0;
    if (cameraY < 0) cameraY = 0;
    if (cameraX > mapWidthPx - 640) cameraX = mapWidthPx - 640;
    if (cameraY > mapHeightPx - 480) cameraY = mapHeightPx - 480;
}

// ---- Game flow -----------------------------------------------------------------

GameFlow::GameFlow(deer& player)
{
    createStage(player.getStageId());
    placeCameraOn(player, *currentStage);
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
    player.state = STATE_AIRBORNE;
    player.setStageId(id);
    resetPlayerShots(player);
    player.resetForRoom();

    STAGE& stage = *createStage(id);
    frameCounter = 0;
    stage.elapsedBlocks = 0;
    playBgm(stage.bgmNumber);
    player.x = stage.startX;
    player.y = stage.startY;
    placeCameraOn(player, stage);
    stageChanged = 1;
}

void GameFlow::gateStep(deer&)
{
    stageChanged = 0;
}
