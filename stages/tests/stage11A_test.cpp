// Room 11A, the unfinished trials hub: built directly behind a test id (no
// stage id builds it). No enemies and no rule; talkers that answer Up; the
// question boxes drawn as listed and never asked; three doors.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/cp932.h"
#include "engine/draw.h"
#include "platform/headless.h"
#include "stage/stage_factory.h"
#include "stage/tests/stage_play.h"
#include "stages/stage11A.h"

namespace {

constexpr int ROOM = 901;  // a test id in front of the table

class Stage11A : public StagePlayTest {
protected:
    void SetUp() override
    {
        StagePlayTest::SetUp();
        room.emplace(ROOM, [] { return new stage11A(); });
    }
    void TearDown() override
    {
        StagePlayTest::TearDown();
        room.reset();
    }
    static stage11A& hub() { return stageAs<stage11A>(); }

    // Whether drawExtras puts anything in the 50 x 50 box at world (x, y):
    // the camera brings it to (100, 100) on a cleared screen.
    static bool drawsAt(stage11A& s, int x, int y)
    {
        cameraX = x - 100;
        cameraY = y - 100;
        gfxClear();
        s.drawExtras();
        gfxFlip();
        const std::vector<uint32_t> screen = headless::frontPixels();
        const uint32_t blank = screen[5 * 640 + 5];
        for (int py = 100; py < 150; ++py)
            for (int px = 100; px < 150; ++px)
                if (screen[static_cast<size_t>(py * 640 + px)] != blank) return true;
        return false;
    }

    std::optional<ScopedStageMaker> room;
};

}  // namespace

TEST_F(Stage11A, BuildValuesMapAndDoors)
{
    stage11A s;
    EXPECT_EQ(s.bgmNumber, 7);
    EXPECT_EQ(s.backgroundNumber, 7);
    EXPECT_EQ(s.startX, 0);
    EXPECT_EQ(s.startY, 0);
    EXPECT_EQ(s.unitCount, 0);
    EXPECT_EQ(s.tileMap.widthPx, 1000);
    EXPECT_EQ(s.tileMap.heightPx, 2000);
    struct Cell {
        int column, row, kind;
    };
    for (const Cell& c : {Cell{8, 1, 1}, Cell{10, 2, 1}, Cell{9, 2, 0}, Cell{16, 2, 8}, Cell{0, 37, 8}, Cell{19, 37, 8},
                          Cell{0, 38, 0}, Cell{9, 33, 0}, Cell{7, 33, 8}, Cell{5, 27, 8}, Cell{17, 27, 0}})
        EXPECT_EQ(s.tileMap.cellAt(c.column * 50, c.row * 50), c.kind) << c.column << "," << c.row;
    struct Door {
        int x, y, arriveX, arriveY, dest;
    };
    const Door doors[] = {{0, 1800, 950, 50, 141}, {450, 100, 950, 800, 171}, {950, 50, 0, 2650, 211}};
    ASSERT_EQ(s.gateCount, 3);
    for (int g = 0; g < 3; ++g) {
        const StageGate& gate = s.gates[static_cast<size_t>(g)];
        EXPECT_EQ(gate.trigger, GATE_DOOR);
        EXPECT_EQ(gate.x, doors[g].x);
        EXPECT_EQ(gate.y, doors[g].y);
        EXPECT_EQ(gate.arriveX, doors[g].arriveX);
        EXPECT_EQ(gate.arriveY, doors[g].arriveY);
        EXPECT_EQ(gate.destId, doors[g].dest);
    }
    // The talkers at their object entries; the rest keep the pick-ups.
    const int entries[] = {0, 1, 2, 8, 9, 10, 11, 12, 17, 18, 19};
    for (int i = 0; i < 11; ++i) EXPECT_EQ(s.objects[entries[i]], &s.talkBoxes[static_cast<size_t>(i)]) << entries[i];
    for (int e : {3, 4, 5, 6, 7, 13, 14, 15, 16}) EXPECT_EQ(dynamic_cast<Messenger*>(s.objects[e]), nullptr) << e;
    EXPECT_EQ(s.talkBoxes[0].pages[0][0], "天国へようこそ！");
    EXPECT_EQ(s.talkBoxes[9].pages[0][0], "「王の証」「鬼神の証」揃いし時");
    // Element 1 of the offers and elements 1 and 5 of the replies stay as built.
    EXPECT_EQ(s.offers[0].question[0], "");
    EXPECT_EQ(s.noMoneyReplies[0].pageCount, 0);
    EXPECT_EQ(s.noMoneyReplies[4].pageCount, 0);
    EXPECT_EQ(s.offers[1].noPage[0], "チキンが！");
    EXPECT_EQ(s.offers[1].yesPages[0][1], "グッドラック！");
}

// Every line of every box fits 60 code-page-932 bytes, so none was cut.
TEST_F(Stage11A, EveryLineFitsItsWindow)
{
    stage11A s;
    auto check = [](const std::string& line) { EXPECT_LE(cp932Length(line), 60) << line; };
    auto checkTalk = [&](const Messenger& m) {
        for (int p = 0; p < m.pageCount; ++p)
            for (const std::string& l : m.pages[p]) check(l);
    };
    auto checkQuestion = [&](const YNMessenger& q) {
        for (const std::string& l : q.question) check(l);
        for (const std::string& l : q.noPage) check(l);
        for (int p = 0; p < q.yesPageCount; ++p)
            for (const std::string& l : q.yesPages[p]) check(l);
    };
    for (const Messenger& m : s.talkBoxes) checkTalk(m);
    for (const Messenger& m : s.noMoneyReplies) checkTalk(m);
    checkTalk(s.refusalA);
    checkTalk(s.refusalB);
    for (const YNMessenger& q : s.extras) checkQuestion(q);
    for (const YNMessenger& q : s.questions) checkQuestion(q);
    for (const YNMessenger& q : s.offers) checkQuestion(q);
    for (const YNMessenger* q : {&s.arenaKeeper, &s.questionA, &s.questionB}) checkQuestion(*q);
}

// Played: nothing to fight and no rule, so it never clears; a talker opens
// its page on touch and Up while standing, and no question is ever asked.
TEST_F(Stage11A, NeverClearsAndTalkersAnswerUp)
{
    start(ROOM);
    EXPECT_EQ(music(), 7);
    for (int i = 0; i < 300; ++i) step();
    EXPECT_EQ(hub().clearState, 0);
    EXPECT_EQ(hub().spawnCount, 0);
    EXPECT_TRUE(talks.empty());
    struct Touch {
        int box, x, y;
    };
    for (const Touch& t : {Touch{0, 200, 1800}, Touch{3, 100, 950}, Touch{10, 150, 800}}) {
        talks.clear();
        placePlayer(t.x, t.y + 50);
        hold(PAD_UP);
        step();
        hold(0);
        step();
        ASSERT_EQ(talks.size(), 1u) << t.box;
        EXPECT_EQ(talks[0].box, &hub().talkBoxes[static_cast<size_t>(t.box)]);
    }
    // Up over the return question: drawn, but nothing asks it.
    talks.clear();
    placePlayer(950, 1850);
    hold(PAD_UP);
    steps(3);
    hold(0);
    EXPECT_TRUE(talks.empty());
}

// drawExtras: the fire, water and return questions always; wind and earth
// while active (they are, from the build); the challengers, their refusals
// and the two extras only while active (they are not); the arena keeper.
TEST_F(Stage11A, DrawsTheListedBoxesOnly)
{
    stage11A s;
    struct Row {
        const char* name;
        OBJECT* box;
        bool drawnAfterBuild;
    };
    const Row rows[] = {
        {"fire", &s.questions[stage11A::FIRE], true},       {"water", &s.questions[stage11A::WATER], true},
        {"return", &s.questions[stage11A::RETURN], true},   {"wind", &s.questions[stage11A::WIND], true},
        {"earth", &s.questions[stage11A::EARTH], true},     {"arena", &s.arenaKeeper, true},
        {"challenger A", &s.questionA, false},              {"challenger B", &s.questionB, false},
        {"extra 1", &s.extras[0], false},                    {"survival", &s.extras[1], false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(drawsAt(s, row.box->x, row.box->y), row.drawnAfterBuild);
        if (!row.drawnAfterBuild) {
            row.box->active = 1;  // the picture is there: only its flag hides it
            EXPECT_TRUE(drawsAt(s, row.box->x, row.box->y));
            row.box->active = 0;
        }
    }
    // The wind trial's flag is tested: cleared, it is not drawn.
    s.questions[stage11A::WIND].active = 0;
    EXPECT_FALSE(drawsAt(s, 0, 950));
    cameraX = cameraY = 0;
}
