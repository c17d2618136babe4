// The enemy room of the headless runner, a test tool: one enemy of a named
// class in a small walled room with the deer hero of a new game.
//
//   morvela-headless --workdir DIR --enemy NAME [--at X,Y[,FACING]] [--ai A,B]
//                    [--life HP,POWER] [--frames N] [--input FILE] ...
//
// The run goes straight into the room after start-up (no title, no map). Its
// first update places the enemy (default: x 500, standing on the floor,
// facing left), then applies --ai and --life. The room never clears; the end
// of the player's death sequence (or the flip limit) ends the run, and
// "enemy=X,Y,STATE,ALIVE,HP" tells where the enemy was after its last update.
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "platform/runner.h"
#include "stage/stage.h"

// One element of an enemy class as a pool of one, owned as its own class.
struct RoomEnemy {
    std::shared_ptr<void> owner;
    ENEMY* enemy;
    EnemyPool pool;
};

template <class E>
RoomEnemy roomEnemy() {
    auto owner = std::make_shared<std::array<E, 1>>();
    return RoomEnemy{owner, &(*owner)[0], EnemyPool(*owner)};
}

// The table of the classes the room knows (enemy_names.cpp).
struct EnemyClassName {
    const char* name;
    RoomEnemy (*make)();
};
// The entry of that name, or null.
const EnemyClassName* findEnemyClass(std::string_view name);

// The room: 20 x 10 cells, the floor in row 9 (top at y 450), walls in
// columns 0 and 19, a block in columns 15-17 of rows 7-8 (top at y 350).
struct EnemyRoomRequest {
    const EnemyClassName* type = nullptr;
    int x = 500;
    int y = -1;  // -1: standing on the floor
    int facing = 0;
    bool setsAi = false;
    int aiA = 0, aiB = 0;
    bool setsLife = false;
    int hp = 0, power = 0;
};

class EnemyRoom : public STAGE {
public:
    static constexpr int FLOOR_Y = 450;
    static constexpr int PLAYER_X = 100;
    static constexpr int PLAYER_Y = 420;

    explicit EnemyRoom(const EnemyRoomRequest& request);
    ENEMY& enemy() const { return *guest.enemy; }

    void placeEnemies() override;
    void build() override;

private:
    EnemyRoomRequest request;
    RoomEnemy guest;
};

// Adds --enemy, --at, --ai and --life to the runner, and " enemy=..." to its
// summary line when the room ran. --enemy sets the game's run hooks: no
// title, the room before the main loop, the end with the death sequence.
void addEnemyRoomOptions(platform::RunnerExtension& extension);
