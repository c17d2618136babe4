// The deer hero's moves and techniques: the movement states (shared with Mari
// through deer_moves), the attack and dash attack with their charged and long
// forms, the back-hop, the circling slash, the holy charge and the super move.
// The mana weapons are in deer_hero_weapons.cpp.
#include <cmath>

#include "platform/platform.h"
#include "engine/input.h"
#include "engine/resources.h"
#include "units/angles.h"
#include "player/deer.h"
#include "player/deer_moves.h"

namespace {


constexpr int SHOT_ATTACK = 1;
constexpr int SHOT_ATTACK_CHARGED = 12;  // also the plain dash attack
constexpr int SHOT_DASH_ATTACK_CHARGED = 90;
constexpr int SHOT_SLASH = 54;
constexpr int SHOT_HOLY_SWORD = 106;

constexpr int ATTACK_FRAMES = 25;
constexpr int BACK_CANCEL_FROM = 5;  // the back-hop cancels from the fifth attack frame on
constexpr int BACK_HOP_FRAMES = 16;
constexpr int SLASH_CIRCLE_FRAMES = 20;
constexpr int SLASH_FRAMES = 25;
constexpr int HOLY_CHARGE_FRAMES = 30;

constexpr int SUPER_CONFIRM_UNTIL = 12;  // Attack must be pressed by this frame
constexpr int SUPER_CONFIRMED = 15;
constexpr int SUPER_CUT_IN = 16;
constexpr int SUPER_END = 100;
constexpr int SUPER_AFTER_BLINK = 60;
constexpr int SUPER_COST = 30;
constexpr int CUT_IN_HOLY_SWORD = 24;

bool held(int key) { return input.held[key] != 0; }
bool pressed(int key) { return input.pressed[key] != 0; }

// Steering in the air during an attack: Right/Left turn and move 4.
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

// The super move's shot stands 600 px ahead of the hero's centre.
void placeHolySword(deer& d, Shot& shot) {
    shot.setAngle(d.facing);
    shot.setPosition(d.x + d.width / 2 - 600 + 600 * d.facing, d.y + d.height / 2 - 120);
}

// Attack and dash attack: one shot at the front edge, then 25 frames of pose.
void attackStep(deer& d, bool dashAttack) {
    if (d.stateTimer == 0) {
        int kind, y;
        if (!dashAttack) {
            kind = d.charged ? SHOT_ATTACK_CHARGED : SHOT_ATTACK;
            y = d.charged ? d.y - 15 : d.y;
        } else {
            kind = d.charged ? SHOT_DASH_ATTACK_CHARGED : SHOT_ATTACK_CHARGED;
            y = d.charged ? d.y - 45 : d.y - 15;
        }
        d.charged = 0;
        double angle = d.skillOn(SKILL_LONG_RANGE) ? d.facing + 2 : d.facing;
        d.spawnShot(d.power, d.x + d.facing * d.width, y, angle, kind);
        sndPlay(sndShika01, 1, 1);
    }
    steerInAir(d);
    d.image = imgShika02[(d.stateTimer / 8) % 4];
    d.stateTimer += 1;
    if (d.stateTimer >= BACK_CANCEL_FROM && pressed(KEY_DOWN) && d.skillOn(SKILL_BACK_CANCEL)) {
        d.state = 3;
        d.stateTimer = 0;
    }
    if (d.stateTimer == ATTACK_FRAMES) {
        d.state = STATE_AIRBORNE;
        d.stateTimer = 0;
    }
}

}  // namespace

void deer::deerAirborne() { moveAirborne(*this, DEER_MOVES); }
void deer::deerGrounded() { moveGrounded(*this, DEER_MOVES); }
void deer::deerDash() { moveDash(*this, DEER_MOVES); }
void deer::deerDashJump() { moveDashJump(*this, DEER_MOVES); }
void deer::deerGlide() { moveGlide(*this, DEER_MOVES); }
void deer::deerAirDash() { moveAirDash(*this, DEER_MOVES); }
void deer::deerDive() { moveDive(*this, DEER_MOVES); }

void deer::deerAttack() { attackStep(*this, false); }
void deer::deerDashAttack() { attackStep(*this, true); }

void deer::deerBackHop() {
    if (stateTimer == 0) {
        if (landed == 1) vy = 8;
        sndPlay(sndShika02, 1, 1);
    }
    image = imgShika03[1 + stateTimer % 8];
    moves::trail(*this, 5, stateTimer, 2);
    stateTimer += 1;
    move(-moves::forward(*this) * 6, 0);  // backwards, still facing ahead
    if (stateTimer == BACK_HOP_FRAMES) {
        state = STATE_AIRBORNE;
        stateTimer = 0;
    }
}

void deer::deerSlash() {
    if (stateTimer == 0) {
        double angle = facing;
        if (charged) {
            angle = facing + 2;
            charged = 0;
        }
        // weaponInUse holds the slash shot's slot while the slash runs.
        weaponInUse = spawnShot(power, 0, 0, angle, SHOT_SLASH);
        sndPlay(sndShika01, 1, 1);
    }
    if (landed == 0) {
        int step = moves::accelerated(*this) ? 8 : 4;
        if (held(KEY_RIGHT)) {
            move(step, 0);
        } else if (held(KEY_LEFT)) {
            move(-step, 0);
        }
    }
    if (stateTimer < SLASH_CIRCLE_FRAMES) {
        if (Shot* shot = steeredShot(*this, weaponInUse, SHOT_SLASH)) {
            double a = stateTimer * TWO_PI / 18;
            if (facing != 1) a = PI - a;
            shot->setPosition(centerX() + std::cos(a) * (width / 2 + 50) - 50,
                              centerY() + std::sin(a) * (height / 2 + 50) - 50);
        }
    }
    image = imgShika03[1 + (stateTimer / 2) % 8];
    stateTimer += 1;
    if (stateTimer >= SLASH_FRAMES) {
        state = STATE_AIRBORNE;
        stateTimer = 0;
    }
}

void deer::deerHolyCharge() {
    image = imgShika02[3];
    if (stateTimer == 0) {
        charged = 1;
        sndPlay(sndECharge, 1, 1);
    }
    stateTimer += 1;
    if (stateTimer >= HOLY_CHARGE_FRAMES) {
        state = STATE_AIRBORNE;
        stateTimer = 0;
    }
}

void deer::deerSuperMove() {
    stateTimer += 1;
    const int t = stateTimer;
    if (t <= SUPER_CONFIRM_UNTIL) {
        image = imgShika02[3];
        if (pressed(KEY_ATTACK)) {
            mp -= SUPER_COST;
            charge = 0;
            stateTimer = SUPER_CONFIRMED;
        }
    } else if (t == SUPER_CONFIRMED - 1) {
        // Not confirmed in time: the move ends without cost.
        actionValue = 0;
        state = STATE_AIRBORNE;
        stateTimer = 0;
    } else if (t == SUPER_CUT_IN) {
        cutIn(CUT_IN_HOLY_SWORD);
        // actionValue holds the sword shot's slot until the move ends.
        actionValue = spawnShot(power * 7, centerX() - 600 + 600 * facing, centerY() - 120, facing,
                                SHOT_HOLY_SWORD);
    } else if (t > SUPER_CUT_IN && t < SUPER_END) {
        blinkTimer = 1;
        image = imgShika02[1];
        charge = 0;
        if (Shot* shot = steeredShot(*this, static_cast<int>(actionValue), SHOT_HOLY_SWORD)) {
            placeHolySword(*this, *shot);
        }
    } else if (t >= SUPER_END) {
        blinkTimer = SUPER_AFTER_BLINK;
        actionValue = 0;
        state = STATE_AIRBORNE;
        stateTimer = 0;
    }
}
