// Stage 15 with room 15B, and stage 16's tower, started by id and played
// frame by frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stage/tests/stage_play.h"
#include "stages/stage15.h"
#include "stages/stage16.h"

namespace {

constexpr int ROOM_15B = 108;

class Stage1516 : public StagePlayTest {
protected:
    // Hits until the enemy's hit points are gone (a blinking enemy takes no
    // hit); false when it would not die.
    bool kill(ENEMY& enemy, int limit = 400) {
        for (int i = 0; i < limit && enemy.hp > 0; ++i) {
            if (enemy.blinkTimer == 0 && enemy.state != STATE_DYING) hit(enemy, 9999);
            else step();
        }
        return enemy.hp <= 0;
    }
    // Stands in front of the boy (or a door) whose box has its top-left at
    // (x, y), and presses Up.
    void talkTo(int x, int y) {
        placePlayer(x, y + 50);
        tap(PAD_UP);
    }
    // The player's touches play no part.
    void untouchable() { player.blinkTimer = 1000000; }
};

// ---- Maps and build values ---------------------------------------------------------

TEST_F(Stage1516, MapsBuildValuesAndFirstPlacements) {
    struct Cell {
        int column, row, kind;
    };
    struct Case {
        int id;
        int width;
        int startX, startY;
        int placed;  // spawnCount after the first update
        std::vector<Cell> cells;
    };
    const Case cases[] = {
        // The pocket: column 36 rows 4-15, the roof over columns 36-39, the floor of row 16.
        {15, 2000, 1950, 750, 14,
         {{36, 4, 1}, {36, 5, 1}, {36, 12, 1}, {36, 13, 1}, {36, 14, 1}, {36, 15, 1}, {37, 4, 1}, {39, 4, 1},
          {35, 4, 0}, {37, 5, 0}, {39, 15, 0}, {37, 16, 1}, {35, 13, 0}, {0, 0, 1}, {0, 1, 0}}},
        {ROOM_15B, 1000, 500, 750, 5,
         {{0, 6, 1}, {3, 6, 1}, {4, 6, 0}, {16, 11, 1}, {15, 11, 0}, {0, 16, 1}, {0, 15, 0}, {10, 0, 1}}},
        {16, 1000, 950, 750, 1,
         {{0, 1, 1}, {1, 1, 0}, {3, 6, 1}, {4, 6, 0}, {3, 11, 1}, {19, 16, 1}, {19, 15, 0}, {19, 0, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        start(c.id);
        const STAGE& s = stage();
        EXPECT_EQ(s.tileMap.widthPx, c.width);
        EXPECT_EQ(s.tileMap.heightPx, 1000);
        for (const Cell& at : c.cells) EXPECT_EQ(cell(at.column, at.row), at.kind) << at.column << "," << at.row;
        EXPECT_EQ(s.bgmNumber, 3);
        EXPECT_EQ(s.backgroundNumber, 1);
        EXPECT_EQ(s.startX, c.startX);
        EXPECT_EQ(s.startY, c.startY);
        EXPECT_EQ(s.unitCount, 20);
        EXPECT_EQ(s.spawnCount, c.placed);
    }

    start(15);
    stage15& fifteen = stageAs<stage15>();
    ASSERT_EQ(fifteen.gateCount, 1);
    EXPECT_EQ(fifteen.gates[0].x, 1950);
    EXPECT_EQ(fifteen.gates[0].y, 150);
    EXPECT_EQ(fifteen.gates[0].arriveX, 500);
    EXPECT_EQ(fifteen.gates[0].arriveY, 750);
    EXPECT_EQ(fifteen.gates[0].destId, ROOM_15B);
    EXPECT_EQ(alive(fifteen.mentaiPool), 7);
    EXPECT_EQ(alive(fifteen.rnochiPool), 4);
    EXPECT_EQ(alive(fifteen.tintaraPool), 3);
    // The three chargers on one point (moved by one update together).
    for (int i = 1; i < 3; ++i) {
        EXPECT_EQ(fifteen.tintaraPool[static_cast<size_t>(i)].x, fifteen.tintaraPool[0].x);
        EXPECT_EQ(fifteen.tintaraPool[static_cast<size_t>(i)].y, fifteen.tintaraPool[0].y);
    }
    EXPECT_EQ(fifteen.tintaraPool[0].x, 0);
    EXPECT_EQ(fifteen.requestMessenger.active, 1);
    EXPECT_EQ(fifteen.reminderMessenger.active, 0);
    EXPECT_EQ(fifteen.requestMessenger.kind, 4);
    EXPECT_EQ(fifteen.requestMessenger.pageCount, 4);

    start(ROOM_15B);
    stage15B& room = stageAs<stage15B>();
    EXPECT_EQ(room.gateCount, 0);
    EXPECT_EQ(alive(room.mentaiPool), 4);
    EXPECT_EQ(room.wormPool[0].alive, 1);
    EXPECT_EQ(room.wormPool[0].facing, 0);
    EXPECT_EQ(room.outroMessenger.active, 0);
}

// ---- Stage 15 --------------------------------------------------------------------

// Shut in the pocket until the boy has been heard; his request opens three
// cells of the wall once, and after it he only reminds.
TEST_F(Stage1516, Stage15RequestOpensThePocket) {
    start(15);
    stage15& s = stageAs<stage15>();
    untouchable();
    hold(PAD_LEFT);
    steps(90);
    EXPECT_GE(player.x, 1850) << "column 36 stops him";
    hold(0);

    talkTo(1900, 750);
    ASSERT_EQ(talks.size(), 1u);
    EXPECT_EQ(talks[0].box, &s.requestMessenger);
    EXPECT_EQ(talks[0].pages, 4);
    for (int row : {12, 13, 14}) EXPECT_EQ(cell(36, row), 0) << row;
    EXPECT_EQ(cell(36, 15), 1);
    EXPECT_EQ(cell(36, 11), 1);
    EXPECT_EQ(s.requestMessenger.active, 0);
    EXPECT_EQ(s.reminderMessenger.active, 1);

    // Talking again shows the reminder and writes no cell.
    s.tileMap.setCell(36, 12, 1);
    talkTo(1900, 750);
    ASSERT_EQ(talks.size(), 2u);
    EXPECT_EQ(talks[1].box, &s.reminderMessenger);
    EXPECT_EQ(talks[1].pages, 1);
    EXPECT_EQ(cell(36, 12), 1);
    EXPECT_FALSE(ranAway());
}

// ---- Room 15B ---------------------------------------------------------------------

// The intro runs on the seventh update, once; the counting updates ask for
// their frames to be drawn; the goal is not tested before it has run.
TEST_F(Stage1516, Stage15BIntroOnTheSeventhUpdateThenTheGoal) {
    start(ROOM_15B);  // update 1
    stage15B& room = stageAs<stage15B>();
    untouchable();
    // The worm gone already: only the intro holds the goal back.
    room.wormPool[0].alive = 0;
    room.killCount = 1;
    std::vector<int> drawn = {room.noFrameSkip};
    for (int update = 2; update <= 6; ++update) {
        step();
        drawn.push_back(room.noFrameSkip);
        EXPECT_TRUE(talks.empty()) << update;
        EXPECT_EQ(room.clearState, 0) << update;
    }
    EXPECT_EQ(drawn, (std::vector<int>{1, 1, 1, 1, 1, 0})) << "five counting updates, then arming";
    EXPECT_EQ(room.introMessenger.active, 1);
    const int musicBefore = music();
    step();  // update 7
    ASSERT_EQ(talks.size(), 1u);
    EXPECT_EQ(talks[0].box, &room.introMessenger);
    EXPECT_EQ(room.introMessenger.x, 20006);
    EXPECT_EQ(room.clearState, 0);
    EXPECT_EQ(music(), musicBefore);

    std::vector<int> clearStateAtTalk;
    const auto watch = Messenger::watch;
    Messenger::watch = [&](const Messenger& box) {
        clearStateAtTalk.push_back(stage().clearState);
        watch(box);
    };
    step();  // update 8
    ASSERT_EQ(talks.size(), 2u);
    EXPECT_EQ(talks[1].box, &room.outroMessenger);
    EXPECT_EQ(clearStateAtTalk, std::vector<int>{0}) << "the outro before the clear";
    EXPECT_EQ(room.clearState, 1);
    EXPECT_EQ(room.greatAchieved, 1);
    EXPECT_EQ(room.outroMessenger.pages[0][2].find("タワー君のお願い②") != std::string::npos, true);
    EXPECT_FALSE(ranAway());
}

// Through the boy's talk and the door into the room, kills and damage
// carried; the worm's death clears, great only without the hit in stage 15.
TEST_F(Stage1516, Stage15ThroughTheDoorToTheWorm) {
    for (const bool hurt : {false, true}) {
        SCOPED_TRACE(hurt ? "hit in stage 15" : "no damage");
        talks.clear();
        start(15);
        stage15& s = stageAs<stage15>();
        player.blinkTimer = 0;
        talkTo(1900, 750);
        ASSERT_EQ(s.reminderMessenger.active, 1);
        if (hurt) {
            hitPlayer(s.rnochiPool[3], 20);
            ASSERT_GT(s.damageTaken, 0);
        }
        untouchable();
        ASSERT_TRUE(kill(s.rnochiPool[0]));
        const int damage = s.damageTaken;
        talkTo(1950, 150);
        ASSERT_EQ(player.getStageId(), ROOM_15B);
        stage15B& room = stageAs<stage15B>();
        EXPECT_EQ(room.killCount, 1);
        EXPECT_EQ(room.damageTaken, damage);
        EXPECT_EQ(player.x, 500);
        EXPECT_EQ(music(), 3);

        ASSERT_TRUE(stepUntil([&] { return room.introMessenger.x == 20006; }, 20));
        mimizu3& worm = room.wormPool[0];
        ASSERT_TRUE(kill(worm));
        EXPECT_EQ(room.killCount, 2);
        ASSERT_TRUE(stepUntil([&] { return room.clearState == 1; }, 100));
        EXPECT_EQ(worm.alive, 0);
        EXPECT_EQ(talks.back().box, &room.outroMessenger);
        EXPECT_EQ(room.greatAchieved, hurt ? 0 : 1);

        // The room pays the base slots on the stage's cell.
        player.stars = 10;
        player.cellState[15] = CELL_OPEN;
        book(15);
        EXPECT_EQ(player.stars, hurt ? 11 : 12);
    }
}

// ---- Stage 16 ---------------------------------------------------------------------

// Blocks of the column: the pool member, where it stands.
struct Block {
    ENEMY* enemy;
    int y;
};

class Stage16 : public Stage1516 {
protected:
    stage16& tower() { return stageAs<stage16>(); }
    std::vector<Block> blocks() {
        stage16& s = tower();
        return {{&s.tower1Pool[0], 700}, {&s.tower2Pool[0], 400}, {&s.tower3Pool[0], 600},
                {&s.tower4Pool[0], 500}, {&s.tower5Pool[0], 300}};
    }
    // The boy's greeting read: the turn talk in silence, then the first block
    // and music 2.
    void greet() { talkTo(900, 750); }
};

TEST_F(Stage16, OnlyThePlatformBeforeTheGreeting) {
    start(16);
    stage16& s = tower();
    untouchable();
    steps(120);
    EXPECT_EQ(s.spawnCount, 1);
    EXPECT_EQ(s.stepPool[0].alive, 1);
    EXPECT_EQ(s.stepPool[0].x, 600);
    EXPECT_EQ(s.stepPool[0].y, 600);
    EXPECT_EQ(s.stepPool[0].facing, 0);
    EXPECT_EQ(s.tower1Pool[0].alive, 0);
    EXPECT_EQ(s.killCount, 0);
    EXPECT_EQ(s.greetingMessenger.active, 1);
    EXPECT_EQ(music(), 3);
}

TEST_F(Stage16, GreetingTurnsTheBoyInSilence) {
    start(16);
    stage16& s = tower();
    std::vector<int> bgmAtTalk;
    std::vector<bool> playingAtTalk;
    const auto watch = Messenger::watch;
    Messenger::watch = [&](const Messenger& box) {
        bgmAtTalk.push_back(stage().bgmNumber);
        playingAtTalk.push_back(headless::musicPlaying());
        watch(box);
    };
    greet();
    ASSERT_EQ(talks.size(), 2u);
    EXPECT_EQ(talks[0].box, &s.greetingMessenger);
    EXPECT_EQ(talks[0].pages, 2);
    EXPECT_EQ(talks[1].box, &s.turnMessenger);
    EXPECT_EQ(talks[1].firstLine, "…………");
    EXPECT_EQ(bgmAtTalk, (std::vector<int>{3, 16}));
    EXPECT_EQ(playingAtTalk, (std::vector<bool>{true, false})) << "the turn talk in silence";
    EXPECT_EQ(s.bgmNumber, 2);
    EXPECT_EQ(music(), 2);
    EXPECT_TRUE(headless::musicPlaying());
    EXPECT_EQ(s.greetingMessenger.active, 0);
    EXPECT_EQ(s.tower1Pool[0].alive, 1);
    EXPECT_EQ(s.tower1Pool[0].x, 800);
    EXPECT_EQ(s.tower1Pool[0].y, 700);
    EXPECT_EQ(s.tower1Pool[0].facing, 0);
    EXPECT_EQ(s.spawnCount, 2);
    // Not to be heard again.
    talkTo(900, 750);
    EXPECT_EQ(talks.size(), 2u);
    EXPECT_FALSE(ranAway());
}

// Each block on the update after the previous block's kill, at x 800 and its
// y; the fifth block's death brings the end talk and the clear.
TEST_F(Stage16, BlocksOneAfterAnotherToTheClear) {
    for (const bool hurt : {false, true}) {
        SCOPED_TRACE(hurt ? "hurt" : "no damage");
        talks.clear();
        start(16);
        stage16& s = tower();
        greet();
        untouchable();
        if (hurt) s.damageTaken = 30;
        const std::vector<Block> column = blocks();
        for (size_t k = 0; k < column.size(); ++k) {
            SCOPED_TRACE(k);
            ENEMY& block = *column[k].enemy;
            ASSERT_EQ(block.alive, 1);
            EXPECT_EQ(block.x, 800);
            EXPECT_EQ(block.y, column[k].y);
            EXPECT_EQ(block.facing, 0);
            ASSERT_TRUE(stepUntil([&] { return block.state != 0; }, 200)) << "still rising";
            hit(block, 9999);
            EXPECT_EQ(s.killCount, static_cast<int>(k) + 1);
            if (k + 1 < column.size()) {
                EXPECT_EQ(column[k + 1].enemy->alive, 0);
                step();
                EXPECT_EQ(column[k + 1].enemy->alive, 1) << "on the update after the kill";
                EXPECT_EQ(block.alive, 0);
            }
        }
        EXPECT_EQ(s.clearState, 0);
        step();  // the block goes in its think, after the script
        EXPECT_EQ(s.clearState, 0);
        step();
        EXPECT_EQ(s.clearState, 1);
        EXPECT_EQ(talks.back().box, &s.endMessenger);
        EXPECT_EQ(talks.back().pages, 2);
        EXPECT_EQ(s.greatAchieved, hurt ? 0 : 1);
        EXPECT_EQ(s.spawnCount, 6);

        // The glide skill without a star; the great star only without damage.
        player.stars = 10;
        player.skills[SKILL_GLIDE] = 0;
        player.cellState[16] = CELL_OPEN;
        book(16);
        EXPECT_EQ(player.skills[SKILL_GLIDE], 1);
        EXPECT_EQ(player.stars, hurt ? 10 : 11);
    }
}

// Birds fly out of the fifth block once per attack cycle, with 50 hit points
// and power 30; with every bird in use the placement is skipped.
TEST_F(Stage16, BirdsFromTheFifthBlock) {
    for (const bool birdsBusy : {false, true}) {
        SCOPED_TRACE(birdsBusy ? "every bird in use" : "birds free");
        start(16);
        stage16& s = tower();
        greet();
        untouchable();
        const std::vector<Block> column = blocks();
        for (size_t k = 0; k + 1 < column.size(); ++k) {
            ASSERT_TRUE(stepUntil([&] { return column[k].enemy->state != 0; }, 200));
            hit(*column[k].enemy, 9999);
        }
        ASSERT_TRUE(stepUntil([&] { return s.tower5Pool[0].alive == 1; }, 5));
        if (birdsBusy)
            for (auto& bird : s.birdPool) bird.alive = 1;
        std::vector<int> birdsOn;
        int spawns = s.spawnCount;
        const int updates = birdsBusy ? 300 : 1200;  // past the first release
        for (int update = 1; update <= updates; ++update) {
            step();
            if (s.spawnCount != spawns) {
                birdsOn.push_back(update);
                spawns = s.spawnCount;
            }
        }
        EXPECT_EQ(s.tower5Pool[0].alive, 1);
        if (birdsBusy) {
            EXPECT_TRUE(birdsOn.empty());
            EXPECT_EQ(s.spawnCount, 6);
            EXPECT_EQ(s.killCount, 4);
            continue;
        }
        ASSERT_GE(birdsOn.size(), 3u);
        EXPECT_NEAR(birdsOn[0], 130, 3) << "about 130 updates after the fifth block";
        EXPECT_EQ(birdsOn[1] - birdsOn[0], 490);
        EXPECT_EQ(birdsOn[2] - birdsOn[1], 490);
        const torisu1& first = s.birdPool[0];
        EXPECT_EQ(first.maxHp, 50);
        EXPECT_EQ(first.power, 30);
        EXPECT_EQ(first.facing, 0);
        EXPECT_EQ(s.birdPool[birdsOn.size()].alive, 0);
    }
}

// ---- Rewards -----------------------------------------------------------------------

// A first clear that is also great, booked on the cell: the clear's box and
// reward, then the great's.
TEST_F(Stage1516, RewardBoxesOfStage16) {
    start(16);
    player.stars = 10;
    player.skills[SKILL_GLIDE] = 0;
    talks.clear();
    stage().greatAchieved = 1;
    book(16);
    EXPECT_EQ(player.skills[SKILL_GLIDE], 1);
    EXPECT_EQ(player.stars, 11);
    ASSERT_EQ(talks.size(), 2u);
    EXPECT_EQ(talks[0].firstLine, "スキル「グライド」を会得した！");
    EXPECT_EQ(talks[0].pages, 1);
    EXPECT_EQ(talks[1].firstLine, "グレート得点！");
    EXPECT_EQ(stage().rewardMessenger.pages[0][1], "☆×1をゲット！");
    EXPECT_FALSE(ranAway());
}

}  // namespace
