#include "enemies/spirits.h"

#include <cmath>

#include "engine/draw.h"
#include "enemies/frames.h"
#include "engine/resources.h"
#include "platform/platform.h"
#include "player/deer.h"
#include "units/angles.h"

static_assert(sizeof(hono1) == sizeof(ENEMY) && sizeof(wota1) == sizeof(ENEMY) &&
              sizeof(wind1) == sizeof(ENEMY) && sizeof(earth1) == sizeof(ENEMY));

namespace {
constexpr int SHOT_KIND_WATER_RING = 76;
constexpr int SHOT_KIND_WIND_FAN = 20;
constexpr int SHOT_KIND_EARTH = 3;
constexpr int STATE_PAUSE = 2;  // wind1
constexpr int STATE_DASH = 2;   // earth1
constexpr int STATE_HOVER = 3;  // earth1
}  // namespace

void Spirit::setUpSpirit(int hp, int pow, int element, int shotSlots, int resists, int weakTo) {
    maxHp = hp;
    width = 100;
    height = 100;
    power = pow;
    powerAttribute = element;
    attributeRate[resists] = RATE_RESIST;
    attributeRate[weakTo] = RATE_WEAK;
    hasBodyBox = 1;
    floating = 1;
    setShotCount(shotSlots);
}

void Spirit::spiritDying(int frame0, int frame1) {
    int t = stateTimer;
    if (t == 0) {
        sndPlay(sndNochi00, 1, 1);
        stopBodyBox();
    }
    if (t <= 27) image = t % 2 == 0 ? frame0 : frame1;
    if (t == 28) alive = 0;
    stateTimer = t + 1;
}

// ---- hono1: homes in with at most 3 px a frame on each axis -----------------------------

hono1::hono1() {
    setUpSpirit(140, 30, ATTR_FIRE, 1, ATTR_FIRE, ATTR_WATER);
    hono1::reset();
}

void hono1::think(deer& player) {
    enterDyingWhenDead();
    if (state == STATE_DYING) {
        spiritDying(sheetFrame(imgHono01, 0), sheetFrame(imgHono01, 1));
        return;
    }
    int& t = stateTimer;
    if (t % 10 == 0) {
        int px = player.centerX();
        int py = player.centerY();
        if (centerX() < px && aiA < 3) {
            aiA += 1;
        } else if (px < centerX() && aiA > -3) {
            aiA -= 1;
        }
        if (centerY() < py && aiB < 3) {
            aiB += 1;
        } else if (py < centerY() && aiB > -3) {
            aiB -= 1;
        }
    }
    t = t < 20 ? t + 1 : 0;  // the speeds change at t = 0, 10 and 20
    image = sheetFrame(imgHono01, t < 10 ? 0 : 1);
    move(aiA, 0);
    move(0, aiB);
}

// ---- wota1: drifts and fires turned seven-way rings -----------------------------------

wota1::wota1() {
    setUpSpirit(180, 30, ATTR_WATER, 50, ATTR_WATER, ATTR_FIRE);
    wota1::reset();
}

void wota1::think(deer& player) {
    enterDyingWhenDead();
    if (state == STATE_DYING) {
        spiritDying(sheetFrame(imgWota01, 0), sheetFrame(imgWota01, 1));
        return;
    }
    int& t = stateTimer;
    if (t < 20) {
        t += 1;
    } else {
        int turn = sysRand(100);  // turns the ring by 0..pi/7
        for (int k = 0; k < 7; ++k) {
            spawnShot(power, centerX() - 15, centerY() - 15, 2 * k * PI / 7 + turn * PI / 700,
                      SHOT_KIND_WATER_RING);
        }
        aiA = sysRand(1);
        if (y < player.y - 200) {
            aiB = sysRand(1);  // far above him: up or down evenly
        } else {
            int draw = sysRand(10);
            aiB = draw < 8 ? 0 : 1;  // mostly up
        }
        t = 0;
    }
    image = sheetFrame(imgWota01, t < 10 ? 0 : 1);
    move(aiA * 2 - 1, 0);
    move(0, aiB * 2 - 1);
    if (y < 0 && aiB == 0) aiB = 1;  // turns down at the top of the map
}

// ---- wind1: shuttles up and down, a fan at each end -------------------------------------

wind1::wind1() {
    setUpSpirit(400, 15, ATTR_WIND, 100, ATTR_WIND, ATTR_EARTH);
    wind1::reset();
}

void wind1::think(deer& player) {
    enterDyingWhenDead();
    if (state == STATE_DYING) {
        spiritDying(sheetFrame(imgWind01, 0), sheetFrame(imgWind01, 1));
        return;
    }
    int& a = animCounter;  // the overlay's spin phase
    if (state == STATE_AIRBORNE) {
        a = a < 60 ? a + 1 : 0;
        image = sheetFrame(imgWind01, 0);
        // facing is its vertical direction: 1 down, 0 up.
        if (facing == 1) {
            if (move(0, 3) == 1) {
                facing = 0;
                state = STATE_PAUSE;
                stateTimer = 0;
            }
        } else if (move(0, -3) == 1 || y < 1) {
            facing = 1;
            state = STATE_PAUSE;
            stateTimer = 0;
        }
    } else if (state == STATE_PAUSE) {
        // The pause lasts until the spin phase reaches 60.
        if (a < 60) a += 1;
        if (a == 60) {
            double aimed = aimFromCenter(player);
            int sx = centerX() - 15;
            int sy = centerY() - 15;
            if (facing == 1) {
                // Stopped at the top: a wide fan of seven.
                static constexpr double wide[7] = {0,           0.31415926535, -0.31415926535, 0.6283185307,
                                                   -0.6283185307, 0.94247779605, -0.94247779605};
                for (double offset : wide) spawnShot(power, sx, sy, aimed + offset, SHOT_KIND_WIND_FAN);
            } else {
                static constexpr double narrow[5] = {0, 0.0785398163375, -0.0785398163375, 0.157079632675,
                                                     -0.157079632675};
                for (double offset : narrow) spawnShot(power, sx, sy, aimed + offset, SHOT_KIND_WIND_FAN);
            }
            state = STATE_AIRBORNE;
            a = 0;
        }
    }
}

void wind1::draw() {
    Czanzou::draw(110);
    drawBody();
    drawCameraRota(centerX(), centerY(), 1.0, animCounter * PI / 60, sheetFrame(imgWind01, 2), 255);
    drawShots();
}

// ---- earth1: drifts in, then dashes and hovers by turns -----------------------------------

earth1::earth1() {
    setUpSpirit(140, 30, ATTR_EARTH, 50, ATTR_EARTH, ATTR_WIND);
    earth1::reset();
}

void earth1::think(deer& player) {
    enterDyingWhenDead();
    if (state == STATE_DYING) {
        spiritDying(sheetFrame(imgEarth01, 0), sheetFrame(imgEarth01, 1));
        return;
    }
    int& t = stateTimer;
    int& a = animCounter;  // the spin angle
    if (state == STATE_AIRBORNE) {
        // Frame 1 from t = 10 on, kept through the later states.
        image = sheetFrame(imgEarth01, t < 10 ? 0 : 1);
        // The entry drift: sideways and down for 80 frames.
        if (t < 80) {
            if (move(facing * 4 - 2, 0) == 1) facing = 1 - facing;
            move(0, 1);
            t += 1;
        } else {
            t = 0;
            state = STATE_DASH;
        }
    } else if (state == STATE_DASH) {
        if (t == 0) {
            // Aimed at his top left corner, turned up to 0.2 rad to one side.
            double aimed = std::atan2(player.y - y, player.x - x);
            int r = sysRand(40);
            double d = aimed - 0.2 + r / 200.0;
            aiA = static_cast<int>(std::cos(d) * 8);
            aiB = static_cast<int>(std::sin(d) * 8);
        }
        if (t < 80) {
            // Holds still for 21 frames, then spins and dashes.
            if (t > 20) {
                a = a < 100 ? a + 1 : 0;
                move(aiA, 0);
                move(0, aiB);
            }
            t += 1;
        } else {
            state = STATE_HOVER;
            t = 0;
        }
    } else if (state == STATE_HOVER) {
        if (t < 120) {
            t += 1;
            if (t == 30 || t == 60) {
                double aimed = aimFromCenter(player);
                for (double offset : {0.0, 0.3926990816875, -0.3926990816875}) {
                    spawnShot(power, centerX() - 15, centerY() - 15, aimed + offset, SHOT_KIND_EARTH);
                }
            }
        } else {
            state = STATE_DASH;
            t = 0;
        }
    }
}

void earth1::draw() {
    Czanzou::draw(110);
    if (!blinkHidden()) {
        drawCameraRota(centerX(), centerY(), 1.0, animCounter * PI / 50, image, 255);
    }
    drawShots();
}
