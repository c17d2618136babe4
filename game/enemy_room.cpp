/*
 * Runs one enemy of a class named on the command line in a small walled test stage, joined to the
 * game through its run hooks. The option callbacks only fill the file-level request; --enemy also
 * installs the hooks, and the room is built from the request just before the main loop, so --at,
 * --ai and --life work in any order. When the loops end, a hook copies the enemy's state into the
 * report that the wrapped summary prints.
 */
#include "game/enemy_room.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/resources.h"
#include "fieldmap/fieldmap.h"
#include "game/game.h"
#include "player/deer.h"

namespace {

// '.' open, '1' solid.
const char* const ROOM_GRID[10] = {
    "1..................1",
    "1..................1",
    "1..................1",
    "1..................1",
    "1..................1",
    "1..................1",
    "1..................1",
    "1..............111.1",
    "1..............111.1",
    "11111111111111111111",
};

// Written by the option callbacks and read once, when enterRoom builds the room.
EnemyRoomRequest roomRequest;

// "A,B,..." into count numbers (count2 of them also accepted when not 0).
bool parseInts(const std::string& text, std::vector<int>& out, size_t count, size_t count2 = 0) {
    out.clear();
    const char* p = text.c_str();
    for (;;) {
        char* end = nullptr;
        long v = std::strtol(p, &end, 10);
        // No digits at all (an empty item, as in "1,,2") or a value beyond a billion either way
        // fails the text, which also keeps the cast to int in range.
        if (end == p || v < -1000000000L || v > 1000000000L) return false;
        out.push_back(static_cast<int>(v));
        if (*end == '\0') break;
        // Any other character after a number, such as a trailing space or "1;2", rejects the whole
        // text.
        if (*end != ',') return false;
        p = end + 1;
    }
    // For --at, count 2 and count2 3: "500,300,1" gives three numbers and passes, "500" gives one
    // and fails.
    return out.size() == count || (count2 != 0 && out.size() == count2);
}

// What the summary tells of the enemy, taken before the stage goes.
struct RoomReport {
    // Set only by the loopsEnded hook while the room was still the current stage; while false the
    // summary adds nothing.
    bool ran = false;
    int x = 0, y = 0, state = 0, alive = 0, hp = 0;
};
RoomReport roomReport;
EnemyRoom* room = nullptr;

// The room replaces the stage start-up built, with the player of a new game.
void enterRoom(Game& game) {
    deer& player = *game.player;
    player.reset();  // a new game, whatever save.dat holds
    player.startStage(CHARACTER_DEER);
    player.resetForRoom();
    // The stage start-up built is freed; the room takes its place as the stage the main loop runs.
    delete currentStage;
    // The type is non-null here: the hooks that call enterRoom are installed only after --enemy
    // found its class.
    room = new EnemyRoom(roomRequest);
    currentStage = room;
    player.x = room->startX;
    player.y = room->startY;
    playBgm(room->bgmNumber);
    fieldMap.setMode(FM_MODE_IN_STAGE);
}

void installRoomHooks() {
    gameHooks.skipTitle = true;
    // A beforeMainLoop set before --enemy is kept and runs first, so the room replaces whatever
    // stage it started.
    auto before = gameHooks.beforeMainLoop;
    gameHooks.beforeMainLoop = [before](Game& game) {
        if (before) before(game);
        enterRoom(game);
    };
    // The end of the player's death sequence sends the main loop to the map.
    gameHooks.runEnds = [](Game&) { return fieldMap.getMode() != FM_MODE_IN_STAGE; };
    auto ended = gameHooks.loopsEnded;
    gameHooks.loopsEnded = [ended](Game& game) {
        if (ended) ended(game);
        // The enemy is read only while the room is still the stage the game holds.
        if (room == nullptr || currentStage != room) return;
        const ENEMY& e = room->enemy();
        roomReport = {true, e.x, e.y, e.state, e.alive, e.hp};
    };
}

}  // namespace

// ---- The room ------------------------------------------------------------------

EnemyRoom::EnemyRoom(const EnemyRoomRequest& r) : request(r), guest(r.type->make()) { build(); }

void EnemyRoom::build() {
    bgmNumber = 16;  // silence
    backgroundNumber = 1;
    startX = PLAYER_X;
    startY = PLAYER_Y;
    // Zero-filled with room for 20 rows; only rows 0-9 are written, column-major with a stride of
    // 20: column 15, row 7 lands at 15*20+7 = 307 and holds 1, since '1' - '0' is 1.
    int table[20 * 20] = {};
    for (int column = 0; column < 20; ++column) {
        for (int row = 0; row < 10; ++row) {
            char cell = ROOM_GRID[row][column];
            table[column * 20 + row] = cell == '.' ? 0 : cell - '0';
        }
    }
    tileMap.load20(20 * TileMap::CELL, 10 * TileMap::CELL, table);
    setUnitCount(1);
    fillEnemyList(guest.pool, 1);
}

void EnemyRoom::placeEnemies() {
    // Once the enemy has spawned, later updates leave it alone.
    if (spawnCount != 0) return;
    // With the default y of -1, the enemy's top sits its height above the floor top: a height of
    // 30 puts it at y 420, standing on row 9.
    int y = request.y >= 0 ? request.y : FLOOR_Y - guest.enemy->height;
    if (spawnEnemy(guest.pool, request.x, y, request.facing) < 0) return;
    if (request.setsAi) guest.enemy->setAi(request.aiA, request.aiB);
    if (request.setsLife) guest.enemy->setLife(request.hp, request.power);
}

// ---- Options --------------------------------------------------------------------

void addEnemyRoomOptions(platform::RunnerExtension& extension) {
    // Clears what an earlier setup left, so each extension starts with no class chosen and no
    // report.
    roomRequest = EnemyRoomRequest();
    roomReport = RoomReport();
    room = nullptr;
    std::vector<platform::RunnerOption>& options = extension.options;
    options.push_back({"--enemy", "NAME", [](const std::string& value, std::string& error) {
                           roomRequest.type = findEnemyClass(value);
                           if (roomRequest.type == nullptr) {
                               error = "no enemy class named " + value;
                               return false;
                           }
                           installRoomHooks();
                           return true;
                       }});
    options.push_back({"--at", "X,Y[,FACING]", [](const std::string& value, std::string& error) {
                           std::vector<int> v;
                           if (!parseInts(value, v, 2, 3)) {
                               error = "takes X,Y or X,Y,FACING";
                               return false;
                           }
                           roomRequest.x = v[0];
                           roomRequest.y = v[1];
                           if (v.size() == 3) roomRequest.facing = v[2];
                           return true;
                       }});
    options.push_back({"--ai", "A,B", [](const std::string& value, std::string& error) {
                           std::vector<int> v;
                           if (!parseInts(value, v, 2)) {
                               error = "takes A,B";
                               return false;
                           }
                           roomRequest.setsAi = true;
                           roomRequest.aiA = v[0];
                           roomRequest.aiB = v[1];
                           return true;
                       }});
    options.push_back({"--life", "HP,POWER", [](const std::string& value, std::string& error) {
                           std::vector<int> v;
                           if (!parseInts(value, v, 2)) {
                               error = "takes HP,POWER";
                               return false;
                           }
                           roomRequest.setsLife = true;
                           roomRequest.hp = v[0];
                           roomRequest.power = v[1];
                           return true;
                       }});
    auto summary = extension.summary;
    extension.summary = [summary] {
        std::string text = summary ? summary() : std::string();
        if (roomReport.ran) {
            // The longest field, " enemy=" plus five 11-character ints and four commas, is 66
            // characters, so 96 never truncates.
            char line[96];
            std::snprintf(line, sizeof line, " enemy=%d,%d,%d,%d,%d", roomReport.x, roomReport.y, roomReport.state,
                          roomReport.alive, roomReport.hp);
            text += line;
        }
        return text;
    };
}
