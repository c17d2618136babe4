// The runner's enemy room: its map, the placement, and its options.
#include "game/enemy_room.h"

#include <gtest/gtest.h>

#include <string>

#include "enemies/platforms.h"
#include "enemies/walkers.h"
#include "game/game.h"

namespace {

// Runs one of the options the room adds; the error text, empty on success.
std::string runOption(platform::RunnerExtension& extension, const std::string& name, const std::string& value) {
    // Returns at the first option with a matching name; a refusal with no error text becomes
    // "refused", so a failure always comes back non-empty.
    for (const platform::RunnerOption& option : extension.options) {
        if (option.name != name) continue;
        std::string error;
        return option.parse(value, error) ? std::string() : (error.empty() ? "refused" : error);
    }
    return "no such option";
}

// The --enemy option writes the global gameHooks, so each test resets them afterwards to keep them
// from leaking into the next test.
class EnemyRoomOptions : public ::testing::Test {
protected:
    void TearDown() override { gameHooks = GameHooks(); }
};

}  // namespace

// The room is 1000 by 500 pixels. The floor's top row is y 450, the block's top is y 350 at x 750,
// and x 925 is the open gap between the block and the right wall.
TEST(EnemyRoomStage, WalledRoomWithABlockAndTheClassOnTheFloor) {
    EnemyRoomRequest request;
    request.type = findEnemyClass("bnochi");
    ASSERT_NE(request.type, nullptr);
    EnemyRoom room(request);
    const TileMap& map = room.tileMap;
    EXPECT_EQ(map.widthPx, 1000);
    EXPECT_EQ(map.heightPx, 500);
    EXPECT_NE(map.cellAt(500, 450), 0);  // floor
    EXPECT_EQ(map.cellAt(500, 449), 0);
    EXPECT_NE(map.cellAt(10, 100), 0);   // walls
    EXPECT_NE(map.cellAt(990, 100), 0);
    EXPECT_NE(map.cellAt(750, 350), 0);  // the block, top at y 350
    EXPECT_EQ(map.cellAt(750, 349), 0);
    EXPECT_EQ(map.cellAt(925, 400), 0);  // the gap between the block and the wall
    EXPECT_EQ(room.startX, 100);
    EXPECT_EQ(room.startY, 420);

    room.placeEnemies();
    // A second call must not add another enemy; spawnCount stays at 1.
    room.placeEnemies();  // once only
    const ENEMY& e = room.enemy();
    EXPECT_EQ(room.spawnCount, 1);
    EXPECT_EQ(e.alive, 1);
    // With no position in the request, the enemy stands at x 500, y 400, facing 0.
    EXPECT_EQ(e.x, 500);
    EXPECT_EQ(e.y, 400);
    EXPECT_EQ(e.facing, 0);
    EXPECT_EQ(e.maxHp, 80);
}

TEST(EnemyRoomStage, PlacementThenAiAndLife) {
    EnemyRoomRequest request;
    request.type = findEnemyClass("step");
    request.x = 300;
    request.y = 200;
    request.facing = 1;
    // The AI values and the life values only apply when their set flags are true.
    request.setsAi = true;
    request.aiA = 1;
    request.aiB = 1;
    request.setsLife = true;
    request.hp = 77;
    request.power = 9;
    EnemyRoom room(request);
    room.placeEnemies();
    const ENEMY& e = room.enemy();
    EXPECT_EQ(e.x, 300);
    EXPECT_EQ(e.y, 200);
    EXPECT_EQ(e.facing, 1);
    EXPECT_EQ(e.aiA, 1);  // after the spawn's reset, so it stays
    EXPECT_EQ(e.hp, 77);
    EXPECT_EQ(e.power, 9);
}

TEST(EnemyRoomStage, EveryTableNameFindsItsOwnEntry) {
    for (const char* name : {"bnochi", "kibaku2", "goalkun", "hari8", "stepnochi", "linekun1", "seikisi", "stalker"}) {
        const EnemyClassName* entry = findEnemyClass(name);
        ASSERT_NE(entry, nullptr) << name;
        EXPECT_STREQ(entry->name, name);
        // Each class's make yields a pool holding exactly one enemy, which is the same one it
        // returns as its enemy.
        RoomEnemy made = entry->make();
        EXPECT_EQ(made.pool.size(), 1);
        EXPECT_EQ(made.pool[0], made.enemy);
    }
    // The lookup is case-sensitive, and an empty name matches nothing.
    EXPECT_EQ(findEnemyClass("Bnochi"), nullptr);
    EXPECT_EQ(findEnemyClass(""), nullptr);
}

TEST_F(EnemyRoomOptions, EnemyNameSetsTheRunHooksAndBadValuesAreRefused) {
    platform::RunnerExtension extension;
    addEnemyRoomOptions(extension);
    // --at takes two or three comma-separated integers; one value or a non-number is refused.
    EXPECT_EQ(runOption(extension, "--at", "300,200"), "");
    EXPECT_EQ(runOption(extension, "--at", "300,200,1"), "");
    EXPECT_NE(runOption(extension, "--at", "300"), "");
    EXPECT_NE(runOption(extension, "--at", "300,x"), "");
    // --ai takes exactly two values, and negative numbers are accepted.
    EXPECT_NE(runOption(extension, "--ai", "1,2,3"), "");
    EXPECT_EQ(runOption(extension, "--ai", "1,-2"), "");
    EXPECT_NE(runOption(extension, "--life", ""), "");
    EXPECT_FALSE(gameHooks.skipTitle);  // nothing changes without --enemy
    EXPECT_NE(runOption(extension, "--enemy", "nobody"), "");
    EXPECT_FALSE(gameHooks.skipTitle);
    // Only an accepted enemy name sets skipTitle and installs the beforeMainLoop and runEnds
    // hooks.
    EXPECT_EQ(runOption(extension, "--enemy", "nochi1"), "");
    EXPECT_TRUE(gameHooks.skipTitle);
    EXPECT_TRUE(static_cast<bool>(gameHooks.beforeMainLoop));
    EXPECT_TRUE(static_cast<bool>(gameHooks.runEnds));
    // Nothing ran yet: the summary adds nothing.
    EXPECT_EQ(extension.summary(), "");
}
