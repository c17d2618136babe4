// Mari: she moves like the deer hero but faster (the shared movement states
// with her own table), fights with a scythe combo of up to three swings, can
// charge the next swing, and has the death slash as her super move. Her mana
// weapons are in deer_mari_weapons.cpp.

#include "platform/platform.h"
#include "engine/input.h"
#include "engine/resources.h"
#include "player/deer.h"
#include "player/deer_mari_common.h"
#include "player/deer_moves.h"

namespace {

constexpr int STATE_CHARGE = 12;
constexpr int STATE_CHARGED_SWING = 15;

constexpr int SWING_AT = 10;       // the swing shot of swings 0 and 1 starts here
constexpr int SWING_END = 40;      // ... and the swing is over here
constexpr int LAST_SWING_AT = 20;  // the same for the third swing
constexpr int LAST_SWING_END = 50;
constexpr int MAX_FURTHER_PRESSES = 2;

constexpr int CHARGE_FRAMES = 30;

constexpr int CHARGED_SWING_AT = 18;
constexpr int CHARGED_SWING_END = 32;
constexpr int CHARGED_SWING_FACTOR = 14;
constexpr int SHOT_KIND_FLASH = 92;

constexpr int SLASH_CONFIRM_UNTIL = 12;
constexpr int SLASH_CONFIRMED = 15;
constexpr int SLASH_CUTIN = 13;
constexpr int SLASH_COST = 60;
constexpr int SLASH_FACTOR = 80;
constexpr int SLASH_SCYTHE_AT = 28;
constexpr int SLASH_SCYTHE_END = 47;
constexpr int SLASH_END = 60;
constexpr int SLASH_RADIUS = 150;

bool held(int key) { return input.held[key] != 0; }
bool pressed(int key) { return input.pressed[key] != 0; }

// The swing shot of the combo and of the charged swing: at the front edge,
// aimed higher with Up held.
int spawnSwing(deer& d, int factor) {
    double angle = d.facing + (held(KEY_UP) ? 0.5 : 0.0);
    return d.spawnShot(d.power * factor, d.x + d.width * d.facing, d.y - 25, angle, SHOT_KIND_SCYTHE);
}

// Keeps the swing at the scythe's edge while it sweeps.
void holdSwing(deer& d) {
    if (Shot* shot = steeredShot(d, d.weaponInUse, SHOT_KIND_SCYTHE)) {
        shot->setPosition(d.facing == 1 ? d.x + d.width : d.x, d.y - 25);
    }
}

// The held poses of a swing: m4 and m5 in turn, `every` frames each.
int swingPose(int t, int every) { return (t / every) % 2 == 0 ? imgMari01[4] : imgMari01[5]; }

// Down held at the end of a swing with skill 31 on and nothing charged yet.
bool wantsCharge(const deer& d) {
    return held(KEY_DOWN) && d.skillOn(SKILL_MARI_CHARGE) && d.charged == 0;
}

void leaveCombo(deer& d, int next) {
    d.state = next;
    d.animCounter = 0;
    d.actionValue = 0;
    d.stateTimer = 0;
}

}  // namespace

// ---- Movement: the deer hero's states with Mari's table -------------------------

void deer::mariAirborne() { moveAirborne(*this, MARI_MOVES); }
void deer::mariGrounded() { moveGrounded(*this, MARI_MOVES); }
void deer::mariDash() { moveDash(*this, MARI_MOVES); }
void deer::mariDashJump() { moveDashJump(*this, MARI_MOVES); }
void deer::mariGlide() { moveGlide(*this, MARI_MOVES); }
void deer::mariAirDash() { moveAirDash(*this, MARI_MOVES); }
void deer::mariDive() { moveDive(*this, MARI_MOVES); }

// ---- State 2: the scythe combo ---------------------------------------------------
// animCounter numbers the swing (0, 1, 2), actionValue counts the further
// Attack presses, weaponInUse holds the slot of the swing shot.

void deer::mariCombo() {
    if (stateTimer == 0) {
        animCounter = 0;
        actionValue = 0;
        if (charged == 1) {
            charged = 0;
            state = STATE_CHARGED_SWING;
            return;
        }
    }

    if (landed != 1) {
        int step = moves::accelerated(*this) ? 10 : 5;
        if (held(KEY_LEFT)) move(-step, 0);
        if (held(KEY_RIGHT)) move(step, 0);
    } else if (stateTimer >= 10 && stateTimer <= 13) {
        // The lunge.
        if (held(KEY_LEFT)) move(-12, 0);
        if (held(KEY_RIGHT)) move(12, 0);
    }

    const int swing = animCounter;
    if (swing < 2) {
        stateTimer += 1;
        if (pressed(KEY_ATTACK) && actionValue < MAX_FURTHER_PRESSES) actionValue += 1;
        if (stateTimer < SWING_AT) {
            image = imgMari01[3];
        } else if (stateTimer == SWING_AT) {
            weaponInUse = spawnSwing(*this, 3 * swing + 6);
        } else if (stateTimer < SWING_END) {
            holdSwing(*this);
            image = swingPose(stateTimer, 5);
        } else if (wantsCharge(*this)) {
            leaveCombo(*this, STATE_CHARGE);
        } else if (swing == 0 && actionValue > 0) {
            animCounter = 1;
            stateTimer = SWING_AT - 1;  // its shot starts on the next frame
        } else if (swing == 1 && actionValue > 1) {
            animCounter = 2;
            stateTimer = 1;
        } else {
            leaveCombo(*this, STATE_AIRBORNE);
        }
        return;
    }

    // The third swing: a wind-up with two steps forward, then the big sweep.
    moves::trail(*this, 2, stateTimer, 4);
    stateTimer += 1;
    if (stateTimer < LAST_SWING_AT) {
        image = stateTimer <= 9 ? imgMari01[7] : imgMari01[8];
        if (stateTimer <= 9) move(2 * moves::forward(*this), 0);
    } else if (stateTimer == LAST_SWING_AT) {
        if (wantsCharge(*this)) {
            leaveCombo(*this, STATE_CHARGE);
        } else {
            weaponInUse = spawnSwing(*this, 12);
        }
    } else if (stateTimer < LAST_SWING_END) {
        holdSwing(*this);
        image = swingPose(stateTimer, 5);
    } else {
        leaveCombo(*this, wantsCharge(*this) ? STATE_CHARGE : STATE_AIRBORNE);
    }
}

// ---- State 12: the charge (skill 31) ---------------------------------------------

void deer::mariCharge() {
    image = imgMari01[14];
    if (stateTimer == 0) {
        charged = 1;
        sndPlay(sndECharge, 1, 1);
    }
    stateTimer += 1;
    if (stateTimer >= CHARGE_FRAMES) {
        state = STATE_AIRBORNE;
        stateTimer = 0;
    }
}

// ---- State 15: the charged swing ----------------------------------------------------

void deer::mariChargedSwing() {
    if (stateTimer == 0) {
        sndPlay(sndEHammer2, 1, 1);
        spawnShot(0, centerX(), centerY() - 18, 3.0, SHOT_KIND_FLASH);
    }
    vy = 1;  // she hangs in the air
    stateTimer += 1;
    if (stateTimer <= 1) {
        image = imgMari01[6];
    } else if (stateTimer <= 3) {
        image = imgMari01[7];
    } else if (stateTimer <= 15) {
        image = imgMari01[8];
    } else if (stateTimer <= 17) {
        image = imgMari01[7];
    }

    if (stateTimer == CHARGED_SWING_AT) {
        double angle = facing + (held(KEY_UP) ? 0.5 : 0.0);
        // extra 1 makes the sweep run twice as fast.
        weaponInUse = spawnShotEx(power * CHARGED_SWING_FACTOR, x + width * facing, y - 25, angle,
                                  SHOT_KIND_SCYTHE, 1);
    }
    if (stateTimer >= CHARGED_SWING_AT && stateTimer <= CHARGED_SWING_END) {
        holdSwing(*this);
        image = swingPose(stateTimer, 2);
    } else if (stateTimer > CHARGED_SWING_END) {
        weaponInUse = 0;
        animCounter = 0;
        actionValue = 0;
        stateTimer = 0;
        state = STATE_AIRBORNE;
    }
}

// ---- State 14: the death slash ---------------------------------------------------------
// Entered by DUD on the ground with a full gauge (the shared ground state
// checks skill 30 and the MP); Attack within 12 frames confirms it and pays.

void deer::mariSlash() {
    stateTimer += 1;
    if (stateTimer <= SLASH_CONFIRM_UNTIL) {
        if (pressed(KEY_ATTACK)) {
            image = imgMari01[14];
            mp -= SLASH_COST;
            charge = 0;
            stateTimer = SLASH_CONFIRMED;
        }
        return;
    }
    if (stateTimer == SLASH_CONFIRM_UNTIL + 2) {
        // Not confirmed in time: over, and nothing paid.
        actionValue = 0;
        state = STATE_AIRBORNE;
        stateTimer = 0;
        return;
    }
    if (stateTimer == SLASH_CONFIRMED + 1) cutIn(SLASH_CUTIN);
    if (stateTimer >= 17 && stateTimer <= SLASH_SCYTHE_END) {
        blinkTimer = 1;
        if (stateTimer == SLASH_SCYTHE_AT) {
            image = imgMari01[14];
            actionValue = spawnShot(power * SLASH_FACTOR, 0, 0, facing + 2, SHOT_KIND_GREAT_SCYTHE);
        }
        if (stateTimer >= SLASH_SCYTHE_AT) {
            circleShot(*this, static_cast<int>(actionValue), SHOT_KIND_GREAT_SCYTHE,
                       stateTimer - SLASH_SCYTHE_AT, SLASH_RADIUS);
        }
    } else if (stateTimer > SLASH_SCYTHE_END && stateTimer < SLASH_END) {
        blinkTimer = 1;
    } else if (stateTimer >= SLASH_END) {
        actionValue = 0;
        stateTimer = 0;
        state = STATE_AIRBORNE;
    }
}
