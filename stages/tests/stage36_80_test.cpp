// Stage 80 with rooms 80B-80C, and stage 36 with rooms 36B-36E, which end in
// the same other world: both chains walked room by room through their
// doors, the goals reached and booked through the field map.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "stage/tests/stage_play.h"
#include "stages/kit.h"
#include "stages/stage36.h"
#include "stages/stage80.h"

namespace {

constexpr int ROOM_80B = 125, ROOM_80C = 126;
constexpr int ROOM_36B = 140, ROOM_36C = 141, ROOM_36D = 142, ROOM_36E = 143;

class Stage3680 : public StagePlayTest {
protected:
    void untouchable() { player.blinkTimer = 1000000; }
    static std::string name() { return stage().name; }
    // What a room carries into the next one.
    struct Carried {
        std::string name;
        int kills, damage, elapsed;
    };
    static Carried carried() { return {name(), stage().killCount, stage().damageTaken, stage().elapsedFrames}; }
    // Stands in the door at (x, y) and presses Up; the next room is entered
    // in that frame. Checks what it carried over and where the player lands.
    void throughDoor(int x, int y, int room) {
        placePlayer(x + 10, y + 50);
        const Carried before = carried();
        hold(PAD_UP);
        step();
        hold(0);
        ASSERT_EQ(player.getStageId(), room);
        expectCarried(before);
        EXPECT_EQ(player.x, 0);
        EXPECT_GE(player.y, 400);
        EXPECT_LE(player.y, 402);
        step();
    }
    static void expectCarried(const Carried& before) {
        const Carried after = carried();
        EXPECT_EQ(after.name, before.name);
        EXPECT_EQ(after.kills, before.kills);
        EXPECT_EQ(after.damage, before.damage);
        EXPECT_GE(after.elapsed, before.elapsed);
        EXPECT_LE(after.elapsed, before.elapsed + 1) << "the time runs on";
    }
    bool kill(ENEMY& enemy, int limit = 300) {
        for (int i = 0; i < limit && enemy.hp > 0; ++i) {
            if (enemy.blinkTimer == 0 && enemy.state != STATE_DYING) hit(enemy, 9999);
            else step();
        }
        return enemy.hp <= 0;
    }
    // The lines of every reward box the booking shows, read as each opens.
    std::vector<std::string> bookedLines(int cell) {
        std::vector<std::string> lines;
        const auto watch = Messenger::watch;
        Messenger::watch = [&](const Messenger& box) {
            for (int page = 0; page < box.pageCount; ++page)
                for (const std::string& line : box.pages[page])
                    if (!line.empty()) lines.push_back(line);
            watch(box);
        };
        book(cell);
        Messenger::watch = watch;
        return lines;
    }
    static std::vector<std::string> goalRewards(bool great) {
        std::vector<std::string> lines = {"クリア得点！", "☆×3をゲット！"};
        if (great) {
            lines.push_back("グレート得点！");
            lines.push_back("☆×3をゲット！");
        }
        return lines;
    }
    // Every cell of the current map.
    static std::vector<int> cells() {
        std::vector<int> all;
        const TileMap& map = stage().tileMap;
        for (int c = 0; c * TileMap::CELL < map.widthPx; ++c)
            for (int r = 0; r * TileMap::CELL < map.heightPx; ++r) all.push_back(cell(c, r));
        return all;
    }
};

// The other world's three maps and openings are one in both stages; room
// 143's goal stands at its own place.
TEST_F(Stage3680, SharedMapsAndPlacements) {
    struct Pair {
        int mari, deer;
        int spawns;
    };
    for (const Pair& p : {Pair{80, ROOM_36C, 12}, Pair{ROOM_80B, ROOM_36D, 16}, Pair{ROOM_80C, ROOM_36E, 19}}) {
        SCOPED_TRACE(p.deer);
        start(p.mari);
        const std::vector<int> mari = cells();
        EXPECT_EQ(stage().spawnCount, p.spawns);
        const int unitCount = stage().unitCount;
        start(p.deer);
        EXPECT_EQ(cells(), mari);
        EXPECT_EQ(stage().spawnCount, p.spawns);
        EXPECT_EQ(stage().unitCount, unitCount);
        EXPECT_EQ(stage().bgmNumber, 10);
        EXPECT_EQ(stage().backgroundNumber, 12);
    }
    start(ROOM_80C);
    EXPECT_EQ(stageAs<stage80C>().goalPool[0].x, 0);
    EXPECT_EQ(stageAs<stage80C>().goalPool[0].y, 1300);
    start(ROOM_36E);
    EXPECT_EQ(stageAs<stage36E>().goalPool[0].x, 650);
    EXPECT_EQ(stageAs<stage36E>().goalPool[0].y, 1150);
}

// Stage 80 to room 126 through both doors, music 10 started once; the goal
// floats above the floor; booked by room 126: both slots in one visit
// without damage, the great lost by one hit in the first room.
TEST_F(Stage3680, Stage80ChainToTheGoal) {
    for (const bool hurt : {false, true}) {
        SCOPED_TRACE(hurt ? "hit in stage 80" : "no damage");
        talks.clear();
        player.cellState[80] = CELL_OPEN;
        const int playsBefore = musicStarts();
        start(80);
        EXPECT_EQ(musicStarts(), playsBefore + 1);
        EXPECT_EQ(music(), 10);
        stage80& first = stageAs<stage80>();
        ASSERT_TRUE(stepUntil([&] { return !talks.empty(); }, 10));
        EXPECT_EQ(talks[0].box, &first.introMessenger);
        if (hurt) {
            player.blinkTimer = 0;
            hitPlayer(first.linekunPool[0], 1);
            ASSERT_GT(first.damageTaken, 0);
        }
        untouchable();
        ASSERT_TRUE(kill(first.linekunPool[5]));
        EXPECT_EQ(first.killCount, 1);
        steps(20);
        EXPECT_EQ(talks.size(), 1u) << "the talk runs once a visit";

        throughDoor(1950, 100, ROOM_80B);
        stageAs<stage80B>();
        EXPECT_EQ(stage().killCount, 1);
        throughDoor(1950, 500, ROOM_80C);
        stage80C& shaft = stageAs<stage80C>();
        EXPECT_EQ(musicStarts(), playsBefore + 1) << "the music runs on through both doors";
        EXPECT_EQ(talks.size(), 1u);

        // Standing on the floor under the marker does not reach it.
        placePlayer(10, 1450);
        steps(3);
        EXPECT_EQ(shaft.clearState, 0);
        player.x = 10;
        player.y = 1310;
        step();
        ASSERT_EQ(shaft.clearState, 1);
        EXPECT_EQ(shaft.greatAchieved, hurt ? 0 : 1);
        ASSERT_TRUE(stepUntil([&] { return stage().clearState == 2; }));

        player.stars = 0;
        EXPECT_EQ(bookedLines(80), goalRewards(!hurt));
        EXPECT_EQ(player.stars, hurt ? 3 : 6);
    }
    EXPECT_FALSE(ranAway());
}

// Stage 36 through its five rooms: the door to the tunnel, Gorozo's talk and
// its gate, the two doors of the other world, the goal in 143 set before
// its talk; music only from room 141; a spike's point of damage in room 36
// loses the great at the end.
TEST_F(Stage3680, Stage36ChainToTheGoal) {
    for (const bool hurt : {false, true}) {
        SCOPED_TRACE(hurt ? "spiked in room 36" : "no damage");
        talks.clear();
        player.cellState[36] = CELL_OPEN;
        start(36);
        stage36& slope = stageAs<stage36>();
        const int playsBefore = musicStarts();
        EXPECT_EQ(slope.bgmNumber, 16);
        EXPECT_EQ(alive(slope.hariPool), 7);
        ASSERT_TRUE(stepUntil([&] { return !talks.empty(); }, 5));
        if (hurt) {
            // A spike weakened to one point, so the hit is survived.
            hari& spike = slope.hariPool[0];
            spike.power = 1;
            for (Shot& s : spike.shots) s.damage = std::min(s.damage, 1);
            player.blinkTimer = 0;
            hitPlayer(spike, 1);
            ASSERT_GT(slope.damageTaken, 0);
            ASSERT_GT(player.hp, 0);
        }
        untouchable();

        throughDoor(950, 50, ROOM_36B);
        stage36B& tunnel = stageAs<stage36B>();
        EXPECT_EQ(alive(tunnel.hariPool), 38);
        EXPECT_EQ(alive(tunnel.hari2Pool), 1);
        // Walking past Gorozo opens nothing; Up while standing in front does.
        const size_t before = talks.size();
        placePlayer(1960, 700);
        steps(3);
        EXPECT_EQ(talks.size(), before);
        hold(PAD_UP);
        step();
        hold(0);
        const Carried atTalk = carried();
        ASSERT_EQ(talks.size(), before + 1);
        EXPECT_EQ(talks.back().box, &tunnel.gorozoMessenger);
        EXPECT_EQ(talks.back().pages, 8);
        EXPECT_EQ(tunnel.gorozoMessenger.pages[5][2], "転送術発動！");
        EXPECT_EQ(player.getStageId(), ROOM_36B);
        EXPECT_EQ(musicStarts(), playsBefore);
        step();
        ASSERT_EQ(player.getStageId(), ROOM_36C);
        expectCarried(atTalk);
        EXPECT_EQ(player.x, 0);
        EXPECT_GE(player.y, 420);
        EXPECT_LE(player.y, 422);
        EXPECT_EQ(musicStarts(), playsBefore + 1) << "music 10 starts in the other world";
        EXPECT_EQ(music(), 10);
        stage36C& meadow = stageAs<stage36C>();
        // (Rooms are built where the last one was: boxes are told by their lines.)
        ASSERT_TRUE(stepUntil([&] { return talks.back().firstLine == "うわっ！"; }, 10));
        EXPECT_EQ(meadow.arrivalMessenger.active, 1);
        EXPECT_EQ(talks.back().pages, 3);
        const size_t arrival = talks.size();
        steps(10);
        EXPECT_EQ(talks.size(), arrival) << "the arrival talk runs once";

        throughDoor(1950, 100, ROOM_36D);
        throughDoor(1950, 500, ROOM_36E);
        stage36E& shaft = stageAs<stage36E>();
        EXPECT_EQ(musicStarts(), playsBefore + 1) << "never restarted at the doors";

        std::vector<int> clearAtTalk, greatAtTalk;
        const auto watch = Messenger::watch;
        Messenger::watch = [&](const Messenger& box) {
            clearAtTalk.push_back(stage().clearState);
            greatAtTalk.push_back(stage().greatAchieved);
            watch(box);
        };
        placePlayer(660, 1200);
        step();
        Messenger::watch = watch;
        ASSERT_EQ(clearAtTalk, std::vector<int>{1}) << "the clear is set before the goal talk";
        EXPECT_EQ(greatAtTalk, std::vector<int>{hurt ? 0 : 1});
        EXPECT_EQ(talks.back().box, &shaft.goalMessenger);
        EXPECT_EQ(shaft.goalMessenger.pages[1][2], "本バージョンはここで終了！");
        ASSERT_TRUE(stepUntil([&] { return stage().clearState == 2; }));

        player.stars = 0;
        EXPECT_EQ(bookedLines(36), goalRewards(!hurt));
        EXPECT_EQ(player.stars, hurt ? 3 : 6);
    }
    EXPECT_FALSE(ranAway());
}

}  // namespace
