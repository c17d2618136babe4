// The stage's frame: draw order, the clear sequence standing in for the
// level, the time display, pick-up lines, the boss gauge and the HP and MP
// cells.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemies/enemy.h"
#include "engine/resources.h"
#include "player/deer.h"
#include "stage/hud.h"
#include "stage/stage.h"
#include "stage/tests/draw_fixture.h"

namespace {

// An enemy that draws its picture plainly, so its place in the order shows.
class PictureEnemy : public ENEMY {
public:
    void draw() override { drawCamera(x, y, image, 1); }
};

// A stage whose extras are a red board under the first pick-up line.
class BoardStage : public STAGE {
public:
    void drawExtras() override { gfxDrawBox(480, 195, 640, 225, gfxGetColor(255, 0, 0), 1); }
};

// Pixels of one exact colour inside a screen rectangle.
int countIn(int x1, int y1, int x2, int y2, uint32_t colour) {
    const std::vector<uint32_t> screen = headless::backPixels();
    int n = 0;
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x) n += screen[static_cast<size_t>(y * 640 + x)] == colour ? 1 : 0;
    return n;
}

unsigned white() { return gfxGetColor(255, 255, 255); }

// The screen after drawing one text in white at (x, y), from a cleared screen.
std::vector<uint32_t> textReference(int x, int y, const std::string& text) {
    gfxClear();
    fntDrawText(x, y, text.c_str(), white(), -1);
    std::vector<uint32_t> screen = headless::backPixels();
    gfxClear();
    return screen;
}

class StageDrawing : public DrawTest {
protected:
    void TearDown() override {
        for (int* image : {&imgBack7, &imgDarkback, &imgDoor, &imgEquip, &imgStetusHpLabel, &imgStetusMpLabel,
                           &imgStetusCellBack, &imgStetusCellFrame, &imgEnemylife, &imgMapTiles[0][0],
                           &imgMapTiles[4][0]})
            *image = -1;
        DrawTest::TearDown();
    }
};

}  // namespace

// ---- Draw order --------------------------------------------------------------

TEST_F(StageDrawing, LayersStackInTheFrameOrder) {
    BoardStage stage;
    loadGrid(stage.tileMap, {
        "1............",
        ".............",
        "....5........",
        ".............",
    });
    stage.backgroundNumber = 7;
    imgBack7 = solidImage(640, 480, 60, 60, 60);
    imgMapTiles[0][0] = solidImage(50, 50, 0, 0, 250);
    imgMapTiles[4][0] = solidImage(50, 50, 0, 250, 250);
    imgDarkback = solidImage(640, 480, 0, 0, 0);
    stage.darkenAlpha = 128;
    imgEquip = solidImage(20, 20, 0, 255, 255);
    imgStetusHpLabel = solidImage(26, 16, 255, 128, 0);

    PictureEnemy alive, dead, swimmer;
    for (PictureEnemy* e : {&alive, &dead, &swimmer}) {
        e->width = e->height = 30;
        e->image = solidImage(30, 30, 250, 0, 0);
        e->setShotCount(2);
    }
    alive.alive = swimmer.alive = 1;
    alive.x = 100, alive.y = 100;
    dead.x = 300, dead.y = 100;
    swimmer.x = 200, swimmer.y = 100;  // inside the water cell (200, 100)-(250, 150)
    const int greenShot = solidImage(10, 10, 0, 255, 0);
    alive.shots[alive.spawnShot(1, 120, 100, 1.0, 116)].image = greenShot;
    dead.shots[dead.spawnShot(1, 300, 200, 1.0, 116)].image = greenShot;
    PictureEnemy doorman;  // in front of the door
    doorman.image = alive.image;
    doorman.alive = 1;
    doorman.x = 400, doorman.y = 100;
    stage.setUnitCount(4);
    stage.enemies = {&alive, &dead, &swimmer, &doorman};
    imgDoor = solidImage(50, 50, 200, 200, 0);
    stage.gates[0].set(400, 100, 0, 0, 0);
    stage.gateCount = 1;
    stage.gates[1].set(550, 100, 0, 0, 0);  // beyond gateCount: not drawn
    OBJECT sign;  // over the doorman, under the stage's board
    sign.place(420, 120, solidImage(80, 80, 0, 120, 0), 1);
    stage.objects[0] = &sign;
    OBJECT hidden;
    hidden.place(300, 300, sign.image, 0);
    stage.objects[1] = &hidden;

    deer player;
    player.x = 110, player.y = 100;
    player.width = player.height = 30;
    player.image = solidImage(30, 30, 255, 255, 255);
    player.maxHp = player.hp = 0;
    player.maxMp = player.mp = 0;
    player.selectedSlot = 0;  // the marker at (353, 408)
    player.shots[player.spawnShot(1, 125, 100, 1.0, 116)].image = solidImage(10, 10, 0, 0, 255);

    stage.effects[0].state = EFFECT_RESIST;  // centred in the water cell
    stage.effects[0].x = 240, stage.effects[0].y = 140;
    stage.effects[0].image = solidImage(6, 6, 255, 0, 255);
    stage.effects[1].state = EFFECT_RESIST;  // under the slot marker
    stage.effects[1].x = 360, stage.effects[1].y = 415;
    stage.effects[1].image = stage.effects[0].image;
    stage.effects[2].state = EFFECT_RESIST;  // under the HP label
    stage.effects[2].x = 45, stage.effects[2].y = 440;
    stage.effects[2].image = stage.effects[0].image;

    stage.pickupTexts[0] = {0, 50, 0};
    Hud bar;
    stage.draw(player, bar);

    // Background, then tiles, both under the darkening veil.
    EXPECT_NEAR(red(headless::backPixel(600, 300)), 30, 2);
    EXPECT_NEAR(blue(headless::backPixel(25, 25)), 125, 2);
    // Enemies over the veil; the player over the enemies; the dead enemy and its shot nowhere.
    EXPECT_EQ(headless::backPixel(105, 110), rgbOf(250, 0, 0));
    EXPECT_EQ(headless::backPixel(115, 125), rgbOf(255, 255, 255));
    EXPECT_NEAR(red(headless::backPixel(305, 110)), 30, 2);
    EXPECT_NEAR(red(headless::backPixel(305, 205)), 30, 2);
    EXPECT_EQ(green(headless::backPixel(305, 205)), red(headless::backPixel(305, 205)));
    // The door over the veil, the enemy in front of it, the object over the
    // enemy, the stage's board over the object.
    EXPECT_EQ(headless::backPixel(410, 140), rgbOf(200, 200, 0));
    EXPECT_EQ(headless::backPixel(405, 110), rgbOf(250, 0, 0));
    EXPECT_EQ(headless::backPixel(425, 125), rgbOf(0, 120, 0));
    EXPECT_EQ(headless::backPixel(495, 196), rgbOf(255, 0, 0));
    EXPECT_NEAR(red(headless::backPixel(560, 110)), 30, 2);  // the second gate is not in use
    EXPECT_NEAR(red(headless::backPixel(310, 310)), 30, 2);  // the inactive object
    // The enemy's shot over the player, the player's shot over that.
    const uint32_t enemyShot = headless::backPixel(122, 105);
    EXPECT_EQ(green(enemyShot), 255);
    EXPECT_LT(red(enemyShot), 100);
    const uint32_t playerShot = headless::backPixel(132, 105);
    EXPECT_GT(blue(playerShot), 180);
    EXPECT_LT(green(playerShot), 100);
    // Water over the swimmer, the mark over the water.
    const uint32_t swimming = headless::backPixel(210, 110);
    EXPECT_GT(red(swimming), 50);
    EXPECT_GT(green(swimming), 100);
    const uint32_t mark = headless::backPixel(240, 140);
    EXPECT_GT(red(mark), 150);
    EXPECT_GT(blue(mark), 150);
    // The pick-up line over the stage's board: white strokes in the red.
    EXPECT_EQ(headless::backPixel(485, 198), rgbOf(255, 0, 0));
    EXPECT_GT(countIn(490, 200, 640, 225, rgbOf(255, 255, 255)), 0);
    // The status bar over the effects, the HP label over both.
    EXPECT_EQ(headless::backPixel(360, 415), rgbOf(0, 255, 255));
    EXPECT_EQ(headless::backPixel(45, 440), rgbOf(255, 128, 0));
}

TEST_F(StageDrawing, TheClearSequenceStandsInForEverythingButTheTime) {
    struct Case {
        int clearState, clearFrame;
        bool levelShown;
    };
    const Case cases[] = {{0, 0, true}, {1, 0, true}, {1, 1, false}, {1, 200, false}, {2, 0, false}};
    imgBack7 = solidImage(640, 480, 60, 60, 60);
    imgStetusHpLabel = solidImage(26, 16, 255, 128, 0);
    settings.timeView = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clearState * 1000 + c.clearFrame);
        STAGE stage;
        stage.backgroundNumber = 7;
        stage.elapsedFrames = TIME_LIMIT_FRAMES;
        stage.clearState = c.clearState;
        stage.clearFrame = c.clearFrame;
        deer player;
        Hud bar;

        gfxClear();
        if (!c.levelShown) stage.drawClearSequence();
        fntDrawText(480, 0, "Time:59:59:98", white(), -1);
        const std::vector<uint32_t> sequenceAndTime = headless::backPixels();

        gfxClear();
        stage.draw(player, bar);
        EXPECT_EQ(headless::backPixel(300, 300) == rgbOf(60, 60, 60), c.levelShown);
        EXPECT_EQ(headless::backPixel(45, 440) == rgbOf(255, 128, 0), c.levelShown);
        EXPECT_EQ(bar.blinkCounter, c.levelShown ? 1 : 0);
        if (!c.levelShown) {
            EXPECT_EQ(headless::backPixels(), sequenceAndTime);
        }
    }
}

TEST_F(StageDrawing, TimeDisplayShowsMinutesSecondsAndHundredths) {
    const std::pair<int, const char*> cases[] = {
        {TIME_LIMIT_FRAMES, "Time:59:59:98"},
        {61 * 60 + 30, "Time:01:01:50"},
        {59, "Time:00:00:98"},
        {0, "Time:00:00:00"},
    };
    STAGE stage;
    stage.clearState = 2;  // nothing but the time display
    deer player;
    Hud bar;
    for (const auto& [frames, text] : cases) {
        SCOPED_TRACE(text);
        const std::vector<uint32_t> expected = textReference(480, 0, text);
        stage.elapsedFrames = frames;
        settings.timeView = 1;
        stage.draw(player, bar);
        EXPECT_EQ(headless::backPixels(), expected);
        gfxClear();
        settings.timeView = 0;
        stage.draw(player, bar);
        EXPECT_EQ(litPixelsIn(0, 0, 640, 480), 0);
    }
}

// ---- Pick-up lines -------------------------------------------------------------

TEST_F(StageDrawing, PickupLinesReadMoneyOrItemAtTheirRow) {
    STAGE stage;
    stage.pickupTexts[3] = {0, 50, 0};
    stage.pickupTexts[4] = {7, 1, 10};
    const std::vector<uint32_t> money = textReference(490, 260, "50金ゲット");
    stage.drawPickupText(3);
    EXPECT_EQ(headless::backPixels(), money);
    const std::vector<uint32_t> item = textReference(490, 280, "アイテムゲット");
    stage.drawPickupText(4);
    EXPECT_EQ(headless::backPixels(), item);
    EXPECT_EQ(stage.pickupTexts[3].timer, 1);
    EXPECT_EQ(stage.pickupTexts[4].timer, 11);
}

TEST_F(StageDrawing, PickupLinesFadeAfterSixtyFramesAndFreeThemselvesAt120) {
    struct Case {
        int timer, alpha;
    };
    const Case cases[] = {{0, 255}, {60, 255}, {61, 251}, {100, 95}, {119, 19}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timer);
        STAGE stage;
        stage.pickupTexts[0] = {0, 8, c.timer};
        gfxClear();
        stage.drawPickupText(0);
        EXPECT_NEAR(brightestIn(490, 200, 640, 220), c.alpha, 2);
        EXPECT_EQ(stage.pickupTexts[0].timer, c.timer + 1);
        EXPECT_EQ(stage.pickupTexts[0].kind, c.timer == 119 ? -1 : 0);
    }
}

TEST_F(StageDrawing, OnlyUsedPickupSlotsAreDrawnAndAdvanced) {
    STAGE stage;
    stage.pickupTexts[0] = {-1, 50, 5};
    stage.pickupTexts[9] = {0, 50, 5};
    stage.clearState = 0;
    deer player;
    Hud bar;
    stage.draw(player, bar);
    EXPECT_EQ(stage.pickupTexts[0].timer, 5);
    EXPECT_EQ(stage.pickupTexts[9].timer, 6);
    EXPECT_EQ(litPixelsIn(490, 200, 640, 220), 0);
    EXPECT_GT(litPixelsIn(490, 380, 640, 400), 0);
}

// ---- Boss gauge -----------------------------------------------------------------

namespace {

class BossGauge : public StageDrawing {
protected:
    void SetUp() override {
        StageDrawing::SetUp();
        player.setSkill(SKILL_RESEARCH, 1);
        player.maxHp = player.maxMp = 0;
        target.image = -1;
        stage.gaugeTarget = &target;
        stage.gaugeTimer = 20;  // up, not blinking
    }
    void TearDown() override {
        stage.gaugeTarget = nullptr;
        StageDrawing::TearDown();
    }
    // Draws the stage over a grey screen and returns the gauge's middle row.
    std::vector<uint32_t> gaugeRow(int hp, int maxHp, int trail = 0) {
        target.hp = hp;
        target.maxHp = maxHp;
        stage.targetHpTrail = trail;
        gfxClear();
        fillScreen(90, 90, 90);
        stage.draw(player, bar);
        const std::vector<uint32_t> screen = headless::backPixels();
        return std::vector<uint32_t>(screen.begin() + 25 * 640, screen.begin() + 26 * 640);
    }
    // Runs of one colour along the row from x = 90: (colour, length) pairs up to x = 600.
    static std::vector<std::pair<uint32_t, int>> runs(const std::vector<uint32_t>& row) {
        std::vector<std::pair<uint32_t, int>> out;
        for (int x = 90; x < 600; ++x) {
            if (out.empty() || out.back().first != row[static_cast<size_t>(x)])
                out.push_back({row[static_cast<size_t>(x)], 0});
            out.back().second += 1;
        }
        return out;
    }

    STAGE stage;
    ENEMY target;
    deer player;
    Hud bar;
};

const uint32_t kGrey = rgbOf(90, 90, 90), kBlack = 0, kRed = rgbOf(255, 100, 100),
               kYellow = rgbOf(255, 255, 100), kGreen = rgbOf(100, 255, 100),
               kBlue = rgbOf(100, 100, 255), kPurple = rgbOf(155, 50, 255), kSilver = rgbOf(150, 150, 150),
               kDarkGreen = rgbOf(0, 100, 0), kWhite = rgbOf(255, 255, 255);

using Runs = std::vector<std::pair<uint32_t, int>>;

}  // namespace

TEST_F(BossGauge, EachThousandHpIsALayerOverTheOneBelow) {
    struct Case {
        int hp, maxHp;
        Runs expected;
    };
    const Case cases[] = {
        {999, 3000, {{kYellow, 499}, {kBlack, 1}, {kGrey, 10}}},
        {2500, 3000, {{kBlue, 250}, {kGreen, 250}, {kGrey, 10}}},
        {1000, 3000, {{kYellow, 500}, {kGrey, 10}}},  // layer 1 empty: the full layer 0 shows
        {3200, 4000, {{kPurple, 100}, {kBlue, 400}, {kGrey, 10}}},
        {4600, 5000, {{kSilver, 300}, {kPurple, 200}, {kGrey, 10}}},
        {5200, 6000, {{kDarkGreen, 100}, {kSilver, 400}, {kGrey, 10}}},
        {6500, 9000, {{kWhite, 250}, {kDarkGreen, 250}, {kGrey, 10}}},
        {300, 600, {{kYellow, 150}, {kBlack, 150}, {kGrey, 210}}},  // the box ends where 600 HP would
        {0, 1000, {{kBlack, 500}, {kGrey, 10}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hp);
        EXPECT_EQ(runs(gaugeRow(c.hp, c.maxHp)), c.expected);
    }
}

TEST_F(BossGauge, TheRedTrailBlinksWhileTheGaugeIsFresh) {
    // (gaugeTimer / 2) even and above 30: shown.
    const std::pair<int, bool> timers[] = {{60, true}, {59, false}, {58, false}, {32, true}, {31, false}, {30, false}, {28, false}};
    for (const auto& [timer, shown] : timers) {
        SCOPED_TRACE(timer);
        stage.gaugeTimer = timer;
        const Runs expected = shown ? Runs{{kYellow, 400}, {kRed, 50}, {kBlack, 50}, {kGrey, 10}}
                                    : Runs{{kYellow, 400}, {kBlack, 100}, {kGrey, 10}};
        EXPECT_EQ(runs(gaugeRow(800, 1000, 900)), expected);
    }
}

TEST_F(BossGauge, TheTrailReachesIntoTheLayerAboveAndBelow) {
    stage.gaugeTimer = 60;
    struct Case {
        int hp, maxHp, trail;
        Runs expected;
    };
    const Case cases[] = {
        // Layer 0 with a trail beyond 1000: a full red bar behind, the
        // trail's part of layer 1 over the current HP.
        {400, 3000, 1300, {{kRed, 150}, {kYellow, 50}, {kRed, 300}, {kGrey, 10}}},
        // Layer 1: the trail's part of layer 1 between the full layer 0 and the current HP.
        {1200, 3000, 1700, {{kGreen, 100}, {kRed, 250}, {kYellow, 150}, {kGrey, 10}}},
        // Layer 1 with a trail in layer 2: red over all of it, then the layer-2 part over that.
        {1200, 3000, 2400, {{kRed, 500}, {kGrey, 10}}},
        // Layer 6 and above: the trail is not capped at the bar.
        {6100, 9000, 6400, {{kWhite, 50}, {kRed, 150}, {kDarkGreen, 300}, {kGrey, 10}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trail);
        EXPECT_EQ(runs(gaugeRow(c.hp, c.maxHp, c.trail)), c.expected);
    }
}

TEST_F(BossGauge, PortraitAndFrameCutToTheBarOfMaxHp) {
    target.image = solidImage(10, 10, 0, 200, 0);
    imgEnemylife = solidImage(600, 20, 200, 0, 200);
    target.hp = 500;
    target.maxHp = 999;  // the frame is 99 * 5 + 1 = 496 px wide
    stage.draw(player, bar);
    EXPECT_EQ(headless::backPixel(50, 10), rgbOf(0, 200, 0));
    EXPECT_EQ(headless::backPixel(79, 39), rgbOf(0, 200, 0));
    EXPECT_EQ(headless::backPixel(80, 40), 0u);
    EXPECT_EQ(headless::backPixel(585, 25), rgbOf(200, 0, 200));
    EXPECT_EQ(headless::backPixel(586, 25), 0u);
}

TEST_F(BossGauge, NeedsTheResearchSkillAndARunningTimer) {
    target.image = solidImage(10, 10, 0, 200, 0);
    target.hp = target.maxHp = 500;
    const std::pair<int, int> cases[] = {{0, 20}, {2, 20}, {1, 0}};  // skill value, gaugeTimer
    for (const auto& [skill, timer] : cases) {
        player.setSkill(SKILL_RESEARCH, skill);
        stage.gaugeTimer = timer;
        gfxClear();
        stage.draw(player, bar);
        EXPECT_EQ(litPixelsIn(40, 0, 640, 45), 0) << skill << " " << timer;
    }
}

TEST_F(BossGauge, ReadsADeadTarget) {
    target.alive = 0;
    EXPECT_EQ(runs(gaugeRow(0, 1000)), (Runs{{kBlack, 500}, {kGrey, 10}}));
}

// ---- HP and MP cells -------------------------------------------------------------

TEST_F(StageDrawing, HpCellsHoldThirtyPointsEach) {
    imgStetusCellBack = solidImage(25, 15, 0, 0, 120);
    STAGE stage;
    deer player;
    player.maxMp = 0;
    for (const auto& [maxHp, cells] : {std::pair{120, 4}, std::pair{121, 5}, std::pair{30, 1}, std::pair{0, 0}}) {
        player.maxHp = maxHp;
        player.hp = 0;
        gfxClear();
        stage.drawPlayerGauges(player);
        int shown = 0;
        for (int i = 0; i < 8; ++i) shown += headless::backPixel(75 + 27 * i, 440) == rgbOf(0, 0, 120) ? 1 : 0;
        EXPECT_EQ(shown, cells) << maxHp;
    }
}

TEST_F(StageDrawing, HpCellsFillWithTheBlinkingTrailBehind) {
    STAGE stage;
    deer player;
    player.maxHp = 120;
    player.hp = 50;
    player.maxMp = 0;
    stage.playerHpTrail = 80;
    // Cell 0 full (76-98), cell 1 two thirds (103-117); with the trail, the
    // red shows behind cells 1 and 2 (cell 2: 20 of 30, 130-144).
    const std::pair<int, bool> timers[] = {{0, false}, {30, false}, {28, true}, {29, true}, {2, false}, {1, true}};
    for (const auto& [timer, trail] : timers) {
        SCOPED_TRACE(timer);
        stage.playerHitTimer = timer;
        gfxClear();
        stage.drawPlayerGauges(player);
        const uint32_t hidden = trail ? rgbOf(255, 100, 100) : 0u;
        EXPECT_EQ(headless::backPixel(98, 440), rgbOf(255, 255, 100));
        EXPECT_EQ(headless::backPixel(99, 440), 0u);  // cell 0 has no trail: hp - 0 is not below 30
        EXPECT_EQ(headless::backPixel(117, 440), rgbOf(255, 255, 100));
        EXPECT_EQ(headless::backPixel(118, 440), hidden);
        EXPECT_EQ(headless::backPixel(125, 440), hidden);
        EXPECT_EQ(headless::backPixel(144, 440), hidden);
        EXPECT_EQ(headless::backPixel(145, 440), 0u);
    }
}

TEST_F(StageDrawing, MpCellsSitOnePixelLeftOfTheHpCells) {
    imgStetusCellBack = solidImage(25, 15, 0, 0, 120);
    STAGE stage;
    deer player;
    player.maxHp = player.hp = 0;
    player.maxMp = 60;
    player.mp = 45;
    stage.drawPlayerGauges(player);
    EXPECT_EQ(headless::backPixel(75, 460), rgbOf(0, 0, 120));  // background of cell 0
    EXPECT_EQ(headless::backPixel(76, 460), rgbOf(100, 255, 100));
    EXPECT_EQ(headless::backPixel(98, 460), rgbOf(100, 255, 100));
    EXPECT_EQ(headless::backPixel(103, 460), rgbOf(100, 255, 100));  // cell 1: 15 of 30
    EXPECT_EQ(headless::backPixel(113, 460), rgbOf(100, 255, 100));
    EXPECT_EQ(headless::backPixel(114, 460), rgbOf(0, 0, 120));
    EXPECT_EQ(headless::backPixel(129, 460), 0u);  // no third cell
}
