// Stages 72, 74 and 75: the father in his hall, the bomb-thrower's seed of
// chaos on the spiked field, and the warrior's last stand; rooms, opening
// talks, clears through the real hit path and the rewards booked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stage/tests/stage_play.h"
#include "stages/stage72.h"
#include "stages/stage74.h"
#include "stages/stage75.h"

namespace {

class Stage727475 : public StagePlayTest {
protected:
    // The player blinks, so no shot or body of the boss reaches him.
    void shield() { player.blinkTimer = 1000; }
    void stepsShielded(int n) {
        for (int i = 0; i < n; ++i) {
            shield();
            step();
        }
    }
    // The boss the stage fights: its list's first entry that holds one.
    static ENEMY& bossOf(int id) {
        if (id == 72) return stageAs<stage72>().fatherPool[0];
        if (id == 74) return stageAs<stage74>().purutinPool[0];
        return stageAs<stage75>().warriorPool[0];
    }
};

TEST_F(Stage727475, RoomsAsBuilt) {
    struct Cell { int column, row, kind; };
    struct Row {
        int id;
        int columns;
        int background, startX, startY;
        int spawned;
        std::vector<Cell> cells;
    };
    const Row rows[] = {
        {72, 14, 3, 50, 500, 1,
         {{0, 0, 6}, {13, 2, 6}, {5, 2, 6}, {0, 5, 6}, {13, 10, 6}, {1, 3, 0}, {12, 10, 0}, {6, 11, 6}, {6, 12, 3}}},
        {74, 13, 3, 50, 400, 6, {{6, 8, 3}, {5, 8, 0}, {7, 8, 0}, {0, 9, 3}, {12, 9, 3}, {12, 19, 3}, {0, 0, 0}}},
        {75, 13, 9, 50, 420, 1, {{0, 9, 4}, {12, 9, 4}, {0, 10, 3}, {12, 19, 3}, {6, 8, 0}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.id);
        start(r.id);
        EXPECT_EQ(stage().tileMap.widthPx, r.columns * 50);
        EXPECT_EQ(stage().tileMap.heightPx, 1000);
        for (const Cell& c : r.cells) EXPECT_EQ(cell(c.column, c.row), c.kind) << c.column << "," << c.row;
        EXPECT_EQ(stage().backgroundNumber, r.background);
        EXPECT_EQ(stage().startX, r.startX);
        EXPECT_EQ(stage().startY, r.startY);
        EXPECT_EQ(stage().spawnCount, r.spawned);
        stepsShielded(3);
        EXPECT_EQ(stage().spawnCount, r.spawned) << "placed once";
    }
    // 74: four spikes along the floor from x 450, the boss over them, the
    // crumbling platform high up; the boss in the list's fifth entry.
    start(74);
    stage74& s = stageAs<stage74>();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(s.spikePool[static_cast<size_t>(i)].x, 450 + 50 * i);
        EXPECT_EQ(s.spikePool[static_cast<size_t>(i)].y, 425);
    }
    EXPECT_EQ(alive(s.spikePool), 4);
    EXPECT_EQ(s.enemies[4], &s.purutinPool[0]);
    EXPECT_EQ(s.purutinPool[0].x, 450);
    EXPECT_EQ(s.platformPool[0].x, 350);
    EXPECT_EQ(s.platformPool[0].y, 200);
}

TEST_F(Stage727475, OpeningTalkTiming) {
    struct Row {
        int id;
        int talkUpdate;
        bool countedDrawn;
        int musicAfter;
        int pages;
        const char* firstLine;
    };
    const Row rows[] = {
        {72, 3, true, 17, 9, "盗賊たちが、みんな倒れている……？"},
        {74, 7, false, 20, 12, "……ん？"},
        {75, 7, false, 18, 8, "ネトロ！？"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.id);
        talks.clear();
        headless::clearLogs();
        start(r.id);  // update 1
        EXPECT_EQ(stage().bgmNumber, 16);
        EXPECT_FALSE(headless::musicPlaying()) << "the stage opens in silence";
        for (int update = 2; update < r.talkUpdate; ++update) {
            shield();
            step();
            EXPECT_TRUE(talks.empty()) << update;
            EXPECT_EQ(stage().noFrameSkip, r.countedDrawn ? 1 : 0) << update;
        }
        shield();
        step();
        ASSERT_EQ(talks.size(), 1u);
        EXPECT_EQ(talks[0].firstLine, r.firstLine);
        EXPECT_EQ(talks[0].pages, r.pages);
        EXPECT_EQ(music(), r.musicAfter);
        EXPECT_EQ(stage().bgmNumber, r.musicAfter);
        stepsShielded(60);
        EXPECT_EQ(talks.size(), 1u) << "the opening ran again";
        EXPECT_FALSE(ranAway());
    }
}

// The boss falls to one blow; the clear comes on the next update (72 after
// its closing talk, which runs once), great only without damage, even
// damage taken before the opening talk. The booking pays the skill alone,
// then the stars.
TEST_F(Stage727475, BossFallsThenClearAndBooking) {
    struct Row {
        int id;
        bool hurt;
        int skill;
        const char* clearLine;
        int stars;
        int talksAtClear;  // the opening, and 72's closing talk
    };
    const Row rows[] = {
        {72, false, SKILL_DASH_ATTACK, "スキル「ダッシュアタック」を会得した！", 2, 2},
        {72, true, SKILL_DASH_ATTACK, "スキル「ダッシュアタック」を会得した！", 2, 2},
        {74, false, SKILL_HOLY_CHARGE, "スキル「ホーリーチャージ」を会得した！", 2, 1},
        {74, true, SKILL_HOLY_CHARGE, "スキル「ホーリーチャージ」を会得した！", 2, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.id << (r.hurt ? " hurt" : " unhurt"));
        talks.clear();
        player.skills[r.skill] = 0;
        player.cellState[r.id] = CELL_OPEN;
        start(r.id);
        ENEMY& boss = bossOf(r.id);
        if (r.hurt) {
            player.blinkTimer = 0;
            hitPlayer(boss, 1);  // update 2, before the opening talk
            ASSERT_GT(stage().damageTaken, 0);
        }
        stepsShielded(10);
        ASSERT_EQ(talks.size(), 1u);
        shield();
        hit(boss, 99999);
        EXPECT_EQ(stage().killCount, 1);
        EXPECT_EQ(stage().clearState, 0) << "cleared in the update of the killing blow";
        shield();
        step();
        EXPECT_EQ(stage().clearState, 1);
        EXPECT_EQ(stage().greatAchieved, r.hurt ? 0 : 1);
        EXPECT_EQ(boss.alive, 1) << "the clear comes before the death has played out";
        ASSERT_EQ(talks.size(), static_cast<size_t>(r.talksAtClear));
        if (r.id == 72) {
            EXPECT_EQ(talks[1].firstLine, "見事だ。");
            EXPECT_EQ(talks[1].pages, 9);
        }
        ASSERT_TRUE(stepUntil([&] { return stage().clearState == 2; }));
        EXPECT_EQ(talks.size(), static_cast<size_t>(r.talksAtClear)) << "the closing talk ran again";

        const int stars = player.stars;
        talks.clear();
        book(r.id);
        EXPECT_EQ(player.skills[r.skill], 1);
        ASSERT_GE(talks.size(), 1u);
        EXPECT_EQ(talks[0].firstLine, r.clearLine);
        if (r.hurt) {
            EXPECT_EQ(talks.size(), 1u);
            EXPECT_EQ(player.stars, stars);
        } else {
            ASSERT_EQ(talks.size(), 2u);
            EXPECT_EQ(talks[1].firstLine, "グレート得点！");
            EXPECT_EQ(stage().rewardMessenger.pages[0][1], "☆×2をゲット！");
            EXPECT_EQ(player.stars, stars + r.stars);
        }
    }
}

TEST_F(Stage727475, Stage74SpikesAndPlatformNeverCount) {
    start(74);
    stage74& s = stageAs<stage74>();
    stepsShielded(8);
    s.purutinPool[0].blinkTimer = 100;  // the boss stands over the spikes: out of the blow
    hit(s.spikePool[0], 99999);
    hit(s.platformPool[0], 99999);
    EXPECT_EQ(s.killCount, 0);
    EXPECT_EQ(alive(s.spikePool), 4);
    EXPECT_EQ(s.platformPool[0].alive, 1);
    EXPECT_EQ(s.clearState, 0);
}

// The warrior's blow from 3000 to 0 counts a kill yet starts his last stand;
// the clear waits for his alive flag, with the farewell music started before
// the closing talk, and never comes to a dead player or before the opening.
TEST_F(Stage727475, Stage75ClearsWhenTheWarriorLeavesPlay) {
    // Gone from the start: no clear before the opening talk has run; the
    // update that runs it clears.
    start(75);
    stage75& gone = stageAs<stage75>();
    gone.warriorPool[0].alive = 0;
    for (int update = 2; update <= 6; ++update) {
        shield();
        step();
        EXPECT_EQ(gone.clearState, 0) << update;
    }
    shield();
    step();
    EXPECT_EQ(talks.size(), 2u);
    EXPECT_EQ(gone.clearState, 1) << "update 7";

    struct Row {
        const char* name;
        bool playerDies;
    };
    for (const Row& r : {Row{"player alive", false}, Row{"player dead", true}}) {
        SCOPED_TRACE(r.name);
        talks.clear();
        player.skills[SKILL_HOLY_SWORD] = 0;
        player.cellState[75] = CELL_OPEN;
        start(75);
        stage75& s = stageAs<stage75>();
        hetoro3& warrior = s.warriorPool[0];
        int musicAtFarewell = -1;
        const auto paging = Messenger::watch;
        Messenger::watch = [&](const Messenger& box) {
            paging(box);
            if (&box == &s.closingMessenger) musicAtFarewell = music();
        };
        stepsShielded(8);
        ASSERT_EQ(talks.size(), 1u);
        ASSERT_EQ(warrior.hp, 3000);
        shield();
        hit(warrior, 3000);
        EXPECT_EQ(s.killCount, 1);
        EXPECT_LE(warrior.hp, 0);
        shield();
        step();
        EXPECT_EQ(warrior.alive, 1) << "he lives on in his last stand";
        EXPECT_EQ(warrior.hp, 1000);
        EXPECT_EQ(s.clearState, 0);
        ASSERT_TRUE(stepUntil([&] { shield(); return warrior.alive == 0; }, 3000));
        EXPECT_EQ(s.clearState, 0);
        if (r.playerDies) player.hp = 0;
        step();
        if (r.playerDies) {
            EXPECT_EQ(s.clearState, 0);
            EXPECT_EQ(talks.size(), 1u);
            Messenger::watch = paging;
            continue;
        }
        EXPECT_EQ(s.clearState, 1);
        EXPECT_EQ(s.greatAchieved, 1);
        ASSERT_EQ(talks.size(), 2u);
        EXPECT_EQ(talks[1].firstLine, "ぐっ……やはり、");
        EXPECT_EQ(talks[1].pages, 15);
        EXPECT_EQ(musicAtFarewell, 19);
        Messenger::watch = paging;
        ASSERT_TRUE(stepUntil([&] { return stage().clearState == 2; }));

        const int stars = player.stars;
        talks.clear();
        book(75);
        EXPECT_EQ(player.skills[SKILL_HOLY_SWORD], 1);
        EXPECT_EQ(player.stars, stars + 5);
        ASSERT_EQ(talks.size(), 2u);
        EXPECT_EQ(talks[0].firstLine, "「裁きの剣ハイリゲヒルシュ」を会得した！");
        EXPECT_EQ(talks[1].firstLine, "グレート得点！");
        EXPECT_EQ(s.rewardMessenger.pages[0][1], "☆×5をゲット！");
    }
}

}  // namespace
