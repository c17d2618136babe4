// Stages 44 and 46: roads of rooms joined by one-way doors whose great goal
// counts the kills of every room. Started by id, walked door by door with
// kills through the real hit path, cleared and booked.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "stage/tests/stage_play.h"
#include "stages/stage44.h"
#include "stages/stage46.h"

namespace {

// Stage ids of the rooms reached only through doors. start() takes them like any stage id, and the
// door tables below expect them as destId.
constexpr int ROOM_44B = 106;
constexpr int ROOM_44C = 136;
constexpr int ROOM_46B = 114;
constexpr int ROOM_46C = 115;
constexpr int ROOM_46D = 116;

// Every helper sets player.hp to 9999 before each step or hit, so contact damage during a walk
// never ends the run.
class Stage4446 : public StagePlayTest {
protected:
    // Every living enemy of the pool killed but the last `spare`, each hit
    // until it counts (a hidden or blinking enemy waits for the next try);
    // the player kept alive meanwhile.
    template <class Pool>
    void killAll(Pool& pool, int spare = 0) {
        // The targets are collected before any hit, so enemies dying mid-loop do not change which
        // ones are spared. The last `spare` living entries in pool order are the ones dropped;
        // with three living and spare 1, the first two are killed.
        std::vector<ENEMY*> living;
        for (auto& e : pool)
            if (e.alive == 1 && e.hp > 0 && e.state != STATE_DYING) living.push_back(&e);
        // The min clamps spare to the list size so the subtraction cannot wrap: spare 3 with two
        // living leaves an empty list.
        living.resize(living.size() - static_cast<size_t>(std::min<int>(spare, static_cast<int>(living.size()))));
        for (ENEMY* e : living) {
            // A hit may not land on a hidden or blinking enemy, so it is retried up to 400 times.
            // 99999 damage makes one landing hit enough to end the loop.
            for (int tries = 0; tries < 400 && e->hp > 0; ++tries) {
                player.hp = 9999;
                hit(*e, 99999);
            }
            // An enemy that survives all tries fails the test here rather than leaving the room's
            // kill count silently short.
            ASSERT_LE(e->hp, 0) << "never hit";
        }
    }
    void stepsKept(int n) {
        for (int i = 0; i < n; ++i) {
            player.hp = 9999;
            step();
        }
    }
    // Standing in the door at (x, y), Up.
    void enterDoor(int x, int y) {
        // The player is placed 50 px below the given y, so callers pass the door record's own x
        // and y as listed in BuildValuesAndDoors, e.g. enterDoor(450, 700) for stage 44's door.
        player.hp = 9999;
        placePlayer(x, y + 50);
        tap(PAD_UP);
    }
};

// ---- Build values ------------------------------------------------------------------

TEST_F(Stage4446, BuildValuesAndDoors) {
    struct Door {
        int x, y, arriveX, arriveY, destId;
    };
    struct Case {
        int id;
        int bgm, background;
        int startX, startY;
        int unitCount;
        int gateCount;
        // Expected gate records in gate order. 44C lists none although its gateCount is 1, and 46D
        // has no gate at all.
        std::vector<Door> doors;
    };
    const Case cases[] = {
        {44, 3, 1, 0, 700, 20, 1, {{450, 700, 0, 650, ROOM_44B}}},
        {ROOM_44B, 3, 1, 0, 700, 20, 1, {{1950, 100, 0, 620, ROOM_44C}}},
        {ROOM_44C, 3, 1, 0, 700, 80, 1, {}},
        {46, 4, 6, 50, 650, 30, 1, {{1950, 150, 0, 650, ROOM_46B}}},
        {ROOM_46B, 4, 6, 0, 0, 30, 1, {{0, 250, 0, 650, ROOM_46C}}},
        {ROOM_46C, 4, 6, 50, 650, 30, 1, {{0, 250, 0, 400, ROOM_46D}}},
        {ROOM_46D, 4, 6, 50, 50, 1, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        start(c.id);
        const STAGE& s = stage();
        EXPECT_EQ(s.bgmNumber, c.bgm);
        EXPECT_EQ(music(), c.bgm);
        EXPECT_EQ(s.backgroundNumber, c.background);
        EXPECT_EQ(s.startX, c.startX);
        EXPECT_EQ(s.startY, c.startY);
        EXPECT_EQ(s.unitCount, c.unitCount);
        EXPECT_EQ(s.gateCount, c.gateCount);
        // Only the listed doors are compared, so 44C's counted gate 0 is left to
        // PlacementsAndTheirPools, which shows it inactive.
        for (size_t i = 0; i < c.doors.size(); ++i) {
            const StageGate& g = s.gates[i];
            EXPECT_EQ(g.x, c.doors[i].x);
            EXPECT_EQ(g.y, c.doors[i].y);
            EXPECT_EQ(g.arriveX, c.doors[i].arriveX);
            EXPECT_EQ(g.arriveY, c.doors[i].arriveY);
            EXPECT_EQ(g.destId, c.doors[i].destId);
            EXPECT_EQ(g.active, 1);
            EXPECT_EQ(g.trigger, GATE_DOOR);
        }
    }
}

TEST_F(Stage4446, PlacementsAndTheirPools) {
    start(44);
    stage44& s44 = stageAs<stage44>();
    EXPECT_EQ(alive(s44.torisuPool), 6);
    EXPECT_EQ(alive(s44.mimizuPool), 3);
    EXPECT_EQ(s44.torisuPool[5].x, 1800);
    // The enemy list's entry 19 points into the torisu pool even though only six torisu are
    // placed.
    EXPECT_EQ(s44.enemies[19], &s44.torisuPool[19]);

    start(ROOM_44B);
    stage44B& s44b = stageAs<stage44B>();
    EXPECT_EQ(alive(s44b.torisuPool), 6);
    EXPECT_EQ(alive(s44b.mimizuPool), 2);
    EXPECT_EQ(alive(s44b.nochiPool), 1);
    EXPECT_EQ(s44b.nochiPool[0].x, 1600);

    // Gate 0 is counted but stays as constructed: nothing to enter.
    start(ROOM_44C);
    stage44C& s44c = stageAs<stage44C>();
    EXPECT_EQ(s44c.gates[0].active, 0);
    EXPECT_EQ(s44c.enemies[79], &s44c.torisuPool[79]) << "the list points at the third pool";
    EXPECT_EQ(alive(s44c.hariPool), 40);
    EXPECT_EQ(alive(s44c.nochiPool), 6);
    EXPECT_EQ(alive(s44c.torisuPool), 2);
    EXPECT_EQ(alive(s44c.mimizuPool), 2);
    EXPECT_EQ(s44c.goalPool[0].x, 1950);
    EXPECT_EQ(s44c.goalPool[0].y, 200);
    // Standing on the inactive gate's spot and pressing Up leaves the player in 44C, which is how
    // its active 0 is shown to matter.
    placePlayer(s44c.gates[0].x, s44c.gates[0].y + 50);
    tap(PAD_UP);
    EXPECT_EQ(player.getStageId(), ROOM_44C);
    stepsKept(60);
    EXPECT_EQ(s44c.hariPool[0].y, 725) << "the spikes rest on the floor";
    EXPECT_EQ(s44c.hariPool[39].x, 1950);

    start(46);
    stage46& s46 = stageAs<stage46>();
    EXPECT_EQ(alive(s46.banuanPool), 6);
    EXPECT_EQ(alive(s46.stepPool), 2);
    EXPECT_EQ(alive(s46.mentaiPool), 2);
    EXPECT_EQ(s46.mentaiPool[1].x, 650);
    EXPECT_EQ(s46.introMessenger.y, 0);

    start(ROOM_46B);
    stage46B& s46b = stageAs<stage46B>();
    EXPECT_EQ(alive(s46b.mekaniPool), 6);
    EXPECT_EQ(alive(s46b.step4Pool), 2);
    EXPECT_EQ(alive(s46b.mentaiPool), 0) << "built, never placed";
    EXPECT_EQ(alive(s46b.mimizuPool), 1);
    EXPECT_EQ(alive(s46b.rnochiPool), 2);
    // Only x / 10 is compared, so any x from 1500 to 1509 passes.
    EXPECT_EQ(s46b.rnochiPool[1].x / 10, 150);

    start(ROOM_46C);
    stage46C& s46c = stageAs<stage46C>();
    EXPECT_EQ(alive(s46c.dabanPool), 2);
    EXPECT_EQ(alive(s46c.mekaniPool), 2);
    EXPECT_EQ(s46c.step4Pool[0].x, 1950);
    EXPECT_EQ(s46c.step4Pool[0].y, 500);

    // The boss is placed half sunk in the floor; its hops free it.
    start(ROOM_46D);
    stage46D& s46d = stageAs<stage46D>();
    EXPECT_EQ(s46d.bossPlaced, 1);
    EXPECT_EQ(s46d.bossPool[0].alive, 1);
    EXPECT_EQ(s46d.bossPool[0].x, 800);
    EXPECT_EQ(s46d.bossPool[0].y, 350);
    bool stoodOnTheFloor = false;
    // Up to 600 frames for the boss to rise from its placed y of 350 to a grounded y of 250. The
    // player is put back at (50, 450) each frame to stay out of its path.
    for (int i = 0; i < 600 && !stoodOnTheFloor; ++i) {
        placePlayer(50, 450);
        stepsKept(1);
        stoodOnTheFloor = s46d.bossPool[0].y == 250 && s46d.bossPool[0].state == STATE_GROUNDED;
    }
    EXPECT_TRUE(stoodOnTheFloor);
}

// ---- The 44 road -----------------------------------------------------------------

// Kills left behind in a room cannot be made up later; the great test reads
// the carried count at the touch only; damage plays no part.
TEST_F(Stage4446, Road44GreatNeedsEveryKillOfTheThreeRooms) {
    struct Case {
        const char* name;
        int spare44, spare44B, spare44C;
        bool killInTouchFrame;
        // Kill totals on this road: 6 torisu + 3 mimizu in 44, 6 + 2 + 1 in 44B and 2 + 2 + 6 in
        // 44C make 28. Each spare takes one off, giving 27.
        int kills;  // at the touch
        int great;
    };
    const Case cases[] = {
        {"every enemy", 0, 0, 0, false, 28, 1},
        {"one left in 44", 1, 0, 0, false, 27, 0},
        {"one left in 44B", 0, 1, 0, false, 27, 0},
        {"the last one killed in the frame of the touch", 0, 0, 1, true, 27, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset so each case books as a first clear, which pays the base star at the end.
        player.cellState[44] = CELL_OPEN;
        start(44);
        stepsKept(3);
        stage44& s44 = stageAs<stage44>();
        // The damage taken here is carried through both doors, yet the "every enemy" case still
        // expects great 1. Only the kill count decides the great.
        hitPlayer(s44.mimizuPool[0], 20);
        killAll(s44.torisuPool);
        killAll(s44.mimizuPool, c.spare44);
        stepsKept(40);
        EXPECT_GT(stage().damageTaken, 0);
        enterDoor(450, 700);
        ASSERT_EQ(player.getStageId(), ROOM_44B);

        stage44B& s44b = stageAs<stage44B>();
        stepsKept(3);
        killAll(s44b.torisuPool);
        killAll(s44b.mimizuPool);
        killAll(s44b.nochiPool, c.spare44B);
        stepsKept(40);
        enterDoor(1950, 100);
        ASSERT_EQ(player.getStageId(), ROOM_44C);
        EXPECT_EQ(player.x, 0);

        stage44C& room = stageAs<stage44C>();
        EXPECT_GT(room.damageTaken, 0) << "carried";
        stepsKept(3);
        killAll(room.torisuPool);
        killAll(room.mimizuPool);
        killAll(room.nochiPool, c.spare44C);
        // killCount is the road's running total carried through the doors, not this room's own
        // kills.
        EXPECT_EQ(room.killCount, c.kills);
        EXPECT_EQ(room.clearState, 0);
        placePlayer(1960, 250);
        player.hp = 9999;
        if (c.killInTouchFrame) {
            // The script reads the touch before the frame's hits land.
            ENEMY* last = nullptr;
            for (auto& e : room.nochiPool)
                if (e.alive == 1 && e.hp > 0) last = &e;
            ASSERT_NE(last, nullptr);
            // hit advances the frame by itself, so no step() follows. The touch is read with 27
            // kills, and the count reaches 28 only after, so greatAchieved stays 0.
            hit(*last, 99999);
            EXPECT_EQ(room.killCount, 28);
        } else {
            step();
        }
        ASSERT_EQ(room.clearState, 1);
        EXPECT_EQ(room.greatAchieved, c.great);

        // The room's base slots pay the cell.
        const int stars = player.stars;
        book(44);
        // One star for the first clear plus one when the great was reached.
        EXPECT_EQ(player.stars, stars + 1 + c.great);
    }
    EXPECT_FALSE(ranAway());
}

// ---- The 46 road -----------------------------------------------------------------

// The intro runs on the third update and never again; the music plays on
// through the three doors; the arena clears when the boss has left play,
// not at the killing hit; every one of the 22 enemies makes it great.
TEST_F(Stage4446, Road46ToTheBossAndItsRewards) {
    // spare 1 leaves one mekani alive in 46C, which alone must cost the great.
    for (const int spare : {0, 1}) {
        SCOPED_TRACE(spare == 0 ? "every enemy" : "one left in 46C");
        player.cellState[46] = CELL_OPEN;
        talks.clear();
        // start(46) is expected to add exactly one music start. The same count is checked again
        // after the third door.
        const int starts = musicStarts();
        start(46);
        EXPECT_EQ(musicStarts(), starts + 1);
        stage46& s46 = stageAs<stage46>();
        EXPECT_TRUE(talks.empty());
        stepsKept(1);
        EXPECT_TRUE(talks.empty());
        stepsKept(1);
        ASSERT_EQ(talks.size(), 1u) << "the third update";
        EXPECT_EQ(talks[0].box, &s46.introMessenger);
        EXPECT_EQ(music(), 4) << "no music change";
        killAll(s46.banuanPool);
        killAll(s46.mentaiPool);
        stepsKept(40);
        // 6 banuan + 2 mentai; the two step platforms are not killed.
        EXPECT_EQ(s46.killCount, 8);
        EXPECT_EQ(talks.size(), 1u) << "never again";
        enterDoor(1950, 150);
        ASSERT_EQ(player.getStageId(), ROOM_46B);

        stage46B& s46b = stageAs<stage46B>();
        stepsKept(3);
        killAll(s46b.mekaniPool);
        killAll(s46b.mimizuPool);
        killAll(s46b.rnochiPool);
        stepsKept(40);
        // 8 carried in + 6 mekani + 1 mimizu + 2 rnochi.
        EXPECT_EQ(s46b.killCount, 17);
        enterDoor(0, 250);
        ASSERT_EQ(player.getStageId(), ROOM_46C);

        stage46C& s46c = stageAs<stage46C>();
        stepsKept(3);
        killAll(s46c.dabanPool);
        killAll(s46c.mekaniPool, spare);
        stepsKept(40);
        enterDoor(0, 250);
        ASSERT_EQ(player.getStageId(), ROOM_46D);
        EXPECT_EQ(player.x, 0);
        EXPECT_EQ(musicStarts(), starts + 1) << "music 4 through every door";

        stage46D& arena = stageAs<stage46D>();
        stepsKept(3);
        killAll(arena.bossPool);
        // 17 carried + 2 daban + 2 mekani + the boss makes 22. Leaving one mekani in 46C gives 21.
        EXPECT_EQ(arena.killCount, 22 - spare);
        EXPECT_EQ(arena.bossPool[0].alive, 1) << "still dying";
        // The wait stops on whichever comes first, the boss leaving play or the clear. The next
        // check then shows the boss went first, with the clear seen one update later.
        ASSERT_TRUE(stepUntil([&] { player.hp = 9999; return arena.bossPool[0].alive == 0 || arena.clearState != 0; }, 600));
        EXPECT_EQ(arena.clearState, 0) << "the script ran before the boss left";
        stepsKept(1);
        EXPECT_EQ(arena.clearState, 1);
        EXPECT_EQ(arena.greatAchieved, spare == 0 ? 1 : 0);

        // Three stars for the clear, first, and three for the great.
        const int stars = player.stars;
        talks.clear();
        book(46);
        std::vector<std::string> lines;
        for (const TalkRun& t : talks) lines.push_back(t.firstLine);
        if (spare == 0) {
            EXPECT_EQ(lines, (std::vector<std::string>{"☆×3をゲット！", "グレート得点！"}));
        } else {
            EXPECT_EQ(lines, std::vector<std::string>{"☆×3をゲット！"});
        }
        // Three stars for the first clear, plus three more only when every enemy was killed.
        EXPECT_EQ(player.stars, stars + 3 + (spare == 0 ? 3 : 0));
    }
    EXPECT_FALSE(ranAway());
}

}  // namespace
