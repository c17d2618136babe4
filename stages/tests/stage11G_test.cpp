// Room 11G, the room of Ares: built directly behind a test id (no stage id
// builds it) and played frame by frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "platform/headless.h"
#include "stage/stage_factory.h"
#include "stage/tests/stage_play.h"
#include "stages/stage11G.h"

namespace {

constexpr int ROOM = 911;       // a test id in front of the table
constexpr int NEXT_ROOM = 84;   // where the closing part sends the player
constexpr unsigned GAUGE = 0xFFFF64;

class Stage11G : public StagePlayTest {
protected:
    void SetUp() override
    {
        StagePlayTest::SetUp();
        room.emplace(ROOM, [] { return new stage11G(); });
        next.emplace(NEXT_ROOM, [] { return new TestStage<>(0); });
    }
    void TearDown() override
    {
        StagePlayTest::TearDown();
        next.reset();
        room.reset();
    }
    static stage11G& ares() { return stageAs<stage11G>(); }
    int stepFlips()
    {
        const int before = headless::flipCount();
        step();
        return headless::flipCount() - before;
    }
    // Pixels of the gauge's colour along the middle row of its rectangle.
    static int gaugePixels()
    {
        int n = 0;
        for (int x = 0; x < 640; ++x) n += headless::frontPixel(x, 20) == GAUGE ? 1 : 0;
        return n;
    }
    int talksOf(const Messenger& box) const
    {
        return static_cast<int>(std::count_if(talks.begin(), talks.end(), [&](const TalkRun& t) { return t.box == &box; }));
    }

    std::optional<ScopedStageMaker> room, next;
};

}  // namespace

TEST_F(Stage11G, BuildIsTheSilentRoomWithAParkedMoveToTheNextRoom)
{
    stage11G s;
    EXPECT_EQ(s.bgmNumber, 16);
    EXPECT_EQ(s.backgroundNumber, 10);
    EXPECT_EQ(s.startX, 0);
    EXPECT_EQ(s.startY, 0);
    ASSERT_EQ(s.gateCount, 1);
    EXPECT_EQ(s.gates[0].x, 20000);
    EXPECT_EQ(s.gates[0].y, 20000);
    EXPECT_EQ(s.gates[0].trigger, GATE_DOOR);
    EXPECT_EQ(s.unitCount, 1);
    EXPECT_EQ(s.enemies[0], &s.opponentPool[0]);
    EXPECT_EQ(s.introMessenger.pageCount, 3);
    EXPECT_EQ(s.outroMessenger.pageCount, 1);
    for (const Messenger* m : {&s.introMessenger, &s.outroMessenger}) {
        EXPECT_EQ(m->x, 2000);
        EXPECT_EQ(m->y, 2000);
        for (int i = 0; i < m->pageCount; ++i) EXPECT_EQ(m->faces[i], FACE_NONE);
    }
    // The floor of row 8 and the ledges above it.
    EXPECT_EQ(s.tileMap.cellAt(0, 8 * 50), 2);
    EXPECT_EQ(s.tileMap.cellAt(14 * 50, 8 * 50), 2);
    EXPECT_EQ(s.tileMap.cellAt(5 * 50, 4 * 50), 2);
    EXPECT_EQ(s.tileMap.cellAt(2 * 50, 5 * 50), 2);
    EXPECT_EQ(s.tileMap.cellAt(3 * 50, 5 * 50), 0);
    EXPECT_EQ(s.tileMap.cellAt(0, 9 * 50), 0);
}

TEST_F(Stage11G, FirstUpdateTalksThenPlacesTheSpikeAndStartsTheFightMusic)
{
    int aliveDuringIntro = -1;
    auto log = Messenger::watch;
    Messenger::watch = [&](const Messenger& box) {
        if (auto* s = dynamic_cast<stage11G*>(currentStage); s && &box == &s->introMessenger)
            aliveDuringIntro = s->opponentPool[0].alive;
        log(box);
    };
    start(ROOM);
    ASSERT_EQ(talks.size(), 1u);
    EXPECT_EQ(talks[0].box, &ares().introMessenger);
    EXPECT_EQ(talks[0].pages, 3);
    EXPECT_EQ(aliveDuringIntro, 0);  // the talk comes before the placement

    const hari& spike = ares().opponentPool[0];
    EXPECT_EQ(spike.alive, 1);
    EXPECT_EQ(spike.x, 50);
    EXPECT_GE(spike.y, 300);  // placed at 300, then its first fall step
    EXPECT_LE(spike.y, 310);
    EXPECT_EQ(spike.facing, 1);
    EXPECT_EQ(ares().bgmNumber, 15);
    EXPECT_EQ(music(), 15);

    steps(30);
    EXPECT_EQ(talksOf(ares().introMessenger), 1);
    EXPECT_EQ(ares().spawnCount, 1);
}

TEST_F(Stage11G, TheSpikeCannotBeHitSoTheRoomNeverCloses)
{
    start(ROOM);
    placePlayer(400, 400);
    hari& spike = ares().opponentPool[0];
    const int hp = spike.hp;
    hit(spike, 500);
    steps(60);
    EXPECT_EQ(spike.hp, hp);
    EXPECT_EQ(ares().killCount, 0);
    EXPECT_EQ(talksOf(ares().outroMessenger), 0);
    EXPECT_EQ(player.getStageId(), ROOM);
    EXPECT_EQ(ares().clearState, 0);
}

TEST_F(Stage11G, GaugeFillsOnlyAboveTheFloorAndNeverForAZeroOrNegativeMaximum)
{
    struct Case {
        int hp, maxHp, fill;  // fill: pixels of the gauge's colour on its middle row
    };
    const Case cases[] = {
        {9999, 9999, 0},        // the spike as built: both below the floor
        {150000, 200000, 194},  // half of 389
        {200000, 200000, 389},
        {150000, 100000, 0},    // a zero maximum draws nothing, and does not divide
        {100000, 200000, 0},
    };
    start(ROOM);
    for (const Case& c : cases) {
        ares().opponentPool[0].hp = c.hp;
        ares().opponentPool[0].maxHp = c.maxHp;
        run->draw();
        EXPECT_NEAR(gaugePixels(), c.fill, 1) << c.hp << "/" << c.maxHp;
    }
}

TEST_F(Stage11G, TheFallOfTheOpponentPaysOnceAndMovesOnWithTheFade)
{
    struct Case {
        int swordRightHeld;
        int pages;
        int item;
        const char* lastPageLine;
    };
    for (const Case c : {Case{0, 7, 36, "だがその前に少し眠るとしよう。"}, Case{1, 2, 39, "鹿の宝石を手に入れた！"}}) {
        SCOPED_TRACE(c.item);
        talks.clear();
        player.items[36] = c.swordRightHeld;
        player.items[39] = 0;
        start(ROOM);
        placePlayer(400, 400);
        step();
        const size_t sounds = headless::soundLog().size();

        ares().killCount = 1;  // as if the opponent had fallen
        step();
        const Messenger& outro = ares().outroMessenger;
        ASSERT_EQ(talksOf(outro), 1);
        EXPECT_EQ(outro.pageCount, c.pages);
        EXPECT_EQ(outro.pages[c.pages - 1][0], c.lastPageLine);
        EXPECT_EQ(player.getItemCount(c.item), 1);
        EXPECT_EQ(player.getItemCount(36), 1);
        EXPECT_FALSE(headless::musicPlaying());
        const auto& log = headless::soundLog();
        const bool fanfare = std::any_of(log.begin() + static_cast<long>(sounds), log.end(), [](const auto& e) {
            return e.path.find("fanfa") != std::string::npos && e.type == 0;
        });
        EXPECT_TRUE(fanfare);
        EXPECT_EQ(ares().gates[0].trigger, GATE_WARP_FADE);
        EXPECT_EQ(player.getStageId(), ROOM);

        EXPECT_EQ(stepFlips(), 30 + 1);  // the fade, then the frame in the next room
        EXPECT_EQ(player.getStageId(), NEXT_ROOM);
        EXPECT_EQ(player.x, 300);
        EXPECT_EQ(player.getItemCount(c.item), 1);
        EXPECT_EQ(talks.size(), 2u);  // the intro and the one closing talk
    }
}
