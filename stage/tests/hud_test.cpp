// The status bar: the character's bar and panels, the weapon slots with their
// cooldown gauges, the super and charge gauges and the slot marker.
#include <gtest/gtest.h>

#include <vector>

#include "engine/resources.h"
#include "player/deer.h"
#include "stage/hud.h"
#include "stage/stage.h"
#include "stage/tests/draw_fixture.h"

namespace {

// Every image the bar reads; a test gives pictures to the ones it looks at.
int* const kBarImages[] = {
    &imgUnifyShika, &imgUnifySensei, &imgUnifyMari, &imgStetusPanelLeft, &imgStetusPanelRight,
    &imgStetusBarBack, &imgStetusBarFrame, &imgTyougauge[0], &imgTyougauge[1], &imgMaristatus[0],
    &imgMaristatus[1], &imgSenseistatus[0], &imgEquip,
};

class StatusBar : public DrawTest {
protected:
    void SetUp() override {
        DrawTest::SetUp();
        // A full mp pool means no icon is darkened for cost.
        player.maxMp = player.mp = 999;  // every weapon affordable
        // No slot selected, so no marker is drawn unless a test picks one.
        player.selectedSlot = -1;
        for (int s = 0; s < deer::WEAPON_SLOTS; ++s) {
            // Every weapon set starts empty, so only the slots a test fills show icons.
            player.deerSet[s] = player.senseiSet[s] = player.mariSet[s] = -1;
            player.cooldownLength[s] = 1;  // used once, ready again
        }
    }
    // The images are globals shared by all tests; putting each back to -1 stops one test's
    // pictures from appearing in the next.
    void TearDown() override {
        for (int* image : kBarImages) *image = -1;
        for (int& icon : imgMskill) icon = -1;
        for (int& icon : imgSenseiskill) icon = -1;
        for (int& icon : imgMariskill) icon = -1;
        DrawTest::TearDown();
    }
    void draw() {
        // Clearing first means the checks see only what this draw put on the back buffer.
        gfxClear();
        bar.draw(player, stage);
    }

    deer player;
    STAGE stage;
    Hud bar;
};

// The colour a fully opaque channel value v shows at alpha a over black.
int blended(int v, int a) { return v * a / 255; }

}  // namespace

TEST_F(StatusBar, EachCharacterHasItsBarAndSidePanels) {
    imgUnifyShika = solidImage(300, 70, 250, 0, 0);
    imgUnifySensei = solidImage(300, 70, 0, 250, 0);
    imgUnifyMari = solidImage(300, 70, 0, 0, 250);
    imgStetusPanelLeft = solidImage(80, 54, 200, 200, 0);
    imgStetusPanelRight = solidImage(80, 54, 200, 200, 0);
    imgMaristatus[0] = solidImage(80, 80, 0, 200, 200);
    imgMaristatus[1] = solidImage(80, 80, 200, 0, 200);
    imgSenseistatus[0] = solidImage(80, 80, 200, 100, 0);

    player.character = CHARACTER_DEER;
    draw();
    // The bar is drawn at alpha 160 and the side panels at 190, so each expected channel is the
    // solid colour scaled by that alpha.
    EXPECT_NEAR(red(headless::backPixel(200, 410)), blended(250, 160), 2);
    EXPECT_NEAR(green(headless::backPixel(2, 402)), blended(200, 190), 2);
    EXPECT_NEAR(green(headless::backPixel(600, 440)), blended(200, 190), 2);
    // x 600 at row 420 lies above the right panel, which must leave it black.
    EXPECT_EQ(headless::backPixel(600, 420), 0u);  // the right panel starts at 428

    player.character = CHARACTER_SENSEI;
    draw();
    EXPECT_NEAR(green(headless::backPixel(200, 410)), blended(250, 160), 2);
    // The teacher's left picture is drawn at alpha 140 and the teacher has no right panel, so x
    // 600 stays black.
    EXPECT_NEAR(red(headless::backPixel(2, 479)), blended(200, 140), 2);
    EXPECT_EQ(headless::backPixel(600, 440), 0u);

    player.character = CHARACTER_MARI;
    draw();
    EXPECT_NEAR(blue(headless::backPixel(200, 410)), blended(250, 160), 2);
    EXPECT_NEAR(red(headless::backPixel(600, 405)), blended(200, 190), 2);
    // Mari's picture: the top 30 rows at 200, then fading by 4 a row.
    const std::pair<int, int> rows[] = {{402, 200}, {429, 200}, {430, 200}, {431, 196}, {440, 160}, {479, 4}};
    // Row 431 is one past the solid top, so 200 - 4 = 196; row 440 is ten past, 200 - 40 = 160;
    // row 479 is 49 past, giving 4.
    for (const auto& [y, alpha] : rows) EXPECT_NEAR(green(headless::backPixel(2, y)), blended(200, alpha), 2) << y;
}

TEST_F(StatusBar, WeaponSlotsShowIconsDarkenedWhenUnusable) {
    // Each icon's red channel is 10 * id + 50, so the red value read back names the weapon id
    // shown; e.g. 90 is weapon 4 and 120 is weapon 7.
    for (int id = 0; id < 20; ++id) imgMskill[id] = solidImage(50, 50, 10 * id + 50, 200, 0);
    for (int id = 0; id < 5; ++id) imgSenseiskill[id] = solidImage(50, 50, 10 * id + 50, 0, 200);
    for (int id = 0; id < 10; ++id) imgMariskill[id] = solidImage(50, 50, 10 * id + 50, 100, 100);
    imgStetusBarBack = solidImage(15, 51, 0, 0, 90);

    struct Case {
        int character;
        int set[3];
        int tripleWeapon;
        int cooldownOfSlot1;
        // Expected red channel at each icon's centre (0: no icon) and whether
        // the slot's bar shows.
        int icon[3];
        bool bar[3];
    };
    // Only tripleWeapon 1 opens the third slot; 2 leaves it shut like 0. A cooldown in slot 1
    // darkens its icon to blended(90, 80) = 28. Ids beyond a sheet (20 for the deer, 5 for the
    // teacher, 10 for Mari) show no icon and no bar, and Mari's 9 is darkened to blended(140, 80)
    // = 43 though it has an icon.
    const Case cases[] = {
        {CHARACTER_DEER, {0, 4, 7}, 0, 0, {50, 90, 0}, {true, true, false}},
        {CHARACTER_DEER, {0, 4, 7}, 1, 0, {50, 90, 120}, {true, true, true}},
        {CHARACTER_DEER, {0, 4, 7}, 2, 0, {50, 90, 0}, {true, true, false}},  // learned but off
        {CHARACTER_DEER, {-1, 4, 7}, 1, 5, {0, blended(90, 80), 120}, {false, true, true}},
        {CHARACTER_DEER, {20, 16, -1}, 1, 0, {0, 210, 0}, {false, true, false}},  // 20 has no icon
        {CHARACTER_SENSEI, {3, 5, 0}, 1, 0, {80, 0, 50}, {true, false, true}},
        {CHARACTER_MARI, {9, 10, 2}, 1, 0, {blended(140, 80), 0, 70}, {true, false, true}},  // 9 has an icon but no weapon
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        player.character = c.character;
        int* set = player.currentSet();
        for (int s = 0; s < 3; ++s) set[s] = c.set[s];
        player.setSkill(SKILL_TRIPLE_WEAPON, c.tripleWeapon);
        player.cooldown[1] = c.cooldownOfSlot1;
        player.cooldownLength[1] = c.cooldownOfSlot1 > 0 ? 20 : 1;
        draw();
        for (int s = 0; s < 3; ++s) {
            // Icon centres at x 385, 475 and 565, row 444; each slot's bar is found by the bar
            // image's blue of 90 at x 415 + 90 per slot.
            EXPECT_NEAR(red(headless::backPixel(385 + 90 * s, 444)), c.icon[s], 1) << "slot " << s;
            EXPECT_EQ(blue(headless::backPixel(415 + 90 * s, 440)) == 90, c.bar[s]) << "slot " << s;
        }
    }
}

// Each character's slots show icons of its own sheet: the deer hero's, the
// teacher's and Mari's sheets are told apart by colour.
TEST_F(StatusBar, EachCharacterShowsIconsOfItsOwnSheet) {
    for (int& icon : imgMskill) icon = solidImage(50, 50, 200, 0, 0);
    for (int& icon : imgSenseiskill) icon = solidImage(50, 50, 0, 200, 0);
    for (int& icon : imgMariskill) icon = solidImage(50, 50, 0, 0, 200);
    struct Case {
        int character, weapon;
        uint32_t colour;
    };
    const Case cases[] = {
        {CHARACTER_DEER, 0, 0xc80000},
        {CHARACTER_SENSEI, 0, 0x00c800},
        {CHARACTER_MARI, 2, 0x0000c8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.character);
        player.character = c.character;
        player.currentSet()[0] = c.weapon;
        draw();
        // 200 is 0xc8; the mask drops the top byte so only the colour is compared.
        EXPECT_EQ(headless::backPixel(385, 444) & 0xffffff, c.colour);
    }
}

TEST_F(StatusBar, CooldownGaugeFillsFromTheBottomAsTheCooldownRunsOut) {
    imgMskill[0] = solidImage(50, 50, 50, 200, 0);
    player.character = CHARACTER_DEER;
    player.deerSet[1] = 0;
    const uint32_t yellow = rgbOf(255, 255, 100);
    struct Case {
        int cooldown, length, top;  // top: first yellow row of the 50 (419-468), 469 when none
    };
    // The yellow fill starts at row 419 + 50 * cooldown / length, rounded down: 10 of 20 gives 444
    // and 30 of 40 gives 456; a length of 0 shows no fill at all.
    const Case cases[] = {{0, 40, 419}, {10, 20, 444}, {30, 40, 456}, {40, 40, 469}, {0, 0, 469}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cooldown * 100 + c.length);
        player.cooldown[1] = c.cooldown;
        player.cooldownLength[1] = c.length;
        draw();
        int top = 469;
        // Scans up from the bottom row of slot 1's gauge while the pixel is still yellow, ending
        // at the first yellow row.
        for (int y = 468; y >= 419 && headless::backPixel(510, y) == yellow; --y) top = y;
        EXPECT_EQ(top, c.top);
    }
}

TEST_F(StatusBar, ChargeGaugeFlashesOnlyWhenFullThroughTheSixtyOneFrameCycle) {
    player.character = CHARACTER_DEER;
    player.setSkill(SKILL_HOLY_SWORD, 1);
    const uint32_t dark = rgbOf(150, 0, 0), light = rgbOf(255, 100, 100), white = rgbOf(255, 255, 255);
    auto fullColour = [&](int b) {
        if (b < 8 || (b >= 30 && b <= 37)) return dark;
        if ((b >= 15 && b <= 21) || (b >= 45 && b <= 51)) return white;
        return light;
    };
    // 200 is a full charge and flashes through the cycle; 199 stays dark on every frame.
    for (int charge : {200, 199}) {
        player.charge = charge;
        bar.blinkCounter = 0;
        for (int frame = 0; frame < 61; ++frame) {
            draw();
            const int b = bar.blinkCounter;
            // Each draw advances the counter by one, wrapping at 61, so 61 draws bring it back to
            // 0.
            EXPECT_EQ(b, (frame + 1) % 61);
            EXPECT_EQ(headless::backPixel(334, 465), charge == 200 ? fullColour(b) : dark) << charge << " " << b;
        }
    }
    // 150 of 200 charged: the top quarter stays empty.
    player.charge = 150;
    draw();
    EXPECT_EQ(headless::backPixel(334, 431), 0u);
    EXPECT_EQ(headless::backPixel(334, 432), dark);
}

TEST_F(StatusBar, ChargeGaugeBelongsToTheHolySwordAndMarisDeathSlash) {
    player.charge = 200;
    struct Case {
        int character, skill, value;
        bool shown;
    };
    // The Holy Sword shows the gauge only with value 1 and only for the deer; the Death Slash
    // shows it only for Mari.
    const Case cases[] = {
        {CHARACTER_DEER, SKILL_HOLY_SWORD, 1, true},    {CHARACTER_DEER, SKILL_HOLY_SWORD, 2, false},
        {CHARACTER_DEER, SKILL_DEATH_SLASH, 1, false},  {CHARACTER_MARI, SKILL_DEATH_SLASH, 1, true},
        {CHARACTER_MARI, SKILL_MARI_CHARGE, 1, false},  {CHARACTER_MARI, SKILL_HOLY_SWORD, 1, false},
        {CHARACTER_SENSEI, SKILL_HOLY_SWORD, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        // Every skill is cleared so a skill set by an earlier case cannot show the gauge.
        for (int& skill : player.skills) skill = 0;
        player.character = c.character;
        player.setSkill(c.skill, c.value);
        draw();
        EXPECT_EQ(headless::backPixel(334, 465) != 0u, c.shown);
    }
}

TEST_F(StatusBar, SuperGaugeTakesThePlaceOfTheChargeAndShrinks) {
    player.character = CHARACTER_DEER;
    player.setSkill(SKILL_HOLY_SWORD, 1);
    player.charge = 200;
    const uint32_t dark = rgbOf(0, 0, 150), light = rgbOf(100, 100, 255), white = rgbOf(255, 255, 255);
    // Unlike the charge gauge, frames 45 to 51 stay dark here instead of white.
    auto superColour = [&](int b) {
        if (b < 8 || (b >= 30 && b <= 37) || (b >= 45 && b <= 51)) return dark;
        if (b >= 15 && b <= 21) return white;
        return light;
    };
    // 1050 of 2100 left fills 25 of the gauge's 50 rows, 445 to 469, while 444 stays black.
    player.superTimer = 1050;  // half the time left: the gauge's lower half
    for (int frame = 0; frame < 61; ++frame) {
        draw();
        EXPECT_EQ(headless::backPixel(334, 465), superColour(bar.blinkCounter)) << bar.blinkCounter;
        EXPECT_EQ(headless::backPixel(334, 444), 0u);
        EXPECT_EQ(headless::backPixel(334, 445), superColour(bar.blinkCounter));
    }
    player.superTimer = 2100;  // just started: nothing has run out yet
    draw();
    EXPECT_EQ(headless::backPixel(334, 420), superColour(bar.blinkCounter));
    player.superTimer = 1;  // still running: a sliver at the bottom
    draw();
    EXPECT_EQ(headless::backPixel(334, 469), superColour(bar.blinkCounter));
    EXPECT_EQ(headless::backPixel(334, 468), 0u);
}

TEST_F(StatusBar, SlotMarkerOnlyOnUsableSlots) {
    imgEquip = solidImage(10, 10, 0, 250, 250);
    struct Case {
        int selected, tripleWeapon, shownAt;  // shownAt -1: nowhere
    };
    // The marker is drawn at x 353 for slot 0 and 443 for slot 1; slot 2 at 533 appears only with
    // tripleWeapon 1, and -1 draws it nowhere.
    const Case cases[] = {{0, 0, 353}, {1, 0, 443}, {2, 0, -1}, {2, 1, 533}, {-1, 1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected * 10 + c.tripleWeapon);
        player.selectedSlot = c.selected;
        player.setSkill(SKILL_TRIPLE_WEAPON, c.tripleWeapon);
        draw();
        for (int x : {353, 443, 533})
            EXPECT_EQ(headless::backPixel(x + 2, 410) == rgbOf(0, 250, 250), x == c.shownAt) << x;
    }
}

TEST_F(StatusBar, ShowsTheStageTitle) {
    stage.setName("はじまりの草原");
    gfxClear();
    // Draws the title by hand at the place the bar uses, so the whole back buffer can be compared;
    // every other bar image is unset here, and the test expects the title to be all the bar draws.
    fntDrawText(55, 415, "はじまりの草原", gfxGetColor(255, 255, 255), -1);
    const std::vector<uint32_t> expected = headless::backPixels();
    draw();
    EXPECT_EQ(headless::backPixels(), expected);
}
