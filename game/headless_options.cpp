#include "game/headless_options.h"

#include <charconv>
#include <string>

#include "stage/ending.h"
#include "fieldmap/fieldmap.h"
#include "game/enemy_room.h"
#include "game/game.h"
#include "platform/platform.h"
#include "player/deer.h"
#include "stages/kit.h"
#include "stage/stage.h"
#include "stage/stage_factory.h"
#include "stage/stage_info.h"

namespace {

// Read when the loops end, while the player and the stage still exist.
struct RunSummary {
    long long updates = 0;
    int stage = -1, clear = -1, great = -1, kills = -1, hp = -1, stars = -1;
};
RunSummary summary;

// --refill: the hit points the player had at the end of the last refilled
// main-loop iteration, before they were filled again.
struct Refill {
    bool on = false;
    long long update = -1;  // the main-loop iteration last refilled
    int hpBefore = 0;
};
Refill refill;

bool parseInt(const std::string& text, int& out)
{
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, out);
    return error == std::errc() && stop == end && !text.empty();
}

void readSummary(Game& game)
{
    summary.updates = game.mainLoopUpdates;
    if (game.player) {
        summary.stage = game.player->getStageId();
        // A refilled run reports the hit points the last frame left, not
        // the refill that followed it.
        const bool refilled = refill.on && refill.update == game.mainLoopUpdates;
        summary.hp = refilled ? refill.hpBefore : game.player->hp;
        summary.stars = game.player->getStars();
    }
    if (currentStage) {
        summary.clear = currentStage->clearState;
        summary.great = currentStage->greatAchieved;
        summary.kills = currentStage->killCount;
    }
}

std::string summaryFields()
{
    return " updates=" + std::to_string(summary.updates) + " stage=" + std::to_string(summary.stage) +
           " clear=" + std::to_string(summary.clear) + " great=" + std::to_string(summary.great) +
           " kills=" + std::to_string(summary.kills) + " hp=" + std::to_string(summary.hp) +
           " stars=" + std::to_string(summary.stars) + (refill.on ? " refill=1" : "");
}

platform::RunnerOption stageOption()
{
    return {"--stage", "ID", [](const std::string& value, std::string& error) {
                int id = 0;
                if (!parseInt(value, id) || !isStartableStageId(id)) {
                    error = "takes a stage id (a cell 0-88 with digits 0-8, a room 100-143 or 200)";
                    return false;
                }
                gameHooks.beforeMainLoop = [id](Game& game) {
                    startRoomAtItsEntrance(id);
                    chooseStage(*game.player, id);
                };
                return true;
            }};
}

// Straight from start-up into one ending on a fresh Ending, then the end as
// after Escape: the flips counted are the ending's own.
platform::RunnerOption endingOption()
{
    return {"--ending", "TYPE", [](const std::string& value, std::string& error) {
                int type = 0;
                if (!parseInt(value, type)) {
                    error = "takes an ending text number (0, 1, 2; any other keeps the main story's)";
                    return false;
                }
                gameHooks.skipTitle = true;
                gameHooks.beforeMainLoop = [type](Game& game) {
                    Ending ending;
                    ending.setText(type);
                    ending.update(*game.player);
                    sysRequestQuit();
                };
                return true;
            }};
}

// The player's hit points and mana filled at the end of every main-loop
// iteration while he lives, so that a scripted attack runs a fight to its
// end. A hit that takes the last hit point within a frame still kills: the
// dying player is not brought back.
platform::RunnerOption refillOption()
{
    return {"--refill", "", [](const std::string&, std::string&) {
                refill.on = true;
                gameHooks.frameEnded = [](Game& game) {
                    deer& player = *game.player;
                    refill.update = game.mainLoopUpdates;
                    refill.hpBefore = player.hp;
                    refillPlayer(player);
                };
                return true;
            }};
}

}  // namespace

void refillPlayer(deer& player)
{
    if (player.hp <= 0) return;
    player.hp = player.maxHp;
    player.mp = player.maxMp;
}

bool isStartableStageId(int id)
{
    return isCellId(id) || (id >= FIRST_ROOM_ID && id <= LAST_ROOM_ID) || id == OPENING_STAGE_ID;
}

void chooseStage(deer& player, int id)
{
    // A stage started here counts as chosen on the map: its cell (a room's
    // parent cell) is open and the opening seen, so its clear comes back to
    // the map and is booked as in play.
    const int cell = cellOfStage(id);
    if (cell >= 0) {
        player.mapColumn = cell / 10;
        player.mapRow = cell % 10;
        if (player.cellState[cell] == CELL_HIDDEN) player.cellState[cell] = CELL_OPEN;
        player.progressFlags[0] = 1;
    }
    player.startStage(characterForStage(id));
    player.selectFirstEquippedSlot();
    fieldMap.stageToStart = id;
    fieldMap.setMode(FM_MODE_STAGE_CHOSEN);
}

void startRoomAtItsEntrance(int id)
{
    int x = 0, y = 0;
    if (!kit::entranceInto(id, x, y)) return;
    // A room's own start point is never used in play, and in some rooms it
    // lies inside the ceiling.
    installStageMaker(id, [id, x, y] {
        STAGE* room = makeTableStage(id);
        room->startX = x;
        room->startY = y;
        return room;
    });
}

platform::RunnerExtension gameRunnerExtension()
{
    summary = RunSummary();
    refill = Refill();
    gameHooks = GameHooks();
    gameHooks.loopsEnded = readSummary;

    platform::RunnerExtension extension;
    extension.options = {stageOption()};
    extension.summary = summaryFields;
    addEnemyRoomOptions(extension);
    extension.options.push_back(endingOption());
    extension.options.push_back(refillOption());
    return extension;
}
