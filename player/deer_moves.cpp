/*
 * Runs one frame of each shared movement state for whichever character's MoveParams table is
 * passed in. Each step follows the same order: it advances or ends the state's timer, moves the
 * body, then checks Attack, Jump and ManaWeaponUse in a fixed priority, and finally picks the
 * image. Changing state only writes d.state and resets stateTimer, so the step for the new state
 * runs on the next frame. The moves namespace holds the jump, dive and weapon starts that several
 * states share, and the character files call them too.
 */
#include "player/deer_moves.h"

#include <cstddef>

#include "platform/platform.h"
#include "engine/input.h"
#include "engine/resources.h"
#include "player/deer.h"

namespace {

constexpr int DASH_FRAMES = 15;      // the dash ends on the frame after stateTimer passes this
constexpr int GLIDE_STEP = 5;        // a glide step: stateTimer 0..5
constexpr int AIR_DASH_FRAMES = 20;
// The dive runs while stateTimer climbs to 120, so it lasts 121 frames unless a landing cuts it
// short.
constexpr int DIVE_FRAMES = 120;
constexpr int WEAPON_FROM_DASH = 100;  // animCounter mark read by the weapons

constexpr int VY_NORMAL_JUMP = 17;
constexpr int VY_LOW_JUMP = 13;
constexpr int VY_HIGH_JUMP = 19;
constexpr int VY_DASH_JUMP = 18;

// Written to d.state to pick which step runs next; the airborne and grounded states come from
// deer.h.
enum : int {
    STATE_DASH = 4,
    STATE_DASH_JUMP = 5,
    STATE_GLIDE = 8,
    STATE_AIR_DASH = 9,
    STATE_DIVE = 13,
};

bool held(int key) { return input.held[key] != 0; }
bool pressed(int key) { return input.pressed[key] != 0; }
bool dashCommand() { return input.command == COMMAND_RR || input.command == COMMAND_LL; }

int speed(const deer& d, int plain, int fast) { return moves::accelerated(d) ? fast : plain; }

// The double modulo keeps negative indices in range: index -1 with count 4 gives ((-1 % 4) + 4) %
// 4 = 3. A null or empty table draws imgBlank.
int pick(const int* frames, int count, int index) {
    if (frames == nullptr || count <= 0) return imgBlank;
    return frames[((index % count) + count) % count];
}

int pick(const int* image) { return image != nullptr ? *image : imgBlank; }

// Calls the table's member-function pointer on d and stores the returned weapon id, which is -1
// when nothing starts.
void startWeapon(deer& d, const MoveParams& p) { d.weaponInUse = (d.*p.startWeapon)(); }

// Right or Left held: turn that way and move; steering in the air and on the
// dash jump.
void steer(deer& d, int step) {
    if (held(KEY_RIGHT)) {
        d.facing = 1;
        d.move(step, 0);
    } else if (held(KEY_LEFT)) {
        d.facing = 0;
        d.move(-step, 0);
    }
}

}  // namespace

// Shared tables of the two walking characters. The teacher flies and has no
// table of his own.
const MoveParams DEER_MOVES = {
    4, 8, 2,        // walk
    7, 14,          // dash
    8, 16,          // glide
    18, 25, 10, 18, // dive
    &sndShika00, &sndShika02, &sndShika02C, &sndShika02B, &sndShika02C,
    imgShika01, 4,
    &imgShika01[3], &imgShika01[0],
    &imgShika03[0], &imgShika03[0],
    &imgShika03[1], 8,
    2,
    SKILL_DASH_ATTACK, 11,
    SKILL_SLASH, 7,
    SKILL_HOLY_CHARGE, 12,
    SKILL_HOLY_SWORD, 30, 14,
    &deer::startDeerWeapon,
};

const MoveParams MARI_MOVES = {
    5, 10, 2,
    10, 20,
    11, 20,
    20, 28, 14, 22,
    nullptr, &sndShika02, &sndShika02, &sndShika02, &sndShika02,
    imgMari01, 2,
    &imgMari01[0], &imgMari01[1],
    &imgMari01[2], &imgMari01[0],
    &imgMari01[2], 1,
    2,
    -1, 2,
    -1, 2,
    -1, 12,
    SKILL_DEATH_SLASH, 60, 14,
    &deer::startMariWeapon,
};

namespace moves {

bool facingKeyHeld(const deer& d) { return held(d.facing == 1 ? KEY_RIGHT : KEY_LEFT); }
bool oppositeKeyHeld(const deer& d) { return held(d.facing == 1 ? KEY_LEFT : KEY_RIGHT); }
bool accelerated(const deer& d) { return d.skillOn(SKILL_ACCELERATE) && held(KEY_ACTION); }
int forward(const deer& d) { return d.facing == 1 ? 1 : -1; }

void playSound(const int* handle) {
    if (handle != nullptr) sndPlay(*handle, 1, 1);
}

void trail(deer& d, int every, int t, int max) { d.record(every, t, max, d.x, d.y, d.image, d.facing); }

// If both Down and Up are held with both skills, the low jump wins: vy 13.
void groundJump(deer& d, const MoveParams& p) {
    if (held(KEY_DOWN) && d.skillOn(SKILL_LOW_JUMP)) {
        playSound(p.lowJumpSound);
        d.vy = VY_LOW_JUMP;
    } else if (held(KEY_UP) && d.skillOn(SKILL_HIGH_JUMP)) {
        playSound(p.highJumpSound);
        d.vy = VY_HIGH_JUMP;
    } else {
        playSound(p.jumpSound);
        d.vy = VY_NORMAL_JUMP;
    }
    d.state = STATE_AIRBORNE;
    d.animCounter = 0;
}

// There is no high double jump: Up with Down released gives the normal vy of 17.
void doubleJump(deer& d, const MoveParams& p) {
    d.doubleJumpUsed = 1;
    if (held(KEY_DOWN) && d.skillOn(SKILL_LOW_JUMP)) {
        playSound(p.lowDoubleJumpSound);
        d.vy = VY_LOW_JUMP;
    } else {
        playSound(p.jumpSound);
        d.vy = VY_NORMAL_JUMP;
    }
    d.state = STATE_AIRBORNE;
    d.animCounter = 0;
}

// Leaves doubleJumpUsed alone, so a dash jump from the ground still allows a double jump later;
// moveAirDash sets the flag itself.
void dashJump(deer& d, const MoveParams& p) {
    playSound(p.jumpSound);
    d.vy = VY_DASH_JUMP;
    d.animCounter = 0;
    d.stateTimer = 0;
    d.state = STATE_DASH_JUMP;
}

void startDive(deer& d) {
    d.stateTimer = 0;
    d.state = STATE_DIVE;
    // 2 is right and 1 is left, with right winning when both are held; 0 dives straight down.
    d.actionValue = held(KEY_RIGHT) ? 2 : held(KEY_LEFT) ? 1 : 0;
}

int dashAttackState(const deer& d, const MoveParams& p) {
    // A skill of -1 short-circuits, so skillOn is never asked about it.
    return p.dashAttackSkill >= 0 && d.skillOn(p.dashAttackSkill) ? p.dashAttackState : p.attackState;
}

void startWeaponFromDash(deer& d, const MoveParams& p) {
    // The mark is set before the weapon starts, so its start code can see that the weapon came
    // from a dash.
    d.animCounter = WEAPON_FROM_DASH;
    startWeapon(d, p);
    if (d.weaponInUse == -1) d.animCounter = 0;
}

void airJumpOrDash(deer& d, const MoveParams& p) {
    if (!pressed(KEY_JUMP)) {
        // airSpecialUsed and doubleJumpUsed are cleared only by moveGrounded, so each airborne
        // phase gets at most one air dash and one double jump.
        if (dashCommand() && d.skillOn(SKILL_AIR_DASH) && d.airSpecialUsed == 0) {
            d.airSpecialUsed = 1;
            d.state = STATE_AIR_DASH;
            d.stateTimer = 0;
        } else if (held(KEY_JUMP) && d.skillOn(SKILL_WING) && d.vy < 0 && !held(KEY_ACTION)) {
            // Hover: gravity makes vy -1 again next frame, so the body sinks
            // by at most a pixel per frame.
            d.vy = 0;
        }
    } else if (d.skillOn(SKILL_DOUBLE_JUMP) && d.doubleJumpUsed == 0) {
        // The double jump takes priority, so Down plus Jump dives only after the double jump is
        // spent or when the character lacks that skill.
        doubleJump(d, p);
    } else if (held(KEY_DOWN) && d.skillOn(SKILL_DIVE)) {
        startDive(d);
    }
}

}  // namespace moves

using namespace moves;

void moveAirborne(deer& d, const MoveParams& p) {
    steer(d, speed(d, p.walk, p.walkFast));
    if (pressed(KEY_MANA_WEAPON_USE)) {
        d.stateTimer = 0;
        startWeapon(d, p);
    } else if (held(KEY_ATTACK)) {
        d.state = p.attackState;
        d.stateTimer = 0;
    } else {
        airJumpOrDash(d, p);
    }
    // Jumps set vy positive, so vy > 0 means rising.
    d.image = pick(d.vy > 0 ? p.risingImage : p.fallingImage);
}

void moveGrounded(deer& d, const MoveParams& p) {
    // These are cleared on every grounded frame, so touching the ground restores the air dash and
    // the double jump.
    d.doubleJumpUsed = 0;
    d.airSpecialUsed = 0;

    // Setting the charge state skips walking, but the action chain below still runs, and a
    // matching later branch such as a Jump press replaces chargeState.
    if (p.chargeSkill >= 0 && d.charged == 0 && input.command == COMMAND_DD && d.skillOn(p.chargeSkill)) {
        d.state = p.chargeState;
        d.stateTimer = 0;
    } else if (held(KEY_RIGHT) || held(KEY_LEFT)) {
        const int dir = held(KEY_RIGHT) ? 1 : -1;
        // animCounter runs 0..11 and then wraps, so the step sound plays every 12 frames at normal
        // speed. Accelerated, it goes 0, 2, ..., 12 and wraps, so the sound plays every 6 frames.
        if (d.animCounter == 0) playSound(p.stepSound);
        int step;
        if (accelerated(d)) {
            step = p.walkFast;
            d.animCounter += 2;
        } else {
            step = d.skillOn(SKILL_SLOW_WALK) && held(KEY_DOWN) ? p.slowWalk : p.walk;
            d.animCounter += 1;
        }
        d.move(dir * step, 0);
        d.facing = dir > 0 ? 1 : 0;
    }

    if (pressed(KEY_MANA_WEAPON_USE)) {
        d.stateTimer = 0;
        startWeapon(d, p);
    } else if (held(KEY_ATTACK)) {
        d.state = p.attackState;
        d.stateTimer = 0;
    } else if (pressed(KEY_JUMP)) {
        groundJump(d, p);
    } else if (dashCommand() && d.skillOn(SKILL_DASH)) {
        d.state = STATE_DASH;
        d.stateTimer = 0;
    } else if (input.command == COMMAND_DUD && d.skillOn(p.superSkill) && d.mp >= p.superCost &&
               d.charge >= deer::CHARGE_MAX) {
        d.state = p.superState;
        d.stateTimer = 0;
    }

    if (d.animCounter > 11) d.animCounter = 0;
    // animCounter / 3 gives 0..3. With a count of 4 that shows each frame in turn; with a count of
    // 2 it shows frames 0, 1, 0, 1.
    d.image = pick(p.groundFrames, p.groundFrameCount, d.animCounter / 3);
}

void moveDash(deer& d, const MoveParams& p) {
    if (d.stateTimer == 0) playSound(&sndShika03);
    // The end is decided before the move, and the Attack and Jump checks below can still replace
    // the GLIDE or AIRBORNE choice on that frame.
    if (d.stateTimer > DASH_FRAMES) {
        // The frame that ends the dash still moves: 17 moving frames in all.
        if (d.skillOn(SKILL_GLIDE) && facingKeyHeld(d) && d.landed == 1) {
            d.state = STATE_GLIDE;
            d.actionValue = 1;
        } else {
            d.state = STATE_AIRBORNE;
        }
        d.stateTimer = 0;
    } else {
        d.stateTimer += 1;
    }

    // The move happens on every dash frame, including the one that switches state.
    d.move(forward(d) * speed(d, p.dash, p.dashFast), 0);

    if (held(KEY_ATTACK)) {
        d.state = dashAttackState(d, p);
        d.stateTimer = 0;
    } else if (pressed(KEY_JUMP)) {
        dashJump(d, p);
    } else if (pressed(KEY_MANA_WEAPON_USE)) {
        startWeaponFromDash(d, p);
    } else if (d.landed == 0 && input.command == COMMAND_DD && d.skillOn(SKILL_DIVE)) {
        // actionValue is left as it is: the dive keeps an older direction.
        d.state = STATE_DIVE;
        d.stateTimer = 0;
    } else if (oppositeKeyHeld(d)) {
        d.state = STATE_GROUNDED;
        d.stateTimer = 0;
    }

    d.image = pick(p.dashImage);
    trail(d, 3, d.stateTimer, 2);
}

void moveDashJump(deer& d, const MoveParams& p) {
    d.stateTimer += 1;
    // stateTimer is already at 1 on the first frame, so the roll starts at rollFrames[1 mod
    // count].
    d.image = pick(p.rollFrames, p.rollFrameCount, d.stateTimer);
    trail(d, 5, d.stateTimer, 2);

    steer(d, speed(d, p.dash, p.dashFast));

    if (pressed(KEY_MANA_WEAPON_USE)) {
        d.stateTimer = 0;
        startWeapon(d, p);
    } else if (held(KEY_ATTACK)) {
        d.state = p.airAttackSkill >= 0 && d.skillOn(p.airAttackSkill) ? p.airAttackState : p.attackState;
        d.stateTimer = 0;
    } else {
        airJumpOrDash(d, p);
    }

    // Only a state still in the dash jump is grounded on landing, so an attack, dive or air dash
    // chosen this frame is kept.
    if (d.landed == 1 && d.state == STATE_DASH_JUMP) {
        d.state = STATE_GROUNDED;
        d.stateTimer = 0;
    }
}

void moveGlide(deer& d, const MoveParams& p) {
    if (d.stateTimer == 0) playSound(&sndShika06);
    // A glide step covers stateTimer 0..5, six frames. actionValue counts the steps and starts at
    // 1 when the glide comes from a dash.
    if (d.stateTimer < GLIDE_STEP) {
        d.stateTimer += 1;
    } else {
        // Each step of 6 frames goes on while the key is held on the ground.
        if (d.skillOn(SKILL_GLIDE) && facingKeyHeld(d) && d.landed == 1) {
            d.state = STATE_GLIDE;
            d.actionValue += 1;
        } else {
            d.actionValue = 0;
            d.state = STATE_AIRBORNE;
        }
        d.stateTimer = 0;
    }

    // A move that returns 1 ends the glide into the airborne state regardless of the step decision
    // above it.
    if (d.move(forward(d) * speed(d, p.glide, p.glideFast), 0) == 1) {
        d.actionValue = 0;
        d.stateTimer = 0;
        d.state = STATE_AIRBORNE;
    }

    if (held(KEY_ATTACK)) {
        d.actionValue = 0;
        d.state = dashAttackState(d, p);
        d.stateTimer = 0;
    } else if (pressed(KEY_JUMP)) {
        d.actionValue = 0;
        dashJump(d, p);
    } else if (pressed(KEY_MANA_WEAPON_USE)) {
        d.actionValue = 0;
        d.stateTimer = 0;
        startWeaponFromDash(d, p);
    }

    d.image = pick(p.dashImage);
    // Adding six frames per step gives the trail one continuous time across steps: step 2 at
    // stateTimer 3 gives 3 + 12 = 15.
    trail(d, 3, d.stateTimer + 6 * static_cast<int>(d.actionValue), 5);
}

void moveAirDash(deer& d, const MoveParams& p) {
    // The dash lasts 21 frames: stateTimer climbs to 20, and the following frame returns to the
    // airborne state.
    d.vy = 1;  // no fall while dashing
    if (d.stateTimer == 0) playSound(&sndShika03);
    if (d.stateTimer < AIR_DASH_FRAMES) {
        d.stateTimer += 1;
    } else {
        d.state = STATE_AIRBORNE;
        d.stateTimer = 0;
    }

    d.move(forward(d) * speed(d, p.dash, p.dashFast), 0);

    if (held(KEY_ATTACK)) {
        d.state = dashAttackState(d, p);
        d.stateTimer = 0;
    } else if (pressed(KEY_JUMP)) {
        // dashJump does not mark the double jump as used, so that is done here before the jump.
        if (d.skillOn(SKILL_DOUBLE_JUMP) && d.doubleJumpUsed == 0) {
            d.doubleJumpUsed = 1;
            dashJump(d, p);
        } else if (held(KEY_DOWN) && d.skillOn(SKILL_DIVE)) {
            startDive(d);
        }
    } else if (pressed(KEY_MANA_WEAPON_USE)) {
        startWeaponFromDash(d, p);
    } else if (oppositeKeyHeld(d)) {
        d.state = STATE_GROUNDED;
        d.stateTimer = 0;
    }

    d.image = pick(p.dashImage);
    trail(d, 3, d.stateTimer, 2);
}

void moveDive(deer& d, const MoveParams& p) {
    d.vy = 1;
    if (d.stateTimer == 0) playSound(&sndShika03);
    if (d.stateTimer < DIVE_FRAMES) {
        d.stateTimer += 1;
    } else {
        // Over: turn to the side the dive went.
        if (d.actionValue == 1) d.facing = 0;
        if (d.actionValue == 2) d.facing = 1;
        d.stateTimer = 0;
        d.state = STATE_AIRBORNE;
    }

    // Landing ends the dive on the next frame.
    if (d.move(0, speed(d, p.diveDown, p.diveDownFast)) == 1) d.stateTimer = DIVE_FRAMES;
    // actionValue 1 drifts left and 2 drifts right; 0 falls straight down.
    if (d.actionValue == 1) d.move(-speed(d, p.diveSide, p.diveSideFast), 0);
    if (d.actionValue == 2) d.move(speed(d, p.diveSide, p.diveSideFast), 0);

    if (held(KEY_ATTACK)) {
        d.actionValue = 0;
        d.state = dashAttackState(d, p);
        d.stateTimer = 0;
    } else if (pressed(KEY_MANA_WEAPON_USE)) {
        // Unlike startWeaponFromDash, this sets no animCounter mark of 100. The counter is still
        // cleared when no weapon starts.
        startWeapon(d, p);
        d.actionValue = 0;
        d.stateTimer = 0;
        if (d.weaponInUse == -1) d.animCounter = 0;
    }

    d.image = pick(p.diveImage);
    trail(d, 3, d.stateTimer, 2);
}
