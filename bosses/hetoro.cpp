#include "bosses/hetoro.h"

#include "bosses/kit.h"
#include "engine/resources.h"
#include "platform/platform.h"
#include "player/deer.h"
#include "units/angles.h"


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

// ---- The shared pieces ----

// The sword stroke and the spear thrust: made on the strike's first frame,
// then placed beside the body by the strike's timer t.
void startSword(ENEMY& e) {
    e.aiB = e.spawnShot(e.power, e.x + e.width * e.facing, e.y - 130, e.facing, KIND_SWORD);
    boss::play(sndEBlade);
}

void placeSword(ENEMY& e, int t) {
    if (t > 22) return;  // left where it is until it ends by itself
    Shot* sword = steeredShot(e, e.aiB, KIND_SWORD);
    if (sword == nullptr) return;
    if (t <= 6) {
        sword->setPosition(e.facing == 1 ? e.x + e.width - 10 : e.x - 90, e.y - 80);
    } else if (t <= 17) {
        sword->setPosition(e.facing == 1 ? e.x + e.width + 2 * t - 24 : e.x - 2 * t - 76, e.y + 3 * (t - 7) - 80);
    } else {
        sword->setPosition(e.facing == 1 ? e.x + e.width + 10 : e.x - 110, e.y - 50);
    }
}

void startSpear(ENEMY& e) {
    e.aiB = e.spawnShot(e.power, e.centerX() - 75, e.y, e.facing, KIND_SPEAR);
    boss::play(sndESpear);
}

void placeSpear(ENEMY& e, int t) {
    if (t > 24) return;
    Shot* spear = steeredShot(e, e.aiB, KIND_SPEAR);
    if (spear == nullptr) return;
    const int cx = e.centerX();
    int X;
    if (t <= 2) {
        X = e.facing == 1 ? cx - 75 - 5 * t : cx - 75 + 5 * t;
    } else if (t <= 9) {
        X = e.facing == 1 ? cx - 90 : cx - 60;
    } else if (t <= 19) {
        X = e.facing == 1 ? cx + 12 * t - 210 : cx - 12 * t + 60;
    } else {
        X = e.facing == 1 ? cx + 30 : cx - 180;
    }
    spear->setPosition(X, e.y);
}

// While striking in the air: close in at speed a beyond 70 px, back off at
// b inside 65 px, stand between.
void keepDistance(ENEMY& e, const deer& player, int a, int b) {
    const int d = e.centerX() - player.centerX();
    if (e.facing == 0) {
        if (d > 70) {
            e.move(-a, 0);
        } else if (d < 65) {
            e.move(b, 0);
        }
    } else {
        if (d < -70) {
            e.move(a, 0);
        } else if (d > -65) {
            e.move(-b, 0);
        }
    }
}

// Shots of a kind from the body centre at the aim plus each offset.
void volley(ENEMY& e, const deer& player, int kind, const double* offsets, int count) {
    const double aim = e.aimFromCenter(player);
    for (int i = 0; i < count; ++i) e.spawnShot(e.power, e.centerX() - 15, e.centerY() - 15, aim + offsets[i], kind);
}

// States the duels share, one frame each; sheet is the class's pictures.
void fallIn(ENEMY& e, const int* sheet) { e.image = sheet[FRAME_STAND]; }

void walk(ENEMY& e, const deer& player, const int* sheet) {
    int& t = e.stateTimer;
    e.image = sheet[(t / 5) % 2];
    if (t < 60) {
        if (t % 30 < 20) e.move(e.facing == 1 ? 4 : -4, 0);
        if (t % 30 == 25) e.faceTowards(player);
        t += 1;
    } else {
        boss::endMove(e, e.aiA == 1 ? 4 : 2);
    }
}

// The rise after the jump strikes, 10 px a frame for 20 frames.
void rise(ENEMY& e, const int* sheet, int nextState) {
    int& t = e.stateTimer;
    e.vy = 1;
    if (t < 20) {
        boss::afterimage(e, t);
        e.move(0, -10);
        e.image = sheet[FRAME_STAND];
        t += 1;
    } else if (t < 40) {
        t += 1;
    } else {
        boss::endMove(e, nextState);
    }
}

// Hover and rings of `ringCount` shots (5 or 7) at t 29, 59 and 89.
void hoverRings(ENEMY& e, const deer& player, const int* sheet, int ringCount, int nextState) {
    int& t = e.stateTimer;
    e.vy = 1;
    if (t < 100) {
        keepDistance(e, player, 5, 3);
        if (t % 30 == 25) {
            e.faceTowards(player);
        } else if (t % 30 == 29) {
            volley(e, player, KIND_EARTH_BALL, ringCount == 7 ? RING_OF_SEVEN : RING_OF_FIVE, ringCount);
        }
        e.image = sheet[FRAME_STAND];
        t += 1;
    } else if (t < 120) {
        e.faceTowards(player);
        t += 1;
    } else {
        boss::endMove(e, nextState);
    }
}

// The sword plunge; the sideways chase only when `chase`.
void plunge(ENEMY& e, const deer& player, const int* sheet, bool chase, int nextState) {
    int& t = e.stateTimer;
    boss::afterimage(e, t);
    if (t == 0) startSword(e);
    e.move(0, 8);  // on top of gravity
    if (chase && e.landed == 0) {
        const int d = e.centerX() - player.centerX();
        if (e.facing == 0) {
            e.move(d > 70 ? -5 : 3, 0);
        } else {
            e.move(d < -70 ? 5 : -3, 0);
        }
    }
    placeSword(e, t);
    t += 1;
    e.image = sheet[FRAME_STRIKE];
    if (t == 40) {
        e.aiB = 0;
        e.aiA = 0;
        boss::endMove(e, nextState);
    }
}

// Spear lunges at 35 px a frame in the air (held there) or 13 on the ground.
void lunge(ENEMY& e, const int* sheet, bool inAir) {
    int& t = e.stateTimer;
    if (inAir) e.vy = 1;
    boss::afterimage(e, t);
    if (t == 0) startSpear(e);
    // The body moves first; the spear is placed from where it arrived.
    if (t >= 10 && t <= 24) {
        const int s = inAir ? 35 : 13;
        e.move(e.facing == 1 ? s : -s, 0);
    }
    placeSpear(e, t);
    t += 1;
    e.image = sheet[FRAME_STRIKE];
    if (t == 30) {
        e.aiB = 0;
        boss::endMove(e, STATE_GROUNDED);
    }
}

// The common dying sequence over `frames` frames.
void dying(ENEMY& e, const int* sheet, int frames) {
    boss::dying(e, sndNochi00, frames, [sheet](int t) { return boss::blinkingOut(sheet, t); });
}

}  // namespace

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
        fallIn(*this, imgHetoro);
        break;
    case STATE_GROUNDED:
        walk(*this, player, imgHetoro);
        break;
    case 2:  // guard
        if (t < 10) {
            image = imgHetoro[FRAME_STAND];
            t += 1;
        } else {
            boss::endMove(*this, 3);
            aiA = 1;
        }
        break;
    case 3:  // sword strike
        if (t == 0) startSword(*this);
        if (landed == 0) keepDistance(*this, player, 5, 2);
        placeSword(*this, t);
        t += 1;
        image = imgHetoro[FRAME_STRIKE];
        if (t == 40) {
            aiB = 0;
            boss::endMove(*this, aiA == 1 ? 1 : (weak && aiA < 4) ? 4 : 5);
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
            boss::endMove(*this, 3);
        }
        break;
    case 5:
        rise(*this, imgHetoro, 6);
        break;
    case 6:
        hoverRings(*this, player, imgHetoro, weak ? 7 : 5, 7);
        break;
    case 7:
        plunge(*this, player, imgHetoro, weak, STATE_GROUNDED);
        break;
    case STATE_DYING:
        dying(*this, imgHetoro, 30);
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
        fallIn(*this, imgHetoro);
        break;
    case STATE_GROUNDED:
        walk(*this, player, imgHetoro);
        break;
    case 2:  // guard; below half the opening strike is the ground lunge
        if (t < 10) {
            image = imgHetoro[FRAME_STAND];
            t += 1;
        } else {
            aiA = 1;
            boss::endMove(*this, weak ? 8 : 3);
        }
        break;
    case 3:  // spear strike
        if (t == 0) startSpear(*this);
        if (landed == 0) {
            keepDistance(*this, player, 4, 2);
        } else if (t < 4) {
            move(facing * 10 - 5, 0);
        }
        placeSpear(*this, t);
        t += 1;
        image = imgHetoro[FRAME_STRIKE];
        if (t == 30) {
            aiB = 0;
            boss::endMove(*this, aiA == 1 ? 1 : (weak && aiA < 4) ? 4 : 5);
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
            boss::endMove(*this, 3);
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
            boss::endMove(*this, 6);
        }
        break;
    case 6: {  // hover level with the player, fans of wind
        vy = 1;
        if (t < 100) {
            const int e = centerY() - player.centerY();
            if (e > 5) {
                move(0, -5);
            } else if (e < -5) {
                move(0, 5);
            }
            if (t % 15 == 14) {
                if (weak) {
                    volley(*this, player, KIND_WIND_BALL, FAN_OF_SIX, 6);
                } else {
                    volley(*this, player, KIND_WIND_BALL, FAN_OF_TWO, 2);
                }
            }
            image = imgHetoro[FRAME_STAND];
            t += 1;
        } else if (t < 120) {
            t += 1;
        } else {
            boss::endMove(*this, 7);
        }
        break;
    }
    case 7:
        lunge(*this, imgHetoro, true);
        break;
    case 8:
        lunge(*this, imgHetoro, false);
        break;
    case STATE_DYING:
        dying(*this, imgHetoro, 30);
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
        boss::endMove(*this, STATE_LAST_STAND);
    }
    if (state == STATE_LAST_STAND && hp <= 0) {
        boss::endMove(*this, STATE_DYING);
    }

    switch (state) {
    case STATE_AIRBORNE:
        fallIn(*this, imgHetoro2);
        break;
    case STATE_GROUNDED:
        walk(*this, player, imgHetoro2);
        break;
    case 2:  // guard
        if (t < 10) {
            image = imgHetoro2[FRAME_STAND];
            t += 1;
        } else {
            boss::endMove(*this, 3);
            aiA = 1;
        }
        break;
    case 3:  // sword strike: after the opening one the ground lunge
        if (t == 0) startSword(*this);
        if (landed == 0) keepDistance(*this, player, 5, 2);
        placeSword(*this, t);
        t += 1;
        image = imgHetoro2[FRAME_STRIKE];
        if (t == 40) {
            aiB = 0;
            boss::endMove(*this, aiA == 1 ? STATE_GROUND_LUNGE : aiA < 4 ? 4 : 5);
        }
        break;
    case 4:  // jump: the strike is made in the air
        faceTowards(player);
        aiA += 1;
        vy = 11;
        boss::endMove(*this, 3);
        break;
    case 5:
        rise(*this, imgHetoro2, 6);
        break;
    case 6:
        hoverRings(*this, player, imgHetoro2, 7, 7);
        break;
    case 7:
        plunge(*this, player, imgHetoro2, true, STATE_LEAP_ASIDE);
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
            boss::endMove(*this, STATE_LEVEL);
        }
        break;
    case STATE_LEVEL:
        vy = 1;
        if (t < 15) {
            const int e = centerY() - player.centerY();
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
            boss::endMove(*this, STATE_AIR_LUNGE);
        }
        break;
    case STATE_AIR_LUNGE:
        lunge(*this, imgHetoro2, true);
        break;
    case STATE_GROUND_LUNGE:
        lunge(*this, imgHetoro2, false);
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
        const int bladeY = centerY() - 120;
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
        dying(*this, imgHetoro2, 60);
        break;
    default:
        break;
    }
}
