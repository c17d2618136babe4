// The two towns of the other world, stages 81 and 85, and the duels with Ai in
// rooms 81B and 85B, started by id and played frame by frame.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "stage/tests/stage_play.h"
#include "stages/stage81.h"
#include "stages/stage85.h"

namespace {

constexpr int ROOM_81B = 127;
constexpr int ROOM_85B = 139;
constexpr unsigned PAD_ATTACK_KEY = padButton(0);
constexpr unsigned PAD_CHANGE_KEY = padButton(3);

// What the two towns differ in, reached through the built stages.
struct Town {
    int id;
    int room;
    int aiX, aiY;  // Ai's box
    int clearStars;
    int skill;
    const char* greatLine;
    std::function<Messenger&()> aiBox;
    std::function<ENEMY&()> duellist;  // in the room
    std::function<skillshop&()> shop;
};

class Stage8185 : public StagePlayTest {
protected:
    void SetUp() override {
        StagePlayTest::SetUp();
        player.character = CHARACTER_MARI;
    }

    static Town town81() {
        return {81, ROOM_81B, 0, 650, 3, SKILL_WING, "スキル「ウィング」を会得した！",
                [] { return std::ref(stageAs<stage81>().aiMessenger); },
                [] { return std::ref<ENEMY>(stageAs<stage81B>().aiPool[0]); },
                [] { return std::ref(stageAs<stage81>().shop); }};
    }
    static Town town85() {
        return {85, ROOM_85B, 950, 200, 5, SKILL_SLOW_WALK, "スキル「低速移動」を会得した！",
                [] { return std::ref(stageAs<stage85>().aiMessenger); },
                [] { return std::ref<ENEMY>(stageAs<stage85B>().aiPool[0]); },
                [] { return std::ref(stageAs<stage85>().shop); }};
    }

    // Stands in front of the box whose top-left is (x, y) and presses Up for
    // one update; the next update is not run.
    void readBox(int x, int y) {
        placePlayer(x, y + 50);
        hold(PAD_UP);
        step();
        hold(0);
    }
    void untouchable() { player.blinkTimer = 1000000; }

    // Into the room through Ai's talk.
    void toTheDuel(const Town& t) {
        start(t.id);
        readBox(t.aiX, t.aiY);
        step();
        ASSERT_EQ(stage().clearState, 0);
        ASSERT_EQ(player.stageId, t.room);
    }
    // Hits until the duellist's hit points are gone; the killing hit's
    // update must not clear, the next must, after the closing talk.
    void winTheDuel(const Town& t) {
        ENEMY& ai = t.duellist();
        untouchable();
        for (int i = 0; i < 600 && ai.hp > 0; ++i) {
            if (ai.blinkTimer == 0) hit(ai, 99999, ATTR_SLASH, 0);
            else step();
            untouchable();
        }
        ASSERT_LE(ai.hp, 0);
        EXPECT_EQ(stage().killCount, 1);
        EXPECT_EQ(stage().clearState, 0);
        const size_t before = talks.size();
        step();
        ASSERT_EQ(talks.size(), before + 1);
        EXPECT_EQ(stage().clearState, 1);
        EXPECT_EQ(stage().greatAchieved, 1);
        ASSERT_TRUE(stepUntil([&] { return stage().clearState == 2; }));
    }
    // The goal marker at the right end of the ground, touched.
    void toTheGoal(const Town& t) {
        start(t.id);
        untouchable();
        placePlayer(960, t.id == 81 ? 700 : 800);
        player.y = 665;  // over the marker
        step();
        ASSERT_EQ(stage().clearState, 1);
        EXPECT_EQ(stage().greatAchieved, 0);
        ASSERT_TRUE(stepUntil([&] { return stage().clearState == 2; }));
    }

    // Inside a frame, the listed pads pressed one flip each with a release
    // between; the rig's paging after them.
    void padsInFrame(std::vector<unsigned> pads) {
        auto queue = std::make_shared<std::deque<unsigned>>(pads.begin(), pads.end());
        headless::setFlipHook([this, queue](int flip) {
            if (!inFrame) return;
            if (flip % 2 == 1 || queue->empty()) {
                headless::setPad(queue->empty() && flip % 2 == 0 ? PAD_DOWN : 0u);
                return;
            }
            headless::setPad(queue->front());
            queue->pop_front();
        });
    }
};

// ---- The hubs' placements --------------------------------------------------------

// No opening guard: the calls fill the list's free slots over the first
// updates and then find none; the second marker stands on the first.
TEST_F(Stage8185, HubPlacementsOverTheFirstSixUpdates) {
    start(81);
    stage81& s81 = stageAs<stage81>();
    const std::vector<int> spawns81 = {3, 5, 5, 5, 5, 5};
    for (int update = 1; update <= 6; ++update) {
        if (update > 1) step();
        EXPECT_EQ(s81.spawnCount, spawns81[static_cast<size_t>(update - 1)]) << update;
    }
    EXPECT_EQ(alive(s81.goalPool), 2);
    EXPECT_EQ(alive(s81.stepPool), 3);
    EXPECT_EQ(s81.goalPool[2].alive, 0);
    EXPECT_EQ(s81.stepPool[3].alive, 0);
    EXPECT_EQ(s81.goalPool[1].x, 950);
    EXPECT_EQ(s81.goalPool[1].y, s81.goalPool[0].y);
    EXPECT_EQ(s81.stepPool[0].y, 600);
    EXPECT_EQ(s81.stepPool[1].y, 400);
    EXPECT_EQ(s81.stepPool[2].y, 600) << "the second update's step is the lower one";
    EXPECT_EQ(s81.enemies[3], &s81.goalPool[1]);
    EXPECT_EQ(s81.enemies[4], &s81.stepPool[2]);

    start(85);
    stage85& s85 = stageAs<stage85>();
    for (int update = 1; update <= 6; ++update) {
        if (update > 1) step();
        EXPECT_EQ(s85.spawnCount, std::min(update, 5)) << update;
        EXPECT_EQ(alive(s85.goalPool), std::min(update, 5)) << update;
    }
    for (const goalkun& marker : s85.goalPool) EXPECT_EQ(marker.x, 950);
}

// ---- Ai's box and the other boxes -------------------------------------------------

// Reading Ai's box takes the player on the next update to the arena at
// (0, 400) with music 8; the other boxes and the shop move nobody.
TEST_F(Stage8185, AisBoxLeadsToTheArenaAndNoOtherBoxDoes) {
    for (const Town& t : {town81(), town85()}) {
        SCOPED_TRACE(t.id);
        talks.clear();
        start(t.id);
        untouchable();
        std::vector<Messenger*> others;
        if (t.id == 81)
            for (Messenger& box : stageAs<stage81>().townsfolk) others.push_back(&box);
        else
            for (Messenger& box : stageAs<stage85>().boxes) others.push_back(&box);
        for (Messenger* box : others) {
            readBox(box->x, box->y);
            step();
            EXPECT_EQ(stage().gateCount, 0);
            EXPECT_EQ(player.stageId, t.id);
        }
        EXPECT_EQ(talks.size(), others.size()) << "each box talked once";
        skillshop& shop = t.shop();
        padsInFrame({PAD_CHANGE_KEY});
        readBox(shop.x, shop.y);
        step();
        EXPECT_EQ(stage().gateCount, 0);
        EXPECT_EQ(player.stageId, t.id);

        const Messenger& ai = t.aiBox();
        readBox(t.aiX, t.aiY);
        ASSERT_EQ(talks.size(), others.size() + 1);
        EXPECT_EQ(talks.back().box, &ai);
        EXPECT_EQ(talks.back().pages, t.id == 81 ? 7 : 4);
        EXPECT_EQ(player.stageId, t.id) << "the move waits for the next gate step";
        EXPECT_EQ(stage().gateCount, 1);
        step();
        EXPECT_EQ(player.stageId, t.room);
        EXPECT_EQ(player.x, 0);
        EXPECT_NEAR(player.y, 400, 15);
        EXPECT_EQ(music(), 8);
        EXPECT_EQ(stage().bgmNumber, 8);
        EXPECT_EQ(t.duellist().alive, 1);
        EXPECT_FALSE(ranAway());
    }
}

// The shops sell four of Mari's weapons at her prices; the one of 85 falls
// from where it is set onto the step below.
TEST_F(Stage8185, ShopsOffersPricesAndABuy) {
    struct Case {
        Town town;
        int wares[4];
        int prices[4];
        int restY;
    };
    const Case cases[] = {
        {town81(), {0, 1, 2, 3}, {6, 7, 7, 7}, 200},
        {town85(), {4, 5, 6, 3}, {10, 10, 9, 7}, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.town.id);
        start(c.town.id);
        untouchable();
        skillshop& shop = c.town.shop();
        EXPECT_EQ(shop.title, "崖町の秘法");
        EXPECT_EQ(shop.character, CHARACTER_MARI);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(shop.techniques[i], c.wares[i]) << i;
            EXPECT_EQ(shop.prices[i], c.prices[i]) << i;
        }
        steps(30);
        EXPECT_EQ(shop.y, c.restY);

        for (int& owned : player.mariWeaponsOwned) owned = 0;
        player.stars = 0;
        player.addStars(c.prices[0] + 1);
        padsInFrame({PAD_ATTACK_KEY, PAD_CHANGE_KEY});
        readBox(shop.x, shop.y);
        EXPECT_EQ(player.mariWeaponsOwned[c.wares[0]], 1);
        EXPECT_EQ(player.stars, 1);
        EXPECT_FALSE(ranAway());
    }
}

// ---- The duels ------------------------------------------------------------------

// Room 85B forces the slow walk on from its first update, over a player who
// had switched it off, before anything is won.
TEST_F(Stage8185, TheRematchRoomForcesTheSlowWalk) {
    player.skills[SKILL_SLOW_WALK] = 2;
    start(ROOM_85B);
    EXPECT_EQ(player.skills[SKILL_SLOW_WALK], 1);
    EXPECT_EQ(stage().clearState, 0);
    player.skills[SKILL_SLOW_WALK] = 2;
    step();
    EXPECT_EQ(player.skills[SKILL_SLOW_WALK], 1);
}

// Both towns booked in every order: the goal and the duel each pay what the
// class current at the clear pays, and only the first time.
TEST_F(Stage8185, BookingTheGoalAndTheDuelInEitherOrder) {
    enum Visit { GOAL, DUEL };
    struct Paid {
        Visit visit;
        std::vector<std::string> lines;  // the reward boxes' first lines
        int stars;
        int cell;
    };
    struct Case {
        const char* name;
        std::vector<Paid> visits;
    };
    for (const Town& t : {town81(), town85()}) {
        const std::string goalStars = t.clearStars == 3 ? "☆×3をゲット！" : "☆×5をゲット！";
        const Case cases[] = {
            {"goal then duel",
             {{GOAL, {"クリア得点！"}, t.clearStars, CELL_CLEARED},
              {DUEL, {t.greatLine}, 0, CELL_GREAT},
              {DUEL, {}, 0, CELL_GREAT}}},
            {"duel then goal",
             {{DUEL, {"クリア得点", t.greatLine}, 1, CELL_GREAT}, {GOAL, {}, 0, CELL_GREAT}}},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(t.id) + " " + c.name);
            player.cellState[t.id] = CELL_OPEN;
            player.skills[t.skill] = 0;
            player.stars = 0;
            for (const Paid& v : c.visits) {
                talks.clear();
                if (v.visit == GOAL) {
                    toTheGoal(t);
                } else {
                    toTheDuel(t);
                    winTheDuel(t);
                }
                const int stars = player.stars;
                const int skill = player.skills[t.skill];
                talks.clear();
                book(t.id);
                std::vector<std::string> lines;
                for (const TalkRun& run : talks) lines.push_back(run.firstLine);
                EXPECT_EQ(lines, v.lines);
                EXPECT_EQ(player.stars, stars + v.stars);
                EXPECT_EQ(player.cellState[t.id], v.cell);
                if (v.visit == DUEL) {
                    EXPECT_EQ(player.skills[t.skill], 1);
                } else {
                    EXPECT_EQ(player.skills[t.skill], skill);
                }
                if (!v.lines.empty() && v.lines[0] == "クリア得点！") {
                    ASSERT_EQ(talks.size(), 1u);
                    EXPECT_EQ(talks[0].box->pages[0][1], goalStars);
                }
            }
            EXPECT_FALSE(ranAway());
        }
    }
}

}  // namespace
