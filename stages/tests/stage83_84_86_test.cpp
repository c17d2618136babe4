// Stage 83 with its memory, room 83B, and the duels of stages 84 and 86,
// started by id and played frame by frame; the bosses fall to hits through
// the real hit path.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "stage/tests/stage_play.h"
#include "stages/stage83.h"
#include "stages/stage84.h"
#include "stages/stage86.h"

namespace {

constexpr int ROOM_83B = 131;

// What the three duels differ in, reached through the built stages.
struct Duel {
    int id;
    int openingUpdate;  // the update on which the opening talk runs
    bool waitsForTheEnd;  // clears once the boss is gone, not on its killing hit
    std::function<ENEMY&()> boss;
    std::function<const Messenger&()> closing;
    std::vector<std::string> clearLines;  // the clear reward's notice
    int clearStars;
    int skill;  // learned by the clear reward, -1 none
    int greatStars;
};

class Stage838486 : public StagePlayTest {
protected:
    void SetUp() override {
        StagePlayTest::SetUp();
        player.character = CHARACTER_MARI;
    }
    static Duel flashback() {
        return {ROOM_83B, 6, false, [] { return std::ref<ENEMY>(stageAs<stage83B>().banPool[0]); },
                [] { return std::cref(stageAs<stage83B>().closingMessenger); },
                {"クリア得点！", "☆×4をゲット！"}, 4, -1, 4};
    }
    static Duel deerOfLight() {
        return {84, 7, true, [] { return std::ref<ENEMY>(stageAs<stage84>().doublePool[0]); },
                [] { return std::cref(stageAs<stage84>().closingMessenger); },
                {"スキル「デスラッシュ」を会得した！", ""}, 0, SKILL_DEATH_SLASH, 5};
    }
    static Duel afterimage() {
        return {86, 3, false, [] { return std::ref<ENEMY>(stageAs<stage86>().siramuPool[0]); },
                [] { return std::cref(stageAs<stage86>().closingMessenger); },
                {"グレート得点！", "スキル「マリチャージ」を会得した！"}, 0, SKILL_MARI_CHARGE, 5};
    }

    void untouchable() { player.blinkTimer = 1000000; }
    // Hits until the boss's hit points are gone; the update of the killing
    // hit is the last one run.
    void fell(ENEMY& boss) {
        for (int i = 0; i < 2000 && boss.hp > 0; ++i) {
            untouchable();
            if (boss.blinkTimer == 0 && boss.state != STATE_DYING) hit(boss, 99999, ATTR_UNIVERSAL, 0);
            else step();
        }
        ASSERT_LE(boss.hp, 0);
    }
};

// ---- Stage 83 and the way into the memory -------------------------------------------

// Reading the sign moves the player on the next update to the memory at
// (0, 500); both rooms are silent, so the gate starts no music.
TEST_F(Stage838486, TheSignLeadsIntoTheMemory) {
    start(83);
    stage83& square = stageAs<stage83>();
    EXPECT_EQ(square.unitCount, 0);
    EXPECT_EQ(square.sign.active, 1);
    untouchable();
    steps(5);
    EXPECT_EQ(square.gateCount, 0);
    const int starts = musicStarts();
    placePlayer(905, 400);
    hold(PAD_UP);
    step();
    hold(0);
    ASSERT_EQ(talks.size(), 1u);
    EXPECT_EQ(talks[0].firstLine, "ヘドロ広場");
    EXPECT_EQ(talks[0].pages, 3);
    EXPECT_EQ(player.stageId, 83);
    step();
    EXPECT_EQ(player.stageId, ROOM_83B);
    EXPECT_EQ(player.x, 0);
    EXPECT_NEAR(player.y, 500, 15);
    EXPECT_EQ(stage().bgmNumber, 16);
    EXPECT_EQ(musicStarts(), starts);
    EXPECT_EQ(stageAs<stage83B>().banPool[0].alive, 1);
    EXPECT_EQ(stage().clearState, 0);
}

// ---- The duels ------------------------------------------------------------------

// Each duel from its opening to its clear: 83B and 86 on the update after the
// killing hit, after their closing talk; 84 once the double is gone, with the
// clear set before its closing talk. Great without damage, none after one
// point; the rewards booked from the clear.
TEST_F(Stage838486, DuelsClearAndBook) {
    for (const Duel& d : {flashback(), deerOfLight(), afterimage()}) {
        for (const bool hurt : {false, true}) {
            SCOPED_TRACE(std::to_string(d.id) + (hurt ? " hurt" : " unhurt"));
            talks.clear();
            start(d.id);
            untouchable();
            for (int update = 2; update <= d.openingUpdate; ++update) {
                untouchable();
                step();
            }
            ASSERT_EQ(talks.size(), 1u) << "the opening";
            ENEMY& boss = d.boss();
            if (hurt) {
                player.blinkTimer = 0;
                player.hp = player.maxHp;
                hitPlayer(boss, 1);
                ASSERT_GT(stage().damageTaken, 0);
                ASSERT_GT(player.hp, 0);
            }
            fell(boss);
            EXPECT_EQ(stage().killCount, 1);
            EXPECT_EQ(stage().clearState, 0);

            struct AtTalk {
                int clearState, great;
            };
            std::vector<AtTalk> atClosing;
            const auto watch = Messenger::watch;
            Messenger::watch = [&](const Messenger& box) {
                if (&box == &d.closing()) atClosing.push_back({stage().clearState, stage().greatAchieved});
                watch(box);
            };
            if (d.waitsForTheEnd) {
                int frames = 0;
                while (boss.alive == 1 && frames < 100) {
                    EXPECT_TRUE(atClosing.empty());
                    EXPECT_EQ(stage().clearState, 0);
                    untouchable();
                    step();
                    ++frames;
                }
                EXPECT_GE(frames, 28);
                EXPECT_EQ(stage().clearState, 0);
            }
            untouchable();
            step();
            Messenger::watch = watch;
            ASSERT_EQ(atClosing.size(), 1u);
            if (d.waitsForTheEnd) {
                EXPECT_EQ(atClosing[0].clearState, 1) << "the clear before the closing talk";
                EXPECT_EQ(atClosing[0].great, hurt ? 0 : 1);
            } else {
                EXPECT_EQ(atClosing[0].clearState, 0) << "the closing talk before the clear";
                EXPECT_EQ(boss.alive, 1) << "the clear does not wait for the defeat to end";
            }
            EXPECT_EQ(stage().clearState, 1);
            EXPECT_EQ(stage().greatAchieved, hurt ? 0 : 1);
            ASSERT_TRUE(stepUntil([&] { return stage().clearState == 2; }));

            const int cell = d.id == ROOM_83B ? 83 : d.id;
            player.cellState[cell] = CELL_OPEN;
            if (d.skill >= 0) player.skills[d.skill] = 0;
            player.stars = 0;
            // The reward box is one box filled anew: its lines read as shown.
            std::vector<std::vector<std::string>> notices;
            Messenger::watch = [&](const Messenger& box) { notices.push_back({box.pages[0][0], box.pages[0][1]}); };
            book(cell);
            Messenger::watch = watch;
            std::vector<std::vector<std::string>> want = {d.clearLines};
            if (!hurt) want.push_back({"グレート得点！", d.greatStars == 5 ? "☆×5をゲット！" : "☆×4をゲット！"});
            EXPECT_EQ(notices, want);
            EXPECT_EQ(player.stars, d.clearStars + (hurt ? 0 : d.greatStars));
            if (d.skill >= 0) {
                EXPECT_EQ(player.skills[d.skill], 1);
            }
            EXPECT_EQ(player.cellState[cell], hurt ? CELL_CLEARED : CELL_GREAT);
            EXPECT_FALSE(ranAway());
        }
    }
}

// Stage 84's clear cannot come before its opening has run: the double gone
// on the first updates clears nothing until the talk is over.
TEST_F(Stage838486, TheDeerOfLightWaitsForItsOpening) {
    start(84);
    stage84& s = stageAs<stage84>();
    untouchable();
    s.doublePool[0].alive = 0;
    // The counting updates ask for their frames to be drawn; the arming one
    // does not.
    std::vector<int> drawn = {s.noFrameSkip};
    for (int update = 2; update <= 6; ++update) {
        step();
        drawn.push_back(s.noFrameSkip);
        EXPECT_EQ(s.clearState, 0) << update;
    }
    EXPECT_EQ(drawn, (std::vector<int>{1, 1, 1, 1, 1, 0}));
    step();  // the opening
    ASSERT_EQ(talks.size(), 1u);
    EXPECT_EQ(s.clearState, 0) << "the update of the opening ends the chain";
    EXPECT_EQ(music(), 1);
    step();
    EXPECT_EQ(s.clearState, 1);
    ASSERT_EQ(talks.size(), 2u);
    EXPECT_EQ(talks[1].box, &s.closingMessenger);
}

}  // namespace
