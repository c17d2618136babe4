// The first town (stage 00), the teacher's side fight (room 00B) and the
// opening (stage 00C), started by id and played frame by frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "stage/skillshop.h"
#include "stage/tests/stage_play.h"
#include "stages/stage00.h"
#include "stages/stage00B.h"
#include "stages/stage00C.h"

namespace {

constexpr int TOWN = 0;
constexpr int ROOM_00B = 102;
constexpr int OPENING = 200;
constexpr int SKILL_HP_UP = 20;
constexpr int TECHNIQUE_FLAG = 1;  // the wood piece's throw upwards
constexpr int GROUND_Y = 450;
constexpr int LEDGE_Y = 300;  // row 6
constexpr int UPPER_Y = 150;  // row 3

class Stage00 : public StagePlayTest {
protected:
    // Hits the teacher until one hit leaves him below 1 hit point; false when
    // he would not die. Returns after the killing hit's frame.
    bool killTeacher(ENEMY& teacher, int limit = 600) {
        for (int i = 0; i < limit && teacher.hp > 0; ++i) {
            if (teacher.blinkTimer == 0 && teacher.state != STATE_DYING) hit(teacher, 9999);
            else step();
        }
        return teacher.hp <= 0;
    }
    void untouchable() { player.blinkTimer = 1000000; }
    // Stands at x on the surface and presses Up for one frame.
    void readAt(int x, int groundY) {
        placePlayer(x, groundY);
        tap(PAD_UP);
    }
    // How many windows ran with that first line.
    int runsOf(const std::string& firstLine) const {
        int n = 0;
        for (const TalkRun& t : talks) n += t.firstLine == firstLine ? 1 : 0;
        return n;
    }
    void bestTimes(int town, int onosan, int gorozo) {
        player.greatTime[0] = town;
        player.greatTime[31] = onosan;
        player.greatTime[22] = gorozo;
    }
};

const char* const BOARD_FIRST_LINE = "「木砂町」グレート：00:15:00";
const char* const HELP_FIRST_LINE = "↑キー：話しかける";

// ---- The town ----------------------------------------------------------------------

TEST_F(Stage00, TownMapBuildObjectsAndShop) {
    start(TOWN);
    stage00& town = stageAs<stage00>();
    EXPECT_EQ(town.tileMap.widthPx, 650);
    EXPECT_EQ(town.tileMap.heightPx, 1000);
    EXPECT_EQ(town.bgmNumber, 7);
    EXPECT_EQ(music(), 7);
    EXPECT_EQ(town.backgroundNumber, 1);
    EXPECT_EQ(town.startX, 0);
    EXPECT_EQ(town.startY, 400);
    EXPECT_EQ(town.gateCount, 0);
    EXPECT_EQ(town.unitCount, 1);
    struct Cell {
        int column, row, kind;
    };
    // The ground (surface 450), the lower ledges of row 6 with their gap at
    // columns 6-7, the upper ledge of row 3 over columns 5-10.
    const Cell cells[] = {
        {0, 8, 0},  {0, 9, 3},  {12, 9, 3}, {12, 19, 3}, {1, 6, 0}, {2, 6, 3}, {5, 6, 3}, {6, 6, 0},
        {7, 6, 0},  {8, 6, 3},  {12, 6, 3}, {4, 3, 0},   {5, 3, 3}, {10, 3, 3}, {11, 3, 0}, {7, 2, 0},
    };
    for (const Cell& c : cells) EXPECT_EQ(cell(c.column, c.row), c.kind) << c.column << "," << c.row;

    // Entries 0-4 and 6 the townspeople, 5 the shop; the teacher and the
    // board stay out of the list.
    const int entryOf[] = {0, 1, 2, 3, 4, 6};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(town.objects[entryOf[i]], &town.townspeople[static_cast<size_t>(i)]) << i;
        EXPECT_EQ(town.townspeople[static_cast<size_t>(i)].active, 1) << i;
    }
    EXPECT_EQ(town.objects[5], &town.shop);
    for (int i = 7; i < 20; ++i) EXPECT_EQ(town.objects[i], &town.items[static_cast<size_t>(i)]) << i;
    for (const OBJECT* o : town.objects) {
        EXPECT_NE(o, &town.teacherTalk);
        EXPECT_NE(o, &town.timeBoard);
    }
    EXPECT_EQ(town.teacherTalk.x, 350);
    EXPECT_EQ(town.teacherTalk.y, 100);
    EXPECT_EQ(town.teacherTalk.pageCount, 4);

    EXPECT_EQ(town.shop.title, "木砂町技術店");
    const int wares[] = {0, 1, 2, 3}, prices[] = {4, 4, 3, 4};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(town.shop.techniques[i], wares[i]) << i;
        EXPECT_EQ(town.shop.prices[i], prices[i]) << i;
    }
    EXPECT_EQ(town.shop.x, 600);
    EXPECT_EQ(town.shop.character, CHARACTER_DEER);

    // The marker is placed by the first update and never again.
    EXPECT_EQ(town.goalPool[0].alive, 1);
    EXPECT_EQ(town.goalPool[0].x, 600);
    EXPECT_EQ(town.goalPool[0].y, 400);
    player.x = 0;
    steps(600);
    EXPECT_EQ(town.spawnCount, 1);
    EXPECT_EQ(town.shop.y, LEDGE_Y - 50) << "the shop stands on its ledge";
}

TEST_F(Stage00, TownGoalClearsNeverGreatAndBooksOneStar) {
    start(TOWN);
    placePlayer(590, GROUND_Y);
    step();
    EXPECT_EQ(stage().clearState, 1);
    EXPECT_EQ(stage().greatAchieved, 0);
    ASSERT_TRUE(stepUntil([&] { return stage().clearState == 2; }));
    const int stars = player.stars;
    book(TOWN);
    EXPECT_EQ(player.stars, stars + 1);
    EXPECT_EQ(player.cellState[TOWN], CELL_CLEARED);
    EXPECT_EQ(player.skills[SKILL_HP_UP], 0);
    EXPECT_FALSE(ranAway());
}

// The townspeople open by touch and Up while standing, as often as wanted.
TEST_F(Stage00, TownspeopleTalkWhenTouchedStandingWithUp) {
    struct Case {
        int x, groundY, pages;
    };
    const Case cases[] = {{100, GROUND_Y, 3}, {250, GROUND_Y, 5}, {250, UPPER_Y, 3},
                          {400, GROUND_Y, 2}, {200, LEDGE_Y, 2},  {400, LEDGE_Y, 6}};
    start(TOWN);
    for (const Case& c : cases) {
        talks.clear();
        readAt(c.x + 10, c.groundY);
        readAt(c.x + 10, c.groundY);
        ASSERT_EQ(talks.size(), 2u) << c.x << "," << c.groundY;
        EXPECT_EQ(talks[0].pages, c.pages) << c.x << "," << c.groundY;
        EXPECT_EQ(talks[0].box, talks[1].box);
    }
    // In the air over a box nothing opens.
    talks.clear();
    placePlayer(110, GROUND_Y);
    player.y -= 20;
    player.state = STATE_AIRBORNE;
    player.landed = 0;
    tap(PAD_UP);
    EXPECT_TRUE(talks.empty());
    EXPECT_EQ(stage().clearState, 0);
    EXPECT_FALSE(ranAway());
}

// The board's pages are fixed when it is set up on the first update; reading
// it with the three times met teaches the technique, once.
TEST_F(Stage00, TheBoardShowsTheAwardAndTeachesOnlyWithAllThreeTimesMet) {
    struct Case {
        const char* name;
        int town, onosan, gorozo;
        int flagBefore;
        int pages;
        int flagAfter;
    };
    const Case cases[] = {
        {"all at their limits", 900, 1440, 1440, 0, 2, 1},
        {"all a frame under", 899, 1439, 1439, 0, 2, 1},
        {"town a frame over", 901, 1440, 1440, 0, 1, 0},
        {"onosan a frame over", 900, 1441, 1440, 0, 1, 0},
        {"gorozo a frame over", 900, 1440, 1441, 0, 1, 0},
        {"town never cleared great", TIME_LIMIT_FRAMES, 1440, 1440, 0, 1, 0},
        {"onosan never", 900, TIME_LIMIT_FRAMES, 1440, 0, 1, 0},
        {"gorozo never", 900, 1440, TIME_LIMIT_FRAMES, 0, 1, 0},
        {"nothing cleared", TIME_LIMIT_FRAMES, TIME_LIMIT_FRAMES, TIME_LIMIT_FRAMES, 0, 1, 0},
        {"learned already", 900, 1440, 1440, 1, 2, 1},
        {"learned already, times lost", 901, 1440, 1440, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bestTimes(c.town, c.onosan, c.gorozo);
        player.progressFlags[TECHNIQUE_FLAG] = c.flagBefore;
        start(TOWN);
        stage00& town = stageAs<stage00>();
        EXPECT_EQ(town.timeBoard.active, 1);
        EXPECT_EQ(town.timeBoard.pageCount, c.pages);
        EXPECT_EQ(town.timeBoard.x, 500);
        EXPECT_EQ(town.timeBoard.y, 250);
        EXPECT_EQ(town.timeBoard.faces[0], FACE_NONE);
        EXPECT_EQ(town.timeBoard.sides[c.pages - 1], FACE_RIGHT);
        EXPECT_EQ(town.timeBoard.pages[0][0], BOARD_FIRST_LINE);
        if (c.pages == 2) {
            EXPECT_EQ(town.timeBoard.pages[1][1], "木片の技「上投げ」を会得！");
            EXPECT_EQ(town.timeBoard.pages[1][3], "");
        }
        steps(10);
        EXPECT_EQ(player.progressFlags[TECHNIQUE_FLAG], c.flagBefore) << "only reading teaches";
        talks.clear();
        readAt(510, LEDGE_Y);
        ASSERT_EQ(talks.size(), 1u);
        EXPECT_EQ(talks[0].box, &town.timeBoard);
        EXPECT_EQ(player.progressFlags[TECHNIQUE_FLAG], c.flagAfter);
        readAt(510, LEDGE_Y);
        EXPECT_EQ(player.progressFlags[TECHNIQUE_FLAG], c.flagAfter);
        EXPECT_EQ(town.timeBoard.pageCount, c.pages) << "set up once a visit";
    }
    // A time met during a visit shows on the next visit.
    bestTimes(901, 1440, 1440);
    player.progressFlags[TECHNIQUE_FLAG] = 0;
    start(TOWN);
    player.greatTime[0] = 900;
    steps(2);
    EXPECT_EQ(stageAs<stage00>().timeBoard.pageCount, 1);
    start(TOWN);
    EXPECT_EQ(stageAs<stage00>().timeBoard.pageCount, 2);
    EXPECT_FALSE(ranAway());
}

// Each reading of the teacher's talk leads into his side fight on the next
// frame, with the fade; the room keeps the town's kills and damage.
TEST_F(Stage00, TheTeachersTalkLeadsIntoTheSideFight) {
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        start(TOWN);
        stage().damageTaken = 7;
        if (visit == 1) {
            readAt(110, GROUND_Y);  // another talk first
            steps(30);
        }
        talks.clear();
        placePlayer(360, UPPER_Y);
        hold(PAD_UP);
        step();
        hold(0);
        ASSERT_EQ(talks.size(), 1u);
        EXPECT_EQ(talks[0].pages, 4);
        EXPECT_EQ(talks[0].box, &stageAs<stage00>().teacherTalk);
        EXPECT_EQ(stage().gateCount, 1);
        EXPECT_EQ(stage().gates[0].trigger, GATE_WARP_FADE);
        EXPECT_EQ(player.getStageId(), TOWN);
        EXPECT_EQ(music(), 7);

        const int before = headless::flipCount();
        step();
        EXPECT_EQ(headless::flipCount() - before, 30 + 1) << "the fade, then the frame in the room";
        EXPECT_EQ(player.getStageId(), ROOM_00B);
        EXPECT_NE(dynamic_cast<stage00B*>(currentStage), nullptr);
        EXPECT_EQ(player.x, 0);
        EXPECT_GE(player.y, 400);
        EXPECT_LE(player.y, 420);
        EXPECT_EQ(music(), 22);
        EXPECT_EQ(stage().damageTaken, 7);
        EXPECT_EQ(stage().killCount, 0);
        EXPECT_EQ(stage().name, "木砂町");
    }
    EXPECT_FALSE(ranAway());
}

// Goal first, then the side fight through the teacher: the first booking
// pays one star, the second only the HP skill.
TEST_F(Stage00, GoalFirstThenTheSideFightFromTheTown) {
    start(TOWN);
    placePlayer(590, GROUND_Y);
    ASSERT_TRUE(stepUntil([&] { return stage().clearState == 2; }));
    const int stars = player.stars;
    book(TOWN);
    EXPECT_EQ(player.cellState[TOWN], CELL_CLEARED);
    EXPECT_EQ(player.stars, stars + 1);

    start(TOWN);
    placePlayer(360, UPPER_Y);
    tap(PAD_UP);
    ASSERT_EQ(player.getStageId(), ROOM_00B);
    untouchable();
    ASSERT_TRUE(killTeacher(*stage().enemies[0]));
    ASSERT_TRUE(stepUntil([&] { return stage().clearState == 2; }));
    talks.clear();
    book(TOWN);
    EXPECT_EQ(player.cellState[TOWN], CELL_GREAT);
    EXPECT_EQ(player.stars, stars + 1);
    EXPECT_EQ(player.skills[SKILL_HP_UP], 1);
    ASSERT_EQ(talks.size(), 1u);
    EXPECT_EQ(talks[0].firstLine, "スキル「HPアップ」を会得した！");
    EXPECT_FALSE(ranAway());
}

// ---- The opening -------------------------------------------------------------------

TEST_F(Stage00, OpeningMapAndBuild) {
    start(OPENING);
    stage00C& hall = stageAs<stage00C>();
    EXPECT_EQ(hall.tileMap.widthPx, 1000);
    EXPECT_EQ(hall.tileMap.heightPx, 1000);
    EXPECT_EQ(hall.bgmNumber, 3);
    EXPECT_EQ(music(), 3);
    EXPECT_EQ(hall.backgroundNumber, 6);
    EXPECT_EQ(hall.startX, 0);
    EXPECT_EQ(hall.startY, 420);
    EXPECT_EQ(hall.gateCount, 0);
    EXPECT_EQ(hall.unitCount, 0);
    // The floor's surface by column: 450 up to column 4, then the steps.
    struct Surface {
        int column, y;
    };
    const Surface surfaces[] = {{0, 450}, {4, 450}, {5, 400}, {10, 400}, {11, 350}, {15, 350}, {16, 300}, {18, 300}};
    for (const Surface& at : surfaces) {
        EXPECT_EQ(cell(at.column, at.y / 50), 6) << at.column;
        EXPECT_EQ(cell(at.column, at.y / 50 - 1), 0) << at.column;
        EXPECT_EQ(cell(at.column, 2), 6) << at.column;  // the ceiling
    }
    EXPECT_EQ(cell(19, 3), 6);  // the wall behind the king

    for (int i = 1; i <= 3; ++i) EXPECT_EQ(hall.objects[i], &hall.talkBoxes[static_cast<size_t>(i)]) << i;
    EXPECT_EQ(hall.objects[0], &hall.items[0]);
    EXPECT_EQ(hall.objects[4], &hall.items[4]);
    EXPECT_EQ(hall.talkBoxes[4].active, 0);
    EXPECT_EQ(hall.talkBoxes[4].pageCount, 0);
    EXPECT_EQ(hall.kingTalk.pageCount, 12);
    EXPECT_EQ(hall.kingTalk.x, 900);
    EXPECT_EQ(hall.kingTalk.y, 250);
    EXPECT_EQ(hall.talkBoxes[0].y, 2000);
    EXPECT_EQ(hall.talkBoxes[0].pages[0][3], "Ｚキー：攻撃");
}

// The controls help opens on the fifth update, wherever the player is, and
// never again.
TEST_F(Stage00, OpeningHelpOnTheFifthUpdateOnce) {
    struct Case {
        const char* name;
        int x, groundY;
        bool airborne;
    };
    const Case cases[] = {{"at the start", 0, 450, false}, {"by the king", 910, 300, false}, {"in the air", 300, 300, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        talks.clear();
        start(OPENING);  // the first update
        placePlayer(c.x, c.groundY);
        if (c.airborne) {
            player.state = STATE_AIRBORNE;
            player.landed = 0;
        }
        steps(3);
        EXPECT_EQ(runsOf(HELP_FIRST_LINE), 0);
        EXPECT_EQ(stageAs<stage00C>().talkBoxes[0].x, 2004);
        step();
        EXPECT_EQ(runsOf(HELP_FIRST_LINE), 1);
        EXPECT_EQ(stageAs<stage00C>().talkBoxes[0].active, 0);
        steps(100);
        EXPECT_EQ(runsOf(HELP_FIRST_LINE), 1);
        EXPECT_EQ(stage().clearState, 0);
    }
    EXPECT_FALSE(ranAway());
}

// The three boxes can be read in any order, again and again, and none ends
// the scene; the king's talk ends it at once, silenced, without the clear.
TEST_F(Stage00, OpeningBoxesInAnyOrderThenTheKingLeaves) {
    start(OPENING);
    steps(5);
    struct Box {
        int x, groundY, pages;
    };
    const Box guard = {250, 400, 1}, war = {600, 350, 2}, insect = {350, 400, 1};
    for (const Box& b : {war, guard, insect, guard, war}) {
        talks.clear();
        readAt(b.x + 10, b.groundY);
        ASSERT_EQ(talks.size(), 1u) << b.x;
        EXPECT_EQ(talks[0].pages, b.pages) << b.x;
        EXPECT_EQ(stage().clearState, 0);
    }
    talks.clear();
    placePlayer(910, 300);
    hold(PAD_UP);
    step();
    hold(0);
    ASSERT_EQ(talks.size(), 1u);
    EXPECT_EQ(talks[0].pages, 12);
    EXPECT_EQ(talks[0].box, &stageAs<stage00C>().kingTalk);
    EXPECT_EQ(stage().clearState, 2);
    EXPECT_FALSE(headless::musicPlaying());
    EXPECT_EQ(stage().bgmNumber, 3);
    EXPECT_EQ(stage().clearFrame, 0);
    EXPECT_FALSE(ranAway());
}

TEST_F(Stage00, SideFightRoomMapAndBuild) {
    start(ROOM_00B);
    const STAGE& s = stage();
    EXPECT_EQ(s.tileMap.widthPx, 700);
    EXPECT_EQ(s.tileMap.heightPx, 1000);
    EXPECT_EQ(s.bgmNumber, 22);
    EXPECT_EQ(s.backgroundNumber, 1);
    EXPECT_EQ(s.startX, 50);
    EXPECT_EQ(s.startY, 50);
    EXPECT_EQ(s.gateCount, 0);
    EXPECT_EQ(s.unitCount, 1);
    struct Cell {
        int column, row, kind;
    };
    // The gaps in both walls at rows 7-8, the ledge below them, the steps
    // of columns 1 and 12 (surface 500) and the floor (surface 550).
    const Cell cells[] = {
        {0, 6, 1}, {0, 7, 0}, {0, 8, 0}, {0, 9, 1}, {13, 6, 1}, {13, 7, 0}, {13, 8, 0}, {13, 9, 1},
        {1, 9, 0}, {1, 10, 1}, {2, 10, 0}, {2, 11, 1}, {12, 10, 1}, {11, 10, 0}, {0, 10, 3}, {6, 12, 3},
    };
    for (const Cell& c : cells) EXPECT_EQ(cell(c.column, c.row), c.kind) << c.column << "," << c.row;

    // The teacher, placed once on the first update, facing right.
    EXPECT_EQ(s.spawnCount, 1);
    const ENEMY& teacher = *s.enemies[0];
    EXPECT_EQ(teacher.alive, 1);
    EXPECT_EQ(teacher.x, 200);
    EXPECT_EQ(teacher.y, 150);
    EXPECT_EQ(teacher.facing, 1);
    untouchable();
    steps(60);
    EXPECT_EQ(stage().spawnCount, 1);
}

// The closing line runs on the update after the killing hit, and the clear
// (great, whatever the damage) comes in that same update, before his dying
// sequence has played.
TEST_F(Stage00, SideFightClosingLineThenClearAndGreatOnTheNextUpdate) {
    start(ROOM_00B);
    untouchable();
    placePlayer(300, 550);
    stage().damageTaken = 5;  // carried from the town: great regardless
    ENEMY& teacher = *stage().enemies[0];
    ASSERT_TRUE(killTeacher(teacher));
    EXPECT_EQ(stage().killCount, 1);
    talks.clear();
    const int clearBefore = stage().clearState;
    step();
    ASSERT_EQ(talks.size(), 1u);
    EXPECT_EQ(talks[0].firstLine, "やるようになったのう！");
    EXPECT_EQ(talks[0].pages, 1);
    EXPECT_EQ(talks[0].box->faces[0], 3);
    EXPECT_EQ(talks[0].box->sides[0], FACE_RIGHT);
    EXPECT_EQ(clearBefore, 0);
    EXPECT_EQ(stage().clearState, 1);
    EXPECT_EQ(stage().greatAchieved, 1);
    EXPECT_EQ(teacher.alive, 1) << "his dying sequence is still playing";

    ASSERT_TRUE(stepUntil([&] { return stage().clearState == 2; }));
    EXPECT_EQ(talks.size(), 1u) << "the line runs once";
    EXPECT_FALSE(ranAway());
}

// Booking the side fight: a first clear pays the base star and the HP skill;
// after an earlier clear by the town's goal only the skill.
TEST_F(Stage00, SideFightBooking) {
    for (bool goalFirst : {false, true}) {
        SCOPED_TRACE(goalFirst);
        player.cellState[0] = goalFirst ? CELL_CLEARED : CELL_OPEN;
        player.skills[SKILL_HP_UP] = 0;
        start(ROOM_00B);
        untouchable();
        placePlayer(300, 550);
        ASSERT_TRUE(killTeacher(*stage().enemies[0]));
        ASSERT_TRUE(stepUntil([&] { return stage().clearState == 2; }));
        const int stars = player.stars;
        talks.clear();
        book(0);
        EXPECT_EQ(player.skills[SKILL_HP_UP], 1);
        EXPECT_EQ(player.stars, stars + (goalFirst ? 0 : 1));
        EXPECT_EQ(player.cellState[0], CELL_GREAT);
        ASSERT_EQ(talks.size(), goalFirst ? 1u : 2u);
        if (!goalFirst) {
            EXPECT_EQ(talks[0].firstLine, "クリア得点");
        }
        EXPECT_EQ(talks.back().firstLine, "スキル「HPアップ」を会得した！");
    }
    EXPECT_FALSE(ranAway());
}

}  // namespace
