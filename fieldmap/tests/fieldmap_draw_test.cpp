#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/draw.h"
#include "engine/frame_counter.h"
#include "fieldmap/fieldmap.h"
#include "fieldmap/tests/fieldmap_fixture.h"

namespace {

class MapDrawTest : public FieldMapTest {
protected:
    void SetUp() override {
        FieldMapTest::SetUp();
        setCell(33, CELL_OPEN);
        cursorTo(3, 3);
        fieldMap.panelTitle = "title";
    }
    void TearDown() override {
        imgFieldblack = savedFieldblack;
        FieldMapTest::TearDown();
    }
    void drawMap() {
        gfxClear();
        fieldMap.draw(player);
    }
    Rgb at(int x, int y) const { return rgb(headless::backPixel(x, y)); }
    // A w x h image of one colour.
    static int solid(int w, int h, int r, int g, int b) {
        const int image = gfxMakeImage(w, h);
        gfxSetDrawTarget(image);
        gfxDrawBox(0, 0, w, h, gfxGetColor(r, g, b), 1);
        gfxSetDrawTarget(GFX_SCREEN_BACK);
        return image;
    }
    // White ink of a region as min(r, b) per pixel: text on the green panel
    // reads close to the same text on black (the panel adds at most its red
    // and blue, well below 70).
    static std::vector<int> ink(int x1, int y1, int x2, int y2) {
        const std::vector<uint32_t> pixels = headless::backPixels();
        std::vector<int> out;
        for (int y = y1; y < y2; ++y) {
            for (int x = x1; x < x2; ++x) {
                const Rgb c = rgb(pixels[static_cast<size_t>(y * 640 + x)]);
                out.push_back(std::min(c.r, c.b));
            }
        }
        return out;
    }
    // The ink of `text` drawn alone on black with its top-left at (x, y), over
    // the region (x - 2, y - 2)-(x2, y2).
    static std::vector<int> textInk(int x, int y, int font, const char* text, int x2, int y2) {
        gfxClear();
        fntDrawText(x, y, text, gfxGetColor(255, 255, 255), font);
        return ink(x - 2, y - 2, x2, y2);
    }
    static bool sameInk(const std::vector<int>& a, const std::vector<int>& b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (std::abs(a[i] - b[i]) > 70) return false;
        return true;
    }

    int savedFieldblack = imgFieldblack;
};

bool near(Rgb c, int r, int g, int b, int tolerance = 2) {
    return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance && std::abs(c.b - b) <= tolerance;
}

TEST_F(MapDrawTest, TheFrameStandsAtTheOriginOfTheEightOrNineCellLayout) {
    struct Case {
        int state77;
        int x0, y0, size;
    };
    for (const Case& c : {Case{CELL_REVEALING, 15, 45, 400}, Case{CELL_CLEARED, 5, 25, 450},
                          Case{CELL_GREAT, 5, 25, 450}, Case{CELL_OPEN, 15, 45, 400}}) {
        setCell(77, c.state77);
        drawMap();
        const int midY = c.y0 + 100;
        EXPECT_TRUE(near(at(c.x0 - 1, midY), 255, 255, 255, 0)) << c.state77;
        EXPECT_TRUE(near(at(c.x0 - 2, midY), 150, 150, 150, 0)) << c.state77;
        EXPECT_TRUE(near(at(c.x0 - 3, midY), 150, 150, 150, 0)) << c.state77;
        EXPECT_TRUE(near(at(c.x0 + 100, c.y0 + c.size), 255, 255, 255, 0)) << c.state77;
    }
}

TEST_F(MapDrawTest, EachCellStateHasItsCover) {
    imgFieldblack = solid(50, 50, 255, 255, 255);  // white, to see the blink
    // The bare map picture under cell (1, 1), sampled off its centre dot.
    gfxClear();
    gfxDrawImageRect(15, 45, 0, 0, 400, 400, imgFieldmap, 0, 0);
    const Rgb bare = at(15 + 50 + 8, 45 + 50 + 8);
    const auto over = [&](int alpha) {
        return Rgb{bare.r + (255 - bare.r) * alpha / 255, bare.g + (255 - bare.g) * alpha / 255,
                   bare.b + (255 - bare.b) * alpha / 255};
    };
    const auto sample = [&](int state) {
        setCell(11, state);
        drawMap();
        return at(15 + 50 + 8, 45 + 50 + 8);
    };
    const Rgb hidden = sample(CELL_HIDDEN), open = sample(CELL_OPEN);
    EXPECT_TRUE(near(hidden, over(150).r, over(150).g, over(150).b)) << hidden.r << " " << hidden.g;
    EXPECT_TRUE(near(open, over(50).r, over(50).g, over(50).b)) << open.r << " " << open.g;

    // Revealing: dimmed for 4 frames of every 8.
    for (int t : {0, 3, 4, 7, 8, 12}) {
        fieldMap.state = FM_REVEAL;
        fieldMap.stateTimer = t;
        const Rgb c = sample(CELL_REVEALING);
        if (t % 8 < 4) EXPECT_TRUE(near(c, 50, 50, 50, 0)) << t;
        else EXPECT_TRUE(near(c, 255, 255, 255, 0)) << t;
    }
    fieldMap.state = FM_CURSOR;

    // Cleared and great: the great pictures, the sparkle by blinkCounter.
    const auto picture = [&](int image) {
        gfxClear();
        gfxDrawImageRect(15, 45, 0, 0, 400, 400, imgFieldmap, 0, 0);
        gfxDrawImage(65, 95, image, 1);
        return ink(65, 95, 115, 145);
    };
    const auto cellMask = [&](int state, int blink) {
        fieldMap.blinkCounter = blink;
        setCell(11, state);
        drawMap();
        return ink(65, 95, 115, 145);
    };
    ASSERT_NE(picture(imgGreat[1]), picture(imgGreat[0]));
    EXPECT_EQ(cellMask(CELL_CLEARED, 0), picture(imgGreat[2]));
    for (int blink : {0, 1, 4, 5, 30, 61})
        EXPECT_EQ(cellMask(CELL_GREAT, blink), picture(imgGreat[1])) << blink;
    for (int blink : {2, 3, 6, 29, 32})
        EXPECT_EQ(cellMask(CELL_GREAT, blink), picture(imgGreat[0])) << blink;
}

TEST_F(MapDrawTest, TheBackgroundDriftsByTheLastCharacterPlayed) {
    // Tiles with a 10 x 10 mark in their top-left corner, one colour per
    // picture; at frame 20 the marks of the three drifts fall on different
    // spots of the free strip above the map.
    int saved[3];
    const Rgb colours[3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
    for (int k = 0; k < 3; ++k) {
        saved[k] = imgFieldback[k];
        imgFieldback[k] = solid(50, 50, 0, 0, 0);
        gfxSetDrawTarget(imgFieldback[k]);
        gfxDrawBox(0, 0, 10, 10, gfxGetColor(colours[k].r, colours[k].g, colours[k].b), 1);
        gfxSetDrawTarget(GFX_SCREEN_BACK);
    }
    struct Case {
        int character;
        int tile;
        int x, y;  // a mark: right and down, right and up, left and down
    };
    const Case cases[] = {
        {CHARACTER_DEER, 0, 124, 24},
        {CHARACTER_MARI, 1, 124, 34},
        {CHARACTER_SENSEI, 2, 134, 24},
        {7, 2, 134, 24},
    };
    const int spots[3][2] = {{124, 24}, {124, 34}, {134, 24}};
    const int savedFrame = frameCounter;
    frameCounter = 70;  // m = 20
    for (const Case& c : cases) {
        player.character = c.character;
        drawMap();
        for (const auto& spot : spots) {
            const Rgb want = spot[0] == c.x && spot[1] == c.y ? colours[c.tile] : Rgb{0, 0, 0};
            EXPECT_TRUE(near(at(spot[0], spot[1]), want.r, want.g, want.b, 0))
                << c.character << " at " << spot[0] << "," << spot[1];
        }
    }
    frameCounter = savedFrame;
    for (int k = 0; k < 3; ++k) imgFieldback[k] = saved[k];
}

TEST_F(MapDrawTest, TheMapCharacterSlidesBackTowardsTheCellItCameFrom) {
    const int red = solid(20, 20, 255, 0, 0);
    const int frames[4] = {red, red, red, red};
    fieldMap.mapCharaFrames = frames;
    struct Case {
        int direction, dx, dy;
    };
    const int x = 15 + 150 + 10, y = 45 + 150 + 10;  // cell (3, 3)
    for (int s : {0, 1, 4, 9}) {
        for (const Case& c : {Case{0, 1, 0}, Case{1, 0, 1}, Case{2, -1, 0}, Case{3, 0, -1}}) {
            fieldMap.moveTimer = s;
            fieldMap.cursorDirection = c.direction;
            drawMap();
            const int px = x + c.dx * 5 * s, py = y + c.dy * 5 * s;
            EXPECT_TRUE(near(at(px, py), 255, 0, 0, 0)) << s << " " << c.direction;
            EXPECT_TRUE(near(at(px + 19, py + 19), 255, 0, 0, 0)) << s << " " << c.direction;
            EXPECT_FALSE(near(at(px - 1, py - 1), 255, 0, 0, 0)) << s << " " << c.direction;
        }
    }
}

TEST_F(MapDrawTest, TheZoomStretchesTheCaptureAboutTheCellAndDarkens) {
    // A grey screen with a red square at (300, 200)-(340, 240).
    const int capture = solid(640, 480, 200, 200, 200);
    gfxSetDrawTarget(capture);
    gfxDrawBox(300, 200, 340, 240, gfxGetColor(255, 0, 0), 1);
    gfxSetDrawTarget(GFX_SCREEN_BACK);
    fieldMap.zoomCapture = capture;
    fieldMap.state = FM_ZOOM;
    cursorTo(0, 0);  // centre (40, 70)

    fieldMap.stateTimer = 0;
    drawMap();
    EXPECT_TRUE(near(at(320, 220), 255, 0, 0, 0));
    EXPECT_TRUE(near(at(299, 220), 200, 200, 200, 0));
    EXPECT_TRUE(near(at(340, 220), 200, 200, 200, 0));

    // t = 15: k = 0.558, the picture spans (-44, -78)-(1308, 936); b = 127.
    fieldMap.stateTimer = 15;
    drawMap();
    EXPECT_TRUE(near(at(630, 385), 127, 0, 0));    // inside the grown square
    EXPECT_TRUE(near(at(580, 385), 100, 100, 100));  // left of it
    EXPECT_TRUE(near(at(630, 335), 100, 100, 100));  // above it
    EXPECT_TRUE(near(at(40, 70), 100, 100, 100));

    // t = 29: b = 8; the centre stays where it is.
    fieldMap.stateTimer = 29;
    drawMap();
    EXPECT_TRUE(near(at(40, 70), 6, 6, 6, 1));

    // The brightness is back to full afterwards; the map itself is not drawn.
    const int white = solid(10, 10, 255, 255, 255);
    gfxDrawImage(0, 0, white, 0);
    EXPECT_TRUE(near(at(5, 5), 255, 255, 255, 0));
    EXPECT_TRUE(near(at(100, 300), 6, 6, 6, 1));

    // After the zoom (mode 0, capture deleted): nothing but the cleared screen.
    fieldMap.state = FM_CURSOR;
    fieldMap.mode = FM_MODE_STAGE_CHOSEN;
    drawMap();
    EXPECT_TRUE(near(at(100, 300), 0, 0, 0, 0));
    EXPECT_TRUE(near(at(500, 100), 0, 0, 0, 0));
}

TEST_F(MapDrawTest, ThePanelShowsTheCellsTextsAndTimes) {
    player.clearTime[33] = 3725;
    player.greatTime[33] = 61;
    const std::vector<int> ctime = textInk(445, 451, fontHandle10, "CTime:01:02:08", 535, 468);
    const std::vector<int> gtime = textInk(535, 451, fontHandle10, "GTime:00:01:01", 628, 468);
    const std::vector<int> none = textInk(445, 451, fontHandle10, "", 535, 468);
    const std::vector<int> noneG = textInk(535, 451, fontHandle10, "", 628, 468);
    ASSERT_FALSE(sameInk(ctime, textInk(445, 451, fontHandle10, "CTime:01:02:09", 535, 468)));

    struct Case {
        int state;
        bool clear, great;
    };
    for (const Case& c : {Case{CELL_OPEN, false, false}, Case{CELL_CLEARED, true, false},
                          Case{CELL_REVEALING, false, false}, Case{CELL_GREAT, true, true}}) {
        setCell(33, c.state);
        drawMap();
        EXPECT_TRUE(sameInk(ink(443, 449, 535, 468), c.clear ? ctime : none)) << c.state;
        EXPECT_TRUE(sameInk(ink(533, 449, 628, 468), c.great ? gtime : noneG)) << c.state;
    }

    // A refused cell shows "?????" in all four texts.
    setCell(76, CELL_OPEN);
    cursorTo(7, 6);
    frame();
    ASSERT_EQ(fieldMap.panelTitle, "?????");
    const std::vector<int> title = textInk(445, 365, fontHandle13, "?????", 628, 385);
    const std::vector<int> goal = textInk(445, 417, fontHandle10, "C:?????", 628, 432);
    drawMap();
    EXPECT_TRUE(sameInk(ink(443, 363, 628, 385), title));
    EXPECT_TRUE(sameInk(ink(443, 415, 628, 432), goal));

    // Outside state 0 there is no panel.
    fieldMap.state = FM_REVEAL;
    drawMap();
    EXPECT_FALSE(sameInk(ink(443, 363, 628, 385), title));
}

TEST_F(MapDrawTest, TheWipeLiftsFromTheTopLeft) {
    fieldMap.state = FM_REVEAL;  // the same picture without panel or wipe
    drawMap();
    const Rgb bare63 = at(40, 60), bare25 = at(520, 360), bare31 = at(40, 360);
    fieldMap.state = FM_AFTER_CLEAR;

    // t = 0, the frame after the opening's return: squares 16-60 opaque,
    // 61-63 at alpha 225, 200 and 175.
    fieldMap.stateTimer = 0;
    drawMap();
    EXPECT_TRUE(near(at(600, 440), 0, 0, 0, 0));  // square 16
    EXPECT_TRUE(near(at(280, 40), 0, 0, 0, 0));   // square 60
    EXPECT_TRUE(near(at(40, 60), bare63.r * 80 / 255, bare63.g * 80 / 255, bare63.b * 80 / 255));
    EXPECT_FALSE(near(at(40, 60), 0, 0, 0, 0));

    // t = 40: squares up to 20 opaque, 21-30 fading, the rest gone.
    fieldMap.stateTimer = 40;
    drawMap();
    EXPECT_TRUE(near(at(280, 440), 0, 0, 0, 0));  // square 20
    EXPECT_TRUE(near(at(520, 360), bare25.r * 130 / 255, bare25.g * 130 / 255, bare25.b * 130 / 255));  // 25
    EXPECT_TRUE(near(at(40, 360), bare31.r, bare31.g, bare31.b, 0));  // square 31
}

// ---- Menu column ---------------------------------------------------------------------

TEST_F(MapDrawTest, SkillsTheCellsCharacterCannotUseAreStruckThrough) {
    player.skills[0] = 1;   // Mari cannot use it; the deer hero can
    player.skills[30] = 2;  // the other way round, and switched off
    struct Case {
        int column, row;
        bool struck0, struck30;
    };
    for (const Case& c : {Case{3, 3, false, true}, Case{5, 5, true, false}}) {
        setCell(10 * c.column + c.row, CELL_OPEN);
        cursorTo(c.column, c.row);
        fieldMap.menuScroll = 0;
        drawMap();
        EXPECT_EQ(near(at(598, 60 + 7), 150, 150, 150, 0), c.struck0) << c.column << c.row;
        fieldMap.menuScroll = 17;  // skill 30 on row 13
        drawMap();
        EXPECT_EQ(near(at(598, 60 + 18 * 13 + 7), 150, 150, 150, 0), c.struck30) << c.column << c.row;
    }
}

TEST_F(MapDrawTest, TheWeaponPageShowsTheCellCharactersListSlotsAndArrows) {
    // Weapon 1 is owned by the cell's character and sits in their slot 1;
    // the other two own weapon 2 and hold weapon 1 in slot 0, so a page that
    // read another character's record would show other rows and marks.
    struct Case {
        const char* who;
        int column, row;
        int character;
        const char* name1;  // the weapon texts' name of weapon 1
        bool upDownArrows;  // only the hero's page scrolls
        int titleY;
    };
    const Case cases[] = {
        {"hero", 3, 3, CHARACTER_DEER, "鉄球", true, 14},
        {"Mari", 5, 5, CHARACTER_MARI, "マリアッパー", false, 10},
        {"teacher", 5, 6, CHARACTER_SENSEI, "ウインドショット", false, 10},
    };
    const int y1 = 60 + 18 * 1, y2 = 60 + 18 * 2;
    const auto rowInk = [&](int y, const char* name, int markX) {
        gfxClear();
        fntDrawText(500, y, name, gfxGetColor(255, 255, 255), fontHandle13);
        if (markX >= 0) fntDrawText(markX, y, "E", gfxGetColor(255, 255, 255), fontHandle13);
        return ink(444, y - 1, 626, y + 16);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.who);
        const std::vector<int> expected1 = rowInk(y1, c.name1, 465);
        const std::vector<int> expected2 = rowInk(y2, "????????????", -1);
        const std::vector<int> title = textInk(480, c.titleY, fontHandle13, "マナウェポン", 600, 32);
        ASSERT_FALSE(sameInk(expected1, rowInk(y1, c.name1, 445)));
        player = deer();
        player.progressFlags[0] = 1;
        const int characters[] = {CHARACTER_DEER, CHARACTER_MARI, CHARACTER_SENSEI};
        for (int character : characters) {
            int* owned = character == CHARACTER_MARI     ? player.mariWeaponsOwned
                         : character == CHARACTER_SENSEI ? player.senseiWeaponsOwned
                                                         : player.deerWeaponsOwned;
            int* set = character == CHARACTER_MARI     ? player.mariSet
                       : character == CHARACTER_SENSEI ? player.senseiSet
                                                       : player.deerSet;
            const bool own = c.character == character;
            owned[own ? 1 : 2] = 1;
            set[own ? 1 : 0] = 1;
        }
        setCell(10 * c.column + c.row, CELL_OPEN);
        cursorTo(c.column, c.row);
        fieldMap.state = FM_WEAPON_PAGE;
        fieldMap.menuCursor = 3;
        fieldMap.menuScroll = 0;
        fieldMap.stateTimer = 40;  // active, arrows off
        drawMap();
        EXPECT_TRUE(sameInk(ink(444, y1 - 1, 626, y1 + 16), expected1));
        EXPECT_TRUE(sameInk(ink(444, y2 - 1, 626, y2 + 16), expected2));
        EXPECT_TRUE(sameInk(ink(478, c.titleY - 2, 600, 32), title));
        // The up and down arrows (15 x 15 at (520, 45) and (520, 330)) blink
        // in with the first 20 frames of the active phase.
        const std::vector<int> upOff = ink(520, 45, 535, 60), downOff = ink(520, 330, 535, 345);
        fieldMap.stateTimer = 20;
        drawMap();
        EXPECT_EQ(ink(520, 45, 535, 60) != upOff, c.upDownArrows);
        EXPECT_EQ(ink(520, 330, 535, 345) != downOff, c.upDownArrows);
    }
}

TEST_F(MapDrawTest, TheDescriptionBoxSlidesWithThePhase) {
    struct Case {
        int t, dx, dy;
    };
    const Case cases[] = {{5, 0, 60},      {20, 0, 0},     {103, 0, 36},  {202, 260, 0},
                          {303, -390, 0},  {401, -520, 0}, {503, 260, 0}, {0, 0, 120}};  // at t = 0 only the top edge shows
    const auto white = [&](int x, int y) { return near(at(x, y), 255, 255, 255, 0); };
    for (int page : {FM_SKILL_PAGE, FM_WEAPON_PAGE}) {
        for (const Case& c : cases) {
            fieldMap.state = page;
            fieldMap.stateTimer = c.t;
            drawMap();
            const int left = std::max(c.dx + 10, 0), right = std::min(c.dx + 630, 640);
            const int top = 358 + c.dy;
            EXPECT_TRUE(white((left + right) / 2, top)) << page << " " << c.t;
            if (top + 12 < 480) {
                EXPECT_FALSE(white((left + right) / 2, top + 12)) << page << " " << c.t;
            }
            const int edge = c.dx + 8 >= 0 ? c.dx + 8 : c.dx + 629;
            EXPECT_TRUE(white(edge, std::min(top + 50, 479))) << page << " " << c.t;
        }
    }
}

}  // namespace
