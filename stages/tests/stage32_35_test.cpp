// Stages 32, 34 and 35: the duel with Netoro, the worm warren and the ride
// over the spikes, started by id and played frame by frame; kills through
// the real hit path, rewards booked through the field map.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stage/tests/stage_play.h"
#include "stages/kit.h"
#include "stages/stage32.h"
#include "stages/stage34.h"
#include "stages/stage35.h"

namespace {

constexpr int LIGHT_SWORD = 5;

class Stage3235 : public StagePlayTest {
protected:
    // Hits until the enemy's hit points are gone (a blinking enemy takes no
    // hit); false when it would not die. Returns after the killing hit.
    bool kill(ENEMY& enemy, int limit = 600) {
        for (int i = 0; i < limit && enemy.hp > 0; ++i) {
            if (enemy.blinkTimer == 0 && enemy.state != STATE_DYING) hit(enemy, 9999);
            else step();
        }
        return enemy.hp <= 0;
    }
    void untouchable() { player.blinkTimer = 1000000; }
    std::vector<std::string> bookedBoxes(int cell) {
        talks.clear();
        book(cell);
        std::vector<std::string> lines;
        for (const TalkRun& t : talks) lines.push_back(t.firstLine);
        return lines;
    }
};

// ---- Stage 32 ---------------------------------------------------------------------

// The meeting runs once, the duel is placed at once; the clear comes on the
// update after the killing hit, while he is still dying, great only without
// damage; the light sword is the clear reward.
TEST_F(Stage3235, Stage32DuelClearsOnTheUpdateAfterTheKill) {
    for (const bool hurt : {false, true}) {
        SCOPED_TRACE(hurt ? "one point of damage" : "no damage");
        talks.clear();
        player.cellState[32] = CELL_OPEN;
        player.deerWeaponsOwned[LIGHT_SWORD] = 0;
        start(32);
        stage32& s = stageAs<stage32>();
        EXPECT_EQ(s.backgroundNumber, 3);
        EXPECT_EQ(s.unitCount, 1);
        hetoro& netoro = s.hetoroPool[0];
        EXPECT_EQ(netoro.alive, 1);
        EXPECT_EQ(netoro.x, 600);
        EXPECT_EQ(netoro.facing, 0);
        EXPECT_EQ(s.hetoroPool[1].alive, 0);
        if (hurt) {
            hitPlayer(netoro, 1);
            ASSERT_GT(s.damageTaken, 0) << "damage before the talk counts too";
        }
        ASSERT_TRUE(stepUntil([&] { return kit::done(s.introMessenger); }, 10));
        EXPECT_EQ(s.bgmNumber, 5);
        untouchable();
        placePlayer(50, 450);
        ASSERT_TRUE(kill(netoro));
        EXPECT_EQ(s.killCount, 1);
        EXPECT_EQ(s.clearState, 0) << "the rule is read before the hits of its update";
        step();
        EXPECT_EQ(s.clearState, 1);
        EXPECT_EQ(netoro.alive, 1) << "no wait for the defeat";
        EXPECT_EQ(s.greatAchieved, hurt ? 0 : 1);
        ASSERT_TRUE(stepUntil([&] { return stage().clearState == 2; }));
        EXPECT_EQ(talks.size(), 1u) << "the meeting ran once";

        player.stars = 0;
        const std::vector<std::string> rewards = bookedBoxes(32);
        EXPECT_EQ(player.deerWeaponsOwned[LIGHT_SWORD], 1);
        ASSERT_FALSE(rewards.empty());
        EXPECT_EQ(rewards[0], "マナウェポン「ライトソード」を会得した！");
        EXPECT_EQ(rewards.size(), hurt ? 1u : 2u);
        EXPECT_EQ(player.stars, hurt ? 0 : 1);
    }
    EXPECT_FALSE(ranAway());
}

// The caption page names the warrior without a face.
TEST_F(Stage3235, Stage32MeetingPages) {
    start(32);
    const Messenger& talk = stageAs<stage32>().introMessenger;
    ASSERT_EQ(talk.pageCount, 6);
    const int faces[] = {1, 6, 0, 1, 6, 6};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(talk.faces[i], faces[i]) << i;
    EXPECT_NE(talk.pages[2][0].find("ネトロ"), std::string::npos);
}

// ---- Stage 34 ---------------------------------------------------------------------

struct WormPoint {
    int x, y;
};
// A worm placed acts in the same update: it may have crawled a step.
constexpr int CRAWL = 4;
constexpr WormPoint WORM_POINTS[] = {{50, 200}, {300, 200}, {600, 200}, {850, 300}, {400, 750}, {650, 700}};

// Six kills bring the six more at the same points on the next update, once,
// whether or not the first ones have finished dying; the twelfth kill clears
// on the next update; both base rewards.
TEST_F(Stage3235, Stage34TwoGroupsOfWorms) {
    struct Case {
        const char* name;
        int waitBeforeSixth;               // steps between the fifth and sixth kill
        std::vector<int> secondMembers;    // pool members the second group takes
    };
    const Case cases[] = {
        {"all six still dying", 0, {6, 7, 8, 9, 10, 11}},
        {"five done dying", 60, {0, 1, 2, 3, 4, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player.cellState[34] = CELL_OPEN;
        start(34);
        stage34& s = stageAs<stage34>();
        untouchable();
        EXPECT_EQ(s.spawnCount, 6);
        for (int i = 0; i < 6; ++i) {
            EXPECT_NEAR(s.wormPool[static_cast<size_t>(i)].x, WORM_POINTS[i].x, CRAWL) << i;
            EXPECT_NEAR(s.wormPool[static_cast<size_t>(i)].y, WORM_POINTS[i].y, CRAWL) << i;
        }
        for (int i = 0; i < 6; ++i) {
            if (i == 5) steps(c.waitBeforeSixth);
            ASSERT_TRUE(kill(s.wormPool[static_cast<size_t>(i)])) << i;
        }
        EXPECT_EQ(s.killCount, 6);
        EXPECT_EQ(s.spawnCount, 6) << "the group waits for the update after the kill";
        step();
        EXPECT_EQ(s.spawnCount, 12);
        for (int k = 0; k < 6; ++k) {
            const mimizu1& worm = s.wormPool[static_cast<size_t>(c.secondMembers[static_cast<size_t>(k)])];
            EXPECT_EQ(worm.alive, 1) << k;
            EXPECT_EQ(worm.hp, worm.maxHp) << k;
            EXPECT_NEAR(worm.x, WORM_POINTS[k].x, CRAWL) << k;
            EXPECT_NEAR(worm.y, WORM_POINTS[k].y, CRAWL) << k;
        }
        steps(100);
        EXPECT_EQ(s.spawnCount, 12) << "the second group comes once";

        for (int k = 0; k < 6; ++k) {
            mimizu1& worm = s.wormPool[static_cast<size_t>(c.secondMembers[static_cast<size_t>(k)])];
            ASSERT_TRUE(kill(worm)) << k;
        }
        EXPECT_EQ(s.killCount, 12);
        EXPECT_EQ(s.clearState, 0);
        step();
        EXPECT_EQ(s.clearState, 1);
        EXPECT_EQ(s.greatAchieved, 1);
        ASSERT_TRUE(stepUntil([&] { return stage().clearState == 2; }));
        player.stars = 0;
        EXPECT_EQ(bookedBoxes(34), (std::vector<std::string>{"クリア得点", "グレート得点！"}));
        EXPECT_EQ(player.stars, 2);
    }
    EXPECT_FALSE(ranAway());
}

// ---- Stage 35 ---------------------------------------------------------------------

// Every placement in its place: the spikes settled on their three floors,
// the floating ones where they were put, nothing else of the pools in play.
TEST_F(Stage3235, Stage35SpikesSettleOnTheirFloors) {
    start(35);
    stage35& s = stageAs<stage35>();
    untouchable();
    placePlayer(0, 250);
    EXPECT_EQ(s.spawnCount, 65);
    steps(120);
    EXPECT_EQ(alive(s.hariPool), 53);
    struct Run {
        int first, count, x0, y;
    };
    for (const Run& run : {Run{0, 31, 300, 425}, Run{31, 13, 1200, 625}, Run{44, 9, 1350, 825}}) {
        for (int i = 0; i < run.count; ++i) {
            const hari& spike = s.hariPool[static_cast<size_t>(run.first + i)];
            EXPECT_EQ(spike.x, run.x0 + 50 * i) << run.first + i;
            EXPECT_EQ(spike.y, run.y) << run.first + i;
        }
    }
    EXPECT_EQ(alive(s.hari6Pool), 7);
    EXPECT_EQ(alive(s.hari7Pool), 2);
    EXPECT_EQ(s.hari7Pool[0].x, 1850);
    EXPECT_EQ(s.hari7Pool[1].x, 1900);
    EXPECT_EQ(s.hari7Pool[1].y, 450);
    EXPECT_EQ(alive(s.stepnochiPool), 1);
    EXPECT_EQ(alive(s.wormPool), 1);
    EXPECT_EQ(alive(s.goalPool), 1);
    EXPECT_EQ(s.spawnCount, 65);
}

// A spike's touch costs more than all the player's hit points.
TEST_F(Stage3235, Stage35SpikeTouchIsDeadly) {
    start(35);
    stage35& s = stageAs<stage35>();
    steps(60);
    player.blinkTimer = 0;
    ASSERT_GT(player.hp, 0);
    hitPlayer(s.hariPool[0], 1);
    EXPECT_LE(player.hp, 0);
    EXPECT_GT(s.damageTaken, 0);
}

// The goal on the first update the marker and the player overlap; great
// only without damage; the double jump, then the base great star.
TEST_F(Stage3235, Stage35GoalOnFirstOverlap) {
    for (const bool hurt : {false, true}) {
        SCOPED_TRACE(hurt ? "hurt by the worm" : "no damage");
        player.cellState[35] = CELL_OPEN;
        player.skills[SKILL_DOUBLE_JUMP] = 0;
        start(35);
        stage35& s = stageAs<stage35>();
        if (hurt) {
            player.blinkTimer = 0;
            hitPlayer(s.wormPool[0], 1);
            ASSERT_GT(s.damageTaken, 0);
            ASSERT_GT(player.hp, 0);
        }
        untouchable();
        placePlayer(1830, 800);
        hold(PAD_RIGHT);
        int frames = 0;
        while (s.clearState == 0 && frames < 120) {
            const bool overlapping = s.goalPool[0].ellipseHit(player) != 0;
            step();
            ++frames;
            EXPECT_EQ(s.clearState, overlapping ? 1 : 0) << frames;
        }
        hold(0);
        ASSERT_EQ(s.clearState, 1);
        EXPECT_GT(frames, 1) << "the walk began apart from the marker";
        EXPECT_EQ(s.greatAchieved, hurt ? 0 : 1);
        ASSERT_TRUE(stepUntil([&] { return stage().clearState == 2; }));
        player.stars = 0;
        const std::vector<std::string> rewards = bookedBoxes(35);
        EXPECT_EQ(player.skills[SKILL_DOUBLE_JUMP], 1);
        ASSERT_FALSE(rewards.empty());
        EXPECT_EQ(rewards[0], "スキル「二段ジャンプ」を会得した！");
        EXPECT_EQ(player.stars, hurt ? 0 : 1);
    }
    EXPECT_FALSE(ranAway());
}

}  // namespace
