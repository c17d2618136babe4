#include "enemies/spikes.h"

#include "engine/draw.h"
#include "engine/resources.h"
#include "enemies/frames.h"
#include "player/deer.h"
#include "stage/stage.h"
#include "units/angles.h"

// ---- goalkun ---------------------------------------------------------------------

goalkun::goalkun() {
    maxHp = 10;
    width = 50;
    height = 50;
    power = 0;
    setShotCount(0);
    reset();
    floating = 1;
}

void goalkun::think(deer&) {
    stateTimer = stateTimer > 239 ? 0 : stateTimer + 1;
    blinkTimer = 1;  // never hit
}

// The spinning picture: frame 0 one way, and five fading copies of frame 1
// the other way at twice the speed, each three frames behind the next.
void goalkun::draw() {
    int cx = centerX();
    int cy = centerY();
    int t = stateTimer;
    drawCameraRota(cx, cy, 1.0, t * PI / 120, sheetFrame(imgGoal, 0), 190);
    for (int i = 0; i < 5; ++i) {
        drawCameraRota(cx, cy, 1.0, (t + 3 * i - 12) * (-PI) / 60, sheetFrame(imgGoal, 1), 70 + 30 * i);
    }
}

// ---- Spikes ----------------------------------------------------------------------

void spikeBase::spikeConstants(int w, int h, int picture, bool floats) {
    maxHp = 9999;
    width = w;
    height = h;
    power = 6000;
    powerAttribute = ATTR_THRUST;
    hasBodyBox = 1;
    image = picture;
    floating = floats ? 1 : 0;
    setShotCount(1);
    reset();
}

void spikeBase::spikeGuard() {
    if (!shots.empty()) shots[0].blinkFrames = 2;  // a touched player blinks 2 frames only
    if (state == STATE_AIRBORNE || state == STATE_GROUNDED) blinkTimer = 1;
}

hari::hari() { spikeConstants(50, 25, imgHari, false); }

void hari::think(deer&) { spikeGuard(); }

hari2::hari2() { spikeConstants(50, 25, imgHari, false); }

// Patrols its floor, turning at walls and where the floor ends (water counts
// as floor).
void hari2::think(deer&) {
    spikeGuard();
    if (state != STATE_GROUNDED) return;
    const TileMap& map = currentStage->tileMap;
    if (facing == 1) {
        if (move(2, 0) == 1) facing = 0;
        if (map.cellAt(x + width, y + height) == TILE_EMPTY) facing = 0;
    }
    if (facing == 0) {
        if (move(-2, 0) == 1) facing = 1;
        if (map.cellAt(x, y + height) == TILE_EMPTY) facing = 1;
    }
}

hari5::hari5() { spikeConstants(50, 25, imgHari, true); }

// Follows the player's height through anything.
void hari5::think(deer& player) {
    spikeGuard();
    if (player.centerY() < centerY()) {
        y -= 1;
    } else {
        y += 1;
    }
}

hari6::hari6() { spikeConstants(50, 50, imgHari2, true); }

// Up and down between obstacles; facing 1 is down (and mirrors the picture).
void hari6::think(deer&) {
    spikeGuard();
    if (facing == 1) {
        if (move(0, 2) == 1) facing = 0;
    } else {
        if (move(0, -2) == 1) facing = 1;
    }
}

hari7::hari7() { spikeConstants(50, 50, imgHari2, true); }

void hari7::think(deer&) { spikeGuard(); }

hari8::hari8() { spikeConstants(100, 100, imgHari3, true); }

// Circles clockwise: right, down, left, up, taking the next leg whenever the
// tile map stops it. Platform tops do not stop it.
void hari8::think(deer&) {
    spikeGuard();
    switch (aiA) {
    case 0:
        if (ENEMY::move(3, 0, false) == 1) aiA = 1;
        break;
    case 1:
        if (ENEMY::move(0, 3, false) == 1) aiA = 2;
        break;
    case 2:
        if (ENEMY::move(-3, 0, false) == 1) aiA = 3;
        break;
    case 3:
        if (ENEMY::move(0, -3, false) == 1) aiA = 0;
        break;
    default:
        break;
    }
}

hari9::hari9() { spikeConstants(50, 50, imgHari2, true); }

// Left and right between obstacles.
void hari9::think(deer&) {
    spikeGuard();
    if (facing == 1) {
        if (move(4, 0) == 1) facing = 0;
    } else {
        if (move(-4, 0) == 1) facing = 1;
    }
}
