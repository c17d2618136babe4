// Stages 01 and 02 with room 02B, started by id and played frame by frame.
#include <gtest/gtest.h>

#include <string>

#include "stage/tests/stage_play.h"
#include "stages/stage01.h"
#include "stages/stage02.h"

namespace {

// Pad bit for button 0; the pad-only test holds it on alternate frames and releases it on the
// others.
constexpr unsigned PAD_ATTACK = padButton(0);
// Ground height passed to placePlayer before the scripted hits, so the player stands on the floor
// rather than in mid-air.
constexpr int GROUND_Y = 450;
// Id of the room behind stage 02's door; the door's destId and the id given to start both use it.
constexpr int ROOM_02B = 137;

class Stage0102 : public StagePlayTest {
protected:
    // Kills every member of the pool that is alive and not dying, one hit each.
    template <class Pool>
    void killAll(Pool& pool) {
        // Skipping dying enemies means each enemy gets exactly one hit from here, even while
        // earlier victims are still in their dying sequence.
        for (auto& e : pool)
            if (e.alive == 1 && e.state != STATE_DYING) hit(e, 999);
    }
    // Lets the walkers fall to the ground.
    void settle() { steps(30); }
};

// ---- Maps and build values -----------------------------------------------------

TEST_F(Stage0102, MapsAndBuildValues) {
    // One sampled tile: its column and row, and the kind that cell() must return there.
    struct Cell {
        int column, row, kind;
    };
    // One stage id with the values that differ between stages; music 3, background 1, start y 420
    // and zero gates are checked for all of them.
    struct Case {
        int id;
        int width, height;
        int startX;
        int unitCount;
        std::vector<Cell> cells;
    };
    const Case cases[] = {
        {1, 650, 1000, 50, 2, {{0, 9, 3}, {12, 9, 3}, {12, 19, 3}, {0, 8, 0}, {12, 8, 0}, {13, 9, 0}}},
        {2, 1000, 1000, 0, 4, {{0, 9, 3}, {19, 9, 3}, {19, 19, 3}, {19, 8, 0}, {9, 8, 0}}},
        {ROOM_02B, 1000, 1000, 0, 4, {{8, 8, 3}, {9, 8, 3}, {10, 8, 3}, {7, 8, 0}, {11, 8, 0}, {9, 7, 0}, {0, 9, 3}}},
    };
    // Every stage is started fresh, so no state carries from one case to the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        start(c.id);
        const STAGE& s = stage();
        EXPECT_EQ(s.tileMap.widthPx, c.width);
        EXPECT_EQ(s.tileMap.heightPx, c.height);
        // Failures print the cell's column and row, because one case checks several cells.
        for (const Cell& at : c.cells) EXPECT_EQ(cell(at.column, at.row), at.kind) << at.column << "," << at.row;
        EXPECT_EQ(s.bgmNumber, 3);
        EXPECT_EQ(s.backgroundNumber, 1);
        EXPECT_EQ(s.startX, c.startX);
        EXPECT_EQ(s.startY, 420);
        EXPECT_EQ(s.gateCount, 0);
        EXPECT_EQ(s.unitCount, c.unitCount);
        EXPECT_EQ(music(), 3);
    }
    // The list points at the walkers; stage02's birds are never placed.
    start(2);
    stage02& two = stageAs<stage02>();
    // Entries 0 to 3 of the enemy list are the four walkers in pool order, which matches unitCount
    // 4.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(two.enemies[static_cast<size_t>(i)], &two.nochiPool[static_cast<size_t>(i)]);
    steps(100);
    EXPECT_EQ(alive(two.torisuPool), 0);
    EXPECT_EQ(two.spawnCount, 3);
}

// start has already run the first update, so the placements are visible at once.
TEST_F(Stage0102, PlacementsOnTheFirstUpdate) {
    start(1);
    stage01& one = stageAs<stage01>();
    EXPECT_EQ(one.spawnCount, 2);
    EXPECT_EQ(one.nochiPool[0].facing, 1);
    EXPECT_EQ(alive(one.nochiPool), 2);

    // The room places two walkers and one bird, for spawnCount 3, and the bird takes list slot 2.
    start(ROOM_02B);
    stage02B& room = stageAs<stage02B>();
    EXPECT_EQ(room.spawnCount, 3);
    EXPECT_EQ(alive(room.nochiPool), 2);
    EXPECT_EQ(alive(room.torisuPool), 1);
    EXPECT_EQ(room.enemies[2], &room.torisuPool[0]);
}

// ---- Stage 01 ------------------------------------------------------------------------

// Played with the pad alone: walk right attacking until both walkers are
// dead; the walkers' touches cost the great goal.
TEST_F(Stage0102, Stage01PlayedWithThePadToTheClear) {
    start(1);
    int frame = 0;
    // Attack is pressed on even frames and released on odd ones, for at most 1200 frames, until
    // the clear is reported.
    const bool cleared = stepUntil([&] {
        hold(frame++ % 2 == 0 ? PAD_ATTACK : 0u);
        return stage().clearState == 1;
    }, 1200);
    ASSERT_TRUE(cleared);
    EXPECT_EQ(stage().killCount, 2);
    // The walkers touch the player on the way, so damage is taken and the great flag stays 0.
    EXPECT_GT(stage().damageTaken, 0);
    EXPECT_EQ(stage().greatAchieved, 0);
    // The pad is released before waiting for clearState to reach 2.
    hold(0);
    ASSERT_TRUE(stepUntil([&] { return stage().clearState == 2; }));
    EXPECT_EQ(stageAs<stage01>().killCount, 2);

    // The skill is reset so that book(1) visibly grants it again.
    player.skills[SKILL_RESEARCH] = 0;
    const int stars = player.stars;
    talks.clear();
    book(1);
    EXPECT_EQ(player.skills[SKILL_RESEARCH], 1);
    EXPECT_EQ(player.stars, stars) << "no great star after damage";
    EXPECT_EQ(player.cellState[1], CELL_CLEARED);
    ASSERT_EQ(talks.size(), 1u);
    EXPECT_EQ(talks[0].firstLine, "スキル「リサーチ」を会得した！");
    EXPECT_FALSE(ranAway());
}

TEST_F(Stage0102, Stage01ClearWithoutDamageIsGreatAndOnlyOnTheSecondKill) {
    // After the first kill and two more updates, killCount is 1 and there is no clear yet.
    start(1);  // the two walkers, in the air 100 px apart
    stage01& one = stageAs<stage01>();
    placePlayer(0, GROUND_Y);
    hit(one.nochiPool[0], 999);
    steps(2);
    EXPECT_EQ(one.killCount, 1);
    EXPECT_EQ(one.clearState, 0);
    hit(one.nochiPool[1], 999);
    // hit counts the kill at once, but clearState only changes on the next update, when the
    // stage's check runs.
    EXPECT_EQ(one.killCount, 2);
    step();
    EXPECT_EQ(one.clearState, 1);
    EXPECT_EQ(one.damageTaken, 0);
    EXPECT_EQ(one.greatAchieved, 1);
    ASSERT_TRUE(stepUntil([&] { return stage().clearState == 2; }));

    const int stars = player.stars;
    book(1);
    EXPECT_EQ(player.skills[SKILL_RESEARCH], 1);
    EXPECT_EQ(player.stars, stars + 1);
    EXPECT_EQ(player.cellState[1], CELL_GREAT);
    ASSERT_EQ(talks.size(), 2u);
    EXPECT_EQ(talks[0].firstLine, "スキル「リサーチ」を会得した！");
    EXPECT_EQ(talks[1].firstLine, "グレート得点！");
}

TEST_F(Stage0102, Stage01ClearRewardIsTheResearchSkill) {
    start(1);
    player.skills[SKILL_RESEARCH] = 0;
    // inFrame is raised only around each direct reward call and lowered right after.
    inFrame = true;
    stage().giveClearReward(player);
    inFrame = false;
    EXPECT_EQ(player.skills[SKILL_RESEARCH], 1);
    ASSERT_EQ(talks.size(), 1u);
    EXPECT_EQ(talks[0].firstLine, "スキル「リサーチ」を会得した！");
    EXPECT_EQ(talks[0].pages, 1);
    EXPECT_EQ(stage().rewardMessenger.kind, 1);
    // The great reward is the base one.
    const int stars = player.stars;
    inFrame = true;
    stage().giveGreatReward(player);
    inFrame = false;
    EXPECT_EQ(player.stars, stars + 1);
    EXPECT_EQ(talks.back().firstLine, "グレート得点！");
}

// ---- Stage 02 and room 02B ---------------------------------------------------

TEST_F(Stage0102, Stage02DoorOnTheUpdateAfterTheThirdKill) {
    // settle lets the walkers land before they are hit.
    start(2);
    settle();
    stage02& two = stageAs<stage02>();
    placePlayer(0, GROUND_Y);
    hit(two.nochiPool[0], 999);
    hit(two.nochiPool[1], 999);
    // Five updates with two kills still open no door.
    steps(5);
    EXPECT_EQ(two.gateCount, 0);
    hit(two.nochiPool[2], 999);
    EXPECT_EQ(two.killCount, 3);
    // gateCount stays 0 here because the stage's check ran before this kill was counted.
    EXPECT_EQ(two.gateCount, 0) << "the script ran before the kill was counted";
    step();
    ASSERT_EQ(two.gateCount, 1);
    const StageGate& door = two.gates[0];
    EXPECT_EQ(door.x, 950);
    EXPECT_EQ(door.y, 400);
    EXPECT_EQ(door.arriveX, 0);
    EXPECT_EQ(door.arriveY, 420);
    EXPECT_EQ(door.destId, ROOM_02B);
    EXPECT_EQ(door.trigger, GATE_DOOR);
    // The door is added once; 50 more updates neither add a second one nor clear the stage.
    steps(50);
    EXPECT_EQ(two.gateCount, 1);
    EXPECT_EQ(two.clearState, 0) << "stage02 never clears by itself";
}

// Through stage 02 into the room: the last bird at spawnCount 3 and
// killCount 6 (three kills carried in), the clear at 7, great only when
// neither part of the stage cost any damage.
TEST_F(Stage0102, Stage02ThroughTheDoorToTheClearInTheRoom) {
    // talks is cleared on each pass because the boxes pile up across starts.
    for (const bool hurt : {false, true}) {
        SCOPED_TRACE(hurt ? "hit in stage 02" : "no damage");
        talks.clear();
        start(2);
        settle();
        stage02& two = stageAs<stage02>();
        placePlayer(0, GROUND_Y);
        if (hurt) {
            hitPlayer(two.nochiPool[0], 20);
            ASSERT_GT(two.damageTaken, 0);
            // After the hit the player is placed on the ground again, so both passes go on from
            // the same spot.
            placePlayer(0, GROUND_Y);
        }
        killAll(two.nochiPool);
        steps(2);
        ASSERT_EQ(two.gateCount, 1);
        // Standing at the door's x and tapping Up moves the player into the room at once.
        placePlayer(950, GROUND_Y);
        tap(PAD_UP);
        ASSERT_EQ(player.getStageId(), ROOM_02B);
        stage02B& room = stageAs<stage02B>();
        // The three kills from stage 02 and any damage taken there arrive with the player.
        EXPECT_EQ(room.killCount, 3);
        EXPECT_EQ(room.damageTaken > 0, hurt);
        EXPECT_EQ(music(), 3);

        killAll(room.nochiPool);
        // Two room walkers raise killCount from 3 to 5; the bird makes it 6, and the fourth unit
        // is placed on the next update.
        steps(3);
        EXPECT_EQ(room.killCount, 5);
        EXPECT_EQ(room.spawnCount, 3);
        EXPECT_EQ(alive(room.torisuPool), 1);
        hit(room.torisuPool[0], 999);
        EXPECT_EQ(room.killCount, 6);
        EXPECT_EQ(room.spawnCount, 3);
        step();
        EXPECT_EQ(room.spawnCount, 4) << "the last bird on the update after the sixth kill";
        ASSERT_EQ(room.torisuPool[1].alive, 1);
        EXPECT_EQ(room.clearState, 0);
        hit(room.torisuPool[1], 999);
        EXPECT_EQ(room.killCount, 7);
        step();
        EXPECT_EQ(room.clearState, 1);
        EXPECT_EQ(room.greatAchieved, hurt ? 0 : 1);
        EXPECT_EQ(room.spawnCount, 4);

        // Booked on cell 2, paid by the room's slots: the base ones.
        ASSERT_TRUE(stepUntil([&] { return stage().clearState == 2; }));
        // The cell is reset to open so the booking counts as a first clear.
        player.cellState[2] = CELL_OPEN;
        const int stars = player.stars;
        talks.clear();
        book(2);
        // Example: the clear pays 1 star and great pays 1 more, so an unhurt run gives stars + 2.
        EXPECT_EQ(player.stars, stars + (hurt ? 1 : 2));
        ASSERT_EQ(talks.size(), hurt ? 1u : 2u);
        EXPECT_EQ(talks[0].firstLine, "クリア得点");
        if (!hurt) {
            EXPECT_EQ(talks[1].firstLine, "グレート得点！");
        }
        EXPECT_EQ(player.cellState[2], hurt ? CELL_CLEARED : CELL_GREAT);
    }
}

// The wave counts kills carried in: without them the last bird never comes
// and the room cannot be cleared; with one too many it comes a kill early.
TEST_F(Stage0102, RoomWaveCountsTheKillsCarriedIn) {
    struct Case {
        int carried;
        int killsInRoom;  // before the wave's test
        bool birdComes;
    };
    // The bird comes when carried plus room kills reach 6. For example, 3+3=6 and 4+2=6 bring it;
    // 2+3=5 and 0+3=3 do not.
    const Case cases[] = {{0, 3, false}, {2, 3, false}, {3, 3, true}, {4, 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.carried);
        start(ROOM_02B);
        stage02B& room = stageAs<stage02B>();
        // The carried kills are written straight into killCount before any room kill.
        room.killCount = c.carried;
        placePlayer(0, GROUND_Y);
        // Kills follow this order, the two walkers first and then the first bird, so killsInRoom 2
        // leaves the bird alive.
        ENEMY* order[] = {&room.nochiPool[0], &room.nochiPool[1], &room.torisuPool[0]};
        for (int k = 0; k < c.killsInRoom; ++k) hit(*order[k], 999);
        // Sixty updates give the wave enough time to place the bird when its count is met.
        steps(60);
        EXPECT_EQ(room.spawnCount, c.birdComes ? 4 : 3);
        EXPECT_EQ(room.torisuPool[1].alive == 1, c.birdComes);
        // The clear never comes in these cases, even when the last bird appears.
        EXPECT_EQ(room.clearState, 0);
    }
}

}  // namespace
