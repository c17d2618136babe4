#include "game/game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "fieldmap/fieldmap.h"
#include "game/tests/game_fixture.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "engine/input.h"
#include "game/headless_options.h"
#include "game/pause_menu.h"
#include "engine/settings.h"
#include "stage/gameflow.h"
#include "enemies/enemy.h"
#include "stage/stage.h"
#include "stage/stage_factory.h"
#include "stage/stage_info.h"
#include "stages/kit.h"
#include "stages/tests/placeholder_stage.h"
#include "player/deer.h"

namespace {

const unsigned DOWN = PAD_DOWN, ATTACK = padButton(0), JUMP = padButton(1), ACTION = padButton(2), PAUSE = padButton(5);

// ---- Frame timing --------------------------------------------------------------

class FrameTimingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        headless::use();
        ASSERT_EQ(sysInit(), 0);
        timing.start();
    }
    void TearDown() override { sysEnd(); }

    // Microseconds the wait of a drawn frame took.
    int64_t waitedMicros()
    {
        const int64_t before = headless::nowMicros();
        timing.waitForFrame();
        return headless::nowMicros() - before;
    }

    FrameTiming timing;
};

TEST_F(FrameTimingTest, AnEarlyFrameWaitsOutTheRestInWholeMilliseconds)
{
    headless::addWorkMicros(5000);
    EXPECT_FALSE(timing.skipFrame(false));
    EXPECT_EQ(timing.frameAccumulator, 5000);
    EXPECT_EQ(waitedMicros(), 11000);  // 11.67 ms truncated
    // The next slot begins where this one ends, 0.67 ms after the wait.
    EXPECT_NEAR(timing.frameAccumulator, -666.67, 0.01);
}

TEST_F(FrameTimingTest, ALateFrameSkipsAndCarriesTheExcess)
{
    headless::addWorkMicros(40000);
    EXPECT_TRUE(timing.skipFrame(false));
    EXPECT_NEAR(timing.frameAccumulator, 23333.33, 0.01);
    EXPECT_TRUE(timing.skipFrame(false));  // behind still: skipped again at once
    EXPECT_NEAR(timing.frameAccumulator, 6666.67, 0.01);
    EXPECT_FALSE(timing.skipFrame(false));
    EXPECT_EQ(waitedMicros(), 9000);  // 9.99999 ms truncated; the rest stays owed
    EXPECT_NEAR(timing.frameAccumulator, -1000.0, 0.01);
}

TEST_F(FrameTimingTest, ALateFrameThatMustBeDrawnWaitsNothingAndDropsItsLateness)
{
    headless::addWorkMicros(20000);
    EXPECT_FALSE(timing.skipFrame(true));
    EXPECT_EQ(waitedMicros(), 0);
    EXPECT_EQ(timing.frameAccumulator, 0);
}

TEST_F(FrameTimingTest, ALongStallIsCreditedAsAQuarterSecondAtMost)
{
    headless::addWorkMicros(10'000'000);
    int skips = 0;
    while (timing.skipFrame(false) && skips < 1000) ++skips;
    EXPECT_EQ(skips, 15);  // 250 ms is 15 frames
}

// ---- Main loop -------------------------------------------------------------------

class MainLoopTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        headless::use();
        input = InputState();
        fieldMap = FieldMap();
        ASSERT_EQ(game.startUp(), 0);
        frameCounter = 0;
        headless::clearLogs();
    }
    void TearDown() override { game.shutdown(); }

    // One main-loop iteration with `pad` held, after `work` microseconds of
    // computing. True when the frame was drawn (flipped).
    bool step(unsigned pad = 0, int64_t work = 0)
    {
        headless::setPad(pad);
        headless::addWorkMicros(work);
        const int flips = headless::flipCount();
        lastResult = game.mainLoopStep();
        return headless::flipCount() > flips;
    }
    // Nothing left that asks for the next frame to be drawn.
    void allowSkipping()
    {
        game.gameFlow->stageChanged = 0;
        currentStage->noFrameSkip = 0;
        game.forceDraw = 0;
        settings.frameSkip = 1;
    }
    // Opens the menu with Pause, waits for the list, picks entry `downs`, and
    // runs until it closes. Returns the frames the menu was open.
    int chooseFromMenu(int downs, int64_t work = 0)
    {
        int frames = 0;
        step(PAUSE, work);
        ++frames;
        EXPECT_TRUE(game.paused);
        while (game.pauseMenu->state != PAUSE_LIST && frames < 100) step(0, work), ++frames;
        for (int i = 0; i < downs; ++i) {
            step(DOWN, work);
            step(0, work);
            frames += 2;
        }
        step(ATTACK, work);
        ++frames;
        while (game.paused && lastResult && frames < 200) step(0, work), ++frames;
        return frames;
    }
    void enterStage()
    {
        fieldMap.setMode(FM_MODE_STAGE_CHOSEN);
        step();
        ASSERT_EQ(fieldMap.getMode(), FM_MODE_IN_STAGE);
    }

    GameFolder folder;
    Game game;
    bool lastResult = true;
};

TEST_F(MainLoopTest, ALateFrameIsSkippedOnlyWhenNothingAsksForIt)
{
    struct Case {
        const char* name;
        void (*set)(Game&);
    };
    const Case cases[] = {
        {"frame skip off", [](Game&) { settings.frameSkip = 0; }},
        {"stage or room just built", [](Game& g) { g.gameFlow->stageChanged = 1; }},
        {"stage asks", [](Game&) { currentStage->noFrameSkip = 1; }},
        {"forced", [](Game& g) { g.forceDraw = 1; }},
    };
    allowSkipping();
    EXPECT_FALSE(step(0, 40000));
    for (const Case& c : cases) {
        allowSkipping();
        c.set(game);
        const int64_t before = headless::nowMicros();
        EXPECT_TRUE(step(0, 40000)) << c.name;
        // Late already: neither the wait nor the flip adds time.
        EXPECT_EQ(headless::nowMicros() - before, 40000) << c.name;
    }
}

// The loop runs one update per 1/60 s of clock: on a machine that keeps up
// every update is drawn, on one that falls behind in its drawing, drawings
// are skipped and the updates keep their rate.
TEST_F(MainLoopTest, SixtyUpdatesASecondWhetherTheMachineKeepsUpOrNot)
{
    struct Case {
        const char* name;
        int frameSkip;
        int64_t updateWork;  // microseconds of computing before each update
        int64_t drawWork;    // microseconds after each flip, as a slow drawing would take
        bool allDrawn;
    };
    const Case cases[] = {
        {"idle, frame skip on", 1, 0, 0, true},
        {"idle, frame skip off", 0, 0, 0, true},
        {"2 ms a frame", 1, 2000, 0, true},
        {"5 ms a frame", 1, 5000, 0, true},
        {"drawing takes 20 ms", 1, 0, 20000, false},
        {"5 ms update, 15 ms drawing", 1, 5000, 15000, false},
    };
    constexpr int ITERATIONS = 600;
    game.player->progressFlags[0] = 1;  // the opening seen: the map idles, no window waits for a key
    for (const Case& c : cases) {
        allowSkipping();
        settings.frameSkip = c.frameSkip;
        headless::setFlipHook([&c](int) { headless::addWorkMicros(c.drawWork); });
        const int64_t start = headless::nowMicros();
        int drawn = 0;
        for (int i = 0; i < ITERATIONS; ++i) drawn += step(0, c.updateWork) ? 1 : 0;
        headless::setFlipHook(nullptr);
        const double seconds = double(headless::nowMicros() - start) / 1e6;
        EXPECT_NEAR(ITERATIONS / seconds, 60.0, 0.6) << c.name;
        if (c.allDrawn) {
            EXPECT_EQ(drawn, ITERATIONS) << c.name;
            EXPECT_NEAR(seconds, 10.0, 1.0 / 60) << c.name;
        } else {
            EXPECT_GT(drawn, 0) << c.name;
            EXPECT_LT(drawn, ITERATIONS) << c.name;
        }
    }
    EXPECT_EQ(game.mainLoopUpdates, ITERATIONS * std::size(cases));
}

TEST_F(MainLoopTest, FromStartUpUntilTheFirstStageNoFrameIsSkipped)
{
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(step(0, 40000)) << i;
    EXPECT_EQ(game.gameFlow->getStageChanged(), 1);
}

TEST_F(MainLoopTest, TheFrameAfterThePauseMenuClosedIsDrawn)
{
    allowSkipping();
    // Every frame runs late, so only forced frames are drawn.
    step(PAUSE, 20000);
    while (game.pauseMenu->state != PAUSE_LIST) ASSERT_FALSE(step(0, 20000));
    ASSERT_FALSE(step(ATTACK, 20000));
    bool drawn = false;
    while (game.paused) drawn = step(0, 20000);
    EXPECT_TRUE(drawn);
    EXPECT_FALSE(step(0, 20000));
}

TEST_F(MainLoopTest, PauseOnTheMapStopsTheMapAndRestoresTheFrameCounter)
{
    for (int i = 0; i < 10; ++i) step();
    const int counterAtPause = frameCounter;
    fieldMap.moveTimer = 100;  // counts down on every map update
    EXPECT_EQ(chooseFromMenu(0), 63);
    EXPECT_EQ(fieldMap.moveTimer, 100);
    EXPECT_FALSE(game.paused);
    EXPECT_EQ(frameCounter, counterAtPause);
    EXPECT_EQ(pausedFrameCounter, counterAtPause);
    EXPECT_TRUE(lastResult);
    step();
    EXPECT_EQ(fieldMap.moveTimer, 99);
    EXPECT_EQ(frameCounter, counterAtPause + 1);
}

TEST_F(MainLoopTest, PauseOpensAgainTheFrameAfterTheMenuClosed)
{
    chooseFromMenu(0);
    step(PAUSE);
    EXPECT_TRUE(game.paused);
}

TEST_F(MainLoopTest, QuitFromTheMapEndsAfterDrawingItsFrame)
{
    step(PAUSE);
    while (game.pauseMenu->state != PAUSE_LIST) step();
    for (int i = 0; i < 3; ++i) step(DOWN), step();
    step(ATTACK);
    int frames = 0;
    bool drawn = false;
    while (lastResult && frames < 100) drawn = step(), ++frames;
    EXPECT_FALSE(lastResult);
    EXPECT_EQ(frames, 31);
    EXPECT_TRUE(drawn);
}

TEST_F(MainLoopTest, StartingAStageBuildsItAndDrawsThatFrame)
{
    allowSkipping();
    // The allocator may hand the new stage the old one's address: mark the old.
    if (currentStage) currentStage->elapsedBlocks = 99;
    fieldMap.stageToStart = 42;
    fieldMap.setMode(FM_MODE_STAGE_CHOSEN);
    frameCounter = 500;
    EXPECT_TRUE(step(0, 40000));
    EXPECT_EQ(fieldMap.getMode(), FM_MODE_IN_STAGE);
    ASSERT_NE(currentStage, nullptr);
    EXPECT_EQ(currentStage->elapsedBlocks, 0);
    EXPECT_EQ(frameCounter, 0);
}

// The runner's --stage: the stage is chosen as the map's zoom would and the
// next main-loop frame starts it.
TEST_F(MainLoopTest, AChosenStageStartsOnTheNextFrameWithItsCellsCharacter)
{
    struct Case {
        int id;
        int character;
        int column, row;  // the map cursor afterwards
    };
    const Case cases[] = {
        {87, CHARACTER_MARI, 8, 7},
        {56, CHARACTER_SENSEI, 5, 6},
        {125, CHARACTER_MARI, 8, 0},  // a room: the cursor on its parent cell
        {200, CHARACTER_DEER, 8, 0},  // the opening: the cursor stays where it was
    };
    for (const Case& c : cases) {
        game.player->hp = 1;
        game.player->progressFlags[0] = 0;
        chooseStage(*game.player, c.id);
        EXPECT_EQ(fieldMap.getMode(), FM_MODE_STAGE_CHOSEN) << c.id;
        EXPECT_EQ(game.player->getCharacter(), c.character) << c.id;
        EXPECT_EQ(game.player->hp, game.player->maxHp) << c.id;
        EXPECT_EQ(game.player->mapColumn, c.column) << c.id;
        EXPECT_EQ(game.player->mapRow, c.row) << c.id;
        // A cell is opened and the opening counts as seen, so the clear is
        // booked on return; the opening itself still returns unbooked.
        if (c.id != 200) {
            EXPECT_EQ(game.player->cellState[10 * c.column + c.row], CELL_OPEN) << c.id;
        }
        EXPECT_EQ(game.player->progressFlags[0], c.id == 200 ? 0 : 1) << c.id;
        EXPECT_TRUE(step()) << c.id;
        EXPECT_EQ(fieldMap.getMode(), FM_MODE_IN_STAGE) << c.id;
        EXPECT_EQ(game.player->getStageId(), c.id) << c.id;
        EXPECT_EQ(game.player->x, currentStage->startX) << c.id;
    }
    for (int id : {0, 8, 80, 88, 100, 143, 200}) EXPECT_TRUE(isStartableStageId(id)) << id;
    for (int id : {-1, 9, 90, 99, 144, 199, 201}) EXPECT_FALSE(isStartableStageId(id)) << id;
}

// The runner's --stage on a room: the player starts where the gate into it
// puts him, free to walk; a cell keeps its own start.
TEST_F(MainLoopTest, ARoomStartedDirectlyStartsAtItsEntrance)
{
    struct Case {
        int id;
        bool room;
    };
    const Case cases[] = {{102, true}, {103, true}, {117, true}, {129, true}, {0, false}};
    deer& player = *game.player;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        int x = -1, y = -1;
        EXPECT_EQ(kit::entranceInto(c.id, x, y), c.room);
        startRoomAtItsEntrance(c.id);
        chooseStage(player, c.id);
        step();
        installStageMaker(c.id, nullptr);
        ASSERT_EQ(player.getStageId(), c.id);
        if (c.room) {
            EXPECT_EQ(player.x, x);
            EXPECT_EQ(player.y, y);
        } else {
            EXPECT_EQ(player.x, currentStage->startX);
            EXPECT_EQ(player.y, currentStage->startY);
        }
        const int startX = player.x;
        for (int i = 0; i < 20; ++i) step(PAD_RIGHT);
        EXPECT_GT(player.x, startX);
    }
}

// The stand-ins of stages not built yet can be played through: a stage's
// goal at its right end. The stage's stand-in is held behind its id, so the
// test outlives the stage's own class.
TEST_F(MainLoopTest, PlaceholderStagesLeadBackToTheMap)
{
    ScopedStageMaker standIn(75, [] { return new PlaceholderStage("stage75"); });
    chooseStage(*game.player, 75);
    step();
    int frames = 0;
    while (currentStage->clearState == 0 && frames < 600) step(PAD_RIGHT), ++frames;
    EXPECT_GE(game.player->x, 900);
    EXPECT_EQ(currentStage->greatAchieved, 1);
    while (fieldMap.getMode() != FM_MODE_MAP && frames < 2000) step(), ++frames;
    EXPECT_EQ(fieldMap.state, FM_AFTER_CLEAR);
    EXPECT_EQ(game.player->getStageId(), 75);
}

// A new game from the map: the opening starts by itself and is walked to the
// king, whose talk brings the map back with the opening seen and nothing
// else; then the town, its teacher beaten, and cell 0 booked.
TEST_F(MainLoopTest, ANewGamePlaysTheOpeningThenTheTownsSideFight)
{
    deer& player = *game.player;
    ASSERT_EQ(player.progressFlags[0], 0);
    int frames = 0;
    while (player.getStageId() != OPENING_STAGE_ID && frames < 100) step(), ++frames;
    ASSERT_EQ(fieldMap.getMode(), FM_MODE_IN_STAGE);
    EXPECT_EQ(player.getCharacter(), CHARACTER_DEER);

    // Action and Down held page every window at once; Up and a jump are
    // pressed every 16 frames while walking right, up the steps to the king.
    int stars = player.stars;
    int cells[deer::STAGE_ENTRIES];
    std::copy(std::begin(player.cellState), std::end(player.cellState), cells);
    frames = 0;
    while (fieldMap.getMode() == FM_MODE_IN_STAGE && frames < 3000) {
        const unsigned tapped = frames % 16 == 0 ? PAD_UP | JUMP : 0u;
        step(PAD_RIGHT | DOWN | ACTION | tapped);
        ++frames;
    }
    ASSERT_EQ(fieldMap.getMode(), FM_MODE_MAP);
    EXPECT_GT(player.x, 850);
    EXPECT_FALSE(headless::musicPlaying());
    for (int i = 0; i < 40; ++i) step();
    EXPECT_EQ(fieldMap.getMode(), FM_MODE_MAP) << "the opening is not started again";
    EXPECT_EQ(player.progressFlags[0], 1);
    EXPECT_EQ(player.stars, stars);
    EXPECT_TRUE(std::equal(std::begin(cells), std::end(cells), std::begin(player.cellState)));
    EXPECT_FALSE(std::filesystem::exists("save.dat"));

    // The town from the map: Attack on cell 0.
    player.mapColumn = 0;
    player.mapRow = 0;
    step(ATTACK);
    frames = 0;
    while (fieldMap.getMode() != FM_MODE_IN_STAGE && frames < 100) step(), ++frames;
    ASSERT_EQ(player.getStageId(), 0);
    step();
    // Up before the teacher on his ledge: his talk, then the side fight.
    player.x = 360;
    player.y = 150 - player.height;
    player.vy = 0;
    player.state = STATE_GROUNDED;
    player.landed = 1;
    step(PAD_UP | DOWN | ACTION);
    step();
    ASSERT_EQ(player.getStageId(), 102);
    EXPECT_EQ(headless::lastMusicNumber(), 22);

    // The teacher falls to injected hits; his line, the clear sequence and
    // the booking's two reward boxes are paged with Action and Down.
    player.blinkTimer = 1000000;
    ENEMY& teacher = *currentStage->enemies[0];
    for (frames = 0; teacher.hp > 0 && frames < 600; ++frames) {
        if (teacher.blinkTimer == 0 && teacher.state != STATE_DYING) {
            Shot& shot = player.shots[0];
            shot.reset();
            shot.kind = SHOT_KIND_BODY;
            shot.x = teacher.x - 10;
            shot.y = teacher.y - 10;
            shot.width = teacher.width + 20;
            shot.height = teacher.height + 20;
            shot.damage = 9999;
            shot.attribute = ATTR_SLASH;
            shot.hitActive = 1.0;
            shot.blinkFrames = 10;
            step();
            shot.reset();
        } else {
            step();
        }
    }
    ASSERT_LE(teacher.hp, 0);
    frames = 0;
    while (fieldMap.getMode() == FM_MODE_IN_STAGE && frames < 600) step(DOWN | ACTION), ++frames;
    frames = 0;
    while (fieldMap.state == FM_AFTER_CLEAR && frames < 600) step(DOWN | ACTION), ++frames;
    EXPECT_EQ(player.cellState[0], CELL_GREAT);
    EXPECT_EQ(player.stars, stars + 1);
    EXPECT_EQ(player.skills[20], 1);
    EXPECT_TRUE(std::filesystem::exists("save.dat"));
}

TEST_F(MainLoopTest, InAStageThePausedMenuShowsTheCaptureAndFreezesThePlayer)
{
    enterStage();
    // The last shown picture of the stage.
    gfxClear();
    gfxDrawBox(0, 0, 640, 480, gfxGetColor(0, 0, 200), 1);
    gfxFlip();
    game.player->blinkTimer = 50;
    step(PAUSE);
    ASSERT_TRUE(game.paused);
    ASSERT_NE(game.pauseMenu->capture, -1);
    for (int i = 0; i < 40; ++i) step();
    EXPECT_EQ(game.pauseMenu->state, PAUSE_LIST);
    EXPECT_NEAR(rgb(headless::frontPixel(600, 20)).b, 200 * 135 / 255, 2);
    EXPECT_EQ(game.player->blinkTimer, 50);
}

TEST_F(MainLoopTest, GivingUpEmptiesHpAndTheFinishedDeathReturnsToTheMap)
{
    enterStage();
    game.player->hp = 30;
    const int counter = frameCounter;
    chooseFromMenu(1);
    EXPECT_FALSE(game.paused);
    EXPECT_EQ(game.player->hp, 0);
    EXPECT_EQ(frameCounter, counter);  // restored to the value at the Pause press
    EXPECT_EQ(fieldMap.getMode(), FM_MODE_IN_STAGE);

    // The player's own death sequence runs and ends in the map, nothing booked.
    fieldMap.setState(FM_ZOOM);
    int frames = 0;
    while (fieldMap.getMode() == FM_MODE_IN_STAGE && frames < 1000) step(), ++frames;
    EXPECT_EQ(fieldMap.getMode(), FM_MODE_MAP);
    EXPECT_EQ(game.player->state, 40);
    EXPECT_EQ(fieldMap.state, FM_CURSOR);
}

TEST_F(MainLoopTest, BackToTheGameInAStageChangesNothing)
{
    enterStage();
    game.player->hp = 30;
    chooseFromMenu(0);
    EXPECT_EQ(game.player->hp, 30);
    EXPECT_EQ(fieldMap.getMode(), FM_MODE_IN_STAGE);
    EXPECT_TRUE(lastResult);
}

TEST_F(MainLoopTest, ALeftStageReturnsToTheMapWithAResult)
{
    enterStage();
    currentStage->clearState = 2;
    step();
    EXPECT_EQ(fieldMap.getMode(), FM_MODE_MAP);
    EXPECT_EQ(fieldMap.state, FM_AFTER_CLEAR);
}

TEST_F(MainLoopTest, PauseIsIgnoredWhereTheMenuWouldNotRun)
{
    struct Case {
        const char* name;
        int clearState;
        int hp;
        bool opens;
    };
    const Case cases[] = {
        {"playing", 0, 30, true},
        {"goal met and alive: clear sequence", 1, 30, false},
        {"goal met but dead", 1, 0, true},
        {"leaving", 2, 30, false},
        {"unknown clear state", 5, 30, false},
    };
    for (const Case& c : cases) {
        enterStage();
        currentStage->clearState = c.clearState;
        game.player->hp = c.hp;
        step(PAUSE);
        EXPECT_EQ(game.paused, c.opens) << c.name;
        if (game.paused) chooseFromMenu(0);  // Pause is held: the menu closes with it
        while (game.paused) step();
        step();
    }
    // The frame on which the chosen stage starts.
    fieldMap.setMode(FM_MODE_STAGE_CHOSEN);
    step(PAUSE);
    EXPECT_FALSE(game.paused);
    EXPECT_EQ(fieldMap.getMode(), FM_MODE_IN_STAGE);
}

TEST_F(MainLoopTest, FrameCounterWrapsAt60000)
{
    frameCounter = 60000;
    step();
    EXPECT_EQ(frameCounter, 0);

    enterStage();
    const int wraps = currentStage->elapsedBlocks;
    frameCounter = 59999;
    step();
    EXPECT_EQ(frameCounter, 60000);
    EXPECT_EQ(currentStage->elapsedBlocks, wraps);
    step();
    EXPECT_EQ(frameCounter, 0);
    EXPECT_EQ(currentStage->elapsedBlocks, wraps + 1);
}

// Time in the pause menu is not play. A stand-in stage is walked to its goal
// with a pause on the way, Right held throughout so the stage reads the same
// input whatever the pause's length; a pause longer than the counter's
// 60,000-frame block books the time of a short one. The paused frames run
// late, so none of them is drawn.
TEST_F(MainLoopTest, APauseLongerThanACounterBlockBooksOnlyThePlay)
{
    ScopedStageMaker standIn(75, [] { return new PlaceholderStage("stage75"); });
    deer& player = *game.player;
    constexpr int64_t LATE = 20000;
    auto bookedAfterPausing = [&](int pausedFrames) {
        player.clearTime[75] = TIME_LIMIT_FRAMES;
        player.cellState[75] = CELL_GREAT;  // both rewards had: no reward box waits for a key
        chooseStage(player, 75);
        step(PAD_RIGHT);
        for (int i = 0; i < 20; ++i) step(PAD_RIGHT);
        allowSkipping();
        step(PAD_RIGHT | PAUSE, LATE);
        EXPECT_TRUE(game.paused);
        for (int i = 0; i < pausedFrames; ++i) step(PAD_RIGHT, LATE);
        EXPECT_EQ(game.pauseMenu->state, PAUSE_LIST);
        step(PAD_RIGHT | ATTACK, LATE);
        int frames = 0;
        while (game.paused && frames < 100) step(PAD_RIGHT, LATE), ++frames;
        EXPECT_FALSE(game.paused);
        frames = 0;
        while (currentStage->clearState == 0 && frames < 600) step(PAD_RIGHT), ++frames;
        while (player.clearTime[75] == TIME_LIMIT_FRAMES && frames < 2000) step(), ++frames;
        return player.clearTime[75];
    };
    const int shortPause = bookedAfterPausing(100);
    EXPECT_GT(shortPause, 20);
    EXPECT_LT(shortPause, 600);
    EXPECT_EQ(bookedAfterPausing(GAME_COUNTER_WRAP + 100), shortPause);
}

TEST_F(MainLoopTest, EscapeOrAClosedWindowEndsTheLoop)
{
    EXPECT_TRUE(step());
    headless::setPad(0, true);
    EXPECT_FALSE(game.mainLoopStep());
    headless::setPad(0, false);
    headless::requestClose();
    EXPECT_FALSE(game.mainLoopStep());
}

// ---- The whole entry ---------------------------------------------------------------

class EntryTest : public ::testing::Test {
protected:
    void run(std::vector<headless::InputLine> script)
    {
        headless::Config config;
        config.flipLimit = 5000;  // a stuck game ends instead of hanging the test
        headless::use(config);
        headless::setInputScript(std::move(script));
        shown = 0;
        headless::setFlipHook([this](int) {
            // Only the frames a test looks at are read (reading one rasterizes it).
            if (lit.count(shown)) {
                const std::vector<uint32_t> pixels = headless::frontPixels();
                lit[shown] = int(std::count_if(pixels.begin(), pixels.end(), [](uint32_t p) { return (p & 0xffffff) != 0; }));
            }
            ++shown;
        });
        result = gameEntry();
        flips = headless::flipCount();
        headless::setFlipHook(nullptr);
    }
    int playedAt(const std::string& name) const
    {
        for (const auto& e : headless::soundLog())
            if (e.path.find(name) != std::string::npos) return e.flip;
        return -1;
    }

    GameFolder folder;
    int result = -2;
    int flips = 0;
    int shown = 0;           // frames shown (flips seen by the hook)
    std::map<int, int> lit;  // frame number -> its lit pixels; the test names the frames, -1 until read
};

TEST_F(EntryTest, TitleIrisOpeningMapPauseMenuQuit)
{
    // A new game zooms into the opening at once. There Action and Down held
    // page every window, and a jump with Up every 16 flips climbs to the king,
    // whose talk brings the map back at flip 473.
    std::vector<headless::InputLine> script = {{10, ATTACK}, {11, 0}};
    for (int f = 60; f < 470; f += 16) {
        script.push_back({f, PAD_RIGHT | DOWN | ACTION | JUMP | PAD_UP});
        script.push_back({f + 1, PAD_RIGHT | DOWN | ACTION});
    }
    script.push_back({474, 0});
    script.push_back({520, PAUSE});
    script.push_back({521, 0});
    for (int f = 560; f < 566; f += 2) {
        script.push_back({f, DOWN});
        script.push_back({f + 1, 0});
    }
    script.push_back({566, ATTACK});
    script.push_back({567, 0});
    lit = {{0, -1}, {39, -1}, {45, -1}, {100, -1}, {500, -1}};
    run(script);

    EXPECT_EQ(result, 0);
    // The choice at flip 566, then 31 frames of closing; the last one is drawn.
    EXPECT_EQ(flips, 598);
    EXPECT_EQ(playedAt("enter.wav"), 10);
    // Title music from the start, silenced by the press; then the opening's,
    // silenced by the king.
    EXPECT_EQ(headless::musicLog(), (std::vector<std::string>{"stop", "play Sound/bgm6.mp3", "volume 255", "stop",
                                                              "volume 255", "stop", "play Sound/bgm3.mp3",
                                                              "volume 255", "stop", "volume 255"}));
    ASSERT_EQ(shown, 598);
    EXPECT_GT(lit[0], 0);    // the title
    EXPECT_EQ(lit[39], 0);   // the iris fully closed
    EXPECT_EQ(lit[45], 0);   // the zoom into the opening, from the black screen
    EXPECT_GT(lit[100], 0);  // the opening
    EXPECT_GT(lit[500], 0);  // the map
    EXPECT_EQ(fieldMap.getMode(), FM_MODE_MAP);
}

TEST_F(EntryTest, EscapeEndsTheProgramFromEachLoop)
{
    for (int at : {5, 20, 80}) {
        run({{3, ATTACK * (at > 5)}, {4, 0}, {at, 0, true}});
        EXPECT_EQ(result, 0) << at;
        EXPECT_EQ(flips, at) << at;
    }
}

TEST_F(EntryTest, AClosedWindowEndsTheProgramFromEachLoop)
{
    for (int at : {5, 20, 80}) {
        run({{3, ATTACK * (at > 5)}, {4, 0}, {at, 0, false, true}});
        EXPECT_EQ(result, 0) << at;
        EXPECT_EQ(flips, at) << at;
    }
}

TEST_F(EntryTest, ScreenSettingChoosesTheWindowBeforeStartUp)
{
    run({{1, 0, true}});
    EXPECT_EQ(sysIsWindowed(), 0);
    ScopedWorkdir::write("setting.dat", "Screen:1\n");
    run({{1, 0, true}});
    EXPECT_EQ(sysIsWindowed(), 1);
}

}  // namespace
