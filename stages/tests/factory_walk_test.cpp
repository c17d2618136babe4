// A walk over every id of the stage factory's table: each builds a class of
// its own whose start lies inside its map, whose doors lead to ids of the
// table and put the player inside the destination's map, whose enemy list
// points at a pool as long as the list, and whose music and background
// numbers are ones the game has.
#include <cxxabi.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "stage/stage.h"
#include "stage/stage_factory.h"
#include "stage/stage_info.h"

namespace {

constexpr int SILENT_MUSIC = 16;  // the number that leaves the music off

std::vector<int> tableIds()
{
    std::vector<int> ids;
    for (int id = 0; id <= 88; ++id)
        if (isCellId(id)) ids.push_back(id);
    for (int id = FIRST_ROOM_ID; id <= LAST_ROOM_ID; ++id) ids.push_back(id);
    ids.push_back(OPENING_STAGE_ID);
    // Ids without a row of their own build stage00.
    for (int id : {-1, 9, 99, 144, 201}) ids.push_back(id);
    return ids;
}

std::string typeName(const STAGE& stage)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(stage).name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 ? name.get() : typeid(stage).name();
}

bool insideMap(const STAGE& stage, int x, int y)
{
    return x >= 0 && x < stage.tileMap.widthPx && y >= 0 && y < stage.tileMap.heightPx;
}

bool isTableId(int id)
{
    return isCellId(id) || (id >= FIRST_ROOM_ID && id <= LAST_ROOM_ID) || id == OPENING_STAGE_ID;
}

bool musicExists(int number)
{
    if (number == SILENT_MUSIC) return true;
    if (number < 0 || number > 23) return false;
    return std::filesystem::exists(std::string(MORVELA_GAME_DIR) + "/Sound/bgm" + std::to_string(number) + ".mp3");
}

struct Built {
    std::unique_ptr<STAGE> stage;
};

Built build(int id)
{
    return Built{std::unique_ptr<STAGE>(makeTableStage(id))};
}

// What is wrong with the stage of `id`, one line each.
std::vector<std::string> faultsOf(int id)
{
    std::vector<std::string> faults;
    auto fault = [&faults](const std::string& text) { faults.push_back(text); };
    Built built = build(id);
    const STAGE& stage = *built.stage;

    if (typeName(stage) != stageClassName(id)) fault("builds " + typeName(stage));
    if (stage.tileMap.widthPx <= 0 || stage.tileMap.heightPx <= 0) fault("has an empty map");
    if (!insideMap(stage, stage.startX, stage.startY))
        fault("starts at (" + std::to_string(stage.startX) + ", " + std::to_string(stage.startY) + ") outside its " +
              std::to_string(stage.tileMap.widthPx) + " x " + std::to_string(stage.tileMap.heightPx) + " map");

    if (stage.gateCount < 0 || stage.gateCount > STAGE_GATES) fault("has " + std::to_string(stage.gateCount) + " gates");
    for (int g = 0; g < stage.gateCount && g < STAGE_GATES; ++g) {
        const StageGate& gate = stage.gates[g];
        const std::string which = "gate " + std::to_string(g) + " (to " + std::to_string(gate.destId) + ")";
        if (gate.trigger == GATE_DOOR && !insideMap(stage, gate.x, gate.y)) fault(which + " stands outside the map");
        if (!isTableId(gate.destId)) {
            fault(which + " leads to no stage of the table");
            continue;
        }
        Built destination = build(gate.destId);
        if (!insideMap(*destination.stage, gate.arriveX, gate.arriveY))
            fault(which + " arrives at (" + std::to_string(gate.arriveX) + ", " + std::to_string(gate.arriveY) +
                  ") outside the destination's map");
    }

    if (stage.unitCount < 0) fault("has a negative unitCount");
    if (static_cast<int>(stage.enemies.size()) < stage.unitCount) fault("lists fewer entries than unitCount");
    std::set<const ENEMY*> listed;
    for (int i = 0; i < stage.listLength(); ++i) {
        if (stage.enemies[i] == nullptr) {
            fault("list entry " + std::to_string(i) + " of " + std::to_string(stage.unitCount) +
                  " points at no pool element: its pool is shorter than unitCount");
            break;
        }
        if (!listed.insert(stage.enemies[i]).second) fault("list entry " + std::to_string(i) + " repeats an element");
    }

    if (!musicExists(stage.bgmNumber)) fault("plays music " + std::to_string(stage.bgmNumber) + ", which the game lacks");
    if (stage.backgroundNumber < 1 || stage.backgroundNumber > 16)
        fault("draws background " + std::to_string(stage.backgroundNumber) + ", which the game lacks");
    return faults;
}

}  // namespace

TEST(FactoryWalk, EveryIdOfTheTableBuildsASoundStageOfItsOwn)
{
    int walked = 0;
    for (int id : tableIds()) {
        for (const std::string& fault : faultsOf(id)) ADD_FAILURE() << "id " << id << " (" << stageClassName(id) << ") " << fault;
        ++walked;
    }
    EXPECT_EQ(walked, 81 + 44 + 1 + 5);
}
