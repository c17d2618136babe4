#include "enemies/fliers.h"

#include <cmath>

#include "engine/draw.h"
#include "engine/resources.h"
#include "enemies/frames.h"
#include "platform/platform.h"
#include "player/deer.h"
#include "units/angles.h"

namespace {

// A whole-pixel step: ceil(v), and one pixel more toward the negative side
// when `sign` is below 0.
int paperStep(double v, double sign) {
    int step = static_cast<int>(std::ceil(v));
    if (sign < 0) step -= 1;
    return step;
}

}  // namespace

// ---- paper, paperura, paper2 -------------------------------------------------------

void paperFlier::paperConstants(int hp, int pow, int shotSlots) {
    maxHp = hp;
    width = 50;
    height = 100;
    power = pow;
    attributeRate[ATTR_STRIKE] = RATE_RESIST;
    attributeRate[ATTR_SLASH] = RATE_WEAK;
    attributeRate[ATTR_THRUST] = RATE_RESIST;
    hasBodyBox = 1;
    floating = 1;
    setShotCount(shotSlots);
    reset();
}

void paperFlier::flutterDying(int picture) {
    int& t = stateTimer;
    if (t == 0) {
        sndPlay(sndNochi00, 1, 1);
        stopBodyBox();
    }
    if (t <= 29) {
        image = t % 2 == 0 ? picture : imgBlank;
    } else if (t == 30) {
        alive = 0;
    }
    t += 1;
}

// Takes aim at the player once a cycle, then weaves toward that point for 59
// frames, straight through walls.
void paperFlier::paperThink(deer& player, const int (&sheet)[2]) {
    enterDyingWhenDead();
    int& t = stateTimer;
    if (state == STATE_DYING) {
        flutterDying(sheetFrame(sheet, 1));
        return;
    }
    if (state != STATE_AIRBORNE) return;
    if (t == 0) {
        aiA = player.centerX() - centerX();
        aiB = player.centerY() - centerY();
    }
    t += 1;
    if (t > 59) {
        t = 0;
        return;
    }
    double c = std::atan2(static_cast<double>(aiB), static_cast<double>(aiA));
    double h = c + HALF_PI;
    image = sheetFrame(sheet, static_cast<int>(t / 5.0) % 2);
    // Left to right as the formulas read, so the whole-pixel steps come out
    // the same to the last bit.
    double weave = std::sin(t * TWO_PI / 30);
    double half = std::sin(t * TWO_PI / 60);
    x += paperStep(std::cos(h) * weave * 6, std::cos(h) * half * 7);
    y += paperStep(std::sin(h) * weave * 6, std::sin(h) * half * 7);
    x += paperStep(std::cos(c) * 2, std::cos(c) * 3);
    y += paperStep(std::sin(c) * 2, std::sin(c) * 3);
}

paper::paper() { paperConstants(230, 50, 1); }

void paper::think(deer& player) { paperThink(player, imgPaper); }

paperura::paperura() { paperConstants(350, 50, 1); }

void paperura::think(deer& player) { paperThink(player, imgPaper2); }

paper2::paper2() { paperConstants(400, 30, 200); }

// Drifts right, then left, over a 240-frame cycle, firing a ring of fourteen
// every 20 frames up to 180, each ring turned half a step from the last.
void paper2::think(deer&) {
    enterDyingWhenDead();
    int& t = stateTimer;
    if (state == STATE_DYING) {
        flutterDying(sheetFrame(imgPaper2, 1));
        return;
    }
    if (state != STATE_AIRBORNE) return;
    image = sheetFrame(imgPaper2, (t / 5) % 2);
    t += 1;
    if (t < 240) {
        if (t < 200 && t % 20 == 0) {
            int sx = centerX() - 15;
            int sy = centerY() - 15;
            double turn = ((t / 20) % 2) * PI / 14;
            for (int i = 0; i < 14; ++i) spawnShot(power, sx, sy, i * PI / 7 + turn, 76);
        }
        move(static_cast<int>(std::sin(t * PI / 120) * 5), 0);
    } else {
        t = 0;
    }
}

// ---- pei ---------------------------------------------------------------------------

pei::pei() {
    maxHp = 120;
    width = 50;
    height = 100;
    power = 40;
    hasBodyBox = 1;
    floating = 1;
    setShotCount(1);
    reset();
}

// Bounces diagonally: each axis reverses when the tile map blocks it.
void pei::think(deer&) {
    enterDyingWhenDead();
    int& t = stateTimer;
    image = sheetFrame(imgPei, (animCounter / 5) % 2);
    if (state == STATE_DYING) {
        if (t == 0) {
            sndPlay(sndNochi00, 1, 1);
            stopBodyBox();
        }
        if (t <= 14) {
            image = sheetFrame(imgPei, t % 2);
        } else if (t <= 29) {
            image = t % 2 == 0 ? sheetFrame(imgPei, 0) : imgBlank;
        } else if (t == 30) {
            alive = 0;
        }
        t += 1;
        return;
    }
    if (state != STATE_AIRBORNE) return;
    if (aiA != 1 && aiA != -1) aiA = 1;
    if (aiB != 1 && aiB != -1) aiB = 1;
    if (move(aiA * 3, 0) == 1) aiA = -aiA;
    if (move(0, aiB * 10) == 1) aiB = -aiB;
}

// ---- stalker -----------------------------------------------------------------------

stalker::stalker() {
    maxHp = 1000;
    width = 50;
    height = 50;
    power = 50;
    floating = 1;
    image = imgStalker;
    setShotCount(100);
    reset();
}

// Circles the player at 150 px, clockwise on screen: a quarter turn in 100
// frames, 30 frames at each quarter point, then one shot inward.
void stalker::think(deer& player) {
    blinkTimer = 1;  // never hit
    enterDyingWhenDead();
    int& t = stateTimer;
    if (state == STATE_DYING) {
        if (t == 0) sndPlay(sndNochi00, 1, 1);
        if (t == 28) alive = 0;
        t += 1;
        return;
    }
    if (state != STATE_AIRBORNE) return;
    int b = t + 1;
    t = b;
    double theta = 0;
    double shotAngle = 0;
    bool fires = false;
    if (b <= 99) {
        theta = b * PI / 200;
    } else if (b <= 129) {
        theta = HALF_PI;
    } else if (b == 130) {
        fires = true;
        shotAngle = THREE_HALF_PI;
    } else if (b <= 229) {
        theta = (b - 30) * PI / 200;
    } else if (b <= 259) {
        theta = PI;
    } else if (b == 260) {
        fires = true;
        shotAngle = 0;
    } else if (b <= 359) {
        theta = (b - 60) * PI / 200;
    } else if (b <= 389) {
        theta = THREE_HALF_PI;
    } else if (b == 390) {
        fires = true;
        shotAngle = HALF_PI;
    } else if (b <= 489) {
        theta = (b - 90) * PI / 200;
    } else if (b <= 519) {
        theta = TWO_PI;
    } else if (b == 520) {
        fires = true;
        shotAngle = PI;
    } else {
        t = 0;  // b 521: the orbit starts over, without a move
        return;
    }
    if (fires) {
        spawnShot(power, centerX() - 15, centerY() - 15, shotAngle, 87);
        return;
    }
    // The body is square: width / 2 serves both axes.
    x = static_cast<int>(player.centerX() + 150 * std::cos(theta) - width / 2.0);
    y = static_cast<int>(player.centerY() + 150 * std::sin(theta) - width / 2.0);
}

// A jittering stack of nine enlarged, faded copies; the body at its own size
// is not drawn.
void stalker::draw() {
    Czanzou::draw(110);
    int cx = centerX();
    int cy = centerY();
    for (int i = 9; i >= 1; --i) {
        int shakeY = sysRand(2) - 1;  // y before x
        int shakeX = sysRand(2) - 1;
        drawCameraRota(cx + shakeX * i, cy + shakeY * i, 1 + i / 9.0, 0, image, 120 - 12 * i);
    }
    drawShots();
}
