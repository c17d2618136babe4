#include "enemies/platforms.h"

#include "engine/draw.h"
#include "engine/resources.h"
#include "enemies/frames.h"
#include "player/deer.h"
#include "units/angles.h"

namespace {

enum : int {
    CRUMBLE_WAIT = 0,
    CRUMBLE_HOLD = 2,  // the player landed: 11 more frames
    CRUMBLE_GONE = 3,  // no floor for 21 frames
};

}  // namespace

// ---- Planks ----------------------------------------------------------------------

void stepBase::stepConstants(int w) {
    maxHp = 10;
    width = w;
    height = 6;
    power = 0;
    isPlatform = 1;
    setShotCount(0);
    reset();
    floating = 1;
}

void stepBase::slide(int v) {
    aiA = x;  // where it was before this frame's move
    if (move(facing == 1 ? v : -v, 0) == 1) facing = 1 - facing;
    platformDx = x - aiA;
}

void stepBase::crumble(const deer& player) {
    int& t = stateTimer;
    switch (state) {
    case CRUMBLE_WAIT:
        isPlatform = 1;
        // Only the player sets it off, standing on it.
        if (player.x + player.width >= x && x + width >= player.x && player.y + player.height == y &&
            player.isLanded() == 1) {
            t = 0;
            state = CRUMBLE_HOLD;
        }
        break;
    case CRUMBLE_HOLD:
        isPlatform = 1;
        t += 1;
        if (t > 10) {
            t = 0;
            state = CRUMBLE_GONE;
        }
        break;
    case CRUMBLE_GONE:
        isPlatform = 0;
        t += 1;
        if (t > 20) {
            t = 0;
            state = CRUMBLE_WAIT;
        }
        break;
    default:
        break;
    }
    image = sheetFrame(imgStep, 1);
}

// While gone the plank spins once; otherwise it lies still.
void stepBase::drawCrumbling() {
    if (state == CRUMBLE_GONE) {
        drawCameraRota(centerX(), centerY(), 1.0, stateTimer * TWO_PI / 20, image, 255);
    } else {
        drawCamera(x, y, image, 1);
    }
}

step::step() { stepConstants(50); }

// Stages make a step invisible with a non-zero aiA; it still carries.
void step::think(deer&) {
    blinkTimer = 1;
    image = aiA != 0 ? imgBlank : sheetFrame(imgStep, 0);
}

step2::step2() { stepConstants(50); }

void step2::think(deer&) {
    blinkTimer = 1;
    slide(2);
    image = sheetFrame(imgStep, 0);
}

step3::step3() { stepConstants(300); }

void step3::think(deer&) {
    blinkTimer = 1;
    slide(1);
    image = imgStep3;
}

step4::step4() { stepConstants(50); }

void step4::think(deer& player) {
    blinkTimer = 1;
    crumble(player);
}

void step4::draw() { drawCrumbling(); }

step5::step5() { stepConstants(50); }

// Keeps sliding whatever its state, also while gone.
void step5::think(deer& player) {
    image = sheetFrame(imgStep, 1);
    slide(3);
    blinkTimer = 1;
    crumble(player);
}

void step5::draw() { drawCrumbling(); }

// ---- stepnochi -------------------------------------------------------------------

stepnochi::stepnochi() {
    maxHp = 40;
    width = 50;
    height = 50;
    power = 30;
    attributeRate[ATTR_STRIKE] = RATE_RESIST;
    attributeRate[ATTR_SLASH] = RATE_WEAK;
    hasBodyBox = 1;
    isPlatform = 1;
    setShotCount(1);
    reset();
}

// Walks toward the player's centre. platformDx is written only while it
// walks: falling or dying, its riders keep the last walking displacement.
void stepnochi::think(deer& player) {
    enterDyingWhenDead();
    switch (state) {
    case STATE_AIRBORNE:
        image = sheetFrame(imgNochi01, 0);
        break;
    case STATE_GROUNDED: {
        facing = centerX() < player.centerX() ? 1 : 0;
        int v = facing == 1 ? 2 : -2;
        platformDx = move(v, 0) == 1 ? 0 : v;
        walkAnimation(imgNochi01);
        break;
    }
    case STATE_DYING:
        runDying(&imgNochi01[2], 3, sheetFrame(imgNochi01, 4));
        break;
    default:
        break;
    }
}

// The body (blinking as usual), its shots, and always the plank on its head.
void stepnochi::draw() {
    drawBody();
    drawShots();
    drawCamera(x, y, sheetFrame(imgStep, 0), 1);
}
