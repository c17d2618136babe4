#include "bosses/hetoro.h"

#include "bosses/kit.h"
#include "engine/resources.h"
#include "platform/platform.h"
#include "player/deer.h"
#include "units/angles.h"

static_assert(sizeof(duelist) == sizeof(ENEMY));
static_assert(sizeof(hetoro) == sizeof(ENEMY));
static_assert(sizeof(hetoro2) == sizeof(ENEMY));
static_assert(sizeof(hetoro3) == sizeof(ENEMY));

namespace {

constexpr int KIND_EARTH_BALL = 3;
constexpr int KIND_SWORD = 19;
constexpr int KIND_WIND_BALL = 20;
constexpr int KIND_SPEAR = 33;
constexpr int KIND_LIGHT_BLADE = 106;

constexpr int FRAME_STRIKE = 2;
constexpr int FRAME_STAND = 3;

constexpr double RING_OF_SEVEN[7] = {0, 0.897597901, 1.795195802, 2.692793703, 3.590391604, 4.487989505, 5.385587406};
constexpr double RING_OF_FIVE[5] = {0, 1.2566370614, 2.5132741228, 3.7699111842, 5.0265482456};
constexpr double FAN_OF_TWO[2] = {0.392699081688, -0.392699081688};
constexpr double FAN_OF_SIX[6] = {0.31415926535, -0.31415926535, 0.6283185307,
                                  -0.6283185307, 0.94247779605, -0.94247779605};

// hetoro3's states beyond the shared ones.
constexpr int STATE_LAST_STAND = 8;
constexpr int STATE_LEAP_ASIDE = 15;
constexpr int STATE_LEVEL = 16;
constexpr int STATE_AIR_LUNGE = 17;
constexpr int STATE_GROUND_LUNGE = 18;

}  // namespace

// ---- The shared pieces ----

void duelist::startSword() {
    aiB = spawnShot(power, x + width * facing, y - 130, facing, KIND_SWORD);
    boss::play(sndEBlade);
}

void duelist::placeSword(int t) {
    if (t > 22) return;  // left where it is until it ends by itself
    Shot* sword = steeredShot(*this, aiB, KIND_SWORD);
    if (sword == nullptr) return;
    if (t <= 6) {
        sword->setPosition(facing == 1 ? x + width - 10 : x - 90, y - 80);
    } else if (t <= 17) {
        sword->setPosition(facing == 1 ? x + width + 2 * t - 24 : x - 2 * t - 76, y + 3 * (t - 7) - 80);
    } else {
        sword->setPosition(facing == 1 ? x + width + 10 : x - 110, y - 50);
    }
}

void duelist::startSpear() {
    aiB = spawnShot(power, centerX() - 75, y, facing, KIND_SPEAR);
    boss::play(sndESpear);
}

void duelist::placeSpear(int t) {
    if (t > 24) return;
    Shot* spear = steeredShot(*this, aiB, KIND_SPEAR);
    if (spear == nullptr) return;
    const int cx = centerX();
    int X;
    if (t <= 2) {
        X = facing == 1 ? cx - 75 - 5 * t : cx - 75 + 5 * t;
    } else if (t <= 9) {
        X = facing == 1 ? cx - 90 : cx - 60;
    } else if (t <= 19) {
        X = facing == 1 ? cx + 12 * t - 210 : cx - 12 * t + 60;
    } else {
        X = facing == 1 ? cx + 30 : cx - 180;
    }
    spear->setPosition(X, y);
}

void duelist::keepDistance(const deer& player, int a, int b) {
    const int d = centerX() - (player.x + player.width / 2);
    if (facing == 0) {
        if (d > 70) {
            move(-a, 0);
        } else if (d < 65) {
            move(b, 0);
        }
    } else {
        if (d < -70) {
            move(a, 0);
        } else if (d > -65) {
            move(-b, 0);
        }
    }
}

void duelist::volley(const deer& player, int kind, const double* offsets, int count) {
    const double aim = aimFromCenter(player);
    for (int i = 0; i < count; ++i) spawnShot(power, centerX() - 15, y + height / 2 - 15, aim + offsets[i], kind);
}

void duelist::fallIn(const int* sheet) { image = sheet[FRAME_STAND]; }

void duelist::walk(const deer& player, const int* sheet) {
    int& t = stateTimer;
    image = sheet[(t / 5) % 2];
    if (t < 60) {
        if (t % 30 < 20) move(facing == 1 ? 4 : -4, 0);
        if (t % 30 == 25) faceTowards(player);
        t += 1;
    } else {
        t = 0;
        state = aiA == 1 ? 4 : 2;
    }
}

void duelist::rise(const int* sheet, int nextState) {
    int& t = stateTimer;
    vy = 1;
    if (t < 20) {
        boss::afterimage(*this, t);
        move(0, -10);
        image = sheet[FRAME_STAND];
        t += 1;
    } else if (t < 40) {
        t += 1;
    } else {
        state = nextState;
        t = 0;
    }
}

void duelist::hoverRings(const deer& player, const int* sheet, int ringCount, int nextState) {
    int& t = stateTimer;
    vy = 1;
    if (t < 100) {
        keepDistance(player, 5, 3);
        if (t % 30 == 25) {
            faceTowards(player);
        } else if (t % 30 == 29) {
            volley(player, KIND_EARTH_BALL, ringCount == 7 ? RING_OF_SEVEN : RING_OF_FIVE, ringCount);
        }
        image = sheet[FRAME_STAND];
        t += 1;
    } else if (t < 120) {
        faceTowards(player);
        t += 1;
    } else {
        state = nextState;
        t = 0;
    }
}

void duelist::plunge(const deer& player, const int* sheet, bool chase, int nextState) {
    int& t = stateTimer;
    boss::afterimage(*this, t);
    if (t == 0) startSword();
    move(0, 8);  // on top of gravity
    if (chase && landed == 0) {
        const int d = centerX() - (player.x + player.width / 2);
        if (facing == 0) {
            move(d > 70 ? -5 : 3, 0);
        } else {
            move(d < -70 ? 5 : -3, 0);
        }
    }
    placeSword(t);
    t += 1;
    image = sheet[FRAME_STRIKE];
    if (t == 40) {
        aiB = 0;
        aiA = 0;
        t = 0;
        state = nextState;
    }
}

void duelist::lunge(const int* sheet, bool inAir) {
    int& t = stateTimer;
    if (inAir) vy = 1;
    boss::afterimage(*this, t);
    if (t == 0) startSpear();
    // The body moves first; the spear is placed from where it arrived.
    if (t >= 10 && t <= 24) {
        const int s = inAir ? 35 : 13;
        move(facing == 1 ? s : -s, 0);
    }
    placeSpear(t);
    t += 1;
    image = sheet[FRAME_STRIKE];
    if (t == 30) {
        aiB = 0;
        t = 0;
        state = STATE_GROUNDED;
    }
}

void duelist::dying(const int* sheet, int frames) {
    boss::dying(*this, sndNochi00, frames, [sheet](int t) { return boss::blinkingOut(sheet, t); });
}

// ---- hetoro, the sword ----

hetoro::hetoro() {
    maxHp = 400;
    width = 50;
    height = 50;
    power = 40;
    setShotCount(200);
    hetoro::reset();
}

void hetoro::think(deer& player) {
    enterDyingWhenDead();
    int& t = stateTimer;
    const bool weak = hp < maxHp / 2;
    switch (state) {
    case STATE_AIRBORNE:
        fallIn(imgHetoro);
        break;
    case STATE_GROUNDED:
        walk(player, imgHetoro);
        break;
    case 2:  // guard
        if (t < 10) {
            image = imgHetoro[FRAME_STAND];
            t += 1;
        } else {
            state = 3;
            t = 0;
            aiA = 1;
        }
        break;
    case 3:  // sword strike
        if (t == 0) startSword();
        if (landed == 0) keepDistance(player, 5, 2);
        placeSword(t);
        t += 1;
        image = imgHetoro[FRAME_STRIKE];
        if (t == 40) {
            aiB = 0;
            t = 0;
            state = aiA == 1 ? 1 : (weak && aiA < 4) ? 4 : 5;
        }
        break;
    case 4:  // jump, at once below half
        faceTowards(player);
        if (t < 20 && !weak) {
            image = imgHetoro[FRAME_STAND];
            t += 1;
        } else {
            aiA += 1;
            vy = 11;
            state = 3;
            t = 0;
        }
        break;
    case 5:
        rise(imgHetoro, 6);
        break;
    case 6:
        hoverRings(player, imgHetoro, weak ? 7 : 5, 7);
        break;
    case 7:
        plunge(player, imgHetoro, weak, STATE_GROUNDED);
        break;
    case STATE_DYING:
        dying(imgHetoro, 30);
        break;
    default:
        break;
    }
}

// ---- hetoro2, the spear ----

hetoro2::hetoro2() {
    maxHp = 550;
    width = 50;
    height = 50;
    power = 50;
    setShotCount(200);
    hetoro2::reset();
}

void hetoro2::think(deer& player) {
    enterDyingWhenDead();
    int& t = stateTimer;
    const bool weak = hp < maxHp / 2;
    switch (state) {
    case STATE_AIRBORNE:
        fallIn(imgHetoro);
        break;
    case STATE_GROUNDED:
        walk(player, imgHetoro);
        break;
    case 2:  // guard; below half the opening strike is the ground lunge
        if (t < 10) {
            image = imgHetoro[FRAME_STAND];
            t += 1;
        } else {
            aiA = 1;
            state = weak ? 8 : 3;
            t = 0;
        }
        break;
    case 3:  // spear strike
        if (t == 0) startSpear();
        if (landed == 0) {
            keepDistance(player, 4, 2);
        } else if (t < 4) {
            move(facing * 10 - 5, 0);
        }
        placeSpear(t);
        t += 1;
        image = imgHetoro[FRAME_STRIKE];
        if (t == 30) {
            aiB = 0;
            t = 0;
            state = aiA == 1 ? 1 : (weak && aiA < 4) ? 4 : 5;
        }
        break;
    case 4:  // jump
        faceTowards(player);
        if (t < 20 && !weak) {
            image = imgHetoro[FRAME_STAND];
            t += 1;
        } else {
            aiA += 1;
            vy = 13;
            state = 3;
            t = 0;
        }
        break;
    case 5:  // rise to a random side, then face back
        vy = 1;
        if (t == 0) facing = sysRand(1);
        if (t < 20) {
            boss::afterimage(*this, t);
            move(facing * 60 - 30, -5);
            image = imgHetoro[FRAME_STAND];
            t += 1;
        } else if (t < 40) {
            t += 1;
        } else {
            facing = 1 - facing;
            state = 6;
            t = 0;
        }
        break;
    case 6: {  // hover level with the player, fans of wind
        vy = 1;
        if (t < 100) {
            const int e = (y + height / 2) - (player.y + player.height / 2);
            if (e > 5) {
                move(0, -5);
            } else if (e < -5) {
                move(0, 5);
            }
            if (t % 15 == 14) {
                if (weak) {
                    volley(player, KIND_WIND_BALL, FAN_OF_SIX, 6);
                } else {
                    volley(player, KIND_WIND_BALL, FAN_OF_TWO, 2);
                }
            }
            image = imgHetoro[FRAME_STAND];
            t += 1;
        } else if (t < 120) {
            t += 1;
        } else {
            state = 7;
            t = 0;
        }
        break;
    }
    case 7:
        lunge(imgHetoro, true);
        break;
    case 8:
        lunge(imgHetoro, false);
        break;
    case STATE_DYING:
        dying(imgHetoro, 30);
        break;
    default:
        break;
    }
}

// ---- hetoro3, both weapons and the last stand ----

hetoro3::hetoro3() {
    maxHp = 3000;
    width = 50;
    height = 50;
    power = 40;
    setShotCount(200);
    hetoro3::reset();
}

void hetoro3::think(deer& player) {
    int& t = stateTimer;
    // The gate stands in for the dying check. A hit from above 1000 to 0 or
    // below has already counted as a kill in the stage (the hp went from above
    // 0 to 0), yet the gate holds hp at 1000 and the duel goes on; a hit that
    // left hp above 0 counts nothing. Death comes only from the drain below.
    if (state != STATE_LAST_STAND && state != STATE_DYING && hp <= 1000) {
        hp = 1000;
        state = STATE_LAST_STAND;
        t = 0;
    }
    if (state == STATE_LAST_STAND && hp <= 0) {
        state = STATE_DYING;
        t = 0;
    }

    switch (state) {
    case STATE_AIRBORNE:
        fallIn(imgHetoro2);
        break;
    case STATE_GROUNDED:
        walk(player, imgHetoro2);
        break;
    case 2:  // guard
        if (t < 10) {
            image = imgHetoro2[FRAME_STAND];
            t += 1;
        } else {
            state = 3;
            t = 0;
            aiA = 1;
        }
        break;
    case 3:  // sword strike: after the opening one the ground lunge
        if (t == 0) startSword();
        if (landed == 0) keepDistance(player, 5, 2);
        placeSword(t);
        t += 1;
        image = imgHetoro2[FRAME_STRIKE];
        if (t == 40) {
            aiB = 0;
            t = 0;
            state = aiA == 1 ? STATE_GROUND_LUNGE : aiA < 4 ? 4 : 5;
        }
        break;
    case 4:  // jump: the strike is made in the air
        faceTowards(player);
        aiA += 1;
        vy = 11;
        state = 3;
        t = 0;
        break;
    case 5:
        rise(imgHetoro2, 6);
        break;
    case 6:
        hoverRings(player, imgHetoro2, 7, 7);
        break;
    case 7:
        plunge(player, imgHetoro2, true, STATE_LEAP_ASIDE);
        break;
    case STATE_LEAP_ASIDE:
        vy = 1;
        if (t == 0) facing = sysRand(1);
        if (t < 10) {
            boss::afterimage(*this, t);
            move(facing * 120 - 60, -10);
            image = imgHetoro2[FRAME_STAND];
            t += 1;
        } else if (t < 20) {
            t += 1;
        } else {
            facing = 1 - facing;  // back towards the side it came from
            state = STATE_LEVEL;
            t = 0;
        }
        break;
    case STATE_LEVEL:
        vy = 1;
        if (t < 15) {
            const int e = (y + height / 2) - (player.y + player.height / 2);
            if (e > 5) {
                move(0, -20);
            } else if (e < -5) {
                move(0, 20);
            }
            image = imgHetoro2[FRAME_STAND];
            t += 1;
        } else if (t < 20) {
            t += 1;
        } else {
            state = STATE_AIR_LUNGE;
            t = 0;
        }
        break;
    case STATE_AIR_LUNGE:
        lunge(imgHetoro2, true);
        break;
    case STATE_GROUND_LUNGE:
        lunge(imgHetoro2, false);
        break;
    case STATE_LAST_STAND: {
        blinkTimer = 1;
        if (t == 0) {
            faceTowards(player);
            cutIn(22);
        }
        t += 1;
        // The blade reaches 600 px from the centre towards the player.
        const int bladeX = centerX() - (1 - facing) * 600;
        const int bladeY = y + height / 2 - 120;
        if (t < 30) {
            move(25 - 50 * facing, 0);  // rushing away from the player
        } else if (t == 30) {
            aiB = spawnShot(power, bladeX, bladeY, facing, KIND_LIGHT_BLADE);
        } else if (t < 150) {
            hp -= 10;  // whatever the blade does
            // The blade ends by itself at its 91st frame; its slot may then
            // hold another shot, which is left alone.
            if (Shot* blade = steeredShot(*this, aiB, KIND_LIGHT_BLADE)) {
                blade->setAngle(facing);
                blade->setPosition(bladeX, bladeY);
            }
        }
        break;
    }
    case STATE_DYING:
        dying(imgHetoro2, 60);
        break;
    default:
        break;
    }
}
