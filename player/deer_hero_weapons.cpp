// The deer hero's seventeen mana weapons: their costs and cooldowns, the
// start from the selected slot, and the step of each weapon in state 6.
//
// While a weapon runs, animCounter holds its variant or follow-up number (or
// the slot of the shot it steers), and actionValue a count of further presses
// or the slot of a steered shot; each weapon below says which.
#include <cmath>

#include "platform/platform.h"
#include "engine/input.h"
#include "engine/resources.h"
#include "units/angles.h"
#include "player/deer.h"
#include "player/deer_moves.h"

namespace {

constexpr double QUARTER_PI = 0.785398163375;
constexpr double UP = 4.71238898025;

constexpr int ECONOMY_DISCOUNT = 5;
constexpr int FROM_DASH = 100;  // animCounter mark of a weapon started from a dash

enum Weapon : int {
    KNIFE = 0,
    IRON_BALL = 1,
    WOOD_BLOCK = 2,
    LIFE_STONE = 3,
    BOOMERANG = 4,
    LIGHT_SWORD = 5,
    STRIKE_SHIELD = 6,
    SLASH_SHIELD = 7,
    MAGIC_SHIELD = 8,
    STAR_BOW = 9,
    GLEAM_STAFF = 10,
    SONIC_SPEAR = 11,
    TONFA = 12,
    FLYING_BLADE = 13,
    THOR_HAMMER = 14,
    STROLL_SAW = 15,
    ENERGY_RAPIER = 16,
};

// MP of one use (or one throw, swing or thrust) and the cooldown it sets.
struct WeaponCost {
    int mp;
    int cooldown;
};

constexpr WeaponCost COSTS[deer::DEER_WEAPONS] = {
    {5, 150},   // knife, per throw
    {15, 170},  // iron ball
    {10, 200},  // wood block
    {5, 600},   // life stone: the cooldown falls only by hits
    {20, 300},  // boomerang
    {15, 130},  // light sword (250 for the shadowless slash)
    {10, 800},  // strike shield: held while raised
    {10, 800},  // slash shield
    {15, 800},  // magic shield
    {20, 350},  // star bow
    {6, 150},   // gleam staff, per swing (0 for the healing staff)
    {20, 230},  // sonic spear
    {20, 230},  // tonfa
    {20, 300},  // flying blade
    {30, 600},  // Thor hammer
    {20, 550},  // stroll saw, per throw
    {15, 500},  // energy rapier, per thrust
};

constexpr int SWORD_TECHNIQUE_COOLDOWN = 250;

// Shot kinds the weapons start.
enum : int {
    SHOT_SWORD_BLADE = 19,
    SHOT_BOW = 11,
    SHOT_STAFF = 22,
    SHOT_SPEAR = 33,
    SHOT_KNIFE = 34,
    SHOT_BOOMERANG = 35,
    SHOT_HAMMER = 49,
    SHOT_IRON_BALL = 52,
    SHOT_TONFA = 62,
    SHOT_SAW = 69,
    SHOT_WOOD = 73,
    SHOT_ARROW = 75,
    SHOT_FLYING_BLADE = 91,
    SHOT_FLASH = 92,
    SHOT_RAPIER = 94,
    SHOT_WAVE = 100,
    SHOT_HEAL_STAFF = 113,
    SHOT_LIFE_STONE = 114,
    SHOT_STAR_ARROW = 115,
};

bool held(int key) { return input.held[key] != 0; }
bool pressed(int key) { return input.pressed[key] != 0; }
void play(int sound) { sndPlay(sound, 1, 1); }

int weaponCost(const deer& d, int id) {
    int cost = COSTS[id].mp;
    if (d.skillOn(SKILL_ECONOMY)) cost -= ECONOMY_DISCOUNT;
    return cost;
}

bool validSlot(int slot) { return slot >= 0 && slot < deer::WEAPON_SLOTS; }

// The selected slot still holds this weapon.
bool selectedHolds(const deer& d, int id) { return validSlot(d.selectedSlot) && d.deerSet[d.selectedSlot] == id; }

// A ManaWeaponUse press that may count as a follow-up: the selected slot still
// holds the weapon and the MP covers one more use.
bool followUpPress(const deer& d, int id) {
    return pressed(KEY_MANA_WEAPON_USE) && selectedHolds(d, id) && d.mp >= weaponCost(d, id);
}

// A throw, swing or thrust after the first may go on only while the selected
// slot still holds the weapon and the MP still pays for it: presses are
// counted against the MP one at a time, so two counted presses may outrun it.
bool followUpAllowed(const deer& d, int id, bool pays) {
    return selectedHolds(d, id) && (!pays || d.mp >= weaponCost(d, id));
}

// Pays one use and sets the selected slot's cooldown.
void pay(deer& d, int id, int cooldown) {
    d.mp -= weaponCost(d, id);
    if (validSlot(d.selectedSlot)) {
        d.cooldown[d.selectedSlot] = cooldown;
        d.cooldownLength[d.selectedSlot] = cooldown;
    }
}

void payUse(deer& d, int id) { pay(d, id, COSTS[id].cooldown); }

// The weapon is over: back to the airborne state.
void endWeapon(deer& d) {
    d.stateTimer = 0;
    d.state = STATE_AIRBORNE;
    d.actionValue = 0;
}

// In the air Right/Left move 4 without turning.
void driftInAir(deer& d) {
    if (d.landed == 1) return;
    if (held(KEY_RIGHT)) {
        d.move(4, 0);
    } else if (held(KEY_LEFT)) {
        d.move(-4, 0);
    }
}

// In the air Right/Left turn and move 4.
void steerInAir(deer& d) {
    if (d.landed == 1) return;
    if (held(KEY_RIGHT)) {
        d.facing = 1;
        d.move(4, 0);
    } else if (held(KEY_LEFT)) {
        d.facing = 0;
        d.move(-4, 0);
    }
}

// Right/Left move without turning, on the ground too.
void drift(deer& d, int step) {
    if (held(KEY_RIGHT)) {
        d.move(step, 0);
    } else if (held(KEY_LEFT)) {
        d.move(-step, 0);
    }
}

int slotOf(double value) { return static_cast<int>(value); }

Shot* steered(deer& d, double slot, int kind) { return steeredShot(d, slotOf(slot), kind); }

// A point on a circle of radius (half body + r) around the body centre, as
// the top-left corner of a 2r-wide shot.
void placeOnCircle(deer& d, Shot* shot, double a, int r) {
    if (shot == nullptr) return;
    shot->setPosition(d.x + d.width / 2 + std::cos(a) * (d.width / 2 + r) - r,
                      d.y + d.height / 2 + std::sin(a) * (d.height / 2 + r) - r);
}

// An angle that turns clockwise facing right and mirrored facing left.
double mirrored(const deer& d, double a) { return d.facing == 1 ? a : PI - a; }

// ---- 0, knife -------------------------------------------------------------------
// animCounter: throws done after the first (100 + that for the knife rain);
// actionValue: follow-up presses counted.
constexpr int RAIN = 100;

void knife(deer& d) {
    if (d.stateTimer == 0) {
        if (d.animCounter != 0 && !followUpAllowed(d, KNIFE, true)) {
            d.animCounter = 0;
            d.image = imgShika01[0];
            endWeapon(d);
            return;
        }
        payUse(d, KNIFE);
        int& n = d.animCounter;
        if ((n == 0 && d.progressFlags[4] && held(KEY_DOWN) && d.landed == 0) || n > RAIN) {
            if (n == 0) n = RAIN;
            d.vy = 9;
            double a = d.facing == 1 ? QUARTER_PI : 2.356194490125;
            d.spawnShot(d.power, d.x, d.y, a, SHOT_KNIFE);
            d.spawnShot(d.power, d.x, d.y - 20, a, SHOT_KNIFE);
        } else {
            double a = d.facing == 1 ? 0.0 : PI;
            d.spawnShot(d.power, d.x, d.y + 10 * n - 10, a, SHOT_KNIFE);
            if (n == 2) d.spawnShot(d.power, d.x, d.y - 10, a, SHOT_KNIFE);
        }
        play(sndShika01);
    }
    driftInAir(d);
    d.stateTimer += 1;
    const int n = d.animCounter;
    if (n == 2 || n == RAIN + 2) {
        d.image = imgShika03[1 + d.stateTimer % 8];
    } else {
        d.image = imgShika02[(d.stateTimer / 6) % 4];
    }
    if (followUpPress(d, KNIFE)) d.actionValue += 1;
    if (d.stateTimer == 16) {
        int done = n >= RAIN ? n - RAIN : n;
        if (done < d.actionValue && done < 2) {
            d.animCounter += 1;
            d.stateTimer = 0;
        } else {
            d.animCounter = 0;
            d.image = imgShika01[0];
            endWeapon(d);
        }
    }
}

// ---- 1, iron ball; 4, boomerang ---------------------------------------------------
void throwThenPose(deer& d, int kind, int damage, int dx, int sound) {
    if (d.stateTimer == 0) {
        d.spawnShot(damage, d.x + dx, d.y + dx, d.facing, kind);
        play(sound);
    }
    steerInAir(d);
    d.stateTimer += 1;
    d.image = imgShika02[(d.stateTimer / 8) % 4];
    if (d.stateTimer >= 30) endWeapon(d);
}

// ---- 2, wood block: actionValue keeps vy while the hero hangs in the air ----------
void woodBlock(deer& d) {
    if (d.stateTimer == 0) {
        d.actionValue = d.vy;
        double a = held(KEY_UP) && d.progressFlags[1] ? UP : HALF_PI;
        d.spawnShot(d.power * 3, d.x, d.y, a, SHOT_WOOD);
        play(sndEWood);
    }
    d.vy = 1;
    d.stateTimer += 1;
    d.image = imgShika02[(d.stateTimer / 6) % 4];
    if (d.stateTimer >= 20) {
        d.vy = static_cast<int>(d.actionValue);
        endWeapon(d);
    }
}

// ---- 3, life stone: animCounter holds the stone's slot ----------------------------
void lifeStone(deer& d) {
    if (d.stateTimer == 0) {
        d.animCounter = d.spawnShot(d.power * 3, d.x + d.width / 2, d.y + d.height / 2, 0.0, SHOT_LIFE_STONE);
        play(sndRecovor);
        d.healWithFlash(3 * d.power);
    }
    d.stateTimer += 1;
    if (d.stateTimer > 24) {
        d.animCounter = 0;
        endWeapon(d);
        return;
    }
    if (Shot* stone = steeredShot(d, d.animCounter, SHOT_LIFE_STONE)) {
        stone->setPosition(d.x + d.width / 2, d.y + d.height / 2);
    }
    d.image = imgShika02[(d.stateTimer / 3) % 4];
}

// ---- 5, light sword: animCounter 1 for the shadowless slash; actionValue the blade's slot
// Blade positions of the three phases of a sword stroke, t counted from the
// stroke's start; `shift` moves the sweep formula to the stroke's start.
void placeSword(deer& d, int phase, int t, int shift) {
    Shot* blade = steered(d, d.actionValue, SHOT_SWORD_BLADE);
    if (blade == nullptr) return;
    const bool right = d.facing == 1;
    if (phase == 0) {
        blade->setPosition(right ? d.x + d.width - 10 : d.x - 90, d.y - 100);
    } else if (phase == 1) {
        int u = t - shift;  // the sweep of the plain stroke, rebased
        blade->setPosition(right ? d.x + d.width + 2 * u - 24 : d.x - 2 * u - 76, d.y + 3 * u - 121);
    } else {
        blade->setPosition(right ? d.x + d.width + 10 : d.x - 110, d.y - 70);
    }
}

void lightSword(deer& d) {
    const int t = d.stateTimer;
    const int f = moves::forward(d);
    if (d.animCounter == 0) {
        if (t == 0) {
            play(sndEBlade);
            d.actionValue = d.spawnShot(d.power * 4, d.x + d.facing * d.width, d.y - 130, d.facing, SHOT_SWORD_BLADE);
        }
        driftInAir(d);
        if (t <= 6) {
            placeSword(d, 0, t, 0);
        } else if (t <= 17) {
            placeSword(d, 1, t, 0);
        } else if (t <= 22) {
            placeSword(d, 2, t, 0);
        }
        d.stateTimer += 1;
        d.image = imgShika02[(d.stateTimer / 11) % 4];
        if (d.stateTimer >= 40) endWeapon(d);
        return;
    }

    // The shadowless slash: a rolling dash, a pause, then the stroke. The
    // hero cannot be hit for its first 53 frames.
    if (t == 0) play(sndEJigen);
    if (t <= 15) {
        moves::trail(d, 2, t, 5);
        d.blinkTimer = 1;
        d.vy = 4;
        d.image = imgShika03[1 + t % 8];
        d.move(5 * f, 0);
    } else if (t <= 29) {
        d.blinkTimer = 1;
        d.vy = 1;
        d.image = imgShika02[3];
    } else if (t <= 36) {
        moves::trail(d, 4, t, 3);
        d.blinkTimer = 1;
        if (t == 30) {
            play(sndEBlade);
            d.actionValue = d.spawnShot(d.power * 7, d.x + d.facing * d.width, d.y - 130, d.facing, SHOT_SWORD_BLADE);
        }
        placeSword(d, 0, t, 0);
        d.move(10 * f, 0);
    } else if (t <= 47) {
        d.blinkTimer = 1;
        placeSword(d, 1, t, 30);
        d.move(4 * f, 0);
    } else if (t <= 52) {
        d.blinkTimer = 1;
        placeSword(d, 2, t, 0);
    }
    if (t >= 30) d.image = imgShika02[((t - 30) / 11) % 4];
    d.stateTimer += 1;
    if (d.stateTimer >= 70) endWeapon(d);
}

// ---- 6, 7, 8, shields -----------------------------------------------------------
void shield(deer& d, int& flag) {
    if (d.stateTimer == 0) {
        flag = 1;
        play(sndEShield);
    }
    steerInAir(d);
    d.image = imgShika02[3];
    d.stateTimer += 1;
    if (d.stateTimer >= 5) endWeapon(d);
}

// ---- 9, star bow: animCounter the variant (0 forward, 1 up, 2 down); actionValue the bow's slot
void starBow(deer& d) {
    const int t = d.stateTimer;
    const bool right = d.facing == 1;
    const int v = d.animCounter;
    if (t == 0) {
        d.actionValue = d.spawnShot(0, -1000, -1000, 0.0, SHOT_BOW);
        d.image = imgShika02[0];
        play(sndShika01);
    }
    if (Shot* bow = steered(d, d.actionValue, SHOT_BOW)) {
        const int bx = d.x + (d.width + 45) * d.facing - 23;
        if (v == 0) {
            bow->setPosition(bx, t <= 15 ? d.y + 2 * t - 25 : d.y + 7);
            if (t <= 16) bow->setAngle(right ? t * QUARTER_PI / 16 - QUARTER_PI : 3.926990816875 - t * QUARTER_PI / 16);
        } else {
            bow->setPosition(bx, t <= 15 ? d.y - 2 * t + 7 : d.y - 25);
            if (t <= 16) bow->setAngle(right ? -t * QUARTER_PI / 16 : PI + t * QUARTER_PI / 16);
        }
    }
    driftInAir(d);
    d.stateTimer += 1;
    const int n = d.stateTimer;
    if (n == 8) d.image = imgShika02[0];
    if (n == 16) d.image = imgShika02[1];
    if (n == 32) d.image = imgShika02[3];
    if (n == 24) {
        d.image = imgShika02[2];
        const int ax = d.x + (d.width + 45) * d.facing - 45;
        if (v == 0) {
            d.spawnShot(d.power * 7, ax, d.y - 15, right ? 0.0 : PI, SHOT_ARROW);
        } else if (v == 1) {
            d.spawnShot(d.power * 7, ax, d.y - 47, d.facing * HALF_PI + 3.926990816875, SHOT_ARROW);
        } else {
            d.spawnShot(d.power * 4, ax, d.y - 47, d.facing, SHOT_STAR_ARROW);
        }
    }
    if (n >= 40) {
        d.animCounter = 0;
        endWeapon(d);
    }
}

// ---- 10, gleam staff: animCounter counts presses for the second and third
// swings; actionValue the staff's slot. stateTimer from 100 is the healing staff.
constexpr int HEALING_STAFF = 100;

void newStaff(deer& d, double angleRight) {
    d.actionValue = d.spawnShot(d.power * 2, -1000, -1000, d.facing == 1 ? angleRight : -angleRight, SHOT_STAFF);
    play(sndShika01);
}

void freeStaff(deer& d) {
    if (Shot* staff = steered(d, d.actionValue, SHOT_STAFF)) staff->reset();
}

// The next swing: paid and with a new staff when the slot still holds the
// staff and the MP covers it, else swung empty.
void nextSwing(deer& d, double angleRight) {
    if (selectedHolds(d, GLEAM_STAFF) && d.mp >= weaponCost(d, GLEAM_STAFF)) {
        d.mp -= weaponCost(d, GLEAM_STAFF);
        newStaff(d, angleRight);
    }
}

void healingStaff(deer& d) {
    const int t = d.stateTimer;
    d.image = imgShika02[2];
    if (t == HEALING_STAFF) {
        play(sndRecovor);
        d.healWithFlash(6 * d.power);
        d.actionValue = d.spawnShot(0, -1000, -1000, d.facing, SHOT_HEAL_STAFF);
    }
    if (Shot* light = steered(d, d.actionValue, SHOT_HEAL_STAFF)) {
        light->setPosition(d.facing == 1 ? d.x + d.width + 20 : d.x - 20, d.y - 5);
    }
    d.stateTimer += 1;
    if (d.stateTimer >= HEALING_STAFF + 26) {
        // The healing staff leaves its value in actionValue.
        d.stateTimer = 0;
        d.state = STATE_AIRBORNE;
    }
}

void gleamStaff(deer& d) {
    d.vy = 1;
    if (followUpPress(d, GLEAM_STAFF)) d.animCounter += 1;
    const int t = d.stateTimer;
    if (t >= HEALING_STAFF) {
        healingStaff(d);
        return;
    }
    const bool right = d.facing == 1;
    constexpr double STEP = PI / 12;
    if (t == 0) newStaff(d, 1.0);

    bool place = true;
    double a = 0.0;
    if (t <= 11) {
        d.image = imgShika02[3 - t / 4];
        a = right ? t * STEP - PI / 2 : -PI / 2 - t * STEP;
    } else if (t == 12) {
        place = false;
        freeStaff(d);
        if (d.animCounter > 0 && selectedHolds(d, GLEAM_STAFF)) {
            nextSwing(d, 2.0);
        } else {
            endWeapon(d);
            return;
        }
    } else if (t <= 24) {
        d.image = imgShika02[1 + (t - 13) / 4];
        a = right ? PI / 2 - (t - 13) * STEP : (t - 13) * STEP + PI / 2;
    } else if (t == 25) {
        place = false;
        if (d.animCounter > 1) {
            nextSwing(d, 1.0);
        } else {
            endWeapon(d);
            return;
        }
    } else if (t <= 37) {
        d.image = imgShika02[3 - (t - 26) / 4];
        a = right ? (t - 26) * STEP - PI / 2 : -PI / 2 - (t - 26) * STEP;
    } else {
        freeStaff(d);
        endWeapon(d);
        return;
    }
    if (place) {
        if (Shot* staff = steered(d, d.actionValue, SHOT_STAFF)) {
            staff->setPosition(d.x + d.width / 2 + 40 * std::cos(a) - 20, d.y + d.height / 2 + 40 * std::sin(a) - 20);
        }
    }
    d.stateTimer += 1;
}

// ---- 11, sonic spear: actionValue the spear's slot; animCounter 100 when
// started from a dash, glide or air dash (the charge)
void sonicSpear(deer& d) {
    const int t = d.stateTimer;
    const int f = d.facing;
    const bool fromDash = d.animCounter == FROM_DASH;
    if (t == 0) {
        d.actionValue = d.spawnShot(d.power * (fromDash ? 11 : 9), d.x + d.width / 2 - 75, d.y, d.facing, SHOT_SPEAR);
        play(sndESpear);
    }
    if (fromDash && t >= 10 && t <= 24) {
        d.blinkTimer = 1;
        moves::trail(d, 5, t - 10, 2);
        d.vy = 1;
        d.move(25 * moves::forward(d), 0);
    }
    driftInAir(d);
    if (Shot* spear = steered(d, d.actionValue, SHOT_SPEAR)) {
        const int cx = d.x + d.width / 2;
        if (t <= 2) {
            spear->setPosition(cx + (5 - 10 * f) * t - 75, d.y);
        } else if (t <= 9) {
            spear->setPosition(cx - 30 * f - 60, d.y);
        } else if (t <= 19) {
            spear->setPosition(cx + (12 * t - 120) * (2 * f - 1) - 30 * f - 60, d.y);
        } else if (t <= 24) {
            spear->setPosition(cx + 210 * f - 180, d.y);
        }
    }
    d.stateTimer += 1;
    d.image = imgShika02[(d.stateTimer / 8) % 4];
    if (d.stateTimer >= 30) {
        if (Shot* spear = steered(d, d.actionValue, SHOT_SPEAR)) spear->reset();
        endWeapon(d);
    }
}

// ---- 12, tonfa: actionValue the tonfa's slot (left there at the end) --------------
void tonfa(deer& d) {
    const int t = d.stateTimer;
    if (t == 0) {
        d.actionValue = d.spawnShot(d.power * 2, 0, 0, d.facing, SHOT_TONFA);
        play(sndShika01);
    }
    if (t < 60) {
        drift(d, 2);
        d.vy = 1;
        placeOnCircle(d, steered(d, d.actionValue, SHOT_TONFA), mirrored(d, t * TWO_PI / 18), 30);
    }
    d.image = imgShika03[1 + (t / 2) % 8];
    d.stateTimer += 1;
    if (d.stateTimer >= 65) {
        d.stateTimer = 0;
        d.state = STATE_AIRBORNE;
    }
}

// ---- 13, flying blade ------------------------------------------------------------------
void flyingBlade(deer& d) {
    const int t = d.stateTimer;
    d.vy = 1;
    if (t == 0) d.image = imgShika02[3];
    if (t >= 10 && t <= 14) {
        d.move(0, -30);
        d.blinkTimer = 1;
        d.image = imgBlank;  // the hero vanishes
    }
    if (t == 15) {
        play(sndESlash);
        d.image = imgShika02[1];
        d.spawnShot(d.power * 11, d.x + d.facing * (d.width + 287) - 287, d.y - 1, d.facing, SHOT_FLYING_BLADE);
    }
    d.stateTimer += 1;
    if (d.stateTimer >= 25) endWeapon(d);
}

// ---- 14, Thor hammer: actionValue the hammer's slot (left there at the end) --------
// stateTimer 1..90 charges, 107.. swings, 207.. swings the double charge.
void hammerOverhead(deer& d, Shot* hammer) {
    if (hammer == nullptr) return;
    hammer->setCounter(0);
    placeOnCircle(d, hammer, d.facing == 1 ? UP : -HALF_PI, 75);
}

void hammerFlash(deer& d, double angle) {
    play(sndEHammer2);
    d.spawnShot(d.power * 11, d.x + d.width / 2, d.y + d.height / 2 - 130, angle, SHOT_FLASH);
}

void hammerDone(deer& d, Shot* hammer) {
    if (hammer != nullptr) hammer->reset();
    d.stateTimer = 0;
    d.state = STATE_AIRBORNE;
}

void thorHammer(deer& d) {
    const int t = d.stateTimer;
    if (t == 0) {
        d.actionValue = d.spawnShot(d.power * 11, 0, 0, d.facing, SHOT_HAMMER);
        hammerOverhead(d, steered(d, d.actionValue, SHOT_HAMMER));
        play(sndShika01);
        d.stateTimer = 1;
        return;
    }
    Shot* hammer = steered(d, d.actionValue, SHOT_HAMMER);
    if (t <= 90) {
        d.image = imgShika02[3];
        d.stateTimer += 1;
        hammerOverhead(d, hammer);
        if (!held(KEY_MANA_WEAPON_USE)) {
            d.stateTimer = 107;  // released: the swing
        } else if (d.stateTimer == 40) {
            if (hammer != nullptr) hammer->damage = d.power * 22;
            hammerFlash(d, 0.0);
        } else if (d.stateTimer == 90) {
            if (hammer != nullptr) hammer->damage = d.power * 33;
            hammerFlash(d, 1.0);
            d.stateTimer = 207;
        }
    } else if ((t >= 107 && t <= 119) || (t >= 207 && t <= 219)) {
        d.image = imgShika02[3];
        hammerOverhead(d, hammer);
        d.stateTimer += 1;
    } else if (t >= 120 && t < 207) {
        if (t == 120) play(sndEHammer1);
        d.stateTimer += 1;
        const int n = d.stateTimer;
        if (n < 126) {
            placeOnCircle(d, hammer, mirrored(d, (n - 105) * TWO_PI / 20), 75);
        } else if (hammer != nullptr) {
            hammer->setCounter(5);
            placeOnCircle(d, hammer, mirrored(d, TWO_PI), 75);  // lying straight ahead
        }
        d.image = imgShika02[2];
        if (n >= 138) hammerDone(d, hammer);
    } else if (t >= 220) {
        if (t == 220) play(sndEHammer1);
        d.image = imgShika03[1 + (t / 2) % 8];
        d.stateTimer += 1;
        placeOnCircle(d, hammer, mirrored(d, (d.stateTimer - 205) * TWO_PI / 20), 75);
        if (d.stateTimer >= 238) hammerDone(d, hammer);
    } else {
        hammerDone(d, hammer);  // no phase holds this value
    }
}

// ---- 15, stroll saw: animCounter the throw (0, 1); actionValue presses counted -----
void strollSaw(deer& d) {
    if (d.stateTimer == 0) {
        if (d.animCounter != 0 && !followUpAllowed(d, STROLL_SAW, true)) {
            d.animCounter = 0;
            endWeapon(d);
            return;
        }
        if (d.landed == 0 && d.vy < 9) d.vy = 9;
        payUse(d, STROLL_SAW);
        d.spawnShot(d.power * 8, d.x, d.y + 10 * d.animCounter - 10, d.facing, SHOT_SAW);
        play(sndShika01);
    }
    steerInAir(d);
    d.stateTimer += 1;
    d.image = imgShika02[(d.stateTimer / 7) % 4];
    if (followUpPress(d, STROLL_SAW)) d.actionValue += 1;
    if (d.stateTimer == 20) {
        if (d.animCounter < d.actionValue && d.animCounter < 1) {
            d.animCounter = 1;
            d.stateTimer = 0;
        } else {
            d.animCounter = 0;
            endWeapon(d);
        }
    }
}

// ---- 16, energy rapier: animCounter the thrust (0, 1, 2 the ki thrust, 3 the
// finisher); actionValue the rapier's slot x 10 + the presses counted (0..2).
constexpr int KI_THRUST = 2;
constexpr int FINISHER = 3;

// The count is the last decimal digit taken downwards, so a slot of -1 (no
// shot) stores as -10 + count and reads back intact.
int rapierCount(double value) {
    int v = static_cast<int>(value);
    return ((v % 10) + 10) % 10;
}
int rapierSlot(double value) { return (static_cast<int>(value) - rapierCount(value)) / 10; }
void storeRapier(deer& d, int slot, int count) { d.actionValue = slot * 10 + count; }

void energyRapier(deer& d) {
    d.vy = 1;
    int& n = d.animCounter;
    if (d.stateTimer == 0) {
        if (n != 0 && !followUpAllowed(d, ENERGY_RAPIER, n != FINISHER)) {
            n = 0;
            endWeapon(d);
            return;
        }
        if (n == 0 && held(KEY_UP)) n = KI_THRUST;
        if (n != FINISHER) {
            payUse(d, ENERGY_RAPIER);
        } else if (validSlot(d.selectedSlot)) {
            d.cooldown[d.selectedSlot] = d.cooldownLength[d.selectedSlot] = COSTS[ENERGY_RAPIER].cooldown;
        }
        const int damage = d.power * 6;
        int slot;
        if (n == KI_THRUST) {
            play(sndEHammer2);
            slot = d.spawnShot(damage, d.x, d.y, 2.0, SHOT_RAPIER);
            d.spawnShot(0, d.x + d.width / 2 + 28 * d.facing - 14, d.y - 50, 2.0, SHOT_FLASH);
        } else if (n == FINISHER) {
            slot = d.spawnShot(damage, d.x, d.y + 15, d.facing, SHOT_RAPIER);
            d.spawnShot(damage, d.x + d.width / 2 + 60 * d.facing - 150, d.y + d.height / 2 - 30, d.facing, SHOT_WAVE);
        } else {
            slot = d.spawnShot(damage, d.x, d.y + 5 * n, d.facing, SHOT_RAPIER);
        }
        play(sndEReipia);
        storeRapier(d, slot, rapierCount(d.actionValue));
    }

    const int t = d.stateTimer;
    Shot* rapier = steeredShot(d, rapierSlot(d.actionValue), SHOT_RAPIER);
    if (n == KI_THRUST) {
        drift(d, 4);
        if (rapier != nullptr) rapier->setPosition(d.x + d.width / 2 + 28 * d.facing - 14, d.y - 20);
    } else if (rapier != nullptr) {
        if (t <= 9) {
            rapier->setPosition(d.x + d.width / 2 - 35, d.y + 3);
        } else if (t <= 19) {
            rapier->setPosition(d.x + d.width / 2 + (7 * t - 70) * (2 * d.facing - 1) - 35, d.y + 3);
        }
    }
    d.stateTimer += 1;
    d.image = n == KI_THRUST ? imgShika02[3] : imgShika02[(d.stateTimer / 7) % 4];

    int count = rapierCount(d.actionValue);
    if ((count < 1 || (count < 2 && held(KEY_UP))) && followUpPress(d, ENERGY_RAPIER)) {
        count += 1;
        storeRapier(d, rapierSlot(d.actionValue), count);
    }
    if (d.stateTimer == 20) {
        if (n == KI_THRUST) {
            n = FINISHER;  // follows by itself
            d.stateTimer = 0;
        } else if (n < count && n < 2) {
            n = held(KEY_UP) ? KI_THRUST : n + 1;
            d.stateTimer = 0;
        } else {
            n = 0;
            endWeapon(d);
        }
    }
}

}  // namespace

// ---- Start ------------------------------------------------------------------------

bool deer::canUseDeerWeapon(int slot) const {
    if (!validSlot(slot) || cooldown[slot] != 0 || cooldownLength[slot] == 0) return false;
    int id = deerSet[slot];
    if (id < 0 || id >= DEER_WEAPONS) return false;
    return mp >= weaponCost(*this, id);
}

int deer::startDeerWeapon() {
    const int slot = selectedSlot;
    if (slot < 0 || !canUseDeerWeapon(slot)) return -1;
    const int id = deerSet[slot];
    state = PLAYER_WEAPON;
    stateTimer = 0;
    switch (id) {
        case KNIFE:
            actionValue = 0;
            animCounter = 0;
            break;
        case LIGHT_SWORD:
            if (progressFlags[2] && held(KEY_UP)) {
                pay(*this, id, SWORD_TECHNIQUE_COOLDOWN);
                animCounter = 1;
            } else {
                payUse(*this, id);
                animCounter = 0;
            }
            break;
        case STAR_BOW:
            payUse(*this, id);
            animCounter = held(KEY_UP) ? 1 : held(KEY_DOWN) && progressFlags[5] ? 2 : 0;
            break;
        case GLEAM_STAFF:
            animCounter = 0;
            if (held(KEY_UP) && progressFlags[3]) {
                // The healing staff blocks its slot until the next stage.
                pay(*this, id, 0);
                stateTimer = 100;
            } else {
                payUse(*this, id);
            }
            break;
        case SONIC_SPEAR:
            payUse(*this, id);
            if (animCounter != FROM_DASH) animCounter = 0;
            break;
        case STROLL_SAW:
        case ENERGY_RAPIER:
            animCounter = 0;
            break;
        default:
            payUse(*this, id);
            animCounter = 0;
            break;
    }
    return id;
}

void deer::deerWeapon() {
    switch (weaponInUse) {
        case KNIFE: knife(*this); break;
        case IRON_BALL: throwThenPose(*this, SHOT_IRON_BALL, power * 3, -2, sndShika07); break;
        case WOOD_BLOCK: woodBlock(*this); break;
        case LIFE_STONE: lifeStone(*this); break;
        case BOOMERANG: throwThenPose(*this, SHOT_BOOMERANG, power * 4, -5, sndShika01); break;
        case LIGHT_SWORD: lightSword(*this); break;
        case STRIKE_SHIELD: shield(*this, strikeShield); break;
        case SLASH_SHIELD: shield(*this, slashShield); break;
        case MAGIC_SHIELD: shield(*this, magicShield); break;
        case STAR_BOW: starBow(*this); break;
        case GLEAM_STAFF: gleamStaff(*this); break;
        case SONIC_SPEAR: sonicSpear(*this); break;
        case TONFA: tonfa(*this); break;
        case FLYING_BLADE: flyingBlade(*this); break;
        case THOR_HAMMER: thorHammer(*this); break;
        case STROLL_SAW: strollSaw(*this); break;
        case ENERGY_RAPIER: energyRapier(*this); break;
        default: break;
    }
}
