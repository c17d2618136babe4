#include "enemies/walkers.h"

#include "engine/draw.h"
#include "engine/resources.h"
#include "enemies/frames.h"
#include "platform/platform.h"
#include "units/angles.h"

namespace {

// Every walker and both bombs: strike resist and slash weak (walkers), or
// strike and fire weak, slash and thrust resist (bombs).
void walkerRates(ENEMY& e) {
    e.attributeRate[ATTR_STRIKE] = RATE_RESIST;
    e.attributeRate[ATTR_SLASH] = RATE_WEAK;
}

void bombRates(ENEMY& e) {
    e.attributeRate[ATTR_STRIKE] = RATE_WEAK;
    e.attributeRate[ATTR_FIRE] = RATE_WEAK;
    e.attributeRate[ATTR_SLASH] = RATE_RESIST;
    e.attributeRate[ATTR_THRUST] = RATE_RESIST;
}

// The bombs' blast: 300 x 300 around the body centre, four times the power,
// and it hurts the other enemies too. A full shot table fires nothing.
void blast(ENEMY& e) {
    int slot = e.spawnShot(e.power * 4, e.centerX() - 150, e.centerY() - 150, 0, 36);
    if (slot >= 0) e.shots[slot].setHurtsEnemies();
}

// The bombs' death opening: the stage keeps moving the shots, and the body
// box's slot is freed for the blast.
void bombDeathStart(ENEMY& e) {
    e.stunTimer = 0;
    sndPlay(sndNochi00, 1, 1);
    if (e.shotCount > 0 && !e.shots.empty()) e.shots[0].reset();
}

}  // namespace

// ---- Walkers ---------------------------------------------------------------------

void nochiWalker::walkerThink(int speed, TurnForm form, bool ledgeTest, const int (&sheet)[5]) {
    enterDyingWhenDead();
    switch (state) {
    case STATE_AIRBORNE:
        image = sheetFrame(sheet, 0);
        break;
    case STATE_GROUNDED:
        if (form == SEQUENTIAL) {
            walkSequential(speed);
        } else {
            walkExclusive(speed, ledgeTest);
        }
        walkAnimation(sheet);
        break;
    case STATE_DYING:
        runDying(&sheet[2], 3, sheetFrame(sheet, 4));
        break;
    default:
        break;
    }
}

bnochi::bnochi() {
    maxHp = 80;
    width = 50;
    height = 50;
    power = 45;
    walkerRates(*this);
    hasBodyBox = 1;
    setShotCount(1);
    reset();
}

void bnochi::think(deer&) { walkerThink(5, EXCLUSIVE, true, imgNochi08); }

nochi1::nochi1() {
    maxHp = 30;
    width = 50;
    height = 50;
    power = 20;
    walkerRates(*this);
    hasBodyBox = 1;
    setShotCount(1);
    reset();
}

void nochi1::think(deer&) { walkerThink(3, SEQUENTIAL, false, imgNochi01); }

nochi2::nochi2() {
    maxHp = 40;
    width = 50;
    height = 50;
    power = 20;
    walkerRates(*this);
    hasBodyBox = 1;
    setShotCount(1);
    reset();
}

void nochi2::think(deer&) { walkerThink(3, EXCLUSIVE, true, imgNochi01); }

rnochi::rnochi() {
    maxHp = 60;
    width = 50;
    height = 50;
    power = 30;
    walkerRates(*this);
    hasBodyBox = 1;
    setShotCount(1);
    reset();
}

void rnochi::think(deer&) { walkerThink(4, EXCLUSIVE, false, imgNochi02); }

// ---- kibaku: a walker that blows up 60 frames after it is killed ------------------

kibaku::kibaku() {
    maxHp = 40;
    width = 50;
    height = 50;
    power = 30;
    bombRates(*this);
    hasBodyBox = 1;
    setShotCount(2);
    reset();
}

void kibaku::think(deer&) {
    enterDyingWhenDead();
    switch (state) {
    case STATE_AIRBORNE:
        image = sheetFrame(imgKibaku, 0);
        break;
    case STATE_GROUNDED:
        walkExclusive(2, true);
        walkAnimation(imgKibaku);
        break;
    case STATE_DYING:
        if (stateTimer == 0) bombDeathStart(*this);
        stateTimer += 1;
        if (stateTimer < 60) {
            image = sheetFrame(imgKibaku, 1 + (stateTimer / 3) % 2);  // the fuse flashes
        } else if (stateTimer < 120) {
            image = imgBlank;
            if (stateTimer == 60) blast(*this);
        } else {
            alive = 0;
        }
        break;
    default:
        break;
    }
}

// ---- kibaku2: falls, hops twice and blows up on the next landing -------------------

kibaku2::kibaku2() {
    maxHp = 10;
    width = 50;
    height = 50;
    power = 30;
    bombRates(*this);
    setShotCount(2);
    reset();
}

void kibaku2::think(deer&) {
    enterDyingWhenDead();
    // The roll: a sideways step, and the roll angle (animCounter, 0..100)
    // turned by the same speed.
    auto roll = [this](int speed) {
        if (move(facing == 1 ? speed : -speed, 0) == 1) facing = 1 - facing;
        if (facing == 1) {
            animCounter = animCounter >= 100 ? 0 : animCounter + speed;
        } else {
            animCounter = animCounter < 1 ? 100 : animCounter - speed;
        }
    };
    switch (state) {
    case STATE_AIRBORNE:  // the fall after the spawn
        roll(3);
        break;
    case STATE_GROUNDED:  // first landing: a hop
        roll(2);
        vy = 14;
        state = 2;
        break;
    case 2:
        roll(1);
        if (landed == 1) {
            vy = 10;  // second hop
            state = 3;
        }
        break;
    case 3:
        roll(1);
        if (landed == 1) hp = 0;  // the next frame's opening starts the blast
        break;
    case STATE_DYING:
        if (stateTimer == 0) {
            bombDeathStart(*this);
            blast(*this);
        }
        stateTimer += 1;
        if (stateTimer < 60) {
            image = imgBlank;
        } else {
            alive = 0;
        }
        return;
    default:
        break;
    }
    image = sheetFrame(imgKibaku, 1 + (animCounter / 4) % 2);
}

void kibaku2::draw() {
    drawCameraRota(centerX(), centerY(), 1.0, animCounter * TWO_PI / 100, image, 255);
    drawShots();
}
