// The deer hero played through the pad on a small stage, frame by frame as
// the main loop runs him: read the pad, step, draw, flip.
#include <gtest/gtest.h>

#include <algorithm>

#include "player/tests/deer_hero_fixture.h"

namespace {

using Play = HeroTest;

TEST_F(Play, WalksJumpsAttacksAndThrowsAWeapon) {
    const unsigned attack = padButton(input.buttonIndex[BUTTON_ATTACK]);
    const unsigned jump = padButton(input.buttonIndex[BUTTON_JUMP]);
    const unsigned use = padButton(input.buttonIndex[BUTTON_MANA_WEAPON_USE]);
    headless::setInputScript({
        {0, 0},
        {20, PAD_RIGHT},
        {50, jump},
        {52, 0},
        {90, attack},
        {92, 0},
        {130, use},
        {132, 0},
    });
    equip(1);  // the iron ball
    hero.x = 100;
    hero.y = GROUND_Y;

    int highest = GROUND_Y;
    int attackShots = 0;
    int ballShots = 0;
    for (int f = 0; f < 180; ++f) {
        input.update();
        hero.frameStep();
        gfxClear();
        hero.draw();
        hero.drawShots();
        gfxFlip();

        if (f == 49) {
            EXPECT_EQ(hero.x, 100 + 30 * 4) << "walked 30 frames";
            EXPECT_EQ(hero.state, STATE_GROUNDED);
        }
        if (f >= 50 && f < 90) highest = std::min(highest, hero.y);
        if (f == 89) {
            EXPECT_EQ(hero.y, GROUND_Y) << "landed again";
        }
        if (f == 91) attackShots = static_cast<int>(shotsOfKind(1).size());
        if (f == 131) ballShots = static_cast<int>(shotsOfKind(52).size());
    }
    // vy 17 set after gravity: the body rises 16 + 15 + ... + 1 pixels.
    EXPECT_EQ(GROUND_Y - highest, 16 * 17 / 2);
    EXPECT_EQ(attackShots, 1);
    EXPECT_EQ(ballShots, 1);
    EXPECT_EQ(hero.mp, hero.maxMp - 15);
    EXPECT_EQ(hero.cooldownLength[0], 170);
    EXPECT_LT(hero.cooldown[0], 170) << "runs down once the weapon has ended";
    EXPECT_EQ(hero.state, STATE_GROUNDED);
}

}  // namespace
