// The teacher: he does not walk or jump but flies freely in four directions,
// fires a stream of shots upwards while Attack is held, and fires his mana
// weapons without a weapon state of their own, so he keeps flying and
// firing meanwhile. One step runs every frame whatever `state` holds.
#include "platform/platform.h"
#include "engine/input.h"
#include "engine/resources.h"
#include "player/deer.h"

namespace {

constexpr double STRAIGHT_UP = 4.71238898025;

constexpr int SHOT_KIND_STREAM = 5;
constexpr int SHOT_KIND_AQUA = 40;
constexpr int SHOT_KIND_WIND = 46;
constexpr int SHOT_KIND_EARTH = 111;
constexpr int SHOT_KIND_LIGHT_COLUMN = 56;

constexpr int FIRE_DELAY = 10;  // holding Attack fires every 10 frames

enum SenseiWeapon : int {
    WEAPON_AQUA = 0,     // "アクアショット"
    WEAPON_WIND = 1,     // "ウインドショット"
    WEAPON_EARTH = 2,    // "アースショット"
    WEAPON_S_FORCE = 3,  // "S・フォース"
};

struct WeaponCost {
    int mp;        // needed (and paid only by S・フォース)
    int cooldown;  // written into both cooldown and cooldownLength
};

constexpr WeaponCost WEAPONS[deer::SENSEI_WEAPONS] = {{0, 750}, {0, 600}, {0, 500}, {90, 30}};

constexpr int S_FORCE_CUTIN = 9;
constexpr int S_FORCE_COLUMNS = 18;
constexpr int S_FORCE_FACTOR = 30;
constexpr int S_FORCE_SAFE_FRAMES = 120;
constexpr int S_FORCE_CLEAR_FRAMES = 60;

bool held(int key) { return input.held[key] != 0; }

bool validSlot(int slot) { return slot >= 0 && slot < deer::WEAPON_SLOTS; }

// S・フォース: two seconds without being hit, the enemy shots swept away and
// three rows of light columns rising from below the view, 18 columns each,
// across the map's first 700 pixels whatever his own x.
void fireSForce(deer& d) {
    d.blinkTimer = S_FORCE_SAFE_FRAMES;
    d.cutIn(S_FORCE_CUTIN);
    d.shotClearTimer = S_FORCE_CLEAR_FRAMES;
    const int damage = d.power * S_FORCE_FACTOR;
    for (int i = 0; i < S_FORCE_COLUMNS; ++i) {
        d.spawnShotEx(damage, 40 * i, d.y + 440, 0, SHOT_KIND_LIGHT_COLUMN, 14);
        d.spawnShotEx(damage, 40 * i - 20, d.y + 500, 0, SHOT_KIND_LIGHT_COLUMN, 16);
        d.spawnShotEx(damage, 40 * i, d.y + 560, 0, SHOT_KIND_LIGHT_COLUMN, 18);
    }
}

void fireWeapon(deer& d, int id) {
    switch (id) {
        case WEAPON_AQUA:
            d.spawnShot(d.power * 10, d.x - 35, d.y - 35, STRAIGHT_UP, SHOT_KIND_AQUA);
            break;
        case WEAPON_WIND:
            // Up-left and up-right, 30° above the horizontal.
            d.spawnShot(d.power * 15, d.x - 10, d.y - 10, 3.665191429083334, SHOT_KIND_WIND);
            d.spawnShot(d.power * 15, d.x - 10, d.y - 10, 5.759586531416667, SHOT_KIND_WIND);
            break;
        case WEAPON_EARTH:
            d.spawnShot(d.power * 20, d.x + d.width / 2 - 100, d.y + d.height / 2 - 100, 0, SHOT_KIND_EARTH);
            break;
        case WEAPON_S_FORCE:
            fireSForce(d);
            d.mp -= WEAPONS[WEAPON_S_FORCE].mp;
            break;
        default:
            break;
    }
}

}  // namespace

bool deer::canUseSenseiWeapon(int slot) const {
    if (!validSlot(slot) || cooldown[slot] != 0 || cooldownLength[slot] == 0) return false;
    const int id = senseiSet[slot];
    if (id < 0 || id >= SENSEI_WEAPONS) return false;
    return id != WEAPON_S_FORCE || mp >= WEAPONS[id].mp;
}

void deer::senseiStep() {
    if (animCounter > 0) {
        animCounter -= 1;
    } else {
        animCounter = 0;
    }
    vy = 1;  // gravity brings it to 0: he never falls
    image = imgShikasensei[0];

    int speed = 4;
    if (held(KEY_JUMP)) {
        speed = 2;  // slow, precise flight
    } else if (skillOn(SKILL_ACCELERATE) && held(KEY_ACTION)) {
        speed = 8;
    }
    if (held(KEY_RIGHT)) {
        move(speed, 0);
    } else if (held(KEY_LEFT)) {
        move(-speed, 0);
    }
    if (held(KEY_UP) && y > 0) {
        move(0, -speed);
    } else if (held(KEY_DOWN)) {
        move(0, speed);
    }

    if (held(KEY_ATTACK) && animCounter == 0) {
        spawnShot(power, x + 3, y, STRAIGHT_UP, SHOT_KIND_STREAM);
        animCounter = FIRE_DELAY;
    }

    // The weapons are tried in id order; the one that fires sets the slot's
    // cooldown, which stops the later tries.
    if (input.pressed[KEY_MANA_WEAPON_USE] != 0 && validSlot(selectedSlot)) {
        const int s = selectedSlot;
        for (int id = 0; id < SENSEI_WEAPONS; ++id) {
            if (cooldown[s] != 0 || cooldownLength[s] == 0 || senseiSet[s] != id || mp < WEAPONS[id].mp) {
                continue;
            }
            fireWeapon(*this, id);
            cooldown[s] = WEAPONS[id].cooldown;
            cooldownLength[s] = WEAPONS[id].cooldown;
        }
    }
}
