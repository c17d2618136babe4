// Stage 76 and room 76B, started by id and played frame by frame: the two
// halls, the zombies timed by Gorozo's phase counter, the darkening of his
// last phase, the move on to the giant form, its clear and the booking on
// cell 76.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "stage/tests/stage_play.h"
#include "stages/stage76.h"

namespace {

constexpr int ROOM_76B = 120;

class Stage76 : public StagePlayTest {
protected:
    void untouchable() { player.blinkTimer = 1000000; }
    // The enemy hittable again, then one hit.
    void hitWhenOpen(ENEMY& e, int damage, int attribute = ATTR_SLASH) {
        ASSERT_TRUE(stepUntil([&] { return e.blinkTimer == 0; }, 600));
        hit(e, damage, attribute);
    }
    // One update in which Gorozo does not think (stunned), so his counter
    // reads what the stage left in it.
    void stepWithGorozoStill(gorozo3& gorozo) {
        gorozo.stunTimer = 2;
        step();
    }
};

}  // namespace

TEST_F(Stage76, HallsBuildValuesAndFirstPlacements) {
    struct Cell {
        int column, row, kind;
    };
    struct Case {
        int id;
        int width;
        int bgm;
        int placed;  // spawnCount after the first update
        std::vector<Cell> cells;
    };
    const Case cases[] = {
        // The ceiling, the steps of row 4 at both ends, the walls, the floor.
        {76, 700, 16, 3,
         {{6, 0, 7}, {6, 3, 7}, {0, 4, 7}, {1, 4, 7}, {2, 4, 0}, {11, 4, 0}, {12, 4, 7}, {13, 4, 7}, {1, 5, 0},
          {0, 10, 7}, {13, 10, 7}, {12, 10, 0}, {6, 11, 7}, {6, 12, 3}}},
        // The wall column 0, the floor row 16, the four blocks, no right wall.
        {ROOM_76B, 900, 9, 1,
         {{0, 1, 7}, {0, 15, 7}, {5, 0, 7}, {5, 1, 0}, {5, 16, 7}, {5, 17, 3}, {1, 8, 7}, {1, 14, 7}, {4, 5, 7},
          {4, 11, 7}, {2, 8, 0}, {1, 7, 0}, {4, 6, 0}, {3, 11, 0}, {17, 1, 0}, {17, 15, 0}, {17, 16, 7}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        start(c.id);
        const STAGE& s = stage();
        EXPECT_EQ(s.tileMap.widthPx, c.width);
        EXPECT_EQ(s.tileMap.heightPx, 1000);
        for (const Cell& at : c.cells) EXPECT_EQ(cell(at.column, at.row), at.kind) << at.column << "," << at.row;
        EXPECT_EQ(s.bgmNumber, c.bgm);
        EXPECT_EQ(s.backgroundNumber, 16);
        EXPECT_EQ(s.startX, 50);
        EXPECT_EQ(s.startY, 500);
        EXPECT_EQ(s.unitCount, 10);
        EXPECT_EQ(s.gateCount, 0);
        EXPECT_EQ(s.spawnCount, c.placed);
    }
    start(76);
    stage76& hall = stageAs<stage76>();
    EXPECT_EQ(hall.bossPool[0].x, 400);
    EXPECT_EQ(hall.bossPool[0].y, 400);
    EXPECT_EQ(hall.stepPool[0].x, 250);
    EXPECT_EQ(hall.stepPool[1].x, 400);
    EXPECT_EQ(hall.stepPool[1].y, 500);
    EXPECT_EQ(hall.outroMessenger.active, 1);
    start(ROOM_76B);
    stage76B& room = stageAs<stage76B>();
    EXPECT_EQ(room.bossPool[0].x, 400);
    EXPECT_EQ(room.bossPool[0].y, 50);
    EXPECT_EQ(room.outroMessenger.active, 0);
}

TEST_F(Stage76, ZombiesRiseOnTheFirstValueOfEachLaterCycle) {
    start(76);
    untouchable();
    stage76& s = stageAs<stage76>();
    gorozo3& gorozo = s.bossPool[0];
    steps(5);
    struct Row {
        int counter;
        std::vector<int> rand;  // facing, then side
        bool rises;
        int x, facing;
        int after;
    };
    const Row rows[] = {
        {0, {}, false, 0, 0, 0},
        {1, {1, 0}, true, 50, 1, 2},
        {2, {}, false, 0, 0, 2},
        {499, {}, false, 0, 0, 499},
        {1, {0, 1}, true, 600, 0, 2},
        {500, {}, false, 0, 0, 500},
        {501, {1, 1}, true, 600, 1, 502},
        {502, {}, false, 0, 0, 502},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.counter);
        const int zombies = alive(s.zombiePool);
        const int spawned = s.spawnCount;
        gorozo.setAnimCounter(row.counter);
        headless::scriptRand(row.rand);
        stepWithGorozoStill(gorozo);
        EXPECT_EQ(headless::scriptedRandLeft(), 0);
        EXPECT_EQ(gorozo.getAnimCounter(), row.after);
        EXPECT_EQ(alive(s.zombiePool), zombies + (row.rises ? 1 : 0));
        EXPECT_EQ(s.spawnCount, spawned + (row.rises ? 1 : 0));
        if (row.rises) {
            const nukezonbi& z = s.zombiePool[static_cast<size_t>(zombies)];
            EXPECT_EQ(z.facing, row.facing);
            EXPECT_NEAR(z.x, row.x, 10);  // it has walked one update
            EXPECT_LE(z.y, 400);
        }
    }
    // Gorozo, two platforms and seven zombies fill the list: the next value
    // raises nothing, yet the counter is stepped past it.
    while (alive(s.zombiePool) < 7) {
        gorozo.setAnimCounter(1);
        stepWithGorozoStill(gorozo);
    }
    const int spawned = s.spawnCount;
    gorozo.setAnimCounter(501);
    stepWithGorozoStill(gorozo);
    EXPECT_EQ(alive(s.zombiePool), 7);
    EXPECT_EQ(s.spawnCount, spawned);
    EXPECT_EQ(gorozo.getAnimCounter(), 502);
}

TEST_F(Stage76, TheHallDarkensOnceInHisLastPhaseAfterTheIntro) {
    start(76);
    untouchable();
    stage76& s = stageAs<stage76>();
    gorozo3& gorozo = s.bossPool[0];
    // Already in his last phase from the start: nothing before the talk.
    gorozo.setAnimCounter(600);
    stepWithGorozoStill(gorozo);  // armed
    EXPECT_NE(s.darkenRequest, 1);
    stepWithGorozoStill(gorozo);  // the talk
    ASSERT_EQ(talks.size(), 1u);
    EXPECT_EQ(s.introMessenger.x, 20006);
    EXPECT_NE(s.darkenRequest, 1);
    step();
    EXPECT_EQ(s.darkenRequest, 1);
    EXPECT_EQ(s.introMessenger.x, 20007);
    s.darkenOff();
    steps(20);
    EXPECT_NE(s.darkenRequest, 1) << "once";

    // Never brought down to 500: the hall stays light.
    start(76);
    untouchable();
    stage76& again = stageAs<stage76>();
    steps(600);
    EXPECT_NE(again.darkenRequest, 1);
    EXPECT_EQ(again.darkenAlpha, 0);
    EXPECT_EQ(again.introMessenger.x, 20006);
}

// Both fights from the start of stage 76 to the booking on cell 76, with and
// without a hit taken in the first hall.
TEST_F(Stage76, BothFightsToTheBooking) {
    for (const bool hurt : {false, true}) {
        SCOPED_TRACE(hurt ? "hurt in the hall" : "unhurt");
        talks.clear();
        player.blinkTimer = 0;
        player.hp = player.maxHp;
        start(76);
        stage76& hall = stageAs<stage76>();
        gorozo3& gorozo = hall.bossPool[0];
        if (hurt) {
            hitPlayer(gorozo, 20);
            ASSERT_GT(hall.damageTaken, 0);
        }
        untouchable();
        steps(5);
        ASSERT_EQ(talks.size(), 1u);

        // Down to 1000: his second phase, and a zombie.
        hitWhenOpen(gorozo, 1000);
        steps(2);
        EXPECT_EQ(gorozo.getAnimCounter(), 3) << "1 from his think, 2 from the stage, 3 from his next";
        EXPECT_EQ(alive(hall.zombiePool), 1);
        // Down to 500: the last phase darkens the hall and raises another.
        hitWhenOpen(gorozo, 500);
        steps(3);
        EXPECT_EQ(gorozo.getAnimCounter(), 503) << "500 from his think, 501 from his next, 502 from the stage, 503 "
                                                   "from his next";
        EXPECT_EQ(alive(hall.zombiePool), 2);
        EXPECT_EQ(hall.darkenRequest, 1);
        // Only light hurts him now.
        hitWhenOpen(gorozo, 500, ATTR_FIRE);
        EXPECT_EQ(gorozo.hp, 500);
        hitWhenOpen(gorozo, 500, ATTR_LIGHT);
        EXPECT_EQ(gorozo.hp, 0);
        ASSERT_TRUE(stepUntil([&] { return gorozo.alive == 0; }, 40));
        EXPECT_EQ(talks.size(), 1u);
        EXPECT_EQ(player.getStageId(), 76);

        // His fall: the talk, then the gate takes the player on the next frame.
        const int damage = hall.damageTaken;
        const int starts = musicStarts();
        step();
        ASSERT_EQ(talks.size(), 2u);
        EXPECT_EQ(talks[1].box, &hall.outroMessenger);
        EXPECT_EQ(talks[1].pages, 2);
        EXPECT_EQ(hall.clearState, 0);
        step();
        ASSERT_EQ(player.getStageId(), ROOM_76B);
        stage76B& room = stageAs<stage76B>();
        EXPECT_EQ(talks.size(), 2u);
        EXPECT_EQ(player.x, 50);
        EXPECT_GE(player.y, 350);
        EXPECT_LE(player.y, 370);
        EXPECT_EQ(music(), 9);
        EXPECT_EQ(musicStarts(), starts) << "music 9 goes on";
        EXPECT_EQ(room.damageTaken, damage);
        EXPECT_NE(room.darkenRequest, 1);
        EXPECT_EQ(room.darkenAlpha, 0);
        EXPECT_EQ(room.spawnCount, 1);

        // The giant form: the clear and the great goal are set before the
        // closing talk, on the update after it has gone.
        gorozo4& giant = room.bossPool[0];
        int clearWhenTalked = -1;
        int greatWhenTalked = -1;
        const auto rigWatch = Messenger::watch;  // back before these locals go
        Messenger::watch = [&](const Messenger& box) {
            talks.push_back({&box, box.pages[0][0], box.pageCount});
            clearWhenTalked = stage().clearState;
            greatWhenTalked = stage().greatAchieved;
        };
        steps(3);
        hitWhenOpen(giant, 99999);
        ASSERT_TRUE(stepUntil([&] { return giant.alive == 0; }, 40));
        EXPECT_EQ(room.clearState, 0);
        step();
        ASSERT_EQ(talks.size(), 3u);
        EXPECT_EQ(talks[2].box, &room.outroMessenger);
        EXPECT_EQ(talks[2].pages, 4);
        EXPECT_EQ(clearWhenTalked, 1);
        EXPECT_EQ(greatWhenTalked, hurt ? 0 : 1);
        ASSERT_TRUE(stepUntil([&] { return stage().clearState == 2; }, 2000));
        EXPECT_EQ(talks.size(), 3u);

        // Booked on cell 76 by the room: the skill, and five stars for great.
        player.stars = 10;
        player.skills[SKILL_MP_UP + 2] = 0;
        player.cellState[76] = CELL_OPEN;
        book(76);
        EXPECT_EQ(player.skills[SKILL_MP_UP + 2], 1);
        EXPECT_EQ(player.stars, hurt ? 10 : 15);
        EXPECT_EQ(talks.back().firstLine, hurt ? "スキル「MSアップ3」を会得した！" : "グレート得点！");
        Messenger::watch = rigWatch;
    }
}
