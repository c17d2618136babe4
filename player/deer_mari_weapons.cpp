// Mari's seven mana weapons (ids 0..6 of mariSet): the cost and cooldown
// table, the start from the selected slot and the steps of state 6.
#include <cmath>

#include "platform/platform.h"
#include "engine/input.h"
#include "engine/resources.h"
#include "units/angles.h"
#include "player/deer.h"
#include "player/deer_mari_common.h"
#include "player/deer_moves.h"

namespace {


constexpr int SHOT_KIND_CLAW = 7;
constexpr int SHOT_KIND_TRAP_BLADE = 31;
constexpr int SHOT_KIND_FLAME = 71;
constexpr int SHOT_KIND_BROOM_BLADE = 83;

enum MariWeapon : int {
    WEAPON_TRAP = 0,         // "地獄の罠"
    WEAPON_UPPER = 1,        // "マリアッパー"
    WEAPON_BROOM = 2,        // "ウェッジブルーム"
    WEAPON_REGENERATION = 3, // "再生法"
    WEAPON_SCYTHE = 4,       // "破壊の鎌"
    WEAPON_CLAW = 5,         // "ブラッディクロウ"
    WEAPON_JET_KICK = 6,     // "ジェットキック"
};

struct WeaponCost {
    int mp;
    int cooldown;  // written into both cooldown and cooldownLength
};

// A cooldown of 0 with length 0 blocks the slot until the next stage start:
// the regeneration works once per stage.
constexpr WeaponCost WEAPONS[deer::MARI_WEAPONS] = {
    {15, 250}, {15, 250}, {20, 500}, {30, 0}, {45, 900}, {45, 600}, {30, 400},
};

constexpr int ECONOMY_DISCOUNT = 5;

bool held(int key) { return input.held[key] != 0; }

void play(int sound) { sndPlay(sound, 1, 1); }

// A weapon ends back in the air state.
void endWeapon(deer& d) {
    d.stateTimer = 0;
    d.state = STATE_AIRBORNE;
}

// Right held moves `step` to the right, Left held to the left; facing stays.
void steer(deer& d, int step) {
    if (held(KEY_RIGHT)) {
        d.move(step, 0);
    } else if (held(KEY_LEFT)) {
        d.move(-step, 0);
    }
}

// ---- 0, "地獄の罠": a hop and three blades thrown down and forward ---------

void trapStep(deer& d) {
    // Angles below the horizontal, forward: 72°, 54° and 36°.
    static constexpr double RIGHT[3] = {1.2566370614, 0.94247779605, 0.6283185307};
    static constexpr double LEFT[3] = {1.8849555921, 2.19911485745, 2.5132741228};
    const int t = d.stateTimer;
    if (t == 0 && d.landed == 1) d.vy = 14;
    if (d.landed != 1) steer(d, 5);
    if (t == 5 || t == 10 || t == 15) {
        int n = t / 5 - 1;
        d.spawnShot(d.power * 6, d.x + d.facing * d.width, d.y, d.facing == 1 ? RIGHT[n] : LEFT[n],
                    SHOT_KIND_TRAP_BLADE);
    }
    if (t >= 16) d.image = (t / 5) % 2 == 0 ? imgMari01[4] : imgMari01[5];
    d.stateTimer += 1;
    if (d.stateTimer > 20) endWeapon(d);
}

// ---- 1, "マリアッパー": a rising kick spraying flames downwards -----------------

void upperStep(deer& d) {
    const int t = d.stateTimer;
    if (t == 0) {
        play(sndEKick);
        d.vy = 20;
    }
    steer(d, 5);
    if (t >= 3 && t <= 19) {
        if (d.blinkTimer == 0) d.blinkTimer = 1;
        int r = sysRand(100);
        d.spawnShot(d.power * 26, d.x + d.facing * d.width - 20, d.y - 20, r * PI / 200 + 0.785398163375,
                    SHOT_KIND_FLAME);
    }
    d.image = imgMari01[15];
    d.stateTimer += 1;
    if (d.stateTimer > 25) endWeapon(d);
}

// ---- 2, "ウェッジブルーム": a half circle on the broom, leaving blades -------
// stateTimer advances by 2; animCounter and actionValue keep the start point.

constexpr int BROOM_RADIUS = 120;

// The blades are released along the held direction, or keep their angles.
bool releaseAngle(double& angle) {
    const bool left = held(KEY_LEFT), right = held(KEY_RIGHT), up = held(KEY_UP), down = held(KEY_DOWN);
    if (left && up) {
        angle = 3.926990816875;
    } else if (right && up) {
        angle = 5.4977871436250005;
    } else if (right && down) {
        angle = 0.785398163375;
    } else if (left && down) {
        angle = 2.356194490125;
    } else if (up) {
        angle = 4.71238898025;
    } else if (left) {
        angle = PI;
    } else if (right) {
        angle = 0;
    } else if (down) {
        angle = 1.57079632675;
    } else {
        return false;
    }
    return true;
}

void broomStep(deer& d) {
    const int t = d.stateTimer;
    d.vy = 1;
    if (t == 0) play(sndEMari);
    if (t <= 10) d.image = imgMari01[14];
    if (t == 12) {
        d.animCounter = d.x;
        d.actionValue = d.y;
    }
    if (t >= 14 && t <= 18) d.x -= 15 * moves::forward(d);  // a step back
    if (t >= 20 && t <= 80) {
        // Carried along the arc by position: walls do not stop her.
        double a = d.facing == 1 ? (t - 20) * PI / 60 + PI : (t - 20) * -PI / 60;
        d.x = static_cast<int>(d.animCounter + BROOM_RADIUS * std::cos(a));
        d.y = static_cast<int>(d.actionValue + BROOM_RADIUS * std::sin(a));
        d.image = imgMari01[2];
        moves::trail(d, 3, (t - 20) / 2, 5);
        if ((t - 2) % 6 == 0) {
            play(sndEquip);
            d.spawnShot(d.power * 3, d.x, d.y, a, SHOT_KIND_BROOM_BLADE);
        }
    }
    if (t == 90) d.x = (3 * d.x + d.animCounter) / 4;  // a quarter of the way back
    if (t == 92) d.x = d.animCounter;
    if (t == 94) {
        play(sndEMari);
        double angle = 0;
        const bool aimed = releaseAngle(angle);
        for (Shot& shot : d.shots) {
            if (shot.kind != SHOT_KIND_BROOM_BLADE || shot.hitActive != 1.0) continue;
            shot.setCounter(90);
            if (aimed) shot.setAngle(angle);
        }
    }
    if (t >= 94 && t <= 148) d.image = imgMari01[14];
    if (t >= 150) {
        d.actionValue = 0;
        d.animCounter = 0;
        endWeapon(d);
        return;
    }
    d.stateTimer += 2;
}

// ---- 3, "再生法": heals 9 × power, once per stage ------------------------------

void regenerationStep(deer& d) {
    d.stateTimer += 1;
    const int t = d.stateTimer;
    if (t == 1) {
        play(sndEMari);
        d.animCounter =
            d.spawnShot(d.power * 9, d.x + d.width / 2, d.y + d.height / 2, 0, SHOT_KIND_HEAL_FLASH);
    }
    if (t == 15) {
        play(sndRecovor);
        d.heal(d.power * 9);
    }
    if (t >= 2) d.image = imgMari01[14];
    if (t > 29) {
        d.actionValue = 0;
        d.animCounter = 0;
        endWeapon(d);
    }
}

// ---- 4, "破壊の鎌": a scythe that circles her once ------------------------------

void scytheStep(deer& d) {
    d.stateTimer += 1;
    const int t = d.stateTimer;
    if (t == 4) {
        d.image = imgMari01[14];
        d.animCounter = d.spawnShot(d.power * 30, 0, 0, d.facing, SHOT_KIND_GREAT_SCYTHE);
    }
    if (t >= 4 && t <= 23) circleShot(d, d.animCounter, SHOT_KIND_GREAT_SCYTHE, t - 4, 75);
    if (t >= 32) {
        d.animCounter = 0;
        endWeapon(d);
    }
}

// ---- 5, "ブラッディクロウ": five claws fanned out in front --------------------

int clawPose(int t) {
    if (t < 15) return imgMari01[0];
    const int m = t % 30;
    if (m <= 8) return imgMari01[16];
    if (m <= 10 || m >= 28) return imgMari01[6];
    if (m <= 12 || m >= 26) return imgMari01[7];
    if (m <= 14 || m >= 24) return imgMari01[8];
    return imgMari01[17];
}

void clawStep(deer& d) {
    static constexpr double RIGHT[5] = {0, 0.31415926535, -0.6283185307, 0.6283185307, -0.31415926535};
    static constexpr double LEFT[5] = {PI, 2.82743338815, 3.7699111842, 2.5132741228, 3.45575191885};
    const int t = d.stateTimer;
    d.vy = 1;
    if (t % 15 == 0 && t >= 15 && t <= 75) {
        int n = t / 15 - 1;
        d.spawnShot(d.power * 10, d.x + d.facing * d.width, d.y, d.facing == 1 ? RIGHT[n] : LEFT[n],
                    SHOT_KIND_CLAW);
    }
    if (t <= 75) d.image = clawPose(t);
    d.stateTimer += 1;
    if (d.stateTimer > 100) endWeapon(d);
}

// ---- 6, "ジェットキック": a flying kick with flames out of her back ------------

void jetKickStep(deer& d) {
    const int t = d.stateTimer;
    d.vy = 1;
    if (t == 0) play(sndEKick);
    d.move(20 * moves::forward(d), 0);
    if (t < 20) {
        d.blinkTimer = 1;
        int r = sysRand(100);
        if (d.facing == 1) {
            d.spawnShot(d.power * 22, d.x + d.width - 20, d.y + 5, r * PI / 200 + 2.356194490125, SHOT_KIND_FLAME);
        } else {
            d.spawnShot(d.power * 22, d.x - 20, d.y + 5, r * PI / 200 - 0.785398163375, SHOT_KIND_FLAME);
        }
    }
    d.image = imgMari01[18];
    d.stateTimer += 1;
    if (d.stateTimer > 30) endWeapon(d);
}

bool validSlot(int slot) { return slot >= 0 && slot < deer::WEAPON_SLOTS; }

}  // namespace

bool deer::canUseMariWeapon(int slot) const {
    if (!validSlot(slot) || cooldown[slot] != 0 || cooldownLength[slot] == 0) return false;
    const int id = mariSet[slot];
    if (id < 0 || id >= MARI_WEAPONS) return false;
    return mp >= WEAPONS[id].mp;
}

int deer::startMariWeapon() {
    const int slot = selectedSlot;
    if (!canUseMariWeapon(slot)) return -1;
    const int id = mariSet[slot];
    state = PLAYER_WEAPON;
    stateTimer = 0;
    animCounter = 0;
    mp -= WEAPONS[id].mp - (skillOn(SKILL_ECONOMY) ? ECONOMY_DISCOUNT : 0);
    cooldown[slot] = WEAPONS[id].cooldown;
    cooldownLength[slot] = WEAPONS[id].cooldown;
    return id;
}

void deer::mariWeapon() {
    switch (weaponInUse) {
        case WEAPON_TRAP: trapStep(*this); break;
        case WEAPON_UPPER: upperStep(*this); break;
        case WEAPON_BROOM: broomStep(*this); break;
        case WEAPON_REGENERATION: regenerationStep(*this); break;
        case WEAPON_SCYTHE: scytheStep(*this); break;
        case WEAPON_CLAW: clawStep(*this); break;
        case WEAPON_JET_KICK: jetKickStep(*this); break;
        default: break;
    }
}
