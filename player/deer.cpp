/*
 * Holds the player's state and runs its frame step. Counters are clamped, and there is one weapon
 * set per character, chosen through currentSet(). reset() starts a new game, startStage() refills
 * HP and MP from the skills, and resetForRoom() clears motion and input at a room entry. act()
 * first runs the dying sequence, the playable character's state handler or the switch to dying. It
 * then always updates the shots, moves the camera and ticks the cooldowns, in that order, so the
 * camera follows the position the handler has just set.
 */
#include "player/deer.h"

#include <algorithm>

#include "platform/platform.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "engine/resources.h"
#include "stage/stage.h"
#include "units/angles.h"

namespace {

constexpr int CAMERA_RIGHT = 340;  // the body's x keeps within 300..340 of cameraX
constexpr int CAMERA_LEFT = 300;
constexpr int CAMERA_BOTTOM = 280;  // and its y within 200..280 of cameraY
constexpr int CAMERA_TOP = 200;
// The visible size; followCamera keeps the camera's right and bottom edges within the map by it.
constexpr int SCREEN_W = 640;
constexpr int SCREEN_H = 480;

// With both, updateDying spawns a particle on timer 0, 5, ... 95: twenty in all.
constexpr int DEATH_PARTICLE_EVERY = 5;
constexpr int DEATH_PARTICLE_FRAMES = 100;
// The shot kinds of those particles: a star for voice 7, a spark for any other voice that has
// particles.
constexpr int SHOT_KIND_DEATH_SPARK = 96;
constexpr int SHOT_KIND_DEATH_STAR = 112;

// Maximum HP or MP at a stage start: the base, 150 with the first skill of
// the row, then 30 more for each of the next four that is on.
int raisedMaximum(const deer& d, int firstSkill, int base) {
    // Example: first skill on and two of the next four on gives 150 + 60 = 210; first skill off
    // and three on gives base + 90.
    int value = d.skillOn(firstSkill) ? 150 : base;
    for (int i = firstSkill + 1; i <= firstSkill + 4; ++i) {
        if (d.skillOn(i)) value += 30;
    }
    return value;
}

// Weapon-menu toggle on one set: an equipped id comes off, otherwise it goes
// into the first empty slot of the usable ones.
void toggleInSet(int* set, int id, int usable) {
    // Only the first `usable` slots are looked at. The first match is taken off and the call ends
    // there, so a second copy of the id stays. When no slot is empty, a new id is not equipped.
    for (int s = 0; s < usable; ++s) {
        if (set[s] == id) {
            set[s] = -1;
            return;
        }
    }
    for (int s = 0; s < usable; ++s) {
        if (set[s] == -1) {
            set[s] = id;
            return;
        }
    }
}

// Searches all WEAPON_SLOTS, not just the usable ones; -1 when absent.
int findInSet(const int* set, int id) {
    for (int s = 0; s < deer::WEAPON_SLOTS; ++s) {
        if (set[s] == id) return s;
    }
    return -1;
}

bool validSlot(int slot) { return slot >= 0 && slot < deer::WEAPON_SLOTS; }

}  // namespace

deer::deer()
    : charge(0), charged(0), doubleJumpUsed(0), airSpecialUsed(0), money(0), character(CHARACTER_DEER),
      mp(0), maxMp(0), cooldownLength{}, cooldown{}, mariSet{}, senseiSet{}, deerSet{}, selectedSlot(0),
      items{}, stars(0), weaponInUse(-1), superTimer(0), actionValue(0.0), stageId(0), slashShield(0),
      strikeShield(0), magicShield(0), shotClearTimer(0), skills{}, deerWeaponsOwned{}, mariWeaponsOwned{},
      senseiWeaponsOwned{}, progressFlags{}, cellState{}, clearTime{}, greatTime{}, mapColumn(0), mapRow(0) {
    // Nothing picks an image before the first drawing.
    image = imgBlank;
    // Qualified, so this class's reset runs. money, doubleJumpUsed and airSpecialUsed are not
    // touched there and keep the values set above.
    deer::reset();
}

// ---- New game, stage and room start -----------------------------------------

void deer::reset() {
    superTimer = 0;
    shotClearTimer = 0;
    charged = 0;
    character = CHARACTER_DEER;
    animCounter = 0;
    state = STATE_AIRBORNE;
    stateTimer = 0;
    facing = 1;
    setShotCount(SHOT_SLOTS);
    actionValue = 0.0;
    vy = 0;
    blinkTimer = 0;
    alive = 1;
    charge = 0;
    x = 0;
    y = 250;
    stars = 0;
    selectedSlot = 0;
    slashShield = strikeShield = magicShield = 0;
    mapColumn = mapRow = 0;
    width = height = 30;
    maxHp = hp = NEW_GAME_HP;
    maxMp = mp = NEW_GAME_MP;
    weaponInUse = -1;
    power = 10;
    std::fill(std::begin(skills), std::end(skills), 0);
    std::fill(std::begin(deerWeaponsOwned), std::end(deerWeaponsOwned), 0);
    std::fill(std::begin(mariWeaponsOwned), std::end(mariWeaponsOwned), 0);
    std::fill(std::begin(senseiWeaponsOwned), std::end(senseiWeaponsOwned), 0);
    std::fill(std::begin(progressFlags), std::end(progressFlags), 0);
    std::fill(std::begin(deerSet), std::end(deerSet), -1);
    std::fill(std::begin(mariSet), std::end(mariSet), -1);
    std::fill(std::begin(senseiSet), std::end(senseiSet), -1);
    std::fill(std::begin(cooldown), std::end(cooldown), 0);
    // Both time tables start at the limit, so any real clear is lower.
    std::fill(std::begin(clearTime), std::end(clearTime), TIME_LIMIT_FRAMES);
    std::fill(std::begin(greatTime), std::end(greatTime), TIME_LIMIT_FRAMES);
    std::fill(std::begin(cellState), std::end(cellState), CELL_HIDDEN);
    stageId = 0;
    // After the fill, so only the first cell, column 0 row 0 in getCellState's indexing, starts
    // open.
    cellState[0] = CELL_OPEN;
    std::fill(std::begin(items), std::end(items), 0);
    std::fill(std::begin(cooldownLength), std::end(cooldownLength), 99999);
}

void deer::startStage(int newCharacter) {
    character = newCharacter;
    shotClearTimer = 0;
    superTimer = 0;
    state = STATE_AIRBORNE;
    slashShield = strikeShield = magicShield = 0;
    charged = 0;
    charge = 0;
    alive = 1;
    // The maxima come from the skills, so they change only at a stage start. HP and MP are then
    // refilled to them.
    maxHp = raisedMaximum(*this, SKILL_HP_UP, NEW_GAME_HP);
    maxMp = raisedMaximum(*this, SKILL_MP_UP, NEW_GAME_MP);
    hp = maxHp;
    mp = maxMp;
    std::fill(std::begin(cooldown), std::end(cooldown), 0);
    // A length of 1 unblocks the slots a once-per-stage weapon set to 0.
    std::fill(std::begin(cooldownLength), std::end(cooldownLength), 1);
}

// The third slot counts only with SKILL_TRIPLE_WEAPON. With nothing equipped the selection becomes
// -1, which selectNextSlot then leaves alone.
void deer::selectFirstEquippedSlot() {
    const int* set = currentSet();
    if (set[0] != -1) {
        selectedSlot = 0;
    } else if (set[1] != -1) {
        selectedSlot = 1;
    } else if (set[2] != -1 && skillOn(SKILL_TRIPLE_WEAPON)) {
        selectedSlot = 2;
    } else {
        selectedSlot = -1;
    }
}

void deer::resetForRoom() {
    blinkTimer = 0;
    shotClearTimer = 0;
    stateTimer = 0;
    vy = 0;
    // Set as if already used, so no double jump is available until something clears it.
    doubleJumpUsed = 1;
    state = STATE_AIRBORNE;
    facing = 1;

    // A command begun in the last room must not fire in this one. The mana
    // weapon button keeps its flags, so holding it through a gate does not
    // count as a new press.
    std::fill(std::begin(input.history), std::end(input.history), 0);
    input.lastEntryMs = 0;
    input.command = COMMAND_NONE;
    for (int k = 0; k < KEY_COUNT; ++k) {
        if (k == KEY_MANA_WEAPON_USE) continue;
        input.held[k] = 0;
        input.pressed[k] = 0;
    }
}

// ---- Counters ------------------------------------------------------------------

void deer::addCharge(int n) { charge = std::min(charge + n, CHARGE_MAX); }

void deer::addMp(int n) {
    // No lower bound: every cost is tested before it is paid.
    mp = std::min(mp + n, maxMp);
}

// The flash is spawned before the heal; updateShots keeps moving it to the body's centre each
// frame.
void deer::healWithFlash(int n) {
    spawnShot(n, centerX(), centerY(), facing, SHOT_KIND_HEAL_FLASH);
    heal(n);
}

// Only capped from above: a negative n lowers money with no floor.
void deer::addMoney(int n) { money = std::min(money + n, MONEY_MAX); }

void deer::addStars(int n) { stars = std::clamp(stars + n, 0, STARS_MAX); }

int deer::getItemCount(int i) const { return i >= 0 && i < ITEM_KINDS ? items[i] : 0; }

// Out-of-range kinds are ignored; counts stay within 0..ITEM_MAX.
void deer::addItemCount(int i, int n) {
    if (i < 0 || i >= ITEM_KINDS) return;
    items[i] = std::clamp(items[i] + n, 0, ITEM_MAX);
}

void deer::startSuperMode() {
    superTimer = SUPER_FRAMES;
    charge = 0;
    cutInCentered(1);
}

int deer::getCellState(int column, int row) const {
    // The map is 10 x 10, stored column by column: (2, 3) reads entry 23, and anything outside
    // reads -1.
    if (column < 0 || column > 9 || row < 0 || row > 9) return -1;
    return cellState[column * 10 + row];
}

int deer::getSkill(int i) const { return i >= 0 && i < SKILL_ENTRIES ? skills[i] : 0; }

void deer::setSkill(int i, int value) {
    if (i >= 0 && i < SKILL_ENTRIES) skills[i] = value;
}

// ---- Weapon slots -----------------------------------------------------------

int* deer::currentSet() {
    // Forwards to the const version; the cast only removes the const that call added to this
    // object's own arrays.
    return const_cast<int*>(static_cast<const deer*>(this)->currentSet());
}

const int* deer::currentSet() const {
    // Any character other than these two gets the deer set.
    if (character == CHARACTER_MARI) return mariSet;
    if (character == CHARACTER_SENSEI) return senseiSet;
    return deerSet;
}

void deer::toggleDeerWeapon(int id) { toggleInSet(deerSet, id, slotCount()); }
void deer::toggleMariWeapon(int id) { toggleInSet(mariSet, id, slotCount()); }
void deer::toggleSenseiWeapon(int id) { toggleInSet(senseiSet, id, slotCount()); }

int deer::findDeerWeapon(int id) const { return findInSet(deerSet, id); }
int deer::findMariWeapon(int id) const { return findInSet(mariSet, id); }
int deer::findSenseiWeapon(int id) const { return findInSet(senseiSet, id); }

int deer::equippedWeapon(int slot) const { return validSlot(slot) ? currentSet()[slot] : -1; }

void deer::selectNextSlot() {
    int n = slotCount();
    int s = selectedSlot;
    // An out-of-range selection, including -1, is left as it is.
    if (s < 0 || s >= n) return;
    const int* set = currentSet();
    // Tries the following slots with wrap-around, never the current one. Example: n = 3, s = 2
    // tests 0, then 1. With no other slot equipped the selection stays.
    for (int step = 1; step < n; ++step) {
        int next = (s + step) % n;
        if (set[next] != -1) {
            selectedSlot = next;
            return;
        }
    }
}

int deer::getCooldown(int slot) const { return validSlot(slot) ? cooldown[slot] : 0; }

int deer::getCooldownLength(int slot) const { return validSlot(slot) ? cooldownLength[slot] : 0; }

void deer::reduceCooldown(int slot, int n) {
    if (!validSlot(slot)) return;
    // Never below 0.
    cooldown[slot] = std::max(cooldown[slot] - n, 0);
}

// ---- Frame step ------------------------------------------------------------------

void deer::act() {
    Czanzou::clear();  // a state that wants a trail records it again
    if (state == PLAYER_DYING) {
        updateDying();
    } else if (hp > 0) {
        // Charge is held at 0 for the whole super mode and blinkTimer is forced each frame.
        if (superTimer > 0) {
            charge = 0;
            superTimer -= 1;
            blinkTimer = 1;
        }
        // The slot change is read before the state handler, so the handler sees the new selection
        // on the same frame.
        if (input.pressed[KEY_MANA_WEAPON_CHANGE]) selectNextSlot();
        runCharacterState();
    } else if (state != PLAYER_DEAD) {
        for (Shot& shot : shots) shot.reset();
        stateTimer = 0;
        state = PLAYER_DYING;
    }
    // Run every frame, dead or alive, so shots finish and the cooldowns keep ticking.
    updateShots();
    followCamera();
    runCooldowns();
}

void deer::runCharacterState() {
    if (character == CHARACTER_SENSEI) {
        senseiStep();
    } else if (character == CHARACTER_MARI) {
        runMariState();
    } else {
        runDeerState();
    }
}

void deer::runDeerState() {
    // Unlisted states, such as 10, do nothing this frame.
    switch (state) {
        case 0: deerAirborne(); break;
        case 1: deerGrounded(); break;
        case 2: deerAttack(); break;
        case 3: deerBackHop(); break;
        case 4: deerDash(); break;
        case 5: deerDashJump(); break;
        case 6: deerWeapon(); break;
        case 7: deerSlash(); break;
        case 8: deerGlide(); break;
        case 9: deerAirDash(); break;
        case 11: deerDashAttack(); break;
        case 12: deerHolyCharge(); break;
        case 13: deerDive(); break;
        case 14: deerSuperMove(); break;
        default: break;
    }
}

void deer::runMariState() {
    // Mari has no handler for states 3, 7, 10 or 11; in them she does nothing.
    switch (state) {
        case 0: mariAirborne(); break;
        case 1: mariGrounded(); break;
        case 2: mariCombo(); break;
        case 4: mariDash(); break;
        case 5: mariDashJump(); break;
        case 6: mariWeapon(); break;
        case 8: mariGlide(); break;
        case 9: mariAirDash(); break;
        case 12: mariCharge(); break;
        case 13: mariDive(); break;
        case 14: mariSlash(); break;
        case 15: mariChargedSwing(); break;
        default: break;
    }
}

void deer::updateDying() {
    blinkTimer = 1;
    vy = 1;
    sndStopMusic();
    // The voice is drawn once, on timer 0, and kept in animCounter for the rest of the sequence.
    // Voices up to 5 play sndDeath, 6 plays sndDeath2 and any other plays sndDeath3.
    int voice = animCounter;
    if (stateTimer == 0) {
        voice = sysRand(7);
        animCounter = voice;
        int sound = voice <= 5 ? sndDeath : voice == 6 ? sndDeath2 : sndDeath3;
        sndPlay(sound, 1, 1);
        image = imgBlank;  // the body disappears
    }
    // The second voice has no particles: its dots are drawn instead.
    if (stateTimer % DEATH_PARTICLE_EVERY == 0 && stateTimer < DEATH_PARTICLE_FRAMES && voice != 6) {
        // One of thirty evenly spaced directions.
        double angle = sysRand(30) * TWO_PI / 30;
        int kind = voice == 7 ? SHOT_KIND_DEATH_STAR : SHOT_KIND_DEATH_SPARK;
        spawnShot(0, centerX(), centerY(), angle, kind);
    }
    stateTimer += 1;
    if (stateTimer >= DEATH_FRAMES) state = PLAYER_DEAD;
}

void deer::updateShots() {
    // Bounded by both, so a shotCount above the array's size never indexes past it.
    int n = std::min(shotCount, static_cast<int>(shots.size()));
    for (int i = 0; i < n; ++i) {
        Shot& shot = shots[i];
        if (shot.kind == SHOT_KIND_FREE) continue;
        shot.update();
        // Moved after its update, so the flash stays on the body whatever the update did.
        if (shot.kind == SHOT_KIND_HEAL_FLASH) shot.setPosition(centerX(), centerY());
    }
}

void deer::followCamera() {
    // Example: x = 1000, cameraX = 600 gives 400 > 340, so cameraX becomes 660 and the body sits
    // 340 from the left edge.
    if (x - cameraX > CAMERA_RIGHT) {
        cameraX = x - CAMERA_RIGHT;
    } else if (x - cameraX < CAMERA_LEFT) {
        cameraX = x - CAMERA_LEFT;
    }
    if (y - cameraY > CAMERA_BOTTOM) {
        cameraY = y - CAMERA_BOTTOM;
    } else if (y - cameraY < CAMERA_TOP) {
        cameraY = y - CAMERA_TOP;
    }
    if (cameraX < 0) cameraX = 0;
    if (cameraY < 0) cameraY = 0;
    // Last, so a map smaller than the screen leaves a negative camera.
    if (currentStage != nullptr) {
        const TileMap& map = currentStage->tileMap;
        // With a map 500 pixels wide, cameraX is set to -140 here, after the clamp to 0.
        if (cameraX > map.widthPx - SCREEN_W) cameraX = map.widthPx - SCREEN_W;
        if (cameraY > map.heightPx - SCREEN_H) cameraY = map.heightPx - SCREEN_H;
    }
}

void deer::runCooldowns() {
    int n = slotCount();
    // Only the usable slots tick, one frame per call, down to 0.
    for (int j = 0; j < n; ++j) {
        if (cooldown[j] <= 0) continue;
        int weapon = deerSet[j];
        // The deer hero's set is read here whoever is played.
        if (state == PLAYER_WEAPON && weapon == weaponInUse) continue;
        if (character == CHARACTER_DEER) {
            // A raised shield holds its slot; the life stone recharges only by hits.
            if (weapon == 6 && strikeShield == 1) continue;
            if (weapon == 7 && slashShield == 1) continue;
            if (weapon == 8 && magicShield == 1) continue;
            if (weapon == 3) continue;
        }
        cooldown[j] -= 1;
    }
}
