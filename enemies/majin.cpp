#include "enemies/majin.h"

#include <cmath>

#include "enemies/frames.h"
#include "engine/resources.h"
#include "platform/platform.h"
#include "player/deer.h"
#include "stage/stage.h"
#include "units/angles.h"

static_assert(sizeof(majin2) == sizeof(ENEMY) && sizeof(majin3) == sizeof(ENEMY));

namespace {
// The casters' own value of pi, used where their rings are laid out.
constexpr double CASTER_PI = 3.1415926205;
constexpr int SHOT_KIND_BIG = 78;
constexpr int SHOT_KIND_RING = 61;
constexpr int STATE_CHOOSE = 2;     // majin2
constexpr int STATE_CAST = 3;       // majin2
constexpr int STATE_FADE_OUT = 2;   // majin3
constexpr int STATE_HIDDEN = 3;     // majin3
constexpr int STATE_FADE_IN = 4;    // majin3
}  // namespace

// ---- majin2 -----------------------------------------------------------------------

majin2::majin2() {
    setUpSpirit(1000, 30, ATTR_STRIKE, 200, ATTR_DARK, ATTR_LIGHT);
    width = 150;
    height = 150;
    majin2::reset();
}

void majin2::think(deer& player) {
    enterDyingWhenDead();
    if (state == STATE_DYING) {
        spiritDying(sheetFrame(imgMajin2, 0), sheetFrame(imgMajin2, 1));
        return;
    }
    int& t = stateTimer;
    if (state == STATE_AIRBORNE) {
        t += 1;
        image = sheetFrame(imgMajin2, (t % 30) / 10);
        if (t == 60) {
            state = STATE_CHOOSE;
            t = 0;
        }
        move(facing == 1 ? 5 : -5, 0);
        move(0, aiB);  // aiB: its vertical speed
        // It bobs within y 0..100 of the room.
        if (y < 0 && aiB <= 0) {
            aiB = -aiB;
        } else if (y > 100 && aiB > 0) {
            aiB = -aiB;
        }
    } else if (state == STATE_CHOOSE) {
        int speed = sysRand(6);
        aiB = speed - 3;
        int side = sysRand(1);
        facing = side;
        aux = sysRand(1000);
        state = aux < 400 ? STATE_AIRBORNE : STATE_CAST;
        t = 0;
    } else if (state == STATE_CAST) {
        image = sheetFrame(imgMajin2, 1);
        if (t == 0) {
            double aimed = aimFromCenter(player);
            spawnShotEx(power, centerX() - 50, centerY() - 50, aimed, SHOT_KIND_BIG, 6);
            for (int i = 0; i < 16; ++i) {
                spawnShotEx(power, centerX() - 10, centerY() - 10, aimed + i * CASTER_PI / 8, SHOT_KIND_RING, 4);
            }
        }
        t += 1;
        if (t > 50) {
            // Mostly toward him, one chance in about 2.4 away.
            int draw = sysRand(50);
            if (player.x < x) {
                facing = draw < 21 ? 1 : 0;
            } else {
                facing = draw < 21 ? 0 : 1;
            }
            state = STATE_AIRBORNE;
            t = 0;
        }
    }
}

// ---- majin3 -----------------------------------------------------------------------

majin3::majin3() {
    setUpSpirit(3000, 30, ATTR_STRIKE, 400, ATTR_DARK, ATTR_LIGHT);
    majin3::reset();
}

void majin3::think(deer&) {
    enterDyingWhenDead();
    if (state == STATE_DYING) {
        spiritDying(sheetFrame(imgMajin3, 0), sheetFrame(imgMajin3, 1));
        return;
    }
    int& t = stateTimer;
    if (state == STATE_AIRBORNE) {
        t += 1;
        image = sheetFrame(imgMajin3, (t % 20) / 10);
        if (t == 30 || t == 40) {
            // Double rings turned toward the point of its last jump (aiA, aiB
            // hold that direction, scaled by 10000; 0 before the first jump).
            double g = std::atan2(aiB, aiA);
            for (int i = 0; i < 16; ++i) {
                double angle = g + i * CASTER_PI / 8;
                int firstExtra = sysRand(2) + 3;
                int secondExtra = sysRand(2) + 4;
                spawnShotEx(power, centerX() - 10, centerY() - 10, angle, SHOT_KIND_RING, firstExtra);
                spawnShotEx(power, centerX() - 10, centerY() - 10, angle + 0.19634953878125, SHOT_KIND_RING,
                            secondExtra);
            }
        }
        if (t == 60) {
            state = STATE_FADE_OUT;
            t = 0;
        }
    } else if (state == STATE_FADE_OUT || state == STATE_FADE_IN) {
        t += 1;
        image = (t / 5) % 2 == 0 ? sheetFrame(imgMajin3, 2) : imgBlank;
        if (state == STATE_FADE_OUT && t > 60) {
            state = STATE_HIDDEN;
            t = 0;
        } else if (state == STATE_FADE_IN && t > 40) {
            state = STATE_AIRBORNE;
            t = 0;
        }
    } else if (state == STATE_HIDDEN) {
        blinkTimer = 1;  // the player's shots pass through it
        image = imgBlank;
        t += 1;
        if (t == 30) {
            int r = sysRand(1000);
            double g = r * CASTER_PI / 500;
            aiA = static_cast<int>(std::cos(g) * 10000);
            aiB = static_cast<int>(std::sin(g) * 10000);
            // 200 px away from g, through walls, kept inside the room's width
            // and near its top. A map narrower than the body (or none) puts it
            // at the left edge.
            x = static_cast<int>(x - aiA * 0.02);
            y = static_cast<int>(y - aiB * 0.02);
            int maxX = currentStage != nullptr ? currentStage->tileMap.widthPx - width : -1;
            if (maxX < 0) {
                x = 0;
            } else if (x < 0) {
                x = 0;
            } else if (x > maxX) {
                x = maxX;
            }
            if (y < 0) y = 0;
            if (y > 100) y = 100;
            state = STATE_FADE_IN;
            t = 0;
        }
    }
}
