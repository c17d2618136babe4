// The hubs after the first town (stages 50, 57 and 70) and their side rooms,
// started by id and played frame by frame: one table of what each hub holds,
// and each behaviour tested over every hub.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "stage/skillshop.h"
#include "stage/tests/stage_play.h"
#include "stages/kit.h"
#include "stages/stage50.h"
#include "stages/stage57.h"
#include "stages/stage70.h"

namespace {

constexpr unsigned PAD_ATTACK = padButton(0);
constexpr unsigned PAD_CHANGE = padButton(3);
constexpr int GREAT = 0, CLEAR = 1;

struct Spot {
    int x, groundY;  // where the player stands to read a box
};
struct Target {
    int table;  // GREAT or CLEAR
    int stageId;
    int limit;
};
struct Hub {
    int id, room;
    Spot trainer;
    int arriveX, roomMusic;
    int trainerPages;
    Spot board;
    const char* boardFirstLine;
    const char* awardLine;  // second line of the award page
    Target targets[3];
    int flag;
    Spot goal;
    int clearStars;
    int greatSkill;
    const char* greatLine;  // first line of the room's great reward box
    const char* shopTitle;
    Spot shop;
    int wares[4], prices[4];
    bool roomBuilt;
};

const Hub HUBS[] = {
    {50, 107, {360, 150}, 50, 22, 6, {560, 150}, "「ウペペ族アジト②」グレート：00:26:00", "グリームの技「ヒール」を会得！",
     {{GREAT, 52, 1560}, {GREAT, 61, 1800}, {GREAT, 44, 6900}}, 3, {590, 600}, 1, 22,
     "スキル「HPアップ3」を会得した！", "コンビニ", {510, 300}, {4, 8, 9, 10}, {6, 6, 8, 7}, true},
    {57, 117, {1810, 150}, 50, 22, 5, {1160, 300}, "「戦場を鎮圧せよ」クリア：01:19:00",
     "スターボウの技「ライトアロー」を会得！", {{CLEAR, 65, 4740}, {GREAT, 66, 7740}, {GREAT, 75, 2700}}, 5,
     {1940, 600}, 2, 23, "グレート得点！", "決戦屋", {1060, 300}, {14, 15, 16, 10}, {12, 12, 12, 7}, true},
    {70, 109, {960, 500}, 0, 14, 8, {460, 600}, "「マトス城」グレート：02:42:00", "ナイフの技「ナイフレイン」を会得！",
     {{GREAT, 46, 9720}, {CLEAR, 71, 1620}, {GREAT, 26, 2460}}, 4, {640, 600}, 1, 11,
     "スキル「空中ダッシュ」を会得した！", "木砂町技術店", {710, 500}, {12, 13, 6, 3}, {8, 9, 4, 4}, true},
};

class Hubs : public StagePlayTest {
protected:
    void readAt(const Spot& at) {
        placePlayer(at.x, at.groundY);
        tap(PAD_UP);
    }
    void setTimes(const Hub& h, const int times[3]) {
        for (int k = 0; k < 3; ++k) {
            int* table = h.targets[k].table == GREAT ? player.greatTime : player.clearTime;
            table[h.targets[k].stageId] = times[k];
        }
    }
    // The trainer's talk read, then the next frame in his room.
    void intoTheRoom(const Hub& h) {
        start(h.id);
        readAt(h.trainer);
        ASSERT_EQ(player.getStageId(), h.room);
        player.blinkTimer = 1000000;
    }
    bool killBoss(ENEMY& boss, int limit = 900) {
        for (int i = 0; i < limit && boss.hp > 0; ++i) {
            if (boss.blinkTimer == 0 && boss.state != STATE_DYING) hit(boss, 9999, ATTR_UNIVERSAL);
            else step();
        }
        return boss.hp <= 0;
    }
    // The box the player reads at the spot: the last window run.
    const Messenger* lastBox() const { return talks.empty() ? nullptr : talks.back().box; }
};

// The board's pages are fixed on the visit's first update; reading it with
// the three times met teaches the technique, once. Each time in turn at its
// limit - 1, the limit, limit + 1 and never (the others at their limits),
// with the flag unset and set.
TEST_F(Hubs, TheBoardShowsTheAwardAndTeachesOnlyWithAllThreeTimesMet) {
    for (const Hub& h : HUBS) {
        for (int k = 0; k < 3; ++k) {
            const int limit = h.targets[k].limit;
            for (int value : {limit - 1, limit, limit + 1, int(TIME_LIMIT_FRAMES)}) {
                for (int flagBefore : {0, 1}) {
                    SCOPED_TRACE(testing::Message() << h.id << " target " << k << " at " << value << " flag " << flagBefore);
                    int times[3] = {h.targets[0].limit, h.targets[1].limit, h.targets[2].limit};
                    times[k] = value;
                    const bool met = value <= limit;
                    setTimes(h, times);
                    player.progressFlags[h.flag] = flagBefore;
                    start(h.id);
                    steps(3);
                    EXPECT_EQ(player.progressFlags[h.flag], flagBefore) << "only reading teaches";
                    talks.clear();
                    readAt(h.board);
                    ASSERT_EQ(talks.size(), 1u);
                    const Messenger& board = *lastBox();
                    EXPECT_EQ(board.pageCount, met ? 2 : 1);
                    EXPECT_EQ(board.pages[0][0], h.boardFirstLine);
                    EXPECT_EQ(board.faces[0], FACE_NONE);
                    EXPECT_EQ(board.sides[board.pageCount - 1], FACE_RIGHT);
                    if (met) {
                        EXPECT_EQ(board.pages[1][0], "目標達成！おめでとう！");
                        EXPECT_EQ(board.pages[1][1], h.awardLine);
                    }
                    EXPECT_EQ(player.progressFlags[h.flag], met || flagBefore ? 1 : 0);
                    readAt(h.board);
                    EXPECT_EQ(player.progressFlags[h.flag], met || flagBefore ? 1 : 0);
                }
            }
        }
    }
    EXPECT_FALSE(ranAway());
}

// Each board's two pages are listed with the talk tables, so the measuring
// of every listed line covers them.
TEST(HubBoards, BothPagesOfEachBoardAreListed) {
    for (const Hub& h : HUBS) {
        SCOPED_TRACE(h.id);
        const std::string name = "stage" + std::to_string(h.id) + " board";
        const auto& listed = kit::listedTalks();
        const auto found =
            std::find_if(listed.begin(), listed.end(), [&](const kit::ListedTalk* t) { return t->name == name; });
        ASSERT_NE(found, listed.end());
        const kit::Talk pages = (*found)->pages;
        ASSERT_EQ(pages.size(), 2u);
        EXPECT_STREQ(pages[0].lines[0], h.boardFirstLine);
        EXPECT_STREQ(pages[1].lines[0], "目標達成！おめでとう！");
        EXPECT_STREQ(pages[1].lines[1], h.awardLine);
        for (const kit::TalkPage& page : pages) {
            EXPECT_EQ(page.face, FACE_NONE);
            EXPECT_EQ(page.side, FACE_RIGHT);
        }
    }
}

// The trainer's talk leads on the next frame into his room with the fade,
// carrying the damage; the goal clears the hub without great.
TEST_F(Hubs, TheTrainerLeadsIntoHisRoomAndTheGoalClearsWithoutGreat) {
    for (const Hub& h : HUBS) {
        SCOPED_TRACE(h.id);
        start(h.id);
        EXPECT_EQ(music(), 7);
        stage().damageTaken = 3;
        talks.clear();
        placePlayer(h.trainer.x, h.trainer.groundY);
        hold(PAD_UP);
        step();
        hold(0);
        ASSERT_EQ(talks.size(), 1u);
        EXPECT_EQ(talks[0].pages, h.trainerPages);
        EXPECT_EQ(stage().gateCount, 1);
        EXPECT_EQ(stage().gates[0].trigger, GATE_WARP_FADE);
        const int before = headless::flipCount();
        step();
        EXPECT_EQ(headless::flipCount() - before, 30 + 1) << "the fade, then the frame in the room";
        EXPECT_EQ(player.getStageId(), h.room);
        EXPECT_EQ(player.x, h.arriveX);
        EXPECT_GE(player.y, 400);
        if (h.roomBuilt) {
            EXPECT_EQ(music(), h.roomMusic);
        }
        EXPECT_EQ(stage().damageTaken, 3);
        EXPECT_EQ(stage().killCount, 0);

        start(h.id);
        placePlayer(h.goal.x, h.goal.groundY);
        step();
        EXPECT_EQ(stage().clearState, 1);
        EXPECT_EQ(stage().greatAchieved, 0);
    }
    EXPECT_FALSE(ranAway());
}

// The boss's defeat: the closing talk on the next update, then clear and
// great whatever the damage; booked after a clear by the goal (only the
// great reward) and on its own (both).
TEST_F(Hubs, TheFightWonAndBookedInBothOrders) {
    for (const Hub& h : HUBS) {
        if (!h.roomBuilt) continue;
        for (bool goalFirst : {true, false}) {
            SCOPED_TRACE(testing::Message() << h.id << (goalFirst ? " goal first" : " fight first"));
            player.cellState[h.id] = CELL_OPEN;
            player.skills[h.greatSkill] = 0;
            int stars = player.stars = 0;
            if (goalFirst) {
                start(h.id);
                placePlayer(h.goal.x, h.goal.groundY);
                ASSERT_TRUE(stepUntil([&] { return stage().clearState == 2; }));
                book(h.id);
                EXPECT_EQ(player.cellState[h.id], CELL_CLEARED);
                EXPECT_EQ(player.stars, h.clearStars);
                EXPECT_EQ(player.skills[h.greatSkill], 0);
                stars = player.stars;
            }
            intoTheRoom(h);
            stage().damageTaken = 40;
            ENEMY& boss = *stage().enemies[0];
            ASSERT_TRUE(killBoss(boss));
            EXPECT_EQ(stage().killCount, 1);
            EXPECT_EQ(stage().clearState, 0);
            talks.clear();
            step();
            ASSERT_EQ(talks.size(), 1u) << "the closing talk";
            EXPECT_EQ(stage().clearState, 1);
            EXPECT_EQ(stage().greatAchieved, 1);
            EXPECT_EQ(boss.alive, 1) << "still in its dying sequence";
            ASSERT_TRUE(stepUntil([&] { return stage().clearState == 2; }));
            talks.clear();
            book(h.id);
            EXPECT_EQ(player.cellState[h.id], CELL_GREAT);
            EXPECT_EQ(player.skills[h.greatSkill], 1);
            EXPECT_EQ(player.stars, stars + (goalFirst ? 0 : h.clearStars));
            ASSERT_FALSE(talks.empty());
            EXPECT_EQ(talks.back().firstLine, h.greatLine);
        }
    }
    EXPECT_FALSE(ranAway());
}

// The shops' wares, and Attack buying only an unowned ware the stars cover:
// with the second ware owned and stars for the first alone, Attack on the
// first buys it, on the second and the third plays the error sound.
TEST_F(Hubs, EachShopSellsItsFourWaresByItsRule) {
    for (const Hub& h : HUBS) {
        SCOPED_TRACE(h.id);
        start(h.id);
        const skillshop* shop = nullptr;
        for (const OBJECT* o : stage().objects)
            if (const auto* s = dynamic_cast<const skillshop*>(o)) shop = s;
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(shop->title, h.shopTitle);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(shop->techniques[i], h.wares[i]) << i;
            EXPECT_EQ(shop->prices[i], h.prices[i]) << i;
        }
        player.stars = h.prices[0];  // too few for the third ware after the first
        player.deerWeaponsOwned[h.wares[0]] = 0;
        player.deerWeaponsOwned[h.wares[1]] = 1;
        player.deerWeaponsOwned[h.wares[2]] = 0;
        steps(30);  // the shop stands on its walkway
        const std::vector<unsigned> pads = {PAD_ATTACK, 0, PAD_DOWN, 0, PAD_ATTACK, 0,
                                            PAD_DOWN,   0, PAD_ATTACK, 0, PAD_CHANGE, 0};
        size_t next = 0;
        headless::setFlipHook([&](int) { headless::setPad(next < pads.size() ? pads[next++] : 0u); });
        const size_t sounds = headless::soundLog().size();
        placePlayer(h.shop.x, h.shop.groundY);
        tap(PAD_UP);
        headless::setFlipHook(nullptr);
        EXPECT_GE(next, pads.size()) << "the shop opened";
        EXPECT_EQ(player.deerWeaponsOwned[h.wares[0]], 1);
        EXPECT_EQ(player.deerWeaponsOwned[h.wares[2]], 0);
        EXPECT_EQ(player.stars, 0);
        int errors = 0;
        const auto& log = headless::soundLog();
        for (size_t i = sounds; i < log.size(); ++i) errors += log[i].path.find("error") != std::string::npos ? 1 : 0;
        EXPECT_EQ(errors, 2);
    }
    EXPECT_FALSE(ranAway());
}

// ---- Maps and build values -------------------------------------------------------

TEST_F(Hubs, MapsBuildValuesAndObjects) {
    struct Cell {
        int column, row, kind;
    };
    struct Case {
        int id;
        int width;
        int bgm, background;
        int startX, startY;
        int unitCount;
        int spawns;  // after the first update
        std::vector<Cell> cells;
    };
    const Case cases[] = {
        // The floor of row 12 and its pit (columns 3-4, wider below, floor
        // row 15), the mass of blocks, the middle ledge of row 6 with its gap
        // at column 8, the top ledge of row 3 over columns 5-11.
        {50, 650, 7, 1, 0, 550, 1, 1,
         {{0, 12, 6}, {2, 12, 6}, {3, 12, 0}, {4, 12, 0}, {5, 12, 6}, {12, 12, 6}, {5, 13, 0}, {3, 15, 6},
          {2, 15, 6}, {0, 13, 3}, {12, 13, 3}, {2, 7, 6}, {3, 10, 6}, {4, 10, 0}, {3, 11, 0}, {5, 6, 6},
          {8, 6, 0}, {12, 6, 6}, {4, 3, 0}, {5, 3, 6}, {11, 3, 6}, {12, 3, 0}}},
        // The walls of columns 0 and 13, the ceiling and the floor of row 11.
        {107, 700, 22, 1, 50, 50, 5, 5,
         {{0, 0, 1}, {0, 5, 1}, {13, 5, 1}, {1, 5, 0}, {12, 10, 0}, {1, 11, 1}, {12, 11, 1}, {6, 12, 3}, {6, 1, 0}}},
        // The street of row 12, a house's hollow, the walkways of row 6, the
        // step of row 7, the teacher's ledge of row 3 (columns 34-38).
        {57, 2000, 7, 8, 0, 550, 1, 1,
         {{0, 12, 6}, {39, 12, 6}, {39, 11, 0}, {4, 10, 6}, {5, 10, 0}, {8, 10, 6}, {3, 6, 6}, {8, 6, 0},
          {9, 6, 6}, {14, 6, 6}, {17, 6, 6}, {27, 6, 6}, {28, 6, 0}, {2, 7, 6}, {33, 3, 0}, {34, 3, 6},
          {38, 3, 6}, {39, 3, 0}, {30, 5, 6}, {0, 13, 3}}},
        // The floor of row 12, the raised ground of columns 10-19 (top row
        // 10) and the low pocket of row 11 under columns 10-13.
        {70, 1000, 7, 1, 0, 550, 1, 1,
         {{0, 12, 3}, {19, 12, 3}, {9, 11, 0}, {9, 10, 0}, {10, 10, 3}, {19, 10, 3}, {10, 11, 0}, {13, 11, 0},
          {14, 11, 3}, {19, 9, 0}, {0, 13, 3}}},
        // The side openings in rows 6-8.
        {117, 700, 22, 8, 50, 50, 1, 1,
         {{0, 1, 1}, {0, 5, 1}, {0, 6, 0}, {0, 8, 0}, {0, 9, 1}, {13, 6, 0}, {13, 9, 1}, {6, 11, 1}, {6, 12, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        start(c.id);
        const STAGE& s = stage();
        EXPECT_EQ(s.tileMap.widthPx, c.width);
        EXPECT_EQ(s.tileMap.heightPx, 1000);
        for (const Cell& at : c.cells) EXPECT_EQ(cell(at.column, at.row), at.kind) << at.column << "," << at.row;
        EXPECT_EQ(s.bgmNumber, c.bgm);
        EXPECT_EQ(music(), c.bgm);
        EXPECT_EQ(s.backgroundNumber, c.background);
        EXPECT_EQ(s.startX, c.startX);
        EXPECT_EQ(s.startY, c.startY);
        EXPECT_EQ(s.gateCount, 0);
        EXPECT_EQ(s.unitCount, c.unitCount);
        EXPECT_EQ(s.spawnCount, c.spawns);
        player.x = 0;
        player.blinkTimer = 1000000;
        steps(600);
        if (c.id < 100) {
            EXPECT_EQ(stage().spawnCount, 1) << "the marker is placed once";
        }
    }
}

// The hubs' object lists: the talk boxes in entries 0-6, the shop in 7, the
// pick-ups after; the leading talk and the board outside the list.
TEST_F(Hubs, ObjectListsAndBoxes) {
    struct Case {
        int id;
        std::vector<int> pages;  // of entries 0-6; 0 for a box never set up
        int face;                // of every townsperson's page (0: not checked)
    };
    const Case cases[] = {
        {50, {1, 2, 1, 1, 1, 2, 2}, 8}, {57, {1, 1, 1, 1, 1, 1, 2}, 8}, {70, {1, 3, 2, 4, 0, 0, 0}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        start(c.id);
        const STAGE& s = stage();
        for (int i = 0; i < 7; ++i) {
            const auto* box = dynamic_cast<const Messenger*>(s.objects[i]);
            ASSERT_NE(box, nullptr) << i;
            EXPECT_EQ(box->active, c.pages[static_cast<size_t>(i)] > 0 ? 1 : 0) << i;
            EXPECT_EQ(box->pageCount, c.pages[static_cast<size_t>(i)]) << i;
            for (int p = 0; c.face != 0 && p < box->pageCount; ++p) {
                EXPECT_EQ(box->faces[p], c.face) << i;
                EXPECT_EQ(box->sides[p], FACE_RIGHT) << i;
            }
        }
        EXPECT_NE(dynamic_cast<const skillshop*>(s.objects[7]), nullptr);
        for (int i = 8; i < 20; ++i) EXPECT_EQ(s.objects[i], &s.items[static_cast<size_t>(i)]) << i;
    }
    stage50& fifty = (start(50), stageAs<stage50>());
    for (const OBJECT* o : fifty.objects) {
        EXPECT_NE(o, &fifty.teacherTalk);
        EXPECT_NE(o, &fifty.timeBoard);
    }
    EXPECT_EQ(fifty.teacherTalk.x, 350);
    EXPECT_EQ(fifty.timeBoard.x, 550);
    stage57& town = (start(57), stageAs<stage57>());
    for (const OBJECT* o : town.objects) {
        EXPECT_NE(o, &town.teacherTalk);
        EXPECT_NE(o, &town.timeBoard);
    }
    EXPECT_EQ(town.teacherTalk.x, 1800);
    EXPECT_EQ(town.timeBoard.x, 1150);
    stage70& village = (start(70), stageAs<stage70>());
    for (const OBJECT* o : village.objects) {
        EXPECT_NE(o, &village.motherTalk);
        EXPECT_NE(o, &village.timeBoard);
    }
    EXPECT_EQ(village.motherTalk.x, 950);
    EXPECT_EQ(village.motherTalk.y, 450);
    EXPECT_EQ(village.timeBoard.x, 450);
    EXPECT_EQ(village.timeBoard.y, 550);
    // Room 50B: the teacher between the upper platforms.
    start(107);
    stage50B& room = stageAs<stage50B>();
    EXPECT_EQ(room.senseiPool[0].x, 200);
    EXPECT_EQ(room.senseiPool[0].y, 150);
    EXPECT_EQ(alive(room.senseiPool), 1);
    EXPECT_EQ(alive(room.stepPool), 4);
    const int platforms[4][2] = {{100, 400}, {100, 200}, {500, 400}, {500, 200}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(room.stepPool[static_cast<size_t>(i)].x, platforms[i][0]) << i;
        EXPECT_EQ(room.stepPool[static_cast<size_t>(i)].y, platforms[i][1]) << i;
    }
}

}  // namespace
