// Drawing of the current stage: scenery, level, units, shots, effects and the
// status displays, in the one order that keeps water over the units, effects
// over the water and the gauges over everything.
#include <algorithm>

#include "engine/draw.h"
#include "engine/frame_counter.h"
#include "engine/resources.h"
#include "engine/settings.h"
#include "enemies/enemy.h"
#include "platform/platform.h"
#include "player/deer.h"
#include "stage/hud.h"
#include "stage/stage.h"

namespace {

unsigned white() { return gfxGetColor(255, 255, 255); }

// A picture fixed to the screen's top-left corner, drawn opaque.
void drawFixed(int image) { gfxDrawImage(0, 0, image, 0); }

// One row of a scenery layer scrolling at 1/factor of the camera: copies at
// world x = 0, 640 factor, 1280 factor, ... as long as they can reach the
// stage's right edge.
void drawParallaxRow(int image, int factor, int y, int stageWidth) {
    const int step = 640 * factor;
    for (int x = 0; x < stageWidth + step; x += step) drawCameraParallax(x, y, image, 1, factor);
}

void setTint(int r, int g, int b) { gfxSetBright(r, g, b); }
void clearTint() { gfxSetBright(255, 255, 255); }

// The boss gauge's colour of each 1000-HP layer; 6 and above are white.
unsigned layerColour(int k) {
    switch (k) {
        case 0: return gfxGetColor(255, 255, 100);
        case 1: return gfxGetColor(100, 255, 100);
        case 2: return gfxGetColor(100, 100, 255);
        case 3: return gfxGetColor(155, 50, 255);
        case 4: return gfxGetColor(150, 150, 150);
        case 5: return gfxGetColor(0, 100, 0);
        default: return white();
    }
}

// The 500-pixel bar at (90, 15): `part` of 1000 HP, or all of it.
void gaugePart(int part, unsigned colour) { drawGaugeH(90, 15, 500, 20, part, 1000, colour); }
void gaugeFull(unsigned colour) { drawGaugeH(90, 15, 500, 20, 100, 100, colour); }

void drawBossGauge(const ENEMY& target, int trail, int gaugeTimer) {
    const int h = target.hp;
    const int m = target.maxHp;
    const bool blink = gaugeTimer > 30 && (gaugeTimer / 2) % 2 == 0;
    const unsigned red = gfxGetColor(255, 100, 100);

    gfxDrawImageStretched(50, 10, 80, 40, target.getImage(), 1);
    const int right = m > 1000 ? 590 : m * 5 / 10 + 90;
    gfxDrawBox(90, 15, right, 35, gfxGetColor(0, 0, 0), 1);

    // Each 1000 HP fill the bar once; a target with more shows its surplus as
    // a coloured layer over a full bar of the layer below, and the red trail
    // shows what the current series of hits took.
    const int k = std::max(h / 1000, 0);
    if (k == 0) {
        if (blink) {
            if (trail < 1001)
                drawGaugeH(90, 15, m * 5 / 10, 20, trail, m, red);
            else
                gaugeFull(red);
        }
        drawGaugeH(90, 15, m * 5 / 10, 20, h, m, layerColour(0));
        if (blink) {
            if (trail > 2000)
                gaugeFull(red);
            else
                gaugePart(trail - 1000, red);
        }
    } else if (k <= 5) {
        gaugeFull(layerColour(k - 1));
        if (blink) {
            if (trail > (k + 1) * 1000)
                gaugeFull(red);
            else
                gaugePart(trail - k * 1000, red);
        }
        gaugePart(h - k * 1000, layerColour(k));
        if (blink) {
            if (trail > (k + 2) * 1000)
                gaugeFull(red);
            else if (trail > (k + 1) * 1000)
                gaugePart(trail - (k + 1) * 1000, red);
        }
    } else {
        gaugeFull(layerColour(5));
        if (blink) gaugePart(trail - 6000, red);
        gaugePart(h - 6000, layerColour(6));
    }

    // The frame is cut where the bar of maxHp ends.
    gfxDrawImageRect(90, 15, 0, 0, m / 10 * 5 + 1, 20, imgEnemylife, 1, 0);
}

void drawTimeView(int elapsed) {
    fntDrawFormatted(480, 0, white(), "Time:%02d:%02d:%02d", elapsed / 3600, elapsed % 3600 / 60,
                     elapsed % 60 * 100 / 60);
}

}  // namespace

void STAGE::draw(deer& player, Hud& statusBar) {
    if ((clearState == 1 && clearFrame > 0) || clearState == 2) {
        drawClearSequence();
    } else {
        drawBackground();
        tileMap.draw();
        drawImageAlpha(0, 0, 1, imgDarkback, darkenAlpha);
        for (int i = 0; i < std::min<int>(gateCount, STAGE_GATES); ++i) gates[i].draw();
        const int listed = std::min(unitCount, static_cast<int>(enemies.size()));
        for (int i = 0; i < listed; ++i) {
            if (enemies[i] != nullptr && enemies[i]->alive != 0) enemies[i]->draw();
        }
        for (OBJECT* object : objects) {
            if (object != nullptr && object->active != 0) object->draw();
        }
        drawExtras();
        for (int i = 0; i < STAGE_PICKUP_TEXTS; ++i) {
            if (pickupTexts[i].kind != -1) drawPickupText(i);
        }
        player.draw();
        for (int i = 0; i < listed; ++i) {
            if (enemies[i] != nullptr && enemies[i]->alive != 0) enemies[i]->drawShots();
        }
        player.drawShots();
        tileMap.drawWater();
        for (const HitEffect& effect : effects) effect.draw();
        statusBar.draw(player, *this);
        if (player.skillOn(SKILL_RESEARCH) && gaugeTimer > 0 && gaugeTarget != nullptr)
            drawBossGauge(*gaugeTarget, targetHpTrail, gaugeTimer);
        drawPlayerGauges(player);
    }
    if (settings.timeView == 1) drawTimeView(elapsedFrames);
}

void STAGE::drawBackground() {
    const int w = tileMap.widthPx;
    const int h = tileMap.heightPx;
    const int ground = h - 480;  // the parallax layers' usual world y
    switch (backgroundNumber) {
        case 1:
        case 2:
            if (backgroundNumber == 2) setTint(255, 150, 150);
            drawFixed(imgBack1);
            drawParallaxRow(imgBack1B, 2, h - 780, w);
            drawParallaxRow(imgBack1B, 2, ground, w);
            if (backgroundNumber == 2) clearTint();
            break;
        case 3:
            drawFixed(imgBack1Y);
            setTint(100, 100, 150);
            drawParallaxRow(imgBack1B, 2, h - 780, w);
            drawParallaxRow(imgBack1B, 2, ground, w);
            clearTint();
            break;
        case 4:
        case 5:
            if (backgroundNumber == 5) setTint(255, 150, 150);
            drawFixed(imgBack1);
            drawParallaxRow(imgBack9, 8, ground, w);
            drawParallaxRow(imgBack6, 4, ground, w);
            if (backgroundNumber == 5) clearTint();
            break;
        case 6:
            for (int y = 0; y < h + 480; y += 480) {
                for (int x = 0; x < w + 640; x += 640) drawCameraParallax(x, y, imgBack11, 1, 1);
            }
            break;
        case 7:
            drawFixed(imgBack7);
            break;
        case 8:
        case 9:
        case 10:
            if (backgroundNumber == 9) setTint(255, 150, 150);
            if (backgroundNumber == 10) setTint(100, 100, 150);
            drawFixed(backgroundNumber == 10 ? imgBack1Y : imgBack1);
            drawParallaxRow(imgBack3B, 16, ground, w);
            drawParallaxRow(imgBack3, 12, ground, w);
            if (backgroundNumber != 8) clearTint();
            break;
        case 11:
            drawFixed(imgBack5);
            break;
        case 12:
            drawFixed(imgBack12);
            break;
        case 13: {
            // Falls one pixel per frame; a copy one picture higher closes the gap.
            const int offset = frameCounter % 480;
            for (int k = 0; k * 480 - 480 < h + 480; ++k) gfxDrawImage(0, k * 480 - 480 + offset, imgBack11, 0);
            break;
        }
        case 14:
            drawFixed(imgBack10);
            gfxDrawImage(0, frameCounter % 480, imgBack11, 0);
            break;
        case 15:
            drawFixed(imgBack10);
            break;
        case 16:
            drawFixed(imgBack8);
            drawParallaxRow(imgBack8B, 4, ground, w);
            break;
        default:
            break;
    }
}

void STAGE::drawPickupText(int i) {
    if (i < 0 || i >= STAGE_PICKUP_TEXTS) return;
    PickupText& line = pickupTexts[i];
    const int t = line.timer;
    if (t > 60) gfxSetBlendMode(1, 495 - 4 * t);
    // No stage places an item and item kinds have no names, so every item
    // pick-up reads the same.
    if (line.kind == 0)
        fntDrawFormatted(490, 200 + 20 * i, white(), "%d金ゲット", line.value);
    else
        fntDrawFormatted(490, 200 + 20 * i, white(), "%sゲット", "アイテム");
    if (t > 60) gfxSetBlendMode(0, 0);
    line.timer += 1;
    if (line.timer >= 120) line.kind = -1;
}

void STAGE::drawPlayerGauges(const deer& player) {
    gfxDrawImage(40, 435, imgStetusHpLabel, 1);
    gfxDrawImage(40, 455, imgStetusMpLabel, 1);

    const bool trailBlinks = playerHitTimer > 0 && (playerHitTimer / 2) % 2 == 0;
    if (player.maxHp > 0) {
        const int cells = (player.maxHp - 1) / 30 + 1;
        for (int i = 0; i < cells; ++i) {
            const int x = 76 + 27 * i;
            gfxDrawImage(x - 1, 435, imgStetusCellBack, 1);
            if (player.hp - 30 * i < 30 && trailBlinks)
                drawGaugeH(x, 436, 23, 13, std::min(playerHpTrail - 30 * i, 30), 30, gfxGetColor(255, 100, 100));
            drawGaugeH(x, 436, 23, 13, std::min(player.hp - 30 * i, 30), 30, gfxGetColor(255, 255, 100));
            gfxDrawImage(x - 1, 435, imgStetusCellFrame, 1);
        }
    }
    if (player.maxMp > 0) {
        const int cells = (player.maxMp - 1) / 30 + 1;
        for (int i = 0; i < cells; ++i) {
            const int x = 75 + 27 * i;
            gfxDrawImage(x, 455, imgStetusCellBack, 1);
            drawGaugeH(x + 1, 456, 23, 13, std::min(player.mp - 30 * i, 30), 30, gfxGetColor(100, 255, 100));
            gfxDrawImage(x, 455, imgStetusCellFrame, 1);
        }
    }
}
