/*
 * Builds, swaps and steps the current stage. createStage deletes the old stage and asks an
 * installed maker, or else the stage table, for the new one. startStage starts a stage fresh, with
 * the player at its start and the time at 0. gateStep copies the first chosen gate, then carries
 * the name, kills, damage and time from the old stage into the new room. stageFrame runs gateStep
 * before the update, which is why the update reads currentStage again. stageChanged is 0 while a
 * stage is being built and 1 once the camera has been placed.
 */
#include "stage/gameflow.h"

#include <algorithm>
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
    // A function-local static is built on first use, so makers installed from other static
    // initialisers still find the map constructed.
    static std::map<int, StageMaker> makers;
    return makers;
}

void resetPlayerShots(deer& player)
{
    // Bounded by both shotCount and the vector's size, so a shotCount above the size never indexes
    // past the end.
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
    // Returns the maker that was installed under id before, or an empty one. Installing an empty
    // maker only removes the entry: install(5, m) and then install(5, {}) returns m, and stage 5
    // is built from the table again.
    if (auto it = makers.find(id); it != makers.end()) {
        previous = std::move(it->second);
        makers.erase(it);
    }
    if (maker) makers.emplace(id, std::move(maker));
    return previous;
}

STAGE* createStage(int id)
{
    // The old stage is deleted before the new one is built, so anything still needed from it must
    // be copied first, as gateStep does.
    delete currentStage;
    currentStage = nullptr;
    // An installed maker (a test's stage, the runner's room) before the table.
    const auto& makers = installedMakers();
    const auto it = makers.find(id);
    currentStage = it != makers.end() ? it->second() : makeTableStage(id);
    return currentStage;
}

// ---- Camera --------------------------------------------------------------------

void placeCamera(int px, int py, int mapWidthPx, int mapHeightPx)
{
    // Example: with the camera at 0 and the player at x 500, 500 > 440 moves the camera to 60, so
    // the player is drawn at screen x 440. With the player at x 100 the camera goes to -100, and
    // the next clamp raises it to 0.
    if (px - cameraX > 440) cameraX = px - 440;
    else if (px - cameraX < 200) cameraX = px - 200;
    if (py - cameraY > 280) cameraY = py - 280;
    else if (py - cameraY < 200) cameraY = py - 200;
    if (cameraX < 0) cameraX = 0;
    if (cameraY < 0) cameraY = 0;
    // These clamps come after the clamps to 0, so on a map narrower than 640 they win: a 600-pixel
    // map gives -40.
    if (cameraX > mapWidthPx - 640) cameraX = mapWidthPx - 640;
    if (cameraY > mapHeightPx - 480) cameraY = mapHeightPx - 480;
}

// ---- Game flow -----------------------------------------------------------------

GameFlow::GameFlow(deer& player)
{
    // The player's current position is kept; only the stage and the camera follow it.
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
    // Both time counters restart, so the stage's time counts from 0.
    frameCounter = 0;
    stage.elapsedBlocks = 0;
    std::string title, day, goal1, goal2;
    // Only the title is used here; the day and goals are discarded.
    stageInfo(id, title, day, goal1, goal2);
    stage.setName(title.c_str());
    playBgm(stage.bgmNumber);
    // The start position is read from the stage just built.
    player.x = stage.startX;
    player.y = stage.startY;
    placeCameraOn(player, stage);
    stageChanged = 1;
}

void GameFlow::gateStep(deer& player)
{
    stageChanged = 0;
    STAGE& stage = *currentStage;
    const StageGate* taken = nullptr;
    // A warp gate is taken without checking active or the player's position, and the first
    // matching gate in index order wins. The loop never reads past STAGE_GATES, even if gateCount
    // is larger.
    for (int b = 0; b < std::min(stage.gateCount, static_cast<int>(STAGE_GATES)); ++b) {
        const StageGate& candidate = stage.gates[b];
        if (candidate.playerEnters(player) || candidate.trigger == GATE_WARP_FADE ||
            candidate.trigger == GATE_WARP_NO_FADE) {
            taken = &candidate;
            break;
        }
    }
    if (taken == nullptr) return;
    // The gate belongs to the stage about to be destroyed: keep what it says.
    const StageGate gate = *taken;

    player.x = gate.arriveX;
    player.y = gate.arriveY;
    player.setStageId(gate.destId);
    resetPlayerShots(player);
    player.resetForRoom();
    if (gate.trigger != GATE_WARP_NO_FADE) fadeOutScreen();

    // What the stage carries from room to room.
    const int bgm = stage.bgmNumber;
    const int blocks = stage.elapsedBlocks;
    const int damage = stage.damageTaken;
    const int kills = stage.killCount;
    const std::string name = stage.name;

    STAGE& room = *createStage(gate.destId);
    room.name = name;
    room.killCount = kills;
    room.damageTaken = damage;
    room.elapsedBlocks = blocks;
    // The music restarts only when the room's number differs, so rooms that share a track play on
    // without a break.
    if (room.bgmNumber != bgm) playBgm(room.bgmNumber);
    placeCameraOn(player, room);
    stageChanged = 1;
}

void GameFlow::stageFrame(deer& player)
{
    STAGE& stage = *currentStage;
    if (stage.clearState == 1 && player.hp > 0) {
        stage.runClearSequence();
    } else if (stage.clearState == 0 || stage.clearState == 1) {
        gateStep(player);
        currentStage->update(player);  // the gate step may have replaced the stage
        player.frameStep();
    }
}

void countStageFrame()
{
    // From 0 the counter climbs to GAME_COUNTER_WRAP. The next call tells the stage about the wrap
    // and resets the counter, so one wrap takes GAME_COUNTER_WRAP + 1 calls.
    if (frameCounter >= GAME_COUNTER_WRAP) {
        currentStage->countTimeWrap();
        frameCounter = 0;
    } else {
        ++frameCounter;
    }
}
