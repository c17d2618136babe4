// Stage 33, the central town, and its side fight in room 33B, started by id
// and played frame by frame; booking through the field map's after-clear.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stage/skillshop.h"
#include "stage/tests/stage_play.h"
#include "stages/stage33.h"

namespace {

constexpr int TOWN = 33;
constexpr int ROOM_33B = 103;
constexpr int SKILL_HP_UP2 = 21;
constexpr int LIGHT_BLADE_TECHNIQUE = 2;

class Stage33 : public StagePlayTest {
protected:
    stage33& town() { return stageAs<stage33>(); }
    // Stands on the surface under the box whose top-left is at (x, y) and
    // presses Up.
    void talkTo(int x, int y) {
        placePlayer(x + 10, y + 50);
        tap(PAD_UP);
    }
    void untouchable() { player.blinkTimer = 1000000; }
    // Hits the teacher until one hit leaves him below 1 hit point; false
    // when he would not die.
    bool killTeacher(ENEMY& teacher, int limit = 600) {
        for (int i = 0; i < limit && teacher.hp > 0; ++i) {
            if (teacher.blinkTimer == 0 && teacher.state != STATE_DYING) hit(teacher, 9999);
            else step();
        }
        return teacher.hp <= 0;
    }
    // One visit that ends at the town's goal, played to the leaving state.
    void visitGoal() {
        start(TOWN);
        placePlayer(605, 600);
        step();
        ASSERT_EQ(stage().clearState, 1);
        ASSERT_TRUE(stepUntil([&] { return stage().clearState == 2; }));
    }
    // One visit that goes through the teacher's talk into the room and wins.
    void visitDuel() {
        start(TOWN);
        talkTo(350, 100);
        ASSERT_EQ(player.getStageId(), ROOM_33B);
        untouchable();
        placePlayer(300, 550);
        ASSERT_TRUE(killTeacher(*stage().enemies[0]));
        ASSERT_TRUE(stepUntil([&] { return stage().clearState == 2; }));
    }
    void setTimes(int clear34, int great42, int great43) {
        player.clearTime[34] = clear34;
        player.greatTime[42] = great42;
        player.greatTime[43] = great43;
    }
};

// ---- The town ---------------------------------------------------------------------

TEST_F(Stage33, TownBuildTownsfolkAndShop) {
    start(TOWN);
    stage33& s = town();
    EXPECT_EQ(music(), 7);
    EXPECT_EQ(s.backgroundNumber, 1);
    EXPECT_EQ(s.startX, 0);
    EXPECT_EQ(s.startY, 550);
    EXPECT_EQ(s.gateCount, 0);
    EXPECT_EQ(s.unitCount, 1);
    EXPECT_EQ(player.x, 0);

    struct Box {
        int x, y, pages;
    };
    const Box boxes[] = {{100, 550, 1}, {250, 550, 4}, {200, 700, 1}, {400, 550, 2},
                         {450, 550, 1}, {250, 250, 2}, {350, 250, 2}};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(s.objects[i], &s.townspeople[static_cast<size_t>(i)]);
        const Messenger& box = s.townspeople[static_cast<size_t>(i)];
        EXPECT_EQ(box.x, boxes[i].x);
        EXPECT_EQ(box.y, boxes[i].y);
        EXPECT_EQ(box.kind, 3);
        EXPECT_EQ(box.pageCount, boxes[i].pages);
        EXPECT_EQ(box.active, 1);
    }
    // The names the townspeople teach, as they stand.
    EXPECT_NE(s.townspeople[1].pages[2][0].find("「クロスウェポンの術」"), std::string::npos);
    EXPECT_EQ(s.townspeople[1].faces[3], 1);
    EXPECT_NE(s.townspeople[3].pages[1][0].find("「二段ジャンプ」"), std::string::npos);

    // The teacher on the top ledge, drawn by the stage, out of the list.
    EXPECT_EQ(s.teacherTalk.x, 350);
    EXPECT_EQ(s.teacherTalk.y, 100);
    EXPECT_EQ(s.teacherTalk.kind, 2);
    EXPECT_EQ(s.teacherTalk.pageCount, 3);
    for (const OBJECT* o : s.objects) {
        EXPECT_NE(o, &s.teacherTalk);
        EXPECT_NE(o, &s.timeBoard);
    }

    // The shop: the deer's four weapons at their prices.
    ASSERT_EQ(s.objects[7], &s.shop);
    EXPECT_EQ(s.shop.title, "セントラル武具");
    EXPECT_EQ(s.shop.x, 600);
    EXPECT_EQ(s.shop.character, CHARACTER_DEER);
    const int wares[] = {4, 7, 6, 3};
    const int prices[] = {6, 4, 4, 4};
    const char* names[] = {"ブーメラン", "斬シールド", "打シールド", "ライフストーン"};
    for (int i = 0; i < skillshop::WARES; ++i) {
        EXPECT_EQ(s.shop.techniques[i], wares[i]) << i;
        EXPECT_EQ(s.shop.prices[i], prices[i]) << i;
        EXPECT_EQ(s.shop.names[i], names[i]) << i;
    }

    // The marker is placed by the first update; later calls find the one
    // slot taken.
    EXPECT_EQ(s.spawnCount, 1);
    EXPECT_EQ(s.goalPool[0].x, 600);
    EXPECT_EQ(s.goalPool[0].y, 550);
    steps(30);
    EXPECT_EQ(s.spawnCount, 1);
    EXPECT_EQ(s.goalPool[0].alive, 1);
    EXPECT_EQ(s.clearState, 0);
}

// A weapon owned cannot be bought again; the first purchase takes its price.
TEST_F(Stage33, ShopSellsEachWeaponOnce) {
    start(TOWN);
    stage33& s = town();
    player.stars = 20;
    EXPECT_TRUE(s.shop.canBuy(player, 0));
    player.deerWeaponsOwned[4] = 1;
    EXPECT_FALSE(s.shop.canBuy(player, 0));
    EXPECT_TRUE(s.shop.canBuy(player, 3));
    player.stars = 3;
    EXPECT_FALSE(s.shop.canBuy(player, 3)) << "four stars needed";
}

// The goal clears the town, never great.
TEST_F(Stage33, GoalClearsWithoutGreat) {
    start(TOWN);
    placePlayer(605, 600);
    step();
    EXPECT_EQ(stage().clearState, 1);
    EXPECT_EQ(stage().greatAchieved, 0);
    EXPECT_EQ(stage().damageTaken, 0);
}

// Reading the teacher's box moves the player on the next frame, with the
// fade, to the room; also when the cell holds its great already.
TEST_F(Stage33, TeacherTalkTakesThePlayerToTheSideFight) {
    for (const int cellState : {CELL_OPEN, CELL_GREAT}) {
        SCOPED_TRACE(cellState);
        player.cellState[TOWN] = cellState;
        talks.clear();
        start(TOWN);
        stage33& s = town();
        placePlayer(360, 150);
        hold(PAD_UP);
        step();
        ASSERT_EQ(talks.size(), 1u);
        EXPECT_EQ(talks[0].box, &s.teacherTalk);
        EXPECT_EQ(talks[0].pages, 3);
        EXPECT_EQ(player.getStageId(), TOWN) << "the gate is taken by the next frame";
        EXPECT_EQ(s.gateCount, 1);
        EXPECT_EQ(s.gates[0].trigger, GATE_WARP_FADE);
        hold(0);

        const int flips = headless::flipCount();
        step();
        EXPECT_GE(headless::flipCount() - flips, 30) << "the fade-out";
        EXPECT_EQ(player.getStageId(), ROOM_33B);
        stageAs<stage33B>();
        EXPECT_EQ(player.x, 0);
        EXPECT_GE(player.y, 400);
        EXPECT_LE(player.y, 402) << "the arrival, then the player's own first fall";
        EXPECT_EQ(music(), 22);
        EXPECT_EQ(stage().bgmNumber, 22);
        EXPECT_EQ(stage().killCount, 0);
        EXPECT_EQ(stage().spawnCount, 1) << "the teacher is placed in the room's first update";
    }
    EXPECT_FALSE(ranAway());
}

// The board as the stored times stand on entry: its second page only with
// all three targets met (each inclusive), the technique only by reading it.
TEST_F(Stage33, NoticeBoardTargets) {
    struct Case {
        const char* name;
        int clear34, great42, great43;
        int flagBefore;
        bool read;
        int pages;
        int flagAfter;
    };
    constexpr int NEVER = 215999;
    const Case cases[] = {
        {"each target exactly met", 1260, 960, 1260, 0, true, 2, 1},
        {"well within", 900, 600, 1000, 0, true, 2, 1},
        {"stage 34 a frame late", 1261, 960, 1260, 0, true, 1, 0},
        {"stage 42 a frame late", 1260, 961, 1260, 0, true, 1, 0},
        {"stage 43 a frame late", 1260, 960, 1261, 0, true, 1, 0},
        {"stage 43 never cleared", 1260, 960, NEVER, 0, true, 1, 0},
        {"met, flag already set", 1260, 960, 1260, 1, true, 2, 1},
        {"met but never read", 1260, 960, 1260, 0, false, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setTimes(c.clear34, c.great42, c.great43);
        player.progressFlags[LIGHT_BLADE_TECHNIQUE] = c.flagBefore;
        talks.clear();
        start(TOWN);
        const Messenger& board = town().timeBoard;
        ASSERT_EQ(board.active, 1) << "set up by the first update";
        EXPECT_EQ(board.x, 500);
        EXPECT_EQ(board.y, 250);
        EXPECT_EQ(board.kind, 6);
        EXPECT_EQ(board.faces[0], FACE_NONE);
        EXPECT_EQ(board.pages[0][0], "「ミミズの巣」クリア：00:21:00");
        EXPECT_EQ(board.pages[0][3], "上記タイムを全て達成したらライトブレイドの技を進呈！");
        ASSERT_EQ(board.pageCount, c.pages);
        if (c.pages == 2) {
            EXPECT_EQ(board.pages[1][1], "ライトブレイドの技「無影斬」を会得！");
        }
        if (c.read) {
            talkTo(500, 250);
            ASSERT_EQ(talks.size(), 1u);
            EXPECT_EQ(talks[0].box, &board);
        } else {
            steps(20);
        }
        EXPECT_EQ(player.progressFlags[LIGHT_BLADE_TECHNIQUE], c.flagAfter);
    }
    EXPECT_FALSE(ranAway());
}

// The board is written once, from the times stored on entry: a time met
// during the visit neither adds the page nor pays by reading.
TEST_F(Stage33, NoticeBoardKeepsTheTimesOfTheEntry) {
    setTimes(1300, 960, 1260);
    start(TOWN);
    setTimes(1260, 960, 1260);
    steps(5);
    EXPECT_EQ(town().timeBoard.pageCount, 1);
    talkTo(500, 250);
    EXPECT_EQ(player.progressFlags[LIGHT_BLADE_TECHNIQUE], 1)
        << "reading tests the times as they stand then";
}

// ---- Room 33B ---------------------------------------------------------------------

// The closing line on the update after the killing hit, then the clear with
// the great goal in that update, whatever the damage taken.
TEST_F(Stage33, SideFightClearsGreatAfterTheClosingLine) {
    start(ROOM_33B);
    stage33B& room = stageAs<stage33B>();
    EXPECT_EQ(room.bgmNumber, 22);
    EXPECT_EQ(room.unitCount, 1);
    ENEMY& teacher = room.senseiPool[0];
    EXPECT_EQ(teacher.alive, 1);
    EXPECT_EQ(teacher.x, 200);
    EXPECT_EQ(teacher.y, 150);
    EXPECT_EQ(teacher.facing, 1);

    hitPlayer(teacher, 10);
    ASSERT_GT(room.damageTaken, 0);
    untouchable();
    placePlayer(300, 550);
    ASSERT_TRUE(killTeacher(teacher));
    EXPECT_EQ(room.killCount, 1);
    EXPECT_EQ(room.clearState, 0);

    std::vector<int> clearStateAtTalk;
    const auto watch = Messenger::watch;
    Messenger::watch = [&](const Messenger& box) {
        clearStateAtTalk.push_back(stage().clearState);
        watch(box);
    };
    talks.clear();
    step();
    ASSERT_EQ(talks.size(), 1u);
    EXPECT_EQ(talks[0].box, &room.outroMessenger);
    EXPECT_EQ(talks[0].box->faces[0], 3);
    EXPECT_EQ(talks[0].box->sides[0], FACE_RIGHT);
    EXPECT_EQ(clearStateAtTalk, std::vector<int>{0}) << "the line before the clear";
    EXPECT_EQ(room.clearState, 1);
    EXPECT_EQ(room.greatAchieved, 1);
    ASSERT_TRUE(stepUntil([&] { return stage().clearState == 2; }));
    EXPECT_EQ(talks.size(), 1u) << "the line runs once";
    EXPECT_FALSE(ranAway());
}

// ---- Booking ---------------------------------------------------------------------

// The two paths in both orders: what each visit pays on the town's cell.
TEST_F(Stage33, BookingBothPathsInBothOrders) {
    enum Visit { GOAL, DUEL };
    struct Booked {
        Visit visit;
        int starsGained;
        int skill;
        int cellState;
        std::vector<std::string> boxes;  // first lines of the reward boxes
    };
    struct Case {
        const char* name;
        std::vector<Booked> visits;
    };
    const Case cases[] = {
        {"goal first",
         {{GOAL, 1, 0, CELL_CLEARED, {"クリア得点"}},
          {DUEL, 0, 1, CELL_GREAT, {"スキル「HPアップ2」を会得した！"}}}},
        {"duel first",
         {{DUEL, 1, 1, CELL_GREAT, {"クリア得点", "スキル「HPアップ2」を会得した！"}},
          {GOAL, 0, 1, CELL_GREAT, {}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player.cellState[TOWN] = CELL_OPEN;
        player.skills[SKILL_HP_UP2] = 0;
        player.stars = 10;
        for (const Booked& b : c.visits) {
            SCOPED_TRACE(b.visit == GOAL ? "goal" : "duel");
            if (b.visit == GOAL) visitGoal();
            else visitDuel();
            const int stars = player.stars;
            talks.clear();
            book(TOWN);
            EXPECT_EQ(player.stars, stars + b.starsGained);
            EXPECT_EQ(player.skills[SKILL_HP_UP2], b.skill);
            EXPECT_EQ(player.cellState[TOWN], b.cellState);
            std::vector<std::string> boxes;
            for (const TalkRun& t : talks) boxes.push_back(t.firstLine);
            EXPECT_EQ(boxes, b.boxes);
        }
    }
    EXPECT_FALSE(ranAway());
}

}  // namespace
