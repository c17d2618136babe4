// Stage 37 through its two shafts to the exit, and stage 38's arena over the
// invisible floor, started by id and played frame by frame; kills through
// the real hit path, rewards booked through the field map.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "stage/tests/stage_play.h"
#include "stages/kit.h"
#include "stages/stage37.h"
#include "stages/stage38.h"

namespace {

constexpr int ROOM_37B = 113;
constexpr int EARTH_SHOT = 2;
constexpr int SPIRIT_FORCE = 3;

class Stage3738 : public StagePlayTest {
protected:
    bool kill(ENEMY& enemy, int limit = 600) {
        for (int i = 0; i < limit && enemy.hp > 0; ++i) {
            if (enemy.blinkTimer == 0 && enemy.state != STATE_DYING) hit(enemy, 9999);
            else step();
        }
        return enemy.hp <= 0;
    }
    void untouchable() { player.blinkTimer = 1000000; }
    // The lines of every reward box the booking shows, in order (the boxes
    // share one Messenger, so they are read as each one opens).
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
};

// ---- Stage 37 ---------------------------------------------------------------------

TEST_F(Stage3738, Stage37FirstShaftBuild) {
    start(37);
    stage37& s = stageAs<stage37>();
    EXPECT_EQ(music(), 4);
    EXPECT_EQ(s.backgroundNumber, 11);
    EXPECT_EQ(s.unitCount, 35);
    ASSERT_EQ(s.gateCount, 1);
    EXPECT_EQ(s.gates[0].x, 0);
    EXPECT_EQ(s.gates[0].y, 100);
    EXPECT_EQ(s.gates[0].destId, ROOM_37B);
    EXPECT_EQ(s.gates[0].arriveY, 1670);
    EXPECT_EQ(alive(s.stepPool), 19);
    EXPECT_EQ(alive(s.wormPool), 2);
    EXPECT_EQ(alive(s.nochiPool), 2);
    EXPECT_EQ(alive(s.stalkerPool), 1);
    for (int i = 0; i < 13; ++i) {
        EXPECT_EQ(s.stepPool[static_cast<size_t>(i)].x, 50 * i) << i;
        EXPECT_EQ(s.stepPool[static_cast<size_t>(i)].y, 1600) << i;
    }
    EXPECT_EQ(s.stepPool[18].x, 600);
    EXPECT_EQ(s.stepPool[18].y, 250);
}

// The stalker holds its blink: a hit takes nothing and counts nothing.
TEST_F(Stage3738, Stage37StalkerCannotBeHurt) {
    start(37);
    stage37& s = stageAs<stage37>();
    untouchable();
    steps(10);
    stalker& curse = s.stalkerPool[0];
    const int hp = curse.hp;
    hit(curse, 9999);
    hit(curse, 9999, ATTR_SLASH, 0);
    EXPECT_EQ(curse.hp, hp);
    EXPECT_EQ(curse.alive, 1);
    EXPECT_EQ(s.killCount, 0);
}

// Through the door (music 4 runs on), to the goal in room 113: the exit talk
// first, then the clear and its great in that update; the booked rewards
// pay three stars each, the clear box a single line.
TEST_F(Stage3738, Stage37ThroughBothShaftsToTheExit) {
    for (const bool hurt : {false, true}) {
        SCOPED_TRACE(hurt ? "hit in the first shaft" : "no damage");
        talks.clear();
        player.cellState[37] = CELL_OPEN;
        start(37);
        stage37& first = stageAs<stage37>();
        if (hurt) {
            player.blinkTimer = 0;
            hitPlayer(first.nochiPool[0], 1);
            ASSERT_GT(first.damageTaken, 0);
        }
        ASSERT_TRUE(stepUntil([&] { return kit::done(first.introMessenger); }, 10));
        untouchable();
        const int damage = first.damageTaken;
        const int plays = musicStarts();
        placePlayer(10, 150);
        tap(PAD_UP);
        ASSERT_EQ(player.getStageId(), ROOM_37B);
        stage37B& room = stageAs<stage37B>();
        EXPECT_EQ(player.x, 0);
        EXPECT_EQ(room.damageTaken, damage);
        EXPECT_EQ(musicStarts(), plays) << "the same music runs on";
        EXPECT_EQ(music(), 4);
        EXPECT_EQ(room.spawnCount, 34);
        EXPECT_EQ(room.clearState, 0);

        std::vector<int> clearStateAtTalk;
        const auto watch = Messenger::watch;
        Messenger::watch = [&](const Messenger& box) {
            clearStateAtTalk.push_back(stage().clearState);
            watch(box);
        };
        const size_t before = talks.size();
        placePlayer(955, 100);
        step();
        Messenger::watch = watch;
        ASSERT_EQ(talks.size(), before + 1);
        EXPECT_EQ(talks.back().box, &room.exitMessenger);
        EXPECT_EQ(talks.back().firstLine, "出口発見！");
        EXPECT_EQ(clearStateAtTalk, std::vector<int>{0}) << "the talk before the clear";
        EXPECT_EQ(room.clearState, 1);
        EXPECT_EQ(room.greatAchieved, hurt ? 0 : 1);
        ASSERT_TRUE(stepUntil([&] { return stage().clearState == 2; }));

        player.stars = 0;
        const std::vector<std::string> lines = bookedLines(37);
        if (hurt) {
            EXPECT_EQ(lines, (std::vector<std::string>{"☆×3をゲット！"}));
        } else {
            EXPECT_EQ(lines, (std::vector<std::string>{"☆×3をゲット！", "グレート得点！", "☆×3をゲット！"}));
        }
        EXPECT_EQ(player.stars, hurt ? 3 : 6);
    }
    EXPECT_FALSE(ranAway());
}

// ---- Stage 38 ---------------------------------------------------------------------

// The teacher falls from the start onto the invisible floor; every platform
// the list could hold is drawn blank, and none can be hit.
TEST_F(Stage3738, Stage38InvisibleFloor) {
    start(38);
    stage38& s = stageAs<stage38>();
    EXPECT_EQ(music(), 20);
    EXPECT_EQ(s.backgroundNumber, 12);
    EXPECT_EQ(s.unitCount, 40);
    EXPECT_EQ(s.spawnCount, 15);
    EXPECT_EQ(alive(s.stepPool), 14);
    for (size_t i = 0; i < s.stepPool.size(); ++i) EXPECT_EQ(s.stepPool[i].aiA, 1) << i;
    EXPECT_EQ(s.purutinPool[0].x, 250);
    EXPECT_EQ(s.purutinPool[0].alive, 1);
    for (int c = 0; c < 13; ++c)
        for (int r = 0; r < 10; ++r) EXPECT_EQ(cell(c, r), 0) << c << "," << r;

    untouchable();
    ASSERT_TRUE(stepUntil([&] { return player.state == STATE_GROUNDED; }, 120));
    EXPECT_EQ(player.y + player.height, 425);
    EXPECT_EQ(player.x, 300);

    hit(s.stepPool[6], 9999);
    EXPECT_EQ(s.stepPool[6].alive, 1);
    EXPECT_EQ(s.killCount, 0);
}

// The guard's fall clears on the next update, great only without damage;
// the teacher's weapons are the rewards, no stars.
TEST_F(Stage3738, Stage38GuardFallAndWeapons) {
    for (const bool hurt : {false, true}) {
        SCOPED_TRACE(hurt ? "one point of damage" : "no damage");
        talks.clear();
        player.cellState[38] = CELL_OPEN;
        player.senseiWeaponsOwned[EARTH_SHOT] = 0;
        player.senseiWeaponsOwned[SPIRIT_FORCE] = 0;
        start(38);
        stage38& s = stageAs<stage38>();
        ASSERT_TRUE(stepUntil([&] { return kit::done(s.introMessenger); }, 5));
        purutin4& guard = s.purutinPool[0];
        if (hurt) {
            player.blinkTimer = 0;
            hitPlayer(guard, 1);
            ASSERT_GT(s.damageTaken, 0);
        }
        untouchable();
        ASSERT_TRUE(kill(guard));
        EXPECT_EQ(s.killCount, 1);
        EXPECT_EQ(s.clearState, 0);
        step();
        EXPECT_EQ(s.clearState, 1);
        EXPECT_EQ(s.greatAchieved, hurt ? 0 : 1);
        ASSERT_TRUE(stepUntil([&] { return stage().clearState == 2; }));

        player.stars = 0;
        const std::vector<std::string> lines = bookedLines(38);
        EXPECT_EQ(player.senseiWeaponsOwned[SPIRIT_FORCE], 1);
        EXPECT_EQ(player.senseiWeaponsOwned[EARTH_SHOT], hurt ? 0 : 1);
        EXPECT_EQ(player.stars, 0);
        std::vector<std::string> expected = {"クリア得点！", "マナウェポン「スピリット・フォース」を会得した！"};
        if (!hurt) {
            expected.push_back("グレート得点！");
            expected.push_back("マナウェポン「アースショット」を会得した！");
        }
        EXPECT_EQ(lines, expected);
    }
    EXPECT_FALSE(ranAway());
}

}  // namespace
